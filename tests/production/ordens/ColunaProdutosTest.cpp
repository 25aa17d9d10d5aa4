// The products column while boxes are recorded: each box adds to its item's row (boxes, produced
// share) without the column being read again, and the column shows what a fresh read shows; a
// box that moves its product up the "most produced" sort has the column read again in its order.
#include "production/TelaProducao.h"

#include "labels/GeradorEtiquetas.h"
#include "support/ImpressoraRede.h"

#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <atomic>
#include <mutex>

using namespace zelor;
using test::waitUntil;

namespace {

class ColunaProdutosTest : public test::TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // Line 2 in its refining stage ("Refile": Contrafilé 1002 and the portioned Fraldinha 1013 of
    // the day's order), its labels at the test's printer, production started.
    Tela& abreRefile()
    {
        sql("UPDATE zelor_ven.produto SET quantidade_minima_pecas = 1, quantidade_maxima_pecas = 20 WHERE codigo_produto = 1013;"
            "UPDATE zelor_pcp.item_tabela_pcp SET qtd_minima_pecas = 1, qtd_maxima_pecas = 20 WHERE codigo_produto = 1013;"
            "UPDATE zelor_pcp.linha_producao_processo SET imprimir_etiqueta = 1 WHERE id_linha_producao = 2 AND id_processo = 2");
        auto& t = abre("Desossa 2 - Etapas");
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        login->cmbProcessos->setCurrentIndex(1);
        t.cmbProcessoDetalhe->setCurrentIndex(1);
        emit t.cmbProcessoDetalhe->activated(1);
        ui::guarded([&] { t.B_ProducaoClick(); });
        return t;
    }
    // Every product listed, sorted as given: the operator's choice in each list.
    void escolheListas(production::TOrdemProdutosProcesso ordem)
    {
        for (auto [lista, indice] : {std::pair{tela->cmbItens, 0}, std::pair{tela->cmbClassificar, static_cast<int>(ordem)}}) {
            lista->setCurrentIndex(indice);
            emit lista->activated(indice);
        }
    }

    // A portioned label read into the product field (gross, net, pieces).
    void lePorcionada(const char* bruto, const char* liquido, const char* pecas)
    {
        const QString data = QString::fromStdString(valor("SELECT to_char(current_date, 'DDMMYYYY')"));
        tela->Edit2->setFocus();
        digita(tela->Edit2, QString("F00001013%1%2%3").arg(bruto, liquido, pecas) + data);
        enter(tela->Edit2);
    }
    // The confirm click; waits for the box's run. The column's reads are counted meanwhile.
    bool confirmaLida()
    {
        if (!tela->BitBtn3->isEnabled()) return false;
        contando = true;
        QTest::mouseClick(tela->BitBtn3, Qt::LeftButton);
        const auto run = tela->estado.v_gera_etiqueta;
        const bool fim = run && waitUntil([&] { return run->processoTerminado(); }, 30000) && run->retornoValidacaoTesteira();
        waitUntil([] { return false; }, 100);  // the run's end reaches the screen
        contando = false;
        return fim;
    }

    // What each row of the column shows: code, the boxes line and the produced share.
    std::vector<std::string> coluna() const
    {
        std::vector<std::string> v;
        for (int r = 0; r < tela->ctrlProdutos->rowCount(); ++r) {
            QWidget* w = tela->ctrlProdutos->cellWidget(r, 0);
            const auto* caixas = w ? w->findChild<QLabel*>("codigoCaixas") : nullptr;
            const auto* barra = w ? w->findChild<QProgressBar*>() : nullptr;
            v.push_back(tela->ctrlProdutos->item(r, 0)->data(Qt::UserRole).toString().toStdString() + " | " +
                        (caixas ? caixas->text().toStdString() : "?") + " | " +
                        (barra ? std::to_string(barra->value()) + "% " + barra->format().toStdString() : "?"));
        }
        return v;
    }

    void registraAgregados()
    {
        db::connections().get(db::kDataBase)->setTrace([this](const std::string& enviado, const auto&) {
            if (!contando || enviado.find("FROM ZELOR_PCP.ITEM_TABELA_PCP IT") == std::string::npos) return;
            std::lock_guard l(trava);
            ++agregados;
        });
    }
    int leiturasDaColuna()
    {
        std::lock_guard l(trava);
        return agregados;
    }

    test::ImpressoraRede impressora;
    std::mutex trava;
    int agregados = 0;
    std::atomic<bool> contando{false};
};

// Sorted by description nothing moves: three boxes add to the portioned cut's row alone, and the
// column is never read again; sorted by the most produced, the first box puts the portioned cut
// above the fillet (nothing produced), and only that box has the column read again. Either way
// the column shows what a fresh read shows.
TEST_F(ColunaProdutosTest, EachRecordedBoxAddsToItsItemsRowAsAFreshReadShowsIt)
{
    using production::TOrdemProdutosProcesso;
    struct Caso {
        const char* nome;
        TOrdemProdutosProcesso ordem;
        int leituras;      // of the whole column, during the boxes
        std::size_t linha;  // of the portioned cut once its boxes are recorded
    };
    for (const Caso c : {Caso{"by description", TOrdemProdutosProcesso::DESCRICAO, 0, 1},
                         Caso{"most produced", TOrdemProdutosProcesso::MAIS_PRODUZIDO, 1, 0}}) {
        SCOPED_TRACE(c.nome);
        sql("DELETE FROM zelor_pcp.lote_entrada");
        auto& t = abreRefile();
        lePorcionada("001900", "001300", "012");
        escolheListas(c.ordem);
        ASSERT_TRUE(erros.empty()) << erros.front();
        const auto antes = coluna();
        ASSERT_EQ(antes.size(), 2u) << "Contrafilé and the portioned cut";
        EXPECT_EQ(antes[1].substr(0, 4), "1013") << "after Contrafilé, and nothing produced by either";

        agregados = 0;
        registraAgregados();
        ASSERT_TRUE(confirmaLida());
        lePorcionada("002150", "001550", "008");
        ASSERT_TRUE(confirmaLida());
        lePorcionada("002400", "001800", "010");
        ASSERT_TRUE(confirmaLida());
        db::connections().get(db::kDataBase)->setTrace({});
        ASSERT_TRUE(erros.empty()) << erros.front();
        EXPECT_EQ(leiturasDaColuna(), c.leituras) << "reads of the whole column while the boxes were recorded";
        ASSERT_EQ(valor("SELECT count(*) || ' ' || sum(peso) FROM zelor_pcp.lote_entrada WHERE sequencial_produto = 14"), "3 4.650");

        const auto mostrada = coluna();
        ASSERT_EQ(mostrada.size(), 2u);
        EXPECT_EQ(mostrada[c.linha].substr(0, 4), "1013");
        EXPECT_NE(mostrada[c.linha].find("Caixas: 3"), std::string::npos) << mostrada[c.linha];
        EXPECT_NE(mostrada, antes);
        t.atualizaColunaProdutos();  // the column read afresh
        EXPECT_EQ(coluna(), mostrada);
    }
}

}  // namespace
