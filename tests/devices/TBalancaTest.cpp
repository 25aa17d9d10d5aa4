/*
 * Tests how TBalanca parses scale messages. processarString takes one framed message, reads the
 * weight field at the configured position and length, and updates Peso, PesoEstavel and
 * StringProcessada; when the field does not parse, the previous weight is kept. Depending on the
 * settings each test makes, stability comes from a stability character, from counting equal
 * readings, from the PRT1 flag or from a weighing number in sequence mode. geraStringLeitura
 * covers rebuilding network data into one message per call. Every call changes the object's state,
 * so each case starts from its own copy.
 */
#include "devices/TBalanca.h"
#include "support/ScaleFixtures.h"

#include <gtest/gtest.h>

using namespace zelor::devices;

namespace {

// The worked example's configuration: weight at 2 (7 characters, 3 decimals), stability
// character E at 9.
TBalanca exemplo()
{
    // Returned by value, so changes a test makes to its copy never reach another test.
    return zelor::test::balancaGenerica();
}

const std::string STX = "\x02";

TEST(TBalancaTest, TheWorkedExample)
{
    EXPECT_EQ(exemplo().CaracterInicioString, '\x02');
    TBalanca b = exemplo();
    b.processarString(STX + " 12.345E\r");
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_TRUE(b.StringProcessada());

    b.processarString(STX + "-12.345E\r");  // a sign: the previous weight stays
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_FALSE(b.StringProcessada());

    b.processarString(STX + " 12.345M\r");  // read, but not stable
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_FALSE(b.PesoEstavel());
}

TEST(TBalancaTest, ReadsOnlyDigitsWithTheConfiguredDecimals)
{
    struct Case { const char* field; std::optional<double> weight; };
    // Each field is 7 characters at position 2. A comma reads like a point, and digits without a
    // separator take the 3 configured decimals, so 12345 gives 12.345. A failing field leaves the
    // earlier 1.000, which is why the check uses value_or(1.0).
    const Case cases[] = {
        {" 12.345", 12.345}, {"012,345", 12.345}, {"  12345", 12.345}, {"1.2.345", 0.012345},  // a second point stays as one
        {"1.2.3.4", std::nullopt}, {"12 3 45", std::nullopt}, {"       ", std::nullopt}, {" 12A345", std::nullopt},
    };
    for (const auto& c : cases) {
        TBalanca b = exemplo();
        // A good reading comes first so that a rejected field shows up as Peso staying at 1.0.
        b.processarString(STX + " 01.000E\r");
        b.processarString(STX + std::string(c.field) + "E\r");
        EXPECT_DOUBLE_EQ(b.Peso(), c.weight.value_or(1.0)) << c.field;
        EXPECT_EQ(b.StringProcessada(), c.weight.has_value()) << c.field;
    }
}

TEST(TBalancaTest, EqualReadingsMakeAWeightStableWithoutAStabilityCharacter)
{
    TBalanca b = exemplo();
    b.UtilizaEstabilizacaoBalanca = 0;
    // With no stability character, a weight becomes stable only after QuantidadeVerificacoesPeso
    // repeats of the same reading.
    b.QuantidadeVerificacoesPeso = 3;
    const std::string cinco = STX + " 05.000 \r", seis = STX + " 06.000 \r";
    for (int i = 1; i <= 3; ++i) {
        b.processarString(cinco);
        EXPECT_FALSE(b.PesoEstavel()) << i;
    }
    b.processarString(cinco);
    EXPECT_TRUE(b.PesoEstavel()) << "three repeats after the first";
    b.processarString(seis);
    EXPECT_FALSE(b.PesoEstavel());
    for (int i = 0; i < 2; ++i) b.processarString(seis);
    EXPECT_FALSE(b.PesoEstavel());
    // The first seis resets the count and the two reads in the loop bring it to 2. This fourth
    // seis makes it 3, which is stable.
    b.processarString(seis);
    EXPECT_TRUE(b.PesoEstavel());

    TBalanca never = exemplo();
    never.UtilizaEstabilizacaoBalanca = 0;
    // A required count of zero never confirms a weight, however often it repeats.
    never.QuantidadeVerificacoesPeso = 0;
    for (int i = 0; i < 5; ++i) never.processarString(cinco);
    EXPECT_FALSE(never.PesoEstavel());
}

// A garbled message repeats the last good weight but is not one more equal reading, and takes
// the previous stability, not its own stability character.
TEST(TBalancaTest, GarbageNeverMakesAnUnconfirmedWeightStable)
{
    TBalanca b = exemplo();
    b.UtilizaEstabilizacaoBalanca = 0;
    b.QuantidadeVerificacoesPeso = 3;
    b.processarString(STX + " 20.000 \r");
    b.processarString(STX + " 20.000 \r");  // one repeat
    for (int i = 0; i < 10; ++i) {
        b.processarString(STX + " 2#.0?0 \r");
        EXPECT_FALSE(b.PesoEstavel());
        EXPECT_DOUBLE_EQ(b.Peso(), 20.0);
        // The repeat counter stays at 1 through all ten garbled messages.
        EXPECT_EQ(b.QuantidadeVezesPesoVerificado(), 1);
    }
    TBalanca c = exemplo();
    c.processarString(STX + " 07.000M\r");
    c.processarString(STX + " x7.000E\r");  // garbled, with the stable character
    EXPECT_FALSE(c.PesoEstavel());
}

TEST(TBalancaTest, FixedLengthCutsLongMessagesAndRepeatsOnShortOnes)
{
    TBalanca b = exemplo();
    // With TamanhoBuffer 9, the message is cut to 9 characters (start, 7-character field,
    // stability character), dropping "resto". The 4-character message that follows is too short
    // and is rejected, so the earlier weight and stability stay.
    b.TamanhoBuffer = 9;
    b.processarString(STX + " 12.345Eresto");
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());
    b.processarString(STX + " 13");
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_FALSE(b.StringProcessada());
}

TEST(TBalancaTest, Prt1WeightsAreAlwaysStable)
{
    TBalanca b = exemplo();
    b.UtilizaProtocoloPrt1 = true;
    b.processarString(STX + " 11.100M\r");
    EXPECT_TRUE(b.PesoEstavel());
}

TEST(TBalancaTest, SequenceModeTakesANewWeighingNumberAsAStableZero)
{
    TBalanca b;
    // In this mode a message whose weighing number has not been seen gives a stable zero. The same
    // message again gives the 6-digit field with 3 decimals, 12.345.
    b.FormaEnvioPeso = 1;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.PosicaoInicioIndicadorPesagem = 1;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.processarString("17 012345");
    EXPECT_TRUE(b.PesoEstavel());
    EXPECT_DOUBLE_EQ(b.Peso(), 0);
    b.processarString("17 012345");  // the same weighing: its weight
    EXPECT_DOUBLE_EQ(b.Peso(), 12.345);
    EXPECT_TRUE(b.PesoEstavel());
}

TEST(TBalancaTest, BracketedProtocolNeedsTwoConfirmations)
{
    TBalanca b;
    // With protocol 2, bracketed messages are read, and the first two equal readings are not
    // processed; only the third is.
    b.ProtocoloCapturaPeso = 2;
    b.UtilizaEstabilizacaoBalanca = 1;
    b.processarString("[12.5]");
    EXPECT_FALSE(b.StringProcessada());
    b.processarString("[12.5]");
    EXPECT_FALSE(b.StringProcessada());
    b.processarString("[12.5]");
    EXPECT_TRUE(b.StringProcessada());
    EXPECT_DOUBLE_EQ(b.Peso(), 12.5);
    b.processarString("[1U2.5]");  // "U" after the first position is refused
    EXPECT_FALSE(b.StringProcessada());
    // A doubled opening bracket is rejected as well.
    b.processarString("[[12.5]");
    EXPECT_FALSE(b.StringProcessada());
}

TEST(TBalancaTest, NetworkReassemblyGivesOneMessageAtATime)
{
    TBalanca b;
    b.CaracterInicioString = '\x02';
    const std::string body(25, '5');
    // Text before the start character is dropped. In these cases a message comes back once 25
    // characters follow the start character, and here they already do.
    EXPECT_EQ(b.geraStringLeitura("ab\x02" + body), body);
    EXPECT_EQ(b.geraStringLeitura(""), "") << "the buffer was emptied";

    TBalanca c;
    c.CaracterInicioString = '\x02';
    EXPECT_EQ(c.geraStringLeitura(std::string(20, 'x') + "\x02" + std::string(9, '9')), "");
    // The 9 characters kept from the first call and these 16 make the 25 needed.
    EXPECT_EQ(c.geraStringLeitura(std::string(16, '8')), std::string(9, '9') + std::string(16, '8'));

    TBalanca d;
    d.CaracterInicioString = '\x02';
    EXPECT_EQ(d.geraStringLeitura(std::string(24, 'x')), "");
    EXPECT_EQ(d.geraStringLeitura(std::string(300, 'y')), "") << "no start character";
    // Past 200 characters without a message only the last 200 stay; the next message still comes.
    EXPECT_EQ(d.geraStringLeitura("\x02" + body), body);

    TBalanca none;
    // With CaracterInicioString left at its default, no message is returned, even from 60
    // characters.
    EXPECT_EQ(none.geraStringLeitura(std::string(60, '1')), "");
}

}  // namespace
