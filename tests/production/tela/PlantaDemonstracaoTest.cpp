// The demonstration plant has what the production screen needs to be seen working: the day's
// order on the line with stages, a portioned cut, a traced cut and a cut with internal labels.
#include "production/TelaProducao.h"

#include "production/produto/EtiquetasLidas.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace {

using namespace zelor;
using test::TelaProducaoTest;

// Adds to the shared production-screen fixture a way to choose a process on both the login and the
// open screen.
class PlantaDemonstracaoTest : public TelaProducaoTest {
protected:
    // Sets the same index on the login's process combo and on the screen's detail combo, then
    // emits activated by hand, because setCurrentIndex never emits activated in Qt; on the line
    // with stages, index 1 is "Refile" and index 2 is "Embalagem a vácuo".
    void processo(int indice)
    {
        login->cmbProcessos->setCurrentIndex(indice);
        tela->cmbProcessoDetalhe->setCurrentIndex(indice);
        emit tela->cmbProcessoDetalhe->activated(indice);
    }
};

// On the line with stages, one day's order, 1003, must be found for products from three different
// processes.
TEST_F(PlantaDemonstracaoTest, TheDaysOrderServesTheThreeProcessesOfTheLineWithStages)
{
    auto& t = abre("Desossa 2 - Etapas");
    processo(2);  // "Embalagem a vácuo"
    produz("1015");
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(t.ordemSelecionada(), 1003);
    EXPECT_EQ(t.estado.generica, 0) << "an order programmed for the day";
    EXPECT_TRUE(t.estado.utilizaControlePC) << "the sales order's destination counts pieces";
    EXPECT_FALSE(t.gbRastreabilidadePc->isHidden());
    EXPECT_EQ(t.lblPcTotais->text(), "4") << "four hindquarters weighed in";
    EXPECT_EQ(t.lblPcRestante->text(), "4");

    // The product's label conference opens at once; the operator leaves it for now.
    bool conferencia = false;
    // Records whether the next modal is the conference window and closes it with Escape, so that
    // produz returns and the screen is left as the operator would leave it.
    test::onNextModal([&](QWidget* w) {
        conferencia = w->objectName() == "TF_ImpressaoEtiquetaConferencia";
        test::pressKey(w, Qt::Key_Escape);
    });
    produz("1014");
    EXPECT_TRUE(conferencia);
    EXPECT_EQ(t.detalhe("EXIGE_ETIQUETA_INTERNA").toInteger(), 1);
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 1) << "boxes with internal labels count their labels";
    EXPECT_TRUE(t.AdrockSpinEdit1->isReadOnly());
    // Six internal labels for product 1014 that no box has used yet.
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.etiqueta_interna WHERE codigo_produto = 1014 AND id_lote_entrada IS NULL"),
              "6");
    // The first internal barcode in order, read back, carries product 1014.
    EXPECT_EQ(production::produtoEtiquetaInterna(QString::fromStdString(
                  valor("SELECT codigo_barra FROM zelor_pcp.etiqueta_interna ORDER BY 1 LIMIT 1"))),
              1014);

    processo(1);  // "Refile"
    // A portioned label read by the layout that the parsing test below shows: product 1013, gross
    // 1.850, net 1.250, 4 pieces, produced 15/02/2026. The piece count and the date are then
    // expected in the spin box and in the print date.
    produz("F0000101300185000125000415022026");
    EXPECT_EQ(t.ordemSelecionada(), 1003);
    EXPECT_EQ(t.Label5->text(), "Fraldinha porcionada");
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 4);
    EXPECT_EQ(t.AdrockDateTimeEdit1->date(), QDate(2026, 2, 15));
    EXPECT_EQ(t.detalhe("TIPO_PESO_PADRAO").toString(), "A");
    EXPECT_TRUE(t.CheckBox5->isChecked()) << "a fixed standard weight for an operator who uses it";
    EXPECT_FALSE(t.CheckBox5->isEnabled()) << "the portioned label gives the weights";
    EXPECT_TRUE(prompts.prompts().empty());
}

// What a new operator tries first works on the demonstration plant as loaded: a cut's proposed
// pieces are inside its range, and the portioned cut's own standard weight is inside its item's
// weight range.
TEST_F(PlantaDemonstracaoTest, TheProposedPiecesAndTheStandardWeightCanBeTriedAsLoaded)
{
    auto& t = abre();
    produz("1002");
    ASSERT_TRUE(erros.empty()) << erros.front();
    // Because of value_or(-1), a missing minimum passes for any count of zero or more, but a
    // missing maximum fails, so the maximum must be configured.
    EXPECT_GE(t.AdrockSpinEdit1->value(), t.detalhe("QTD_MINIMA_PECAS").toInteger().value_or(-1));
    EXPECT_LE(t.AdrockSpinEdit1->value(), t.detalhe("QTD_MAXIMA_PECAS").toInteger().value_or(-1));

    auto& etapas = abre("Desossa 2 - Etapas");
    processo(1);  // "Refile"
    produz("F0000101300185000125000415022026");
    ASSERT_TRUE(erros.empty()) << erros.front();
    // Because of value_or(0), a missing net weight fails the comparison with 1.250.
    const double padrao = etapas.detalhe("PESO_LIQUIDO").toDouble().value_or(0);
    EXPECT_DOUBLE_EQ(padrao, 1.250);
    EXPECT_LE(etapas.estado.peso_minimo, padrao);
    // The label's gross weight, 1.850, must also lie under the item's maximum, not only the net
    // 1.250.
    EXPECT_GE(etapas.estado.peso_maximo, 1.850) << "the gross standard weight too";
    EXPECT_TRUE(prompts.prompts().empty());
}

// Runs without the fixture: only the label parsers, with no screen and no database.
TEST(EtiquetasLidasTest, PortionedAndOrderLabelsAreReadFieldByField)
{
    // The expectations give the layout: "F", an 8-digit product, 6-digit gross and net weights
    // with three decimals (001500 → 1.5, 001250 → 1.25), a 3-digit piece count (010 → 10), then
    // DDMMYYYY.
    const auto e = production::leEtiquetaPorcionado("F0000123400150000125001014022025");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->codigoProduto, 1234);
    EXPECT_DOUBLE_EQ(e->pesoBruto, 1.5);
    EXPECT_DOUBLE_EQ(e->pesoLiquido, 1.25);
    EXPECT_EQ(e->quantidadePeca, 10);
    EXPECT_EQ(e->dataProducao, db::makeDateTime(2025, 2, 14));
    // A label that is too short gives an empty result, while bad digits or an impossible date
    // throw instead.
    EXPECT_FALSE(production::leEtiquetaPorcionado("F" + QString(30, '0'))) << "31 characters";
    // Surrounding spaces are dropped and anything after the 32nd character is ignored.
    const auto longa = production::leEtiquetaPorcionado(" F0000123400150000125001014022025X ");
    ASSERT_TRUE(longa) << "33 characters: the first 32 count";
    EXPECT_EQ(longa->codigoProduto, 1234);
    EXPECT_THROW(production::leEtiquetaPorcionado("F00001A3400150000125001014022025"), std::runtime_error);
    EXPECT_THROW(production::leEtiquetaPorcionado("F0000123400150000125001031022025"), std::runtime_error) << "31 February";

    struct Caso { const char* texto; bool lida; double ordem; const char* produto; };
    // The cases show that "OP" with nine zero-padded digits gives the order id, and that any
    // remaining text is kept as written as the product, a leading space included. A bare number is
    // also an order. Eight digits after "OP", a lone "OP" and the alphanumeric case are not read.
    for (const Caso c : {Caso{"OP0000012341007", true, 1234, "1007"}, Caso{"1234", true, 1234, ""},
                         Caso{"OP000001234", true, 1234, ""}, Caso{"OP00001234", false, 0, ""}, Caso{"OP", false, 0, ""},
                         Caso{"OP987654321AB-77/X", false, 0, ""}, Caso{"OP000001234 1007", true, 1234, " 1007"}}) {
        const auto o = production::leEtiquetaOrdem(c.texto);
        // Presence is compared first, so the field checks below run only for labels that were
        // read.
        ASSERT_EQ(o.has_value(), c.lida) << c.texto;
        if (!o) continue;
        EXPECT_EQ(o->idTabelaPcp, c.ordem) << c.texto;
        EXPECT_EQ(o->codigoProduto, c.produto) << c.texto;
    }
    // A bare text that is not numeric throws rather than returning an empty result.
    EXPECT_THROW(production::leEtiquetaOrdem("12A4"), std::runtime_error) << "a non-numeric order id";
    EXPECT_EQ(production::produtoEtiquetaInterna("0000010001000007770001"), 777);
}

// Line 4 shows pallets and slaughter lots as the plant is loaded: its order packs the boxes on
// pallets of four with a pallet label, and asks each box for the order's slaughter lots.
TEST_F(PlantaDemonstracaoTest, PalletsAndSlaughterLotsCanBeTriedAsLoadedOnTheirLine)
{
    // On this line, product 1001 selects order 1004. Its item packs pallets of four and prints
    // with pallet label layout 3.
    auto& t = abre("Desossa 3 - Pallets e lotes");
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(t.ordemSelecionada(), 1004);
    EXPECT_FALSE(t.PnlPallet->isHidden()) << "the order item packs its boxes on pallets";
    EXPECT_EQ(t.lblPalletProgramado->text().toDouble(), 4);
    EXPECT_EQ(t.itemPallet("ID_LAYOUT_ETIQUETA_PALLET").toInteger(), 3);
    EXPECT_FALSE(t.pnlLoteAbate->isHidden()) << "the order labels its boxes with their slaughter lots";
    // The order's slaughter lots, joined through the order-lot table and sorted by number.
    EXPECT_EQ(valor("SELECT string_agg(la.numero_lote, ',' ORDER BY la.numero_lote) FROM zelor_pcp.ordem_producao op"
                    " JOIN zelor_pcp.ordem_producao_lote l USING (id_ordem_producao)"
                    " JOIN zelor_pec.lote_abate la USING (id_lote_abate) WHERE op.id_tabela_pcp = 1004"),
              "L-301,L-302");
}

}  // namespace
