// The weighing panel without a scale: containers and rods, pieces, the standard weight and the
// scale choice.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "ui/Lampada.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>

using namespace zelor;
using Kind = test::RecordingOperatorPrompts::Kind;

namespace {

class PesagemTest : public test::TelaProducaoTest {
protected:
    static std::string texto(const QLabel* l) { return l->text().toStdString(); }
};

// Picanha (1001) weighed in a container of 2.000 kg with rods of 0.250 kg each.
TEST_F(PesagemTest, AContainerAndItsRodsAreAddedToTheTare)
{
    sql("UPDATE zelor_ven.produto SET utiliza_recipiente_industrial = 1, tara_vara = 0.250 WHERE codigo_produto = 1001");
    auto& t = abre();
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_FALSE(t.pnlTaraRecipienteIndustrial->isHidden());
    EXPECT_TRUE(t.B_Tara->isEnabled());
    // No box of the product today: the first container of the list, no rods.
    EXPECT_EQ(t.cmbRecipienteIndustrial->currentText(), "Carrinho inox");
    EXPECT_NEAR(t.estado.vTaraTotalRecipiente, 2.0, 1e-9);
    const double semRecipiente = t.estado.p_tara - 2.0;

    t.edtVaras->setValue(3);
    ui::guarded([&] { t.CalculaTaraRecipiente(); });
    EXPECT_NEAR(t.estado.vTaraTotalRecipiente, 2.750, 1e-9);
    EXPECT_NEAR(t.estado.vTaraTotalVara, 0.750, 1e-9);
    EXPECT_EQ(texto(t.lblTaraVara), "0.750");
    EXPECT_EQ(texto(t.lblTaraRecipiente), "2.000");
    EXPECT_NEAR(t.estado.p_tara, semRecipiente + 2.750, 1e-9);

    // The second container replaces the first's weight.
    t.cmbRecipienteIndustrial->setCurrentIndex(1);
    ui::guarded([&] { t.CalculaTaraRecipiente(); });
    EXPECT_NEAR(t.estado.p_tara, semRecipiente + 1.200 + 0.750, 1e-9);

    // A product weighed without containers hides the panel and its tare goes.
    t.Edit2->setText("1002");
    ui::guarded([&] { t.Edit2Exit(); });
    EXPECT_TRUE(t.pnlTaraRecipienteIndustrial->isHidden());
    EXPECT_FALSE(t.B_Tara->isEnabled());
    EXPECT_DOUBLE_EQ(t.estado.vTaraTotalRecipiente, 0);
}

// Minimum and maximum both 0 accept only 0 pieces; with the lot's piece validation any other
// count shows the range and keeps the operator in the field.
TEST_F(PesagemTest, PiecesOutsideTheRangeShowTheRangeAndKeepTheOperatorThere)
{
    sql("UPDATE zelor_pcp.item_tabela_pcp SET qtd_minima_pecas = 0, qtd_maxima_pecas = 0 WHERE id_item_tabela_pcp = 10001");
    auto& t = abre();
    produz("1001");
    ASSERT_EQ(t.estado.valida_qtde_peca, 1);
    t.AdrockSpinEdit1->setValue(5);
    ui::guarded([&] { t.AdrockSpinEdit1Exit(); });
    ASSERT_EQ(prompts.texts(Kind::Label).size(), 1u);
    EXPECT_EQ(prompts.texts(Kind::Label).front(),
              "A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes "
              "Programação de Produção - Aba - Produtos a Produzir (0 a 0) !");
    EXPECT_EQ(prompts.prompts().back().fontSize, 13);

    // The operator's change stopped the weighing; a count in range lets it go on.
    t.estado.pesagemAtiva = false;
    t.AdrockSpinEdit1->setValue(0);
    ui::guarded([&] { t.AdrockSpinEdit1Exit(); });
    EXPECT_EQ(prompts.texts(Kind::Label).size(), 1u);
    EXPECT_TRUE(t.estado.pesagemAtiva);

    // Entering the field without a product returns to the product field with the message.
    t.Edit2->clear();
    prompts.clear();
    ui::guarded([&] { t.AdrockSpinEdit1Enter(); });
    EXPECT_EQ(prompts.texts(Kind::Standard),
              std::vector<std::string>{"Operação não permitida!\nInforme o produto que será produzido."});
    EXPECT_EQ(prompts.prompts().back().fontSize, 15);
    EXPECT_FALSE(prompts.prompts().back().errorSound);
}

// The standard weight typed enables the confirmation only when it is applied: above zero. A
// negative entry must not leave the previous weights ready to be recorded.
TEST_F(PesagemTest, TheStandardWeightEnablesConfirmationOnlyAboveZero)
{
    auto& t = abre();
    produz("1001");
    t.CheckBox5->setChecked(true);
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_TRUE(t.ndtPesoPadrao->isVisible());
    // The product's net weight (18.000) plus the tare is proposed.
    EXPECT_NEAR(t.ndtPesoPadrao->Value(), 18.0 + t.estado.p_tara, 1e-9);
    EXPECT_FALSE(t.CheckBox2->isChecked()) << "no automatic weighing with standard weights";

    struct Caso {
        double digitado;
        bool confirma;
        const char* liquido;
    };
    const Caso casos[] = {{20.55, true, "20.500"}, {0, false, "20.500"}, {-5, false, "20.500"}, {18.05, true, "18.000"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        t.ndtPesoPadrao->setValue(c.digitado);
        ui::guarded([&] { t.ndtPesoPadraoExit(); });
        EXPECT_EQ(t.BitBtn3->isEnabled(), c.confirma);
        EXPECT_EQ(t.LedConfirma->acesa(), c.confirma);
        EXPECT_EQ(texto(t.lblPesoLiq), c.liquido);
    }

    // Unchecked: the scale again, weights cleared, confirmation off.
    t.CheckBox5->setChecked(false);
    EXPECT_FALSE(t.ndtPesoPadrao->isVisible());
    EXPECT_EQ(texto(t.lblPesoBruto), "0.000");
    EXPECT_EQ(texto(t.lblPesoLiq), "0.000");
    EXPECT_FALSE(t.BitBtn3->isEnabled());
    EXPECT_TRUE(t.estado.pesagemAtiva);
}

// A portioned label read with "Peso Padrão" gives the weights of the label: its net, the tare and
// their sum, ready to confirm.
TEST_F(PesagemTest, APortionedLabelWithStandardWeightFillsTheWeightsFromTheLabel)
{
    sql("UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'A' WHERE codigo_produto = 1001;"
        "UPDATE zelor_ven.embalagem SET utiliza_embalagem_plastica = 0 WHERE id_embalagem = 3");
    auto& t = abre();
    produz("F0000100101850001825001214022025");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_TRUE(t.CheckBox5->isChecked());
    EXPECT_EQ(texto(t.lblTara), "0.500");
    EXPECT_EQ(texto(t.lblPesoLiq), "18.250");
    EXPECT_EQ(texto(t.lblPesoBruto), "18.750");
    EXPECT_NEAR(t.estado.Peso_Gravar, 18.25, 1e-9);
    EXPECT_TRUE(t.BitBtn3->isEnabled());
    EXPECT_TRUE(t.LedConfirma->acesa());
}

// The scale list is for choosing: with the workstation's only scale it cannot be opened.
TEST_F(PesagemTest, AWorkstationsOnlyScaleCannotBeChosen)
{
    auto& duas = abre();
    EXPECT_TRUE(duas.cmbBalanca->isEnabled());
    EXPECT_EQ(duas.cmbBalanca->count(), 2);
    TearDown();
    sql("DELETE FROM zelor_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 2");
    auto& uma = abre();
    EXPECT_FALSE(uma.cmbBalanca->isEnabled());
    EXPECT_TRUE(uma.cmbBalanca->isVisible());
}

}  // namespace
