#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace zelor::db;
using zelor::test::TestDatabase;

namespace {

TEST(ConnectionTest, EveryRoleButTheSuperuserNeedsItsPasswordOverSocketAndTcp)
{
    TestDatabase database;
    for (bool tcp : {false, true}) {
        SCOPED_TRACE(tcp ? "tcp" : "socket");
        EXPECT_NO_THROW(Connection::open(database.conninfo("OPERADOR2", "senha2", tcp)));
        EXPECT_THROW(Connection::open(database.conninfo("OPERADOR2", "errada", tcp)), DbError);
        EXPECT_THROW(Connection::open(database.conninfo("OPERADOR2", "", tcp)), DbError);
    }
    EXPECT_NO_THROW(database.superuser());
    EXPECT_THROW(Connection::open(database.conninfo("postgres", "", true)), DbError);
}

TEST(ConnectionTest, ABorrowedHandleStaysOpenForItsOwner)
{
    TestDatabase database;
    PGconn* host = PQconnectdb(database.conninfo("OPERADOR1", "senha1").c_str());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    {
        auto borrowed = Connection::borrow(host);
        Query q(borrowed);
        q.setSql("SELECT session_user AS u");
        q.open();
        EXPECT_EQ(q.field("u").toString(), "OPERADOR1");
    }
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);
    PGresult* r = PQexec(host, "SELECT 1");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    PQclear(r);
    PQfinish(host);
}

// Two threads share one connection; each repeatedly writes its own session setting and reads it
// back within one lease. Without the lease, the other thread's write could land in between.
TEST(ConnectionTest, ALeaseKeepsASequenceFromBeingInterleaved)
{
    TestDatabase database;
    auto shared = database.operatorSession();
    std::atomic<int> mismatches{0};
    std::atomic<int> rounds{0};
    auto worker = [&](const std::string& mine) {
        for (int i = 0; i < 200; ++i) {
            auto lease = shared->lease();
            Query set(shared);
            set.setSql("SELECT set_config('teste.valor', :v, false)");
            set.setText("v", mine);
            set.open();
            Query get(shared);
            get.setSql("SELECT current_setting('teste.valor') AS v");
            get.open();
            if (get.field("v").toString() != mine) ++mismatches;
            ++rounds;
        }
    };
    std::thread a(worker, "A"), b(worker, "B");
    a.join();
    b.join();
    EXPECT_EQ(rounds.load(), 400);
    EXPECT_EQ(mismatches.load(), 0);
}

TEST(ConnectionTest, ATransactionWithoutCommitIsRolledBack)
{
    TestDatabase database;
    auto c = database.operatorSession();
    auto count = [&] {
        Query q(c);
        q.setSql("SELECT count(*) AS n FROM zelor.clausula_in WHERE chave = 90");
        q.open();
        return *q.field("n").toInteger();
    };
    const auto before = count();
    try {
        Transaction t(c);
        c->run("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (90, 'a')");
        throw std::runtime_error("falha no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(count(), before);
    {
        Transaction t(c);
        c->run("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (90, 'b')");
        t.commit();
    }
    EXPECT_EQ(count(), before + 1);
}

void terminate(const TestDatabase& database, Connection& c)
{
    database.encerraSessao(TestDatabase::pidDe(c));
}

std::string scalar(Connection& c, const std::string& sql)
{
    return c.execute(sql, {}).value(0, 0).toString();
}

// The statement that meets the lost session fails (nothing is retried); the session comes back
// by itself as it was set up, with the temporary lists the station still holds.
TEST(ConnectionTest, ALostSessionFailsItsStatementThenComesBackAsItWasSetUp)
{
    TestDatabase database;
    auto c = database.operatorSession();
    c->setSessionSetup([](Connection& s) {
        s.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(7)");
    });
    c->run("SELECT zelor.pkg_zelor_set_empresa(7)");
    c->execute("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (3, 'D')", {});
    c->rememberListRow(3, "CARACTER", "D");
    c->rememberListRow(4, "NUMERO", "12");
    c->forgetList(4);
    std::atomic<int> avisos{0};
    c->setStateListener([&](bool) { ++avisos; });
    const std::string antes = scalar(*c, "SELECT pg_backend_pid()");

    terminate(database, *c);
    try {
        c->run("SELECT 1");
        FAIL() << "a statement ran on a terminated session";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.sqlState() << " " << e.what();
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    ASSERT_TRUE(c->waitConnected(std::chrono::seconds(20)));
    EXPECT_TRUE(c->isOpen());
    EXPECT_NE(scalar(*c, "SELECT pg_backend_pid()"), antes);
    EXPECT_EQ(scalar(*c, "SELECT zelor.pkg_zelor_get_empresa()"), "7");
    EXPECT_EQ(scalar(*c, "SELECT current_setting('datestyle')"), "ISO, DMY");
    EXPECT_EQ(scalar(*c, "SELECT string_agg(chave || caracter, ',') FROM zelor.clausula_in"), "3D");
    EXPECT_EQ(c->losses(), 1);
    EXPECT_EQ(c->reconnections(), 1);
    EXPECT_EQ(avisos, 2) << "lost, then back";
}

// A session on a server that stopped taking writes (a primary being demoted, a standby) is not
// kept: the write that meets it fails as a lost session, and the station reconnects through its
// host list to a server that takes writes; the next write works on a new backend.
TEST(ConnectionTest, ASessionOnAReadOnlyServerReconnectsInsteadOfFailingEveryWrite)
{
    TestDatabase database;
    auto c = database.operatorSession();
    c->run("SET default_transaction_read_only = on");  // what the server says when it turns read-only
    const std::string antes = scalar(*c, "SELECT pg_backend_pid()");
    try {
        c->execute("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (5, 'R')", {});
        FAIL() << "a write ran on a read-only session";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.sqlState() << " " << e.what();
    }
    ASSERT_TRUE(c->waitConnected(std::chrono::seconds(20)));
    EXPECT_NE(scalar(*c, "SELECT pg_backend_pid()"), antes) << "a new session";
    EXPECT_NO_THROW(c->execute("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (5, 'R')", {}));
    EXPECT_EQ(scalar(*c, "SELECT string_agg(chave || caracter, ',') FROM zelor.clausula_in"), "5R");
    EXPECT_EQ(c->losses(), 1);
}

// A unit of work that loses its session fails as a whole: its later statements fail too, also
// when the server is back, and the reconnection completes only when the unit has ended.
TEST(ConnectionTest, ALossInsideAUnitOfWorkFailsTheWholeUnit)
{
    TestDatabase database;
    auto c = database.operatorSession();
    try {
        Transaction t(c);
        c->execute("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (5, 'a')", {});
        terminate(database, *c);
        EXPECT_THROW(c->execute("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (5, 'b')", {}), DbError);
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the server is reachable again
        try {
            c->execute("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (5, 'c')", {});
            ADD_FAILURE() << "a statement of the lost unit ran on the new session";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.connectionLost());
        }
        t.commit();
        ADD_FAILURE() << "the lost unit committed";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.connectionLost()) << e.what();
    }
    ASSERT_TRUE(c->waitConnected(std::chrono::seconds(20)));
    EXPECT_EQ(scalar(*c, "SELECT count(*) FROM zelor.clausula_in WHERE chave = 5"), "0");
}

// A borrowed handle (the host's session) is reset in place: the host's pointer stays valid.
TEST(ConnectionTest, ABorrowedHandleIsResetInPlace)
{
    TestDatabase database;
    PGconn* host = PQconnectdb(database.conninfo("OPERADOR1", "senha1").c_str());
    ASSERT_EQ(PQstatus(host), CONNECTION_OK);
    {
        auto c = Connection::borrow(host);
        terminate(database, *c);
        EXPECT_THROW(c->run("SELECT 1"), DbError);
        ASSERT_TRUE(c->waitConnected(std::chrono::seconds(20)));
        EXPECT_EQ(c->handle(), host);
    }
    PGresult* r = PQexec(host, "SELECT session_user");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK);
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "OPERADOR1");
    PQclear(r);
    PQfinish(host);
}

}  // namespace
