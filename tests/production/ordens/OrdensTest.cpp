// Orders on the production screen: locating the order of a product, the selector, the order
// label, starting production, closing items and orders, the products column and the summary,
// and line changes.
#include "production/TelaProducao.h"

#include "ui/Guarded.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using production::TOrdemProdutosProcesso;

// Adds helpers that insert orders and boxes with raw SQL, and a reader of the products column, on
// top of the production screen fixture.
class OrdensTest : public TelaProducaoTest {
protected:
    // A started order of a line with one item of a product.
    void ordem(int id, int linha, int produtoSeq, int prioridade, const std::string& programacao = "NULL",
               const std::string& quantidade = "500")
    {
        // The id builds both keys: the order is i and its one item is i followed by a zero, so
        // order 1234 gets item 12340. The outflow row further down in this file points at that
        // item. programacao and quantidade are spliced in as SQL text, so "NULL" leaves the order
        // unscheduled or the item without a quantity. The item is copied from zelor_ven.produto,
        // so an unknown produtoSeq inserts an order with no item. The history row marks the order
        // as started an hour ago.
        const std::string i = std::to_string(id);
        sql("INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, data_programacao,"
            " operacao, origem, prioridade, situacao) VALUES (" + i + ", 1, 'Ordem " + i + "', " + std::to_string(linha) + ", " +
            programacao + ", 'P', 'P', " + std::to_string(prioridade) + ", 'A');"
            "INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,"
            " codigo_empresa, situacao, quantidade_produzir, tipo_unidade_medida, id_layout_exp, id_parametro_lote,"
            " prioridade_producao) SELECT " + i + "0, " + i + ", p.sequencial_produto, p.codigo_produto, 1, 'A', " + quantidade +
            ", 'P', 1, 1, 1 FROM zelor_ven.produto p WHERE p.sequencial_produto = " + std::to_string(produtoSeq) + ";"
            "INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)"
            " VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), " + i + ", 'A', localtimestamp(0) - interval '1 hour')");
    }
    // A box of an item printed at a workstation.
    void caixa(int id, int item, double peso, const std::string& terminal = "ESTACAO01", int processo = 0)
    {
        // The label time counts back from now by 100 minus the id's last two digits. Box 9001 is
        // 99 minutes old and box 9002 is 98, so within a hundred a higher id is newer. A processo
        // of 0 stores a NULL process. The box takes its order and product from the item row, so a
        // missing item id inserts nothing.
        sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
            " id_item_tabela_pcp, producao, nome_terminal, id_processo, quantidade, data_etiqueta)"
            " SELECT " + std::to_string(id) + ", 'CX" + std::to_string(id) + "', i.sequencial_produto, " + std::to_string(peso) +
            ", i.id_tabela_pcp, i.id_item_tabela_pcp, 1, '" + terminal + "', " + (processo ? std::to_string(processo) : "NULL") +
            ", 1, localtimestamp - interval '1 minute' * (100 - " + std::to_string(id % 100) + ")"
            "  FROM zelor_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp = " + std::to_string(item));
    }
    // Reads the code kept in Qt::UserRole of each row's first cell, top to bottom, rather than the
    // text shown.
    std::vector<std::string> codigosColuna()
    {
        std::vector<std::string> codigos;
        for (int r = 0; r < tela->ctrlProdutos->rowCount(); ++r)
            codigos.push_back(tela->ctrlProdutos->item(r, 0)->data(Qt::UserRole).toString().toStdString());
        return codigos;
    }
};

TEST_F(OrdensTest, StartingProductionOpensProductEntryWithTheUsersLot)
{
    auto& t = abre();
    t.B_ProducaoClick();
    EXPECT_TRUE(t.estado.producao);
    EXPECT_TRUE(t.estado.pesagemAtiva);
    EXPECT_TRUE(t.Edit2->isEnabled());
    EXPECT_TRUE(t.SpeedButton1->isEnabled());
    EXPECT_FALSE(t.B_Producao->isEnabled());
    EXPECT_FALSE(t.BitBtn3->isEnabled()) << "the weighing enables it";
    EXPECT_TRUE(t.edtEtiqueta->isEnabled());
    EXPECT_EQ(t.Label22->text(), "1") << "the first production lot of the operation the user may use";
    EXPECT_EQ(t.Label16->text(), "Produção normal");
    EXPECT_EQ(t.estado.parametro_lote, 1);
    EXPECT_TRUE(t.estado.validaPesoMinimoMaximo);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(OrdensTest, AProductFindsItsOrderAndTheSummaryOfTheWorkstation)
{
    // The two ESTACAO01 boxes are 99 and 98 minutes old and the OUTRA box belongs to another
    // terminal, which sets the row count and order expected below.
    caixa(9001, 10001, 18.25);
    caixa(9002, 10001, 17.5);
    caixa(9003, 10001, 19, "OUTRA");
    auto& t = abre();
    produz("1001");
    EXPECT_EQ(t.estado.vIdTabelaPcP, 1001);
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_EQ(t.estado.id_item_tabela_pcp_new, "10001");
    EXPECT_TRUE(t.cmbPrioridadeOP->isEnabled()) << "the line lets the operator choose";
    ASSERT_EQ(t.gradeResumo->rowCount(), 2) << "only this workstation's boxes";
    EXPECT_EQ(t.gradeResumo->item(0, 0)->text(), "CX9002") << "newest first";
    // Weights are shown with three decimals, so 17.5 reads as "17.500".
    EXPECT_EQ(t.gradeResumo->item(0, 1)->text(), "17.500");
    EXPECT_EQ(t.gradeResumo->item(1, 0)->text(), "CX9001");
}

TEST_F(OrdensTest, AnOrderLabelLocatesItsOrderAndAShortOneIsRefused)
{
    // The rows chained below give the label lookup a path: production order 500 of table 1234, a
    // weighing of product 7, an outflow from item 12340, and a technical sheet for material 1007.
    ordem(1234, 1, 7, 5);
    sql("INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (500, 1234);"
        "INSERT INTO zelor_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso)"
        " VALUES (600, 500, 7, 20);"
        "INSERT INTO zelor_pcp.saida_producao_processos (id_saida_producao_processos, id_item_tabela_pcp_origem,"
        " id_pesagem_desossa) VALUES (700, 12340, 600);"
        "INSERT INTO zelor_pcp.ficha_tecnica_item (id_ficha_tecnica, codigo_material, especie) VALUES (1, 1007, 'M')");
    auto& t = abre();
    t.B_ProducaoClick();

    struct Caso { const char* etiqueta; };
    // The full label carries a nine-digit order part and product 1007; the bare "1234" names the
    // order alone. Both must end on order 1234 with 1007 in Edit2.
    for (const Caso c : {Caso{"OP0000012341007"}, Caso{"1234"}}) {
        // Edit2 is cleared on each pass, so its "1007" proves that this pass filled it.
        t.Edit2->clear();
        t.edtEtiqueta->setText(c.etiqueta);
        t.edtEtiquetaExit();
        EXPECT_EQ(t.Edit2->text(), "1007") << c.etiqueta;
        EXPECT_EQ(t.ordemSelecionada(), 1234) << c.etiqueta;
        EXPECT_TRUE(t.edtEtiqueta->text().isEmpty()) << c.etiqueta;
    }
    EXPECT_TRUE(prompts.texts(Kind::Standard).empty());

    // An "OP" label without its nine digits would name order 1234 through "00001234": refused
    // before any order is looked up.
    t.Q_BuscaOP.close();
    t.edtEtiqueta->setText("OP00001234");
    ui::guarded([&] { t.edtEtiquetaExit(); });
    EXPECT_FALSE(t.Q_BuscaOP.isOpen());
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Ordem de Produção não Localizada para a Etiqueta Lida!"});
    EXPECT_TRUE(t.estado.AbortaProcesso) << "product entry locked";
    EXPECT_TRUE(t.edtEtiqueta->text().isEmpty());

    // An order the label does not lead to.
    prompts.clear();
    t.edtEtiqueta->setText("OP0000099991007");
    ui::guarded([&] { t.edtEtiquetaExit(); });
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Ordem de Produção não Localizada para a Etiqueta Lida!"});
}

// An order label scanned into its field whose product part is no product code names no product:
// it is refused with the label's message before any order is looked up, product entry locks,
// and nothing reaches the error dialog.
TEST_F(OrdensTest, AnOrderLabelWhoseProductIsNoProductCodeIsNotLocated)
{
    sql("UPDATE zelor_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1 WHERE id_linha_producao = 1");
    auto& t = abre();
    ui::guarded([&] { t.B_ProducaoClick(); });
    ASSERT_TRUE(t.edtEtiqueta->isVisible());
    ASSERT_TRUE(t.edtEtiqueta->isEnabled());
    t.Q_BuscaOP.close();
    prompts.clear();
    t.edtEtiqueta->setFocus();
    // The keys are typed into the field, so Return goes through the field's own handling instead
    // of a direct call to edtEtiquetaExit.
    QTest::keyClicks(t.edtEtiqueta, "OP987654321AB-77/X");
    QTest::keyClick(t.edtEtiqueta, Qt::Key_Return);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_FALSE(t.Q_BuscaOP.isOpen()) << "no order was looked up";
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Ordem de Produção não Localizada para a Etiqueta Lida!"});
    EXPECT_TRUE(t.estado.AbortaProcesso) << "product entry locked";
    EXPECT_TRUE(t.edtEtiqueta->text().isEmpty());
}

TEST_F(OrdensTest, ALineThatDoesNotLetTheOperatorChooseListsOnlyTheFirstItem)
{
    ordem(1235, 1, 1, 0);  // a better priority than order 1001 for the same product
    // With permite 0 only the first order is listed; with 1 both order 1001 and order 1235 appear
    // in the query and the selector.
    for (const auto& [permite, linhas] : {std::pair{0, 1}, std::pair{1, 2}}) {
        sql("UPDATE zelor_pcp.linha_producao SET permite_selecionar_op = " + std::to_string(permite) + " WHERE id_linha_producao = 1");
        auto& t = abre();
        produz("1001");
        EXPECT_EQ(t.Q_OrdemProducao.rowCount(), linhas) << permite;
        EXPECT_EQ(t.cmbPrioridadeOP->count(), linhas) << permite;
        EXPECT_EQ(t.cmbPrioridadeOP->isEnabled(), permite == 1);
        EXPECT_EQ(t.ordemSelecionada(), 1235) << "the first order by priority";
        // Closes this pass's screen so that the next abre() starts anew under the changed line
        // setting.
        TearDown();
    }
}

TEST_F(OrdensTest, ProcessedProductLinesAlwaysSearchByPriority)
{
    // Order 1236 is programmed for the production day (the default search takes it first; before
    // the day-start hour that is yesterday); order 1001 has the better priority.
    ordem(1236, 1, 2, 9,
          "(SELECT date_trunc('day', localtimestamp) - CASE WHEN to_char(localtimestamp, 'HH24:MI') < p.hora_inicio_dia"
          " THEN interval '1 day' ELSE interval '0' END FROM zelor_pcp.parametros p WHERE p.codigo_empresa = 1)");
    struct Caso { const char* tipo; double ordem; };
    // Type 'D' keeps the default search, which takes order 1236, the one scheduled for the
    // production day. Type 'I' searches by priority and takes order 1001.
    for (const Caso c : {Caso{"D", 1236}, Caso{"I", 1001}}) {
        sql(std::string("UPDATE zelor_pcp.linha_producao SET tipo_processo = '") + c.tipo + "' WHERE id_linha_producao = 1");
        auto& t = abre();
        t.B_ProducaoClick();
        // Both passes search product "1002" through the same direct call, so only tipo_processo
        // differs.
        t.Edit2->setText("1002");
        t.LocalizaOrdemProducao("1002");
        EXPECT_EQ(t.estado.vIdTabelaPcP, c.ordem) << c.tipo;
        // The flag is expected to be 1 only in the pass that lands on order 1001.
        EXPECT_EQ(t.estado.generica, c.ordem == 1001 ? 1 : 0) << c.tipo;
        TearDown();
    }
}

TEST_F(OrdensTest, WithoutAnActiveOrderProductEntryLocks)
{
    auto& t = abre();
    // No order is active for product 2001, so the label message is the only prompt and entry
    // locks.
    produz("2001");
    EXPECT_EQ(prompts.texts(Kind::Label), std::vector<std::string>{"Não existe Ordem de Produção ativa para o Produto 2001!"});
    EXPECT_TRUE(prompts.texts(Kind::Box).empty()) << "with entry locked the order box is not shown";
    EXPECT_TRUE(t.estado.AbortaProcesso);
    EXPECT_FALSE(t.Edit2->isEnabled());

    // An order that became inactive after it was listed.
    prompts.clear();
    produz("1001");
    // The order is deactivated after produz listed it. The direct LocalizaOrdemProducao call then
    // finds the listed default inactive; the expected message keeps its trailing space.
    sql("UPDATE zelor_pcp.tabela_pcp SET situacao = 'I' WHERE id_tabela_pcp = 1001");
    t.LocalizaOrdemProducao("1001");
    EXPECT_EQ(prompts.texts(Kind::Label),
              std::vector<std::string>{"A Ordem de Produção escolhida como padrão (1001 - Desossa traseiro - turno A) está Inativa! "});
    EXPECT_TRUE(t.estado.AbortaProcesso);
    EXPECT_FALSE(t.B_SegundaVia->isEnabled());
}

TEST_F(OrdensTest, TheQuantityCheckClosesTheItemAndTheServerClosesTheOrderWithItsLastItem)
{
    ordem(1237, 1, 6, 3, "NULL", "NULL");  // one item without a quantity
    // Setting order 1001's own item for this product to 'P' leaves order 1237 as the one chosen,
    // as the ASSERT checks.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET situacao = 'P' WHERE id_tabela_pcp = 1001 AND sequencial_produto = 6");
    auto& t = abre();
    produz("1006");
    ASSERT_EQ(t.ordemSelecionada(), 1237);
    t.VerificaQuantidadeProduzida();
    EXPECT_EQ(valor("SELECT situacao FROM zelor_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 12370"), "C")
        << "nothing to produce: closed at the first check";
    // Order 1237 has a single item, so closing that item leaves the order with none open.
    EXPECT_EQ(valor("SELECT situacao FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = 1237"), "E");

    // An item with something left to produce stays open, and so does its order.
    caixa(9101, 10001, 25);
    produz("1001");
    ASSERT_EQ(t.ordemSelecionada(), 1001);
    t.VerificaQuantidadeProduzida();
    EXPECT_EQ(valor("SELECT situacao FROM zelor_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 10001"), "A");
    EXPECT_EQ(valor("SELECT situacao FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = 1001"), "A");
    // Reaching the quantity (with its tolerance ignored here, as the check reads the bare quantity).
    sql("UPDATE zelor_pcp.item_tabela_pcp SET quantidade_produzir = 25 WHERE id_item_tabela_pcp = 10001");
    t.VerificaQuantidadeProduzida();
    EXPECT_EQ(valor("SELECT situacao FROM zelor_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 10001"), "C");
    EXPECT_EQ(valor("SELECT situacao FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = 1001"), "A") << "other items are open";
}

TEST_F(OrdensTest, TheProductsColumnSortsByMostProducedAndBack)
{
    // For process 3, item 10010 gets 50 in one box and item 10008 gets 20 + 12 = 32 in two. That
    // ranks 1010 before 1008 by amount produced.
    caixa(9201, 10010, 50, "ESTACAO01", 3);  // Músculo
    caixa(9202, 10008, 20, "ESTACAO01", 3);  // Acém
    caixa(9203, 10008, 12, "ESTACAO01", 3);
    auto& t = abre("Desossa 2 - Etapas");
    EXPECT_EQ(t.cmbItens->currentIndex(), 1) << "the workstation has products of its own";
    const QString estacao = "ESTACAO01";
    // The third call changes only the argument before 3, from 0 to 1, and the list narrows from
    // six products to three.
    t.atualizarGridProdutosProcessos(estacao, TOrdemProdutosProcesso::MAIS_PRODUZIDO, 0, 3, 1002);
    const auto maisProduzido = codigosColuna();
    ASSERT_EQ(maisProduzido.size(), 6u);
    EXPECT_EQ(maisProduzido[0], "1010");
    EXPECT_EQ(maisProduzido[1], "1008");
    t.atualizarGridProdutosProcessos(estacao, TOrdemProdutosProcesso::DESCRICAO, 0, 3, 1002);
    EXPECT_EQ(codigosColuna(), (std::vector<std::string>{"1008", "1011", "1007", "1010", "1009", "1012"}))
        << "Acém, Costela, Cupim, Músculo, Paleta, Patinho";
    t.atualizarGridProdutosProcessos(estacao, TOrdemProdutosProcesso::CODIGO_PRODUTO, 1, 3, 1002);
    EXPECT_EQ(codigosColuna(), (std::vector<std::string>{"1007", "1008", "1009"})) << "this workstation's products";
    // The produced share of a row.
    EXPECT_DOUBLE_EQ(t.Q_SaldoProducao.result().value(1, "PESO_PRODUZIDO").toDouble().value_or(0), 32);
    EXPECT_EQ(t.Q_SaldoProducao.result().value(1, "CAIXAS").toInteger(), 2);
}

TEST_F(OrdensTest, ALineChangeReturnsToTheStateBeforeProductionWithTheOperatorsRights)
{
    // OPERADOR2's rights decide the reversal buttons checked at the end.
    auto& t = abre("Desossa 1", "OPERADOR2", "senha2");
    t.B_ProducaoClick();
    t.Edit2->setText("1001");
    const int etapas = t.DBLookupComboBox2->findText("Desossa 2 - Etapas");
    ASSERT_GE(etapas, 0);
    t.DBLookupComboBox2->setCurrentIndex(etapas);
    // In Qt, setCurrentIndex does not emit activated, so the test emits it to run the screen's
    // handler for a line change.
    emit t.DBLookupComboBox2->activated(etapas);
    EXPECT_EQ(login->linha("DESCRICAO").toString(), "Desossa 2 - Etapas") << "the login's line moved";
    EXPECT_FALSE(t.pnlProcesso->isHidden());
    EXPECT_TRUE(t.Edit2->text().isEmpty());
    EXPECT_FALSE(t.Edit2->isEnabled());
    EXPECT_TRUE(t.B_Producao->isEnabled());
    EXPECT_FALSE(t.estado.producao);
    EXPECT_FALSE(t.cmbPrioridadeOP->isEnabled());
    EXPECT_FALSE(t.B_Estorno->isEnabled()) << "OPERADOR2 may reverse only the last label";
    EXPECT_TRUE(t.b_EstornaUltimaEtiqueta->isEnabled());
    EXPECT_EQ(t.estado.Origem, "P");
}

TEST_F(OrdensTest, AnItemWithPalletLabelsNeedsAPalletLayout)
{
    // The company parameters have no homogeneous pallet layout yet, so product entry for this item
    // is refused.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1 WHERE id_item_tabela_pcp = 10001");
    auto& t = abre();
    produz("1001");
    EXPECT_EQ(prompts.texts(Kind::Standard),
              std::vector<std::string>{
                  "Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!"});
    EXPECT_TRUE(t.estado.AbortaProcesso);

    // With the company's homogeneous layout the item's pallet label button shows.
    prompts.clear();
    sql("UPDATE zelor_pcp.parametros SET layout_pallet_homogeneo = 1");
    // The screen is closed and opened again after the parameter changes, and the second screen is
    // the one checked.
    TearDown();
    auto& comLayout = abre();
    produz("1001");
    EXPECT_TRUE(prompts.texts(Kind::Standard).empty());
    EXPECT_FALSE(comLayout.btnEtqPallet->isHidden());
}

}  // namespace
