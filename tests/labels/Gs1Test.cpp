/*
 * Exercises the GS1 element-string code: the mod-10 check digit, the parse of a parenthesised or
 * FNC1-concatenated text into elements, the per-identifier checks with the messages they throw as
 * ErroGs1, and the search of a ZPL label for its Code 128 barcodes and whether each carries GS1
 * data.
 */
#include "labels/Gs1.h"
#include "labels/ZplRender.h"

#include <gtest/gtest.h>

using namespace zelor::labels;

namespace {

// The message of the check that refuses the text, or "" when it passes.
std::string recusa(const std::string& texto)
{
    // Parse and check share one try, so a text that fails to parse and one that fails a check both
    // come back as a message.
    try {
        VerificaGs1(LeGs1Parenteses(texto));
        return {};
    } catch (const ErroGs1& e) {
        return e.what();
    }
}

}  // namespace

TEST(Gs1Test, CheckDigitsOfGtinSsccAndGln)
{
    // Weights 3 and 1 alternate from the rightmost digit: 1·3+0+0·3+1+0·3+1+2·3+3+4·3+9+8·3+7 =
    // 66, and 70−66 gives 4.
    EXPECT_EQ(DigitoVerificadorGs1("789432101001"), 4);
    // A zero adds nothing whatever its weight, so padding to a GTIN-13 keeps the digit.
    EXPECT_EQ(DigitoVerificadorGs1("0789432101001"), 4) << "a leading zero changes nothing";
    // Only the last 1 counts, weighted 3; 10−3 gives 7, the digit the (00) case below expects.
    EXPECT_EQ(DigitoVerificadorGs1("00000000000000001"), 7);
    EXPECT_EQ(DigitoVerificadorGs1("629104150021"), 3);
}

TEST(Gs1Test, EachFaultIsRefusedNamingItsIdentifier)
{
    struct Caso {
        const char* texto;
        // Matched as a substring of the message, so a case pins only the part it names.
        const char* trecho;  // what the message must hold; "" for a text that passes
    };
    // 261315 fails on month 13 and 270229 on a 29 February of a non-leap year; a (17) date with
    // day 00 passes.
    const Caso casos[] = {
        // The demonstration plant's box label.
        {"(01)07894321010014(3102)001835(11)261215(21)00000001", ""},
        {"(00)000000000000000017(10)LOTE-7/B(17)280229(3922)1234", ""},
        {"(01)07894321010015(3102)001835", "(01)"},
        {"(01)07894321010015(3102)001835", "07894321010014"},
        {"(01)0789432101001(3102)001835", "(01) exige 14 caracteres e tem 13"},
        {"(01)07894321010014(3102)1835", "(3102) exige 6 caracteres e tem 4"},
        {"(01)07894321010014(3102)0018A5", "(3102) aceita só algarismos"},
        {"(01)07894321010014(3106)001835", "(3106) desconhecido"},
        {"(01)07894321010014(11)261315", "(11) não é uma data AAMMDD"},
        {"(01)07894321010014(11)270229", "(11) não é uma data AAMMDD"},
        {"(01)07894321010014(17)261200", ""},
        {"(01)07894321010014(21)", "(21) está sem dados"},
        {"(01)07894321010014(21)123456789012345678901", "(21) aceita de 1 a 20 caracteres e tem 21"},
        {"(01)07894321010014(21)CAIXA#1", "(21) tem caracteres não permitidos"},
        {"(23)123", "(23) desconhecido"},
        {"01)07894321010014", "não começa com um identificador"},
        {"(00)000000000000000018", "(00)"},
    };
    for (const auto& c : casos) {
        const std::string m = recusa(c.texto);
        // An empty trecho means the text must pass.
        if (*c.trecho == '\0')
            EXPECT_EQ(m, "") << c.texto;
        else
            EXPECT_NE(m.find(c.trecho), std::string::npos) << c.texto << " -> " << m;
    }
}

TEST(Gs1Test, ConcatenatedStringsSplitAtFnc1AndFixedLengths)
{
    // (01) and (3102) have fixed lengths and end without a separator; (21) is variable and ends at
    // the \x1d; the last (10) runs to the end of the text.
    const auto e = LeGs1Concatenado("0107894321010014" "21ABC\x1d" "3102001835" "10L1", "\x1d");
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(Gs1Parenteses(e), "(01)07894321010014(21)ABC(3102)001835(10)L1");
    EXPECT_EQ(Gs1Colchetes(e), "[01]07894321010014[21]ABC[3102]001835[10]L1");
    // An unknown identifier such as (23) leaves no way to tell where its data ends, so the split
    // throws.
    EXPECT_THROW(LeGs1Concatenado("0107894321010014" "2312", "\x1d"), ErroGs1);
}

TEST(Gs1Test, TheGs1BarcodesOfALabelAreFoundAndChecked)
{
    // Mode D with identifiers in parentheses, and mode N that starts with FNC1 (>8).
    const std::string boa = "^XA^FO10,10^BCN,100,Y,N,N,D^FD(01)07894321010014(3102)001835^FS"
                            "^FO10,200^BCN,100,Y,N,N,N^FD>;>80107894321010014>821ABC^FS"
                            "^FO10,400^BCN,100^FD00000001^FS^XZ";
    EXPECT_NO_THROW(VerificaCodigosGs1(boa));
    const auto codigos = CodigosZpl(boa);
    ASSERT_EQ(codigos.size(), 3u);
    EXPECT_TRUE(codigos[0].gs1);
    // The data read after FNC1 is reported in parenthesised form.
    EXPECT_EQ(codigos[1].dados, "(01)07894321010014(21)ABC");
    EXPECT_FALSE(codigos[2].gs1) << "a plain Code 128 is no element string";
    EXPECT_EQ(codigos[2].dados, "00000001");

    struct Caso {
        std::string zpl;
        const char* trecho;
    };
    // The second case gives (3102) only two digits.
    const Caso ruins[] = {
        {"^XA^FO10,10^BCN,100,Y,N,N,D^FD(01)07894321010015(3102)001835^FS^XZ", "(01)"},
        {"^XA^FO10,10^BCN,100,Y,N,N,N^FD>80107894321010014310218^FS^XZ", "(3102)"},
        // ^FH escapes are read before the check: _28 is "(".
        {"^XA^FO10,10^FH^BCN,100,Y,N,N,D^FD_2801)07894321010014_2811)261399^FS^XZ", "(11)"},
    };
    for (const auto& c : ruins) {
        try {
            VerificaCodigosGs1(c.zpl);
            ADD_FAILURE() << c.zpl << " was not refused";
        } catch (const ErroGs1& e) {
            EXPECT_NE(std::string(e.what()).find(c.trecho), std::string::npos) << e.what();
        }
    }
}
