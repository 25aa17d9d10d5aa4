#include "db/Query.h"
#include "db/U_ZELOR.h"

#include <gtest/gtest.h>

using namespace zelor;
using namespace zelor::U_ZELOR;

namespace {

TEST(SubstituiTextoTest, ReplacesLeftToRightWithoutScanningReplacements)
{
    // The search resumes after each inserted text, so 'x::y' gives four colons and does not loop.
    // With 'aa' in 'aaa', only the first pair is replaced, and an empty search text leaves the
    // string unchanged.
    EXPECT_EQ(SubstituiTexto("a:b:c", ":", "::"), "a::b::c");
    EXPECT_EQ(SubstituiTexto("x::y", ":", "::"), "x::::y");
    EXPECT_EQ(SubstituiTexto("aaa", "aa", "b"), "ba");
    EXPECT_EQ(SubstituiTexto("*BDE*LANGUAGE*BDE*", "*BDE*", ""), "LANGUAGE");
    EXPECT_EQ(SubstituiTexto("Abc", "a", "x"), "Abc");  // case-sensitive
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
}

TEST(SubstituiTextoTest, WorksOnEveryLineOfAQuery)
{
    db::Query q;
    // The query keeps its SQL as separate lines, and the replacement is applied to each one.
    q.setSql({"SELECT :a", "FROM t WHERE x = :b"});
    SubstituiTextoSQL(q, ":", "::");
    EXPECT_EQ(q.sqlLines(), (std::vector<std::string>{"SELECT ::a", "FROM t WHERE x = ::b"}));
}

// The products column's query ends with three ordering blocks, as the screen keeps it.
const std::string kProdutos =
    "SELECT p.codigo_produto, p.descricao, sum(l.peso) peso_produzido\n"
    "  FROM zelor_ven.produto p LEFT JOIN zelor_pcp.lote_entrada l ON l.sequencial_produto = p.sequencial_produto\n"
    " WHERE l.id_tabela_pcp = :id_tabela_pcp\n"
    " GROUP BY p.codigo_produto, p.descricao\n"
    "/*DESCRICAO(I)*/ ORDER BY p.descricao /*DESCRICAO(F)*/\n"
    "/*CODIGO_PRODUTO(R) ORDER BY p.codigo_produto CODIGO_PRODUTO(R)*/\n"
    "/*MAIS_PRODUZIDO(R) ORDER BY 3 DESC CODIGO_PRODUTO::x MAIS_PRODUZIDO(R)*/";

TEST(AtivaBlocoTest, SwitchingABlockOffAndOnRestoresTheTextCharacterForCharacter)
{
    // Switching off rewrites both marks of the DESCRICAO block into one comment and leaves the two
    // blocks that are already off as they are. Switching on reverses this, so the round trip must
    // give back kProdutos character for character.
    const std::string off = AtivaBlocoTexto(kProdutos, {"DESCRICAO"}, false);
    EXPECT_NE(off.find("/*DESCRICAO(R) ORDER BY p.descricao DESCRICAO(R)*/"), std::string::npos) << off;
    EXPECT_NE(off.find("/*CODIGO_PRODUTO(R) ORDER BY p.codigo_produto CODIGO_PRODUTO(R)*/"), std::string::npos);
    EXPECT_NE(off.find("/*MAIS_PRODUZIDO(R) ORDER BY 3 DESC"), std::string::npos);
    EXPECT_EQ(AtivaBlocoTexto(off, {"DESCRICAO"}, true), kProdutos);

    // The screen's sequence: all three off, then the chosen one on.
    const std::string all = AtivaBlocoTexto(kProdutos, {"DESCRICAO", "CODIGO_PRODUTO", "MAIS_PRODUZIDO"}, false);
    const std::string code = AtivaBlocoTexto(all, {"CODIGO_PRODUTO"}, true);
    EXPECT_NE(code.find("/*CODIGO_PRODUTO(I)*/ ORDER BY p.codigo_produto /*CODIGO_PRODUTO(F)*/"), std::string::npos) << code;
    EXPECT_NE(code.find("/*DESCRICAO(R) ORDER BY p.descricao DESCRICAO(R)*/"), std::string::npos) << code;
    EXPECT_NE(code.find("/*MAIS_PRODUZIDO(R) ORDER BY 3 DESC CODIGO_PRODUTO::x MAIS_PRODUZIDO(R)*/"), std::string::npos)
        << "an end mark inside another block, the tail of a longer tag, must not close this one:\n" << code;
}

TEST(AtivaBlocoTest, ParametersInsideASwitchedOffBlockHaveTheirColonsDoubled)
{
    const std::string text = "SELECT 1 /*F(I)*/ AND a = :valor AND b::text = 'x' /*F(F)*/";
    const std::string off = AtivaBlocoTexto(text, {"F"}, false);
    // Every colon in the block is doubled, the cast's as well as the parameter's, so b::text
    // becomes b::::text; switching on halves them again.
    EXPECT_EQ(off, "SELECT 1 /*F(R) AND a = ::valor AND b::::text = 'x' F(R)*/");
    EXPECT_EQ(AtivaBlocoTexto(off, {"F"}, true), text);

    db::Query q;
    q.setSql(text);
    // AtivaBlocoSQL rewrites the query's SQL, and its parameter names follow: a doubled colon
    // inside the comment names no parameter.
    AtivaBlocoSQL(q, {"F"}, false);
    EXPECT_TRUE(q.parameterNames().empty()) << "a commented-out parameter is not live";
    AtivaBlocoSQL(q, {"F"}, true);
    EXPECT_EQ(q.parameterNames(), std::vector<std::string>{"valor"});
}

TEST(AtivaBlocoTest, MalformedBlocksNeitherLoopNorSwitchTheWrongText)
{
    // A case changes the text only when a whole, well-ordered block of exactly that tag exists. An
    // end before its start, a start without an end, an absent tag, or a tag that is only the tail
    // of a longer one leave the text as it is. Two blocks of one tag are both switched, each with
    // its colons halved, so ::b goes back to :b.
    struct Case { const char* label; std::string text; std::vector<std::string> tags; bool on; std::string expected; };
    const Case cases[] = {
        {"end before start", "a X(R)*/ b /*X(R) c", {"X"}, true, "a X(R)*/ b /*X(R) c"},
        {"start without end", "a /*X(I)*/ b", {"X"}, false, "a /*X(I)*/ b"},
        {"missing tag", "SELECT 1", {"NADA"}, true, "SELECT 1"},
        {"tail of another tag", "/*CODIGO_PRODUTO(R) x CODIGO_PRODUTO(R)*/", {"PRODUTO"}, true,
         "/*CODIGO_PRODUTO(R) x CODIGO_PRODUTO(R)*/"},
        {"two blocks of one tag", "/*X(R) :a X(R)*/ - /*X(R) ::b X(R)*/", {"X"}, true, "/*X(I)*/ :a /*X(F)*/ - /*X(I)*/ :b /*X(F)*/"},
    };
    for (const auto& c : cases) EXPECT_EQ(AtivaBlocoTexto(c.text, c.tags, c.on), c.expected) << c.label;
}

// A block that holds another start mark of its own tag has that mark rewritten too, so switching
// it off leaves no live mark inside the comment, and switching it on again restores the text.
TEST(AtivaBlocoTest, EveryStartMarkWithinTheBlockIsRewritten)
{
    const std::string on = "SELECT 1 /*X(I)*/ AND a = :a /*X(I)*/ AND b = :b /*X(F)*/ AND c = :c";
    const std::string off = "SELECT 1 /*X(R) AND a = ::a /*X(R) AND b = ::b X(R)*/ AND c = :c";
    EXPECT_EQ(AtivaBlocoTexto(on, {"X"}, false), off);
    EXPECT_EQ(AtivaBlocoTexto(off, {"X"}, true), on);
    // A mark of another tag inside the block is left alone.
    EXPECT_EQ(AtivaBlocoTexto("/*X(R) /*Y(R) y Y(R)*/ X(R)*/", {"X"}, true), "/*X(I)*/ /*Y(R) y Y(R)*/ /*X(F)*/");
}

TEST(BuscaNomeTerminalTest, FollowsEveryRuleOfTheClientName)
{
    struct Case { std::string client; std::string expected; };
    // A fallback to the computer name is uppercased and cut to fifteen characters.
    const std::string computer = "linha-desossa-estacao-07";  // longer than 15 characters
    // An accepted client name is uppercased with its spaces kept. Otherwise the computer name is
    // used, as when the trimmed name is Console, a font name, 'abc', empty, or holds a question
    // mark or the bytes in the case after it. Accented Latin letters are accepted and uppercased.
    const Case cases[] = {
        {"estacao01", "ESTACAO01"},
        {"  estacao01  ", "  ESTACAO01  "},  // the tests trim, the value does not
        {"Console", "LINHA-DESOSSA-E"},
        {" Console ", "LINHA-DESOSSA-E"},
        {"MS Sans Serif", "LINHA-DESOSSA-E"},
        {"abc", "LINHA-DESOSSA-E"},
        {" abc ", "LINHA-DESOSSA-E"},
        {"", "LINHA-DESOSSA-E"},
        {"esta?ao", "LINHA-DESOSSA-E"},
        {"est\xC3\xBF" "cao", "LINHA-DESOSSA-E"},
        {"balança", "BALANÇA"},
    };
    for (const auto& c : cases) EXPECT_EQ(EscolheNomeTerminal(c.client, computer), c.expected) << c.client;
}

TEST(HexParaTextoTest, ReadsUtf16LittleEndianDigits)
{
    // Each character is four hex digits, low byte first, in either letter case, and the result is
    // UTF-8.
    EXPECT_EQ(HexParaTexto("4F006C00E100"), "Olá");
    EXPECT_EQ(HexParaTexto("4f006c00e100"), "Olá");
    EXPECT_EQ(HexParaTexto(""), "");
    EXPECT_EQ(HexParaTexto("4F006"), "O");        // an odd digit is dropped
    EXPECT_EQ(HexParaTexto("4F00ZZ6C00"), "O");   // stops at the first pair that is not hexadecimal
    EXPECT_EQ(HexParaTexto("4F"), "");            // one byte is no character
    EXPECT_EQ(HexParaTexto("3DD800DE"), "\xF0\x9F\x98\x80");  // a surrogate pair
    EXPECT_EQ(HexParaTexto("3DD8"), "\xEF\xBF\xBD");           // a lone surrogate
}

TEST(ValorAposIgualTest, TakesAtMost22CharactersAfterTheFirstEqualsSign)
{
    // Everything after the first '=' is taken, or the whole text when there is none, then cut to
    // 22 characters. The accented case shows the limit counts characters, not bytes:
    // 'impressão-etiquetas-da' is 22 characters but 23 bytes.
    EXPECT_EQ(ValorAposIgual("[PORTA]=LPT1"), "LPT1");
    EXPECT_EQ(ValorAposIgual("a=b=c"), "b=c");
    EXPECT_EQ(ValorAposIgual("x=12345678901234567890123456"), "1234567890123456789012");
    EXPECT_EQ(ValorAposIgual("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrstuv");
    EXPECT_EQ(ValorAposIgual("porta=impressão-etiquetas-da-linha"), "impressão-etiquetas-da");
    EXPECT_EQ(ValorAposIgual("="), "");
}

}  // namespace
