// One box label end to end (checks, box record, a ZPL label on two layouts, delivery to a
// network printer) against the floor of the same SQL texts sent through raw libpq.
//
// Each round runs one label through the generator with its connection traced, frees the box
// number and id it took, then replays the traced statements with PQexecParams on a second
// session of the same database; the two are interleaved so that both meet the same data. Prints
// the per-label median and 99th percentile of each and the ratio of the medians. The floor holds
// the SQL only: the engine's time also includes composing and delivering the labels. The cluster
// is reached through PGHOST/PGPORT, the database through ZELOR_BENCH_DB (scripts/bench.sh).
#include "ArgumentosBench.h"
#include "db/Connection.h"
#include "db/ConnectionRegistry.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/Estacoes.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Comando {
    std::string sql;
    std::vector<std::optional<std::string>> parametros;
};

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

const char* kSessao = "SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)";

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_etiqueta", "[RODADAS]", "Uma etiqueta de caixa de ponta a ponta contra o piso das mesmas sentenças pela libpq crua.\nBanco: PGHOST/PGPORT e ZELOR_BENCH_DB (scripts/bench.sh).", 1)) return *saida;
    QCoreApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::atoi(argv[1]) : 300;
    const std::string banco = env("ZELOR_BENCH_DB", "zelor_bench");
    const std::string conninfo = "dbname=" + banco + " user=OPERADOR1 password=" + env("ZELOR_BENCH_PASSWORD", "senha1");

    QTemporaryDir trabalhos;
    zelor::test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, trabalhos.path());
    auto motor = zelor::db::Connection::open(conninfo);
    motor->run(kSessao);
    zelor::db::connections().add(zelor::db::kDataBase, motor);
    auto bruta = zelor::db::Connection::open(conninfo);
    bruta->run(kSessao);
    auto admin = zelor::db::Connection::open("dbname=" + banco + " user=postgres options='-c client_min_messages=warning'");

    std::vector<Comando> comandos;
    motor->setTrace([&](const std::string& sql, const std::vector<std::optional<std::string>>& p) { comandos.push_back({sql, p}); });

    zelor::labels::TEtiqueta job = zelor::test::caixaDemonstracao("", "ESTACAO01", sink.impressora().toStdString());
    job.idLayoutImpressaoSecundaria = 1;
    if (const char* destino = std::getenv("ZELOR_BENCH_IMPRESSORA")) job.portaImpressora = destino;  // e.g. a file

    std::vector<double> tempoMotor, tempoPiso;
    std::size_t sentencas = 0;
    const int aquecimento = 20;
    for (int i = 0; i < aquecimento + rodadas; ++i) {
        comandos.clear();
        const auto t0 = Clock::now();
        auto run = zelor::labels::TGeraEtiquetaTesteira::CriarEtq(job);
        run->aguarda();
        const auto t1 = Clock::now();
        if (!run->retornoValidacaoTesteira() || run->caixasGravadas().empty()) {
            std::fprintf(stderr, "bench_etiqueta: the label of round %d failed\n", i);
            return 1;
        }
        const auto id = static_cast<long long>(run->caixasGravadas().back());
        admin->run("DELETE FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + std::to_string(id));

        std::vector<std::vector<const char*>> valores;
        for (const auto& c : comandos) {
            std::vector<const char*> v;
            for (const auto& p : c.parametros) v.push_back(p ? p->c_str() : nullptr);
            valores.push_back(std::move(v));
        }
        const auto t2 = Clock::now();
        for (std::size_t k = 0; k < comandos.size(); ++k) {
            PGresult* r = PQexecParams(bruta->handle(), comandos[k].sql.c_str(), static_cast<int>(valores[k].size()), nullptr,
                                       valores[k].data(), nullptr, nullptr, 0);
            const ExecStatusType s = PQresultStatus(r);
            if (s != PGRES_TUPLES_OK && s != PGRES_COMMAND_OK) {
                std::fprintf(stderr, "bench_etiqueta: replay failed: %s\n%s\n", PQresultErrorMessage(r), comandos[k].sql.c_str());
                PQclear(r);
                return 1;
            }
            PQclear(r);
        }
        const auto t3 = Clock::now();
        if (i < aquecimento) continue;
        sentencas = comandos.size();
        tempoMotor.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        tempoPiso.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
    motor->setTrace({});
    zelor::db::connections().clear();

    std::printf("labels                 %d (two layouts each, %zu statements per label)\n", rodadas, sentencas);
    std::printf("engine   median %.3f ms   p99 %.3f ms\n", percentil(tempoMotor, 0.5), percentil(tempoMotor, 0.99));
    std::printf("raw SQL  median %.3f ms   p99 %.3f ms\n", percentil(tempoPiso, 0.5), percentil(tempoPiso, 0.99));
    std::printf("ratio of medians       %.2f\n", percentil(tempoMotor, 0.5) / percentil(tempoPiso, 0.5));
    return 0;
}
