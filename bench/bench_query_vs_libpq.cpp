// Cost of the data layer over raw libpq for a parameterised single-row query.
//
// Runs the same statement, interleaved, through zelor::db::Query and through PQexecParams on the
// same session (so that both meet the same server backend and only the layer differs), and prints
// the median time of each and their ratio. The cluster is reached through PGHOST/PGPORT; the database (default zelor_bench, with the
// demonstration plant) through ZELOR_BENCH_DB. scripts/bench.sh prepares both.
#include "ArgumentosBench.h"
#include "db/Connection.h"
#include "db/Query.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_query_vs_libpq", "[RODADAS]", "Custo da camada de dados sobre a libpq crua numa consulta de uma linha com parâmetro.\nBanco: PGHOST/PGPORT e ZELOR_BENCH_DB (scripts/bench.sh).", 1)) return *saida;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5000;
    const std::string conninfo = "dbname=" + env("ZELOR_BENCH_DB", "zelor_bench") + " user=OPERADOR1 password=" +
                                 env("ZELOR_BENCH_PASSWORD", "senha1");
    const char* layerSql = "SELECT /*PRG# 4902*/ descricao, peso_liquido FROM zelor_ven.produto WHERE codigo_produto = :codigo";
    const char* rawSql = "SELECT /*PRG# 4902*/ descricao, peso_liquido FROM zelor_ven.produto WHERE codigo_produto = $1";

    auto layerConnection = zelor::db::Connection::open(conninfo);
    PGconn* raw = layerConnection->handle();

    zelor::db::Query query(layerConnection);
    query.setSql(layerSql);

    auto runLayer = [&](int i) {
        query.setText("codigo", std::to_string(1001 + i % 12));
        query.open();
        benchmark::DoNotOptimize(query.field("descricao"));
        benchmark::DoNotOptimize(query.field("peso_liquido").toDouble());
    };
    auto runRaw = [&](int i) {
        const std::string code = std::to_string(1001 + i % 12);
        const char* values[] = {code.c_str()};
        PGresult* r = PQexecParams(raw, rawSql, 1, nullptr, values, nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK || PQntuples(r) != 1) {
            std::fprintf(stderr, "bench: %s", PQresultErrorMessage(r));
            std::exit(1);
        }
        std::string descricao = PQgetvalue(r, 0, 0);
        benchmark::DoNotOptimize(descricao);
        benchmark::DoNotOptimize(std::strtod(PQgetvalue(r, 0, 1), nullptr));
        PQclear(r);
    };

    for (int i = 0; i < 300; ++i) {
        runLayer(i);
        runRaw(i);
    }
    std::vector<double> layer, direct;
    layer.reserve(rounds);
    direct.reserve(rounds);
    for (int i = 0; i < rounds; ++i) {
        // Alternate which goes first so neither always follows the other.
        for (int k = 0; k < 2; ++k) {
            const bool useLayer = (i + k) % 2 == 0;
            const auto start = Clock::now();
            useLayer ? runLayer(i) : runRaw(i);
            const double us = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
            (useLayer ? layer : direct).push_back(us);
        }
    }

    const double ml = median(layer), mr = median(direct);
    std::printf("rounds               %d\n", rounds);
    std::printf("data layer median    %.1f us\n", ml);
    std::printf("raw libpq median     %.1f us\n", mr);
    std::printf("ratio (layer / raw)  %.3f\n", ml / mr);
    return 0;
}
