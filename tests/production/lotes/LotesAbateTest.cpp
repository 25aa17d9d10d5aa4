// Slaughter lots of a box on the production screen: rows checked against the order's raw
// material, the box's pieces as their sum, the lots recorded with the box and shown in the lot
// summary; and the shelf decision of the next box.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "labels/GeradorEtiquetas.h"
#include "support/ImpressoraRede.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;

class LotesAbateTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // Order 1001 labels slaughter lots; its raw material came from lots 1 and 2 (sequences), lot 3
    // belongs to another order.
    Tela& abreComLotes()
    {
        sql("UPDATE zelor_pcp.tabela_pcp SET lote_abate_etiqueta = 1 WHERE id_tabela_pcp = 1001;"
            "INSERT INTO zelor_pec.lote_abate (id_lote_abate, numero_lote, sequencia) VALUES"
            " (101, 'L-101', 1), (102, 'L-102', 2), (103, 'L-103', 3);"
            "INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (901, 1001);"
            "INSERT INTO zelor_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES (901, 101), (901, 102)");
        auto& t = abre();
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        produz("1001");
        return t;
    }
    // Types a row where the cursor is and leaves it with the key.
    void linha(const QString& lote, const QString& pecas, int tecla = Qt::Key_Down)
    {
        QTableWidget* g = tela->DBCtrlGrid3;
        const int r = std::max(0, g->currentRow());
        g->setItem(r, 0, new QTableWidgetItem(lote));
        g->setItem(r, 1, new QTableWidgetItem(pecas));
        g->setCurrentCell(r, 1);
        ui::guarded([&] { tela->moveGradeLoteAbate(tecla); });
    }

    test::ImpressoraRede impressora;
};

// Two lots of the order's raw material make the box's pieces and are recorded with the box; a
// lot of another order is refused and its pieces never count.
TEST_F(LotesAbateTest, ABoxOfTwoSlaughterLotsRecordsEachLotWithItsPieces)
{
    auto& t = abreComLotes();
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_FALSE(t.pnlLoteAbate->isHidden());
    ASSERT_FALSE(t.pnlResumoLote->isHidden());
    EXPECT_TRUE(t.AdrockSpinEdit1->isReadOnly());
    EXPECT_TRUE(t.b_confirmaLote->isEnabled()) << "the product leads into the lot rows";

    prompts.clear();
    linha("1", "4");
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 4);
    linha("3", "2");
    ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u);
    EXPECT_EQ(prompts.texts(Kind::Standard)[0], "Lote de Abate 3 não informado na Matéria-Prima da OP!");
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 4) << "a refused row's pieces are not counted";
    linha("2", "3", Qt::Key_Return);
    ui::guarded([&] { t.b_confirmaLoteClick(); });
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 7);
    EXPECT_FALSE(t.b_confirmaLote->isEnabled());
    EXPECT_TRUE(t.estado.pesagemAtiva);

    t.lblPesoBruto->setText(QString::fromStdString(FormatFloat("###0.000", 18.350 + t.estado.p_tara)));
    t.lblPesoLiq->setText(QString::fromStdString(FormatFloat("###0.000", 18.350)));
    t.BitBtn3->setEnabled(true);
    ui::guarded([&] { t.BitBtn31Click(); });
    const auto run = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(run);
    EXPECT_EQ(t.DBCtrlGrid3->rowCount(), 0) << "the next box starts from an empty list";
    ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    EXPECT_TRUE(run->retornoValidacaoTesteira());
    // The lot summary shows the recorded box's lots, newest link first.
    ASSERT_EQ(t.gradeResumoLote->rowCount(), 2);
    EXPECT_EQ(t.gradeResumoLote->item(0, 0)->text(), "L-102");
    EXPECT_EQ(t.gradeResumoLote->item(0, 1)->text(), "3");
    EXPECT_EQ(t.gradeResumoLote->item(1, 0)->text(), "L-101");
    EXPECT_EQ(valor("SELECT quantidade FROM zelor_pcp.lote_entrada"), "7");
    EXPECT_EQ(valor("SELECT string_agg(id_lote_abate || ':' || quantidade_peca, ',' ORDER BY id_lote_abate)"
                    " FROM zelor_pcp.lote_entrada_lote_abate"),
              "101:4,102:3");
}

// An empty list cannot be confirmed.
TEST_F(LotesAbateTest, ConfirmingWithoutRowsIsRefused)
{
    auto& t = abreComLotes();
    t.DBCtrlGrid3->setRowCount(0);
    prompts.clear();
    ui::guarded([&] { t.b_confirmaLoteClick(); });
    ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u);
    EXPECT_EQ(prompts.texts(Kind::Standard)[0], "É necessário Informar Lote Abate e a Quantidade de Peças!");
    EXPECT_TRUE(t.b_confirmaLote->isEnabled());
}

// The next box goes to a shelf only where the company stores production on shelves and the
// product has shelves: "P" while they have a free slot.
TEST_F(LotesAbateTest, TheShelfDecisionFollowsTheParameterAndTheProductsShelves)
{
    struct Caso {
        const char* nome;
        int estocagem;
        const char* produto;
        bool controla;
        const char* tipo;
    };
    const Caso casos[] = {
        {"sem estocagem", 0, "1001", false, ""},
        {"prateleira livre", 1, "1001", true, "P"},
        {"produto sem prateleira", 1, "1002", false, ""},
    };
    auto& t = abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("UPDATE zelor_pcp.parametros SET utiliza_estocagem_producao = " + std::to_string(c.estocagem));
        ui::guarded([&] { t.reabreParametros(); });
        t.estado.codigo_produto_new = c.produto;
        t.estado.tipo_prateleira.clear();
        ui::guarded([&] { t.VerificaPrateleira(); });
        EXPECT_EQ(t.estado.controla_prateleira, c.controla);
        EXPECT_EQ(t.estado.tipo_prateleira.toStdString(), c.tipo);
    }
}

// The rows as the operator edits them in the real cell editor: keys typed into the grid, and
// cells changed with the mouse (as a touch screen does). Down right after typing the pieces
// stores the row with them; a lot changed with the mouse is checked as soon as its cell is
// committed, and the box records the lot the row shows.
TEST_F(LotesAbateTest, RowsEditedInTheCellEditorGoOutWithTheLotTheyShow)
{
    auto& t = abreComLotes();
    QTableWidget* g = t.DBCtrlGrid3;
    const auto teclas = [](const QString& texto) { QTest::keyClicks(QApplication::focusWidget(), texto); };
    const auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(k), m); };
    const auto celula = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text().toStdString() : std::string("-"); };
    const auto centro = [g](int r, int c) { return g->visualRect(g->model()->index(r, c)).center(); };
    ASSERT_TRUE(g->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == g);

    prompts.clear();
    teclas("1");
    tecla(Qt::Key_Right);
    teclas("4");
    tecla(Qt::Key_Down);
    ASSERT_GE(g->rowCount(), 1);
    EXPECT_EQ(celula(0, 0), "1");
    EXPECT_EQ(celula(0, 1), "4") << "Down dropped the pieces just typed";
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 4);

    // The mouse opens the lot cell, the lot becomes 2, and a click elsewhere commits it.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0, 0));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != g && g->isAncestorOf(editor));
    tecla(Qt::Key_A, Qt::ControlModifier);
    teclas("2");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0, 1));
    test::waitUntil([] { return false; }, 200);
    EXPECT_EQ(celula(0, 0), "2");
    EXPECT_TRUE(prompts.texts(Kind::Standard).empty()) << prompts.texts(Kind::Standard).front();

    // A lot of another order typed with the mouse's cell is refused at once.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0, 0));
    tecla(Qt::Key_A, Qt::ControlModifier);
    teclas("3");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0, 1));
    test::waitUntil([&] { return !prompts.texts(Kind::Standard).empty(); }, 2000);
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Lote de Abate 3 não informado na Matéria-Prima da OP!"});
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0, 0));
    tecla(Qt::Key_A, Qt::ControlModifier);
    teclas("2");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, centro(0, 1));
    test::waitUntil([] { return false; }, 200);

    QTest::mouseClick(t.b_confirmaLote, Qt::LeftButton);
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 4);
    EXPECT_FALSE(t.b_confirmaLote->isEnabled());
    t.lblPesoBruto->setText(QString::fromStdString(FormatFloat("###0.000", 18.350 + t.estado.p_tara)));
    t.lblPesoLiq->setText(QString::fromStdString(FormatFloat("###0.000", 18.350)));
    t.BitBtn3->setEnabled(true);
    test::pressKey(&t, Qt::Key_F5);
    const auto run = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(run);
    ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    EXPECT_TRUE(run->retornoValidacaoTesteira());
    EXPECT_EQ(valor("SELECT string_agg(id_lote_abate || ':' || quantidade_peca, ',' ORDER BY id_lote_abate)"
                    " FROM zelor_pcp.lote_entrada_lote_abate"),
              "102:4");
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
