#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <atomic>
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

TEST(ConnectionTest, ALostConnectionFailsWithAMessageInsteadOfCrashing)
{
    TestDatabase database;
    auto c = database.operatorSession();
    // Only this test's own session: other tests run beside it on the same cluster.
    c->run("SELECT set_config('application_name', 'sessao_a_derrubar', false)");
    database.superuser()->run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '" + database.name() +
                              "' AND application_name = 'sessao_a_derrubar'");
    Query q(c);
    q.setSql("SELECT 1");
    try {
        q.open();
        FAIL() << "a statement ran on a terminated session";
    } catch (const DbError& e) {
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_FALSE(c->isOpen());
}

}  // namespace
