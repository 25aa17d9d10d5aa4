// The tools as IT runs them: every wrong argument named with exit code 64, --help and --version,
// the printer sink on the loopback address by default and a line per job, and station-load's
// refusal of an unknown workstation and its summary.
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>

using namespace zelor;

namespace {

// Outcome of one tool run. codigo stays -1 when the process timed out or did not exit normally, so
// a check for 0 or 64 fails instead of passing on a default value.
struct Execucao {
    int codigo = -1;
    QString saida, erros;
};

// Starts the tool found by test::ferramenta in ZELOR_TOOLS_DIR and waits up to two minutes for it.
// Standard output and standard error are read only after the process has ended, and both are
// decoded as UTF-8 because the messages carry accents. On a timeout the process is killed and
// reaped, the failure is recorded, and an Execucao with code -1 and empty texts is returned.
Execucao executa(const char* ferramenta, const QStringList& argumentos, const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    QProcessEnvironment env = ambiente;
    // Both display variables are dropped so every tool is run as it would be without a graphical
    // session. A tool that tried to open a window then fails here too, and not only on a machine
    // without a display.
    env.remove("DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    p.setProcessEnvironment(env);
    p.start(test::ferramenta(ZELOR_TOOLS_DIR, ferramenta), argumentos);
    Execucao e;
    if (!p.waitForFinished(120000)) {
        // Waiting again after kill lets the child be reaped before the QProcess is destroyed at
        // the end of the function.
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << ferramenta << " did not end";
        return e;
    }
    // A crash counts as -1 and not as the exit code QProcess happens to hold.
    e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    e.saida = QString::fromUtf8(p.readAllStandardOutput());
    e.erros = QString::fromUtf8(p.readAllStandardError());
    return e;
}

// Each case gives a tool, one wrong command line and a fragment of the expected error. Every case
// must exit with 64, name its fault on standard error and point the reader to "<tool> --help".
TEST(FerramentasTest, EveryWrongArgumentOfEveryToolIsNamedWithTheUsageExitCode)
{
    struct Caso {
        const char* ferramenta;
        QStringList argumentos;
        const char* mensagem;
    };
    // The messages are matched as substrings, so a tool may add text around them. The cases cover
    // out-of-range numbers (port 99999, --tcp 70000, --intervalo 0, --caixas 0), values that are
    // not numbers, unknown or malformed script steps, missing or conflicting options and stray
    // positional arguments.
    const Caso casos[] = {
        {"printer-sink", {"--porta", "99999"}, "--porta espera um número inteiro de 0 a 65535, não \"99999\""},
        {"printer-sink", {"--porta", "abc"}, "--porta espera um número inteiro de 0 a 65535, não \"abc\""},
        {"printer-sink", {"--endereco", "localhostt"}, "--endereco espera um endereço IP"},
        {"printer-sink", {"9100"}, "argumento inesperado: \"9100\""},
        {"scale-sim", {"--modelo", "balanca", "--tcp", "0"}, "--modelo espera um de: generica, lider"},
        {"scale-sim", {"--tcp", "0", "--roteiro", "zero:1,pula:3"}, "--roteiro: passo desconhecido \"pula:3\""},
        {"scale-sim", {"--tcp", "0", "--roteiro", "oscila:1:2:3"}, "--roteiro: passo \"oscila:1:2:3\": escreva oscila:PESO[:VEZES]"},
        {"scale-sim", {"--tcp", "0", "--roteiro", "estavel:12:5x"}, "--roteiro: passo \"estavel:12:5x\": as vezes devem ser um número inteiro"},
        {"scale-sim", {"--tcp", "0", "--roteiro", "estavel:doze"}, "--roteiro: passo \"estavel:doze\": o peso deve ser um número"},
        {"scale-sim", {"--tcp", "0", "--roteiro", "zero:0"}, "--roteiro: passo \"zero:0\": as vezes devem ser um número inteiro"},
        {"scale-sim", {"--tcp", "0", "--intervalo", "0"}, "--intervalo espera um número inteiro de 1 a 60000"},
        {"scale-sim", {"--tcp", "70000"}, "--tcp espera um número inteiro de 0 a 65535"},
        {"scale-sim", {"--tcp", "0", "--socat", "/tmp/x"}, "informe um (e só um) de --porta, --socat ou --tcp"},
        {"scale-sim", {"--modelo", "leitor", "--tcp", "0", "--fim", "\\x0"}, "--inicio e --fim aceitam texto com os escapes"},
        {"station-load", {"--caixas", "0", "--impressora", "x"}, "--caixas espera um número inteiro de 1 a 1000000, não \"0\""},
        {"station-load", {"--caixas", "dez", "--impressora", "x"}, "--caixas espera um número inteiro"},
        {"station-load", {"--caixas", "1"}, "informe --impressora"},
        {"label-render", {"--formato", "x.zpl"}, "opção desconhecida: --formato"},
        {"label-render", {"--dpi", "150", "x.zpl"}, "--dpi espera um de: 203, 300, 600; não \"150\""},
        {"label-render", {}, "falta o arquivo ZPL (ou --layout ID)"},
        {"label-render", {"a.zpl", "b.zpl"}, "argumento inesperado: \"b.zpl\""},
        {"label-render", {"--layout", "1", "a.zpl"}, "dê um arquivo ZPL ou --layout, não os dois"},
        {"label-render", {"--layout", "um"}, "--layout espera um número"},
        {"label-render", {"--layout", "1", "--valor", "PESO"}, "--valor espera NOME=VALOR, não \"PESO\""},
        {"label-render", {"--valor", "PESO=1", "a.zpl"}, "--valor só vale com --layout"},
    };
    for (const Caso& c : casos) {
        // One loop body checks every case, so the trace names the tool and its joined arguments on
        // each failure.
        SCOPED_TRACE(std::string(c.ferramenta) + " " + c.argumentos.join(' ').toStdString());
        const Execucao e = executa(c.ferramenta, c.argumentos);
        EXPECT_EQ(e.codigo, 64);
        EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.mensagem))) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(QString(c.ferramenta) + " --help"));
    }
}

// --help must exit 0 and print every listed fragment on standard output. The fragments "  3   "
// and " 64   " are matched literally, spaces included. --version must also exit 0.
TEST(FerramentasTest, EveryToolAnswersHelpAndVersion)
{
    struct Caso {
        const char* ferramenta;
        std::vector<const char*> naAjuda;
    };
    const Caso casos[] = {
        {"printer-sink", {"--porta", "--endereco", "127.0.0.1", "Códigos de saída"}},
        {"scale-sim", {"generica, lider, toledo, libratek, digitron, colchetes, prt1, leitor", "estavel:PESO[:VEZES]", "lixo[:VEZES]", "Códigos de saída"}},
        {"station-load", {"--estacao", "--caixas", "--impressora", "ZELOR_CONNINFO", "Códigos de saída", "  3   "}},
        {"label-render", {"--dpi", "--saida", "--layout", "--valor", "ARQUIVO.zpl", "Códigos de saída", "  3   ", " 64   "}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ferramenta);
        const Execucao ajuda = executa(c.ferramenta, {"--help"});
        EXPECT_EQ(ajuda.codigo, 0);
        for (const char* parte : c.naAjuda) EXPECT_TRUE(ajuda.saida.contains(QString::fromUtf8(parte))) << parte << "\n" << ajuda.saida.toStdString();
        const Execucao versao = executa(c.ferramenta, {"--version"});
        EXPECT_EQ(versao.codigo, 0);
        // Only the tool's name followed by a version starting with "0." is fixed, so any 0.x
        // version passes.
        EXPECT_TRUE(versao.saida.startsWith(QString(c.ferramenta) + " 0.")) << versao.saida.toStdString();
    }
}

// The bench programs read their command line as the tools do: --help and --version answer at once
// without a database or a display, and a wrong argument ends with exit code 64.
TEST(FerramentasTest, EveryBenchProgramAnswersHelpAndVersionAndNamesAWrongArgument)
{
#ifndef ZELOR_BENCH_DIR
    // When the build does not define ZELOR_BENCH_DIR, the test is reported as skipped rather than
    // failed.
    GTEST_SKIP() << "the bench programs are not built (ZELOR_BUILD_BENCH=OFF)";
#else
    for (const char* programa : {"bench_emissao", "bench_estacoes", "bench_etiqueta", "bench_pesagem", "bench_query_vs_libpq",
                                 "bench_render", "bench_scale_parsing", "bench_search_dialog"}) {
        SCOPED_TRACE(programa);
        // Works like executa but starts the program from ZELOR_BENCH_DIR, allows only 30 seconds,
        // and also removes PGHOST and PGPORT. --help and --version must therefore answer without
        // any database settings at hand.
        const auto roda = [&](const QStringList& argumentos) {
            QProcess p;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            for (const char* v : {"DISPLAY", "QT_QPA_PLATFORM", "PGHOST", "PGPORT"}) env.remove(v);
            p.setProcessEnvironment(env);
            p.start(QString(ZELOR_BENCH_DIR) + "/" + programa, argumentos);
            Execucao e;
            if (!p.waitForFinished(30000)) {
                p.kill();
                p.waitForFinished();
                ADD_FAILURE() << "did not end";
                return e;
            }
            e.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            e.saida = QString::fromUtf8(p.readAllStandardOutput());
            e.erros = QString::fromUtf8(p.readAllStandardError());
            return e;
        };
        const Execucao ajuda = roda({"--help"});
        EXPECT_EQ(ajuda.codigo, 0) << ajuda.erros.toStdString();
        EXPECT_TRUE(ajuda.saida.startsWith(QString("Uso: ") + programa)) << ajuda.saida.toStdString();
        EXPECT_TRUE(ajuda.saida.contains("Códigos de saída"));
        const Execucao versao = roda({"--version"});
        EXPECT_EQ(versao.codigo, 0);
        EXPECT_TRUE(versao.saida.startsWith(QString(programa) + " 0.")) << versao.saida.toStdString();
        // --rodadas is an option none of the listed programs accepts, so each one must refuse it
        // by name with exit 64.
        const Execucao errado = roda({"--rodadas", "5"});
        EXPECT_EQ(errado.codigo, 64);
        EXPECT_TRUE(errado.erros.contains("opção desconhecida: --rodadas")) << errado.erros.toStdString();
    }
    // A bare word where bench_render expects a count. The lambda runs once and keeps only the exit
    // code and standard error.
    const Execucao palavra = [&] {
        QProcess p;
        p.start(QString(ZELOR_BENCH_DIR) + "/bench_render", {"muitas"});
        p.waitForFinished(30000);
        return Execucao{p.exitCode(), {}, QString::fromUtf8(p.readAllStandardError())};
    }();
    EXPECT_EQ(palavra.codigo, 64);
    EXPECT_TRUE(palavra.erros.contains("\"muitas\" não é um número inteiro positivo")) << palavra.erros.toStdString();
#endif
}

// The listening sockets of the system with their local address (hex, as /proc/net/tcp shows it).
QStringList enderecosEscutando(quint16 porta)
{
    QStringList enderecos;
    QFile f("/proc/net/tcp");
    if (!f.open(QIODevice::ReadOnly)) return enderecos;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        // Each line is split on collapsed whitespace. Field 1 is the local address as "ADDR:PORT"
        // in hex and field 3 is the state, where 0A marks a listening socket. The port is compared
        // as four upper-case hex digits: port 9100, for example, must end in ":238C". The header
        // line has "st" in field 3, so it is never kept.
        if (campos.size() > 3 && campos[3] == "0A" && campos[1].endsWith(":" + QByteArray::number(porta, 16).toUpper().rightJustified(4, '0')))
            enderecos << QString::fromLatin1(campos[1]);
    }
    return enderecos;
}

TEST(FerramentasTest, ThePrinterSinkListensOnTheLoopbackAndReportsEveryJob)
{
    QTemporaryDir pasta;
    QProcess sink;
    // Only --pasta is given, so the sink listens on its default address.
    sink.start(test::ferramenta(ZELOR_TOOLS_DIR, "printer-sink"), {"--pasta", pasta.path()});
    ASSERT_TRUE(sink.waitForReadyRead(20000));
    // The sink's first line on standard output is "porta N". mid(6) skips "porta " and leaves the
    // port number.
    const QString primeira = QString::fromUtf8(sink.readLine()).trimmed();
    ASSERT_TRUE(primeira.startsWith("porta ")) << primeira.toStdString();
    const quint16 porta = static_cast<quint16>(primeira.mid(6).toUInt());
    // Exactly one listening entry is expected, with 0100007F as /proc/net/tcp writes 127.0.0.1.
    // Its port is padded and upper-cased the same way enderecosEscutando compares it.
    EXPECT_EQ(enderecosEscutando(porta), QStringList{QString("0100007F:%1").arg(porta, 4, 16, QChar('0')).toUpper()})
        << "only 127.0.0.1";

    QTcpSocket trabalho;
    trabalho.connectToHost("127.0.0.1", porta);
    ASSERT_TRUE(trabalho.waitForConnected(5000));
    // The job is 21 bytes long: ^XA, ^FD, "Caixa: 42", ^FS and ^XZ give 3 + 3 + 9 + 3 + 3.
    trabalho.write("^XA^FDCaixa: 42^FS^XZ");
    trabalho.waitForBytesWritten(5000);
    trabalho.disconnectFromHost();
    // The report line is awaited only after the disconnect. In a fresh folder the first job is
    // stored as job-000001.prn.
    ASSERT_TRUE(sink.waitForReadyRead(20000));
    EXPECT_EQ(QString::fromUtf8(sink.readLine()).trimmed().toStdString(),
              ("trabalho " + QDir(pasta.path()).filePath("job-000001.prn") + " 21 bytes").toStdString());
    sink.kill();
    sink.waitForFinished();
}

// A sender that dies in the middle of a job resets its connection: what the sink had received is
// stored all the same, as a job cut short, so that a drill tells a lost label from a sink artefact.
TEST(FerramentasTest, ThePrinterSinkStoresAJobCutShortByAResetAndMarksIt)
{
    QTemporaryDir pasta;
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path());
    QTcpSocket trabalho;
    trabalho.connectToHost("127.0.0.1", sink.porta());
    ASSERT_TRUE(trabalho.waitForConnected(5000));
    // The job ends without ^XZ, the way a sender that dies in the middle of a label leaves it.
    trabalho.write("^XA^FDCaixa: 43^FS^FO10,10^FD");
    ASSERT_TRUE(trabalho.waitForBytesWritten(5000));
    const QString job = QDir(pasta.path()).filePath("job-000001.prn");
    // This is a fixed pause of 300 ms, because the condition never becomes true.
    test::waitUntil([] { return false; }, 300);  // the sink has read the bytes
    // A reset instead of an orderly close, as the kernel sends it for a process killed with
    // unread data: SO_LINGER with no time.
    const linger semEspera{1, 0};
    // With linger switched on and a time of zero, closing the socket sends a reset rather than a
    // FIN.
    ASSERT_EQ(::setsockopt(static_cast<int>(trabalho.socketDescriptor()), SOL_SOCKET, SO_LINGER, &semEspera, sizeof semEspera), 0);
    trabalho.abort();
    // The sink marks the interrupted job with a .cortado file beside job-000001. The test waits up
    // to 10 seconds for it.
    ASSERT_TRUE(test::waitUntil([&] { return QFile::exists(QDir(pasta.path()).filePath("job-000001.cortado")); }, 10000))
        << "the job cut short is marked";
    QFile f(job);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The stored job holds every byte sent before the reset, with nothing added or removed.
    EXPECT_EQ(f.readAll().toStdString(), "^XA^FDCaixa: 43^FS^FO10,10^FD");
}

TEST(FerramentasTest, StationLoadRefusesAnUnknownWorkstationAndSummarisesARun)
{
    test::TestDatabase database;
    QTemporaryDir pasta;
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path());
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The tool reads its connection from ZELOR_CONNINFO. Here it gets the test database with the
    // operator's credentials.
    ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")));
    // Leak reports from an AddressSanitizer build are turned off so that they cannot change the
    // exit code being checked.
    ambiente.insert("ASAN_OPTIONS", "detect_leaks=0");

    // An unknown workstation must give exit code 2, with the reason on standard error and nothing
    // on standard output.
    const Execucao desconhecida = executa("station-load", {"--estacao", "NAO-EXISTE", "--caixas", "1", "--impressora", sink.impressora()}, ambiente);
    EXPECT_EQ(desconhecida.codigo, 2);
    EXPECT_TRUE(desconhecida.erros.contains("a estação \"NAO-EXISTE\" não está cadastrada")) << desconhecida.erros.toStdString();
    EXPECT_TRUE(desconhecida.saida.isEmpty());

    const Execucao uma = executa("station-load", {"--estacao", "ESTACAO01", "--caixas", "2", "--impressora", sink.impressora()}, ambiente);
    EXPECT_EQ(uma.codigo, 0) << uma.erros.toStdString();
    // Two boxes asked for give exactly two non-empty lines on standard output, while the summary
    // goes to standard error.
    EXPECT_EQ(uma.saida.split('\n', Qt::SkipEmptyParts).size(), 2);
    EXPECT_TRUE(uma.erros.contains("resumo: estação ESTACAO01, 2 caixas pedidas, 2 gravadas, 0 execuções falharam, 0 mensagens"))
        << uma.erros.toStdString();

    // This points the connection at port 1 of the loopback, which the test expects to refuse the
    // connection.
    ambiente.insert("ZELOR_CONNINFO", "host=127.0.0.1 port=1 dbname=zelor user=OPERADOR1");
    // No --estacao is given here. The expected failure is the database connection, reported with
    // the friendly text and a "detalhe: " line.
    const Execucao semBanco = executa("station-load", {"--caixas", "1", "--impressora", sink.impressora()}, ambiente);
    EXPECT_EQ(semBanco.codigo, 2);
    EXPECT_TRUE(semBanco.erros.contains("O servidor do banco de dados não respondeu ou recusou a conexão")) << semBanco.erros.toStdString();
    EXPECT_TRUE(semBanco.erros.contains("detalhe: ")) << semBanco.erros.toStdString();
}

}  // namespace
