// Labels delivered to real counterparts: the private CUPS scheduler with raw queues whose device
// is a TCP sink, a TCP label printer, files and devices.
#include "labels/ArquivoImpressao.h"
#include "labels/DestinoArquivo.h"
#include "labels/SaidaImpressora.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>

#include <cups/cups.h>

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace zelor::labels;
using zelor::test::waitUntil;

namespace {

::testing::AssertionResult lpadmin(const QString& servidor, const QStringList& args)
{
    // Succeeds only if lpadmin ends within 10 seconds with a normal exit and code 0; otherwise the
    // failure carries the arguments, the server and lpadmin's stderr.
    QProcess p;
    p.start("lpadmin", QStringList{"-h", servidor} + args);
    if (p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lpadmin " << args.join(' ').toStdString() << " on " << servidor.toStdString()
                                         << ": " << p.readAllStandardError().toStdString();
}

// A raw queue for one test, removed when the test ends; on the tests' scheduler unless another is
// named.
class Fila {
public:
    // The queue is created on the named server with -E (enabled and accepting) and -v as its
    // device URI; by default that server is the one in CUPS_SERVER.
    Fila(const QString& nome, const QString& uri, const QString& servidor = qEnvironmentVariable("CUPS_SERVER"))
        : nome_(nome), servidor_(servidor)
    {
        EXPECT_TRUE(lpadmin(servidor_, {"-p", nome, "-E", "-v", uri}));
    }
    // Removal is tried even if creation failed, and its result is ignored.
    ~Fila() { lpadmin(servidor_, {"-x", nome_}); }
    const QString& nome() const { return nome_; }

private:
    QString nome_;
    QString servidor_;
};

// A scheduler of the test's own that refuses requests larger than `limite` bytes, so that a
// document cannot be written whole. The module's printing goes to it while it lives.
class AgendadorLimitado {
public:
    explicit AgendadorLimitado(int limite)
    {
        // Listening on port 0 gets a free port number from the system; the socket is closed before
        // the scheduler starts, so that the scheduler can bind that port.
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost, 0);
        servidor_ = "127.0.0.1:" + QString::number(livre.serverPort());
        ambiente_.insert("ZELOR_CUPS_ROOT", pasta_.path());
        ambiente_.insert("ZELOR_CUPS_PORT", QString::number(livre.serverPort()));
        ambiente_.insert("ZELOR_CUPS_LIMITE_PEDIDO", QString::number(limite));
        livre.close();
        // The scheduler is started first; then cupsSetServer points this process's CUPS calls at
        // it, including those made by the module under test.
        iniciado_ = cups("start");
        cupsSetServer(servidor_.toUtf8().constData());
    }
    ~AgendadorLimitado()
    {
        // The default server is restored before the scheduler stops, so later tests go back to the
        // one in CUPS_SERVER.
        cupsSetServer(nullptr);
        cups("stop");
    }
    bool iniciado() const { return iniciado_; }
    const QString& servidor() const { return servidor_; }

private:
    bool cups(const char* comando)
    {
        QProcess p;
        p.setProcessEnvironment(ambiente_);
        // Runs the repository's cups.sh script with the command, under the environment built in
        // the constructor, allowing up to 30 seconds.
        p.start("bash", {ZELOR_SOURCE_DIR "/scripts/cups.sh", comando});
        return p.waitForFinished(30000) && p.exitCode() == 0;
    }
    QTemporaryDir pasta_;
    // Starts from the system environment, so the script keeps PATH and the rest, and only the
    // ZELOR_CUPS_* values are added.
    QProcessEnvironment ambiente_ = QProcessEnvironment::systemEnvironment();
    QString servidor_;
    bool iniciado_ = false;
};

class SaidaImpressoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fila's default server and the queues of these tests depend on CUPS_SERVER, so a missing
        // variable stops the test here.
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("CUPS_SERVER")) << "the tests start their own scheduler";
    }
    void TearDown() override
    {
        // Every file destination handed out by destino is removed, whether or not the test wrote
        // it.
        for (const auto& nome : destinos) std::filesystem::remove(CaminhoArquivoDestino(nome));
    }
    QString arquivo(const QString& nome) const { return pasta.filePath(nome); }
    static QByteArray le(const QString& caminho)
    {
        QFile f(caminho);
        // A missing or unreadable file reads as "<ausente>", so a comparison with the expected
        // content fails visibly instead of matching empty data.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
    QByteArray conteudo(const QString& nome) const { return le(arquivo(nome)); }
    // A file destination of this test (a bare name, in the label folder), removed when it ends.
    std::string destino(const std::string& nome)
    {
        // The process id in the name keeps test processes that run at once from sharing a
        // destination file; the name is kept for TearDown.
        destinos.push_back(nome + "-" + std::to_string(::getpid()));
        return destinos.back();
    }
    static QByteArray noDestino(const std::string& nome) { return le(QString::fromStdString(CaminhoArquivoDestino(nome).string())); }
    QTemporaryDir pasta;
    std::vector<std::string> destinos;
};

TEST_F(SaidaImpressoraTest, GenericInAnyCaseGoesAsARawJobToTheFirstGenericQueue)
{
    zelor::test::ImpressoraRede zebra;
    Fila fila("ZEBRA_GENERIC_TESTE", "socket://" + zebra.endereco());
    const std::string zpl = "^XA^CI28^FDPicanha ação^FS^XZ";
    // Lower-case "generic" must still select the queue; the ZPL holds non-ASCII text under ^CI28,
    // so byte counts differ from character counts.
    EnviaImpressora(zpl, "generic");
    // Waits up to 15 seconds for as many bytes as the UTF-8 string has.
    ASSERT_TRUE(waitUntil([&] { return zebra.recebido.size() >= static_cast<int>(zpl.size()); }, 15000));
    EXPECT_EQ(zebra.recebido.toStdString(), zpl) << "raw UTF-8 bytes, nothing added";
    EXPECT_EQ(impressoraAtual(), "ZEBRA_GENERIC_TESTE");
}

TEST_F(SaidaImpressoraTest, ALabelThatReachesNoPrinterIsAFailure)
{
    zelor::test::ImpressoraRede zebra;
    Fila fila("ZEBRA_GENERIC_PARADA", "socket://" + zebra.endereco());
    QProcess disable;
    // cupsdisable stops the queue, so the job cannot reach the printer.
    disable.start("cupsdisable", {"-h", qEnvironmentVariable("CUPS_SERVER"), fila.nome()});
    ASSERT_TRUE(disable.waitForFinished(10000));
    try {
        EnviaImpressora("^XA^XZ", "GENERIC");
        FAIL() << "a stopped queue counted as printed";
    } catch (const FalhaImpressao& e) {
        EXPECT_STREQ(e.what(), "Problemas ao enviar dados para a impressora !");
    }
    // ImprimeSpoolRaw reports the same failure as false instead of throwing.
    EXPECT_FALSE(ImprimeSpoolRaw("GENERIC", "x"));
}

// A label whose document could not be written whole is cancelled at the scheduler, so that no
// part of it prints; the next label goes through.
TEST_F(SaidaImpressoraTest, AJobWhoseDocumentCouldNotBeWrittenIsCancelled)
{
    AgendadorLimitado agendador(4096);
    ASSERT_TRUE(agendador.iniciado());
    zelor::test::ImpressoraRede zebra;
    Fila fila("ZEBRA_GENERIC_LIMITE", "socket://" + zebra.endereco(), agendador.servidor());
    // The 64 KiB document exceeds the scheduler's 4096-byte request limit, so it cannot be written
    // whole.
    EXPECT_FALSE(ImprimeSpoolRaw("GENERIC", "^XA^FD" + std::string(64 * 1024, 'A') + "^FS^XZ"));
    cups_job_t* jobs = nullptr;
    // CUPS_HTTP_DEFAULT follows the server set by AgendadorLimitado; CUPS_WHICHJOBS_ALL includes
    // finished and cancelled jobs, so the refused job is still listed.
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, "ZEBRA_GENERIC_LIMITE", 0, CUPS_WHICHJOBS_ALL);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(jobs[0].state, IPP_JSTATE_CANCELED) << "job state " << jobs[0].state;
    cupsFreeJobs(n, jobs);

    // The queue must stay usable: a small label after the refused one prints normally.
    EXPECT_TRUE(ImprimeSpoolRaw("GENERIC", "^XA^FDpequena^XZ"));
    ASSERT_TRUE(waitUntil([&] { return zebra.recebido.contains("^XZ"); }, 15000));
    EXPECT_EQ(zebra.recebido.toStdString(), "^XA^FDpequena^XZ") << "nothing of the refused label";
}

TEST_F(SaidaImpressoraTest, NetworkPrintersFilesAndDevices)
{
    zelor::test::ImpressoraRede zebra;
    EnviaImpressora("^XA^FDcaixa^XZ", zebra.destino());
    // A network printer gets the label followed by CR LF; the wait ends once that CR LF has
    // arrived.
    ASSERT_TRUE(waitUntil([&] { return zebra.recebido.endsWith("\r\n"); }));
    EXPECT_EQ(zebra.recebido, "^XA^FDcaixa^XZ\r\n");

    const std::string tsprn = destino("tsprn");
    EnviaImpressora("etiqueta", tsprn);  // lower case: a file of that name, not the driver
    EXPECT_EQ(noDestino(tsprn), "etiqueta\r\n");
    const std::string vazio = destino("vazio");
    // A label of only spaces and line breaks creates no file at all.
    EnviaImpressora("   \r\n ", vazio);
    EXPECT_FALSE(std::filesystem::exists(CaminhoArquivoDestino(vazio))) << "a blank label sends nothing";

    struct Case { std::string porta; const char* mensagem; };
    const Case falhas[] = {
        {"LPT9", "Problemas ao abrir a porta LPT9 da impressora !"},
        {"COM19", "Problemas ao abrir a porta COM19 da impressora !"},
        {"tcp://127.0.0.1:1", "Problemas ao abrir a porta tcp://127.0.0.1:1 da impressora !"},
    };
    for (const auto& f : falhas) {
        try {
            EnviaImpressora("^XA^XZ", f.porta);
            ADD_FAILURE() << f.porta << " did not fail";
        } catch (const FalhaImpressao& e) {
            EXPECT_STREQ(e.what(), f.mensagem);
        }
    }
}

TEST_F(SaidaImpressoraTest, PrintFilesAreJoinedIntoOneLine)
{
    QFile f(arquivo("etiqueta.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("001234\r\nFil\xE9 mignon\r\n18,350\r\n");  // Latin-1, as the composition writes it
    f.close();
    std::vector<std::string> mensagens;
    auto mensagem = [&](const std::string& m) { mensagens.push_back(m); };

    const std::string porta = destino("porta");
    // A false result with no messages means the file was sent; on the file destination its lines
    // are joined, the Latin-1 byte is kept and CR LF is added.
    EXPECT_FALSE(ImprimeArquivoPorta(arquivo("etiqueta.txt").toStdString(), porta, mensagem));
    EXPECT_EQ(noDestino(porta), "001234Fil\xE9 mignon18,350\r\n");
    EXPECT_TRUE(mensagens.empty());

    zelor::test::ImpressoraRede zebra;
    Fila fila("ZEBRA_GENERIC_ARQUIVO", "socket://" + zebra.endereco());
    EXPECT_FALSE(ImprimeArquivoPorta(arquivo("etiqueta.txt").toStdString(), "GENERIC", mensagem));
    // 24 bytes are expected: "001234" (6), "Filé mignon" (12, as é takes two bytes in UTF-8) and
    // "18,350" (6).
    ASSERT_TRUE(waitUntil([&] { return zebra.recebido.size() >= 24; }, 15000));
    EXPECT_EQ(zebra.recebido.toStdString(), "001234Filé mignon18,350") << "UTF-8, without a final CR LF";

    const std::string ausente = arquivo("nao-existe.txt").toStdString();
    const std::string porta2 = destino("porta2");
    // A missing print file gives true with a single message, and nothing reaches the destination.
    EXPECT_TRUE(ImprimeArquivoPorta(ausente, porta2, mensagem));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Arquivo de impressão \"" + ausente + "\" não encontrado!"});
    EXPECT_FALSE(std::filesystem::exists(CaminhoArquivoDestino(porta2))) << "nothing is sent";
    mensagens.clear();
    const std::string pasta = arquivo("").toStdString();  // a folder opens but cannot be read
    const std::string porta3 = destino("porta3");
    EXPECT_TRUE(ImprimeArquivoPorta(pasta, porta3, mensagem));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Problemas ao ler o arquivo de impressão \"" + pasta + "\"!"});
    EXPECT_FALSE(std::filesystem::exists(CaminhoArquivoDestino(porta3))) << "after a read error nothing is sent";
    mensagens.clear();
    // An unopenable port is reported through the message callback, not thrown as FalhaImpressao.
    EXPECT_TRUE(ImprimeArquivoPorta(arquivo("etiqueta.txt").toStdString(), "LPT9", mensagem));
    EXPECT_EQ(mensagens, std::vector<std::string>{"Problemas ao abrir a porta LPT9 da impressora !"});
}

// A file destination is a bare name and its labels go into the station's label folder: a path
// (absolute, into a folder, or out of it) is refused and nothing is written anywhere.
TEST_F(SaidaImpressoraTest, AFileDestinationIsABareNameInsideTheLabelFolder)
{
    const std::string bare = destino("etiquetas.prn");
    EnviaImpressora("^XA^FDcaixa^XZ", bare);
    // A bare name is written inside the label folder, with CR LF added.
    EXPECT_EQ(noDestino(bare), "^XA^FDcaixa^XZ\r\n") << "in " << ArquivoImpressao::Pasta();

    const std::string fora = arquivo("fora.prn").toStdString();
    const std::string pastaEtiquetas = ArquivoImpressao::Pasta().string();
    // An absolute path, a path going up, a path into a subfolder, ".." and "." are each refused
    // with FalhaEntrega and the same message shape.
    for (const std::string& porta : {fora, std::string("../fora.prn"), std::string("sub/fora.prn"), std::string(".."), std::string(".")}) {
        try {
            EnviaImpressora("^XA^FDcaixa^XZ", porta);
            ADD_FAILURE() << porta << " was written";
        } catch (const FalhaEntrega& e) {
            EXPECT_EQ(std::string(e.what()), "O destino \"" + porta + "\" da impressora não é um nome de arquivo: um arquivo de "
                                             "etiquetas é dado só pelo nome, sem pasta, e fica na pasta " + pastaEtiquetas +
                                             ". A etiqueta não foi gravada.");
        }
    }
    EXPECT_FALSE(QFile::exists(arquivo("fora.prn"))) << "nothing written outside the label folder";
    // The label folder's parent is checked too, since "../fora.prn" would point there.
    EXPECT_FALSE(std::filesystem::exists(ArquivoImpressao::Pasta().parent_path() / "fora.prn"));
}

// A file of the destination's name that the station did not create as a label file (the user's
// own, a print file being composed, a link to a file elsewhere) is neither truncated nor written:
// the label is refused with the reason. A file the station created takes each next label whole.
TEST_F(SaidaImpressoraTest, AFileTheStationDidNotCreateAsALabelIsNeverTruncated)
{
    const std::string etiquetas = destino("etiquetas");
    EnviaImpressora("^XA^FDprimeira^XZ", etiquetas);
    // The second label replaces the first in a file the station created, instead of being
    // appended.
    EnviaImpressora("^XA^FDsegunda^XZ", etiquetas);
    EXPECT_EQ(noDestino(etiquetas), "^XA^FDsegunda^XZ\r\n") << "the station's own label file takes the next label";

    const std::string doUsuario = destino("notas.txt");
    {
        QFile f(QString::fromStdString(CaminhoArquivoDestino(doUsuario).string()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("notas do turno");
    }
    const std::string alvo = arquivo("alvo.txt").toStdString();
    {
        QFile f(QString::fromStdString(alvo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("arquivo de outro lugar");
    }
    const std::string link = destino("link");
    // The destination name is a symbolic link to a file outside the label folder; writing through
    // it would change that file.
    ASSERT_EQ(::symlink(alvo.c_str(), CaminhoArquivoDestino(link).c_str()), 0);
    // Reserva gives a print file being composed; its bare file name is then used as a destination,
    // and it must be refused like the others.
    auto composicao = ArquivoImpressao::Reserva("777" + std::to_string(::getpid()));
    ASSERT_TRUE(composicao);
    {
        QFile f(QString::fromStdString(composicao->caminho()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("001234");
    }
    const std::string emComposicao = std::filesystem::path(composicao->caminho()).filename().string();
    for (const std::string& porta : {doUsuario, link, emComposicao}) {
        try {
            EnviaImpressora("^XA^FDcaixa^XZ", porta);
            ADD_FAILURE() << porta << " was written";
        } catch (const FalhaEntrega& e) {
            EXPECT_EQ(std::string(e.what()), "O arquivo " + CaminhoArquivoDestino(porta).string() +
                                             " já existe e não foi criado pela estação como arquivo de etiquetas: a etiqueta "
                                             "não foi gravada nele.");
        }
    }
    // All three files keep their content after the refusals.
    EXPECT_EQ(noDestino(doUsuario), "notas do turno");
    EXPECT_EQ(le(QString::fromStdString(alvo)), "arquivo de outro lugar");
    EXPECT_EQ(le(QString::fromStdString(composicao->caminho())), "001234");
}

TEST(Latin1Test, ConvertsBothWays)
{
    EXPECT_EQ(latin1ParaUtf8("a\xE7\xE3o"), "ação");
    EXPECT_EQ(utf8ParaLatin1("ação"), "a\xE7\xE3o");
    // A character with no Latin-1 code becomes '?'.
    EXPECT_EQ(utf8ParaLatin1("€"), "?");
}

}  // namespace
