#include "production/TelaProducao.h"

#include "core/FormatSettings.h"

#include <QLabel>

using namespace zelor;
using Kind = test::RecordingOperatorPrompts::Kind;

namespace {

class TaraTest : public test::TelaProducaoTest {};

// The tare of a box of picanha (order 1001, item 10001, packaging 3 of 0.500 kg with 0.050 kg of
// plastic) as its packaging and its order item say.
TEST_F(TaraTest, TheTareIsComposedFromPackagingPlasticAndTheOrderItem)
{
    struct Caso {
        const char* nome;
        std::string preparo;
        double tara;
    };
    const Caso casos[] = {
        // Plastic packaging: the packaging counts only with its plastic, 0.500 - (0.500 - 0.050).
        {"plástico", "", 0.050},
        {"sem plástico", "UPDATE zelor_ven.embalagem SET utiliza_embalagem_plastica = 0 WHERE id_embalagem = 3", 0.500},
        // The order item's tares win over the packaging: 0.300 + 0.200, less the plastic rule on the
        // item's packaging weight (0.200 - 0.050).
        {"item da ordem",
         "UPDATE zelor_ven.embalagem SET utiliza_embalagem_plastica = 1 WHERE id_embalagem = 3;"
         "UPDATE zelor_pcp.item_tabela_pcp SET tara_embalagem = 0.300, tara_ordem_producao = 0.200 WHERE id_item_tabela_pcp = 10001",
         0.350},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.empty()) sql(c.preparo);
        TearDown();
        auto& t = abre();
        produz("1001");
        EXPECT_TRUE(erros.empty()) << erros.front();
        EXPECT_NEAR(t.estado.p_tara, c.tara, 1e-9);
        EXPECT_EQ(t.lblTara->text().toStdString(), FormatFloat("###0.000", c.tara));
        EXPECT_EQ(t.lblEmbalagem->text(), c.nome == std::string("item da ordem") ? "0.200" : "0.500");
    }
}

// A tare below zero (0.500 - (2.000 - 0.050) here) stops what asked for it with the warning,
// and the tare captions are not written: the product typed into the field and Enter pressed, the
// screen still shows the tares it showed before.
TEST_F(TaraTest, ATareBelowZeroIsRefusedWithTheWarning)
{
    sql("UPDATE zelor_pcp.item_tabela_pcp SET tara_embalagem = -2.000, tara_ordem_producao = 2.000 WHERE id_item_tabela_pcp = 10001;"
        "UPDATE zelor_ven.produto SET tipo_classificacao = 'CCO' WHERE codigo_produto = 1001");
    auto& t = abre();
    ui::guarded([&] { t.B_ProducaoClick(); });
    t.Edit2->setFocus();
    QTest::keyClicks(t.Edit2, "1001");
    QTest::keyClick(t.Edit2, Qt::Key_Return);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{
        "O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!"});
    EXPECT_LT(t.estado.p_tara, 0);
    for (QLabel* rotulo : {t.lblTara, t.lblCarretilha, t.lblGancheira})
        EXPECT_EQ(rotulo->text(), "0.000") << rotulo->objectName().toStdString();
}

// Hanging carcasses (classification "CCO") carry the reel, and the hook rack where the product
// uses one: the product's own tare when above 0, else the company's (0.350 and 0.900).
TEST_F(TaraTest, HangingCarcassesAddTheReelAndTheHookRack)
{
    struct Caso {
        const char* nome;
        std::string produto;
        double carretilha, gancheira;
    };
    const Caso casos[] = {
        {"da empresa", "tara_carretilha = NULL, utiliza_gancheira = 0", 0.350, 0},
        {"do produto", "tara_carretilha = 0.200, utiliza_gancheira = 0", 0.200, 0},
        {"com gancheira da empresa", "tara_carretilha = 0, utiliza_gancheira = 1, tara_gancheira = NULL", 0.350, 0.900},
        {"com gancheira do produto", "tara_carretilha = 0.200, utiliza_gancheira = 1, tara_gancheira = 0.600", 0.200, 0.600},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE zelor_ven.produto SET tipo_classificacao = 'CCO', " + c.produto + " WHERE codigo_produto = 1001");
        TearDown();
        auto& t = abre();
        produz("1001");
        EXPECT_TRUE(erros.empty()) << erros.front();
        EXPECT_NEAR(t.estado.p_pesoCarretilha, c.carretilha, 1e-9);
        EXPECT_NEAR(t.estado.p_pesoGancheira, c.gancheira, 1e-9);
        EXPECT_NEAR(t.estado.p_tara, 0.050 + c.carretilha + c.gancheira, 1e-9) << "the packaging's 0.050 and these";
        EXPECT_EQ(t.lblCarretilha->text().toStdString(), FormatFloat("###0.000", c.carretilha));
        EXPECT_EQ(t.lblGancheira->text().toStdString(), FormatFloat("###0.000", c.gancheira));
    }
}

// A tare that is exactly zero in grams is no negative tare, even when its terms add up to a hair
// below zero in floating point: 0.150 - 0.450 + 0.300 here (item tare, plastic deduction, reel).
TEST_F(TaraTest, ATareOfExactlyZeroIsAccepted)
{
    sql("UPDATE zelor_pcp.item_tabela_pcp SET tara_embalagem = 0.150, tara_ordem_producao = 0 WHERE id_item_tabela_pcp = 10001;"
        "UPDATE zelor_ven.produto SET tipo_classificacao = 'CCO', tara_carretilha = 0.300 WHERE codigo_produto = 1001");
    auto& t = abre();
    produz("1001");
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_TRUE(prompts.texts(Kind::Box).empty()) << prompts.texts(Kind::Box).front();
    EXPECT_EQ(t.lblTara->text(), "0.000");
    EXPECT_EQ(t.Edit2->text(), "1001") << "the product stays";
}

}  // namespace
