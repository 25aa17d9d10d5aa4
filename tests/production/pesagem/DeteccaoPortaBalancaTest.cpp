// The serial scale looked for on the workstation's ports while the screen goes on: the scale
// item's port is COM1 and it asks for detection; COM1 to COM4 are pseudo terminals where nothing
// speaks, and the scale (the simulator) is on COM5 when the test puts it there.
#include "production/TelaProducao.h"

#include "devices/DeteccaoPortaSerial.h"
#include "devices/PortasDispositivos.h"
#include "support/SimuladorBalanca.h"
#include "support/TerminalMudo.h"
#include "ui/Lampada.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSerialPort>
#include <QTimer>

#include <memory>
#include <vector>

namespace {

using namespace zelor;
using test::waitUntil;
using BoxKind = test::RecordingOperatorPrompts::BoxKind;

const char* const kNaoLocalizada =
    "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!";

class DeteccaoPortaBalancaTest : public test::TelaProducaoTest {
protected:
    void SetUp() override
    {
        sql("UPDATE zelor_pcp.parametro_balanca_item SET detectar_porta_serial = 1 WHERE id_parametro_balanca_item = 1");
        // COM1 is the fixture's silent terminal; COM2 to COM4 are silent too.
        for (int i = 1; i <= 3; ++i) {
            mudos.push_back(std::make_unique<test::TerminalMudo>(dispositivos_.filePath("ttyS" + QString::number(i))));
            ASSERT_TRUE(mudos.back()->pronto());
        }
    }
    void TearDown() override
    {
        relogio.stop();
        TelaProducaoTest::TearDown();
    }
    void balancaNoCom5()
    {
        sim = std::make_unique<test::SimuladorBalanca>(QStringList{"--modelo", "generica", "--socat", pasta.filePath("par"),
                                                                   "--intervalo", "15", "--repete", "--roteiro", "estavel:12.5:5"});
        ASSERT_TRUE(QFile::link(sim->endereco, dispositivos_.filePath("ttyS4")));
    }
    std::string portaGravada() { return valor("SELECT porta FROM zelor_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1"); }
    int avisos(const std::string& texto)
    {
        int n = 0;
        for (const auto& p : prompts.prompts())
            if (p.kind == Kind::Box && p.text == texto) ++n;
        return n;
    }
    // The screen open, production not started, and the ticks of a timer counted while the scale
    // is looked for.
    Tela& abreContandoTiques()
    {
        auto& t = abre();
        t.CheckBox2->setChecked(false);
        QObject::connect(&relogio, &QTimer::timeout, [this] {
            if (tela->ComPortBalanca && tela->ComPortBalanca->detectando()) ++tiquesDuranteBusca;
        });
        relogio.start(10);
        return t;
    }

    QTemporaryDir pasta;
    std::vector<std::unique_ptr<test::TerminalMudo>> mudos;
    std::unique_ptr<test::SimuladorBalanca> sim;
    QTimer relogio;
    int tiquesDuranteBusca = 0;
};

// F1 returns while the ports are still being tried: the product is typed into its field key by
// key and a timer fires meanwhile. The search then finds the scale on COM5 as the blocking one
// did: COM5 is stored for the scale item once, becomes the settings' port, the lamp lights, no
// warning is shown, and the scale's readings reach the weighing panel.
TEST_F(DeteccaoPortaBalancaTest, F1StaysResponsiveWhileThePortsAreTriedAndTheScaleFoundOnCom5IsUsed)
{
    balancaNoCom5();
    auto& t = abreContandoTiques();
    test::pressKey(&t, Qt::Key_F1);
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_TRUE(t.ComPortBalanca);
    EXPECT_TRUE(t.ComPortBalanca->detectando()) << "F1 does not wait for the search";
    QTest::keyClicks(t.Edit2, "1001");
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_TRUE(t.ComPortBalanca->detectando()) << "the keys were taken while the ports were tried";
    EXPECT_FALSE(t.StatusBalanca->acesa()) << "no scale connected while it is looked for";

    ASSERT_TRUE(waitUntil([&] { return !t.ComPortBalanca->detectando(); }, 10000));
    EXPECT_GE(tiquesDuranteBusca, 5) << "four silent ports were each given their time while the timer fired";
    EXPECT_EQ(t.estado.parametroPeriferico.PortaComunicacao, "COM5");
    EXPECT_EQ(portaGravada(), "COM5");
    EXPECT_EQ(t.ComPortBalanca->porta().portName(), dispositivos_.filePath("ttyS4"));
    EXPECT_EQ(avisos(kNaoLocalizada), 0);
    EXPECT_TRUE(prompts.prompts().empty()) << prompts.prompts().front().text;
    t.Timer1Timer();
    EXPECT_TRUE(t.StatusBalanca->acesa());

    ui::guarded([&] { t.Edit2Exit(); });
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_TRUE(waitUntil([&] { return StrToFloat(t.lblPesoLiq->text().toStdString()).value_or(0) > 12.0; }, 5000))
        << "the readings of the scale found reach the panel: " << t.lblPesoLiq->text().toStdString();
}

// No port answers: the operator is warned once that the scale was not found, only after F1
// returned, and the scale item's port stays as it was.
TEST_F(DeteccaoPortaBalancaTest, NoPortAnsweringWarnsOnceAfterF1ReturnedAndStoresNothing)
{
    auto& t = abreContandoTiques();
    test::pressKey(&t, Qt::Key_F1);
    ASSERT_TRUE(t.ComPortBalanca);
    EXPECT_TRUE(t.ComPortBalanca->detectando());
    EXPECT_EQ(avisos(kNaoLocalizada), 0) << "not yet: the ports are still being tried";
    ASSERT_TRUE(waitUntil([&] { return avisos(kNaoLocalizada) > 0; }, 10000));
    EXPECT_GE(tiquesDuranteBusca, 5);
    EXPECT_FALSE(t.ComPortBalanca->detectando());
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(avisos(kNaoLocalizada), 1);
    EXPECT_EQ(t.estado.parametroPeriferico.PortaComunicacao, "COM1");
    EXPECT_EQ(portaGravada(), "COM1");
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// The operator picks the network scale (item 2, on a simulator) in the list while the ports are
// tried: the search stops there, so no warning about the serial scale comes and nothing is
// stored, and the network scale connects.
TEST_F(DeteccaoPortaBalancaTest, ChoosingTheNetworkScaleWhileThePortsAreTriedStopsTheSearch)
{
    sim = std::make_unique<test::SimuladorBalanca>(QStringList{"--modelo", "generica", "--tcp", "0", "--intervalo", "15", "--repete",
                                                               "--roteiro", "estavel:7.5:5"});
    sql("UPDATE zelor_pcp.parametro_balanca_item SET ip_porta = " + sim->endereco.split(':').value(1).toStdString() +
        " WHERE id_parametro_balanca_item = 2");
    auto& t = abreContandoTiques();
    test::pressKey(&t, Qt::Key_F1);
    ASSERT_TRUE(t.ComPortBalanca);
    ASSERT_TRUE(t.ComPortBalanca->detectando());
    devices::DispositivoSerial* serial = t.ComPortBalanca;
    ASSERT_TRUE(t.cmbBalanca->isEnabled());
    t.cmbBalanca->setFocus();
    QTest::keyClick(t.cmbBalanca, Qt::Key_Down);
    EXPECT_EQ(t.cmbBalanca->currentIndex(), 1);
    EXPECT_FALSE(serial->detectando()) << "the choice stops the search";
    ASSERT_TRUE(waitUntil([&] { return t.StatusBalanca->acesa(); }, 5000)) << "the network scale connects";
    waitUntil([] { return false; }, 21 * devices::DeteccaoPortaSerial::kEsperaPorPorta);
    EXPECT_EQ(avisos(kNaoLocalizada), 0);
    EXPECT_EQ(portaGravada(), "COM1");
    EXPECT_TRUE(prompts.prompts().empty()) << prompts.prompts().front().text;
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
