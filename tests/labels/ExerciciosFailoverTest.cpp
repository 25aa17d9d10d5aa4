// Drills on a PostgreSQL pair with automatic failover (scripts/ha.sh): station processes weigh
// boxes through the pair while the primary is switched over and back, while it is killed, and
// while its secondary is stopped for 30 s. Each drill prints what it counted: boxes recorded,
// labels, duplicates, boxes without label and without a word to the operator, labels without
// their box, and how long the stations took to resume once a new primary accepted writes.

#include "db/Connection.h"
#include "db/Result.h"
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/ParFailover.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <vector>

using namespace zelor;
using test::ParFailover;

namespace {

constexpr int kEstacoes = 3;
// A station resumes within this long of a new primary accepting writes.
constexpr double kRetomadaMaxima = 15.0;

double agora() { return QDateTime::currentMSecsSinceEpoch() / 1000.0; }

// What `pg_autoctl show state` says of the pair now (empty while the script cannot tell).
QString estadoDoPar()
{
    try {
        return ParFailover::comando({"status"});
    } catch (const std::exception& e) {
        return QString::fromStdString(e.what());
    }
}

struct Contagem {
    int gravadas = 0;
    int etiquetas = 0;
    int duplicadas = 0;
    int semEtiquetaSemAviso = 0;
    int semEtiquetaAvisadas = 0;    // recorded without a label, and the operator told which (pending)
    int etiquetasSemCaixa = 0;
    double maiorRetomada = 0;       // seconds from a new primary accepting writes to a station back
    double maiorIntervalo = 0;      // seconds: the longest time with no label at the printer
};

class ExerciciosFailoverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ParFailover::prepara();
        super = ParFailover::superusuario();
        test::cadastraEstacoes(*super, kEstacoes);
        ultimoId = super->execute("SELECT coalesce(max(id_lote_entrada), 0) FROM ("
                                  " SELECT max(id_lote_entrada) AS id_lote_entrada FROM zelor_pcp.lote_entrada"
                                  " UNION ALL SELECT max(id_lote_entrada) FROM zelor_pcp.lote_entrada_excluida) q",
                                  {})
                       .value(0, 0)
                       .toString();
        impressora = std::make_unique<test::SumidouroProcesso>(ZELOR_TOOLS_DIR, pasta.path());
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(ParFailover::conninfoEstacoes()));
        for (int i = 1; i <= kEstacoes; ++i) {
            auto& estacao = *estacoes.emplace_back(std::make_unique<QProcess>());
            estacao.setProcessEnvironment(ambiente);
            estacao.start(test::ferramenta(ZELOR_TOOLS_DIR, "station-load"),
                          {"--estacao", QString("ESTACAO%1").arg(i, 2, 10, QChar('0')), "--caixas", "1000000", "--impressora",
                           impressora->impressora()});
            ASSERT_TRUE(estacao.waitForStarted());
        }
    }
    void TearDown() override
    {
        for (auto& estacao : estacoes) {
            estacao->kill();
            estacao->waitForFinished();
        }
    }

    int trabalhos() const { return QDir(pasta.path()).entryList({"job-*.prn"}, QDir::Files).size(); }
    // Labels keep coming: `n` more within the time.
    bool maisEtiquetas(int n, int limiteMs = 120000)
    {
        const int alvo = trabalhos() + n;
        return test::waitUntil([&] { return trabalhos() >= alvo; }, limiteMs);
    }

    // Runs a command of the pair and returns the time at which a node other than `antiga`
    // accepted writes (polled while the command runs and after it).
    double trocaDePrimaria(const QStringList& comando, int antiga)
    {
        QProcess p;
        p.start("bash", QStringList{ZELOR_SOURCE_DIR "/tests/support/par-teste.sh"} + comando);
        double quando = 0;
        const double limite = agora() + 120;
        while (quando == 0 && agora() < limite) {
            try {
                // Over the socket: the node is told by its port setting.
                auto c = ParFailover::superusuario();
                const db::Result r = c->execute(
                    "SELECT current_setting('port'), CASE WHEN pg_is_in_recovery() THEN 'standby' ELSE 'primary' END", {});
                if (r.value(0, 0).toString() != std::to_string(antiga) && r.value(0, 1).toString() == "primary") {
                    c->run("CREATE TEMP TABLE escrita (x int)");  // really takes a write
                    quando = agora();
                }
            } catch (const std::exception&) {
                // No primary yet: polled again.
            }
            if (quando == 0) test::waitUntil([] { return false; }, 50);
        }
        // A quick command (kill-primary) has ended already: waitForFinished would say false.
        if (p.state() != QProcess::NotRunning) {
            EXPECT_TRUE(p.waitForFinished(120000));
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_GT(quando, 0) << "no new primary accepted writes";
        return quando;
    }

    // When each station's session came back (the times station-load prints), per station.
    std::vector<std::vector<double>> voltas() const
    {
        static const QRegularExpression volta("conexão restabelecida \\(([0-9.]+)\\)");
        std::vector<std::vector<double>> out;
        for (const auto& estacao : estacoes) {
            auto& v = out.emplace_back();
            auto it = volta.globalMatch(saidaDe(*estacao));
            while (it.hasNext()) v.push_back(it.next().captured(1).toDouble());
        }
        return out;
    }

    // The longest wait from each time a new primary accepted writes to a station back on it;
    // each station that lost its session in the change must have come back.
    double maiorRetomada(const std::vector<std::pair<double, double>>& trocas) const
    {
        double maior = 0;
        const auto todas = voltas();
        for (std::size_t t = 0; t < trocas.size(); ++t) {
            const auto [inicio, primaria] = trocas[t];
            if (primaria == 0) continue;  // no new primary: already a failure of its own
            const double fim = t + 1 < trocas.size() ? trocas[t + 1].first : 1e18;
            int voltaram = 0;
            for (const auto& v : todas) {
                const auto it = std::find_if(v.begin(), v.end(), [&](double x) { return x >= inicio && x < fim; });
                if (it == v.end()) continue;
                ++voltaram;
                maior = std::max(maior, std::max(0.0, *it - primaria));
            }
            EXPECT_GE(voltaram, 1) << "no station lost and regained its session in change " << t + 1;
        }
        return maior;
    }

    // What every drill must leave, counted on the final primary and at the printer.
    Contagem confere(const char* exercicio, const std::vector<std::pair<double, double>>& trocas)
    {
        Contagem c;
        auto primariaFinal = ParFailover::superusuario();
        const db::Result gravadas = primariaFinal->execute(
            "SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada > $1::numeric"
            " UNION ALL SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida WHERE id_lote_entrada > $1::numeric",
            {ultimoId});
        std::map<std::string, int> numeros;
        for (int i = 0; i < gravadas.rowCount(); ++i) ++numeros[gravadas.value(i, 0).toString()];
        const db::Result ativas =
            primariaFinal->execute("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada > $1::numeric", {ultimoId});
        std::set<std::string> caixas;
        for (int i = 0; i < ativas.rowCount(); ++i) caixas.insert(ativas.value(i, 0).toString());
        c.gravadas = static_cast<int>(caixas.size());
        EXPECT_EQ(primariaFinal->execute("SELECT count(*) FROM zelor_pcp.lote_entrada_excluida WHERE id_lote_entrada > $1::numeric"
                                 " AND coalesce(motivo, '') = ''",
                                 {ultimoId})
                      .value(0, 0)
                      .toString(),
                  "0")
            << "a cancelled box without its reason";

        // The sink stores a job when its connection ends, which may come just after the station
        // that sent it has exited: the labels are counted once every recorded box has its label
        // or its word to the operator, or after the wait (a label that never came).
        int jobsErrados = 0;
        std::vector<std::string> impressas;
        std::map<std::string, int> etiquetas;
        const auto leEtiquetas = [&] {
            impressas = test::etiquetasRecebidas(pasta.path(), 0, jobsErrados);
            etiquetas.clear();
            for (const auto& n : impressas) ++etiquetas[n];
            return std::all_of(caixas.begin(), caixas.end(),
                               [&](const std::string& n) { return etiquetas.count(n) || test::avisadaSemEtiqueta(saida, n); });
        };
        test::waitUntil(leEtiquetas, 10000);
        EXPECT_EQ(jobsErrados, 0) << "a job holds no label or several";
        c.etiquetas = static_cast<int>(impressas.size());

        for (const auto& [numero, vezes] : numeros) c.duplicadas += vezes > 1 ? vezes - 1 : 0;
        for (const auto& [numero, vezes] : etiquetas) c.duplicadas += vezes > 1 ? vezes - 1 : 0;
        // What the stations said of each box that breaks a rule, with what the station met just
        // before: enough to tell at which step of the box the change of primary landed.
        QString relato;
        for (const auto& numero : caixas) {
            if (etiquetas.count(numero)) continue;
            if (test::avisadaSemEtiqueta(saida, numero)) {
                ++c.semEtiquetaAvisadas;
                std::printf("box %s recorded without label, the operator told:\n%s", numero.c_str(),
                            test::linhasDaCaixa(saida, numero, 0).toStdString().c_str());
                continue;
            }
            ++c.semEtiquetaSemAviso;
            relato += QString::fromStdString("box " + numero + " recorded, without label and unreported:\n") +
                      test::linhasDaCaixa(saida, numero);
        }
        for (const auto& [numero, vezes] : etiquetas) {
            if (caixas.count(numero)) continue;
            ++c.etiquetasSemCaixa;
            relato += QString::fromStdString("label of box " + numero + " that the final primary does not have:\n") +
                      test::linhasDaCaixa(saida, numero);
        }

        std::vector<qint64> momentos;
        for (const QFileInfo& f : QDir(pasta.path()).entryInfoList({"job-*.prn"}, QDir::Files))
            momentos.push_back(f.lastModified().toMSecsSinceEpoch());
        std::sort(momentos.begin(), momentos.end());
        for (std::size_t i = 1; i < momentos.size(); ++i)
            c.maiorIntervalo = std::max(c.maiorIntervalo, (momentos[i] - momentos[i - 1]) / 1000.0);
        c.maiorRetomada = maiorRetomada(trocas);

        std::printf("exercício %s: %d caixas gravadas, %d etiquetas, %d duplicadas, %d caixas sem etiqueta e sem aviso, "
                    "%d caixas sem etiqueta e avisadas, %d etiquetas sem caixa, retomada mais longa %.1f s depois da nova "
                    "primária aceitar gravações, maior intervalo sem etiqueta %.1f s\n",
                    exercicio, c.gravadas, c.etiquetas, c.duplicadas, c.semEtiquetaSemAviso, c.semEtiquetaAvisadas, c.etiquetasSemCaixa,
                    c.maiorRetomada, c.maiorIntervalo);
        std::fflush(stdout);
        EXPECT_GT(c.gravadas, 0);
        EXPECT_EQ(c.duplicadas, 0) << "a box number or a label twice";
        EXPECT_EQ(c.semEtiquetaSemAviso, 0) << "a recorded box with no label and no word to the operator\n" << relato.toStdString();
        EXPECT_EQ(c.etiquetasSemCaixa, 0) << "a label of a box that the final primary does not have\n" << relato.toStdString();
        EXPECT_LE(c.maiorRetomada, kRetomadaMaxima) << "a station took too long to resume";
        return c;
    }

    QString saidaDe(QProcess& estacao) const
    {
        const auto it = erros.find(&estacao);
        return it == erros.end() ? QString() : it->second;
    }
    void recolheSaidas()
    {
        for (auto& estacao : estacoes) estacao->terminate();  // each stops after the box in hand
        for (auto& estacao : estacoes) {
            EXPECT_TRUE(estacao->waitForFinished(300000)) << "a station hung";
            erros[estacao.get()] = QString::fromUtf8(estacao->readAllStandardError());
            saida += erros[estacao.get()];
        }
    }

    std::shared_ptr<db::Connection> super;
    std::string ultimoId;
    QTemporaryDir pasta;
    std::unique_ptr<test::SumidouroProcesso> impressora;
    std::vector<std::unique_ptr<QProcess>> estacoes;
    std::map<const QProcess*, QString> erros;
    QString saida;  // what the stations told their operators
};

TEST_F(ExerciciosFailoverTest, TwoPlannedFailoversThereAndBackLoseNoBox)
{
    ASSERT_TRUE(maisEtiquetas(10));
    std::vector<std::pair<double, double>> trocas;
    for (int vez = 0; vez < 2; ++vez) {
        const int antiga = ParFailover::portaPrimaria();
        const double inicio = agora();
        trocas.emplace_back(inicio, trocaDePrimaria({"failover"}, antiga));
        EXPECT_NE(ParFailover::portaPrimaria(), antiga);
        ASSERT_TRUE(maisEtiquetas(3 * kEstacoes)) << "the stations went on after the switch-over";
    }
    recolheSaidas();
    confere("troca planejada, ida e volta", trocas);
}

TEST_F(ExerciciosFailoverTest, AKilledPrimaryIsReplacedByItsSecondary)
{
    ASSERT_TRUE(maisEtiquetas(10));
    const int antiga = ParFailover::portaPrimaria();
    const double inicio = agora();
    const double primaria = trocaDePrimaria({"kill-primary"}, antiga);
    // The monitor promoted the secondary: an unplanned failover.
    const QString estado = estadoDoPar();
    const int nova = ParFailover::portaPrimaria();
    ASSERT_NE(nova, antiga);
    static const QRegularExpression linha("127\\.0\\.0\\.1:(\\d+)\\s*\\|[^|]*\\|[^|]*\\|\\s*(\\w+)\\s*\\|\\s*(\\w+)");
    std::map<int, std::pair<QString, QString>> estados;
    for (auto it = linha.globalMatch(estado); it.hasNext();) {
        const auto m = it.next();
        estados[m.captured(1).toInt()] = {m.captured(2), m.captured(3)};
    }
    ASSERT_EQ(estados.size(), 2u) << estado.toStdString();
    EXPECT_TRUE(estados[nova].second == "wait_primary" || estados[nova].second == "primary") << estado.toStdString();
    EXPECT_NE(estados[antiga].second, "primary") << estado.toStdString();
    ASSERT_TRUE(maisEtiquetas(3 * kEstacoes)) << "the stations went on after the failover";
    recolheSaidas();
    confere("primária morta", {{inicio, primaria}});
}

TEST_F(ExerciciosFailoverTest, ALonePrimaryGoesOnWhileItsSecondaryIsStoppedForThirtySeconds)
{
    ASSERT_TRUE(maisEtiquetas(10));
    const int primaria = ParFailover::portaPrimaria();
    const int secundario = primaria == ParFailover::porta(1) ? 2 : 1;
    ParFailover::comando({"stop-node", QString::number(secundario)});
    const double parada = agora();
    // Without its standby the primary stops waiting for it (wait_primary) and goes on.
    EXPECT_TRUE(test::waitUntil([] { return estadoDoPar().contains("wait_primary"); }, 30000));
    EXPECT_TRUE(maisEtiquetas(3 * kEstacoes, 20000)) << "the lone primary did not take boxes";
    test::waitUntil([&] { return agora() - parada >= 30; }, 40000);
    const int duranteParada = trabalhos();
    ParFailover::prepara();  // the secondary is started again and catches up
    EXPECT_EQ(ParFailover::portaPrimaria(), primaria);
    ASSERT_TRUE(maisEtiquetas(3 * kEstacoes));
    EXPECT_GT(trabalhos(), duranteParada);
    recolheSaidas();
    const Contagem c = confere("secundário parado por 30 s", {});
    EXPECT_LT(c.maiorIntervalo, 15.0) << "the primary stalled without its secondary";
}

}  // namespace
