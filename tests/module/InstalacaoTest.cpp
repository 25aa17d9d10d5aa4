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

#include <gtest/gtest.h>

namespace {

TEST(InstalacaoTest, TheInstalledKioskStartsTheInstalledHostFromItsConfigurationFile)
{
    QTemporaryDir prefixo;
    QProcess instala;
    instala.start("cmake", {"--install", ZELOR_BUILD_DIR, "--prefix", prefixo.path()});
    ASSERT_TRUE(instala.waitForFinished(120000));
    ASSERT_EQ(instala.exitCode(), 0) << instala.readAllStandardError().toStdString();
    const QDir p(prefixo.path());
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
    const auto m = QRegularExpression("^ExecStart=(\\S+) /etc/zelor/estacao.conf$", QRegularExpression::MultilineOption)
                       .match(QString::fromUtf8(unidade.readAll()));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_EQ(m.captured(1), p.filePath("lib/zelor-etiquetas/zelor-quiosque"));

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
    env.remove("QT_QPA_PLATFORM");
    env.insert("ZELOR_HOST_SEM_DIALOGO", "1");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    quiosque.setProcessEnvironment(env);
    quiosque.start("xvfb-run", {"-a", m.captured(1), conf.fileName(), "--captura", imagem});
    ASSERT_TRUE(quiosque.waitForFinished(90000));
    EXPECT_EQ(quiosque.exitCode(), 0) << quiosque.readAllStandardError().toStdString();
    EXPECT_TRUE(QString::fromUtf8(quiosque.readAllStandardOutput()).contains("janela \"Login\" gravada em " + imagem));
    EXPECT_GT(QFileInfo(imagem).size(), 0);
    QFile registro(pasta.filePath("estacao.log"));
    ASSERT_TRUE(registro.open(QIODevice::ReadOnly));
    EXPECT_TRUE(registro.readAll().contains("estação \"ESTACAO01\", empresa 1, idioma 3"));

    // A password in the configuration file is refused before anything starts.
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
    conf.write("ZELOR_CONEXAO=host=db1 user=OPERADOR1 password=segredo\n");
    conf.close();
    QProcess recusado;
    recusado.start(m.captured(1), {conf.fileName()});
    ASSERT_TRUE(recusado.waitForFinished(30000));
    EXPECT_EQ(recusado.exitCode(), 78);
    EXPECT_TRUE(recusado.readAllStandardError().contains("holds a password"));
}

}  // namespace
