/*
 * Exercises Query against a live test database through a fixture that opens an operator session,
 * registers it in the connection registry under kDataBase and clears the registry after each test.
 * A Query is built from a registry name or straight from a session. It takes its SQL as one string
 * or as a list of lines, has parameters bound by name, and then runs with open() for rows or
 * execute() for an affected-row count. The tests pin typed binding and read-back, day-first dates,
 * case-insensitive column lookup, row walking, parameter checks, the contents of errors and the
 * commit after each statement.
 */
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace zelor::db;
using zelor::test::TestDatabase;

namespace {

class QueryTest : public ::testing::Test {
protected:
    // Runs before each test on the fixture's fresh database; the registered session is what a
    // Query built from a name, rather than from a session, runs on.
    void SetUp() override
    {
        session = database.operatorSession();
        connections().add(kDataBase, session);
    }
    // Emptying the registry keeps a later test from resolving a name to this test's session once
    // its database object is gone.
    void TearDown() override { connections().clear(); }

    TestDatabase database;
    std::shared_ptr<Connection> session;
};

TEST_F(QueryTest, RunsOnTheNamedDatabaseWhateverTheCaseOfTheName)
{
    // Built from a name rather than a session, so the registry must map this spelling to the
    // session added in SetUp.
    Query q("data_base");
    // Each list entry becomes one line of the statement; the failure test below shows such lines
    // joined with newlines.
    q.setSql({"SELECT /*PRG# 4902*/ descricao", "  FROM zelor_ven.produto", " WHERE codigo_produto = :codigo"});
    q.setText("codigo", "1003");  // a number sent as text compares with the numeric column
    q.open();
    ASSERT_EQ(q.rowCount(), 1);
    // The column is looked up in upper case although the server reports it in lower case.
    EXPECT_EQ(q.field("DESCRICAO").toString(), "Filé mignon");
}

TEST_F(QueryTest, BindsEveryTypeAndReadsItBackTyped)
{
    // A temporary table lives only in this session, so it needs no cleanup and no other test sees
    // it.
    session->run("CREATE TEMP TABLE valores (t text, i bigint, n numeric, d timestamp, z numeric)");
    Query insert(session);
    insert.setSql("INSERT INTO valores (t, i, n, d, z) VALUES (:t, :i, :n, :d, :z)");
    insert.setText("t", "ação 'x'");
    // Its magnitude is 2^53 + 1, which a double cannot hold exactly, so the equality below fails
    // if the integer passes through floating point anywhere on its way.
    insert.setInteger("i", -9007199254740993LL);
    insert.setFloat("n", 18.35);
    insert.setDateTime("d", makeDateTime(2026, 12, 5, 14, 30, 15));
    // setNull sends an SQL NULL, read back below with isNull().
    insert.setNull("z");
    // execute() returns the number of rows the statement touched, one for this single-row insert.
    EXPECT_EQ(insert.execute(), 1);

    Query q(session);
    q.setSql("SELECT t, i, n, d, z FROM valores");
    q.open();
    EXPECT_EQ(q.field("t"), Variant("ação 'x'"));
    EXPECT_EQ(q.field("i"), Variant(-9007199254740993LL));
    // A numeric column is read as Floating, so the value is compared with EXPECT_DOUBLE_EQ rather
    // than exact equality.
    EXPECT_EQ(q.field("n").type(), Variant::Type::Floating);
    EXPECT_DOUBLE_EQ(*q.field("n").toDouble(), 18.35);
    EXPECT_EQ(q.field("d"), Variant(makeDateTime(2026, 12, 5, 14, 30, 15)));
    EXPECT_TRUE(q.field("z").isNull());
}

TEST_F(QueryTest, ADateAtMidnightIsReadDayFirst)
{
    // 05/12 is the fifth of December in this station, not the twelfth of May.
    Query q(session);
    // The same :d occurs twice; one binding fills both places.
    q.setSql("SELECT CAST(:d AS timestamp) AS d, extract(month FROM CAST(:d AS timestamp)) AS mes");
    q.setDateTime("d", makeDateTime(2026, 12, 5));
    q.open();
    EXPECT_EQ(q.field("d"), Variant(makeDateTime(2026, 12, 5)));
    // Month 12 shows the bound value was not read month-first, which would have swapped day and
    // month.
    EXPECT_EQ(q.field("mes").toInteger(), 12);
}

TEST_F(QueryTest, ColumnNamesComeBackAsTheServerGivesThemAndLookupIgnoresCase)
{
    Query q(session);
    // The raw string keeps the double quotes: quoted aliases keep their case, while the unquoted
    // alias Descricao is folded to lower case by the server.
    q.setSql(R"(SELECT codigo_produto "Código", descricao AS Descricao, 1 AS "PESO" FROM zelor_ven.produto LIMIT 1)");
    q.open();
    const Result& r = q.result();
    EXPECT_EQ(r.columnName(0), "Código");
    EXPECT_EQ(r.columnName(1), "descricao");
    EXPECT_EQ(r.columnName(2), "PESO");
    // Lookup ignores case even for the accented letter, matching Código.
    EXPECT_EQ(r.columnIndex("CÓDIGO"), 0);
    EXPECT_EQ(r.columnIndex("DESCRICAO"), 1);
    EXPECT_EQ(r.columnIndex("peso"), 2);
    // columnIndex reports an unknown name with -1, while field() on the same name throws DbError.
    EXPECT_EQ(r.columnIndex("missing"), -1);
    // The bare literal column reports Integer as its type.
    EXPECT_EQ(r.columnType(2), Variant::Type::Integer);
    EXPECT_THROW(q.field("missing"), DbError);
}

TEST_F(QueryTest, WalksRowsInOrder)
{
    Query q(session);
    q.setSql("SELECT codigo_produto FROM zelor_ven.produto WHERE codigo_produto BETWEEN :de AND :ate ORDER BY 1");
    q.setInteger("de", 1001);
    q.setInteger("ate", 1003);
    q.open();
    std::vector<std::int64_t> codes;
    // first() moves to the first row and eof() turns true once next() passes the last; ORDER BY
    // fixes the order checked below.
    for (q.first(); !q.eof(); q.next()) codes.push_back(*q.field("codigo_produto").toInteger());
    EXPECT_EQ(codes, (std::vector<std::int64_t>{1001, 1002, 1003}));
}

TEST_F(QueryTest, RefusesUnknownAndUnboundParameters)
{
    Query q(session);
    q.setSql("SELECT :a, :b");
    // Naming a parameter absent from the SQL fails at bind time, before anything runs.
    EXPECT_THROW(q.setText("c", "x"), DbError);
    q.setText("a", "1");
    try {
        // Only :a is bound, so open() must refuse and put the missing name in quotes in its
        // message.
        q.open();
        FAIL() << "a statement with an unbound parameter ran";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("'b'"), std::string::npos) << e.what();
    }
}

TEST_F(QueryTest, ChangingTheSqlDropsTheValues)
{
    Query q(session);
    q.setSql("SELECT :a AS v");
    q.setText("a", "1");
    // Setting the SQL again, even to identical text, discards the earlier binding, so :a is
    // unbound at open().
    q.setSql("SELECT :a AS v");
    EXPECT_THROW(q.open(), DbError);
}

TEST_F(QueryTest, FailuresCarryTheServersMessageAndTheStatement)
{
    Query q(session);
    q.setSql({"SELECT /*PRG# 4902*/ *", "  FROM zelor_pcp.nao_existe"});
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        // what() holds only the server's message; the statement is kept apart in statement().
        EXPECT_STREQ(e.what(), "relation \"zelor_pcp.nao_existe\" does not exist");
        EXPECT_EQ(e.sqlState(), "42P01");
        // The two lines given to setSql come back joined by a single newline.
        EXPECT_EQ(e.statement(), "SELECT /*PRG# 4902*/ *\n  FROM zelor_pcp.nao_existe");
    }
}

TEST_F(QueryTest, AMissingDatabaseNameIsAnErrorNamingIt)
{
    // Constructing with an unregistered name does not throw; the failure comes at open() and its
    // message contains the name.
    Query q("Database_Outro");
    q.setSql("SELECT 1");
    try {
        q.open();
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("Database_Outro"), std::string::npos);
    }
}

TEST_F(QueryTest, EveryStatementIsCommittedWhenItCompletes)
{
    Query q(session);
    q.setSql("UPDATE zelor_pcp.parametro_balanca SET impressora_com_estado = :porta WHERE id_parametro_balanca = :id");
    q.setText("porta", "LPT2");
    q.setInteger("id", 1);
    // No commit is called: execute() must commit on its own for the second session below to see
    // the change.
    EXPECT_EQ(q.execute(), 1);
    // A separate session of another operator sees only committed data, so reading LPT2 there
    // proves the commit.
    auto other = database.operatorSession("OPERADOR2", "senha2");
    Query check(other);
    check.setSql("SELECT impressora_com_estado FROM zelor_pcp.parametro_balanca WHERE id_parametro_balanca = 1");
    check.open();
    EXPECT_EQ(check.field("impressora_com_estado").toString(), "LPT2");
}

}  // namespace
