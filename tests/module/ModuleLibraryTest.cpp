// The built module as the host sees it: loaded with dlopen, driven through its three exports.
#include "core/Traducao.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using LoginFn = void (*)(void*, bool);
using LibExitFn = int (*)();

// Returns the first column of the first row as text, or "?" when the query fails or yields no
// rows, so a failing query shows up in the comparison instead of crashing.
std::string scalar(PGconn* c, const char* sql)
{
    PGresult* r = PQexec(c, sql);
    std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "?";
    PQclear(r);
    return v;
}

TEST(ModuleLibraryTest, TheHostsSessionDrivesTheLoadedModule)
{
    zelor::test::TestDatabase database;
    qputenv("ClientName", "ESTACAO01");  // a workstation with its settings: the login opens without a warning
    PGconn* session = PQconnectdb(database.conninfo("OPERADOR1", "senha1").c_str());
    ASSERT_EQ(PQstatus(session), CONNECTION_OK);
    // These rows are the host's hand-over: language 3 and company 1, with n_value fixing their
    // order.
    PQclear(PQexec(session, "SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1);"
                            "INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES"
                            " ('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '1', 2)"));

    // RTLD_NOW resolves every symbol at load, so a missing dependency fails here. RTLD_LOCAL keeps
    // the module's symbols out of the global namespace.
    void* module = dlopen(ZELOR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto login = reinterpret_cast<LoginFn>(dlsym(module, "Ex_F_ImpressaoEtiquetasLogin"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(module, "LibExit"));
    // All three exports must resolve before any of them is called.
    ASSERT_TRUE(dbSync && login && libExit);

    // The host's PGconn goes in the second argument, with the other two null. Afterwards the *BDE*
    // rows must be gone and language 3 must be active.
    dbSync(nullptr, session, nullptr);
    EXPECT_EQ(scalar(session, "SELECT count(*) FROM zelor.zelor_session WHERE name LIKE '*BDE*%'"), "0");
    EXPECT_EQ(QCoreApplication::translate("zelor::login::TF_ImpressaoEtiquetasLogin", "Login"), "Login");
    // "Login" is the same word in English, so this message is the one that proves the English
    // translations were loaded.
    EXPECT_EQ(QCoreApplication::translate("zelor::module::TF_Erro", "Mensagem"), "Message") << "English is applied";
    EXPECT_EQ(zelor::tr("Peso inválido!\nDeve estar entre %1 Kg e %2 Kg", {"10,000", "12,000"}),
              "Invalid weight!\nIt must be between 10,000 Kg and 12,000 Kg")
        << "the engine's operator messages too";

    QString title;
    // The handler records the title and closes the next modal, so the modal login call returns
    // instead of blocking.
    zelor::test::onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    login(nullptr, true);
    EXPECT_EQ(title, "Login");

    // A second LibExit, after everything has been released, must still return 0.
    EXPECT_EQ(libExit(), 0);
    EXPECT_EQ(libExit(), 0);
    EXPECT_EQ(PQstatus(session), CONNECTION_OK) << "the module never closes the host's session";
    dlclose(module);
    PQfinish(session);
}

// The search dialog is created with the module, before the host's language is known: it follows
// the language that DBSync chooses, and every later change.
TEST(ModuleLibraryTest, TheSearchDialogSpeaksTheHostsLanguage)
{
    zelor::test::TestDatabase database;
    PGconn* session = PQconnectdb(database.conninfo("OPERADOR1", "senha1").c_str());
    ASSERT_EQ(PQstatus(session), CONNECTION_OK);
    void* module = dlopen(ZELOR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(module, "LibExit"));
    ASSERT_TRUE(dbSync && libExit);

    struct Case { const char* language; const char* title; const char* cancel; const char* containing; const char* upper; };
    // The order 2, 3, 1 makes each pass change the language, including the return to 1.
    const Case cases[] = {
        {"2", "Búsqueda ", "&Cancelar", "Conteniendo", "&Mayúsculas"},
        {"3", "Search ", "&Cancel", "Containing", "&Upper case"},
        {"1", "Pesquisa ", "&Cancela", "Contendo", "&Maiúsculas"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Each pass inserts only the language row. DBSync deletes it again, so the next pass
        // starts from an empty table.
        PQclear(PQexec(session, (std::string("INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '") +
                                 c.language + "', 1)").c_str()));
        dbSync(nullptr, session, nullptr);
        QWidget* dialog = nullptr;
        // The module created the dialog, so it is found among the top-level widgets by object
        // name.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == "F_PesquisaGlobal5") dialog = w;
        }
        ASSERT_NE(dialog, nullptr);
        // The title is polled for up to two seconds rather than read once.
        EXPECT_TRUE(zelor::test::waitUntil([&] { return dialog->windowTitle() == QString::fromUtf8(c.title); }, 2000))
            << dialog->windowTitle().toStdString();
        auto* cancela = dialog->findChild<QPushButton*>("B_Cancela");
        auto* comparacoes = dialog->findChild<QComboBox*>("ComboBox2");
        auto* maiusculas = dialog->findChild<QRadioButton*>("RadioMaiuscula");
        ASSERT_TRUE(cancela && comparacoes && maiusculas);
        EXPECT_EQ(cancela->text().toStdString(), c.cancel);
        // Item 2 is translated, while item 3, "=", must read the same in every language.
        EXPECT_EQ(comparacoes->itemText(2).toStdString(), c.containing);
        EXPECT_EQ(comparacoes->itemText(3).toStdString(), "=");
        EXPECT_EQ(maiusculas->text().toStdString(), c.upper);
    }
    EXPECT_EQ(libExit(), 0);
    dlclose(module);
    PQfinish(session);
}

// The host's --captura: the picture saved reports where; a picture that cannot be saved is a
// failure with a non-zero exit.
TEST(ModuleLibraryTest, TheHostsCaptureReportsWhetherThePictureWasSaved)
{
    zelor::test::TestDatabase database;
    QTemporaryDir pasta;
    struct Case { QString arquivo; bool gravada; };
    // Two cases: a path in an existing folder, and one under a folder that does not exist, where
    // the picture cannot be written.
    for (const Case& c : {Case{pasta.filePath("login.png"), true}, Case{pasta.filePath("nao-existe/login.png"), false}}) {
        SCOPED_TRACE(c.arquivo.toStdString());
        QProcess host;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // With the offscreen platform the host needs no display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("ZELOR_HOST_SEM_DIALOGO", "1");
        env.insert("ClientName", "ESTACAO01");
        env.insert("ASAN_OPTIONS", "detect_leaks=0");  // the exit code is what this test reads
        host.setProcessEnvironment(env);
        // The host is given the connection string, the module path and the capture path directly,
        // with no kiosk in between.
        host.start(ZELOR_HOST_PATH, {"--conexao", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")),
                                     "--modulo", ZELOR_MODULE_PATH, "--captura", c.arquivo});
        ASSERT_TRUE(host.waitForFinished(90000)) << "the host did not end";
        const QString saida = QString::fromUtf8(host.readAllStandardOutput());
        const QString erros = QString::fromUtf8(host.readAllStandardError());
        // Both cases must end normally, so a failed save is reported through the exit code and not
        // as a crash.
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        if (c.gravada) {
            EXPECT_EQ(host.exitCode(), 0) << erros.toStdString();
            EXPECT_TRUE(saida.contains("gravada em " + c.arquivo)) << saida.toStdString();
            EXPECT_GT(QFileInfo(c.arquivo).size(), 0);
        } else {
            EXPECT_NE(host.exitCode(), 0);
            EXPECT_FALSE(saida.contains("gravada em")) << saida.toStdString();
            EXPECT_TRUE(erros.contains("não pôde ser gravada em " + c.arquivo)) << erros.toStdString();
            // A save that failed must leave no file behind.
            EXPECT_FALSE(QFileInfo::exists(c.arquivo));
        }
    }
}

}  // namespace
