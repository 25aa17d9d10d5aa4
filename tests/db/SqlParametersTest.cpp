/*
 * Checks that parseSqlParameters turns each live :name parameter into a positional $n marker, and
 * that it reports the names in order of first use. Colons inside literals, quoted identifiers,
 * comments, dollar quotes, casts and assignments must stay untouched. A table of cases drives one
 * parameterized test: each case pairs input SQL with the text the server should receive and the
 * expected name list. A separate test checks sameName, which compares names ignoring case for
 * ASCII and accented Latin letters.
 */
#include "db/SqlParameters.h"

#include <gtest/gtest.h>

using zelor::db::parseSqlParameters;

namespace {

// One row of the table: label becomes the test's name, sql is the input, and server and names must
// equal the text and names fields of the result.
struct Case {
    const char* label;
    const char* sql;
    const char* server;                 // the text the server receives
    std::vector<std::string> names;     // parameters in order of first use
};

class SqlParametersTest : public ::testing::TestWithParam<Case> {};

// Both outputs are compared whole, so an extra or missing name fails the case even when the
// rewritten text matches.
TEST_P(SqlParametersTest, RewritesOnlyLiveParameters)
{
    const Case& c = GetParam();
    const auto parsed = parseSqlParameters(c.sql);
    EXPECT_EQ(parsed.text, c.server);
    EXPECT_EQ(parsed.names, c.names);
}

// In the 'name used twice' case, :id and :ID count as one name, so both become $1, and :x, seen
// next, becomes $2, giving names {id, x}. In the unterminated literal case, everything after the
// opening quote stays literal, so the text comes back unchanged with no names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SqlParametersTest,
    ::testing::Values(
        Case{"plain", "SELECT * FROM t WHERE a = :a AND b = :B_2", "SELECT * FROM t WHERE a = $1 AND b = $2", {"a", "B_2"}},
        Case{"digits", "SELECT x FROM t WHERE k = :1", "SELECT x FROM t WHERE k = $1", {"1"}},
        Case{"name used twice, case ignored", "WHERE a = :id OR b = :ID OR c = :x",
             "WHERE a = $1 OR b = $1 OR c = $2", {"id", "x"}},
        Case{"cast", "SELECT :v::numeric, a::text", "SELECT $1::numeric, a::text", {"v"}},
        Case{"assignment", "x := :y; z:=1", "x := $1; z:=1", {"y"}},
        Case{"string literal", "SELECT ':a', 'it''s :b', :c", "SELECT ':a', 'it''s :b', $1", {"c"}},
        Case{"escape string", "SELECT E'\\' :a', :b", "SELECT E'\\' :a', $1", {"b"}},
        Case{"quoted identifier", "SELECT \"col:a\" AS \"x\"\"y:z\", :c", "SELECT \"col:a\" AS \"x\"\"y:z\", $1", {"c"}},
        Case{"line comment", "SELECT 1 -- :a\n, :b", "SELECT 1 -- :a\n, $1", {"b"}},
        Case{"block comment", "SELECT /*PRG# 4902*/ :a /* :b */", "SELECT /*PRG# 4902*/ $1 /* :b */", {"a"}},
        Case{"nested comment", "SELECT /* a /* :b */ :c */ :d", "SELECT /* a /* :b */ :c */ $1", {"d"}},
        Case{"switched-off block", "WHERE 1=1 /*X(R) AND a = ::a X(R)*/ AND b = :b",
             "WHERE 1=1 /*X(R) AND a = ::a X(R)*/ AND b = $1", {"b"}},
        Case{"dollar quote", "SELECT $f$ :a $f$, $$ :b $$, :c", "SELECT $f$ :a $f$, $$ :b $$, $1", {"c"}},
        Case{"lone colon", "SELECT ': ' || :a || ':'", "SELECT ': ' || $1 || ':'", {"a"}},
        Case{"unterminated literal", "SELECT 'abc :d", "SELECT 'abc :d", {}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so any other character becomes
        // an underscore: 'name used twice, case ignored' becomes 'name_used_twice__case_ignored'.
        // The cast keeps bytes above 127 in range for std::isalnum.
        for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST(SameName, IgnoresCaseOfAsciiAndLatinLetters)
{
    EXPECT_TRUE(zelor::db::sameName("Código", "CÓDIGO"));
    EXPECT_TRUE(zelor::db::sameName("id_lote_entrada", "ID_LOTE_ENTRADA"));
    // An unaccented letter never equals its accented form, and a name that is a prefix of another
    // is not equal to it.
    EXPECT_FALSE(zelor::db::sameName("Codigo", "Código"));
    EXPECT_FALSE(zelor::db::sameName("peso", "peso_bruto"));
}

}  // namespace
