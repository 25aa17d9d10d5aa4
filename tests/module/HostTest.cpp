// The host program as IT and the operator meet it: its arguments, its answers without a display,
// and the failures before the station opens (a server that never answers, a wrong password, a
// database without the schema), told in the station's language with the raw detail for IT.
#include "support/ServidorMudo.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Execucao {
    int codigo = -1;
    QString saida, erros;
    qint64 ms = 0;
};

// Runs the host with the arguments; `comTela` false takes every display away.
Execucao executa(const QStringList& argumentos, bool comTela = true, const QProcessEnvironment& extra = {})
{
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZELOR_HOST_SEM_DIALOGO", "1");
    env.insert("ClientName", "ESTACAO01");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");  // the exit code is what these tests read
    env.remove("PGPASSWORD");
    if (comTela) {
        env.insert("QT_QPA_PLATFORM", "offscreen");
    } else {
        for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) env.remove(v);
    }
    for (const QString& k : extra.keys()) env.insert(k, extra.value(k));
    host.setProcessEnvironment(env);
    QElapsedTimer relogio;
    relogio.start();
    host.start(ZELOR_HOST_PATH, QStringList{"--modulo", ZELOR_MODULE_PATH} + argumentos);
    Execucao e;
    if (!host.waitForFinished(60000)) {
        host.kill();
        host.waitForFinished();
        ADD_FAILURE() << "the host did not end";
        return e;
    }
    e.ms = relogio.elapsed();
    e.codigo = host.exitStatus() == QProcess::NormalExit ? host.exitCode() : -1;
    e.saida = QString::fromUtf8(host.readAllStandardOutput());
    e.erros = QString::fromUtf8(host.readAllStandardError());
    return e;
}

TEST(HostTest, HelpAndVersionAnswerWithoutADisplay)
{
    const Execucao ajuda = executa({"--help"}, false);
    EXPECT_EQ(ajuda.codigo, 0) << ajuda.erros.toStdString();
    EXPECT_TRUE(ajuda.saida.startsWith("Uso: zelor-host")) << ajuda.saida.toStdString();
    for (const char* parte : {"--conexao", "--idioma", "--registro", "Códigos de saída", " 64 "})
        EXPECT_TRUE(ajuda.saida.contains(QString::fromUtf8(parte))) << parte;

    const Execucao versao = executa({"--version"}, false);
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_TRUE(versao.saida.contains(QRegularExpression("^zelor-host \\d+\\.\\d+"))) << versao.saida.toStdString();

    const Execucao semTela = executa({}, false);
    EXPECT_EQ(semTela.codigo, 6);
    EXPECT_TRUE(semTela.erros.contains("não há tela")) << semTela.erros.toStdString();
}

// Each wrong argument ends the host before it connects, with a message naming it and exit code 64.
TEST(HostTest, EveryWrongArgumentIsNamedAndEndsWithTheUsageExitCode)
{
    struct Caso {
        QStringList argumentos;
        const char* mensagem;
    };
    const Caso casos[] = {
        {{"--idioma", "7"}, "--idioma espera um número inteiro de 1 a 3, não \"7\""},
        {{"--idioma", "abc"}, "--idioma espera um número inteiro de 1 a 3, não \"abc\""},
        {{"--empresa", "x"}, "--empresa espera um número inteiro"},
        {{"--empresa", "-1"}, "--empresa espera um número inteiro"},
        {{"estacao1"}, "argumento inesperado: \"estacao1\""},
        {{"--idoma", "2"}, "opção desconhecida: --idoma"},
        {{"--idioma"}, "falta o valor de uma opção"},
        {{"--produto", "1001"}, "--produto só vale com --demonstracao"},
        {{"--modulo", "/nao/existe.so"}, "--modulo: o arquivo /nao/existe.so não existe"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.argumentos.join(' ').toStdString());
        const Execucao e = executa(c.argumentos, false);
        EXPECT_EQ(e.codigo, 64);
        EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.mensagem))) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains("zelor-host --help"));
        EXPECT_TRUE(e.saida.isEmpty());
    }
}

TEST(HostTest, ACompanyThatIsNotRegisteredIsRefused)
{
    zelor::test::TestDatabase database;
    const Execucao e = executa({"--conexao", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")), "--empresa", "99"});
    EXPECT_EQ(e.codigo, 64);
    EXPECT_TRUE(e.erros.contains("A empresa 99 não está cadastrada neste banco de dados")) << e.erros.toStdString();
}

// A server that accepts the connection and never answers: the host gives up after the connection
// time limit and says so, instead of hanging.
TEST(HostTest, AServerThatNeverAnswersEndsInABoundedWaitWithAMessage)
{
    zelor::test::ServidorMudo servidor;
    ASSERT_GT(servidor.porta(), 0);
    const Execucao e = executa({"--conexao", QString::fromStdString(servidor.conninfo())});
    EXPECT_EQ(e.codigo, 2);
    EXPECT_LT(e.ms, 30000) << "waited " << e.ms << " ms";
    EXPECT_TRUE(e.erros.contains("O servidor do banco de dados não respondeu ou recusou a conexão")) << e.erros.toStdString();
    EXPECT_TRUE(e.erros.contains("timeout")) << "libpq's own text stays for IT: " << e.erros.toStdString();
}

// A Spanish station: the operator reads Spanish with what to do; IT still finds the raw text.
TEST(HostTest, ASpanishStationTellsConnectionFailuresInSpanishWithTheRawDetail)
{
    zelor::test::TestDatabase database;
    zelor::test::TestDatabase vazio(true);
    struct Caso {
        const char* nome;
        std::string conninfo;
        const char* operador;
        const char* detalhe;
    };
    const Caso casos[] = {
        {"wrong password", database.conninfo("OPERADOR1", "errada", true),
         "Usuario o contraseña no coinciden (usuario \"OPERADOR1\")", "password authentication failed"},
        {"no such database", "host=127.0.0.1 port=" + zelor::test::TestDatabase::port() + " dbname=nao_existe user=OPERADOR1 password=senha1",
         "La base de datos \"nao_existe\" no existe en este servidor", "does not exist"},
        {"no schema", vazio.conninfo("postgres", ""), "no tiene el sistema de la estación instalado", "zelor"},
        {"server refused", "host=127.0.0.1 port=1 dbname=zelor user=OPERADOR1",
         "El servidor de la base de datos no respondió o rechazó la conexión", "port 1 failed"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Execucao e = executa({"--idioma", "2", "--conexao", QString::fromStdString(c.conninfo)});
        EXPECT_EQ(e.codigo, 2);
        EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.operador))) << e.erros.toStdString();
        EXPECT_TRUE(e.erros.contains(QString::fromUtf8(c.detalhe))) << e.erros.toStdString();
    }
}

// The log: time-stamped lines on the standard error and in the file asked for, and never the
// password, not even a password that the server refused.
TEST(HostTest, TheLogHasTimeStampedLinesInTheFileAndNeverThePassword)
{
    zelor::test::TestDatabase database;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("estacao.log");
    const Execucao e = executa({"--registro", arquivo, "--conexao",
                                QString::fromStdString(database.conninfo("OPERADOR1", "segredo-errado", true))});
    EXPECT_EQ(e.codigo, 2);
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString registro = QString::fromUtf8(f.readAll());
    const QRegularExpression linha("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z zelor-host\\[\\d+\\] erro: Usuário ou senha não conferem",
                                   QRegularExpression::MultilineOption);
    EXPECT_TRUE(registro.contains(linha)) << registro.toStdString();
    EXPECT_TRUE(e.erros.contains(linha)) << e.erros.toStdString();
    EXPECT_FALSE(registro.contains("segredo-errado"));
    EXPECT_FALSE(e.erros.contains("segredo-errado"));
}

}  // namespace
