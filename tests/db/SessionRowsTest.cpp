#include "db/DbError.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

using namespace zelor::db;
using zelor::test::TestDatabase;

namespace {

void insertListRow(const std::shared_ptr<Connection>& c, int key, const std::string& value)
{
    Query q(c);
    q.setSql("INSERT INTO ZELOR.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( :CHAVE , :DADOS )");
    q.setInteger("CHAVE", key);
    q.setText("DADOS", value);
    q.execute();
}

std::vector<std::string> listRows(const std::shared_ptr<Connection>& c, int key)
{
    Query q(c);
    q.setSql("SELECT CARACTER FROM ZELOR.CLAUSULA_IN WHERE CHAVE = :CHAVE ORDER BY CARACTER");
    q.setInteger("CHAVE", key);
    q.open();
    std::vector<std::string> out;
    for (; !q.eof(); q.next()) out.push_back(q.field("caracter").toString());
    return out;
}

std::string sessionKey(const std::shared_ptr<Connection>& c)
{
    Query q(c);
    q.setSql("SELECT zelor.sessao_atual() AS k, pg_backend_pid() AS pid");
    q.open();
    return q.field("k").toString();
}

TEST(SessionRowsTest, TwoSessionsNeverSeeOrDeleteEachOthersListRows)
{
    TestDatabase database;
    auto a = database.operatorSession("OPERADOR1", "senha1");
    auto b = database.operatorSession("OPERADOR1", "senha1");  // same user, other session
    insertListRow(a, 0, "D");
    insertListRow(a, 0, "T");
    insertListRow(b, 0, "M");
    EXPECT_EQ(listRows(a, 0), (std::vector<std::string>{"D", "T"}));
    EXPECT_EQ(listRows(b, 0), (std::vector<std::string>{"M"}));

    Query clear(b);
    clear.setSql("DELETE FROM ZELOR.CLAUSULA_IN WHERE CHAVE = :Chave");
    clear.setInteger("Chave", 0);
    EXPECT_EQ(clear.execute(), 1);
    EXPECT_EQ(listRows(a, 0), (std::vector<std::string>{"D", "T"}));
}

TEST(SessionRowsTest, HostSessionRowsAreTheSessionsOwn)
{
    TestDatabase database;
    auto host = database.operatorSession();
    auto other = database.operatorSession();
    host->run("INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES ('*BDE*LANGUAGE', '3', 1)");
    Query q(other);
    q.setSql("SELECT count(*) AS n FROM zelor.zelor_session WHERE name LIKE '*BDE*%'");
    q.open();
    EXPECT_EQ(q.field("n").toInteger(), 0);
    Query mine(host);
    mine.setSql("SELECT c_value FROM zelor.zelor_session WHERE name LIKE '*BDE*%' ORDER BY n_value");
    mine.open();
    EXPECT_EQ(mine.field("c_value").toString(), "3");
}

// A session whose backend pid is the pid of an ended session must not inherit its rows: the
// key also holds the backend's start time.
TEST(SessionRowsTest, ANewSessionWithAReusedPidInheritsNothing)
{
    TestDatabase database;
    auto session = database.operatorSession();
    const std::string key = sessionKey(session);
    const std::string pid = key.substr(0, key.find('@'));
    const std::string endedSession = pid + "@915148800000000";  // started in 1999

    auto admin = database.superuser();
    Query plant(admin);
    plant.setSql("INSERT INTO zelor.clausula_in_dados (sessao, chave, caracter) VALUES (:s, 0, 'X')");
    plant.setText("s", endedSession);
    plant.execute();

    EXPECT_TRUE(listRows(session, 0).empty());

    // The next session that starts clears the rows of sessions that no longer exist.
    auto next = database.operatorSession();
    (void)sessionKey(next);
    Query left(admin);
    left.setSql("SELECT count(*) AS n FROM zelor.clausula_in_dados WHERE sessao = :s");
    left.setText("s", endedSession);
    left.open();
    EXPECT_EQ(left.field("n").toInteger(), 0);
}

// Keys are the same whatever the time zone or date style of the session that computes them: a
// session in another time zone must not take live sessions for ended ones and clear their rows.
TEST(SessionRowsTest, ASessionInAnotherTimeZoneKeepsOtherSessionsRows)
{
    TestDatabase database;
    auto a = database.operatorSession();
    insertListRow(a, 0, "D");
    auto tokyo = Connection::open(database.conninfo("OPERADOR1", "senha1"));
    tokyo->run("SET TIME ZONE 'Asia/Tokyo'; SET DateStyle = 'SQL, MDY'");
    insertListRow(tokyo, 0, "T");  // its first key: clears the sessions it takes for ended
    EXPECT_EQ(listRows(a, 0), std::vector<std::string>{"D"});
    EXPECT_EQ(listRows(tokyo, 0), std::vector<std::string>{"T"});
}

// The key is never taken from a setting a session can change, and the views are security
// barriers: a condition that raises an error never runs on another session's rows.
TEST(SessionRowsTest, ASessionCannotAdoptAnotherSessionsKeyNorLeakItsRows)
{
    TestDatabase database;
    auto a = database.operatorSession();
    insertListRow(a, 0, "SEGREDO");
    auto b = database.operatorSession();
    insertListRow(b, 0, "0");

    Query adopt(b);
    adopt.setSql("SELECT set_config('zelor.sessao_atual', :k, false), set_config('zelor.sessoes_limpas', :k, false)");
    adopt.setText("k", sessionKey(a));
    adopt.open();
    EXPECT_NE(sessionKey(b), sessionKey(a));
    EXPECT_EQ(listRows(b, 0), std::vector<std::string>{"0"});

    Query leaky(b);
    leaky.setSql("SELECT count(*) AS n FROM ZELOR.CLAUSULA_IN WHERE CAST(CARACTER AS integer) = 0");
    try {
        leaky.open();
        EXPECT_EQ(leaky.field("n").toInteger(), 1);
    } catch (const DbError& e) {
        ADD_FAILURE() << "the condition ran on another session's row: " << e.what();
    }
    EXPECT_EQ(listRows(a, 0), std::vector<std::string>{"SEGREDO"});
}

// Only a role that sees every session's start time may own the session functions.
TEST(SessionRowsTest, InstallingTheSchemaNeedsARoleThatSeesEverySession)
{
    TestDatabase database;
    auto admin = database.superuser();
    admin->run("DO $$ BEGIN IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zelor_instalador_teste') THEN "
               "CREATE ROLE zelor_instalador_teste NOLOGIN; END IF; END $$");
    std::ifstream in(ZELOR_SOURCE_DIR "/db/schema/010_base.sql");
    const std::string base((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(base.empty());
    admin->run("SET ROLE zelor_instalador_teste");
    try {
        admin->run(base);
        ADD_FAILURE() << "installed by a role that cannot see other sessions";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("pg_read_all_stats"), std::string::npos) << e.what();
    }
}

TEST(SessionRowsTest, TheTablesBehindTheViewsAreClosedToOperators)
{
    TestDatabase database;
    auto session = database.operatorSession();
    for (const char* table : {"zelor.clausula_in_dados", "zelor.zelor_session_dados",
                              "zelor_fis.inconsistencia_contabilizacao_dados"}) {
        Query q(session);
        q.setSql(std::string("SELECT count(*) FROM ") + table);
        EXPECT_THROW(q.open(), DbError) << table;
    }
}

}  // namespace
