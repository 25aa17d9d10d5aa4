// Drills: a station process weighing boxes while the database restarts or the label printer is
// killed and started again. They restart the tests' own cluster, so they run alone.

#include "db/Connection.h"
#include "db/Query.h"
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>
#include <set>

#include <signal.h>

using namespace zelor;

namespace {

class ExerciciosQuedaTest : public ::testing::Test {
protected:
    // `quantas` station-load processes, each weighing `caixas` boxes in the background.
    // `ajustes`: settings of the stations' environment (shorter limits for a drill).
    void iniciaEstacoes(int caixas, const QString& impressora, int quantas = 1, const std::map<QString, QString>& ajustes = {})
    {
        test::cadastraEstacoes(*database.superuser(), quantas);
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")));
        for (const auto& [nome, valor] : ajustes) ambiente.insert(nome, valor);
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
            if (!rotulada && !test::avisadaSemEtiqueta(saida, numero)) semEtiqueta.push_back(numero);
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

    // Kills every station process (SIGKILL) and forgets it.
    void mataEstacoes()
    {
        for (auto& estacao : estacoes) {
            estacao->kill();
            ASSERT_TRUE(estacao->waitForFinished(20000));
        }
        estacoes.clear();
    }
    // Waits until the server has seen the killed stations' sessions end.
    void esperaSessoesEncerradas()
    {
        ASSERT_TRUE(test::waitUntil([&] { return consulta("SELECT pid FROM pg_stat_activity WHERE usename = 'OPERADOR1'").empty(); }, 20000));
    }
    std::size_t caixasGravadas() { return consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada").size(); }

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

// A station killed at any moment of a box leaves no box recorded, unlabelled and unmentioned: a
// box whose label the printer had not taken stays pending, and the next start of that
// workstation names it.
TEST_F(ExerciciosQuedaTest, AStationKilledInTheMiddleOfABoxLeavesItPendingAndItsNextStartNamesIt)
{
    test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        iniciaEstacoes(200, impressora.impressora());
        esperaTrabalhos(trabalhos() + 3);
        test::waitUntil([] { return false; }, 7 * k);  // a different moment of a box each time
        mataEstacoes();
    }
    std::set<std::string> presaNaImpressora;
    {
        // Killed while its recorded box waits for a printer that takes the connection and never reads.
        test::SumidouroProcesso parada{ZELOR_TOOLS_DIR, pasta.path(), 0, "parada"};
        const auto antes = consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada");
        iniciaEstacoes(5, parada.impressora());
        ASSERT_TRUE(test::waitUntil([&] { return caixasGravadas() > antes.size(); }, 20000));
        mataEstacoes();
        for (const auto& numero : consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada"))
            if (!antes.count(numero)) presaNaImpressora.insert(numero);
    }
    esperaSessoesEncerradas();
    EXPECT_TRUE(consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida").empty()) << "a killed station cancels nothing";

    // The workstation starts again.
    iniciaEstacoes(1, impressora.impressora());
    esperaEstacoes();
    ASSERT_EQ(presaNaImpressora.size(), 1u);
    EXPECT_TRUE(saida.contains(QString::fromStdString("caixa pendente " + *presaNaImpressora.begin() + " "))) << saida.toStdString();
    for (const QString& linha : saida.split('\n')) {
        if (!linha.contains("caixa pendente ")) continue;
        const std::string numero = linha.section(' ', 3, 3).toStdString();
        EXPECT_EQ(consulta("SELECT etiqueta_pendente FROM zelor_pcp.lote_entrada WHERE numero_caixa = '" + numero + "'"),
                  std::set<std::string>{"1"})
            << "a box named at the start is recorded and still pending: " << numero;
    }
    confereInvariantes();
}

// A layout whose query fails leaves no box recorded: each box is cancelled with the layout's
// reason, and the operator reads which box and why in the plant's words.
TEST_F(ExerciciosQuedaTest, ALayoutThatFailsCancelsEveryBoxAndTellsTheOperatorWhichBox)
{
    test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
    database.superuser()->run("UPDATE zelor_ven.layout_exp SET sql = 'SELECT 1 / (length(:NUMERO_CAIXA) - length(:NUMERO_CAIXA)) AS \"X\"'"
                              " WHERE id_layout_exp = 1");
    iniciaEstacoes(3, impressora.impressora());
    esperaEstacoes();
    EXPECT_EQ(estacoes.front()->exitCode(), 1);
    EXPECT_EQ(caixasGravadas(), 0u);
    const auto canceladas = consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida"
                                     " WHERE motivo = '03-Divisão por zero ao calcular um valor. Verifique os cadastros.'");
    EXPECT_EQ(canceladas.size(), 3u);
    for (const auto& numero : canceladas)
        EXPECT_TRUE(saida.contains(QString::fromStdString("A etiqueta da caixa " + numero + " não pôde ser composta: Divisão por zero")))
            << saida.toStdString();
    EXPECT_FALSE(saida.contains("division by zero")) << "the raw English text reaches no operator";
    EXPECT_EQ(trabalhos(), 0);
    confereInvariantes();
}

// A printer that takes connections and never answers, from the first label on: every label is
// reported unverified, apart from the failures, and never counted as printed.
TEST_F(ExerciciosQuedaTest, APrinterSilentFromTheStartHasEveryLabelReportedUnverified)
{
    test::SumidouroProcesso parada{ZELOR_TOOLS_DIR, pasta.path(), 0, "parada"};
    iniciaEstacoes(4, parada.impressora());
    esperaEstacoes();
    EXPECT_EQ(estacoes.front()->exitCode(), 4) << saida.toStdString();
    EXPECT_TRUE(saida.contains("4 etiquetas não verificadas pela impressora")) << saida.toStdString();
    const auto gravadas = consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada");
    EXPECT_EQ(gravadas.size(), 4u);
    for (const auto& numero : gravadas)
        EXPECT_TRUE(saida.contains(QString::fromStdString("a etiqueta da caixa " + numero + " foi enviada sem confirmação da impressora")))
            << numero;
    EXPECT_EQ(trabalhos(), 0);
}

// A printer that answered the workstation once is expected to answer in every later process: when
// it falls silent, each label is reported as not confirmed (its box named), a paper-out in between
// is seen, and no label is taken for printed.
TEST_F(ExerciciosQuedaTest, APrinterSilentAfterAnsweringHasEveryLabelReported)
{
    test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
    auto roda = [&](int caixas) {
        estacoes.clear();
        saida.clear();
        iniciaEstacoes(caixas, impressora.impressora());
        esperaEstacoes();
        return estacoes.front()->exitCode();
    };
    EXPECT_EQ(roda(2), 0) << saida.toStdString();
    EXPECT_EQ(trabalhos(), 2);
    QString dito;
    impressora.mudaEstado("parada");
    EXPECT_EQ(roda(2), 1);
    dito += saida;
    const auto silenciosas = consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE etiqueta_pendente = 1");
    EXPECT_EQ(silenciosas.size(), 2u) << "their boxes stay recorded and pending";
    for (const auto& numero : silenciosas)
        EXPECT_TRUE(saida.contains(QString::fromStdString("A impressora não confirmou a etiqueta da caixa " + numero + " "))) << saida.toStdString();
    impressora.mudaEstado("sem-papel");
    EXPECT_EQ(roda(1), 1);
    dito += saida;
    EXPECT_TRUE(saida.contains("está sem papel: a etiqueta não foi enviada")) << saida.toStdString();
    EXPECT_EQ(consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida WHERE motivo = '04-Falha na impressão'").size(), 1u);
    impressora.mudaEstado("parada");
    EXPECT_EQ(roda(1), 1);
    dito += saida;
    EXPECT_EQ(consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE etiqueta_pendente = 1").size(), 3u);
    saida = dito;
    confereInvariantes();
}

// A database backend stopped (SIGSTOP) in the middle of a run: within the statement deadline the
// station says the database does not answer and takes the session as lost. The backend given up
// is ended (it ends as soon as it runs again). While it holds no transaction of the station, the
// station works on with a new session although it is still stopped. While it holds one (a box it
// may still commit, row locks, a commit it stopped in, which every commit waits for), the station
// records nothing more until that backend is gone, and then settles the box in flight on what the
// database kept. Either way no box is left recorded without its label and without a word.
TEST_F(ExerciciosQuedaTest, AStoppedBackendIsGivenUpWithinTheDeadlineAndTheRunGoesOn)
{
    test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
    iniciaEstacoes(60, impressora.impressora(), 1, {{"ZELOR_PRAZO_COMANDO_MS", "3000"}});
    esperaTrabalhos(5);
    const auto backends = consulta("SELECT pid FROM pg_stat_activity WHERE usename = 'OPERADOR1'");
    ASSERT_EQ(backends.size(), 1u);
    const pid_t parado = std::stoi(*backends.begin());
    ASSERT_EQ(::kill(parado, SIGSTOP), 0);
    const std::string doParado = "SELECT pid FROM pg_stat_activity WHERE pid = " + std::to_string(parado);
    const bool emTransacao = !consulta(doParado + " AND backend_xid IS NOT NULL").empty();
    QString lido;
    auto le = [&] { lido += QString::fromUtf8(estacoes.front()->readAllStandardError()); };
    const QString esperando = "holds an open transaction: waiting until it has ended";
    // Still stopped: the station has told it, and has gone on or waits for the backend to end.
    const bool disse = test::waitUntil([&] {
        le();
        return lido.contains("station-load: conexão perdida") &&
               (lido.contains("station-load: conexão restabelecida") || lido.contains(esperando));
    }, 30000);
    const int antes = trabalhos();
    // A backend stopped holding what every commit needs (the write-ahead log) without a
    // transaction of its own leaves the new session's first box waiting in its commit: that
    // session is given up in turn, and the station waits for it.
    bool continuou = test::waitUntil([&] {
        le();
        return trabalhos() > antes + 3 || lido.contains(esperando);
    }, 30000);
    const bool esperou = lido.contains(esperando);
    if (esperou) {
        // Nothing is recorded behind the transaction it waits for meanwhile.
        const int parados = trabalhos();
        test::waitUntil([] { return false; }, 5000);
        EXPECT_EQ(trabalhos(), parados) << "a label while the session waited for the backend given up";
        continuou = true;
    }
    le();
    ASSERT_EQ(::kill(parado, SIGCONT), 0);
    EXPECT_TRUE(disse) << lido.toStdString();
    EXPECT_TRUE(esperou || !emTransacao) << "the stopped backend held a transaction of the station: " << lido.toStdString();
    // Where the stop lands decides what the operator reads: a statement given up at its deadline
    // says so; a box recorded just before, which cannot be cancelled while its given-up session
    // still exists, stays recorded and pending, and the operator is told which box.
    EXPECT_TRUE(lido.contains("O banco de dados não respondeu em 3 s") ||
                (lido.contains("ficou gravada sem etiqueta e continua pendente") && !lido.contains("e não voltou")))
        << lido.toStdString();
    EXPECT_TRUE(continuou) << "the run went on with a new session while the old backend was stopped";
    saida = lido;
    esperaEstacoes();
    EXPECT_EQ(estacoes.front()->exitCode(), 1) << "the label in flight failed: " << saida.toStdString();
    EXPECT_TRUE(test::waitUntil([&] { return consulta(doParado).empty(); })) << "the backend given up ends once it runs again";
    EXPECT_GT(trabalhos(), antes) << "the run went on after the backend given up had ended";
    confereInvariantes();
    if (HasFailure()) std::fprintf(stderr, "station output:\n%s\n", saida.toStdString().c_str());
}

// The station's backend stopped while it holds a transaction of the station: here the update of the
// layout's last use after a label, which waited for a row lock (with its transaction id taken)
// and got it just as the backend stopped. The station gives that session up at the deadline and
// waits until the backend has ended, recording nothing meanwhile; then the box in flight (its
// label printed) stays recorded and labelled and is no longer pending, and the run goes on.
TEST_F(ExerciciosQuedaTest, ABackendStoppedInsideATransactionOfTheStationIsWaitedForBeforeTheNextBox)
{
    test::SumidouroProcesso impressora{ZELOR_TOOLS_DIR, pasta.path()};
    auto trava = db::Connection::open(database.conninfo("postgres", ""));
    // A deadline long enough for the stop to land while the update still waits.
    iniciaEstacoes(30, impressora.impressora(), 1, {{"ZELOR_PRAZO_COMANDO_MS", "8000"}});
    esperaTrabalhos(3);
    trava->run("BEGIN; SELECT 1 FROM zelor_ven.layout_exp WHERE id_layout_exp = 1 FOR UPDATE");
    std::set<std::string> esperando;
    ASSERT_TRUE(test::waitUntil([&] {
        esperando = consulta("SELECT pid FROM pg_stat_activity WHERE usename = 'OPERADOR1' AND wait_event_type = 'Lock'"
                             " AND backend_xid IS NOT NULL");
        return !esperando.empty();
    }, 20000)) << "the station's update waits for the layout's row";
    const pid_t parado = std::stoi(*esperando.begin());
    ASSERT_EQ(::kill(parado, SIGSTOP), 0);
    trava->run("COMMIT");
    const int antes = trabalhos();
    QString lido;
    auto le = [&] { lido += QString::fromUtf8(estacoes.front()->readAllStandardError()); };
    const bool esperou = test::waitUntil([&] {
        le();
        return lido.contains("holds an open transaction: waiting until it has ended");
    }, 30000);
    test::waitUntil([] { return false; }, 5000);
    le();
    EXPECT_EQ(trabalhos(), antes) << "a box labelled while the session waited for the backend given up";
    EXPECT_FALSE(lido.contains("station-load: conexão restabelecida")) << "the session came back before the backend ended";
    ASSERT_EQ(::kill(parado, SIGCONT), 0);
    EXPECT_TRUE(esperou) << lido.toStdString();
    saida = lido;
    esperaEstacoes();
    EXPECT_TRUE(saida.contains("station-load: conexão restabelecida")) << saida.toStdString();
    EXPECT_GT(trabalhos(), antes) << "the run went on once the backend had ended";
    EXPECT_TRUE(consulta("SELECT pid FROM pg_stat_activity WHERE pid = " + std::to_string(parado)).empty());
    confereInvariantes();
    // Every box whose label reached the printer is no longer pending.
    int jobsErrados = 0;
    for (const auto& numero : test::etiquetasRecebidas(pasta.path(), 0, jobsErrados))
        EXPECT_TRUE(consulta("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE etiqueta_pendente = 1 AND numero_caixa = '" +
                             numero + "'")
                        .empty())
            << "box " << numero << " labelled and still pending";
    if (HasFailure()) std::fprintf(stderr, "station output:\n%s\n", saida.toStdString().c_str());
}

}  // namespace
