// Label emission from the production screen: a weighed box confirmed on the screen becomes a
// recorded box with its label at a network printer; the screen's refusals, the print-date
// window, the variable standard weight, raw-material returns by piece, the job's tare, a scale
// that weighs on request, the box numbers of a quantity run and the graphic-packages button.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "db/U_ZELOR.h"
#include "labels/GeradorEtiquetas.h"
#include "production/emissao/TF_ImpressaoEtiquetaQuantidade.h"
#include "support/ImpressoraRede.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <functional>
#include <set>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;

// One recorded box.
struct Caixa {
    std::string numero;
    double peso = 0;
    int quantidade = 0;
    double tara = 0;
    std::string pesoPadraoReal;  // empty when null
};

class EmissaoTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // The screen on line 1, its labels going to the test's network printer, with a product.
    Tela& abreComProduto(const QString& produto = "1001")
    {
        auto& t = abre();
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        produz(produto);
        return t;
    }

    // A stable box on the scale, as a reader shows it: gross and net weights, confirm lit.
    void pesa(double liquido, int pecas = 5)
    {
        tela->AdrockSpinEdit1->setValue(pecas);
        tela->lblPesoBruto->setText(QString::fromStdString(FormatFloat("###0.000", liquido + tela->estado.p_tara)));
        tela->lblPesoLiq->setText(QString::fromStdString(FormatFloat("###0.000", liquido)));
        tela->estado.Peso_Gravar = liquido;
        tela->BitBtn3->setEnabled(true);
    }
    void confirma() { ui::guarded([&] { tela->BitBtn31Click(); }); }

    // The refining stage of line 2, where the portioned cut 1013 is produced, started (F1), its
    // labels going to the test's network printer.
    Tela& abreRefile()
    {
        // Boxes of 8 to 12 portions, so that each label's count can be told apart.
        sql("UPDATE zelor_ven.produto SET quantidade_minima_pecas = 1, quantidade_maxima_pecas = 20 WHERE codigo_produto = 1013;"
            "UPDATE zelor_pcp.item_tabela_pcp SET qtd_minima_pecas = 1, qtd_maxima_pecas = 20 WHERE codigo_produto = 1013;"
            // The plant labels only its last stage; here the refining stage prints its boxes too.
            "UPDATE zelor_pcp.linha_producao_processo SET imprimir_etiqueta = 1 WHERE id_linha_producao = 2 AND id_processo = 2");
        auto& t = abre("Desossa 2 - Etapas");
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        login->cmbProcessos->setCurrentIndex(1);  // "Refile"
        t.cmbProcessoDetalhe->setCurrentIndex(1);
        emit t.cmbProcessoDetalhe->activated(1);
        ui::guarded([&] { t.B_ProducaoClick(); });
        return t;
    }
    // A label read into the product field, as a keyboard-type scanner types it, Enter last.
    void leEtiqueta(const QString& codigo)
    {
        tela->Edit2->setFocus();
        digita(tela->Edit2, codigo);
        enter(tela->Edit2);
    }

    // Waits for the last run the screen started; false when it did not end in time.
    bool esperaExecucao()
    {
        const auto run = tela->estado.v_gera_etiqueta;
        return !run || waitUntil([&] { return run->processoTerminado(); }, 30000);
    }

    std::vector<Caixa> caixas()
    {
        db::Query q(database.superuser());
        q.setSql("SELECT numero_caixa, peso, quantidade, tara_total, peso_padrao_real FROM zelor_pcp.lote_entrada"
                 " ORDER BY id_lote_entrada");
        q.open();
        std::vector<Caixa> out;
        for (; !q.eof(); q.next())
            out.push_back({q.field("numero_caixa").toString(), q.field("peso").toDouble().value_or(0),
                           static_cast<int>(q.field("quantidade").toInteger().value_or(0)), q.field("tara_total").toDouble().value_or(0),
                           q.field("peso_padrao_real").toString()});
        return out;
    }
    // The labels the printer took, in arrival order (one ZPL format each).
    std::vector<std::string> etiquetas()
    {
        const std::string recebido = impressora.recebido.toStdString();
        std::vector<std::string> out;
        for (std::size_t i = 0, fim; (fim = recebido.find("^XZ", i)) != std::string::npos; i = fim + 3)
            out.push_back(recebido.substr(i, fim - i));
        return out;
    }
    // The next case of a table starts without boxes and without labels.
    void recomeca()
    {
        sql("DELETE FROM zelor_pcp.lote_entrada");
        impressora.recebido.clear();
    }
    bool etiquetasChegaram(std::size_t n)
    {
        return waitUntil([&] { return impressora.recebido.count("^XZ") >= static_cast<qsizetype>(n); }, 10000);
    }
    std::vector<test::RecordingOperatorPrompts::Prompt> mensagens(Kind tipo)
    {
        std::vector<test::RecordingOperatorPrompts::Prompt> out;
        for (const auto& p : prompts.prompts())
            if (p.kind == tipo) out.push_back(p);
        return out;
    }

    test::ImpressoraRede impressora;
};

std::string peso(double kg)
{
    return FormatFloat("0.000", kg, FormatSettings{'.', ',', "dd/mm/yyyy"});
}

// The station's main job: the confirmed box is recorded under a new number and its label reaches
// the printer; the screen starts the run and goes on without waiting, showing the box at the top
// of its summary at once.
TEST_F(EmissaoTest, AConfirmedBoxIsRecordedAndLabelledWithoutTheScreenWaiting)
{
    auto& t = abreComProduto();
    ASSERT_TRUE(erros.empty()) << erros.front();
    prompts.clear();
    pesa(18.350, 5);
    confirma();

    // The run needs the screen for its first step: it cannot have ended while the handler ran.
    const auto run = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(run);
    EXPECT_FALSE(run->processoTerminado()) << "the screen waited for the run";
    ASSERT_GE(t.gradeResumo->rowCount(), 1);
    const std::string numero = t.gradeResumo->item(0, 0)->text().toStdString();
    EXPECT_EQ(numero.size(), 12u) << "nine digits and the factory code: " << numero;
    EXPECT_EQ(numero.substr(9), "001");
    EXPECT_EQ(t.gradeResumo->item(0, 1)->text(), "18.350");
    EXPECT_TRUE(caixas().empty()) << "the box is shown before it is recorded";
    EXPECT_TRUE(t.estado.pesagemAtiva) << "the scale is armed for the next box";

    ASSERT_TRUE(esperaExecucao());
    EXPECT_TRUE(run->retornoValidacaoTesteira());
    const auto gravadas = caixas();
    ASSERT_EQ(gravadas.size(), 1u);
    EXPECT_EQ(gravadas[0].numero, numero);
    EXPECT_EQ(peso(gravadas[0].peso), "18.350");
    EXPECT_EQ(gravadas[0].quantidade, 5);
    // Tare shown 0.050 (packaging with plastic), less the plastic 0.050, plus the packaging 0.500.
    EXPECT_EQ(peso(gravadas[0].tara), "0.500");
    ASSERT_TRUE(etiquetasChegaram(1));
    const auto zpl = etiquetas();
    ASSERT_EQ(zpl.size(), 1u);
    EXPECT_NE(zpl[0].find("Caixa: " + numero), std::string::npos) << zpl[0];
    EXPECT_NE(zpl[0].find("Peso l\xc3\xadquido: 18.350"), std::string::npos) << zpl[0];
    // The run's refresh replaced the provisional row with the recorded box.
    EXPECT_EQ(t.gradeResumo->item(0, 0)->text().toStdString(), numero);
    EXPECT_TRUE(mensagens(Kind::Standard).empty()) << mensagens(Kind::Standard).front().text;
}

// With no product, the operator's F5 says why nothing happens; a reading of the scale that
// confirms by itself only arms the scale again. Neither records or prints anything.
TEST_F(EmissaoTest, AnEmptyProductArmsTheScaleAndPrintsNothing)
{
    const std::vector<std::string> aviso{"Operação não permitida!\nInforme o produto que será produzido."};
    for (const bool operador : {true, false}) {
        auto& t = abreComProduto();
        pesa(18.350);
        t.Edit2->clear();
        t.estado.pesagemAtiva = false;
        prompts.clear();
        if (operador) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &t, Qt::Key_F5);
        } else {
            ui::guarded([&] { t.BitBtn31ClickPacoteBalanca(); });
        }
        EXPECT_FALSE(t.estado.v_gera_etiqueta) << operador;
        EXPECT_TRUE(t.estado.pesagemAtiva) << operador;
        EXPECT_EQ(prompts.texts(Kind::Standard), operador ? aviso : std::vector<std::string>{}) << operador;
        EXPECT_TRUE(caixas().empty()) << operador;
        TearDown();
    }
}

// Each refusal shows its message (size 18, with the error sound), arms the scale again and starts
// no run.
TEST_F(EmissaoTest, TheScreensRefusalsStartNoRun)
{
    struct Caso {
        const char* nome;
        std::string preparo;
        std::function<void(Tela&)> estado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"etiquetas internas", "UPDATE zelor_ven.produto SET exige_etiqueta_interna = 1 WHERE codigo_produto = 1001", {},
         "É necessário informar as etiquetas Internas <F3> "},
        // A product entered anew (no item now) after an item that was concluded meanwhile.
        {"item concluído", "UPDATE zelor_ven.produto SET exige_etiqueta_interna = 0 WHERE codigo_produto = 1001",
         [this](Tela& t) {
             sql("UPDATE zelor_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 10001");
             t.estado.id_item_tabela_pcp_old = "10001";
             t.estado.id_item_tabela_pcp_new.clear();
         },
         "Item já concluído!"},
        {"ordem inválida", "UPDATE zelor_pcp.item_tabela_pcp SET situacao = 'A' WHERE id_item_tabela_pcp = 10001", [](Tela& t) { t.estado.vIdTabelaPcP = -1; },
         "Ordem de Produção inválida!\nVerifique se a OP existe e foi iniciada pelo controle de Produção"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        recomeca();
        if (!c.preparo.empty()) sql(c.preparo);
        // A product that requires internal labels opens their conference: left without any.
        if (c.preparo.find("exige_etiqueta_interna = 1") != std::string::npos)
            test::onNextModal([](QWidget* w) { test::pressKey(w, Qt::Key_Escape); });
        auto& t = abreComProduto();
        pesa(18.350);
        if (c.estado) c.estado(t);
        t.estado.pesagemAtiva = false;
        prompts.clear();
        confirma();
        const auto padrao = mensagens(Kind::Standard);
        ASSERT_EQ(padrao.size(), 1u);
        EXPECT_EQ(padrao[0].text, c.mensagem);
        EXPECT_EQ(padrao[0].fontSize, 18);
        EXPECT_TRUE(padrao[0].errorSound);
        EXPECT_FALSE(t.estado.v_gera_etiqueta);
        EXPECT_FALSE(t.estado.validou);
        EXPECT_TRUE(t.estado.pesagemAtiva);
        EXPECT_TRUE(caixas().empty());
    }
}

// A negative net weight and a line that weighs before labelling without its pre-label stop the box
// before its job; like every stop, they leave the product in its field even where the station
// clears it after a box.
TEST_F(EmissaoTest, TheWeightChecksStopTheBoxAndKeepTheProduct)
{
    sql("UPDATE zelor_pcp.parametros SET confirmar_produto_saida_prod = 1");
    struct Caso {
        const char* nome;
        std::function<void(Tela&)> estado;
        std::string mensagem;
    };
    const Caso casos[] = {
        {"peso negativo", [](Tela& t) { t.lblPesoLiq->setText("-0.100"); },
         "Peso Líquido inválido!\nVerifique o peso para não ser negativo"},
        {"pré-etiqueta", [](Tela& t) { t.estado.vUtilizaPrePesagem = true; }, "É Necessário ler a Pré-Etiqueta!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        auto& t = abreComProduto();
        pesa(18.350);
        c.estado(t);
        t.estado.pesagemAtiva = false;
        prompts.clear();
        confirma();
        const auto padrao = mensagens(Kind::Standard);
        ASSERT_EQ(padrao.size(), 1u);
        EXPECT_EQ(padrao[0].text, c.mensagem);
        EXPECT_EQ(padrao[0].fontSize, 18);
        EXPECT_FALSE(t.estado.v_gera_etiqueta);
        EXPECT_TRUE(t.estado.pesagemAtiva);
        EXPECT_EQ(t.Edit2->text(), "1001");
        EXPECT_TRUE(caixas().empty());
    }
}

// The order item's active secondary layout prints a second label of the same box.
TEST_F(EmissaoTest, TheSecondaryLayoutPrintsASecondLabelOfTheBox)
{
    sql("UPDATE zelor_pcp.item_tabela_pcp SET id_layout_exp_secundario = 1 WHERE id_item_tabela_pcp = 10001");
    auto& t = abreComProduto();
    pesa(18.350);
    confirma();
    ASSERT_TRUE(esperaExecucao());
    const auto gravadas = caixas();
    ASSERT_EQ(gravadas.size(), 1u);
    ASSERT_TRUE(etiquetasChegaram(2));
    const auto zpl = etiquetas();
    ASSERT_EQ(zpl.size(), 2u);
    for (const auto& etiqueta : zpl) EXPECT_NE(etiqueta.find("Caixa: " + gravadas[0].numero), std::string::npos);
    EXPECT_TRUE(t.estado.v_gera_etiqueta->retornoValidacaoTesteira());
}

// With both items known, a concluded item is the run's to refuse: the screen lets the box go and
// nothing is recorded.
TEST_F(EmissaoTest, AConcludedItemWithBothItemsKnownIsLeftToTheRun)
{
    auto& t = abreComProduto();
    pesa(18.350);
    sql("UPDATE zelor_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_item_tabela_pcp = 10001");
    t.estado.id_item_tabela_pcp_old = t.estado.id_item_tabela_pcp_new = "10001";
    prompts.clear();
    confirma();
    ASSERT_TRUE(t.estado.v_gera_etiqueta) << "the screen refused it";
    ASSERT_TRUE(esperaExecucao());
    EXPECT_FALSE(t.estado.v_gera_etiqueta->retornoValidacaoTesteira());
    EXPECT_TRUE(caixas().empty());
    const auto padrao = mensagens(Kind::Standard);
    ASSERT_EQ(padrao.size(), 1u) << "the run's refusal";
    EXPECT_NE(padrao[0].fontSize, 18) << padrao[0].text;
}

// DIAS_LIMITE_PRODUCAO = 3: print dates from the server's day less 3 to plus 3 are allowed.
TEST_F(EmissaoTest, ThePrintDateMustLieWithinTheDaysAllowed)
{
    sql("UPDATE zelor_pcp.parametros SET dias_limite_producao = 3");
    auto& t = abreComProduto();
    const db::DateTime hoje = std::chrono::floor<std::chrono::days>(U_ZELOR::DataServidor());
    const std::string janela = "São válidas apenas datas entre " + DateToStr(hoje - std::chrono::days(3)) + " e " +
                               DateToStr(hoje + std::chrono::days(3)) + " conforme limite de 3 dias";
    for (int dias : {-4, -3, 0, 3, 4}) {
        SCOPED_TRACE(dias);
        ASSERT_TRUE(esperaExecucao());
        t.estado.v_gera_etiqueta.reset();
        pesa(18.350);
        // The date as the operator types it into the field.
        const std::chrono::year_month_day data{std::chrono::floor<std::chrono::days>(hoje + std::chrono::days(dias))};
        t.AdrockDateTimeEdit1->setDate(QDate(static_cast<int>(data.year()), static_cast<int>(static_cast<unsigned>(data.month())),
                                             static_cast<int>(static_cast<unsigned>(data.day()))));
        prompts.clear();
        confirma();
        const auto caixas = mensagens(Kind::Box);
        if (dias < -3 || dias > 3) {
            ASSERT_EQ(caixas.size(), 1u);
            EXPECT_EQ(caixas[0].boxKind, OperatorPrompts::BoxKind::Warning);
            EXPECT_EQ(caixas[0].boxButtons, OperatorPrompts::BoxButtons::OkCancel);
            EXPECT_NE(caixas[0].text.find("Data de Impressão não permitida! "), std::string::npos) << caixas[0].text;
            EXPECT_NE(caixas[0].text.find(janela), std::string::npos) << caixas[0].text;
            EXPECT_FALSE(t.estado.v_gera_etiqueta) << "a box outside the window was emitted";
        } else {
            EXPECT_TRUE(caixas.empty()) << caixas.front().text;
            EXPECT_TRUE(t.estado.v_gera_etiqueta) << "a box inside the window was not emitted";
        }
    }
}

// Without the parameter the confirmation stops after the warning, with nothing emitted.
TEST_F(EmissaoTest, WithoutTheDaysAllowedNothingIsEmitted)
{
    sql("UPDATE zelor_pcp.parametros SET dias_limite_producao = NULL");
    auto& t = abreComProduto();
    pesa(18.350);
    prompts.clear();
    confirma();
    const auto caixas = mensagens(Kind::Box);
    ASSERT_EQ(caixas.size(), 1u);
    EXPECT_EQ(caixas[0].text, "É necessário parametrizar \"Dias Limite de Produção\" no cadastro de parâmetro de produção, aba Pesagem Desossa");
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    EXPECT_FALSE(t.estado.validou);
    EXPECT_TRUE(this->caixas().empty());
}

// A variable standard-weight product of 10.000 kg with variations 0.200 and 0.300 accepts 9.800 to
// 10.300 kg: the label carries 10.000 kg and the box record the real weight. Limits are compared
// in whole grams: 0.700 + 0.100 is below 0.800 in floating point, and 0.800 is still accepted.
TEST_F(EmissaoTest, AVariableStandardWeightBoxCarriesTheStandardWeightWithinItsLimits)
{
    struct Caso {
        double padrao, minima, maxima, liquido;
        bool aceita;
        const char* faixa;
    };
    const Caso casos[] = {
        {10.000, 0.200, 0.300, 9.800, true, ""},
        {10.000, 0.200, 0.300, 10.300, true, ""},
        {10.000, 0.200, 0.300, 9.799, false, "Deve estar entre 9.800 Kg e 10.300 Kg !"},
        {10.000, 0.200, 0.300, 10.301, false, "Deve estar entre 9.800 Kg e 10.300 Kg !"},
        {0.700, 0.000, 0.100, 0.800, true, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.liquido);
        TearDown();
        recomeca();
        sql("UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'V', peso_liquido = " + peso(c.padrao) +
            ", variacao_peso_padrao_minimo = " + peso(c.minima) + ", variacao_peso_padrao_maximo = " + peso(c.maxima) +
            " WHERE codigo_produto = 1001;"
            "UPDATE zelor_pcp.item_tabela_pcp SET limite_minimo_peso = 0.100 WHERE id_item_tabela_pcp = 10001");
        auto& t = abreComProduto();
        ASSERT_TRUE(t.cbPesoPadraoVariavel->isChecked());
        pesa(c.liquido);
        prompts.clear();
        confirma();
        const auto padrao = mensagens(Kind::Standard);
        if (!c.aceita) {
            ASSERT_EQ(padrao.size(), 1u);
            EXPECT_EQ(padrao[0].text, std::string("Peso Líquido Inválido\n") + c.faixa);
            EXPECT_EQ(padrao[0].fontSize, 20);
            EXPECT_FALSE(t.estado.v_gera_etiqueta);
            continue;
        }
        ASSERT_TRUE(padrao.empty()) << padrao[0].text;
        ASSERT_TRUE(t.estado.v_gera_etiqueta);
        ASSERT_TRUE(esperaExecucao());
        const auto gravadas = caixas();
        ASSERT_EQ(gravadas.size(), 1u);
        EXPECT_EQ(peso(gravadas[0].peso), peso(c.padrao));
        EXPECT_EQ(gravadas[0].pesoPadraoReal.empty() ? "" : peso(std::stod(gravadas[0].pesoPadraoReal)), peso(c.liquido));
        ASSERT_TRUE(etiquetasChegaram(1));
        EXPECT_NE(etiquetas().at(0).find("Peso líquido: " + peso(c.padrao)), std::string::npos);
    }
}

// A raw-material return weighed once with 4 pieces and 10.000 kg: in a return lot 4 labels of
// 2.500 kg and one piece each; in an ordinary lot one box of 10.000 kg and 4 pieces (not 4 boxes
// of 10.000 kg each).
TEST_F(EmissaoTest, ARawMaterialReturnIsLabelledByPieceOnlyInAReturnLot)
{
    // What is returned must have entered: 50 kg of hindquarters weighed into order 1001.
    sql("UPDATE zelor_ven.produto SET tipo_peca = 'TR' WHERE sequencial_produto = 13;"
        "INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (901, 1001);"
        "INSERT INTO zelor_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_movimento,"
        " nome_terminal) VALUES (9901, 901, 13, 50, localtimestamp(0), 'ESTACAO01')");
    for (int retorno : {1, 0}) {
        SCOPED_TRACE(retorno);
        TearDown();
        recomeca();
        sql("DELETE FROM zelor_pcp.parametros_produto_retorno;"
            "INSERT INTO zelor_pcp.parametros_produto_retorno (id_parametros, sequencial_produto, tipo_peca_retorno,"
            " retorno_mp_etiqueta_por_peca) VALUES (1, 1, 'TR', 1);"
            "UPDATE zelor_pcp.parametro_lote SET retorno_materia_prima = " + std::to_string(retorno) + " WHERE id_parametro_lote = 1;"
            "UPDATE zelor_pcp.item_tabela_pcp SET limite_minimo_peso = 1 WHERE id_item_tabela_pcp = 10001");
        auto& t = abreComProduto();
        pesa(10.000, 4);
        prompts.clear();
        confirma();
        ASSERT_TRUE(esperaExecucao());
        EXPECT_TRUE(t.estado.v_gera_etiqueta->retornoValidacaoTesteira()) << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text);
        const auto gravadas = caixas();
        const std::size_t esperadas = retorno == 1 ? 4 : 1;
        ASSERT_EQ(gravadas.size(), esperadas);
        std::set<std::string> numeros;
        for (const auto& c : gravadas) {
            EXPECT_EQ(peso(c.peso), retorno == 1 ? "2.500" : "10.000");
            EXPECT_EQ(c.quantidade, retorno == 1 ? 1 : 4);
            numeros.insert(c.numero);
        }
        EXPECT_EQ(numeros.size(), esperadas) << "every label has its own box number";
        ASSERT_TRUE(etiquetasChegaram(esperadas));
        EXPECT_EQ(etiquetas().size(), esperadas);
    }
}

// Tare shown 1.235 kg with a trolley of 0.500 kg and nothing else: the job's tare is 0.735 kg.
TEST_F(EmissaoTest, TheJobsTareIsTheShownTareLessTheTrolley)
{
    auto& t = abreComProduto();
    pesa(18.350);
    t.lblTara->setText("1.235");
    auto& e = t.estado;
    e.p_pesoCarretilha = 0.500;
    e.p_pesoGancheira = e.peso_embalagem_agregado = e.taraAgregada = 0;
    confirma();
    ASSERT_TRUE(esperaExecucao());
    const auto gravadas = caixas();
    ASSERT_EQ(gravadas.size(), 1u);
    EXPECT_EQ(peso(gravadas[0].tara), "0.735");
}

// A scale that weighs on request (Prix): the click asks for the weight and the product stays in
// its field even where the station clears it after each box, so that the scale's answer prints.
// A box that went through still clears the field.
TEST_F(EmissaoTest, AWeightRequestKeepsTheProductForTheScalesAnswer)
{
    sql("UPDATE zelor_pcp.parametros SET confirmar_produto_saida_prod = 1");
    auto& t = abreComProduto();
    t.estado.parametroPeriferico.protocoloBalancaPrix = 1;
    t.estado.Nova_Pesagem = false;
    confirma();
    EXPECT_TRUE(t.estado.Nova_Pesagem) << "the weight was asked for";
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    EXPECT_EQ(t.Edit2->text(), "1001") << "the request cleared the product";

    pesa(18.350);
    ui::guarded([&] { t.BitBtn31ClickPacoteBalanca(); });
    ASSERT_TRUE(t.estado.v_gera_etiqueta) << "the scale's answer printed nothing";
    ASSERT_TRUE(esperaExecucao());
    EXPECT_EQ(caixas().size(), 1u);
    EXPECT_TRUE(t.Edit2->text().isEmpty()) << "a box that went through clears the product";
}

// In the multiple-labels mode the numbers of the boxes that start the runs of the quantity dialog
// accumulate, quoted, while it is open: "&Múltiplas Etiquetas" ticked, the box confirmed, and two
// runs of one label each printed from the dialog.
TEST_F(EmissaoTest, AQuantityRunCollectsItsBoxNumbers)
{
    sql("UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'A' WHERE codigo_produto = 1001");
    auto& t = abreComProduto();
    ASSERT_TRUE(t.CheckBox1->isEnabled());
    QTest::mouseClick(t.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(t.CheckBox1->isChecked());
    pesa(18.350);
    QString numeros;
    bool abriu = false;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<production::TF_ImpressaoEtiquetaQuantidade*>(w);
        ASSERT_TRUE(d) << "the quantity dialog is the modal window";
        abriu = true;
        for (int run = 0; run < 2; ++run) {
            d->nedQtdEtq->setFocus(Qt::MouseFocusReason);
            d->nedQtdEtq->selectAll();
            QTest::keyClicks(d->nedQtdEtq, "1");
            QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
            ASSERT_TRUE(d->emExecucao()) << run;
            ASSERT_TRUE(waitUntil([&] { return !d->emExecucao(); }, 30000)) << run;
        }
        numeros = t.clausula_in;
        QTest::mouseClick(d->B_Sair, Qt::LeftButton);
    }, 10000);
    QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
    ASSERT_TRUE(abriu);
    ASSERT_TRUE(erros.empty()) << erros.front();
    const auto gravadas = caixas();
    ASSERT_EQ(gravadas.size(), 2u);
    EXPECT_NE(gravadas[0].numero, gravadas[1].numero);
    EXPECT_EQ(numeros.toStdString(), "'" + gravadas[0].numero + "' , '" + gravadas[1].numero + "'");
    EXPECT_TRUE(t.clausula_in.isEmpty()) << "the list goes with the dialog";
    ASSERT_TRUE(etiquetasChegaram(2));
    for (const auto& c : gravadas) EXPECT_NE(impressora.recebido.indexOf(("Caixa: " + c.numero).c_str()), -1) << c.numero;
}

// A product that is not printed is still recorded; its label goes nowhere.
TEST_F(EmissaoTest, AProductThatIsNotPrintedIsRecordedWithoutALabel)
{
    sql("UPDATE zelor_ven.produto SET imprimir_etiqueta_producao = 0 WHERE codigo_produto = 1001");
    auto& t = abreComProduto();
    EXPECT_FALSE(t.ImprimirEtiqueta("1001"));
    EXPECT_TRUE(t.ImprimirEtiqueta("1002"));
    pesa(18.350);
    confirma();
    ASSERT_TRUE(esperaExecucao());
    EXPECT_EQ(caixas().size(), 1u);
    QTest::qWait(200);
    EXPECT_TRUE(impressora.recebido.isEmpty());
}

// "Carregar GRF" shows once a product was entered, even when no layout of the order is in a
// package, and the order is listed under its temporary key.
TEST_F(EmissaoTest, TheGraphicPackagesButtonShowsOnceAProductIsEntered)
{
    auto& t = abre();
    EXPECT_TRUE(t.btnCarregarGRF->isHidden());
    produz("1001");
    EXPECT_FALSE(t.btnCarregarGRF->isHidden());
    ASSERT_TRUE(t.Q_GRF.isOpen());
    EXPECT_EQ(t.Q_GRF.result().value(0, "ID_TABELA_PCP").toString(), "1001");
    EXPECT_EQ(t.Q_GRF.result().value(0, "ID_LAYOUT_EXP").toString(), "1");
    EXPECT_TRUE(t.Q_CarregaGRF.isEmpty());
}

// The product was set up before the day-start hour (the production day was still yesterday);
// the hour passes with the product left in the field, and the next box confirmed is of today:
// its production, print and expiry dates are those of the day it was confirmed in, on the record
// and on the label.
TEST_F(EmissaoTest, ABoxConfirmedAfterTheDayStartHourHasTheNewDaysDates)
{
    sql("UPDATE zelor_pcp.parametros SET hora_inicio_dia = '23:59'");
    auto& t = abreComProduto();
    ASSERT_TRUE(erros.empty()) << erros.front();
    const std::string hoje = valor("SELECT to_char(current_date, 'DD/MM/YYYY')");
    ASSERT_EQ(t.AdrockDateTimeEdit1->date().toString("dd/MM/yyyy").toStdString(),
              valor("SELECT to_char(current_date - 1, 'DD/MM/YYYY')"))
        << "set up before the day-start hour: yesterday's production";
    sql("UPDATE zelor_pcp.parametros SET hora_inicio_dia = '00:00'");
    pesa(18.350, 5);
    QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
    ASSERT_TRUE(esperaExecucao());
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(valor("SELECT to_char(data_producao, 'DD/MM/YYYY') || ' ' || to_char(data_impressa, 'DD/MM/YYYY')"
                    " || ' ' || (data_validade::date - data_producao::date) FROM zelor_pcp.lote_entrada"),
              hoje + " " + hoje + " " + valor("SELECT dias_validade FROM zelor_ven.produto WHERE codigo_produto = 1001"));
    ASSERT_TRUE(etiquetasChegaram(1));
    EXPECT_NE(etiquetas().at(0).find(hoje), std::string::npos) << etiquetas().at(0);
}

// Portioned labels of the same product read one after another, each box confirmed: every box
// carries its own label's net weight, pieces and date, on the record and at the printer.
TEST_F(EmissaoTest, EachPortionedLabelReadGivesItsBoxItsOwnWeightPiecesAndDate)
{
    auto& t = abreRefile();
    struct Rotulo { const char* bruto; const char* liquido; const char* pecas; int diasAtras; const char* peso; int quantidade; };
    const Rotulo rotulos[] = {{"001900", "001300", "012", 0, "1.300", 12},
                              {"002150", "001550", "008", 1, "1.550", 8},
                              {"002400", "001800", "010", 2, "1.800", 10}};
    std::vector<std::string> datas;
    for (const auto& r : rotulos) {
        const std::string data = valor("SELECT to_char(current_date - " + std::to_string(r.diasAtras) + ", 'DDMMYYYY')");
        datas.push_back(data.substr(0, 2) + "/" + data.substr(2, 2) + "/" + data.substr(4));
        const QString codigo = QString("F00001013%1%2%3").arg(r.bruto, r.liquido, r.pecas) + QString::fromStdString(data);
        leEtiqueta(codigo);
        ASSERT_TRUE(erros.empty()) << erros.front();
        ASSERT_EQ(t.lblPesoLiq->text().toDouble(), QString(r.peso).toDouble()) << codigo.toStdString();
        ASSERT_TRUE(t.BitBtn3->isEnabled()) << codigo.toStdString();
        QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
        ASSERT_TRUE(esperaExecucao());
    }
    ASSERT_TRUE(erros.empty()) << erros.front();
    const auto gravadas = caixas();
    std::string mostradas;
    for (const auto& p : prompts.prompts()) mostradas += "\n  " + p.text;
    ASSERT_EQ(gravadas.size(), 3u) << "shown:" << mostradas;
    ASSERT_TRUE(etiquetasChegaram(3));
    const auto zpl = etiquetas();
    ASSERT_EQ(zpl.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(peso(gravadas[i].peso), rotulos[i].peso);
        EXPECT_EQ(gravadas[i].quantidade, rotulos[i].quantidade);
        EXPECT_EQ(valor("SELECT to_char(data_impressa, 'DD/MM/YYYY') FROM zelor_pcp.lote_entrada WHERE numero_caixa = '" +
                        gravadas[i].numero + "'"),
                  datas[i]);
        EXPECT_NE(zpl[i].find(std::string("Peso l\xc3\xadquido: ") + rotulos[i].peso), std::string::npos) << zpl[i];
    }
}

// A portioned label names its product: the product's industrial container is offered (the
// first of the list, the plant's 2.000 kg trolley), its weight is in the box's tare, and the box
// records the container; the next label of the product is offered the container of the day's last
// box of the product, and its box carries that one's weight.
TEST_F(EmissaoTest, APortionedLabelsBoxCarriesItsProductsContainerInTheTare)
{
    // No day start: the boxes' production day is today whatever the clock says.
    sql("UPDATE zelor_ven.produto SET utiliza_recipiente_industrial = 1, tara_vara = 0 WHERE codigo_produto = 1013;"
        "UPDATE zelor_pcp.parametros SET hora_inicio_dia = NULL");
    auto& t = abreRefile();
    double embalagem = 0;
    const std::string data = valor("SELECT to_char(current_date, 'DDMMYYYY')");
    struct Caso { QString etiqueta; int recipiente; double pesoRecipiente; };
    const Caso casos[] = {{"F00001013001900001300012" + QString::fromStdString(data), 1, 2.000},
                          {"F00001013002150001550008" + QString::fromStdString(data), 2, 1.200}};
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        SCOPED_TRACE(i);
        leEtiqueta(c.etiqueta);
        ASSERT_TRUE(erros.empty()) << erros.front();
        ASSERT_FALSE(t.pnlTaraRecipienteIndustrial->isHidden()) << "the product's container is offered";
        ASSERT_EQ(t.cmbRecipienteIndustrial->currentData().toString(), QString::number(c.recipiente));
        EXPECT_EQ(t.lblTaraRecipiente->text().toStdString(), peso(c.pesoRecipiente));
        const double tara = t.estado.p_tara;
        // The container on top of the product's own tare, which is the same for both boxes.
        if (i == 0) embalagem = tara - c.pesoRecipiente;
        EXPECT_GE(tara - c.pesoRecipiente, -1e-9) << "the container is in the tare";
        EXPECT_NEAR(tara - c.pesoRecipiente, embalagem, 1e-9);
        EXPECT_EQ(t.lblTara->text().toStdString(), FormatFloat("###0.000", tara));
        ASSERT_TRUE(t.BitBtn3->isEnabled());
        QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
        ASSERT_TRUE(esperaExecucao());
        ASSERT_TRUE(erros.empty()) << erros.front();
        const auto gravadas = caixas();
        ASSERT_EQ(gravadas.size(), i + 1);
        EXPECT_EQ(peso(gravadas[i].tara), peso(tara));
        EXPECT_EQ(valor("SELECT id_recipiente_industrial || ' ' || peso_recipiente FROM zelor_pcp.lote_entrada"
                        " WHERE numero_caixa = '" + gravadas[i].numero + "'"),
                  std::to_string(c.recipiente) + " " + peso(c.pesoRecipiente));
        ASSERT_TRUE(etiquetasChegaram(i + 1));
        // The day's last box of the product went in the other container.
        if (i == 0) sql("UPDATE zelor_pcp.lote_entrada SET id_recipiente_industrial = 2 WHERE numero_caixa = '" + gravadas[0].numero + "'");
    }
}

// A box confirmed with no lot on the screen, or with a text that is no lot number, reaches the
// run's own lot check: the operator reads "Informe o Lote!", no box is recorded, nothing reaches
// the error dialog, and the scale is armed for the next box.
TEST_F(EmissaoTest, ABoxWithoutALotNumberEndsInTheLotMessageWithTheScaleArmed)
{
    auto& t = abreComProduto();
    for (const char* lote : {"", "AB"}) {
        SCOPED_TRACE(lote);
        prompts.clear();
        t.Label22->setText(lote);
        pesa(18.350);
        QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
        ASSERT_TRUE(esperaExecucao());
        EXPECT_TRUE(erros.empty()) << erros.front();
        erros.clear();
        const auto textos = prompts.texts(Kind::Standard);
        EXPECT_NE(std::find(textos.begin(), textos.end(), "Informe o Lote!"), textos.end());
        EXPECT_TRUE(caixas().empty());
        EXPECT_TRUE(t.estado.pesagemAtiva) << "the scale is armed for the next box";
    }
}

}  // namespace
