// Drills: a station process weighing boxes while the database restarts or the label printer is
// killed and started again. They restart the tests' own cluster, so they run alone.

#include "db/Connection.h"
#include "db/Query.h"
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>
#include <set>

using namespace zelor;

namespace {

class ExerciciosQuedaTest : public ::testing::Test {
protected:
    // `quantas` station-load processes, each weighing `caixas` boxes in the background.
    void iniciaEstacoes(int caixas, const QString& impressora, int quantas = 1)
    {
        test::cadastraEstacoes(*database.superuser(), quantas);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")));
        for (int i = 1; i <= quantas; ++i) {
            auto& estacao = *estacoes.emplace_back(std::make_unique<QProcess>());
            estacao.setProcessEnvironment(ambiente);
            estacao.start(test::ferramenta(ZELOR_TOOLS_DIR, "station-load"),
                          {"--estacao", QString("ESTACAO%1").arg(i, 2, 10, QChar('0')), "--caixas", QString::number(caixas),
                           "--impressora", impressora});
            ASSERT_TRUE(estacao.waitForStarted());
        }
    }
    int trabalhos() const { return QDir(pasta.path()).entryList({"job-*.prn"}, QDir::Files).size(); }
    void esperaTrabalhos(int n) { ASSERT_TRUE(test::waitUntil([&] { return trabalhos() >= n; }, 60000)) << trabalhos(); }
    void pgcluster(const char* comando)
    {
        QProcess p;
        p.start("bash", {ZELOR_SOURCE_DIR "/scripts/pgcluster.sh", comando});
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    void esperaEstacoes()
    {
        for (auto& estacao : estacoes) {
            ASSERT_TRUE(estacao->waitForFinished(600000)) << "a station hung";
            saida += QString::fromUtf8(estacao->readAllStandardError());
        }
    }

    std::set<std::string> consulta(const std::string& sql)
    {
        auto c = db::Connection::open(database.conninfo("postgres", ""));
        std::set<std::string> out;
        const db::Result r = c->execute(sql, {});
        for (int i = 0; i < r.rowCount(); ++i) out.insert(r.value(i, 0).toString());
        return out;
    }

    // What every drill must leave: each box number once; each recorded box with exactly one
    // label at the printer, or reported to the operator as recorded without one; no label of a
    // box that is not recorded; cancelled boxes with their reason.
    // `perdidasNaImpressora`: recorded boxes whose label the printer took and lost because it was
    // killed in that instant (raw TCP gives no receipt; only reading the printer's status after a
    // label would show it).
    void confereInvariantes(int perdidasNaImpressora = 0)
    {
        int jobsErrados = 0;
        const auto impressas = test::etiquetasRecebidas(pasta.path(), 0, jobsErrados);
        EXPECT_EQ(jobsErrados, 0) << "a job holds no label or several";
        std::map<std::string, int> etiquetas;
        for (const auto& n : impressas) ++etiquetas[n];
        for (const auto& [numero, vezes] : etiquetas) EXPECT_EQ(vezes, 1) << "box " << numero << " labelled " << vezes << " times";

        const auto gravadas = consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada");
        const auto semMotivo = consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida WHERE coalesce(motivo, '') = ''");
        EXPECT_TRUE(semMotivo.empty()) << "a cancelled box without its reason";
        std::vector<std::string> semEtiqueta;
        for (const auto& numero : gravadas) {
            const bool rotulada = etiquetas.count(numero) > 0;
            const bool avisada = saida.contains(QString::fromStdString("A caixa " + numero + " pode ter ficado gravada sem etiqueta")) ||
                                 saida.contains(QString::fromStdString("A impressora não confirmou a etiqueta da caixa " + numero + " "));
            if (!rotulada && !avisada) semEtiqueta.push_back(numero);
        }
        EXPECT_LE(semEtiqueta.size(), static_cast<std::size_t>(perdidasNaImpressora))
            << "boxes recorded with no label and no word to the operator, e.g. " << (semEtiqueta.empty() ? "" : semEtiqueta.front());
        for (const auto& [numero, vezes] : etiquetas) EXPECT_TRUE(gravadas.count(numero)) << "label of box " << numero << " that is not recorded";
    }

    // `quantas` stations weigh `caixas` boxes each; the database restarts once `depois` labels
    // are printed. Checks what the drill must leave and gives the labels printed by then.
    int rodaComReinicio(int caixas, int quantas, int depois)
    {
        test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
        iniciaEstacoes(caixas, impressora.impressora(), quantas);
        esperaTrabalhos(depois);
        pgcluster("restart");
        const int antes = trabalhos();
        esperaEstacoes();
        confereInvariantes();
        return antes;
    }

    test::TestDatabase database;
    QTemporaryDir pasta;
    std::vector<std::unique_ptr<QProcess>> estacoes;
    QString saida;  // what the stations told their operators
};

TEST_F(ExerciciosQuedaTest, ADatabaseRestartInTheMiddleOfARunIsRiddenThrough)
{
    const int antes = rodaComReinicio(400, 1, 10);
    EXPECT_GT(trabalhos(), antes + 10) << "the station went on after the restart without being restarted";
    EXPECT_TRUE(saida.contains("conexão restabelecida")) << saida.toStdString();
}

TEST_F(ExerciciosQuedaTest, EightStationsRideThroughADatabaseRestart)
{
    const int antes = rodaComReinicio(100, 8, 40);
    EXPECT_GT(trabalhos(), antes + 80) << "the stations went on after the restart";
    // A station still starting when the server restarts may never see the loss: at least one did.
    EXPECT_GE(saida.count("conexão restabelecida"), 1) << saida.toStdString();
}

TEST_F(ExerciciosQuedaTest, ADatabaseStoppedForTwentySecondsIsWaitedFor)
{
    test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
    iniciaEstacoes(400, impressora.impressora());
    esperaTrabalhos(10);
    pgcluster("stop");
    test::waitUntil([] { return false; }, 20000);
    const int parado = trabalhos();
    pgcluster("start");
    esperaEstacoes();
    confereInvariantes();
    EXPECT_GT(trabalhos(), parado + 10) << "the station went on once the database was back";
}

TEST_F(ExerciciosQuedaTest, APrinterKilledAndStartedAgainLosesNoBox)
{
    auto impressora = std::make_unique<test::SumidouroProcesso>(ZELOR_TOOLS_DIR, pasta.path());
    const quint16 porta = impressora->porta();
    const QString destino = impressora->impressora();
    iniciaEstacoes(300, destino);
    esperaTrabalhos(5);
    impressora.reset();  // killed in the middle of the run
    test::waitUntil([] { return false; }, 1500);
    impressora = std::make_unique<test::SumidouroProcesso>(ZELOR_TOOLS_DIR, pasta.path(), porta);
    esperaEstacoes();
    confereInvariantes(1);
    EXPECT_FALSE(consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida WHERE motivo = '04-Falha na impressão'").empty())
        << "boxes weighed while the printer was away are cancelled";
    EXPECT_GT(trabalhos(), 5) << "labels printed after the printer came back";
}

}  // namespace
