/*
 * Unit tests for the LeitoresBalanca readers, each fed hand-built frames with settings from modelo
 * or the generic fixtures. An instance keeps its recent readings (nPeso1 to nPeso3) between calls,
 * so repeated equal messages to one instance count toward a confirmation, and a fresh instance
 * starts the count again. The EstadoPesagem passed by reference is changed by the readers: a
 * confirmation clears Nova_Pesagem and an emptied scale sets it again. liga() puts an instance
 * into the state in which the scale must be emptied before a box can confirm.
 */
#include "devices/LeitoresBalanca.h"
#include "support/ScaleFixtures.h"

#include <gtest/gtest.h>

using namespace zelor::devices;
using Confirma = ResultadoLeitura::Confirma;

namespace {

// The start and end characters used to build frames: STX, ETX and carriage return.
const std::string STX = "\x02", ETX = "\x03", CR = "\r";

// Settings for one scale model: start and end character codes, the characters that mark stable and
// oscillating weight, and the decimal places. The codes 2, 3 and 13 are the STX, ETX and CR above.
TParametrizacaoPeriferico modelo(int inicio, int fim, const char* estab, const char* osc, int decimais)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = inicio;
    p.CaracterFim = fim;
    p.CaracterEstab = estab;
    p.CaracterOsc = osc;
    p.NumeroDecimais = decimais;
    return p;
}

TEST(RetornaValorTest, GivesTheLastCompleteFrame)
{
    // From frames a and b and an unfinished c, b is the last one with both ends. A leading ETX
    // with no start is skipped, and text with no frame yields an empty string.
    EXPECT_EQ(RetornaValor(STX, ETX, STX + "a" + ETX + STX + "b" + ETX + STX + "c"), "b");
    EXPECT_EQ(RetornaValor(STX, ETX, ETX + "x" + STX + "y" + ETX), "y");
    EXPECT_EQ(RetornaValor(STX, ETX, "sem quadro"), "");
}

TEST(LiderTest, FourEqualReadingsEnableTheConfirmationOnce)
{
    LeitoresBalanca l;
    // Lider has no stable character and uses "I" for oscillation, with three decimals, so "
    // 12.345S" reads as 12.345.
    auto p = modelo(2, 3, "", "I", 3);
    auto e = zelor::test::pesagemArmada();
    e.pesagemAutomatica = true;
    const std::string msg = STX + "  12.345S" + ETX;
    // The first three equal readings show the weight without enabling confirmation; the fourth
    // enables it.
    for (int i = 1; i <= 3; ++i) {
        auto r = l.LeituraLider(msg, p, e);
        EXPECT_TRUE(r.mostraPesos);
        EXPECT_STREQ(r.mascara, "#000.000");
        EXPECT_DOUBLE_EQ(r.pesoBruto, 12.345);
        EXPECT_EQ(r.confirma, Confirma::Desliga) << i;
    }
    auto r = l.LeituraLider(msg, p, e);
    EXPECT_EQ(r.confirma, Confirma::Liga);
    EXPECT_TRUE(r.confirmacaoAutomatica);
    EXPECT_FALSE(e.Nova_Pesagem) << "disarmed by the automatic confirmation";
    // Equal readings after the disarm never confirm by themselves, because Nova_Pesagem stays
    // false until a zero is read.
    for (int i = 0; i < 4; ++i) {
        r = l.LeituraLider(msg, p, e);
        EXPECT_FALSE(r.confirmacaoAutomatica) << "the same box is never confirmed twice";
    }
    l.LeituraLider(STX + "   0.000S" + ETX, p, e);
    EXPECT_TRUE(e.Nova_Pesagem) << "re-armed when the scale is emptied";
}

TEST(LiderTest, TheOscillationCharacterNeverEnablesAndAFreshSwitchReadsTheBoxAsZero)
{
    LeitoresBalanca l;
    auto p = modelo(2, 3, "", "I", 3);
    auto e = zelor::test::pesagemArmada();
    // Six oscillating readings, more than the four that confirm a stable weight, still leave
    // confirmation off.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(l.LeituraLider(STX + "  12.345I" + ETX, p, e).confirma, Confirma::Desliga);

    LeitoresBalanca fresh;
    // A switched-on instance ignores a box already on the scale however often it repeats, until it
    // sees a weight at or below the threshold.
    fresh.liga();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(fresh.LeituraLider(STX + "  12.345S" + ETX, p, e).confirma, Confirma::Desliga);
    fresh.LeituraLider(STX + "   4.000S" + ETX, p, e);  // at or below the threshold: the switch is through
    Confirma last = Confirma::Inalterado;
    // After that, four equal readings reach Liga as they would on any armed scale.
    for (int i = 0; i < 4; ++i) last = fresh.LeituraLider(STX + "  12.345S" + ETX, p, e).confirma;
    EXPECT_EQ(last, Confirma::Liga);
}

TEST(ToledoTest, TheWorkedExampleAndItsOscillatingTwin)
{
    LeitoresBalanca l;
    // Toledo: CR end, "E" for stable, "M" for oscillating. In "0E 012345" the field 012345 with
    // three decimals is 12.345.
    auto p = modelo(2, 13, "E", "M", 3);
    auto e = zelor::test::pesagemArmada();
    const std::string estavel = STX + "0E 012345" + CR;
    auto r = l.LeituraToledo(estavel, p, e);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 12.345);
    EXPECT_EQ(r.confirma, Confirma::Desliga);
    // Toledo needs only two equal messages, where Lider needs four.
    r = l.LeituraToledo(estavel, p, e);
    EXPECT_EQ(r.confirma, Confirma::Liga) << "the second equal message";

    LeitoresBalanca o;
    auto e2 = zelor::test::pesagemArmada();
    // An oscillating message still shows its weight but leaves confirmation off.
    r = o.LeituraToledo(STX + "0M 012345" + CR, p, e2);
    EXPECT_TRUE(r.mostraPesos);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 12.345);
    EXPECT_EQ(r.confirma, Confirma::Desliga);
}

TEST(ToledoTest, BannerEmptyLightNetAndUnreadableFields)
{
    auto p = modelo(2, 13, "E", "M", 3);
    LeitoresBalanca l;
    // Stored readings are set beforehand so the test can show that bannerVazio clears them.
    l.nPeso1 = l.nPeso2 = 12.345;
    auto e = zelor::test::pesagemArmada();
    e.bannerVazio = true;
    auto r = l.LeituraToledo(STX + "0E 012345" + CR, p, e);
    EXPECT_FALSE(r.mostraPesos);
    EXPECT_EQ(l.nPeso1, 0);
    EXPECT_EQ(l.nPeso2, 0);

    LeitoresBalanca light;
    auto v = zelor::test::pesagemArmada();
    // With weight validation on, limite_peso 0.5 and no tare, the reading 0.800 must not reach
    // Liga in four attempts.
    v.validaPesoMinimoMaximo = true;
    v.limite_peso = 0.5;
    v.p_tara = 0;
    for (int i = 0; i < 4; ++i) EXPECT_NE(light.LeituraToledo(STX + "0E 000800" + CR, p, v).confirma, Confirma::Liga);

    LeitoresBalanca bad;
    auto b = zelor::test::pesagemArmada();
    // 01x345 has the full field length but is not a number.
    r = bad.LeituraToledo(STX + "0E 01x345" + CR, p, b);
    EXPECT_FALSE(r.mostraPesos) << "a full field that is not a number is ignored";
}

// The banner test comes first: without a product the stored readings are cleared, also by a
// message the reader would otherwise ignore (a short LibraTek frame, a Digitron end before its start).
TEST(BannerTest, AnEmptyBannerClearsTheReadingsBeforeTheFrameIsLookedAt)
{
    using Leitor = ResultadoLeitura (LeitoresBalanca::*)(std::string_view, const TParametrizacaoPeriferico&, EstadoPesagem&);
    struct Case { const char* nome; Leitor leitor; TParametrizacaoPeriferico p; std::string mensagem; };
    // LibraTek frames of 24 and 25 characters, a Digitron frame whose end comes first, and an
    // ordinary Toledo frame. Each must be cleared by bannerVazio whatever its shape.
    const Case cases[] = {
        {"LibraTek, 24 characters", &LeitoresBalanca::LeituraLibraTek, modelo(2, 3, "S", "", 0),
         STX + "S" + std::string(16, ' ') + " 12.345" + ETX},
        {"LibraTek, 25 characters", &LeitoresBalanca::LeituraLibraTek, modelo(2, 3, "S", "", 0),
         STX + "S" + std::string(17, ' ') + " 12.345" + ETX},
        {"Digitron, end before start", &LeitoresBalanca::LeituraDigitron, modelo(2, 3, "E", "", 3), ETX + "E012345" + STX},
        {"Toledo", &LeitoresBalanca::LeituraToledo, modelo(2, 13, "E", "M", 3), STX + "0E 012345" + CR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        LeitoresBalanca l;
        l.nPeso1 = l.nPeso2 = l.nPeso3 = 12.345;
        auto e = zelor::test::pesagemArmada();
        e.bannerVazio = true;
        // Called through the member pointer, so a single loop checks every reader.
        const auto r = (l.*c.leitor)(c.mensagem, c.p, e);
        EXPECT_FALSE(r.mostraPesos);
        EXPECT_EQ(r.confirma, Confirma::Inalterado);
        EXPECT_EQ(l.nPeso1, 0);
        EXPECT_EQ(l.nPeso2, 0);
        EXPECT_EQ(l.nPeso3, 0);
    }
}

TEST(LibraTekTest, TheWorkedExampleAndA24CharacterFrame)
{
    auto p = modelo(2, 3, "S", "", 0);
    LeitoresBalanca l;
    auto e = zelor::test::pesagemArmada();
    // "S", 17 spaces and " 12.345" make 1 + 17 + 7 = 25 characters, with the weight in the last
    // seven.
    std::string frame = "S" + std::string(17, ' ') + " 12.345";  // 25 characters: field at 19..25
    ASSERT_EQ(frame.size(), 25u);
    auto r = l.LeituraLibraTek(STX + frame + ETX, p, e);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 12.345);
    r = l.LeituraLibraTek(STX + frame + ETX, p, e);
    EXPECT_EQ(r.confirma, Confirma::Liga);

    LeitoresBalanca s;
    // Dropping the first character leaves 24, too short to read: nothing is shown and confirmation
    // stays unchanged.
    r = s.LeituraLibraTek(STX + frame.substr(1) + ETX, p, e);
    EXPECT_FALSE(r.mostraPesos);
    EXPECT_EQ(r.confirma, Confirma::Inalterado);
}

TEST(DigitronTest, TheWorkedExample)
{
    auto p = modelo(2, 3, "E", "", 3);
    // These fit positions counted with STX as 1: position 2 is "E", and six characters from 3 give
    // "012345", read as 12.345.
    p.PosicoesInicioEstab = 2;
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    LeitoresBalanca l;
    auto e = zelor::test::pesagemArmada();
    auto r = l.LeituraDigitron(STX + "E012345" + ETX, p, e);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 12.345);
    EXPECT_EQ(l.LeituraDigitron(STX + "E012345" + ETX, p, e).confirma, Confirma::Liga);
    EXPECT_FALSE(l.LeituraDigitron(ETX + "E012345" + STX, p, e).mostraPesos) << "end before start is ignored";
}

TEST(GenericaTest, StableWeightsConfirmAndEmptiedScalesReArm)
{
    TBalanca b = zelor::test::balancaGenerica();
    LeitoresBalanca l;
    auto e = zelor::test::pesagemArmada();
    e.p_tara = 0.85;
    // An oscillating message leaves confirmation off. A single stable one after it enables
    // confirmation, with net 18.850 − 0.85 = 18.0.
    auto r = l.LeituraGenerica(STX + " 18.850M" + CR, b, e);
    EXPECT_EQ(r.confirma, Confirma::Desliga);
    r = l.LeituraGenerica(STX + " 18.850E" + CR, b, e);
    EXPECT_EQ(r.confirma, Confirma::Liga);
    EXPECT_DOUBLE_EQ(r.pesoLiquido, 18.0);

    // The state is disarmed by hand, then an oscillating zero arms it again.
    e.Nova_Pesagem = false;
    l.LeituraGenerica(STX + " 00.000M" + CR, b, e);
    EXPECT_TRUE(e.Nova_Pesagem);

    // With weighing inactive, nothing is shown.
    e.pesagemAtiva = false;
    EXPECT_FALSE(l.LeituraGenerica(STX + " 18.850E" + CR, b, e).mostraPesos);
}

TEST(GenericaTest, PlasticPackagingAddsThePackagingBackToTheGross)
{
    TBalanca b;
    // The weight is read from position 1, six characters, three decimals, so "020000" is 20.000.
    b.PosicaoInicioPeso = 1;
    b.TamanhoPeso = 6;
    b.CasasDecimaisPeso = 3;
    b.UtilizaProtocoloPrt1 = true;
    LeitoresBalanca l;
    auto e = zelor::test::pesagemArmada();
    e.vUtilizaEmbalagemPlastica = 1;
    e.p_tara = 0.05;
    e.taraAgregada = 0.5;
    // The expected figures fit 20.000 + taraAgregada 0.5 − p_tara 0.05 = 20.45 gross, and 20.45 −
    // 0.5 = 19.95 net.
    auto r = l.LeituraGenerica("020000", b, e);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 20.45);
    EXPECT_DOUBLE_EQ(r.pesoLiquido, 19.95);
}

TEST(ArquivoTest, ThreeEqualReadingsConfirmAndAFreshSwitchNeedsTheScaleEmptied)
{
    LeitoresBalanca l;
    auto e = zelor::test::pesagemArmada();
    const std::string linha = "   001234";  // Toledo: 6 characters at 4, divided by 100
    // 12.34 less the 0.5 tare passed in gives 11.84. The file is deleted because the armed state
    // has the product open.
    auto r = l.LeituraArquivo(linha, "TOLEDO", "P", 0.5, e);
    EXPECT_TRUE(r.apagaArquivo);
    EXPECT_DOUBLE_EQ(r.pesoBruto, 12.34);
    EXPECT_DOUBLE_EQ(r.pesoLiquido, 11.84);
    EXPECT_EQ(r.confirma, Confirma::Desliga);
    l.LeituraArquivo(linha, "TOLEDO", "P", 0.5, e);
    // The third equal reading enables confirmation, one fewer than Lider's four.
    r = l.LeituraArquivo(linha, "TOLEDO", "P", 0.5, e);
    EXPECT_EQ(r.confirma, Confirma::Liga);
    EXPECT_TRUE(r.confirmacaoAutomatica);

    EXPECT_DOUBLE_EQ(l.LeituraArquivo("   001234", "TOLEDO", "T", 0, e).pesoBruto, 123.4) << "origin T divides by 10";

    LeitoresBalanca fresh;
    fresh.liga();
    // A switched-on instance reads the box as zero until the scale is emptied. The unreadable
    // "abc" is still deleted.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(fresh.LeituraArquivo("12.50000", "LIDER", "P", 0, e).pesoBruto, 0);
    EXPECT_TRUE(fresh.LeituraArquivo("abc", "LIDER", "P", 0, e).apagaArquivo);
}

// The file is deleted after a reading taken with the product details open, or when it cannot be
// read; a reading without product details leaves it for the next poll.
TEST(ArquivoTest, TheFileIsDeletedOnlyWhileTheProductDetailsAreOpenOrWhenUnreadable)
{
    struct Case { const char* linha; const char* modelo; bool produtoAberto; bool apaga; };
    // Each row gives the line, the model, whether the product is open, and whether deletion is
    // expected. Readable lines are deleted only with the product open; "abc" is deleted in either
    // state, whatever the model.
    const Case cases[] = {
        {"   001234", "TOLEDO", true, true},  {"   001234", "TOLEDO", false, false},
        {"12.50000", "LIDER", true, true},    {"12.50000", "DIGITRON", false, false},
        {"12.50000", "OUTRA", false, false},  {"abc", "LIDER", false, true},
        {"abc", "TOLEDO", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.linha) + " " + c.modelo + (c.produtoAberto ? " aberto" : " fechado"));
        LeitoresBalanca l;
        auto e = zelor::test::pesagemArmada();
        e.produtoAberto = c.produtoAberto;
        EXPECT_EQ(l.LeituraArquivo(c.linha, c.modelo, "P", 0, e).apagaArquivo, c.apaga);
    }
}

// What each reader says of the weight it shows, from the scale's own flags: stable, moving, or
// zero when the scale is empty.
TEST(EstadoBalancaTest, EachReaderTellsAStableAMovingAndAZeroWeightApart)
{
    using Estado = ResultadoLeitura::Estado;
    // The same Digitron positions as in the worked example.
    auto digitron = modelo(2, 3, "E", "", 3);
    digitron.PosicoesInicioEstab = 2;
    digitron.PosicoesInicioPeso = 3;
    digitron.TamanhoString = 6;
    const std::string libraTek = "S" + std::string(17, ' ');
    struct Case { const char* nome; std::string modelo; TParametrizacaoPeriferico p; std::string mensagem; Estado estado; };
    const Case cases[] = {
        {"Lider stable", "LIDER", modelo(2, 3, "", "I", 3), STX + "  12.345S" + ETX, Estado::Estavel},
        {"Lider moving", "LIDER", modelo(2, 3, "", "I", 3), STX + "  12.345I" + ETX, Estado::Oscilando},
        {"Lider zero", "LIDER", modelo(2, 3, "", "I", 3), STX + "   0.000S" + ETX, Estado::Zero},
        {"Toledo stable", "TOLEDO", modelo(2, 13, "E", "M", 3), STX + "0E 012345" + CR, Estado::Estavel},
        {"Toledo moving", "TOLEDO", modelo(2, 13, "E", "M", 3), STX + "0M 012345" + CR, Estado::Oscilando},
        {"Toledo zero", "TOLEDO", modelo(2, 13, "E", "M", 3), STX + "0E 000000" + CR, Estado::Zero},
        {"Digitron stable", "DIGITRON", digitron, STX + "E012345" + ETX, Estado::Estavel},
        {"Digitron moving", "DIGITRON", digitron, STX + "M012345" + ETX, Estado::Oscilando},
        {"Digitron zero", "DIGITRON", digitron, STX + "E000000" + ETX, Estado::Zero},
        {"LibraTek stable", "LIBRATEK", modelo(2, 3, "S", "", 0), STX + libraTek + " 12.345" + ETX, Estado::Estavel},
        {"LibraTek zero", "LIBRATEK", modelo(2, 3, "S", "", 0), STX + libraTek + "  0.000" + ETX, Estado::Zero},
        {"generic stable", "", zelor::test::configuracaoGenerica(), STX + " 18.850E" + CR, Estado::Estavel},
        {"generic moving", "", zelor::test::configuracaoGenerica(), STX + " 18.850M" + CR, Estado::Oscilando},
        {"generic zero", "", zelor::test::configuracaoGenerica(), STX + " 00.000E" + CR, Estado::Zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        LeitoresBalanca l;
        TBalanca b = zelor::test::balancaGenerica();
        auto e = zelor::test::pesagemArmada();
        // Leitura chooses the reader from the model name. The empty name reaches the generic
        // reading, which also takes the TBalanca.
        const auto r = l.Leitura(c.mensagem, c.modelo, c.p, b, e);
        EXPECT_TRUE(r.mostraPesos);
        EXPECT_EQ(r.estado, c.estado);
        EXPECT_FALSE(r.aguardaZero) << "an armed scale waits for nothing";
    }
    // A scale file says nothing of the scale's state.
    LeitoresBalanca l;
    auto e = zelor::test::pesagemArmada();
    EXPECT_EQ(l.LeituraArquivo("   001234", "TOLEDO", "P", 0, e).estado, Estado::Desconhecido);
}

// After a confirmation the readers wait for the scale to return to zero: the box still on the
// scale is stable, its confirmation stays off, and the reading says so until the scale is emptied.
TEST(EstadoBalancaTest, AStableBoxAfterItsConfirmationWaitsForTheScaleToReturnToZero)
{
    // For each model, a stable box message and a zero message.
    struct Case { const char* nome; std::string modelo; TParametrizacaoPeriferico p; std::string caixa; std::string zero; };
    const Case cases[] = {
        {"Lider", "LIDER", modelo(2, 3, "", "I", 3), STX + "  12.345S" + ETX, STX + "   0.000S" + ETX},
        {"Toledo", "TOLEDO", modelo(2, 13, "E", "M", 3), STX + "0E 012345" + CR, STX + "0E 000000" + CR},
        // The generic routine arms again on a weight that is not stable (a scale being emptied).
        {"generic", "", zelor::test::configuracaoGenerica(), STX + " 18.850E" + CR, STX + " 00.000M" + CR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        LeitoresBalanca l;
        TBalanca b = zelor::test::balancaGenerica();
        auto e = zelor::test::pesagemArmada();
        e.pesagemAutomatica = true;
        int leituras = 0;
        while (l.Leitura(c.caixa, c.modelo, c.p, b, e).confirma != Confirma::Liga) ASSERT_LT(++leituras, 6);
        for (int i = 0; i < 3; ++i) {
            // While the confirmed box stays on the scale, each reading keeps confirmation off and
            // reports that it waits for zero.
            const auto r = l.Leitura(c.caixa, c.modelo, c.p, b, e);
            EXPECT_EQ(r.confirma, Confirma::Desliga);
            EXPECT_TRUE(r.aguardaZero) << "the confirmed box is still on the scale";
        }
        const auto vazia = l.Leitura(c.zero, c.modelo, c.p, b, e);
        EXPECT_EQ(vazia.estado, ResultadoLeitura::Estado::Zero);
        EXPECT_FALSE(vazia.aguardaZero);
        EXPECT_FALSE(l.Leitura(c.caixa, c.modelo, c.p, b, e).aguardaZero) << "the emptied scale is armed again";

        // The operator's own confirmation disarms the scale the same way (the screen clears the flag).
        e.pesagemAutomatica = false;
        e.Nova_Pesagem = false;
        // Automatic weighing off and Nova_Pesagem cleared: the box still waits for zero.
        EXPECT_TRUE(l.Leitura(c.caixa, c.modelo, c.p, b, e).aguardaZero);
    }

    // A box already on the scale when automatic weighing is switched on waits for the scale to be
    // emptied too; a moving weight or a closed product waits for nothing.
    const auto lider = modelo(2, 3, "", "I", 3);
    LeitoresBalanca ligada;
    // Switched on with a stable box already on the scale, the reading waits for zero.
    ligada.liga();
    auto e = zelor::test::pesagemArmada();
    EXPECT_TRUE(ligada.LeituraLider(STX + "  12.345S" + ETX, lider, e).aguardaZero);
    // An oscillating weight is not waited on.
    EXPECT_FALSE(ligada.LeituraLider(STX + "  12.345I" + ETX, lider, e).aguardaZero);
    e.produtoAberto = false;
    e.Nova_Pesagem = false;
    // With the product closed and the state disarmed, a stable box waits for nothing.
    EXPECT_FALSE(ligada.LeituraLider(STX + "  12.345S" + ETX, lider, e).aguardaZero);
}

}  // namespace
