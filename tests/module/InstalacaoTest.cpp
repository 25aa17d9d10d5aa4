// The station as IT installs it: cmake --install into a folder of its own holds the host, the
// module, the translations, the sounds, the tools and the kiosk start; the kiosk unit's command
// starts the installed host on a virtual display from a configuration file.
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <vector>

#include <gtest/gtest.h>

namespace {

// cmake --install into a folder of the test's own.
void instala(const QTemporaryDir& prefixo)
{
    // An ASSERT inside a void helper only returns from the helper, so every caller wraps it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The install step gets up to two minutes
    // and installs from the existing build tree into the temporary prefix.
    QProcess instala;
    instala.start("cmake", {"--install", ZELOR_BUILD_DIR, "--prefix", prefixo.path()});
    ASSERT_TRUE(instala.waitForFinished(120000));
    ASSERT_EQ(instala.exitCode(), 0) << instala.readAllStandardError().toStdString();
}

TEST(InstalacaoTest, TheInstalledKioskStartsTheInstalledHostFromItsConfigurationFile)
{
    QTemporaryDir prefixo;
    // A failed install stops the test here rather than going on to check files in an empty prefix.
    ASSERT_NO_FATAL_FAILURE(instala(prefixo));
    const QDir p(prefixo.path());
    // Each expected file is checked with EXPECT rather than ASSERT, so one run reports every
    // missing file, and the streamed path names it.
    for (const char* arquivo :
         {"lib/zelor-etiquetas/zelor-host", "lib/zelor-etiquetas/libzelor_etiquetas.so", "lib/zelor-etiquetas/translations/zelor_es.qm",
          "lib/zelor-etiquetas/translations/zelor_en.qm", "lib/zelor-etiquetas/Erro.wav", "lib/zelor-etiquetas/Ok.wav",
          "lib/zelor-etiquetas/ferramentas/printer-sink", "lib/zelor-etiquetas/ferramentas/scale-sim",
          "lib/zelor-etiquetas/ferramentas/station-load", "lib/zelor-etiquetas/zelor-quiosque", "bin/zelor-host",
          "lib/systemd/system/zelor-estacao.service", "share/zelor-etiquetas/estacao.conf",
          "share/zelor-etiquetas/scripts/install-schema.sh", "share/zelor-etiquetas/scripts/it/nova-estacao.sql"})
        EXPECT_TRUE(QFileInfo(p.filePath(arquivo)).isFile()) << arquivo;

    // The unit's command, with a configuration file of the test's own.
    QFile unidade(p.filePath("lib/systemd/system/zelor-estacao.service"));
    ASSERT_TRUE(unidade.open(QIODevice::ReadOnly));
    // The unit must hold a whole line "ExecStart=<program> /etc/zelor/estacao.conf". The captured
    // program must be the kiosk under this test's prefix, so the unit is written with the install
    // prefix. The same capture is used below to start the kiosk.
    const auto m = QRegularExpression("^ExecStart=(\\S+) /etc/zelor/estacao.conf$", QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(unidade.readAll()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), p.filePath("lib/zelor-etiquetas/zelor-quiosque"));

    // The configuration names the connection, the workstation, language 3, company 1 and a log
    // inside the temporary folder. The log is read back below to see that those values reached the
    // host.
    zelor::test::TestDatabase database;
    QTemporaryDir pasta;
    QFile conf(pasta.filePath("estacao.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(("# test\nZELOR_CONEXAO=" + database.conninfo("postgres", "") + "\nClientName=ESTACAO01\nZELOR_IDIOMA=3\nZELOR_EMPRESA=1\n"
                "ZELOR_REGISTRO=" + pasta.filePath("estacao.log").toStdString() + "\n")
                   .c_str());
    conf.close();
    const QString imagem = pasta.filePath("login.png");
    QProcess quiosque;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The inherited platform setting is dropped so the host uses the X display that xvfb-run
    // provides.
    env.remove("QT_QPA_PLATFORM");
    env.insert("ZELOR_HOST_SEM_DIALOGO", "1");
    // Leak detection is off so a sanitizer leak report cannot change the exit code checked below.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    quiosque.setProcessEnvironment(env);
    // -a lets xvfb-run pick a free display. The kiosk takes the configuration path first. The
    // capture option with the image path must lead to the login window being saved, as the output
    // and file checks below require.
    quiosque.start("xvfb-run", {"-a", m.captured(1), conf.fileName(), "--captura", imagem});
    // Ninety seconds covers the virtual display, the host start and the database session.
    ASSERT_TRUE(quiosque.waitForFinished(90000));
    EXPECT_EQ(quiosque.exitCode(), 0) << quiosque.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(quiosque.readAllStandardOutput()).contains("janela \"Login\" gravada em " + imagem));
    EXPECT_GT(QFileInfo(imagem).size(), 0);
    QFile registro(pasta.filePath("estacao.log"));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    // This log line shows that the file's ClientName, company and language reached the station
    // that was started.
    EXPECT_TRUE(registro.readAll().contains("estação \"ESTACAO01\", empresa 1, idioma 3"));

    // A password in the configuration file is refused before anything starts.
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("ZELOR_CONEXAO=host=db1 user=OPERADOR1 password=segredo\n");
    conf.close();
    QProcess recusado;
    recusado.start(m.captured(1), {conf.fileName()});
    ASSERT_TRUE(recusado.waitForFinished(30000));
    // 78 is the status that the unit's RestartPreventExitStatus names in the next test, so the
    // service does not start again a station whose file holds a password.
    EXPECT_EQ(recusado.exitCode(), 78);
    EXPECT_TRUE(recusado.readAllStandardError().contains("holds a password"));
}

// codigo stays -1 when the program timed out or did not end normally, so a test expecting a real
// exit code fails on it.
struct Fim {
    int codigo = -1;
    QString saida, erros;
};

// Waits 30 s. On a timeout it kills the program and waits for it, so no child outlives the test.
// It then records a non-fatal failure and returns the default Fim.
Fim executa(const QString& programa, const QStringList& argumentos, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(programa, argumentos);
    Fim f;
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << programa.toStdString() << " did not end";
        return f;
    }
    // exitCode only means something after a normal exit; a crash or signal is mapped to -1.
    f.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.saida = QString::fromUtf8(p.readAllStandardOutput());
    f.erros = QString::fromUtf8(p.readAllStandardError());
    return f;
}

// The kiosk after each end of the host. The installed host is replaced by a stand-in that ends
// with the codes listed, one per start, and notes its arguments: the real host's ends (a logoff
// by the operator, a closed screen, a failure) are each tested where they happen.
TEST(InstalacaoTest, TheKioskReturnsToThePromptAfterALogoffAndLeavesEveryOtherEndToTheService)
{
    QTemporaryDir prefixo;
    ASSERT_NO_FATAL_FAILURE(instala(prefixo));
    const QDir p(prefixo.path());
    const QString quiosque = p.filePath("lib/zelor-etiquetas/zelor-quiosque");
    QTemporaryDir pasta;
    const QString codigos = pasta.filePath("codigos"), inicios = pasta.filePath("inicios");
    // The installed host is removed and a shell script is written at the same path, so the kiosk
    // starts it unchanged. Each start appends its arguments to inicios, takes the first line of
    // codigos as its exit code and deletes that line, so successive starts use the list in order.
    QFile host(p.filePath("lib/zelor-etiquetas/zelor-host"));
    ASSERT_TRUE(host.remove());
    ASSERT_TRUE(host.open(QIODevice::WriteOnly));
    host.write(("#!/bin/sh\necho \"$*\" >> '" + inicios + "'\n"
                "codigo=$(head -n 1 '" + codigos + "'); sed -i 1d '" + codigos + "'\nexit \"$codigo\"\n").toUtf8());
    host.close();
    // Owner-only execute is enough because the kiosk runs as the same user as the test.
    host.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile conf(pasta.filePath("estacao.conf"));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    // The connection holds no password, since the first test shows the kiosk refusing one with 78
    // before starting the host.
    conf.write("ZELOR_CONEXAO=host=db1 dbname=producao\nClientName=ESTACAO01\nZELOR_IDIOMA=1\nZELOR_EMPRESA=1\n");
    conf.close();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The kiosk must build the last-operator path from STATE_DIRECTORY; every recorded argument
    // list below is checked against it.
    env.insert("STATE_DIRECTORY", pasta.filePath("estado"));

    struct Caso {
        QList<int> codigos;
        int saida;
        int inicios;
        const char* ultimaMensagem;
    };
    // Each case lists the script's exit codes in start order, then the kiosk's expected exit code,
    // its number of starts and the end of its last error line. In the first case, each 10 is a
    // logoff and the kiosk starts the host again; the third start ends with 0, so the kiosk ends
    // with 0 after three starts. Codes 4, 7 and 2 pass through, and only 4 carries the restart
    // note. In the last case, 64 after a logoff becomes 78.
    const Caso casos[] = {
        {{10, 10, 0}, 0, 3, "the station was closed; the service starts it again"},
        {{10, 4}, 4, 2, "the station ended with exit code 4; the service starts it again"},
        {{7}, 7, 1, "the station ended with exit code 7"},
        {{2}, 2, 1, "the station ended with exit code 2"},
        {{10, 64}, 78, 2, "the host refused an argument taken from"},
    };
    for (const Caso& c : casos) {
        // The trace prints the code list so that a failure names its case.
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.codigos.begin(), c.codigos.end())));
        QFile lista(codigos);
        ASSERT_TRUE(lista.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The list is rewritten for each case because the script deletes lines as it runs; a
        // leftover line would shift the next case's codes.
        for (int codigo : c.codigos) lista.write(QByteArray::number(codigo) + "\n");
        lista.close();
        // Removed so the line count below covers only this case's starts.
        QFile::remove(inicios);
        const Fim f = executa(quiosque, {conf.fileName()}, env);
        EXPECT_EQ(f.codigo, c.saida) << f.erros.toStdString();
        // Only the last line of the trimmed stderr is compared, so earlier logoff messages cannot
        // hide a wrong final one.
        EXPECT_TRUE(f.erros.trimmed().split('\n').last().contains(c.ultimaMensagem)) << f.erros.toStdString();
        // There must be one logoff message per 10 in the list: the kiosk reports each logoff and
        // goes back to the prompt.
        EXPECT_EQ(f.erros.count("the operator logged off; the prompt waits for the next operator"), c.codigos.count(10));
        QFile lidos(inicios);
        ASSERT_TRUE(lidos.open(QIODevice::ReadOnly));
        const QStringList linhas = QString::fromUtf8(lidos.readAll()).trimmed().split('\n');
        EXPECT_EQ(linhas.size(), c.inicios);
        // Every start gets the same arguments built from the configuration: connection, language,
        // company, the operator prompt and the last-operator file under STATE_DIRECTORY.
        for (const QString& l : linhas)
            EXPECT_EQ(l, "--conexao host=db1 dbname=producao --idioma 1 --empresa 1 --pede-operador --ultimo-operador " +
                             pasta.filePath("estado/ultimo-operador"));
    }

    // The service starts the station again after every end but a configuration error.
    QFile unidade(p.filePath("lib/systemd/system/zelor-estacao.service"));
    ASSERT_TRUE(unidade.open(QIODevice::ReadOnly));
    const QString u = QString::fromUtf8(unidade.readAll());
    // Each setting must be a whole line. With Restart=always and RestartPreventExitStatus=78,
    // systemd starts the station again after every end except status 78. StateDirectory makes
    // systemd set the STATE_DIRECTORY variable that the cases above set by hand.
    for (const char* linha : {"Restart=always", "RestartPreventExitStatus=78", "StateDirectory=zelor-estacao"})
        EXPECT_TRUE(u.contains(QRegularExpression("^" + QRegularExpression::escape(linha) + "$", QRegularExpression::MultilineOption)))
            << linha;
}

// The kiosk's own arguments and the configuration errors it finds before starting anything.
TEST(InstalacaoTest, TheKioskAnswersHelpAndVersionAndRefusesAWrongConfigurationWithCode78)
{
    QTemporaryDir prefixo;
    ASSERT_NO_FATAL_FAILURE(instala(prefixo));
    const QString quiosque = QDir(prefixo.path()).filePath("lib/zelor-etiquetas/zelor-quiosque");
    const Fim ajuda = executa(quiosque, {"--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_TRUE(ajuda.saida.startsWith("zelor-quiosque: starts the label station")) << ajuda.saida.toStdString();
    EXPECT_TRUE(ajuda.saida.contains("Exit codes:"));
    // The help must not show shell source such as set -eu.
    EXPECT_FALSE(ajuda.saida.contains("set -eu"));
    const Fim versao = executa(quiosque, {"--version"});
    EXPECT_EQ(versao.codigo, 0);
    // The version line must begin with the program name and a major.minor number.
    EXPECT_TRUE(versao.saida.contains(QRegularExpression("^zelor-quiosque \\d+\\.\\d+"))) << versao.saida.toStdString();
    const Fim opcao = executa(quiosque, {"--configuracao"});
    // An unknown option gives 64, kept apart from 78 for a bad configuration.
    EXPECT_EQ(opcao.codigo, 64);
    EXPECT_TRUE(opcao.erros.contains("unknown option --configuracao"));

    QTemporaryDir pasta;
    struct Caso {
        const char* conteudo;
        const char* mensagem;
    };
    // One case each: a language outside 1 to 3, a company that is not a number, a missing
    // ClientName and a key the kiosk does not know.
    const Caso casos[] = {
        {"ClientName=E1\nZELOR_IDIOMA=4\n", "ZELOR_IDIOMA must be 1 (Portuguese), 2 (Spanish) or 3 (English), not \"4\""},
        {"ClientName=E1\nZELOR_EMPRESA=um\n", "ZELOR_EMPRESA must be a company number, not \"um\""},
        {"ZELOR_IDIOMA=1\n", "ClientName (this workstation's name) is missing"},
        {"ClientName=E1\nZELOR_USUARIO=OPERADOR1\n", "unknown line: ZELOR_USUARIO"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conteudo);
        QFile conf(pasta.filePath("estacao.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(c.conteudo);
        conf.close();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // ClientName is removed from the environment so that a value from the test runner cannot
        // take the place of the file's missing one.
        env.remove("ClientName");
        const Fim f = executa(quiosque, {conf.fileName()}, env);
        EXPECT_EQ(f.codigo, 78);
        EXPECT_TRUE(f.erros.contains(QString::fromUtf8(c.mensagem))) << f.erros.toStdString();
    }
    // A configuration file that does not exist is also a configuration error.
    const Fim semArquivo = executa(quiosque, {pasta.filePath("nao-existe.conf")});
    EXPECT_EQ(semArquivo.codigo, 78);
}

}  // namespace
