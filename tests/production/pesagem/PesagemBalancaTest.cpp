// The weighing panel fed by a scale: the simulator behind a real pseudo terminal standing for the
// workstation's serial scale, or serving frames over TCP for its network scale.
#include "production/TelaProducao.h"

#include "devices/PortasDispositivos.h"
#include "labels/GeradorEtiquetas.h"
#include "support/ConexoesProprias.h"
#include "support/ImpressoraRede.h"
#include "support/SimuladorBalanca.h"
#include "ui/Lampada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <csignal>
#include <functional>

using namespace zelor;
using test::waitUntil;
using Kind = test::RecordingOperatorPrompts::Kind;

namespace {

class PesagemBalancaTest : public test::TelaProducaoTest {
protected:
    // The workstation's serial scale (item 1) as a scale of a model on the simulator's pseudo
    // terminal, its weight commanded by the test.
    void balancaSerial(const char* modelo, const std::string& configuracao)
    {
        sim = std::make_unique<test::SimuladorBalanca>(
            QStringList{"--modelo", modelo, "--socat", pasta.filePath("par"), "--intervalo", "15", "--interativo"});
        sql(configuracao + ";UPDATE zelor_pcp.parametro_balanca_item SET porta = '" + sim->endereco.toStdString() +
            "' WHERE id_parametro_balanca_item = 1");
    }
    void balancaLider()
    {
        balancaSerial("lider",
                      "UPDATE zelor_pcp.balanca SET nome_modelo_balanca = 'Lider', rotina = 'L' WHERE id_balanca = 1;"
                      "UPDATE zelor_pcp.parametro_balanca_item SET fim_string = 3, caracter_zerada = 'I' WHERE id_parametro_balanca_item = 1");
    }

    // Opens the screen, starts production with picanha (1001) and counts the confirmations.
    production::TF_ImpressaoEtiquetas& produzPicanha(bool automatica)
    {
        auto& t = abre();
        t.CheckBox2->setChecked(automatica);
        QObject::connect(t.BitBtn3, &QPushButton::clicked, [this] { ++confirmacoes; });
        produz("1001");
        EXPECT_TRUE(erros.empty()) << erros.front();
        return t;
    }

    // The workstation's network scale (item 2) on the simulator, generic routine, swinging; the
    // screen producing picanha and switched to that scale as the operator chooses it.
    production::TF_ImpressaoEtiquetas& produzNaBalancaRede()
    {
        sim = std::make_unique<test::SimuladorBalanca>(
            QStringList{"--modelo", "generica", "--tcp", "0", "--intervalo", "15", "--interativo"});
        sql("UPDATE zelor_pcp.balanca SET rotina = 'G', nome_modelo_balanca = 'Genérica rede' WHERE id_balanca = 2;"
            "UPDATE zelor_pcp.parametro_balanca_item SET posicoes_peso = 1, posicoes_estab = 8, tamanho_buffer = 9, ip_porta = " +
            portaSimulador() + " WHERE id_parametro_balanca_item = 2");
        sim->comando("oscila");
        auto& t = produzPicanha(false);
        t.cmbBalanca->setCurrentIndex(1);
        emit t.cmbBalanca->activated(1);
        return t;
    }
    std::string portaSimulador() const { return sim->endereco.split(':').value(1).toStdString(); }

    // Lets the scale send this many frames or so.
    static void quadros(int n) { waitUntil([] { return false; }, n * 15); }

    // A key pressed where the operator is: on the widget that has the focus.
    void tecla(Qt::Key k) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela, k); }
    // The boxes recorded, and the labels at the test's printer.
    std::string caixasGravadas() { return valor("SELECT count(*) FROM zelor_pcp.lote_entrada"); }
    qsizetype etiquetasImpressas() const { return impressora.recebido.count("^XZ"); }

    void TearDown() override
    {
        labels::TerminaExecucoes();
        qunsetenv("ZELOR_SILENCIO_BALANCA_MS");
        test::TelaProducaoTest::TearDown();
    }

    QTemporaryDir pasta;
    std::unique_ptr<test::SimuladorBalanca> sim;
    int confirmacoes = 0;
    test::ImpressoraRede impressora;
};

// Four equal stable readings confirm the box once in automatic mode; the scale is then disarmed
// until it is emptied, and the next box is confirmed in its turn.
TEST_F(PesagemBalancaTest, FourEqualLiderReadingsConfirmOnceAndDisarmUntilTheScaleIsEmptied)
{
    balancaLider();
    sim->comando("zero");
    auto& t = produzPicanha(true);
    ASSERT_TRUE(waitUntil([&] { return t.StatusBalanca->acesa(); }, 3000)) << "the lamp shows the connection";

    sim->comando("peso 18.85");
    ASSERT_TRUE(waitUntil([&] { return confirmacoes == 1; }, 20000)) << "four stable readings confirm the box";
    // Under plastic packaging the gross shown adds the packaging (0.500) back to the net.
    EXPECT_EQ(t.lblPesoBruto->text(), "019.300");
    EXPECT_EQ(t.lblPesoLiq->text(), "018.800") << "less the tare of 0.050";
    EXPECT_NEAR(t.estado.Peso_Gravar, 18.80, 1e-9);
    quadros(30);
    EXPECT_EQ(confirmacoes, 1) << "the same box is not confirmed twice";
    EXPECT_FALSE(t.BitBtn3->isEnabled());

    sim->comando("zero");
    ASSERT_TRUE(waitUntil([&] { return t.estado.Nova_Pesagem; }, 3000)) << "an emptied scale arms again";
    sim->comando("peso 20.1");
    ASSERT_TRUE(waitUntil([&] { return confirmacoes == 2; }, 5000));
    EXPECT_EQ(t.lblPesoLiq->text(), "020.050");

    // An oscillating weight is shown and never confirmed.
    sim->comando("zero");
    quadros(10);
    sim->comando("oscila");
    sim->comando("peso 19.5");
    quadros(30);
    EXPECT_EQ(confirmacoes, 2);
    EXPECT_FALSE(t.LedConfirma->acesa());
}

// Beside the weights: their unit, and what the scale itself says of its weight (moving, stable,
// zero); once a box is confirmed automatically and stays on the scale, the operator reads that
// the scale must return to zero before the next weighing.
TEST_F(PesagemBalancaTest, TheScreenSaysWhetherTheScaleIsMovingStableOrAtZeroAndWhenItMustReturnToZero)
{
    balancaLider();
    sim->comando("zero");
    auto& t = produzPicanha(true);
    for (const char* nome : {"lblUnidadePesoBruto", "lblUnidadeTara", "lblUnidadePesoLiq"}) {
        auto* unidade = t.findChild<QLabel*>(nome);
        ASSERT_TRUE(unidade) << nome;
        EXPECT_EQ(unidade->text(), "kg");
        EXPECT_TRUE(unidade->isVisible());
    }
    ASSERT_TRUE(waitUntil([&] { return t.lblEstadoBalanca->text() == "Zero"; }, 3000)) << t.lblEstadoBalanca->text().toStdString();

    sim->comando("oscila");
    sim->comando("peso 18.85");
    ASSERT_TRUE(waitUntil([&] { return t.lblEstadoBalanca->text() == "Em movimento"; }, 3000));
    EXPECT_FALSE(t.lblAguardaZero->isVisible());
    EXPECT_EQ(confirmacoes, 0);

    sim->comando("estavel");
    ASSERT_TRUE(waitUntil([&] { return confirmacoes == 1; }, 20000)) << "four stable readings confirm the box";
    ASSERT_TRUE(waitUntil([&] { return t.lblAguardaZero->isVisible(); }, 3000)) << "the box is still on the scale";
    EXPECT_EQ(t.lblEstadoBalanca->text(), "Estável");
    EXPECT_FALSE(t.LedConfirma->acesa());
    EXPECT_EQ(t.lblAguardaZero->text(), "Retire a caixa: a balança precisa voltar a zero antes da próxima pesagem.");

    sim->comando("zero");
    ASSERT_TRUE(waitUntil([&] { return t.lblEstadoBalanca->text() == "Zero"; }, 3000));
    EXPECT_FALSE(t.lblAguardaZero->isVisible());
    sim->comando("peso 20.1");
    ASSERT_TRUE(waitUntil([&] { return confirmacoes == 2; }, 5000)) << "the emptied scale weighs the next box";
}

// Switching automatic weighing on with a box already on the scale: that box reads as 0 until the
// scale has been emptied once.
TEST_F(PesagemBalancaTest, ABoxAlreadyOnTheScaleWhenAutomaticWeighingStartsIsNotConfirmed)
{
    balancaLider();
    sim->comando("peso 18.85");
    auto& t = produzPicanha(true);
    t.ligaPesagem(true);
    ASSERT_TRUE(waitUntil([&] { return t.lblPesoLiq->text() == "018.800"; }, 3000));
    quadros(30);
    EXPECT_EQ(confirmacoes, 0);
    EXPECT_FALSE(t.BitBtn3->isEnabled());

    sim->comando("zero");
    ASSERT_TRUE(waitUntil([&] { return t.estado.leitores.ligou == 0; }, 3000));
    sim->comando("peso 18.85");
    EXPECT_TRUE(waitUntil([&] { return confirmacoes == 1; }, 5000));
}

// While the weight is typed ("Peso Padrão") or read from a scale file, the serial scale's
// messages change nothing.
TEST_F(PesagemBalancaTest, StandardWeightOrAScaleFileMakeTheSerialScaleIgnored)
{
    balancaLider();
    sim->comando("peso 18.85");
    {
        auto& t = produzPicanha(false);
        t.CheckBox5->setChecked(true);
        const QString bruto = t.lblPesoBruto->text();
        quadros(30);
        EXPECT_EQ(t.lblPesoBruto->text(), bruto);
        EXPECT_EQ(confirmacoes, 0);
        EXPECT_FALSE(t.BitBtn3->isEnabled());
    }
    TearDown();
    {
        auto& t = abre();
        login->arquivo_balanca = pasta.filePath("peso.txt");  // no file yet
        produz("1001");
        quadros(30);
        EXPECT_EQ(t.lblPesoBruto->text(), "0.000");
        EXPECT_FALSE(t.BitBtn3->isEnabled());
    }
}

// A scale file written by another program: each reading is taken once (the file goes), the tare
// is refreshed before the net is computed, and three readings with the first equal to the third
// make the weight ready.
TEST_F(PesagemBalancaTest, AScaleFileIsReadOnceAndItsNetUsesTheRefreshedTare)
{
    sql("UPDATE zelor_pcp.balanca SET nome_modelo_balanca = 'Lider' WHERE id_balanca = 1");
    auto& t = abre();
    const QString arquivo = pasta.filePath("peso.txt");
    login->arquivo_balanca = arquivo;
    t.CheckBox2->setChecked(false);
    produz("1001");
    t.ligaPesagem(true);
    const auto le = [&](const char* linha) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linha);
        f.close();
        ASSERT_TRUE(waitUntil([&] { return !QFile::exists(arquivo); }, 3000)) << "a reading is used once";
    };
    le("   0.000\r\n");  // the emptied scale ends the reading of the box left from before
    // The order item's tares change while the box is on the scale: 0.300 + 0.200 - 0.150.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET tara_embalagem = 0.300, tara_ordem_producao = 0.200 WHERE id_item_tabela_pcp = 10001");
    for (int i = 0; i < 3; ++i) le("  18.850\r\n");
    EXPECT_EQ(t.lblTara->text(), "0.350");
    EXPECT_EQ(t.lblPesoLiq->text(), "18.500");
    EXPECT_NEAR(t.estado.Peso_Gravar, 18.5, 1e-9);
    EXPECT_TRUE(t.BitBtn3->isEnabled());
}

// A scale unplugged (its pseudo terminal gone) turns the lamp off and tells the operator;
// choosing the scale again when it is back connects it again.
TEST_F(PesagemBalancaTest, AnUnpluggedScaleTurnsTheLampOffAndChoosingItAgainReconnects)
{
    balancaLider();
    sim->comando("peso 18.85");
    auto& t = produzPicanha(false);
    ASSERT_TRUE(waitUntil([&] { return t.lblPesoLiq->text() == "018.800"; }, 3000));
    ASSERT_TRUE(t.StatusBalanca->acesa());

    const QString porta = sim->endereco;
    sim.reset();
    ASSERT_TRUE(waitUntil([&] { return !t.StatusBalanca->acesa(); }, 3000));
    const auto avisos = prompts.texts(Kind::Box);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos.front().find("não existe ou está indisponível"), std::string::npos) << avisos.front();

    sim = std::make_unique<test::SimuladorBalanca>(
        QStringList{"--modelo", "lider", "--socat", pasta.filePath("par"), "--intervalo", "15", "--interativo"});
    ASSERT_EQ(sim->endereco, porta);
    sim->comando("peso 21.2");
    t.cmbBalanca->setCurrentIndex(0);
    emit t.cmbBalanca->activated(0);
    EXPECT_TRUE(waitUntil([&] { return t.StatusBalanca->acesa(); }, 3000));
    EXPECT_TRUE(waitUntil([&] { return t.lblPesoLiq->text() == "021.150"; }, 3000));
}

// The network scale (item 2) with the generic routine: over TCP the message is what follows the
// start character. Under plastic packaging the gross shown adds the packaging back.
TEST_F(PesagemBalancaTest, ANetworkScaleConfirmsAStableWeightWithThePackagingAddedBack)
{
    auto& t = produzNaBalancaRede();
    ASSERT_TRUE(waitUntil([&] { return t.StatusBalanca->acesa(); }, 3000));
    // A new product waits for the emptied scale (the workstation changes products on zero).
    ASSERT_TRUE(waitUntil([&] { return t.estado.Nova_Pesagem; }, 3000));
    sim->comando("estavel");
    sim->comando("peso 18.85");
    ASSERT_TRUE(waitUntil([&] { return t.BitBtn3->isEnabled(); }, 5000))
        << t.lblPesoBruto->text().toStdString() << " armed " << t.estado.Nova_Pesagem << " active " << t.estado.pesagemAtiva << " auto " << t.CheckBox2->isChecked() << " stable " << t.estado.objBalanca->PesoEstavel() << " clicks " << confirmacoes;
    EXPECT_EQ(t.lblPesoBruto->text(), "19.300") << "18.850 - 0.050 + 0.500";
    EXPECT_EQ(t.lblPesoLiq->text(), "18.800");
    EXPECT_TRUE(t.LedConfirma->acesa());
    EXPECT_EQ(confirmacoes, 0) << "not in automatic mode";
}

// The connection to a network scale sends each request at once: the low-delay option is on, so a
// small write never waits for the acknowledgement of the one before.
TEST_F(PesagemBalancaTest, TheNetworkScaleConnectionSendsWithoutDelay)
{
    auto& t = produzNaBalancaRede();
    ASSERT_TRUE(waitUntil([&] { return t.StatusBalanca->acesa(); }, 3000));
    const auto porta = static_cast<std::uint16_t>(std::stoi(portaSimulador()));
    ASSERT_TRUE(test::semEsperaDeNagle(porta).has_value()) << "no connection to the scale on port " << porta;
    EXPECT_TRUE(*test::semEsperaDeNagle(porta));
}

// A scale that sends by itself and goes away leaves no weight to confirm: the weights shown go to
// zero and the confirm button and its lamp off as soon as the loss is seen, so that F5 records and
// prints nothing. Cases: the serial scale unplugged (its pseudo terminal gone), the network scale's
// connection ended, and the serial scale silent for longer than its readings allow (its process
// stopped, the port still open); the silent scale that speaks again is confirmed anew by its next
// stable readings, and that box is recorded and labelled.
TEST_F(PesagemBalancaTest, AScaleThatWentAwayLeavesNoWeightToConfirm)
{
    struct Caso {
        const char* nome;
        bool rede;
        bool emSilencio;  // the scale stops speaking instead of going away
    };
    for (const Caso& c : {Caso{"unplugged", false, false}, Caso{"network", true, false}, Caso{"silent", false, true}}) {
        SCOPED_TRACE(c.nome);
        qputenv("ZELOR_SILENCIO_BALANCA_MS", "1500");
        production::TF_ImpressaoEtiquetas* t = nullptr;
        if (c.rede) {
            t = &produzNaBalancaRede();
        } else {
            balancaLider();
            t = &produzPicanha(false);
        }
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        // The emptied scale arms the weighing (the network scale swings around zero already).
        if (!c.rede) sim->comando("zero");
        ASSERT_TRUE(waitUntil([&] { return t->estado.Nova_Pesagem; }, 5000));
        sim->comando("estavel");
        sim->comando("peso 18.85");
        ASSERT_TRUE(waitUntil([&] { return t->BitBtn3->isEnabled() && t->LedConfirma->acesa(); }, 10000)) << "the box is weighed";
        ASSERT_EQ(t->lblPesoLiq->text().toDouble(), 18.8);

        const qint64 pid = sim->processo.processId();
        struct Continua {
            qint64 pid;
            bool parado = false;
            ~Continua()
            {
                if (parado) ::kill(static_cast<pid_t>(pid), SIGCONT);
            }
        } continua{pid};
        if (c.emSilencio) {
            continua.parado = ::kill(static_cast<pid_t>(pid), SIGSTOP) == 0;
            ASSERT_TRUE(continua.parado);
        } else {
            sim.reset();
        }
        EXPECT_TRUE(waitUntil([&] { return t->lblPesoLiq->text() == "0.000" && !t->BitBtn3->isEnabled() && !t->LedConfirma->acesa(); },
                              6000))
            << "the old weight is still offered: " << t->lblPesoLiq->text().toStdString();
        EXPECT_EQ(t->lblPesoBruto->text(), "0.000");
        tecla(Qt::Key_F5);
        EXPECT_FALSE(t->estado.v_gera_etiqueta) << "F5 started a label run";
        waitUntil([] { return false; }, 300);
        EXPECT_EQ(caixasGravadas(), "0");
        EXPECT_EQ(etiquetasImpressas(), 0);

        if (c.emSilencio) {
            continua.parado = false;
            ::kill(static_cast<pid_t>(pid), SIGCONT);
            ASSERT_TRUE(waitUntil([&] { return t->BitBtn3->isEnabled() && t->LedConfirma->acesa(); }, 10000))
                << "the scale's new stable readings make the weight ready again";
            EXPECT_EQ(t->lblPesoLiq->text(), "018.800");
            tecla(Qt::Key_F5);
            const auto run = t->estado.v_gera_etiqueta;
            ASSERT_TRUE(run) << "F5 on the new reading starts its label";
            ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
            EXPECT_DOUBLE_EQ(std::stod(valor("SELECT coalesce(max(peso), 0) FROM zelor_pcp.lote_entrada")), 18.8);
            ASSERT_TRUE(waitUntil([&] { return etiquetasImpressas() == 1; }, 10000));
            EXPECT_TRUE(impressora.recebido.contains("Peso líquido: 18.800 kg"));
        }
        sim.reset();
        TearDown();
        impressora.recebido.clear();
        confirmacoes = 0;
        sql("DELETE FROM zelor_pcp.lote_entrada");
        prompts.clear();
    }
}

// Port detection on and a scale that weighs on request: such a scale answers only when asked, so
// the first F1 finds no port answering, warns once and keeps the scale on its own port. Starting
// production again (F1 after the line was chosen again) leaves the connected scale as it is: no
// second probe of the ports, no second warning, and the weight asked for with F5 afterwards comes
// from the scale and is recorded and labelled.
TEST_F(PesagemBalancaTest, StartingProductionAgainKeepsTheConnectedScaleWithoutProbingThePorts)
{
    balancaSerial("prt1", "UPDATE zelor_pcp.parametro_balanca_item SET protocolo_captura_peso = 1, comando_leitura_balanca = 80,"
                          " detectar_porta_serial = 1 WHERE id_parametro_balanca_item = 1");
    sim->comando("peso 18.85");
    auto& t = abre();
    login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
    const auto avisosBalanca = [&] {
        int n = 0;
        for (const auto& texto : prompts.texts(Kind::Box))
            if (texto.find("Balança não localizada") != std::string::npos) ++n;
        return n;
    };
    tecla(Qt::Key_F1);
    ASSERT_FALSE(t.B_Producao->isEnabled()) << "production started";
    // The ports are looked through without stopping the screen; the outcome comes once they were.
    ASSERT_TRUE(t.ComPortBalanca);
    ASSERT_TRUE(waitUntil([&] { return !t.ComPortBalanca->detectando(); }, 20000)) << "the port search did not end";
    EXPECT_EQ(avisosBalanca(), 1) << "no port answered the scale that weighs on request";
    ASSERT_TRUE(t.ComPortBalanca && t.ComPortBalanca->conectado()) << "the scale is left on its own port";
    EXPECT_EQ(t.ComPortBalanca->porta().portName(), sim->endereco);

    const int linha = t.DBLookupComboBox2->findText("Desossa 1");
    ASSERT_GE(linha, 0);
    t.DBLookupComboBox2->setCurrentIndex(linha);
    emit t.DBLookupComboBox2->activated(linha);
    ASSERT_TRUE(t.B_Producao->isEnabled()) << "choosing the line again offers F1";
    tecla(Qt::Key_F1);
    ASSERT_FALSE(t.B_Producao->isEnabled());
    EXPECT_FALSE(t.ComPortBalanca->detectando()) << "F1 probed the ports again";
    EXPECT_EQ(avisosBalanca(), 1) << "F1 probed the ports again";
    ASSERT_TRUE(t.ComPortBalanca && t.ComPortBalanca->conectado());
    EXPECT_EQ(t.ComPortBalanca->porta().portName(), sim->endereco);

    t.Edit2->setText("1001");
    ui::guarded([&] { t.Edit2Exit(); });
    ASSERT_TRUE(erros.empty()) << erros.front();
    tecla(Qt::Key_F5);
    ASSERT_TRUE(waitUntil([&] { return static_cast<bool>(t.estado.v_gera_etiqueta); }, 5000)) << "the scale's answer confirmed no box";
    const auto run = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    EXPECT_DOUBLE_EQ(std::stod(valor("SELECT coalesce(max(peso), 0) FROM zelor_pcp.lote_entrada")), 18.8);
    EXPECT_TRUE(waitUntil([&] { return etiquetasImpressas() == 1; }, 10000));
}

}  // namespace
