#include "TelaProducao.h"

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

// A tare below zero (0.500 - (2.000 - 0.050) here) stops what asked for it with the warning.
TEST_F(TaraTest, ATareBelowZeroIsRefusedWithTheWarning)
{
    sql("UPDATE zelor_pcp.item_tabela_pcp SET tara_embalagem = -2.000, tara_ordem_producao = 2.000 WHERE id_item_tabela_pcp = 10001");
    auto& t = abre();
    produz("1001");
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{
        "O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!"});
    EXPECT_LT(t.estado.p_tara, 0);
}

}  // namespace
