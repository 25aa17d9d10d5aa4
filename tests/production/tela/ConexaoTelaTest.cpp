// The screen while its database session is away: the timers of the stop form and the balance
// window pause instead of reporting an error per tick (one message about the connection at
// most), the database lamp names the state, a confirmation is refused with the reconnecting
// message, and everything goes on once the session is restored. The printer lamp shows what the
// last label found at the printer.
#include "production/TelaProducao.h"

#include "labels/GeradorEtiquetas.h"
#include "production/paradas/TF_ControleParadaProducao.h"
#include "support/ImpressoraRede.h"
#include "ui/Lampada.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;
using Parada = production::TF_ControleParadaProducao;

const char* const kReconectando =
    "A conexão com o banco de dados foi perdida. A estação está reconectando; tente novamente em instantes.";

class ConexaoTelaTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        if (admin) admin->run("ALTER DATABASE " + banco + " ALLOW_CONNECTIONS true");
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    Tela& abreComProduto(bool paradas)
    {
        if (paradas) paradasComOrdemAtiva();
        auto& t = abre();
        // A restored session is set up again as the host sets it up.
        db::connections().find(db::kDataBase)->setSessionSetup([](db::Connection& sessao) {
            sessao.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");
        });
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        produz("1001");
        EXPECT_TRUE(erros.empty()) << erros.front();
        banco = database.superuser()->execute("SELECT current_database()", {}).value(0, 0).toString();
        // A database's connections are switched from another database.
        admin = db::Connection::open("host=" + test::conninfoValue(test::TestDatabase::socketFolder()) +
                                     " port=" + test::TestDatabase::port() + " user=postgres dbname=postgres");
        return t;
    }

    // The server takes the station's session away and accepts no new one until it is back.
    void derrubaSessao()
    {
        const auto sessao = db::connections().find(db::kDataBase);
        const std::string pid = test::TestDatabase::pidDe(*sessao);
        admin->run("ALTER DATABASE " + banco + " ALLOW_CONNECTIONS false");
        admin->execute("SELECT pg_terminate_backend(CAST($1 AS integer), 10000)", {pid});
    }
    void voltaSessao() { admin->run("ALTER DATABASE " + banco + " ALLOW_CONNECTIONS true"); }
    static bool conectado()
    {
        const auto sessao = db::connections().find(db::kDataBase);
        return sessao && sessao->isOpen();
    }
    static bool vermelha(const ui::Lampada* l) { return l->acesa() && l->cor() == QColor(220, 0, 0); }
    static bool verde(const ui::Lampada* l) { return l->acesa() && l->cor() == QColor(0, 200, 0); }
    // Lets the timers tick for that long.
    static void deixaPassar(int ms) { waitUntil([] { return false; }, ms); }

    std::shared_ptr<db::Connection> admin;
    std::string banco;
    test::ImpressoraRede impressora;
};

// The session is lost while the stop form (chronometer, 1 s) and the balance window (2 s) are
// open and nobody is at the station: one message about the connection in all, the lamp red with
// its hint while it lasts; once the session is back the lamp is green, the chronometer runs, and
// the stop is ended with its reason as usual.
TEST_F(ConexaoTelaTest, ALostSessionUnderTheStopFormAndTheBalanceWindowGivesOneMessage)
{
    auto& t = abreComProduto(true);
    ASSERT_FALSE(t.B_SaldoProducao->isHidden());
    QTest::mouseClick(t.B_SaldoProducao, Qt::LeftButton);
    deixaPassar(600);
    EXPECT_TRUE(verde(t.StatusBanco));
    EXPECT_EQ(t.StatusBanco->toolTip().toStdString(), "Banco de dados: conectado");

    bool fechou = false;
    std::size_t errosNaQueda = 0;
    test::onNextModal([&](QWidget* w) {
        auto* p = qobject_cast<Parada*>(w);
        ASSERT_TRUE(p) << "the stop form is the modal window";
        derrubaSessao();
        deixaPassar(4500);  // four chronometer ticks and two balance refreshes
        errosNaQueda = erros.size();
        EXPECT_TRUE(vermelha(t.StatusBanco));
        EXPECT_EQ(t.StatusBanco->toolTip().toStdString(), "Banco de dados: conexão perdida, reconectando...");

        voltaSessao();
        ASSERT_TRUE(waitUntil([&] { return conectado(); }, 20000)) << "the session is restored";
        ASSERT_TRUE(waitUntil([&] { return verde(t.StatusBanco); }, 2000));
        const QString antes = p->lblCronometro->text();
        ASSERT_TRUE(waitUntil([&] { return p->lblCronometro->text() != antes; }, 3000)) << "the chronometer runs again";
        p->findChild<QPushButton*>("categoria2")->click();
        p->findChild<QPushButton*>("motivo3")->click();
        p->B_Sair->click();
        fechou = !p->isVisible();
    }, 10000);
    QTest::keyClick(&t, Qt::Key_F12);
    ASSERT_TRUE(fechou);
    EXPECT_EQ(errosNaQueda, 1u) << "one message about the connection, not one per tick";
    ASSERT_FALSE(erros.empty());
    EXPECT_EQ(erros.front(), kReconectando);
    EXPECT_EQ(erros.size(), 1u) << "nothing more once the session is back";
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.controle_parada_producao WHERE data_hora_final IS NOT NULL"
                    " AND id_categoria_parada_motivo = 3"),
              "1");
}

// While the session is away, a confirmation is refused with the reconnecting message and no box
// begins; once it is back the same box is confirmed and printed.
TEST_F(ConexaoTelaTest, AConfirmationWhileTheSessionIsAwayIsRefusedWithTheReconnectingMessage)
{
    auto& t = abreComProduto(false);
    derrubaSessao();
    // The balance window's first refresh meets the lost session.
    QTest::mouseClick(t.B_SaldoProducao, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return vermelha(t.StatusBanco); }, 5000));
    erros.clear();
    prompts.clear();

    confirmaCaixa(18.350);
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{kReconectando});
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_FALSE(t.estado.v_gera_etiqueta) << "no run began";

    voltaSessao();
    ASSERT_TRUE(waitUntil([&] { return conectado() && verde(t.StatusBanco); }, 20000));
    confirmaCaixa(18.350);
    const auto run = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(run);
    ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada"), "1");
    ASSERT_TRUE(waitUntil([&] { return impressora.recebido.contains("^XZ"); }, 10000));
}

// The printer lamp after each label: lit amber with the box named for a network printer that takes
// the label and answers no status query (the label is unverified), red with the reason for one
// that cannot be reached.
TEST_F(ConexaoTelaTest, ThePrinterLampShowsWhatTheLastLabelFoundAtThePrinter)
{
    auto& t = abreComProduto(false);
    EXPECT_FALSE(t.StatusImpressora->acesa()) << "no label yet";
    const auto imprime = [&] {
        confirmaCaixa(18.350);
        const auto run = t.estado.v_gera_etiqueta;
        ASSERT_TRUE(run);
        ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    };
    imprime();
    EXPECT_TRUE(t.StatusImpressora->acesa());
    EXPECT_EQ(t.StatusImpressora->cor(), QColor(230, 170, 0));
    const std::string numero = valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada ORDER BY id_lote_entrada DESC LIMIT 1");
    EXPECT_EQ(t.StatusImpressora->toolTip().toStdString(),
              "Impressora: a etiqueta da caixa " + numero +
                  " foi enviada sem verificação (a impressora não responde ao pedido de estado)");

    // A printer nobody listens at.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    login->ComboBox1->setEditText("tcp://127.0.0.1:" + QString::number(porta));
    imprime();
    EXPECT_TRUE(vermelha(t.StatusImpressora));
    EXPECT_TRUE(t.StatusImpressora->toolTip().startsWith("Impressora com falha: ")) << t.StatusImpressora->toolTip().toStdString();
    EXPECT_TRUE(t.StatusImpressora->toolTip().contains(QString::number(porta))) << t.StatusImpressora->toolTip().toStdString();
}

}  // namespace
