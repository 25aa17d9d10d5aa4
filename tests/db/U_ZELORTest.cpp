/*
 * Runs the U_ZELOR helper functions against a test database through the global connection
 * registry. The fixture opens an operator session and registers it as the default database, so
 * that the Query objects built without a connection run on it. It clears the registry after each
 * test. The tests cover reading and deleting the session's marked parameters, the login user,
 * server time and company, single-value and configuration lookups, sequence numbers, the
 * integer-keyed temporary lists, and stamping a layout's use date on a named database. Several
 * check that names given as text that carry SQL are refused or reported instead of run.
 */
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace zelor;
using namespace zelor::U_ZELOR;
using zelor::test::TestDatabase;

namespace {

class U_ZELORTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        session = database.operatorSession();
        // The U_ZELOR functions and the connectionless queries in these tests find the session
        // under this name.
        db::connections().add(db::kDataBase, session);
    }
    // Clearing drops the registry's reference to the session, so no test sees a connection left by
    // another.
    void TearDown() override { db::connections().clear(); }

    // Returns the integer in the first row and column, as from count(*); the dereference assumes
    // that value is not null.
    long long count(const std::string& sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return *q.result().value(0, 0).toInteger();
    }

    // Returns the message of the DbError that work throws, or records a failure and returns an
    // empty string when nothing is thrown; other exception types pass through.
    std::string expectError(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const db::DbError& e) {
            return e.what();
        }
        ADD_FAILURE() << "no error";
        return {};
    }

    // Declared before session, so the session is destroyed first and the database outlives it.
    TestDatabase database;
    std::shared_ptr<db::Connection> session;
};

TEST_F(U_ZELORTest, SessionParametersAreReadInOrderWithoutTheMarkerAndDeleted)
{
    // Only names starting with *BDE* are parameters. They come back ordered by n_value (1, 2, 3
    // gives SERVER NAME, LANGUAGE, DEFAULT COMPANY), with every *BDE* removed, a trailing one
    // included, and are joined by newlines as NAME=value.
    session->run("INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES"
                 " ('*BDE*LANGUAGE', '3', 2), ('*BDE*SERVER NAME', 'PROD', 1), ('OUTRO', 'x', 0),"
                 " ('*BDE*DEFAULT COMPANY*BDE*', '1', 3)");
    EXPECT_EQ(BuscaParametrosSessao(), "SERVER NAME=PROD\nLANGUAGE=3\nDEFAULT COMPANY=1");
    // Reading deletes the marked rows and keeps the unmarked OUTRO row, so a second call returns
    // an empty string.
    EXPECT_EQ(count("SELECT count(*) FROM zelor.zelor_session WHERE name LIKE '*BDE*%'"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM zelor.zelor_session"), 1);
    EXPECT_EQ(BuscaParametrosSessao(), "");
}

TEST_F(U_ZELORTest, UserServerDateAndCompanyOfTheSession)
{
    EXPECT_EQ(UsuarioBanco(), "OPERADOR1");
    // After SET ROLE the current role differs from the login user, yet UsuarioBanco must still
    // report the login user.
    session->run("SET ROLE zelor_user");
    EXPECT_EQ(UsuarioBanco(), "OPERADOR1") << "the login user, also after a role is enabled";

    db::Query now;
    now.setSql("SELECT localtimestamp(0) AS agora");
    now.open();
    const auto server = *now.field("agora").toDateTime();
    // DataServidor is compared with the server's own localtimestamp rather than the client clock,
    // allowing two seconds between the two queries.
    EXPECT_LE(std::chrono::abs(DataServidor() - server), std::chrono::seconds(2));

    EXPECT_EQ(EmpresaAtual(), db::Variant(1LL));
    // Zero and negative numbers both name all companies; an unknown positive number gives an empty
    // name.
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
    EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO VALE VERDE LTDA");
    EXPECT_EQ(NomeEmpresa(99), "");
}

TEST_F(U_ZELORTest, BuscaValorLooksUpOneValueWithTheKeyBound)
{
    // The same key is passed as text and as a double; the text key with quotes below is bound as a
    // value, so it matches nothing instead of changing the query.
    EXPECT_EQ(BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", db::Variant("1003")), db::Variant("Filé mignon"));
    EXPECT_EQ(BuscaValor("ZELOR_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", db::Variant(1003.0)).toInteger(), 3);
    // The optional fifth argument adds a condition that the found row must also meet.
    EXPECT_EQ(BuscaValor("ZELOR_PCP.PARAMETRO_LOTE", "DESCRICAO", "NUMERO_LOTE", db::Variant(1), " codigo_empresa = 1 AND origem = 'T'"),
              db::Variant("Tendal normal"));
    EXPECT_TRUE(BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", db::Variant("4242")).isNull());
    EXPECT_TRUE(BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "DESCRICAO", db::Variant("x' OR '1'='1")).isNull());
    // A Null key finds nothing, also on a numeric key column (an empty text would not be a number).
    EXPECT_TRUE(BuscaValor("ZELOR_PCP.TABELA_PCP", "ID_TABELA_PCP", "ID_TABELA_PCP", db::Variant()).isNull());
    EXPECT_TRUE(BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "SEQUENCIAL_PRODUTO", db::Variant()).isNull());
    EXPECT_TRUE(BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO", db::Variant()).isNull());
    // A table argument listing two tables is refused with a message that quotes the argument, and
    // a subquery given as the column also raises an error.
    EXPECT_EQ(expectError([] { BuscaValor("ZELOR_VEN.PRODUTO p, ZELOR_RH.FUNCIONARIO f", "DESCRICAO", "CODIGO_PRODUTO", db::Variant(1)); }),
              "Nome de tabela inválido: 'ZELOR_VEN.PRODUTO p, ZELOR_RH.FUNCIONARIO f'.");
    EXPECT_FALSE(expectError([] { BuscaValor("ZELOR_VEN.PRODUTO", "(SELECT 1)", "CODIGO_PRODUTO", db::Variant(1)); }).empty());
}

TEST_F(U_ZELORTest, BuscaConfiguracaoReadsOneColumnOrNull)
{
    // A column holding a value returns it, a null column returns Null, and once the table has no
    // rows every column reads as Null; a column name carrying SQL raises an error.
    EXPECT_EQ(BuscaConfiguracao("utiliza_rendimento").toInteger(), 0);
    EXPECT_TRUE(BuscaConfiguracao("arquivo_balanca").isNull());
    EXPECT_FALSE(expectError([] { BuscaConfiguracao("1; DELETE FROM zelor.config_zelor"); }).empty());
    database.superuser()->run("DELETE FROM zelor.config_zelor");
    EXPECT_TRUE(BuscaConfiguracao("utiliza_rendimento").isNull());
}

TEST_F(U_ZELORTest, ProximoSequencialGivesTheNextValueOrItsOwnMessage)
{
    // Surrounding spaces and letter case do not matter: both calls draw from one sequence, so the
    // second value is the first plus one. A name that is no sequence, whether it carries SQL or
    // names a table, gets the same message with the trimmed name.
    const double first = ProximoSequencial(" zelor_pcp.sq_pallet ");
    EXPECT_EQ(ProximoSequencial("ZELOR_PCP.SQ_PALLET"), first + 1);
    EXPECT_EQ(expectError([] { ProximoSequencial("  zelor_pcp.sq_nao_existe  "); }),
              "Sequence zelor_pcp.sq_nao_existe não existe!");
    EXPECT_EQ(expectError([] { ProximoSequencial("zelor_pcp.sq_pallet'); DROP TABLE x; --"); }),
              "Sequence zelor_pcp.sq_pallet'); DROP TABLE x; -- não existe!");
    EXPECT_EQ(expectError([] { ProximoSequencial("zelor_pcp.lote_entrada"); }), "Sequence zelor_pcp.lote_entrada não existe!");
}

TEST_F(U_ZELORTest, TemporaryListsTakeNumbersDatesAndTextsOnly)
{
    // Doubles and integers go to the numero column, text to caracter and date-times to data, each
    // under its key; booleans and Null are refused with one message and insert nothing.
    InsereClausulaIn(9, db::Variant(1001.0));
    InsereClausulaIn(9, db::Variant(1002));
    InsereClausulaIn(0, db::Variant("D"));
    InsereClausulaIn(5, db::Variant(db::makeDateTime(2026, 12, 5)));
    EXPECT_EQ(count("SELECT count(*) FROM zelor.clausula_in WHERE chave = 9 AND numero IN (1001, 1002)"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM zelor.clausula_in WHERE chave = 0 AND caracter = 'D'"), 1);
    EXPECT_EQ(count("SELECT count(*) FROM zelor.clausula_in WHERE chave = 5 AND data = '2026-12-05'"), 1);

    for (const db::Variant& refused : {db::Variant(true), db::Variant()}) {
        EXPECT_EQ(expectError([&] { InsereClausulaIn(7, refused); }), "Tipo de dado inválido!");
    }
    EXPECT_EQ(count("SELECT count(*) FROM zelor.clausula_in WHERE chave = 7"), 0);

    // Clearing key 9 removes its two rows and keeps those of keys 0 and 5.
    LimpaClausulaIn(9);
    EXPECT_EQ(count("SELECT count(*) FROM zelor.clausula_in WHERE chave = 9"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM zelor.clausula_in"), 2);
}

TEST_F(U_ZELORTest, LayoutUseIsStampedOnTheNamedDatabase)
{
    // The stamp goes through the connection registered under the given name, and the default
    // session then sees it; a name that is not registered throws DbError.
    db::connections().add("Database_Gerador", database.operatorSession());
    AtualizaDataUtilizacaoLayout("Database_Gerador", 1);
    EXPECT_EQ(count("SELECT count(*) FROM zelor_ven.layout_exp WHERE id_layout_exp = 1 AND data_utilizacao = current_date"), 1);
    EXPECT_THROW(AtualizaDataUtilizacaoLayout("Database_Inexistente", 1), db::DbError);
}

}  // namespace
