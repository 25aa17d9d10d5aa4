// Scales end to end: the simulator writes frames to a socat pseudo-terminal pair or serves them
// over TCP, and the station's port routines, framer, parser and readers reach a weight.
#include "devices/DeteccaoPortaSerial.h"
#include "devices/LeitoresBalanca.h"
#include "devices/PortasDispositivos.h"
#include "devices/TBalanca.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/ScaleFixtures.h"
#include "support/SimuladorBalanca.h"
#include "support/TerminalMudo.h"
#include "support/TestDatabase.h"
#include "db/ConnectionRegistry.h"
#include "db/Query.h"

#include <QDir>
#include <QFile>

#include <QProcess>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace zelor::devices;
using zelor::test::waitUntil;
using Confirma = ResultadoLeitura::Confirma;

namespace {

using Simulador = zelor::test::SimuladorBalanca;

// Builds serial settings for the scale at dispositivo: 9600 baud, 8 data bits, 1 stop bit. The
// start and end codes 2 and 13 are the same characters the tests pass to DispositivoSerial as
// "\x02" and "\r", so the configured framing and the device's framer agree.
TParametrizacaoPeriferico serial(const QString& dispositivo)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacao = dispositivo.toStdString();
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    return p;
}

using zelor::test::balancaGenerica;

// A weighing state that can confirm by itself: product open, armed for a new weighing, automatic
// weighing on. With p_tara 0.85, a stable 18.85 gives the net 18.0 that the tests expect (18.85 −
// 0.85).
EstadoPesagem armada()
{
    EstadoPesagem e;
    e.produtoAberto = true;
    e.Nova_Pesagem = true;
    e.pesagemAutomatica = true;
    e.limite_peso = 5;
    e.p_tara = 0.85;
    return e;
}

TEST(DeviceEndToEndTest, ASerialScaleReachesAStableConfirmedWeight)
{
    QTemporaryDir pasta;
    // Only front() is checked, so the first Liga must already carry 18.85. The zero and oscila
    // phases of the script that come before it must not produce a confirmation.
    Simulador sim({"--modelo", "generica", "--socat", pasta.path(), "--intervalo", "20", "--repete", "--roteiro",
                   "zero:3,oscila:18.85:6,estavel:18.85:30"});
    DispositivoSerial dispositivo("\x02", "\r", true);
    ASSERT_TRUE(dispositivo.abreBalanca(serial(sim.endereco)));
    TBalanca balanca = balancaGenerica();
    LeitoresBalanca leitores;
    EstadoPesagem estado = armada();
    std::vector<ResultadoLeitura> confirmados;
    // Each framed packet goes to the generic routine against one shared balanca and estado. The
    // count of equal readings and the armed flag therefore carry over from packet to packet. Only
    // confirming results are kept.
    QObject::connect(&dispositivo, &DispositivoSerial::pacote, [&](const QByteArray& pacote) {
        auto r = leitores.LeituraGenerica(pacote.toStdString(), balanca, estado);
        if (r.confirma == Confirma::Liga) confirmados.push_back(r);
    });
    // waitUntil has to process events for pacote to fire. The 8000 ms leaves time for the script
    // to get past its zero and oscillating frames.
    ASSERT_TRUE(waitUntil([&] { return !confirmados.empty(); }, 8000));
    EXPECT_DOUBLE_EQ(confirmados.front().pesoBruto, 18.85);
    // Net is the gross less armada()'s tare: 18.85 − 0.85 = 18.0.
    EXPECT_DOUBLE_EQ(confirmados.front().pesoLiquido, 18.0);
    EXPECT_TRUE(confirmados.front().confirmacaoAutomatica);
    EXPECT_FALSE(estado.Nova_Pesagem) << "disarmed until the scale is emptied";
}

TEST(DeviceEndToEndTest, ANetworkScaleIsReassembledFromTheStream)
{
    Simulador sim({"--modelo", "generica", "--tcp", "0", "--intervalo", "20", "--repete", "--roteiro",
                   "oscila:22.4:4,estavel:22.4:30"});
    // endereco comes back as host:port. It is split here into balancaIP and balancaIpPorta.
    const QStringList hostPort = sim.endereco.split(':');
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    // With balancaComunicacao "I" the scale is reached over TCP at balancaIP:balancaIpPorta, not
    // through a serial device.
    p.balancaComunicacao = "I";
    p.balancaIP = hostPort.value(0).toStdString();
    p.balancaIpPorta = hostPort.value(1).toInt();
    // Created before the watch starts, so the empty check after the wait covers every warning this
    // connection could raise.
    zelor::test::RecordingOperatorPrompts prompts;
    QTcpSocket cliente;
    EXPECT_FALSE(AbrePortaBalanca(cliente, p));  // no serial port was opened
    // The watch returns at once. The connection itself completes through the event loop during the
    // wait below.
    VigiaConexaoBalanca(cliente, p);
    ASSERT_TRUE(waitUntil([&] { return cliente.state() == QAbstractSocket::ConnectedState; }, 3000));
    // The condition never holds, so this wait only runs the event loop for 800 ms. A connected
    // socket must leave the prompt list empty.
    waitUntil([] { return false; }, 800);  // past the watch's time limit
    EXPECT_TRUE(prompts.prompts().empty());

    // Over the network the message is what follows the start character.
    TBalanca balanca = balancaGenerica(1, 8);
    // geraStringLeitura reassembles messages across TCP reads using this start character and
    // buffer size.
    balanca.CaracterInicioString = '\x02';
    balanca.TamanhoBuffer = 9;
    LeitoresBalanca leitores;
    EstadoPesagem estado = armada();
    double confirmado = 0;
    QObject::connect(&cliente, &QTcpSocket::readyRead, [&] {
        const QByteArray dados = cliente.readAll();
        // One readAll can hold part of a frame or several frames. The first call feeds the new
        // bytes in. Each later call with an empty string takes the next message already buffered,
        // until an empty result shows none is left.
        std::string m = balanca.geraStringLeitura(dados.toStdString());
        while (!m.empty()) {
            auto r = leitores.LeituraGenerica(m, balanca, estado);
            // Only the gross of a confirming reading is kept, and the wait below ends on the first
            // one.
            if (r.confirma == Confirma::Liga) confirmado = r.pesoBruto;
            m = balanca.geraStringLeitura("");
        }
    });
    ASSERT_TRUE(waitUntil([&] { return confirmado != 0; }, 8000));
    EXPECT_DOUBLE_EQ(confirmado, 22.4);
}

TEST(DeviceEndToEndTest, AGarbledStreamNeverYieldsAStableWeight)
{
    QTemporaryDir pasta;
    Simulador sim({"--modelo", "generica", "--socat", pasta.path(), "--intervalo", "10", "--repete", "--roteiro",
                   "oscila:12.345:3,lixo:20,oscila:12.345:2,lixo:7"});
    DispositivoSerial dispositivo("\x02", "\r", true);
    ASSERT_TRUE(dispositivo.abreBalanca(serial(sim.endereco)));
    TBalanca balanca = balancaGenerica();
    // These two stability settings are what PesoEstavel() is judged by here. No packet, garbled or
    // oscillating, may make it true.
    balanca.UtilizaEstabilizacaoBalanca = 0;
    balanca.QuantidadeVerificacoesPeso = 3;
    LeitoresBalanca leitores;
    EstadoPesagem estado = armada();
    int pacotes = 0, estaveis = 0;
    QObject::connect(&dispositivo, &DispositivoSerial::pacote, [&](const QByteArray& pacote) {
        ++pacotes;
        leitores.LeituraGenerica(pacote.toStdString(), balanca, estado);
        // Stability is sampled after every packet, so a single stable moment would be counted.
        if (balanca.PesoEstavel()) ++estaveis;
    });
    // The result is deliberately not asserted. 150 packets is the goal, but the check below needs
    // only 100 within 8000 ms.
    waitUntil([&] { return pacotes >= 150; }, 8000);
    EXPECT_GE(pacotes, 100);
    EXPECT_EQ(estaveis, 0);
}

TEST(DeviceEndToEndTest, AnUnpluggedPortIsReportedAndOpensAgain)
{
    QTemporaryDir pasta;
    // Held by unique_ptr so that reset() can destroy the simulator mid-test and take its end of
    // the port away.
    auto sim = std::make_unique<Simulador>(QStringList{"--modelo", "lider", "--socat", pasta.path(), "--intervalo", "20",
                                                       "--repete", "--roteiro", "estavel:10:5"});
    // The lider model frames its messages with start "\x02" and end "\x03".
    DispositivoSerial dispositivo("\x02", "\x03", true);
    // Kept so the same settings can reopen the port after the simulator is replaced.
    const auto p = serial(sim->endereco);
    ASSERT_TRUE(dispositivo.abreBalanca(p));
    int pacotes = 0;
    QString aviso;
    QObject::connect(&dispositivo, &DispositivoSerial::pacote, [&](const QByteArray&) { ++pacotes; });
    // desconectado carries the warning text. The expected wording is the same one an unavailable
    // configured port produces on opening.
    QObject::connect(&dispositivo, &DispositivoSerial::desconectado, [&](const QString& m) { aviso = m; });
    ASSERT_TRUE(waitUntil([&] { return pacotes > 2; }));

    sim.reset();  // the scale's end goes away, as an unplugged adapter
    ASSERT_TRUE(waitUntil([&] { return !aviso.isEmpty(); }, 5000));
    EXPECT_TRUE(aviso.contains("não existe ou está indisponível"));
    EXPECT_FALSE(dispositivo.conectado());

    // The reopen below still uses p, built from the first simulator's address. It relies on this
    // one, started on the same folder, answering at that address.
    sim = std::make_unique<Simulador>(QStringList{"--modelo", "lider", "--socat", pasta.path(), "--intervalo", "20",
                                                  "--repete", "--roteiro", "estavel:10:5"});
    // Reset so that only packets arriving after the reopen count.
    pacotes = 0;
    ASSERT_TRUE(dispositivo.abreBalanca(p)) << "reconnected without restarting";
    EXPECT_TRUE(waitUntil([&] { return pacotes > 2; }));
}

TEST(DeviceEndToEndTest, APrt1ScaleAnswersOnlyWhenAskedAndEveryAnswerIsStable)
{
    QTemporaryDir pasta;
    // --interativo with --comando 80 makes the simulator answer only when asked. The input lines
    // set 25.125 and then send oscila, yet the single answer is expected to read stable.
    Simulador sim({"--modelo", "prt1", "--socat", pasta.path(), "--intervalo", "10", "--interativo", "--comando", "80"});
    sim.processo.write("peso 25.125\noscila\n");
    DispositivoSerial dispositivo("\x02", "\r", true);
    TParametrizacaoPeriferico p = serial(sim.endereco);
    // Must match the simulator's --comando 80, or PedePesoPrt1's request goes unanswered.
    p.ComandoLeituraPrix = 80;
    ASSERT_TRUE(dispositivo.abreBalanca(p));
    TBalanca balanca = balancaGenerica();
    // With the Prt1 protocol, processarString reads the one answer into Peso() and PesoEstavel().
    balanca.UtilizaProtocoloPrt1 = true;
    int pacotes = 0;
    QObject::connect(&dispositivo, &DispositivoSerial::pacote, [&](const QByteArray& pacote) {
        ++pacotes;
        balanca.processarString(pacote.toStdString());
    });
    // Runs the event loop for 300 ms with no request sent. Any packet arriving here would mean the
    // scale speaks unasked.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(pacotes, 0) << "silent until asked";
    // The request goes out on the device's own port, and exactly one answer is expected.
    ASSERT_TRUE(PedePesoPrt1(dispositivo.porta(), p));
    ASSERT_TRUE(waitUntil([&] { return pacotes == 1; }));
    EXPECT_DOUBLE_EQ(balanca.Peso(), 25.125);
    EXPECT_TRUE(balanca.PesoEstavel());
}

TEST(DeviceEndToEndTest, MissingOrUnreachableDevicesWarnOnceAndNeverThrow)
{
    zelor::test::RecordingOperatorPrompts prompts;
    QSerialPort porta;
    // A path that does not exist: opening returns false, raises one warning with the advertência
    // caption, and throws nothing.
    EXPECT_FALSE(AbrePortaBalanca(porta, serial("/tmp/nao-existe-balanca")));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text,
              "Porta de Comunicação parametrizada \"/tmp/nao-existe-balanca\" não existe ou está indisponível.");
    EXPECT_EQ(prompts.prompts()[0].caption, ".:: Advertência ::.");

    // A network scale that cannot be opened: one warning, made of the host, ":", the port, a line
    // break and the error's own text; the connection check that follows adds none.
    struct Case { const char* host; int porta; const char* erro; };
    const Case cases[] = {
        {"127.0.0.1", 1, nullptr},  // nothing listens there: the socket's own text
        {"", 4001, "Endereço da balança não informado."},
        {"127.0.0.1", 0, "Endereço da balança não informado."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.host) + ":" + std::to_string(c.porta));
        // Each case starts with no recorded prompts and its own socket.
        prompts.clear();
        TParametrizacaoPeriferico p;
        p.Parametrizado = true;
        p.balancaComunicacao = "I";
        p.balancaIP = c.host;
        p.balancaIpPorta = c.porta;
        QTcpSocket cliente;
        EXPECT_FALSE(AbrePortaBalanca(cliente, p));
        // The watch returns at once; its one warning comes from the socket's signals.
        VigiaConexaoBalanca(cliente, p);
        // A refused connection is reported only later, through the socket's signals, so no prompt
        // exists yet right after the watch returns. The two address errors may already have raised
        // theirs.
        EXPECT_TRUE(c.erro || prompts.prompts().empty());
        ASSERT_TRUE(waitUntil([&] { return !prompts.prompts().empty(); }, 3000));
        waitUntil([] { return false; }, 800);  // past the watch's time limit: no second warning
        EXPECT_NE(cliente.state(), QAbstractSocket::ConnectedState);
        // The socket's own text is read after the failure, so it is the same text the warning
        // quoted.
        const std::string erro = c.erro ? c.erro : cliente.errorString().toStdString();
        EXPECT_FALSE(erro.empty());
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, "Não foi possível abrir a porta de comunicação \"" + std::string(c.host) + ":" +
                                              std::to_string(c.porta) + "\n" + erro);
        EXPECT_EQ(prompts.prompts()[0].caption, ".:: Advertência ::.");
    }
}

// The scale looked for port by port without waiting: the configured port first, then COM1 to
// COM20 in order, each port where nothing speaks given its time and passed. The thread goes on
// meanwhile (its timer fires while the search is under way). A scale on COM7 while the settings
// say COM1 is found there, the port is left open on it and "COM7" is stored once through the
// server routine; a configured port that answers stores nothing; no port answering is the
// warning, with nothing stored.
TEST(DeviceEndToEndTest, DetectionLooksForTheScalePortByPortWithoutWaitingAndStoresWhatItFinds)
{
    // The search's outcome is stored through the database, so a test database is registered as the
    // default connection and removed at the end.
    zelor::test::TestDatabase database;
    zelor::db::connections().add(zelor::db::kDataBase, database.operatorSession());
    QTemporaryDir pasta;
    // Device names resolve inside this folder. COMn becomes ttyS(n−1) here, just as the port-name
    // test shows for /dev.
    qputenv("ZELOR_DISPOSITIVOS", pasta.path().toUtf8());
    // COM1 to COM6 exist and stay silent.
    std::vector<std::unique_ptr<zelor::test::TerminalMudo>> mudos;
    // ttyS0 to ttyS5 stand for COM1 to COM6. Each must be ready before any search starts.
    for (int i = 0; i < 6; ++i) {
        mudos.push_back(std::make_unique<zelor::test::TerminalMudo>(pasta.filePath("ttyS" + QString::number(i))));
        ASSERT_TRUE(mudos.back()->pronto());
    }
    // Reads the port stored for item 1, where ConcluiDeteccaoPortaSerial is expected to write what
    // it found.
    const auto portaGravada = [] {
        zelor::db::Query q;
        q.setSql("SELECT porta FROM zelor_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1");
        q.open();
        return q.field("porta").toString();
    };
    // Sets item 1's port to the marker "X" before each case, so a case that stores nothing leaves
    // "X".
    const auto gravaPorta = [](const std::string& porta) {
        zelor::db::Query q;
        q.setSql("UPDATE zelor_pcp.parametro_balanca_item SET porta = '" + porta + "' WHERE id_parametro_balanca_item = 1");
        q.execute();
    };

    struct Caso {
        const char* configurada;
        bool balanca;             // the scale speaks on COM7
        const char* encontrada;   // what the search tells
        const char* gravada;      // the item's port afterwards (stored as "X" before)
        const char* porta;        // the settings' port afterwards
    };
    const Caso casos[] = {
        {"COM1", true, "COM7", "COM7", "COM7"},
        {"COM7", true, "COM7", "X", "COM7"},
        {"COM1", false, "", "X", "COM1"},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.configurada) + (c.balanca ? " with the scale on COM7" : " without a scale"));
        std::unique_ptr<Simulador> sim;
        if (c.balanca) {
            // Each simulator gets its own pair name, so a case never reuses the previous case's
            // pair path.
            const QString par = pasta.filePath("par" + QString::number(++n));
            sim = std::make_unique<Simulador>(QStringList{"--modelo", "lider", "--socat", par, "--intervalo", "10",
                                                          "--repete", "--roteiro", "estavel:10:5"});
            // ttyS6 is COM7. Linking it to the simulator's end makes the scale speak there.
            ASSERT_TRUE(QFile::link(sim->endereco, pasta.filePath("ttyS6")));
        }
        gravaPorta("X");
        zelor::test::RecordingOperatorPrompts prompts;
        TParametrizacaoPeriferico p = serial(QString::fromStdString(c.configurada));
        // Detection is switched on, and the item id is the row the stored port is checked against.
        p.detectar_porta_serial = 1;
        p.id_parametro_balanca_item = zelor::db::Variant(1.0);
        QSerialPort porta;
        // The search works on porta, starting from the configured name. The concluida handler
        // records the name found and applies it to p.
        DeteccaoPortaSerial deteccao(porta, QString::fromStdString(p.PortaComunicacao));
        std::optional<QString> encontrada;
        QObject::connect(&deteccao, &DeteccaoPortaSerial::concluida, [&](const QString& nome) {
            encontrada = nome;
            ConcluiDeteccaoPortaSerial(p, nome);
        });
        int tiquesDuranteBusca = 0;
        // Ticks every 10 ms, counted only while the search runs. Five or more ticks show the event
        // loop kept turning while the silent ports were being tried.
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            if (deteccao.emCurso()) ++tiquesDuranteBusca;
        });
        relogio.start(10);
        deteccao.inicia();
        // inicia returns at once with the search still running.
        EXPECT_TRUE(deteccao.emCurso());
        EXPECT_FALSE(encontrada.has_value()) << "the outcome comes from the event loop";
        ASSERT_TRUE(waitUntil([&] { return encontrada.has_value(); }, 10000));
        relogio.stop();
        EXPECT_EQ(encontrada->toStdString(), c.encontrada);
        EXPECT_EQ(portaGravada(), c.gravada);
        EXPECT_EQ(p.PortaComunicacao, c.porta);
        if (std::string(c.configurada) == "COM1") {
            // Six silent ports were each given their time before the outcome.
            EXPECT_GE(tiquesDuranteBusca, 5) << "the thread went on while the ports were tried";
        }
        if (c.balanca) {
            EXPECT_TRUE(porta.isOpen());
            EXPECT_EQ(porta.portName(), pasta.filePath("ttyS6")) << "left open on the port found";
            EXPECT_TRUE(prompts.prompts().empty());
        } else {
            // With no scale found, the port is reopened on the configured COM1 (ttyS0), and
            // exactly one warning is shown.
            EXPECT_EQ(porta.portName(), pasta.filePath("ttyS0")) << "back on the scale's own port";
            EXPECT_TRUE(porta.isOpen());
            ASSERT_EQ(prompts.prompts().size(), 1u);
            EXPECT_EQ(prompts.prompts()[0].text,
                      "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!");
        }
        // Closing the port and removing the COM7 link returns the folder to its starting state for
        // the next case.
        porta.close();
        QFile::remove(pasta.filePath("ttyS6"));
    }
    qunsetenv("ZELOR_DISPOSITIVOS");
    zelor::db::connections().clear();
}

// Linux device names are case-sensitive: a scale configured on a lower-case device name or path
// is loaded from the database with that case and opens.
TEST(DeviceEndToEndTest, ALowerCaseDeviceNameFromTheDatabaseOpensTheScale)
{
    zelor::test::TestDatabase database;
    zelor::db::connections().add(zelor::db::kDataBase, database.operatorSession());
    QTemporaryDir pasta;
    Simulador sim({"--modelo", "generica", "--socat", pasta.filePath("par"), "--intervalo", "20", "--repete", "--roteiro",
                   "estavel:12.5:5"});
    // A bare device name is looked for in the devices folder (here the test's own).
    ASSERT_TRUE(QFile::link(sim.endereco, pasta.filePath("ttyusb0")));
    qputenv("ZELOR_DISPOSITIVOS", pasta.path().toUtf8());

    // First a bare name looked up in the devices folder, then the simulator's full path. Both
    // contain lower-case letters, which the assertion below checks.
    for (const QString& configurada : {QString("ttyusb0"), sim.endereco}) {
        SCOPED_TRACE(configurada.toStdString());
        ASSERT_NE(configurada.toUpper(), configurada) << "the name must hold lower-case letters";
        // Written through the superuser session, then read back through the operator connection
        // registered above.
        database.superuser()->run("UPDATE zelor_pcp.parametro_balanca_item SET porta = '" + configurada.toStdString() +
                                  "' WHERE id_parametro_balanca_item = 1");
        // The name must come back from the database with its case unchanged.
        const TParametrizacaoPeriferico p = BuscaParametrizacaoPeriferico(1, "ESTACAO01");
        EXPECT_EQ(p.PortaComunicacao, configurada.toStdString());
        zelor::test::RecordingOperatorPrompts prompts;
        DispositivoSerial dispositivo("\x02", "\r", true);
        int pacotes = 0;
        QObject::connect(&dispositivo, &DispositivoSerial::pacote, [&](const QByteArray&) { ++pacotes; });
        EXPECT_TRUE(dispositivo.abreBalanca(p));
        // gtest builds the streamed text only when the check fails, so front() is read only when a
        // prompt exists.
        EXPECT_TRUE(prompts.prompts().empty()) << prompts.prompts().front().text;
        EXPECT_TRUE(waitUntil([&] { return pacotes > 1; }));
        // Closed before the next name is tried, because both names lead to the same simulator.
        dispositivo.fecha();
    }
    qunsetenv("ZELOR_DISPOSITIVOS");
    zelor::db::connections().clear();
}

TEST(DeviceEndToEndTest, AScannerPortDeliversCodesWithoutItsDelimiters)
{
    QTemporaryDir pasta;
    QProcess par;
    // socat creates a linked pty pair. The test writes as the scanner on leitor, and the station
    // reads from estacao.
    par.start("socat", {"pty,raw,echo=0,link=" + pasta.filePath("leitor"), "pty,raw,echo=0,link=" + pasta.filePath("estacao")});
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(pasta.filePath("leitor")) && QFile::exists(pasta.filePath("estacao")); }));
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoLeitor = "S";
    p.PortaComunicacaoLeitor = pasta.filePath("estacao").toStdString();
    p.BitsSegundosLeitor = 9600;
    p.BitsDadosLeitor = 8;
    p.BitsParadaLeitor = 1;
    p.StringInicioLeitor = "";
    p.StringFimLeitor = "\r";
    QSerialPort porta;
    // Built with "x" and "y", yet the codes below come out split on "\r" with no delimiters. The
    // test therefore relies on AbrePortaLeitor setting the framer from StringInicioLeitor and
    // StringFimLeitor.
    PacketFramer framer("x", "y", true);
    ASSERT_TRUE(AbrePortaLeitor(porta, framer, p));
    EXPECT_EQ(porta.baudRate(), 9600);
    QSerialPort leitor(pasta.filePath("leitor"));
    ASSERT_TRUE(leitor.open(QIODevice::ReadWrite));
    // Two codes, each ended by "\r", in one write. The framer must split them and strip the end
    // string from each.
    leitor.write("7894321010014\r1001\r");
    leitor.flush();
    std::vector<std::string> codigos;
    QObject::connect(&porta, &QSerialPort::readyRead, [&] {
        // feed may return no code, one code or several for each read.
        for (auto& c : framer.feed(porta.readAll().toStdString())) codigos.push_back(c);
    });
    ASSERT_TRUE(waitUntil([&] { return codigos.size() == 2; }));
    EXPECT_EQ(codigos, (std::vector<std::string>{"7894321010014", "1001"}));
    porta.close();
    leitor.close();
    // Stops socat, waiting up to 2000 ms for it to exit.
    par.terminate();
    par.waitForFinished(2000);
}

TEST(DeviceEndToEndTest, PortNamesAndPortSettingsFile)
{
    // COMn maps to /dev/ttyS(n−1) in either case (com12 → ttyS11), and LPT1 to /dev/lp0. Other
    // bare names get /dev/ added, and full paths stay as given.
    EXPECT_EQ(nomeDispositivo("COM1"), "/dev/ttyS0");
    EXPECT_EQ(nomeDispositivo("com12"), "/dev/ttyS11");
    EXPECT_EQ(nomeDispositivo("LPT1"), "/dev/lp0");
    EXPECT_EQ(nomeDispositivo("ttyUSB0"), "/dev/ttyUSB0");
    EXPECT_EQ(nomeDispositivo("/tmp/x/estacao"), "/tmp/x/estacao");

    QTemporaryDir pasta;
    QSerialPort porta;
    porta.setPortName("/dev/ttyUSB3");
    porta.setBaudRate(4800);
    porta.setDataBits(QSerialPort::Data7);
    porta.setStopBits(QSerialPort::TwoStop);
    porta.setParity(QSerialPort::OddParity);
    porta.setFlowControl(QSerialPort::SoftwareControl);
    // Every setting differs from QSerialPort's defaults, so the round trip proves each one is
    // written and read back.
    GravaConfiguracaoPorta(porta, pasta.path().toStdString(), "PORT.INI");
    QSerialPort lida;
    ASSERT_TRUE(LeConfiguracaoPorta(lida, pasta.path().toStdString(), "PORT.INI"));
    EXPECT_EQ(lida.portName(), "ttyUSB3");
    EXPECT_EQ(lida.baudRate(), 4800);
    EXPECT_EQ(lida.dataBits(), QSerialPort::Data7);
    EXPECT_EQ(lida.stopBits(), QSerialPort::TwoStop);
    EXPECT_EQ(lida.parity(), QSerialPort::OddParity);
    EXPECT_EQ(lida.flowControl(), QSerialPort::SoftwareControl);
}

}  // namespace
