// Throughput of station processes against one cluster and one network printer.
//
// Phase 1 runs one station process for 250 boxes, phase 2 eight at once for 2,000 boxes in all;
// prints the boxes per second of each and their ratio, and checks that every box number is
// unique, every recorded box has exactly one label at the printer and none is lost. The cluster
// is reached through PGHOST/PGPORT, the database through ZELOR_BENCH_DB (scripts/bench.sh).
#include "ArgumentosBench.h"
#include "db/Connection.h"
#include "support/Estacoes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

namespace {

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

long long caixasNoBanco(zelor::db::Connection& c)
{
    PGresult* r = PQexec(c.handle(), "SELECT count(*) FROM zelor_pcp.lote_entrada");
    const long long n = PQresultStatus(r) == PGRES_TUPLES_OK ? std::atoll(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// One phase; gives boxes per second, or a negative number when a check failed.
double fase(const std::string& conninfo, zelor::db::Connection& banco, int processos, int caixasPorProcesso)
{
    QTemporaryDir trabalhos;
    zelor::test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, trabalhos.path());
    const long long antes = caixasNoBanco(banco);
    QElapsedTimer relogio;
    relogio.start();
    const auto r = zelor::test::rodaEstacoes(ZELOR_TOOLS_DIR, conninfo, processos, caixasPorProcesso, sink.impressora());
    const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
    const std::size_t total = static_cast<std::size_t>(processos) * static_cast<std::size_t>(caixasPorProcesso);
    int jobsErrados = 0;
    const auto impressas = zelor::test::etiquetasRecebidas(trabalhos.path(), static_cast<int>(total), jobsErrados);
    const std::multiset<std::string> relatadas(r.numeros.begin(), r.numeros.end());
    const bool ok = r.falhas.empty() && relatadas.size() == total &&
                    std::set<std::string>(r.numeros.begin(), r.numeros.end()).size() == total &&
                    caixasNoBanco(banco) - antes == static_cast<long long>(total) && jobsErrados == 0 &&
                    std::multiset<std::string>(impressas.begin(), impressas.end()) == relatadas;
    std::printf("%d process(es), %zu boxes: %.2f s, %.1f boxes/s, checks %s\n", processos, total, segundos,
                static_cast<double>(total) / segundos, ok ? "passed" : "FAILED");
    if (!r.falhas.empty()) std::printf("  first failure: %s\n", r.falhas.front().c_str());
    return ok ? static_cast<double>(total) / segundos : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_estacoes", "", "Vazão de processos de estação contra um cluster e uma impressora de rede: um processo, depois oito.\nBanco: PGHOST/PGPORT e ZELOR_BENCH_DB (scripts/bench.sh).", 0)) return *saida;
    QCoreApplication app(argc, argv);
    const std::string conninfo = "dbname=" + env("ZELOR_BENCH_DB", "zelor_bench") + " user=OPERADOR1 password=" +
                                 env("ZELOR_BENCH_PASSWORD", "senha1");
    auto banco = zelor::db::Connection::open(conninfo);
    zelor::test::cadastraEstacoes(*zelor::db::Connection::open("dbname=" + env("ZELOR_BENCH_DB", "zelor_bench") + " user=postgres"), 8);
    const double um = fase(conninfo, *banco, 1, 250);
    const double oito = fase(conninfo, *banco, 8, 250);
    if (um <= 0 || oito <= 0) return 1;
    std::printf("throughput ratio, 8 processes to 1: %.2f\n", oito / um);
    return 0;
}
