// The workstation's summary of the order: its newest boxes first, a page at a time; scrolling to
// the end of the grid brings the older ones, in the order the boxes were recorded. Each box a run
// records and each reversal changes the grid where it stands, without reading a page again.
#include "production/TelaProducao.h"

#include "labels/GeradorEtiquetas.h"
#include "support/ImpressoraRede.h"

#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

#include <mutex>

using namespace zelor;
using test::waitUntil;

namespace {

class ResumoProducaoTest : public test::TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }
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
    // What each row shows: its four columns and whether it is struck through.
    std::vector<QString> linhasNaGrade() const
    {
        std::vector<QString> v;
        for (int r = 0; r < tela->gradeResumo->rowCount(); ++r) {
            QString linha;
            for (int c = 0; c < 4; ++c) {
                const QTableWidgetItem* item = tela->gradeResumo->item(r, c);
                linha += (item ? item->text() : QString("-")) + (item && item->font().strikeOut() ? "~|" : "|");
            }
            v.push_back(linha);
        }
        return v;
    }
    // A box weighed and confirmed with F5 (the product field keeps the focus: a click on the
    // button would move it, and the field's entry step reads the order's summary again, as the
    // screen's rule for entering that field says); waits for its run.
    bool pesaEConfirma(double liquido)
    {
        tela->AdrockSpinEdit1->setValue(5);
        tela->lblPesoBruto->setText(QString::number(liquido + tela->estado.p_tara, 'f', 3));
        tela->lblPesoLiq->setText(QString::number(liquido, 'f', 3));
        tela->estado.Peso_Gravar = liquido;
        tela->BitBtn3->setEnabled(true);
        test::pressKey(tela, Qt::Key_F5);
        const auto run = tela->estado.v_gera_etiqueta;
        return run && waitUntil([&] { return run->processoTerminado(); }, 30000) && run->retornoValidacaoTesteira();
    }
    // The statements the screen and its runs send from now on.
    void registraComandos()
    {
        db::connections().get(db::kDataBase)->setTrace([this](const std::string& sqlEnviado, const auto&) {
            std::lock_guard l(trava);
            enviados.push_back(sqlEnviado);
        });
    }
    std::vector<std::string> comandosCom(const std::string& trecho)
    {
        std::lock_guard l(trava);
        std::vector<std::string> v;
        for (const auto& s : enviados)
            if (s.find(trecho) != std::string::npos) v.push_back(s);
        return v;
    }

    // The operator goes to the last row of the grid (Ctrl+End on the focused grid).
    void vaiAoFim()
    {
        tela->gradeResumo->setFocus();
        QTest::keyClick(tela->gradeResumo, Qt::Key_End, Qt::ControlModifier);
    }

    test::ImpressoraRede impressora;
    std::mutex trava;
    std::vector<std::string> enviados;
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

// The workstation's newest box (the history's ids are higher than the sequence's).
const std::string kUltimaCaixa = "FROM zelor_pcp.lote_entrada WHERE nome_terminal = 'ESTACAO01'"
                                 " ORDER BY data_etiqueta DESC, id_lote_entrada DESC LIMIT 1";

// Boxes recorded and one reversed with Alt+F11 change the grid row by row: it shows what a fresh
// read of the order shows (the same rows in the same order with the same figures, the reversed box
// struck through), no page was read again for them, and scrolling still brings the older boxes
// each once.
TEST_F(ResumoProducaoTest, RecordedAndReversedBoxesChangeTheGridAsAFreshReadShowsIt)
{
    caixasGravadas();
    auto& t = abre();
    login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_EQ(t.gradeResumo->rowCount(), 200);
    t.Edit2->setFocus();  // where the operator's product entry left it

    registraComandos();
    for (double liquido : {18.350, 17.200, 16.050}) {
        ASSERT_TRUE(pesaEConfirma(liquido)) << liquido;
        waitUntil([] { return false; }, 100);  // the run's end reaches the screen
        EXPECT_EQ(t.gradeResumo->item(0, 0)->text().toStdString(), valor("SELECT numero_caixa " + kUltimaCaixa))
            << "the recorded box heads the grid";
    }
    db::connections().get(db::kDataBase)->setTrace({});
    EXPECT_TRUE(comandosCom("ORDER BY LE.DATA_ETIQUETA DESC").empty()) << "a page of the summary was read again:\n"
                                                                      << comandosCom("ORDER BY LE.DATA_ETIQUETA DESC").front();
    const std::string ultima = valor("SELECT id_lote_entrada " + kUltimaCaixa);
    test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
    ASSERT_EQ(valor("SELECT estorno FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + ultima), "1");
    ASSERT_TRUE(erros.empty()) << erros.front();

    EXPECT_EQ(t.gradeResumo->rowCount(), 200) << "the grid holds the page it fetched";
    EXPECT_TRUE(t.gradeResumo->item(0, 0)->font().strikeOut()) << "the reversed box";
    EXPECT_FALSE(t.gradeResumo->item(1, 0)->font().strikeOut());
    const auto todas = caixasDaEstacao();
    ASSERT_EQ(todas.size(), 453u);
    EXPECT_EQ(caixasNaGrade(), std::vector<QString>(todas.begin(), todas.begin() + 200));
    const auto mostradas = linhasNaGrade();
    t.atualizaResumo();  // the order's summary read afresh
    EXPECT_EQ(linhasNaGrade(), mostradas);

    vaiAoFim();
    vaiAoFim();
    vaiAoFim();
    EXPECT_EQ(caixasNaGrade(), todas) << "every box of the workstation, newest first, each once";
    EXPECT_TRUE(erros.empty());
}

}  // namespace
