// The arithmetic of a box's label: rounding, the job's weights, the print-date window, the
// variable standard-weight range and the box number.
#include "core/FormatSettings.h"
#include "production/emissao/EmissaoCalculos.h"

#include <gtest/gtest.h>

namespace {

using namespace zelor;
using namespace zelor::production;

std::string kg(double v)
{
    return FormatFloat("0.000", v, FormatSettings{'.', ',', "dd/mm/yyyy"});
}

TEST(EmissaoCalculosTest, WeightsRoundHalfAwayFromZeroToTheGram)
{
    struct Caso {
        double kg;
        long long gramas;
    };
    const Caso casos[] = {{2.0005, 2001}, {2.0004, 2000}, {-2.0005, -2001}, {0.7 + 0.1, 800},
                          {0.15 - 0.45 + 0.3, 0}, {10.0 / 4, 2500}, {1.0 / 3, 333}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.kg);
        EXPECT_EQ(gramas(c.kg), c.gramas);
        EXPECT_EQ(kg(arredondaPeso(c.kg)), kg(static_cast<double>(c.gramas) / 1000));
    }
}

// Tare shown 1.235 with a trolley of 0.500: 0.735. Each term is rounded before it counts.
TEST(EmissaoCalculosTest, TheJobsTareDeductsTrolleyHookRackAndPackagingAndAddsTheAggregatedTare)
{
    struct Caso {
        const char* nome;
        PesosTela tela;
        const char* tara;
        const char* bruto;
    };
    const Caso casos[] = {
        {"carretilha", {.pesoGravar = 18.35, .tara = 1.235, .pesoCarretilha = 0.5}, "0.735", "18.350"},
        {"gancheira", {.pesoGravar = 18.35, .tara = 2.135, .pesoCarretilha = 0.35, .pesoGancheira = 0.9}, "0.885", "18.350"},
        // Plastic packaging: tare shown 0.050 = 0.500 - (0.500 - 0.050); the label adds the box back.
        {"plástico", {.pesoGravar = 18.35, .tara = 0.05, .pesoEmbalagemAgregado = 0.05, .taraAgregada = 0.5}, "0.500", "18.850"},
        {"termos arredondados", {.pesoGravar = 1.0005, .tara = 0.0005, .pesoCarretilha = 0.0004}, "0.001", "1.001"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const PesosEtiqueta p = calculaPesosEtiqueta(c.tela, 0, 1);
        EXPECT_EQ(kg(p.tara), c.tara);
        EXPECT_EQ(kg(p.pesoBruto), c.bruto);
        EXPECT_FALSE(p.etiquetaRetornoMateriaPrima);
    }
}

TEST(EmissaoCalculosTest, ANormalBoxKeepsItsWeightAndWholePieces)
{
    const PesosEtiqueta p = calculaPesosEtiqueta({.pesoGravar = 10, .taraEmbalagem = 0.3, .pesoEmbalagemExterna = 0.85, .pecas = 4.9}, 0, 1);
    EXPECT_EQ(kg(p.pesoLiquido), "10.000");
    EXPECT_EQ(p.qtdPC, 4);
    EXPECT_EQ(kg(p.taraEmbalagem), "0.300");
    EXPECT_EQ(kg(p.taraCaixa), "0.850");
}

// 4 pieces and 10.000 kg returned: 4 labels of 2.500 kg, one piece each, every weight split.
TEST(EmissaoCalculosTest, ARawMaterialReturnByPieceSplitsEveryWeight)
{
    const PesosTela tela{.pesoGravar = 10, .tara = 1.2, .taraAgregada = 0.4, .taraEmbalagem = 0.3,
                         .pesoEmbalagemExterna = 0.85, .pecas = 4};
    const PesosEtiqueta p = calculaPesosEtiqueta(tela, 4, 4);
    EXPECT_EQ(kg(p.pesoLiquido), "2.500");
    EXPECT_EQ(kg(p.pesoBruto), "2.600");
    EXPECT_EQ(kg(p.tara), "0.400");
    EXPECT_EQ(kg(p.taraEmbalagem), "0.075");
    EXPECT_EQ(kg(p.taraCaixa), "0.213") << "0.2125 rounds away from zero";
    EXPECT_EQ(p.qtdPC, 1);
    EXPECT_TRUE(p.etiquetaRetornoMateriaPrima);
    EXPECT_EQ(kg(p.pesoRetornoMateriaPrima), "10.000");
    EXPECT_EQ(p.qtdeEtiquetaRetorno, 4);
}

// One condition decides both the number of labels and the split: a product returned by piece in
// an ordinary lot is one box with its real weight and pieces.
TEST(EmissaoCalculosTest, ReturnByPieceNeedsProductLotAndMoreThanOnePiece)
{
    EXPECT_TRUE(retornoPorPeca(true, true, 4));
    EXPECT_FALSE(retornoPorPeca(true, false, 4));
    EXPECT_FALSE(retornoPorPeca(false, true, 4));
    EXPECT_FALSE(retornoPorPeca(true, true, 1));
    EXPECT_FALSE(retornoPorPeca(true, true, 0));
}

TEST(EmissaoCalculosTest, ThePrintDateWindowIncludesItsEnds)
{
    const db::DateTime hoje = db::makeDateTime(2026, 5, 10, 14, 30);
    const auto janela = janelaDataImpressao(hoje, 3);
    EXPECT_FALSE(janela.permite(db::makeDateTime(2026, 5, 6, 23, 59)));
    EXPECT_TRUE(janela.permite(db::makeDateTime(2026, 5, 7)));
    EXPECT_TRUE(janela.permite(db::makeDateTime(2026, 5, 13, 23, 59)));
    EXPECT_FALSE(janela.permite(db::makeDateTime(2026, 5, 14)));
    EXPECT_EQ(DateToStr(janela.inicio), "07/05/2026");
    EXPECT_EQ(DateToStr(janela.fim), "13/05/2026");
}

// In doubles 0.700 + 0.100 is 0.7999999999999999: a net of 0.800 must still be inside.
TEST(EmissaoCalculosTest, TheStandardWeightRangeIsComparedInWholeGrams)
{
    const auto faixa = faixaPesoPadrao(0.7, 0, 0.1);
    EXPECT_TRUE(faixa.aceita(0.8));
    EXPECT_TRUE(faixa.aceita(0.7));
    EXPECT_FALSE(faixa.aceita(0.801));
    EXPECT_FALSE(faixa.aceita(0.699));
    const auto dez = faixaPesoPadrao(10, 0.2, 0.3);
    EXPECT_EQ(kg(dez.minimo), "9.800");
    EXPECT_EQ(kg(dez.maximo), "10.300");
    EXPECT_TRUE(dez.aceita(9.8));
    EXPECT_TRUE(dez.aceita(10.3));
    EXPECT_FALSE(dez.aceita(9.799));
    EXPECT_FALSE(dez.aceita(10.301));
}

TEST(EmissaoCalculosTest, TheBoxNumberFollowsTheCompanysMaskAndFactoryCode)
{
    EXPECT_EQ(formataNumeroCaixa(42, "", false, "001"), "000000042");
    EXPECT_EQ(formataNumeroCaixa(42, "", true, "001"), "000000042001");
    EXPECT_EQ(formataNumeroCaixa(42, "000000", true, "7"), "000042007");
    EXPECT_EQ(formataNumeroCaixa(42, "00000000", true, ""), "00000042000");
}

}  // namespace
