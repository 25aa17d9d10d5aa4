// The workstation's summary of the order: its newest boxes first, a page at a time; scrolling to
// the end of the grid brings the older ones, in the order the boxes were recorded.
#include "production/TelaProducao.h"

#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

using namespace zelor;
using test::waitUntil;

namespace {

class ResumoProducaoTest : public test::TelaProducaoTest {
protected:
    // 450 boxes of order 1001 recorded at this workstation, two by two in the same second (the
    // later id first), and 30 at another workstation.
    void caixasGravadas()
    {
        sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
            "  id_item_tabela_pcp, id_linha_producao, nome_terminal, data_producao, data_etiqueta)"
            " SELECT 500000 + n, 'R' || lpad(n::text, 5, '0'), 1, 15 + n * 0.001, 1001, 10001, 1,"
            "        CASE WHEN n > 450 THEN 'ESTACAO02' ELSE 'ESTACAO01' END, date_trunc('day', localtimestamp),"
            "        localtimestamp(0) - interval '1 hour' + (n / 2) * interval '1 second'"
            "   FROM generate_series(1, 480) n");
    }
    // The workstation's boxes of the order, newest first, as the database holds them.
    std::vector<QString> caixasDaEstacao()
    {
        db::Query q(database.superuser());
        q.setSql("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_tabela_pcp = 1001 AND nome_terminal = 'ESTACAO01'"
                 " ORDER BY data_etiqueta DESC, id_lote_entrada DESC");
        q.open();
        std::vector<QString> v;
        for (; !q.eof(); q.next()) v.push_back(QString::fromStdString(q.field("numero_caixa").toString()));
        return v;
    }
    std::vector<QString> caixasNaGrade() const
    {
        std::vector<QString> v;
        for (int r = 0; r < tela->gradeResumo->rowCount(); ++r) v.push_back(tela->gradeResumo->item(r, 0)->text());
        return v;
    }
    // The operator goes to the last row of the grid (Ctrl+End on the focused grid).
    void vaiAoFim()
    {
        tela->gradeResumo->setFocus();
        QTest::keyClick(tela->gradeResumo, Qt::Key_End, Qt::ControlModifier);
    }
};

TEST_F(ResumoProducaoTest, TheGridShowsTheNewestPageAndScrollingToItsEndBringsTheOlderBoxes)
{
    caixasGravadas();
    auto& t = abre();
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    const auto todas = caixasDaEstacao();
    ASSERT_EQ(todas.size(), 450u);

    ASSERT_EQ(t.gradeResumo->rowCount(), 200) << "one page of the newest boxes";
    EXPECT_EQ(caixasNaGrade(), std::vector<QString>(todas.begin(), todas.begin() + 200));
    EXPECT_EQ(t.gradeResumo->currentRow(), 0);

    vaiAoFim();
    EXPECT_EQ(t.gradeResumo->rowCount(), 400) << "the next page, fetched at the end of the grid";
    EXPECT_EQ(t.gradeResumo->currentRow(), 199) << "the operator stays on the row reached";
    vaiAoFim();
    vaiAoFim();
    EXPECT_EQ(caixasNaGrade(), todas) << "every box of the workstation, newest first, each once";
    EXPECT_TRUE(erros.empty());
}

}  // namespace
