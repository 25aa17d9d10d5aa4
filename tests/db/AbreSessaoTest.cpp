#include "db/AbreSessao.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <chrono>

using namespace zelor::db;
using zelor::test::TestDatabase;

namespace {

// Walks libpq's option list for this connection until the entry with a null keyword. The result is
// empty when the option is absent or has no value, and the list is freed before returning.
std::string parametro(PGconn* c, const char* chave)
{
    std::string valor;
    PQconninfoOption* opcoes = PQconninfo(c);
    for (PQconninfoOption* o = opcoes; o && o->keyword; ++o)
        if (std::string(o->keyword) == chave && o->val) valor = o->val;
    PQconninfoFree(opcoes);
    return valor;
}

std::string mostra(Connection& c, const std::string& nome)
{
    // current_setting returns the server's display form, so a 60-second limit reads back as
    // "1min".
    return c.execute("SELECT current_setting($1)", {nome}).value(0, 0).toString();
}

// Every session the station opens has the time limits, unless its connection string sets its own.
TEST(AbreSessaoTest, SessionsHaveTheStationsTimeLimitsUnlessTheConnectionStringSaysOtherwise)
{
    TestDatabase database;
    struct Caso {
        const char* acrescimo;
        const char* tempoConexao;
        const char* tempoComando;
    };
    // Each suffix is appended to the station's connection string. A suffix that sets one limit
    // changes only that value, and the other keeps the station's default.
    for (const Caso& c : {Caso{"", "10", "1min"}, Caso{" connect_timeout=3", "3", "1min"},
                          Caso{" options='-c statement_timeout=5s'", "10", "5s"}}) {
        SCOPED_TRACE(c.acrescimo);
        auto sessao = Connection::open(database.conninfo("OPERADOR1", "senha1") + c.acrescimo);
        EXPECT_EQ(parametro(sessao->handle(), "connect_timeout"), c.tempoConexao);
        EXPECT_EQ(mostra(*sessao, "statement_timeout"), c.tempoComando);
        // The appended options must not displace the user given in the connection string.
        EXPECT_EQ(sessao->execute("SELECT session_user", {}).value(0, 0).toString(), "OPERADOR1")
            << "the connection string's user still applies";
    }
}

// The host's session (a borrowed handle) reset in place after a loss keeps its time limit: the
// reset sends the same options again.
TEST(AbreSessaoTest, AResetSessionKeepsItsStatementTimeLimit)
{
    TestDatabase database;
    // The raw handle is opened by abreSessao, as the host would open it, and lent to a Connection
    // below.
    PGconn* host = abreSessao(database.conninfo("OPERADOR1", "senha1"));
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    {
        auto c = Connection::borrow(host);
        // Ending the server process makes the next command fail. waitConnected then gives the
        // reset up to 20 seconds.
        database.encerraSessao(TestDatabase::pidDe(*c));
        EXPECT_THROW(c->run("SELECT 1"), DbError);
        ASSERT_TRUE(c->waitConnected(std::chrono::seconds(20)));
        EXPECT_EQ(mostra(*c, "statement_timeout"), "1min");
    }
    // The handle was opened here, so it is finished here, after the borrowing Connection has left
    // its scope.
    PQfinish(host);
}

}  // namespace
