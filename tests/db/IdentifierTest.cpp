/*
 * Checks the name filter used before a name goes into SQL text. isPlainIdentifier takes a flag
 * that allows dotted, qualified names. checkedIdentifier trims the name or throws DbError.
 */
#include "db/DbError.h"
#include "db/Identifier.h"

#include <gtest/gtest.h>

using namespace zelor::db;

TEST(IdentifierTest, AcceptsOnlyPlainNames)
{
    // Unqualified names take no dot, and qualified ones take at most three parts. A name starts
    // with a letter or underscore and may hold digits and $. Spaces, quotes, parentheses, dashes
    // and non-ASCII letters are refused.
    struct Case { const char* name; bool qualified; bool ok; };
    const Case cases[] = {
        {"DESCRICAO", false, true},
        {"dias_validade", false, true},
        {"_x$1", false, true},
        {"ZELOR_VEN.PRODUTO", true, true},
        {"ZELOR_VEN.PRODUTO", false, false},
        {"a.b.c", true, true},
        {"a.b.c.d", true, false},
        {"1coluna", false, false},
        {"", false, false},
        {"a.", true, false},
        {"DESCRICAO FROM x; DROP TABLE y", false, false},
        {"col--", false, false},
        {"\"Quoted\"", false, false},
        {"upper(descricao)", false, false},
        {"descrição", false, false},
    };
    for (const auto& c : cases) EXPECT_EQ(isPlainIdentifier(c.name, c.qualified), c.ok) << c.name;
}

TEST(IdentifierTest, CheckedIdentifierTrimsOrRefusesNamingTheKind)
{
    EXPECT_EQ(checkedIdentifier("coluna", "  DESCRICAO "), "DESCRICAO");
    try {
        // The message names the kind passed in ("tabela") and quotes the refused text.
        checkedIdentifier("tabela", "produto p, zelor_rh.funcionario f", true);
        FAIL() << "accepted";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "Nome de tabela inválido: 'produto p, zelor_rh.funcionario f'.");
    }
}
