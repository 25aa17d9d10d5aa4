// The production screen's frame: initialisation and its stops, origin, rights, the rule that
// opens and locks product entry, the key map, print date and production day, resizing, closing.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"
#include "ui/PreviaEtiqueta.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using production::diaProducao;

using QuadroTelaTest = TelaProducaoTest;

// Each pass opens a fresh screen and ends with a manual TearDown, so the next line's screen does
// not inherit the previous one.
TEST_F(QuadroTelaTest, TheLineTypeGivesTheOriginOfTheBoxesAndItsText)
{
    struct Caso { const char* linha; const char* origem; const char* texto; };
    // "Desossa 1" is a deboning line with origin P, and "Tendal" gives origin T with its own
    // caption.
    for (const Caso c : {Caso{"Desossa 1", "P", "Desossa"}, Caso{"Tendal", "T", "Tendal"}}) {
        auto& t = abre(c.linha);
        EXPECT_EQ(t.estado.Origem, c.origem) << c.linha;
        EXPECT_EQ(t.Label15->text(), c.texto) << c.linha;
        EXPECT_EQ(t.estado.Operacao, "PR");
        EXPECT_EQ(t.Label14->text(), "OPERADOR1");
        // 10 is the value the parameters row holds for producao, the same value the stops test
        // below puts back.
        EXPECT_EQ(t.estado.tipo_movimento, 10) << "the company's production movement type";
        EXPECT_EQ(t.estado.v_especieMovimento, "PR");
        EXPECT_EQ(t.estado.v_especieReprocessamento, "RP");
        EXPECT_FALSE(t.Edit2->isEnabled()) << "product entry waits for F1";
        EXPECT_TRUE(t.B_Producao->isEnabled()) << "the workstation has scales";
        // The workstation has two scales, and the one marked as default comes first in the combo.
        EXPECT_EQ(t.cmbBalanca->count(), 2);
        EXPECT_EQ(t.cmbBalanca->currentText(), "Balança de chão (serial)") << "the default scale first";
        TearDown();
    }
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(QuadroTelaTest, ReversalRightsDecideTheTwoReversalButtons)
{
    struct Caso { const char* direito; bool estorno; bool ultima; };
    // "T" enables both reversal buttons and "U" enables only the last-label reversal. Empty
    // (stored as NULL) and the unknown "X" enable neither.
    for (const Caso c : {Caso{"T", true, true}, Caso{"U", false, true}, Caso{"", false, false}, Caso{"X", false, false}}) {
        // NULLIF turns the empty case into a NULL column rather than an empty string.
        sql("UPDATE zelor_pcp.parametro_usuario_estorno SET tipo_permissao_estorno = NULLIF('" + std::string(c.direito) +
            "', '') WHERE usuario = 'OPERADOR1'");
        auto& t = abre();
        EXPECT_EQ(t.B_Estorno->isEnabled(), c.estorno) << c.direito;
        EXPECT_EQ(t.b_EstornaUltimaEtiqueta->isEnabled(), c.ultima) << c.direito;
        TearDown();
    }
    // An operator without a rights row gets neither.
    auto& t = abre("Desossa 1", "OPERADOR3", "senha3");
    EXPECT_FALSE(t.B_Estorno->isEnabled());
    EXPECT_FALSE(t.b_EstornaUltimaEtiqueta->isEnabled());
}

// Three misconfigurations, each undone before the next so that only one applies at a time. Prompts
// are cleared between them so that each expects exactly one box.
TEST_F(QuadroTelaTest, ShowStopsWhereTheCompanyOrTheLineIsNotConfigured)
{
    // A company that prints its factory code with a line without one: the steps before the check
    // ran, the order list that comes after it did not.
    sql("UPDATE zelor_pcp.linha_producao SET codigo_fabrica = NULL");
    auto& semFabrica = abre();
    // With the factory code missing, the box appears and the origin is already set, but the order
    // query never opens.
    EXPECT_EQ(prompts.texts(Kind::Box),
              std::vector<std::string>{"É necessário preencher o Código de Fábrica no Cadastro de Linhas de Produção!"});
    EXPECT_EQ(semFabrica.estado.Origem, "P");
    EXPECT_FALSE(semFabrica.Q_OrdemProducao.isOpen());
    TearDown();
    prompts.clear();
    sql("UPDATE zelor_pcp.linha_producao SET codigo_fabrica = '001'");

    // No production movement type: the error, and nothing after the parameters runs.
    sql("UPDATE zelor_pcp.parametros SET producao = NULL");
    auto& semMovimento = abre();
    EXPECT_EQ(prompts.texts(Kind::Box),
              std::vector<std::string>{
                  "É necessário configurar a especie de movimentação da produção nos Parâmetros de Produção!"});
    // A missing movement type stops initialisation before the scale query runs and before the
    // origin is set.
    EXPECT_FALSE(semMovimento.qryBalanca.isOpen());
    EXPECT_TRUE(semMovimento.estado.Origem.isEmpty());
    TearDown();
    prompts.clear();
    sql("UPDATE zelor_pcp.parametros SET producao = 10");

    // No scale for the workstation: a warning, production cannot start, the rest goes on.
    sql("DELETE FROM zelor_pcp.parametro_balanca_item");
    auto& semBalanca = abre();
    EXPECT_EQ(prompts.texts(Kind::Box),
              std::vector<std::string>{"ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."});
    // Missing scales only disable the start button; the order query still opens.
    EXPECT_FALSE(semBalanca.B_Producao->isEnabled());
    EXPECT_TRUE(semBalanca.Q_OrdemProducao.isOpen()) << "later steps still ran";
}

TEST_F(QuadroTelaTest, LockingAndOpeningProductEntry)
{
    auto& t = abre();
    // With trocarProdBalancaZerada at 0, locking entry must leave the confirm button BitBtn3
    // enabled on this deboning line.
    t.estado.parametroPeriferico.trocarProdBalancaZerada = 0;  // a product change keeps the confirm button
    t.Edit2->setText("1001");
    t.BitBtn3->setEnabled(true);
    // Locking sets AbortaProcesso, clears and disables the product field, and disables the lot and
    // reversal buttons. The start button and the label field stay usable.
    t.Habilita_Desabilita_Botoes(false);
    EXPECT_TRUE(t.estado.AbortaProcesso);
    EXPECT_TRUE(t.Edit2->text().isEmpty());
    EXPECT_FALSE(t.Edit2->isEnabled());
    EXPECT_FALSE(t.B_Lote->isEnabled());
    EXPECT_FALSE(t.B_Estorno->isEnabled());
    EXPECT_FALSE(t.B_UltimaEtiqueta->isEnabled());
    EXPECT_TRUE(t.B_Producao->isEnabled());
    EXPECT_TRUE(t.edtEtiqueta->isEnabled());
    EXPECT_TRUE(t.BitBtn3->isEnabled()) << "deboning keeps the confirm button";

    // Opening clears AbortaProcesso. Whether the piece spin box is enabled follows the line's
    // setting for asking pieces.
    t.Habilita_Desabilita_Botoes(true);
    EXPECT_FALSE(t.estado.AbortaProcesso);
    EXPECT_TRUE(t.Edit2->isEnabled());
    EXPECT_TRUE(t.SpeedButton1->isEnabled());
    EXPECT_TRUE(t.AdrockSpinEdit1->isEnabled()) << "the line asks for pieces";
    EXPECT_TRUE(t.BitBtn3->isEnabled());
    EXPECT_TRUE(t.B_Estorno->isEnabled()) << "OPERADOR1 may reverse any label";

    // A hanging-carcass line does not keep the confirm button when entry is locked.
    TearDown();
    // On the hanging-carcass line, pieces are not asked for, and locking disables the confirm
    // button that deboning kept.
    auto& tendal = abre("Tendal");
    tendal.Habilita_Desabilita_Botoes(true);
    EXPECT_FALSE(tendal.AdrockSpinEdit1->isEnabled()) << "the line does not ask for pieces";
    tendal.Habilita_Desabilita_Botoes(false);
    EXPECT_FALSE(tendal.BitBtn3->isEnabled());
}

TEST_F(QuadroTelaTest, AltF6PressesTheTareButtonOnlyWhenEnabledAndNeverReopensAPallet)
{
    auto& t = abre();
    t.PnlPallet->setVisible(true);
    t.b_reabrirpallet->setVisible(true);
    // Each spy counts clicked emissions, so a key reaching the wrong button shows up as a nonzero
    // count.
    QSignalSpy tara(t.B_Tara, &QToolButton::clicked);
    QSignalSpy reabre(t.b_reabrirpallet, &QPushButton::clicked);

    t.B_Tara->setEnabled(false);
    // Alt+F6 with tare disabled must reach neither tare nor the F6 reopen button, even though both
    // pallet controls are visible.
    test::pressKey(t.Edit2, Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(tara.count(), 0);
    EXPECT_EQ(reabre.count(), 0) << "Alt+F6 never reaches the F6 row";

    t.B_Tara->setEnabled(true);
    test::pressKey(t.Edit2, Qt::Key_F6, Qt::AltModifier);
    EXPECT_EQ(tara.count(), 1);
    EXPECT_EQ(reabre.count(), 0);

    test::pressKey(t.Edit2, Qt::Key_F6);
    EXPECT_EQ(reabre.count(), 1) << "F6 alone reopens while the pallet panel shows its button";
    t.b_reabrirpallet->setVisible(false);
    // With only the reopen button hidden (the panel still shown), F6 no longer clicks it.
    test::pressKey(t.Edit2, Qt::Key_F6);
    EXPECT_EQ(reabre.count(), 1);
}

TEST_F(QuadroTelaTest, KeysPressTheirButtonsEvenWhenDisabled)
{
    auto& t = abre();
    struct Caso { int tecla; Qt::KeyboardModifiers mod; QAbstractButton* botao; };
    // Each button is disabled just before its key is pressed, and its clicked signal must still
    // fire exactly once.
    const Caso casos[] = {{Qt::Key_F10, Qt::NoModifier, t.B_SegundaVia},
                          {Qt::Key_F11, Qt::NoModifier, t.B_Estorno},
                          {Qt::Key_F9, Qt::AltModifier, t.B_Lote},
                          {Qt::Key_F5, Qt::NoModifier, t.BitBtn3}};
    for (const Caso& c : casos) {
        c.botao->setEnabled(false);
        QSignalSpy spy(c.botao, &QAbstractButton::clicked);
        test::pressKey(t.Edit2, c.tecla, c.mod);
        EXPECT_EQ(spy.count(), 1) << c.botao->objectName().toStdString();
    }
    // Alt+F11 presses the last-label reversal only when it is enabled, and never the reversal.
    QSignalSpy estorno(t.B_Estorno, &QAbstractButton::clicked);
    QSignalSpy ultima(t.b_EstornaUltimaEtiqueta, &QAbstractButton::clicked);
    t.b_EstornaUltimaEtiqueta->setEnabled(false);
    // With the last-label button disabled, Alt+F11 reaches neither it nor B_Estorno, although F11
    // alone reached the disabled B_Estorno above.
    test::pressKey(t.Edit2, Qt::Key_F11, Qt::AltModifier);
    EXPECT_EQ(ultima.count() + estorno.count(), 0);
    // F12 needs the stop panel.
    QSignalSpy parar(t.b_parar, &QAbstractButton::clicked);
    // pnlParar starts hidden here, so F12 does nothing until the panel is shown.
    test::pressKey(t.Edit2, Qt::Key_F12);
    EXPECT_EQ(parar.count(), 0);
    t.pnlParar->setVisible(true);
    test::pressKey(t.Edit2, Qt::Key_F12);
    EXPECT_EQ(parar.count(), 1);
    // F1 on a disabled start button changes nothing (F10 above left production mode on).
    t.estado.producao = false;
    t.B_Producao->setEnabled(false);
    test::pressKey(t.Edit2, Qt::Key_F1);
    EXPECT_FALSE(t.Edit2->isEnabled());
    EXPECT_FALSE(t.estado.producao);
}

TEST_F(QuadroTelaTest, TheProductionDayStartsAtTheCompanysDayStart)
{
    // The hour that decides is c.hora, not the clock of hoje. With the same 05:59:30 value,
    // "06:00" gives the 14th and "05:59" gives the 13th.
    const db::DateTime hoje = db::makeDateTime(2025, 2, 14, 5, 59, 30);
    const db::DateTime ontem = db::makeDateTime(2025, 2, 13);
    struct Caso { const char* hora; const char* inicio; db::DateTime dia; };
    // A time before the day start belongs to the previous day (05:59 against 06:00 → 13 Feb), and
    // an empty day start always gives today. "6:00" behaves like "06:00" and "0:00" like midnight,
    // so 00:30 is today.
    for (const Caso c : {Caso{"05:59", "06:00", ontem}, Caso{"06:00", "06:00", db::makeDateTime(2025, 2, 14)},
                         Caso{"05:30", "06:00", ontem}, Caso{"00:00", "", db::makeDateTime(2025, 2, 14)},
                         Caso{"23:59", "06:00", db::makeDateTime(2025, 2, 14)},
                         // A day start written without its leading zero is the same hour.
                         Caso{"05:59", "6:00", ontem}, Caso{"06:00", "6:00", db::makeDateTime(2025, 2, 14)},
                         Caso{"10:00", "6:00", db::makeDateTime(2025, 2, 14)}, Caso{"23:59", "6:00", db::makeDateTime(2025, 2, 14)},
                         Caso{"00:30", "0:00", db::makeDateTime(2025, 2, 14)}, Caso{"09:59", "9:59", db::makeDateTime(2025, 2, 14)}})
        EXPECT_EQ(diaProducao(hoje, c.hora, c.inicio), c.dia) << c.hora << " " << c.inicio;

    // On the screen, against the server's clock: a day start that no time reaches is always
    // yesterday, one that every time has passed is today.
    auto& t = abre();
    // The server's date floored to midnight, the value the screen's production day is compared
    // with.
    const db::DateTime servidor = std::chrono::floor<std::chrono::days>(U_ZELOR::DataServidor());
    // '24:00' is reached by no time of day, so the production day is always yesterday. '00:00',
    // set next, is passed by every time, so it is always today.
    sql("UPDATE zelor_pcp.parametros SET hora_inicio_dia = '24:00'");
    t.DefineDataProducao();
    EXPECT_EQ(t.estado.data_producao, db::Variant(servidor - std::chrono::days(1)));
    EXPECT_EQ(t.estado.p_data, servidor - std::chrono::days(1)) << "the print date follows when it is not fixed";
    sql("UPDATE zelor_pcp.parametros SET hora_inicio_dia = '00:00'");
    // With the fixed date checked, only data_producao moves to today, and p_data keeps yesterday.
    t.cbDataFixa->setChecked(true);
    t.DefineDataProducao();
    EXPECT_EQ(t.estado.data_producao, db::Variant(servidor));
    EXPECT_EQ(t.estado.p_data, servidor - std::chrono::days(1)) << "a fixed print date stays";
    // Midnight written without its leading zero is still passed by every time of the day (read
    // as a text, "0:00" came after the times from 00:00 to 09:59).
    sql("UPDATE zelor_pcp.parametros SET hora_inicio_dia = '0:00'");
    // Unchecking the fixed date lets p_data follow the production day again.
    t.cbDataFixa->setChecked(false);
    t.DefineDataProducao();
    EXPECT_EQ(t.estado.data_producao, db::Variant(servidor));
    EXPECT_EQ(t.estado.p_data, servidor);
}

TEST_F(QuadroTelaTest, APrintDateOfTomorrowIsRefusedAndReplacedByTheServersDate)
{
    auto& t = abre();
    const QDate hoje = t.AdrockDateTimeEdit1->date();
    // The date change alone stops scale readings, before the exit handler runs.
    t.AdrockDateTimeEdit1->setDate(hoje.addDays(1));
    EXPECT_FALSE(t.estado.pesagemAtiva) << "a date change stops scale readings";
    ui::guarded([&] { t.AdrockDateTimeEdit1Exit(); });
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{" Data Não Pode Ser Maior Que A Atual !"});
    // Tomorrow is refused and the edit returns to the server's date, which is the date it showed
    // when the screen opened.
    EXPECT_EQ(t.AdrockDateTimeEdit1->date(), hoje);

    prompts.clear();
    t.AdrockDateTimeEdit1->setDate(hoje.addDays(-1));
    ui::guarded([&] { t.AdrockDateTimeEdit1Exit(); });
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_EQ(t.AdrockDateTimeEdit1->date(), hoje.addDays(-1));
    // Leaving the edit re-arms the scale only because no scale file is configured.
    EXPECT_TRUE(t.estado.pesagemAtiva) << "without a scale file leaving the date re-arms the scale";
}

TEST_F(QuadroTelaTest, ThePrintDateFollowsTheOperatorsRightAndItsCaptions)
{
    auto& t = abre();
    t.AtualizaControleDataImpressao();
    EXPECT_TRUE(t.Checkbox_Data->isEnabled()) << "OPERADOR1 may change the print date";
    EXPECT_TRUE(t.Checkbox_Data->isChecked());
    t.Checkbox_Data->setChecked(false);
    EXPECT_FALSE(t.AdrockDateTimeEdit1->isEnabled());
    // Clicking the caption toggles the box, and the checked box enables the date edit.
    t.lblDataImpressaoClick();
    EXPECT_TRUE(t.Checkbox_Data->isChecked()) << "the caption toggles its box";
    EXPECT_TRUE(t.AdrockDateTimeEdit1->isEnabled());

    // The revoked right takes effect at the next AtualizaControleDataImpressao, which disables and
    // unchecks the box.
    sql("UPDATE zelor_rh.funcionario SET permite_alterar_data_impressa = 0 WHERE username = 'OPERADOR1'");
    t.AtualizaControleDataImpressao();
    EXPECT_FALSE(t.Checkbox_Data->isEnabled());
    EXPECT_FALSE(t.Checkbox_Data->isChecked());
    t.lblDataImpressaoClick();
    EXPECT_FALSE(t.Checkbox_Data->isChecked()) << "a disabled box is not toggled by its caption";

    // Without the right, the date itself can never be edited, also when the box never toggled.
    TearDown();
    // A screen opened after the right was revoked keeps the date edit disabled after a product
    // entry, without any toggle of the box.
    auto& semDireito = abre();
    produz("1001");
    EXPECT_FALSE(semDireito.Checkbox_Data->isChecked());
    EXPECT_FALSE(semDireito.AdrockDateTimeEdit1->isEnabled());

    // A line that does not allow it hides the date controls.
    sql("UPDATE zelor_pcp.linha_producao SET permite_alt_dt_impres_sd_prd = 0");
    // The line's flag is read when the screen opens, so the screen is reopened after the update.
    TearDown();
    auto& linha = abre();
    // DefineDataProducao hides all three date controls on a line that does not allow changing the
    // date.
    linha.DefineDataProducao();
    EXPECT_TRUE(linha.Checkbox_Data->isHidden());
    EXPECT_TRUE(linha.cbDataFixa->isHidden());
    EXPECT_TRUE(linha.lblFixar->isHidden());
}

TEST_F(QuadroTelaTest, TheProductsGridShowsItsHeightInFiftiesLessOne)
{
    auto& t = abre("Desossa 2 - Etapas");
    // The row count is height / 50 − 1 with integer division: 400 → 7, 449 → 7, 450 → 8, 120 → 1.
    for (const auto& [altura, linhas] : {std::pair{400, 7}, std::pair{449, 7}, std::pair{450, 8}, std::pair{120, 1}}) {
        // FormResize is called directly after the height change so that ctrlProdutosLinhas is
        // recomputed.
        t.ctrlProdutos->setFixedHeight(altura);
        t.FormResize();
        EXPECT_EQ(t.ctrlProdutosLinhas, linhas) << altura;
    }
}

TEST_F(QuadroTelaTest, TheLoginsLineAdjustsTheProcessPanel)
{
    auto& t = abre("Desossa 1");
    EXPECT_TRUE(t.pnlProcesso->isHidden());
    EXPECT_TRUE(t.pnlProdutosProcessos->isHidden());
    EXPECT_FALSE(t.B_SaldoProducao->isHidden());
    // Without a process panel the screen is 1035 − 211 − 16 = 808 pixels wide. Panel3 loses two
    // 28-pixel panels: 195 − 56 = 139.
    EXPECT_EQ(t.width(), 1035 - 211 - 16);
    EXPECT_EQ(t.Panel3->height(), 195 - 28 - 28) << "order label and process panels hidden";

    sql("UPDATE zelor_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1 WHERE id_linha_producao = 2");
    // Choosing the line on the login and calling selecionaLinha reshapes the screen that is
    // already open, without reopening it, to the 1007-pixel width and the full 195-pixel Panel3.
    escolheLinha("Desossa 2 - Etapas");
    login->Q_Linha.open();
    login->selecionaLinha(login->DBLookupComboBox2->currentIndex());
    EXPECT_FALSE(t.pnlProcesso->isHidden());
    EXPECT_FALSE(t.pnlProdutosProcessos->isHidden());
    EXPECT_TRUE(t.B_SaldoProducao->isHidden());
    EXPECT_EQ(t.width(), 1023 - 16);
    EXPECT_EQ(t.cmbProcessoDetalhe->currentText(), "Desossa primária");
    EXPECT_FALSE(t.pnlEtiqueta->isHidden());
    EXPECT_EQ(t.Panel3->height(), 195);
}

TEST_F(QuadroTelaTest, ClosingAndReleasingTheScreenPutsTheSeparatorsBack)
{
    auto& t = abre();
    // While the screen is open, the module formats with '.' as the decimal separator and ',' for
    // thousands.
    EXPECT_EQ(formatoModulo().decimalSeparator, '.');
    EXPECT_EQ(formatoModulo().thousandSeparator, ',');
    t.estado.pesagemAtiva = true;
    // Closing alone stops scale readings. The separators are checked only after the screen is
    // released.
    t.close();
    EXPECT_FALSE(t.estado.pesagemAtiva);
    TearDown();
    EXPECT_EQ(formatoModulo().decimalSeparator, ',');
    EXPECT_EQ(formatoModulo().thousandSeparator, '.');
}

TEST_F(QuadroTelaTest, TheRunObserverRefreshesTheScreenAndOutlivesIt)
{
    auto& t = abre();
    produz("1001");
    const auto observador = t.observadorExecucao();
    EXPECT_EQ(t.gradeResumo->rowCount(), 0);
    // A box inserted straight into lote_entrada for this terminal and order 1001 shows only once
    // atualizaResumo is called.
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
        " id_item_tabela_pcp, producao, nome_terminal) VALUES (9501, 'CX9501', 1, 18.5, 1001, 10001, 1, 'ESTACAO01')");
    observador->atualizaResumo();
    ASSERT_EQ(t.gradeResumo->rowCount(), 1) << "a recorded box shows in the summary";
    EXPECT_EQ(t.gradeResumo->item(0, 0)->text(), "CX9501");
    observador->mostraConfirmacao(true);
    EXPECT_FALSE(t.pnlEtiquetaExpedida->isHidden());
    EXPECT_EQ(t.lblConfirmaPesagem->text(), "Pesagem\nRealizada");
    observador->mostraConfirmacao(false);
    EXPECT_TRUE(t.pnlEtiquetaExpedida->isHidden());
    EXPECT_TRUE(observador->atualizaPallet());
    // The label just printed shows beside the summary; one that did not print is marked so.
    EXPECT_TRUE(t.previaEtiqueta->imagem().isNull());
    // A ZPL label at 203 dpi passed as not printed still renders a preview, marked as unprinted.
    observador->etiquetaZpl("^XA^FO10,10^GB80,40,40^FS^XZ", 203, false);
    EXPECT_FALSE(t.previaEtiqueta->imagem().isNull());
    EXPECT_FALSE(t.previaEtiqueta->impressa());

    // A run that ends after the screen closed finds no screen and touches nothing.
    TearDown();
    observador->etiquetaZpl("^XA^XZ", 203, true);
    observador->atualizaResumo();
    observador->mostraConfirmacao(true);
    observador->fim();
    EXPECT_TRUE(erros.empty());
}

TEST_F(QuadroTelaTest, StandardWeightIsOfferedOnlyToOperatorsWhoUseIt)
{
    // OPERADOR1 uses the standard weight, so the box shows but starts disabled. OPERADOR2 does
    // not, so the box is hidden.
    auto& t = abre();
    EXPECT_FALSE(t.CheckBox5->isHidden());
    EXPECT_FALSE(t.CheckBox5->isEnabled());
    TearDown();
    auto& semPadrao = abre("Desossa 1", "OPERADOR2", "senha2");
    EXPECT_TRUE(semPadrao.CheckBox5->isHidden());
}

}  // namespace
