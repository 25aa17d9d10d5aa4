// The IT scripts as plant IT runs them with psql: a second run says that the workstation or the
// operator is already registered and changes nothing; every missing or wrong argument is named
// with what to pass and ends psql with a non-zero exit code; an existing role keeps its password.
#include "support/TestDatabase.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

namespace {

using zelor::test::TestDatabase;

// Outcome of one psql run: codigo is psql's exit code, or -1 when it crashed or did not end in
// time; saida and erros hold its standard output and standard error as UTF-8 text.
struct Fim {
    int codigo = -1;
    QString saida, erros;
};

// psql as the installing role (the superuser over the socket) with the -v variables given; the
// standard input, when given, is what a person types (psql runs without a terminal, so it reads
// the password from there).
Fim psql(const TestDatabase& banco, const char* script, const QStringList& variaveis, const QByteArray& digitado = {})
{
    // -w belongs to setsid and makes it wait for psql and return its exit code; -X keeps psql from
    // reading a startup file, so local settings cannot change the output compared below. The
    // connection goes through the test server's socket folder as postgres.
    QStringList argumentos{"-w", "psql", "-X", "-h", QString::fromStdString(TestDatabase::socketFolder()), "-p",
                           QString::fromStdString(TestDatabase::port()), "-U", "postgres", "-d", QString::fromStdString(banco.name())};
    for (const QString& v : variaveis) argumentos << "-v" << v;
    // Each -v becomes a psql variable the script reads; the script path is taken from the source
    // tree.
    argumentos << "-f" << QString(ZELOR_SOURCE_DIR) + "/scripts/it/" + script;
    QProcess p;
    // setsid starts psql in a new session with no controlling terminal, which the comment above
    // relies on for reading passwords from standard input.
    p.start("setsid", argumentos);
    p.write(digitado);
    // Closing the write channel gives psql end of input after the typed lines, so an unanswered
    // prompt ends instead of blocking until the timeout.
    p.closeWriteChannel();
    Fim f;
    // A run that does not finish within 60 seconds is killed, waited for and reported with codigo
    // left at -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << script << " did not end";
        return f;
    }
    // A crash yields -1 instead of exitCode(), which carries no meaning after an abnormal exit.
    f.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.saida = QString::fromUtf8(p.readAllStandardOutput());
    f.erros = QString::fromUtf8(p.readAllStandardError());
    return f;
}

long long conta(const TestDatabase& banco, const std::string& sql)
{
    // The first cell is read as text and parsed, so the query must return a single number; stoll
    // throws on anything else.
    return std::stoll(banco.superuser()->execute(sql, {}).value(0, 0).toString());
}

// The four arguments nova-estacao requires, with the name in lower case; the script reports it in
// upper case.
const QStringList kEstacao{"estacao=estacao02", "empresa=1", "impressora=tcp://10.0.0.21:9100", "balanca=10.0.0.22:4001"};

TEST(ScriptsTiTest, AWorkstationRegisteredTwiceIsSaidOnceRegisteredAndThenAlreadyThere)
{
    TestDatabase banco;
    const Fim primeira = psql(banco, "nova-estacao.sql", kEstacao);
    EXPECT_EQ(primeira.codigo, 0) << primeira.erros.toStdString();
    // The first run must print exactly the registration line, naming the client name the station
    // must start with.
    EXPECT_EQ(primeira.saida.trimmed(),
              "nova-estacao: workstation ESTACAO02 registered for company 1; start its station with ClientName=ESTACAO02");
    const Fim segunda = psql(banco, "nova-estacao.sql", kEstacao);
    EXPECT_EQ(segunda.codigo, 0) << segunda.erros.toStdString();
    // The rerun exits 0 with the already-registered notice and writes nothing to standard error.
    EXPECT_TRUE(segunda.saida.contains("nova-estacao: workstation ESTACAO02 is already registered for company 1 (nothing changed"))
        << segunda.saida.toStdString();
    EXPECT_TRUE(segunda.erros.isEmpty()) << segunda.erros.toStdString();
    // One row shows the second run added no duplicate; the network scale's host and port are
    // stored apart, split from the balanca argument.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM zelor_pcp.parametro_balanca WHERE estacao = 'ESTACAO02'"), 1);
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM zelor_pcp.parametro_balanca_item i JOIN zelor_pcp.parametro_balanca p"
                           " USING (id_parametro_balanca) WHERE p.estacao = 'ESTACAO02' AND i.comunicacao = 'I'"
                           " AND i.ip = '10.0.0.22' AND i.ip_porta = 4001"),
              1);
}

TEST(ScriptsTiTest, EveryMissingOrWrongArgumentIsNamedAndEndsPsqlWithAnError)
{
    TestDatabase banco;
    struct Caso {
        const char* script;
        QStringList variaveis;
        QStringList mensagens;
    };
    // Each case lists messages that must all appear on standard error; the first gives no
    // arguments and expects every missing one named in the same run, followed by the usage line.
    const Caso casos[] = {
        {"nova-estacao.sql", {}, {"missing -v estacao=NAME", "missing -v empresa=N", "missing -v impressora=DESTINATION",
                                  "missing -v balanca=PORT", "nova-estacao: usage: psql"}},
        {"nova-estacao.sql", {"estacao=E3", "empresa=1", "impressora=x", "balanca=COM1", "modelo=Nada"},
         {"unknown scale model \"Nada\"; give -v modelo= one of: 'Genérica contínua', 'Toledo'"}},
        {"nova-estacao.sql", {"estacao=E3", "empresa=9", "impressora=x", "balanca=COM1"}, {"company 9 is not registered (zelor_fis.empresa holds: 1)"}},
        {"nova-estacao.sql", {"estacao=E3", "empresa=um", "impressora=x", "balanca=COM1"}, {"-v empresa must be a company number, not \"um\""}},
        {"nova-estacao.sql", {"estacao=E3", "empresa=1", "impressora=x", "balanca=db1:99999"},
         {"-v balanca must be a serial port (COM1, /dev/ttyUSB0) or host:port of a network scale, not \"db1:99999\""}},
        {"nova-estacao.sql", {"estacao=E 3", "empresa=1", "impressora=x", "balanca=COM1"}, {"-v estacao must be the workstation's name"}},
        {"nova-estacao.sql", {"estacao=E3", "empresa=1", "impressora= ", "balanca=COM1"}, {"-v impressora must name the label printer"}},
        {"novo-operador.sql", {"usuario=OPERADOR4", "empresa=1", "linhas={1}"}, {"missing -v nome='FULL NAME'", "novo-operador: usage: psql"}},
        {"novo-operador.sql", {"usuario=OPERADOR4", "nome=Daniel", "empresa=1", "linhas={1,7}"},
         {"line 7 is not a production line of company 1 (its lines: 1, 2, 3, 4)"}},
        {"novo-operador.sql", {"usuario=OPERADOR4", "nome=Daniel", "empresa=2", "linhas={1}"}, {"company 2 is not registered"}},
        {"novo-operador.sql", {"usuario=OPERADOR4", "nome=Daniel", "empresa=1", "linhas=1,2"},
         {"-v linhas must be a list of line numbers in braces, such as '{1,2}', not \"1,2\""}},
        {"novo-operador.sql", {"usuario=X\";DROP", "nome=Daniel", "empresa=1", "linhas={1}"}, {"-v usuario must be a login of letters, digits and _"}},
        {"novo-operador.sql", {"usuario=OPERADOR4", "nome= ", "empresa=1", "linhas={1}"}, {"-v nome must be the operator's name, not empty"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.script) + " " + c.variaveis.join(' ').toStdString());
        const Fim f = psql(banco, c.script, c.variaveis);
        // 3 is the exit code psql gives when a script run with -f is stopped by an error, so each
        // refusal must stop psql and not merely print.
        EXPECT_EQ(f.codigo, 3);
        for (const QString& m : c.mensagens) EXPECT_TRUE(f.erros.contains(m)) << m.toStdString() << "\n" << f.erros.toStdString();
        // No syntax error means each bad value was caught by the script's own checks before it
        // reached a statement.
        EXPECT_FALSE(f.erros.contains("syntax error")) << f.erros.toStdString();
    }
    // The single row is the one the demonstration data already holds, so no refused run registered
    // anything.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM zelor_pcp.parametro_balanca"), 1) << "nothing registered by a refused run";
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM zelor_rh.funcionario WHERE username = 'OPERADOR4'"), 0);
}

// Roles belong to the whole server: each test's role has a name of its own and is dropped after.
struct Papel {
    // Held by reference: a Papel must be declared after the database it names so that it is
    // destroyed first and can still drop its role.
    TestDatabase& banco;
    // "OPTI_" plus ten upper-case hex digits of a fresh UUID keeps repeated or parallel runs on
    // the same server from sharing a role.
    std::string nome = "OPTI_" + QUuid::createUuid().toString(QUuid::Id128).left(10).toUpper().toStdString();
    // Runs on every exit from the test, including an assertion's early return; IF EXISTS covers
    // tests whose script never created the role.
    ~Papel() { banco.superuser()->run("DROP ROLE IF EXISTS \"" + nome + "\""); }
};

bool entra(const TestDatabase& banco, const std::string& usuario, const std::string& senha)
{
    try {
        // Opening a connection with the given login and password succeeds only if the server
        // accepts them; any exception, whatever its cause, counts as refused.
        zelor::db::Connection::open(banco.conninfo(usuario, senha, true));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

TEST(ScriptsTiTest, AnOperatorRegisteredTwiceKeepsThePasswordTypedTheFirstTime)
{
    TestDatabase banco;
    Papel papel{banco};
    // The login is passed in lower case while the checks below use the upper-case name, so the
    // script must upper-case it.
    const QStringList variaveis{"usuario=" + QString::fromStdString(papel.nome).toLower(), "nome=Daniel Alves", "empresa=1",
                                "linhas={1,2}"};
    // The same password is typed twice, one per line, since psql reads it from standard input
    // here.
    const Fim primeira = psql(banco, "novo-operador.sql", variaveis, "senha4\nsenha4\n");
    EXPECT_EQ(primeira.codigo, 0) << primeira.erros.toStdString();
    EXPECT_TRUE(primeira.saida.contains(QString::fromStdString("operator " + papel.nome + " ready"))) << primeira.saida.toStdString();
    EXPECT_TRUE(entra(banco, papel.nome, "senha4"));
    // Two production lines in linhas give two line-assignment rows.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM zelor_pcp.usuario_linha_producao WHERE usuario = '" + papel.nome + "'"), 2);

    // The second run types a different password, which must be ignored.
    const Fim segunda = psql(banco, "novo-operador.sql", variaveis, "outra\noutra\n");
    EXPECT_EQ(segunda.codigo, 0) << segunda.erros.toStdString();
    EXPECT_TRUE(segunda.saida.contains(QString::fromStdString("operator " + papel.nome + " is already registered (nothing changed")))
        << segunda.saida.toStdString();
    EXPECT_TRUE(entra(banco, papel.nome, "senha4")) << "the password stays";
    // The new password is rejected, showing the role was left as it was.
    EXPECT_FALSE(entra(banco, papel.nome, "outra"));
}

TEST(ScriptsTiTest, ARoleThatAlreadyExistsOnTheServerBecomesAnOperatorAndKeepsItsPassword)
{
    TestDatabase banco;
    Papel papel{banco};
    // The role exists with its own password before the script runs.
    banco.superuser()->run("CREATE ROLE \"" + papel.nome + "\" LOGIN PASSWORD 'antiga'");
    const Fim f = psql(banco, "novo-operador.sql",
                       {"usuario=" + QString::fromStdString(papel.nome), "nome=Daniel Alves", "empresa=1", "linhas={1}"}, "nova\nnova\n");
    EXPECT_EQ(f.codigo, 0) << f.erros.toStdString();
    EXPECT_TRUE(f.saida.contains(QString::fromStdString("the role " + papel.nome + " already existed on this server: its password is kept")))
        << f.saida.toStdString();
    EXPECT_TRUE(entra(banco, papel.nome, "antiga"));
    // Membership in zelor_user is read from the catalogue: the script grants the group even though
    // it keeps the role's password.
    EXPECT_EQ(conta(banco, "SELECT count(*) FROM pg_auth_members m JOIN pg_roles r ON r.oid = m.member JOIN pg_roles g"
                           " ON g.oid = m.roleid WHERE r.rolname = '" + papel.nome + "' AND g.rolname = 'zelor_user'"),
              1);
}

}  // namespace
