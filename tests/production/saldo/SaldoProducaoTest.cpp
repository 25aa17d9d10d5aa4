// The production balance window: shown for the product entered, refreshed every 2 seconds, so a
// box recorded by another station shows within one refresh; items counted in units show their
// boxes.
#include "production/TelaProducao.h"

#include "production/saldo/TF_ImpressaoEtiquetaSaldoProducao.h"

#include <QLabel>
#include <QTimer>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;

class SaldoProducaoTest : public TelaProducaoTest {};

TEST_F(SaldoProducaoTest, ABoxOfAnotherStationShowsWithinOneRefresh)
{
    sql("DELETE FROM zelor_pcp.lote_entrada");
    sql("UPDATE zelor_pcp.item_tabela_pcp SET quantidade_produzir = 1500 WHERE id_tabela_pcp = 1001 AND codigo_produto = 1001");
    const std::string item = valor("SELECT id_item_tabela_pcp FROM zelor_pcp.item_tabela_pcp WHERE id_tabela_pcp = 1001 AND codigo_produto = 1001");
    const std::string sequencial = valor("SELECT sequencial_produto FROM zelor_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = " + item);
    auto& t = abre();
    // Without a product there is nothing to show.
    ui::guarded([&] { t.B_SaldoProducaoClick(); });
    EXPECT_TRUE(!t.F_ImpressaoEtiquetaSaldoProducao || !t.F_ImpressaoEtiquetaSaldoProducao->isVisible());

    produz("1001");
    ASSERT_TRUE(t.temDetalhes());
    ui::guarded([&] { t.B_SaldoProducaoClick(); });
    auto* s = t.F_ImpressaoEtiquetaSaldoProducao;
    ASSERT_TRUE(s && s->isVisible());
    EXPECT_FALSE(s->isModal());
    EXPECT_TRUE(s->TimerSaldo->isActive());
    EXPECT_EQ(s->TimerSaldo->interval(), 2000);
    EXPECT_EQ(s->ID_TABELA_PCP->text(), "1001");
    EXPECT_EQ(s->QUANTIDADE_PRODUZIR->text(), "1,500.000");
    EXPECT_EQ(s->QUANTIDADE_PRODUZIDA->text(), "0.000");
    EXPECT_EQ(s->FALTA_PRODUZIR->text(), "1,500.000");

    // Another station records a box of the item; a box not of production does not count.
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_tabela_pcp,"
        " id_item_tabela_pcp, id_linha_producao, nome_terminal, data_producao, producao, peso) VALUES"
        " (900001, '000000009001', " + sequencial + ", 1001, " + item + ", 1, 'ESTACAO02', localtimestamp, 1, 12.345),"
        " (900002, '000000009002', " + sequencial + ", 1001, " + item + ", 1, 'ESTACAO02', localtimestamp, 0, 7.000)");
    EXPECT_TRUE(waitUntil([&] { return s->QUANTIDADE_PRODUZIDA->text() == "12.345"; }, 2500)) << s->QUANTIDADE_PRODUZIDA->text().toStdString();
    EXPECT_EQ(s->FALTA_PRODUZIR->text(), "1,487.655");

    // Counted in units, the item's production is its number of boxes.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET tipo_unidade_medida = 'U' WHERE id_item_tabela_pcp = " + item);
    EXPECT_TRUE(waitUntil([&] { return s->QUANTIDADE_PRODUZIDA->text() == "1.000"; }, 2500)) << s->QUANTIDADE_PRODUZIDA->text().toStdString();
    EXPECT_EQ(s->FALTA_PRODUZIR->text(), "1,499.000");

    // A second click while it shows changes nothing; closing stops the refresh.
    ui::guarded([&] { t.B_SaldoProducaoClick(); });
    EXPECT_EQ(t.F_ImpressaoEtiquetaSaldoProducao, s);
    s->close();
    EXPECT_FALSE(s->TimerSaldo->isActive());
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
