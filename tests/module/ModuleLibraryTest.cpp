// The built module as the host sees it: loaded with dlopen, driven through its three exports.
#include "core/Traducao.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCoreApplication>

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <libpq-fe.h>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using LoginFn = void (*)(void*, bool);
using LibExitFn = int (*)();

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
    PGconn* session = PQconnectdb(database.conninfo("OPERADOR1", "senha1").c_str());
    ASSERT_EQ(PQstatus(session), CONNECTION_OK);
    PQclear(PQexec(session, "SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1);"
                            "INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES"
                            " ('*BDE*LANGUAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '1', 2)"));

    void* module = dlopen(ZELOR_MODULE_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(module, "DBSync"));
    auto login = reinterpret_cast<LoginFn>(dlsym(module, "Ex_F_ImpressaoEtiquetasLogin"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(module, "LibExit"));
    ASSERT_TRUE(dbSync && login && libExit);

    dbSync(nullptr, session, nullptr);
    EXPECT_EQ(scalar(session, "SELECT count(*) FROM zelor.zelor_session WHERE name LIKE '*BDE*%'"), "0");
    EXPECT_EQ(QCoreApplication::translate("zelor::login::TF_ImpressaoEtiquetasLogin", "Login"), "Login");
    EXPECT_EQ(QCoreApplication::translate("zelor::module::TF_Erro", "Mensagem"), "Message") << "English is applied";
    EXPECT_EQ(zelor::tr("Peso inválido!\nDeve estar entre %1 Kg e %2 Kg", {"10,000", "12,000"}),
              "Invalid weight!\nIt must be between 10,000 Kg and 12,000 Kg")
        << "the engine's operator messages too";

    QString title;
    zelor::test::onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    login(nullptr, true);
    EXPECT_EQ(title, "Login");

    EXPECT_EQ(libExit(), 0);
    EXPECT_EQ(libExit(), 0);
    EXPECT_EQ(PQstatus(session), CONNECTION_OK) << "the module never closes the host's session";
    dlclose(module);
    PQfinish(session);
}

}  // namespace
