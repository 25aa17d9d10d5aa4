// Product entry on the production screen: the product field's setup, portioned labels, internal
// labels and QR codes, refusals, the product details and what they give the screen.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>

namespace {

using namespace zelor;
using test::TelaProducaoTest;

using EntradaProdutoTest = TelaProducaoTest;

// A 22-digit internal label: order item (10), product (8), sequence (4).
QString etiquetaInterna(int produto, int sequencia = 1)
{
    // QString::arg with width, base 10 and a '0' fill pads each number: etiquetaInterna(1001, 3)
    // gives 0000010001, then 00001001, then 0003, 22 characters in all. arg pads but never cuts,
    // so a product over eight digits or a sequence over four would make the label longer than 22.
    return QString("0000010001%1%2").arg(produto, 8, 10, QChar('0')).arg(sequencia, 4, 10, QChar('0'));
}

// The assertions below are what the screen must take from the label: product 1001 and its order,
// gross 18.5 and net 18.25 kg, 12 pieces, a fixed production date, and the product's caption.
TEST_F(EntradaProdutoTest, APortionedLabelGivesItsProductPiecesAndProductionDate)
{
    auto& t = abre();
    produz("F0000100101850001825001214022025");
    // The streamed erros.front() is only evaluated when the expectation fails, so it never reads
    // an empty list; the same pattern recurs in the tests below.
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_TRUE(prompts.prompts().empty()) << "the label's product was searched, not the label's text";
    EXPECT_EQ(t.estado.codigo_produto_new, "1001");
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_TRUE(t.estado.leituraEtiquetaPorcionado);
    EXPECT_DOUBLE_EQ(t.estado.etiquetaPorcionado.pesoBruto, 18.5);
    EXPECT_DOUBLE_EQ(t.estado.etiquetaPorcionado.pesoLiquido, 18.25);
    // The piece count comes from the label and is made read-only, so the operator cannot change
    // what the label states.
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 12);
    EXPECT_TRUE(t.AdrockSpinEdit1->isReadOnly());
    // The date is taken from the label, and the date editor and the date checkbox are both
    // disabled while cbDataFixa is checked.
    EXPECT_EQ(t.AdrockDateTimeEdit1->date(), QDate(2025, 2, 14));
    EXPECT_FALSE(t.AdrockDateTimeEdit1->isEnabled());
    EXPECT_TRUE(t.cbDataFixa->isChecked());
    EXPECT_FALSE(t.Checkbox_Data->isEnabled()) << "a portioned label fixes the date";
    EXPECT_EQ(t.Label5->text(), "Picanha");

    // A label cut short is refused and the order choice is dropped.
    produz("F000010010185000182500121402202");
    EXPECT_EQ(prompts.texts(Kind::Label), std::vector<std::string>{"Código de Barras de Porcionados inválido!"});
    EXPECT_EQ(prompts.prompts().back().fontSize, 15);
    // An index of -1 means no production order is selected after the refusal.
    EXPECT_EQ(t.cmbPrioridadeOP->currentIndex(), -1);
    EXPECT_TRUE(t.estado.codigo_produto_old.isEmpty()) << "the next exit validates again";
}

// A portioned label of a product the line has no order for is told so, by the product's code.
TEST_F(EntradaProdutoTest, APortionedLabelOfAProductWithoutAnOrderSaysSo)
{
    abre();
    produz("F0000100701850001825001214022025");  // cut 1007: ordered on the other line only
    EXPECT_TRUE(erros.empty()) << erros.front();
    // The message names the product code read from the label, not the label's full text.
    EXPECT_EQ(prompts.texts(Kind::Label), std::vector<std::string>{"Não existe Ordem de Produção ativa para o Produto 1007!"});
}

TEST_F(EntradaProdutoTest, AnInternalLabelOfAnotherProductIsRefusedWhileLabelsAreRead)
{
    auto& t = abre();
    produz("1001");
    // Two labels of product 1001 already read put the screen in the mode where each further
    // internal label is checked against that product.
    t.estado.etiquetaInterna = {{1, 1001, etiquetaInterna(1001, 1)}, {2, 1001, etiquetaInterna(1001, 2)}};
    t.Q_DetalhesProduto.close();
    t.Edit2->clear();
    t.Edit2Enter();
    digita(t.Edit2, etiquetaInterna(1002));
    enter(t.Edit2);
    const auto p = prompts.prompts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, "Etiqueta pertence ao produto (1002), diferente do produto da produção!");
    EXPECT_EQ(p[0].fontSize, 20);
    // This refusal is shown without the error sound, unlike the lot refusal further down.
    EXPECT_FALSE(p[0].errorSound);
    EXPECT_EQ(t.Edit2->text(), "1001") << "the product of the labels read";
    EXPECT_TRUE(t.estado.codigoProtudoEtiquetaInterna.isEmpty());
    EXPECT_FALSE(t.Q_DetalhesProduto.isOpen()) << "the product is not set up again";

    // A label of the same product sets it up.
    t.Edit2->clear();
    t.Edit2Enter();
    digita(t.Edit2, etiquetaInterna(1001, 3));
    enter(t.Edit2);
    // The prompt count is still one, so the matching label raised no prompt of its own.
    EXPECT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_TRUE(t.Q_DetalhesProduto.isOpen());
}

// A product whose label is printed and whose label layout is missing (its order item names none)
// is refused when it is set up, with the reason, before any box of it is weighed; a product whose
// label is not printed needs no layout.
TEST_F(EntradaProdutoTest, AProductWhoseLabelLayoutIsMissingIsRefusedAtSetup)
{
    // Items 10002 and 10004 lose their label layout, and product 1004 stops printing labels. This
    // leaves 1002 printing without a layout, 1004 without a layout but not printing, and 1001
    // untouched.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET id_layout_exp = NULL WHERE id_item_tabela_pcp IN (10002, 10004);"
        "UPDATE zelor_ven.produto SET imprimir_etiqueta_producao = 0 WHERE codigo_produto = '1004'");
    auto& t = abre();
    t.Label22->setText("1");
    produz("1002");
    const auto p = prompts.prompts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].text, "O produto 1002 não tem layout de etiqueta no item da ordem nem no material: sua etiqueta não pode ser "
                         "impressa. Verifique o cadastro!");
    EXPECT_EQ(p[0].fontSize, 15);
    EXPECT_TRUE(t.Label5->text().isEmpty()) << "the product is not set up";
    EXPECT_TRUE(t.Label22->text().isEmpty()) << "lot captions emptied";
    EXPECT_TRUE(t.estado.codigo_produto_old.isEmpty()) << "the next exit validates again";
    EXPECT_LT(t.cmbPrioridadeOP->currentIndex(), 0);

    // Prompts are cleared between products so that each emptiness check covers only the product
    // just entered.
    prompts.clear();
    produz("1004");
    EXPECT_TRUE(prompts.prompts().empty()) << "a product whose label is not printed";
    EXPECT_EQ(t.Label5->text(), "Alcatra");
    prompts.clear();
    produz("1001");
    EXPECT_TRUE(prompts.prompts().empty()) << "a product with its layout";
    EXPECT_EQ(t.Label5->text(), "Picanha");
}

TEST_F(EntradaProdutoTest, AQrCodeLeftHalfReadDoesNotDoubleTheDigitsTypedAfterComingBack)
{
    auto& t = abre();
    t.B_ProducaoClick();
    t.Edit2Enter();
    // "=" starts the capture, so only the digits after it, "12", are collected.
    digita(t.Edit2, "=12");
    EXPECT_EQ(t.estado.codigoProtudoEtiquetaInterna, "12");
    // The operator leaves the field in the middle of the code and comes back.
    t.Edit2Enter();
    digita(t.Edit2, "34");
    EXPECT_EQ(t.estado.codigoProtudoEtiquetaInterna, "1234") << "each digit once";

    // "&" ends the label code of a QR code: later digits are not collected.
    t.estado.codigoProtudoEtiquetaInterna.clear();
    t.Edit2Enter();
    digita(t.Edit2, "=56&78");
    EXPECT_EQ(t.estado.codigoProtudoEtiquetaInterna, "56");
    // "=" starts a capture only while no code is being collected.
    t.Edit2Enter();
    // Traced: "56" is held from before, "9" is appended, "=" is ignored because a code is already
    // being collected, and "1" is appended, giving "5691".
    digita(t.Edit2, "9=1");
    EXPECT_EQ(t.estado.codigoProtudoEtiquetaInterna, "5691");
}

// Text that is no product code and no label the field reads (letters typed by hand, a code with
// a letter or a sign in it, the text of a QR code without its label code) is a product that has
// no order: the operator is told so and product entry locks until the next start, without asking
// the database and without anything reaching the error dialog. A QR code that carries an internal
// label still gives its product.
TEST_F(EntradaProdutoTest, TextThatIsNoProductCodeIsTakenAsAProductWithoutAnOrder)
{
    auto& t = abre();
    const auto digitaNoCampo = [&](const char* texto) {
        prompts.clear();
        erros.clear();
        ui::guarded([&] { t.B_ProducaoClick(); });
        ASSERT_TRUE(t.Edit2->isEnabled());
        t.Edit2->setFocus();
        QTest::keyClicks(t.Edit2, texto);
        QTest::keyClick(t.Edit2, Qt::Key_Return);
    };
    // The cases are letters only, a letter O in place of a zero, a code with a sign and letter,
    // and a QR text whose part after "=" has no label code before "&".
    for (const char* texto : {"ABC", "10O1", "1001-A", "=12&lote"}) {
        SCOPED_TRACE(texto);
        digitaNoCampo(texto);
        EXPECT_TRUE(erros.empty()) << erros.front();
        EXPECT_EQ(prompts.texts(Kind::Label),
                  std::vector<std::string>{"Não existe Ordem de Produção ativa para o Produto " + std::string(texto) + "!"});
        EXPECT_TRUE(t.estado.AbortaProcesso) << "product entry locked";
        EXPECT_FALSE(t.Edit2->isEnabled());
        EXPECT_TRUE(t.Edit2->text().isEmpty());
    }

    // The QR text wraps an internal label of 1001 between "=" and "&". The temporary QByteArray
    // lives until the end of the full expression, so the pointer stays valid for the whole call.
    digitaNoCampo(("=" + etiquetaInterna(1001) + "&lote").toLatin1().constData());
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_TRUE(prompts.texts(Kind::Label).empty()) << prompts.texts(Kind::Label).front();
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_EQ(t.Label5->text(), "Picanha");
}

TEST_F(EntradaProdutoTest, AProductWithoutGtinOrOfABlockedMaterialIsRefused)
{
    sql("DELETE FROM zelor_ven.produto_ean WHERE sequencial_produto = 2;"
        "INSERT INTO zelor_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo)"
        " VALUES (1, 1003, 'D'), (2, 1003, 'B'), (3, 1004, 'B'), (4, 1004, 'D')");
    auto& t = abre();
    // zeraOrdem records whether the refusal also drops the selected order. The GTIN refusal does,
    // the block refusal does not.
    struct Caso { const char* produto; const char* mensagem; bool zeraOrdem; };
    for (const Caso c : {Caso{"1002", "É necessário configurar o código EAN no Cadastro de Produto!", true},
                         Caso{"1003", "O Produto informado está bloqueado. Verifique!", false}}) {
        prompts.clear();
        t.Label22->setText("1");
        produz(c.produto);
        const auto p = prompts.prompts();
        ASSERT_EQ(p.size(), 1u) << c.produto;
        EXPECT_EQ(p[0].text, c.mensagem);
        EXPECT_EQ(p[0].fontSize, 15);
        EXPECT_EQ(p[0].topLabel, "") << "the upper line emptied";
        EXPECT_TRUE(t.Label22->text().isEmpty()) << "lot captions emptied";
        EXPECT_TRUE(t.estado.codigo_produto_old.isEmpty());
        // The check compares "no order selected" with the case's expectation, so it covers both
        // outcomes.
        EXPECT_EQ(t.cmbPrioridadeOP->currentIndex() < 0, c.zeraOrdem) << c.produto;
    }
    // A material released after its block is not blocked.
    prompts.clear();
    produz("1004");
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_EQ(t.Label5->text(), "Alcatra");
}

TEST_F(EntradaProdutoTest, TheProductDetailsGiveTheBannerPiecesAndWeightRange)
{
    // Worked lengths: 'Picanha bovina maturada em câmara' has 33 characters. 'Contrafilé bovino
    // extra limpo sem cordão' has 40, and the appended 'x' makes 41, which falls just over the
    // 40-character step in font size.
    sql("UPDATE zelor_ven.produto SET peso_bruto = 10, descricao = 'Picanha bovina maturada em câmara' WHERE codigo_produto = 1001;"
        "UPDATE zelor_pcp.item_tabela_pcp SET limite_minimo_peso = NULL, limite_maximo_peso = NULL,"
        " qtd_minima_pecas = 12, qtd_maxima_pecas = 12 WHERE id_item_tabela_pcp = 10001;"
        "UPDATE zelor_ven.produto SET descricao = 'Contrafilé bovino extra limpo sem cordão' || 'x' WHERE codigo_produto = 1002;"
        "UPDATE zelor_pcp.item_tabela_pcp SET qtd_minima_pecas = 10, qtd_maxima_pecas = 12 WHERE id_item_tabela_pcp = 10002");
    auto& t = abre();
    produz("1001");
    // With the item's weight limits set to NULL, the range comes from the product's gross weight
    // of 10, giving 7 to 17 kg.
    EXPECT_DOUBLE_EQ(t.estado.peso_minimo, 7);
    EXPECT_DOUBLE_EQ(t.estado.peso_maximo, 17);
    EXPECT_EQ(t.Label5->text().size(), 33);
    EXPECT_EQ(t.Label5->font().pointSize(), 21) << "31 to 40 characters";
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 12) << "minimum and maximum both 12";
    EXPECT_FALSE(t.AdrockSpinEdit1->isReadOnly());
    EXPECT_EQ(t.Label22->text(), "1") << "the item's lot";
    EXPECT_EQ(t.Label16->text(), "Produção normal");
    EXPECT_EQ(t.estado.idioma_padrao, 1);

    produz("1002");
    EXPECT_EQ(t.Label5->font().pointSize(), 18) << "above 40 characters";
    // Because minimum and maximum pieces differ (10 and 12), a single value is not proposed, and
    // the spin shows 1.
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 1) << "10 to 12 pieces propose the packing quantity";
    EXPECT_DOUBLE_EQ(t.estado.peso_minimo, 10) << "the item's limits";
    EXPECT_DOUBLE_EQ(t.estado.peso_maximo, 30);
    EXPECT_TRUE(erros.empty());
}

TEST_F(EntradaProdutoTest, HangingCarcassProductsTakeTheirOwnWeightRange)
{
    sql("UPDATE zelor_ven.produto SET peso_bruto = 10 WHERE codigo_produto = 2001;"
        "INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, operacao, origem,"
        " prioridade, situacao) VALUES (1300, 1, 'Tendal', 3, 'P', 'T', 1, 'A');"
        "INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,"
        " codigo_empresa, situacao, quantidade_produzir, tipo_unidade_medida, id_parametro_lote, prioridade_producao, id_layout_exp)"
        " VALUES (13001, 1300, 13, 2001, 1, 'A', 1000, 'P', 5, 1, 1);"
        "INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)"
        " VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1300, 'A', localtimestamp(0))");
    auto& t = abre("Tendal");
    produz("2001");
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(t.Label5->text(), "Quarto traseiro bovino");
    EXPECT_DOUBLE_EQ(t.estado.peso_minimo, 9);
    EXPECT_DOUBLE_EQ(t.estado.peso_maximo, 19);
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 1) << "the line does not ask for pieces";
    // value_or(-1) makes a missing or non-numeric detail fail the check instead of passing as some
    // default.
    EXPECT_DOUBLE_EQ(t.detalhe("LIMITE_PESO").toDouble().value_or(-1), 1) << "10 less 90 %";
}

TEST_F(EntradaProdutoTest, AProductOutsideTheOrdersDetailsAsksToReplaceTheOrder)
{
    // Order 1239 comes first for product 1002 but is of another origin: no details for this screen.
    sql("INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, operacao, origem,"
        " prioridade, situacao) VALUES (1239, 1, 'Outra origem', 1, 'P', 'T', 0, 'A');"
        "INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,"
        " codigo_empresa, situacao, quantidade_produzir, tipo_unidade_medida, prioridade_producao)"
        " VALUES (12390, 1239, 2, 1002, 1, 'A', 100, 'P', 1);"
        "INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)"
        " VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1239, 'A', localtimestamp(0))");
    auto& t = abre();
    prompts.answerLabel(OperatorPrompts::LabelButton::No);
    produz("1002");
    const auto p = prompts.prompts();
    ASSERT_FALSE(p.empty());
    EXPECT_EQ(p[0].text, "Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?");
    EXPECT_EQ(p[0].fontSize, 13);
    EXPECT_TRUE(t.Label5->text().isEmpty());
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 0);
    EXPECT_FALSE(t.Q_Prioridade_OP.isOpen());
    EXPECT_FALSE(t.Q_OrdemProducaoDefault.isOpen());
}

TEST_F(EntradaProdutoTest, ALotWithoutDescriptionStopsTheWholeSetup)
{
    sql("UPDATE zelor_pcp.parametro_lote SET descricao = NULL WHERE numero_lote = 1");
    auto& t = abre();
    produz("1001");
    const auto p = prompts.texts(Kind::Standard);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0], "Parametro Lote Inválido!\nVerifique se a Descrição esta informada no Lote: 1");
    EXPECT_EQ(prompts.prompts().back().fontSize, 18);
    EXPECT_TRUE(prompts.prompts().back().errorSound);
    // A maximum weight of 0 shows the setup stopped at the lot, before the weight range was
    // filled.
    EXPECT_DOUBLE_EQ(t.estado.peso_maximo, 0) << "nothing after the lot ran";
}

TEST_F(EntradaProdutoTest, PieceTraceabilityShowsWhatEnteredAndWhatIsLeft)
{
    // Worked figures: items 10001 and 10002 get a factor of 2. Product 1001's boxes hold 10+5=15
    // pieces, and 15/2=7.5 rounds up to 8. Three weighings are of product 13, the group's raw
    // material, while the fourth is of product 1, which is not. Product 1002's 4 pieces count as
    // 2, so the remaining figure is 3−8−2=−7.
    sql("INSERT INTO zelor_pcp.grupo (id_grupo, descricao) VALUES (1, 'Traseiro');"
        "UPDATE zelor_ven.produto SET id_grupo = 1 WHERE sequencial_produto IN (1, 2);"
        "INSERT INTO zelor_pcp.grupo_materia_prima (id_grupo, sequencial_produto) VALUES (1, 13);"
        "UPDATE zelor_pcp.item_tabela_pcp SET fator_rastreabilidade_desossa = 2 WHERE id_item_tabela_pcp IN (10001, 10002);"
        "INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (501, 1001);"
        "INSERT INTO zelor_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso)"
        " VALUES (1, 501, 13, 100), (2, 501, 13, 100), (3, 501, 13, 100), (4, 501, 1, 100);"
        "INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
        " id_item_tabela_pcp, producao, quantidade) VALUES"
        " (9301, 'R1', 1, 18, 1001, 10001, 1, 10), (9302, 'R2', 1, 18, 1001, 10001, 1, 5), (9303, 'R3', 2, 24, 1001, 10002, 1, 4);"
        "UPDATE zelor_pec.destino_abate SET utiliza_controle_peca = 1 WHERE id_destino_abate = 1");
    auto& t = abre();
    produz("1001");
    EXPECT_TRUE(t.estado.utilizaControlePC) << "the domestic destination controls pieces";
    EXPECT_FALSE(t.gbRastreabilidadePc->isHidden());
    ASSERT_TRUE(t.Q_Rastreabilidade.isOpen());
    EXPECT_EQ(t.lblPcProduzidas->text(), "8") << "15 pieces by a factor of 2, rounded up";
    EXPECT_EQ(t.lblPcTotais->text(), "3") << "three weighings of the group's raw material";
    EXPECT_EQ(t.lblPcRestante->text(), "-7") << "3 less 8 of the product and 2 of its group";

    // A line that turns piece control off.
    TearDown();
    sql("UPDATE zelor_pcp.linha_producao SET desativar_controle_pc_produz = 1");
    auto& semControle = abre();
    produz("1001");
    EXPECT_FALSE(semControle.estado.utilizaControlePC);
    EXPECT_TRUE(semControle.gbRastreabilidadePc->isHidden());
}

// A product without piece control: the panel stays hidden, and neither the product's setup nor its
// labels read the traceability figures.
TEST_F(EntradaProdutoTest, WithoutPieceControlTheTraceabilityFiguresAreNotRead)
{
    auto& t = abre();
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_FALSE(t.estado.utilizaControlePC);
    EXPECT_TRUE(t.gbRastreabilidadePc->isHidden());
    t.atualizaRastreabilidade();  // what a label run asks for after its label
    // The traceability query staying closed is how the test sees that the figures were not read.
    EXPECT_FALSE(t.Q_Rastreabilidade.isOpen());
}

TEST_F(EntradaProdutoTest, ALineThatIdentifiesProductsByGtinTakesDigitsOnly)
{
    sql("UPDATE zelor_pcp.linha_producao SET identifica_produto_produzir = 'B', localiza_op_said_prod_codbarra = 0");
    auto& t = abre();
    t.B_ProducaoClick();
    EXPECT_TRUE(t.ProdutoPorCodigoBarras());
    EXPECT_FALSE(t.Edit2->isReadOnly()) << "a keyboard scanner types into the field";
    t.Edit2Enter();
    // Only digits are kept from the scanned text: "789a43-21" becomes "7894321", both in the field
    // and in the stored GTIN.
    digita(t.Edit2, "789a43-21");
    EXPECT_EQ(t.estado.codigoEAN13Lido, "7894321");
    EXPECT_EQ(t.Edit2->text(), "7894321") << "other characters are dropped";
    // Switching the scanner type to serial flips the field to read-only without reopening the
    // screen.
    t.estado.parametroPeriferico.TipoLeitor = "S";
    EXPECT_TRUE(t.ProdutoPorCodigoBarras());
    EXPECT_TRUE(t.Edit2->isReadOnly()) << "a serial scanner fills the field itself";

    // With localiza_op_said_prod_codbarra set, the reopened screen no longer identifies products
    // by GTIN.
    sql("UPDATE zelor_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1");
    TearDown();
    auto& outra = abre();
    EXPECT_FALSE(outra.ProdutoPorCodigoBarras());
}

TEST_F(EntradaProdutoTest, TheProductSearchListsOpenItemsWithoutBlockedMaterials)
{
    sql("INSERT INTO zelor_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo)"
        " VALUES (1, 1003, 'B')");
    auto& t = abre();
    // The screen's search SQL is run on its own here, so the test checks the rows it lists without
    // opening the search dialog.
    db::Query q;
    q.setSql(t.sqlPesquisaProduto());
    q.open();
    std::vector<std::string> codigos;
    for (int r = 0; r < q.rowCount(); ++r) codigos.push_back(q.result().value(r, 0).toString());
    EXPECT_EQ(codigos, (std::vector<std::string>{"1001", "1002", "1004", "1005", "1006"}))
        << "the line's order 1001 by item priority, without the blocked 1003";
    EXPECT_EQ(q.result().columnName(1), "Descrição");

    // With a pre-label id set, the search button refuses. The product was already given by the
    // pre-label process.
    t.estado.vPreEtiquetasID = 5;
    t.SpeedButton1Click();
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Produto informado pelo processo de Pré-Etiqueta"});
}

}  // namespace
