// Pallet assembly on the production screen: the item's open pallet with its programmed, produced
// and remaining quantity, the pallet closed and labelled once when its balance is used up (after
// the box that used it up, or before the next box when another station filled it), the operator
// ending and reopening pallets, and the server's per-item serialisation of pallet creation.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/ImpressoraRede.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <thread>
#include <utility>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;

class PalletsTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // Item 10001 (picanha, order 1001) palletised with a pallet layout of its own; the screen on
    // line 1 with the product, its labels going to the test's printer.
    Tela& abreComPallet(const std::string& programado = "2", const std::string& unidade = "C", int distinto = 0)
    {
        criaLayoutPallet();
        sql("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, id_layout_etiqueta_pallet = 90,"
            " quantidade_produzida_pallet = " + programado + ", unidade_produzida_pallet = '" + unidade +
            "', pallet_distinto = " + std::to_string(distinto) + " WHERE id_item_tabela_pcp = 10001");
        auto& t = abre();
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        produz("1001");
        return t;
    }

    // A stable box on the scale and the operator's click on the confirm button.
    void caixa(double liquido = 18.350) { confirmaCaixa(liquido); }
    // Waits for every run started so far: the boxes' and the pallet labels' (a box's run asks the
    // screen for its pallet's refresh before it ends, and a pallet closed there starts its label run
    // then).
    void esperaExecucoes()
    {
        ASSERT_TRUE(waitUntil([] { return !labels::ExecucoesEmCurso(); }, 30000));
    }
    // The operator's F4 ("end the pallet") and F6 ("reopen the previous one") on the screen.
    void encerraPallet() { test::pressKey(tela, Qt::Key_F4); }
    void reabrePallet() { test::pressKey(tela, Qt::Key_F6); }
    // One box on the open pallet, then the operator ends that pallet (F4 and Yes): the ended
    // pallet and the new empty one.
    std::pair<std::string, std::string> umaCaixaEPalletEncerrado()
    {
        const std::string primeiro = palletAberto();
        caixa();
        esperaExecucoes();
        prompts.answerQuestion(true);
        encerraPallet();
        return {primeiro, palletAberto()};
    }

    std::string situacao(const std::string& pallet) { return valor("SELECT situacao FROM zelor_pcp.pallet WHERE id_pallet = " + pallet); }
    std::string palletAberto()
    {
        return valor("SELECT string_agg(id_pallet::text, ',' ORDER BY id_pallet) FROM zelor_pcp.pallet WHERE situacao = 'I'");
    }
    std::string palletDaUltimaCaixa()
    {
        return valor("SELECT id_pallet FROM zelor_pcp.lote_entrada ORDER BY id_lote_entrada DESC LIMIT 1");
    }
    // How many labels of that pallet reached the printer.
    int etiquetasPallet(const std::string& pallet)
    {
        return static_cast<int>(impressora.recebido.count(QByteArray("Pallet: ") + QByteArray::fromStdString(pallet) + " "));
    }
    static std::string id(double v) { return FormatFloat("0", v); }
    // Another station records a box on the pallet given, through its own label run.
    void caixaDeOutraEstacao(const std::string& pallet)
    {
        labels::TEtiqueta outra = test::caixaDemonstracao("", "ESTACAO01", impressora.destino());
        outra.idPallet = db::Variant(std::stod(pallet));
        const auto run = labels::TGeraEtiquetaTesteira::CriarEtq(std::move(outra));
        ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    }

    test::ImpressoraRede impressora;
};

// The box that uses up the balance closes its pallet and prints the pallet's label once; the
// panel then shows a new pallet with nothing produced and the whole quantity to go, and the next
// box goes on it. The pallet is labelled once although the next confirmation looks at it again.
TEST_F(PalletsTest, TheBoxThatUsesUpTheBalanceClosesAndLabelsThePalletOnce)
{
    auto& t = abreComPallet("2");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_FALSE(t.PnlPallet->isHidden());
    const std::string primeiro = palletAberto();
    ASSERT_FALSE(primeiro.empty());
    EXPECT_EQ(id(t.estado.nId_Pallet), primeiro);
    EXPECT_EQ(t.lb_Pallet->text().toStdString(), primeiro);
    EXPECT_EQ(t.lblPalletProgramado->text(), "2");
    EXPECT_EQ(t.lb_UndProgramado->text(), "Cx");
    EXPECT_EQ(t.lblPalletSaldo->text(), "2");

    caixa();
    esperaExecucoes();
    EXPECT_EQ(palletDaUltimaCaixa(), primeiro);
    EXPECT_EQ(t.lblPalletProduzido->text(), "1");
    EXPECT_EQ(t.lblPalletSaldo->text(), "1");
    EXPECT_EQ(situacao(primeiro), "I");

    caixa();
    esperaExecucoes();
    EXPECT_EQ(situacao(primeiro), "C");
    ASSERT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) >= 1; }, 10000)) << impressora.recebido.toStdString();
    EXPECT_NE(impressora.recebido.indexOf(QByteArray::fromStdString("Pallet: " + primeiro + " caixas 2")), -1);
    const std::string segundo = palletAberto();
    ASSERT_FALSE(segundo.empty());
    EXPECT_NE(segundo, primeiro);
    EXPECT_EQ(id(t.estado.nId_Pallet), segundo);
    EXPECT_EQ(t.lb_Pallet->text().toStdString(), segundo);
    EXPECT_EQ(t.lblPalletProduzido->text(), "0");
    EXPECT_EQ(t.lblPalletSaldo->text(), "2");

    caixa();
    esperaExecucoes();
    EXPECT_EQ(palletDaUltimaCaixa(), segundo);
    EXPECT_EQ(etiquetasPallet(primeiro), 1) << "a full pallet is labelled exactly once";
    EXPECT_EQ(etiquetasPallet(segundo), 0);
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// A pallet filled while the screen looked elsewhere (here its programmed quantity lowered to what
// it holds) is closed and labelled by the next confirmation before that box's run starts, and
// the box goes on the next pallet.
TEST_F(PalletsTest, APalletFullAtTheNextConfirmationIsClosedAndLabelledBeforeTheBox)
{
    auto& t = abreComPallet("2");
    const std::string primeiro = palletAberto();
    caixa();
    esperaExecucoes();
    ASSERT_EQ(situacao(primeiro), "I");
    sql("UPDATE zelor_pcp.item_tabela_pcp SET quantidade_produzida_pallet = 1 WHERE id_item_tabela_pcp = 10001");

    caixa();
    // Closed within the confirmation, before the box's run records anything.
    EXPECT_EQ(situacao(primeiro), "C");
    const std::string segundo = id(t.estado.nId_Pallet);
    EXPECT_NE(segundo, primeiro);
    esperaExecucoes();
    EXPECT_EQ(palletDaUltimaCaixa(), segundo);
    ASSERT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) >= 1; }, 10000));
    EXPECT_EQ(etiquetasPallet(primeiro), 1);
}

// Quantities in boxes are whole numbers; in kilograms three decimals with thousands separators.
TEST_F(PalletsTest, APalletInKilogramsShowsThreeDecimalsWithThousandsSeparators)
{
    auto& t = abreComPallet("1234.5", "K");
    const FormatSettings& f = formatoModulo();
    EXPECT_EQ(t.lb_UndSaldo->text(), "Kg");
    EXPECT_EQ(t.lblPalletProgramado->text().toStdString(),
              std::string("1") + f.thousandSeparator + "234" + f.decimalSeparator + "500");
    caixa(18.350);
    esperaExecucoes();
    EXPECT_EQ(t.lblPalletProduzido->text().toStdString(), std::string("18") + f.decimalSeparator + "350");
    EXPECT_EQ(t.lblPalletSaldo->text().toStdString(),
              std::string("1") + f.thousandSeparator + "216" + f.decimalSeparator + "150");
}

// F4 on an empty pallet is refused; with a box on it the operator's Yes closes it, prints its
// label and opens the next one.
TEST_F(PalletsTest, TheOperatorEndsAPalletOnlyOnceItHoldsABox)
{
    auto& t = abreComPallet("10");
    const std::string primeiro = palletAberto();
    prompts.clear();
    encerraPallet();
    ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u);
    EXPECT_EQ(prompts.texts(Kind::Standard)[0], "Atenção! Não é possível encerrar um pallet que ainda não começou a ser produzido!");
    EXPECT_EQ(situacao(primeiro), "I");

    caixa();
    esperaExecucoes();
    prompts.answerQuestion(true);
    encerraPallet();
    EXPECT_EQ(situacao(primeiro), "C");
    const std::string segundo = palletAberto();
    EXPECT_EQ(id(t.estado.nId_Pallet), segundo);
    ASSERT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) == 1; }, 10000));
    // The new pallet is empty: the closed one is offered for reopening.
    EXPECT_FALSE(t.b_reabrirpallet->isHidden());
    EXPECT_EQ(t.b_reabrirpallet->text().toStdString(), "<F6> Reabrir " + primeiro);
}

// Reopening discards the empty current pallet and takes the previous one back; the discarded
// pallet is never offered again as the previous one.
TEST_F(PalletsTest, ReopeningDiscardsTheEmptyPalletWhichIsNeverOfferedAgain)
{
    auto& t = abreComPallet("10");
    const auto [primeiro, segundo] = umaCaixaEPalletEncerrado();

    prompts.answerQuestion(true);
    reabrePallet();
    EXPECT_EQ(situacao(segundo), "E");
    EXPECT_EQ(situacao(primeiro), "I");
    EXPECT_EQ(id(t.estado.nId_Pallet), primeiro);
    EXPECT_EQ(t.lb_Pallet->text().toStdString(), primeiro);
    EXPECT_EQ(t.lblPalletProduzido->text(), "1");

    prompts.answerQuestion(true);
    encerraPallet();
    const std::string terceiro = palletAberto();
    EXPECT_NE(terceiro, segundo);
    EXPECT_EQ(t.b_reabrirpallet->text().toStdString(), "<F6> Reabrir " + primeiro);
    EXPECT_EQ(t.estado.nId_PalletAnterior, std::stod(primeiro));
}

// A box that reached the current pallet after the panel last showed it empty (from another run
// or terminal) keeps the pallet: the reopen is refused with a message, nothing changes, and the
// panel shows the box.
TEST_F(PalletsTest, ReopenIsRefusedWhenABoxReachedTheCurrentPalletMeanwhile)
{
    auto& t = abreComPallet("10");
    const auto [primeiro, segundo] = umaCaixaEPalletEncerrado();
    ASSERT_FALSE(t.b_reabrirpallet->isHidden());

    // Another run records a box on the new pallet; the screen hears nothing of it.
    caixaDeOutraEstacao(segundo);
    ASSERT_EQ(palletDaUltimaCaixa(), segundo);

    prompts.clear();
    prompts.answerQuestion(true);
    reabrePallet();
    EXPECT_EQ(situacao(segundo), "I") << "a pallet holding a box was discarded";
    EXPECT_EQ(situacao(primeiro), "C");
    ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u);
    EXPECT_EQ(prompts.texts(Kind::Standard)[0], "O Pallet " + segundo + " já recebeu caixas e não pode ser descartado!");
    EXPECT_EQ(id(t.estado.nId_Pallet), segundo);
    EXPECT_EQ(t.lblPalletProduzido->text(), "1");
    EXPECT_TRUE(t.b_reabrirpallet->isHidden());
}

// Each terminal has its own pallet when the item keeps distinct pallets; otherwise all share one.
TEST_F(PalletsTest, DistinctPalletsPerTerminalOnlyWhenTheItemKeepsThem)
{
    for (const int distinto : {1, 0}) {
        SCOPED_TRACE(distinto);
        sql("DELETE FROM zelor_pcp.pallet; UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1,"
            " quantidade_produzida_pallet = 10, unidade_produzida_pallet = 'C', pallet_distinto = " + std::to_string(distinto) +
            " WHERE id_item_tabela_pcp = 10001");
        const auto pede = [&](const char* terminal) {
            return valor(std::string("SELECT zelor_pcp.pkg_pallet_cria_pallet(1, 1, 10001, '") + terminal + "', 0)");
        };
        const std::string primeira = pede("ESTACAO01");
        const std::string segunda = pede("ESTACAO02");
        EXPECT_EQ(pede("ESTACAO01"), primeira);
        if (distinto == 1) EXPECT_NE(segunda, primeira);
        else EXPECT_EQ(segunda, primeira);
    }
}

// Two stations asking for the item's pallet at the same moment get the same one: the second
// waits for the first to finish opening it.
TEST_F(PalletsTest, PalletCreationIsSerialisedPerItemInTheServer)
{
    sql("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, quantidade_produzida_pallet = 10,"
        " unidade_produzida_pallet = 'C', pallet_distinto = 0 WHERE id_item_tabela_pcp = 10001");
    auto primeira = database.operatorSession("OPERADOR1", "senha1");
    auto segunda = database.operatorSession("OPERADOR2", "senha2");
    const std::string cria = "SELECT zelor_pcp.pkg_pallet_cria_pallet(1, 1, 10001, $1, 0)";
    primeira->run("BEGIN");
    const std::string daPrimeira = primeira->execute(cria, {"ESTACAO01"}).value(0, 0).toString();
    std::atomic<bool> pronta{false};
    std::string daSegunda;
    std::thread outra([&] {
        daSegunda = segunda->execute(cria, {"ESTACAO02"}).value(0, 0).toString();
        pronta = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(pronta.load()) << "the second station did not wait for the first";
    primeira->run("COMMIT");
    outra.join();
    EXPECT_EQ(daSegunda, daPrimeira);
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.pallet"), "1");
}

// A reversed box leaves its pallet at once: the pallet holds only the boxes still on it, closes
// on its true count and its label says so, and the reversed box keeps the pallet it was on.
TEST_F(PalletsTest, AReversedBoxLeavesItsPalletWhichClosesOnItsTrueCount)
{
    auto& t = abreComPallet("2");
    const std::string primeiro = palletAberto();
    caixa();
    esperaExecucoes();
    const std::string estornada = valor("SELECT max(id_lote_entrada) FROM zelor_pcp.lote_entrada");
    ASSERT_TRUE(t.b_EstornaUltimaEtiqueta->isEnabled());
    QTest::mouseClick(t.b_EstornaUltimaEtiqueta, Qt::LeftButton);
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(valor("SELECT estorno || '/' || coalesce(id_pallet::text, '-') || '/' || id_pallet_estorno"
                    " FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + estornada),
              "1/-/" + primeiro);
    EXPECT_EQ(t.lblPalletProduzido->text(), "0");
    EXPECT_EQ(t.lblPalletSaldo->text(), "2");

    produz("1001");  // F1 and the product again, as after any correction
    caixa();
    esperaExecucoes();
    EXPECT_EQ(situacao(primeiro), "I") << "the reversed box still counted";
    EXPECT_EQ(t.lblPalletProduzido->text(), "1");
    caixa();
    esperaExecucoes();
    EXPECT_EQ(situacao(primeiro), "C");
    ASSERT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) >= 1; }, 10000)) << impressora.recebido.toStdString();
    EXPECT_NE(impressora.recebido.indexOf(QByteArray::fromStdString("Pallet: " + primeiro + " caixas 2")), -1);
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE estorno = 0 AND id_pallet = " + primeiro), "2");
}

// A screen still offering "Reabrir" for a pallet that another station reopened, filled and
// closed meanwhile reopens nothing: the pallet stays closed, its label is not printed again, and
// the panel is refreshed with a message.
TEST_F(PalletsTest, AStalePanelNeverReopensAPalletAnotherStationReopenedAndClosed)
{
    auto& t = abreComPallet("2");
    const auto [primeiro, segundo] = umaCaixaEPalletEncerrado();
    ASSERT_FALSE(t.b_reabrirpallet->isHidden());
    ASSERT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) == 1; }, 10000));

    // The other station reopens the first pallet, fills it with its box and closes it.
    auto outra = database.operatorSession("OPERADOR2", "senha2");
    ASSERT_EQ(outra->execute("SELECT zelor_pcp.pkg_pallet_reabrir($1, $2)::int", {segundo, primeiro}).value(0, 0).toString(), "1");
    caixaDeOutraEstacao(primeiro);
    ASSERT_EQ(palletDaUltimaCaixa(), primeiro);
    outra->run("SELECT zelor_pcp.pkg_pallet_concluir(" + primeiro + ", NULL, NULL)");
    ASSERT_EQ(situacao(primeiro), "C");

    prompts.clear();
    prompts.answerQuestion(true);
    reabrePallet();
    esperaExecucoes();
    EXPECT_EQ(situacao(primeiro), "C");
    EXPECT_EQ(etiquetasPallet(primeiro), 1) << "the full pallet's label was printed again";
    EXPECT_EQ(prompts.texts(Kind::Standard),
              std::vector<std::string>{"O Pallet " + primeiro +
                                       " não pode mais ser reaberto: foi reaberto, completado ou encerrado em outra estação. O painel do pallet foi atualizado."});
    EXPECT_NE(id(t.estado.nId_Pallet), primeiro);
    EXPECT_EQ(t.lb_Pallet->text().toStdString(), id(t.estado.nId_Pallet));
    EXPECT_EQ(situacao(id(t.estado.nId_Pallet)), "I");
}

// F4 on a panel still showing a pallet that another station closed (while the item's next
// pallet already holds a box) closes nothing and tells the operator, with the panel refreshed.
TEST_F(PalletsTest, F4OnAStalePanelSaysThePalletWasClosedElsewhere)
{
    auto& t = abreComPallet("10");
    const std::string primeiro = palletAberto();
    caixa();
    esperaExecucoes();
    auto outra = database.operatorSession("OPERADOR2", "senha2");
    outra->run("SELECT zelor_pcp.pkg_pallet_concluir(" + primeiro + ", NULL, NULL)");
    const std::string segundo = outra->execute("SELECT zelor_pcp.pkg_pallet_cria_pallet(1, 1, 10001, 'ESTACAO02', 0)", {}).value(0, 0).toString();
    caixaDeOutraEstacao(segundo);
    ASSERT_EQ(palletDaUltimaCaixa(), segundo);

    prompts.clear();
    prompts.answerQuestion(true);
    encerraPallet();
    EXPECT_TRUE(prompts.texts(Kind::Question).empty()) << prompts.texts(Kind::Question).front();
    EXPECT_EQ(prompts.texts(Kind::Standard),
              std::vector<std::string>{"O Pallet " + primeiro + " já foi encerrado ou trocado em outra estação. O painel do pallet foi atualizado."});
    EXPECT_EQ(situacao(segundo), "I");
    EXPECT_EQ(id(t.estado.nId_Pallet), segundo);
    EXPECT_EQ(t.lb_Pallet->text().toStdString(), segundo);
    EXPECT_EQ(t.lblPalletProduzido->text(), "1");
}

// An inactive pallet layout stops the close before the pallet closes, so that no pallet is left
// closed without its label; the toolbar's "Etq. Pallet" prints the last closed pallet's label.
TEST_F(PalletsTest, APalletClosesOnlyWithAnActiveLayoutAndTheToolbarPrintsItsLabelAgain)
{
    auto& t = abreComPallet("10");
    const std::string primeiro = palletAberto();
    caixa();
    esperaExecucoes();
    sql("UPDATE zelor_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 90");
    prompts.clear();
    prompts.answerQuestion(true);
    encerraPallet();
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{"O Layout (90) encontra-se inativo! Por favor, verifique! "});
    EXPECT_EQ(situacao(primeiro), "I") << "the pallet was closed without its label";

    sql("UPDATE zelor_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 90");
    prompts.answerQuestion(true);
    encerraPallet();
    EXPECT_EQ(situacao(primeiro), "C");
    ASSERT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) == 1; }, 10000));

    ASSERT_TRUE(t.btnEtqPallet->isVisible());
    QTest::mouseClick(t.btnEtqPallet, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return etiquetasPallet(primeiro) == 2; }, 10000)) << "no label from the toolbar";
    EXPECT_NE(impressora.recebido.lastIndexOf(QByteArray::fromStdString("Pallet: " + primeiro + " caixas 1")), -1);
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
