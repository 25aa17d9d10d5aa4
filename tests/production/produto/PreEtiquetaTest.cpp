// Pre-labels on the production screen: the reading dialog fed by the serial scanner, the box a
// pre-label drives and its automatic-production record, and the readings that are refused.
#include "production/LeitorTela.h"

#include "production/produto/TF_LeituraPreEtiqueta.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

using namespace zelor;
using test::LeitorTelaTest;
using test::waitUntil;

// A pre-label as the scanner reads it: product (9), pre-label number (10), three unused
// characters, pieces (2).
QString preEtiqueta(int produto, int numero, const QString& pecas = "12")
{
    return QString("%1").arg(produto, 9, 10, QChar('0')) + QString("%1").arg(numero, 10, 10, QChar('0')) + "000" + pecas;
}

class PreEtiquetaTest : public LeitorTelaTest {
protected:
    // The screen on line 1 in production with a serial scanner.
    production::TF_ImpressaoEtiquetas& abreComLeitor()
    {
        leitor = std::make_unique<test::SimuladorLeitor>(pasta.path());
        leitorSerial(leitor->endereco);
        auto& t = abre();
        impressoraDaTela();
        ui::guarded([&] { t.B_ProducaoClick(); });
        return t;
    }
    // F9 with the pre-label scanned while the reading shows. When the reading refuses it, the
    // refusal is awaited and the reading cancelled. Gives the refusals shown.
    std::vector<std::string> lePreEtiqueta(const QString& texto)
    {
        prompts.clear();
        test::onNextModal([&](QWidget* w) {
            auto* d = qobject_cast<production::TF_LeituraPreEtiqueta*>(w);
            ASSERT_TRUE(d);
            leitor->le(texto);
            waitUntil([&] { return !d->isVisible() || !prompts.prompts().empty(); });
            if (d->isVisible()) d->btnCancelar->click();
        });
        ui::guarded([&] { tela->btnLerPreEtiquetaClick(); });
        return prompts.texts(Kind::Standard);
    }
    std::unique_ptr<test::SimuladorLeitor> leitor;
};

// The reading takes product, pre-label and pieces from the scan; the box carries the pieces and
// leaves its automatic-production row; the same pre-label cannot drive a second box.
TEST_F(PreEtiquetaTest, APreLabelDrivesABoxAndCannotBeUsedTwice)
{
    auto& t = abreComLeitor();
    ASSERT_TRUE(lePreEtiqueta(preEtiqueta(1001, 5001)).empty()) << prompts.texts(Kind::Standard).front();
    EXPECT_EQ(t.estado.vPreEtiquetasID, 5001);
    EXPECT_EQ(t.estado.vPreEtiquetasQtdePecas, 12);
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 12);
    EXPECT_TRUE(t.AdrockSpinEdit1->isReadOnly());
    EXPECT_TRUE(t.Edit2->isReadOnly());
    ASSERT_TRUE(erros.empty()) << erros.front();

    ASSERT_TRUE(pesaEConfirma(18.35));
    EXPECT_EQ(valor("SELECT quantidade FROM zelor_pcp.lote_entrada"), "12");
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.producao_automatica a JOIN zelor_pcp.lote_entrada l"
                    " ON l.id_lote_entrada = a.id_lote_entrada WHERE a.id_pre_etiqueta = 5001 AND a.id_tabela_pcp = 1001"
                    "   AND a.id_linha_producao = 1"),
              "1");
    EXPECT_EQ(valor("SELECT string_plc FROM zelor_pcp.producao_automatica"), preEtiqueta(1001, 5001).toStdString() + "%12%18350g");
    EXPECT_EQ(t.estado.vPreEtiquetasID, 0) << "the pre-label is used up";

    t.estado.pesagemAtiva = true;
    EXPECT_EQ(lePreEtiqueta(preEtiqueta(1001, 5001)),
              std::vector<std::string>{"ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)"});
    EXPECT_EQ(prompts.prompts()[0].fontSize, 15);
    EXPECT_FALSE(prompts.prompts()[0].errorSound);
    EXPECT_EQ(t.estado.vPreEtiquetasID, 0);
}

TEST_F(PreEtiquetaTest, PreLabelsThatCannotBeReadAreRefusedWithTheirReason)
{
    sql("UPDATE zelor_pcp.parametros SET utiliza_coleta_amostra_lote = 1");
    sql("INSERT INTO zelor_pcp.pre_etiqueta (id_pre_etiqueta, id_linha_producao, id_tabela_pcp, sequencial_produto, pecas)"
        " VALUES (5101, 2, 1002, 1, 12)");
    auto& t = abreComLeitor();
    struct Caso {
        QString leitura;
        std::string recusa;
    };
    const Caso casos[] = {
        {preEtiqueta(1001, 5999), "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"},
        {preEtiqueta(1002, 5001), "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"},
        {"00000100", "ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"},
        {preEtiqueta(1001, 5006), "Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!"},
        {preEtiqueta(1001, 5101), "Operação não permitida! Pré Etiqueta pertente a OP 1002"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.leitura.toStdString());
        t.estado.pesagemAtiva = true;
        EXPECT_EQ(lePreEtiqueta(c.leitura), std::vector<std::string>{c.recusa});
        EXPECT_EQ(t.estado.vPreEtiquetasID, 0);
    }
    EXPECT_TRUE(erros.empty()) << erros.front();

    // Without the weighing armed nothing is read.
    t.estado.pesagemAtiva = false;
    prompts.clear();
    ui::guarded([&] { t.btnLerPreEtiquetaClick(); });
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Atenção! Pesagem não esta ativa! "});
}

// Where the operator types the pieces, a pre-label that was refused stays unread: typing pieces
// does not make it confirmable.
TEST_F(PreEtiquetaTest, ARefusedPreLabelCannotBeConfirmedWithTypedPieces)
{
    sql("UPDATE zelor_pcp.linha_producao SET utiliza_pre_etq_quantidade = 1");
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp)"
        " VALUES (77, '000000077001', 1, 18, 1001)");
    sql("INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada)"
        " VALUES (1, 5002, 77)");
    auto& t = abreComLeitor();
    bool confirmavel = true;
    std::vector<std::string> recusas;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<production::TF_LeituraPreEtiqueta*>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->edtQtdePecas->isEnabled());
        leitor->le(preEtiqueta(1001, 5002));
        waitUntil([&] { return !prompts.prompts().empty(); });
        d->edtQtdePecas->setText("5");
        ui::guarded([&] { d->edtQtdePecasExit(); });
        confirmavel = d->btnConfirmar->isEnabled();
        ui::guarded([&] { d->btnConfirmarClick(); });
        recusas = prompts.texts(Kind::Standard);
        if (d->isVisible()) d->btnCancelar->click();
    });
    ui::guarded([&] { t.btnLerPreEtiquetaClick(); });
    EXPECT_FALSE(confirmavel);
    EXPECT_EQ(recusas, (std::vector<std::string>{"ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)",
                                                 "A leitura da Pré-Etiqueta não foi realizada."}));
    EXPECT_EQ(t.estado.vPreEtiquetasID, 0);
    EXPECT_FALSE(t.estado.vAumomatizarLeituraPreEtiquetaSaidaProducao);
}

// A line that reads pre-labels after each label opens the reading again once the box is out.
TEST_F(PreEtiquetaTest, TheReadingOpensAgainAfterEachLabelWhereTheLineSaysSo)
{
    sql("UPDATE zelor_pcp.linha_producao SET pre_etiqueta_saida_producao = 1");
    auto& t = abreComLeitor();
    ASSERT_TRUE(lePreEtiqueta(preEtiqueta(1001, 5003)).empty());
    EXPECT_TRUE(t.estado.vAumomatizarLeituraPreEtiquetaSaidaProducao);
    bool reaberta = false;
    test::onNextModal([&](QWidget* w) {
        reaberta = qobject_cast<production::TF_LeituraPreEtiqueta*>(w) != nullptr;
        leitor->le(preEtiqueta(1001, 5004));
    });
    ASSERT_TRUE(pesaEConfirma(17.5));
    EXPECT_TRUE(reaberta);
    EXPECT_EQ(t.estado.vPreEtiquetasID, 5004) << "the next box's pre-label";
    EXPECT_EQ(valor("SELECT id_pre_etiqueta FROM zelor_pcp.producao_automatica"), "5003");
}

}  // namespace

namespace {

// A line that names pre-labels by an alphanumeric id (positions 12-18 of the reading) finds the
// pre-label by it; a line that lets a pre-label choose its order switches the screen to that
// order and locks the choice, where another line refuses it.
TEST_F(PreEtiquetaTest, LineSettingsFindThePreLabelByItsIdAndLetItChooseItsOrder)
{
    sql("UPDATE zelor_pcp.linha_producao SET pre_etiqueta_idalfanumerico = 1, pre_etiqueta_id_tabela_pcp = 1"
        " WHERE id_linha_producao = 1");
    sql("INSERT INTO zelor_pcp.pre_etiqueta (id_pre_etiqueta, id_linha_producao, id_tabela_pcp, sequencial_produto, pecas)"
        " VALUES (5201, 2, 1003, 1, 12)");
    auto& t = abreComLeitor();
    ASSERT_TRUE(lePreEtiqueta("000000000" "00PC00003 " "000" "09").empty()) << prompts.texts(Kind::Standard).front();
    EXPECT_EQ(t.estado.vPreEtiquetasID, 5003);
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 9) << "the pieces of the reading";
    EXPECT_EQ(t.ordemSelecionada(), 1001);

    t.estado.pesagemAtiva = true;
    ASSERT_TRUE(lePreEtiqueta(preEtiqueta(1001, 5201)).empty()) << prompts.texts(Kind::Standard).front();
    EXPECT_EQ(t.estado.vPreEtiquetasID, 5201);
    EXPECT_EQ(t.ordemSelecionada(), 1003) << "the pre-label's order";
    EXPECT_EQ(t.estado.id_item_tabela_pcp_new, "20001");
    EXPECT_FALSE(t.cmbPrioridadeOP->isEnabled());
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// Where the operator types the pieces, a pre-label from the serial scanner is read once: the
// reading moves to the pieces field itself, which is no leaving of the pre-label field and does
// not read it again inside itself. A pre-label of a product without any order shows the product
// entry's message once; the pieces are then typed and the reading confirmed.
TEST_F(PreEtiquetaTest, APreLabelScannedWhereThePiecesAreTypedIsReadOnce)
{
    sql("UPDATE zelor_pcp.linha_producao SET utiliza_pre_etq_quantidade = 1");
    sql("INSERT INTO zelor_pcp.pre_etiqueta (id_pre_etiqueta, id_linha_producao, id_tabela_pcp, sequencial_produto, pecas)"
        " VALUES (5301, 1, NULL, 13, 4)");
    auto& t = abreComLeitor();
    prompts.clear();
    const auto quantas = [&](Kind tipo, const std::string& trecho) {
        int n = 0;
        for (const auto& texto : prompts.texts(tipo))
            if (texto.find(trecho) != std::string::npos) ++n;
        return n;
    };
    const std::string semOrdem = "Não existe Ordem de Produção ativa para o Produto 2001!";
    int rotulos = -1;
    bool lida = false;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<production::TF_LeituraPreEtiqueta*>(w);
        ASSERT_TRUE(d);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_TRUE(d->edtEtiqueta->hasFocus()) << "the scan reaches the pre-label field the operator is in";
        leitor->le(preEtiqueta(2001, 5301, "04"));
        lida = waitUntil([&] { return quantas(Kind::Label, semOrdem) > 0; }, 10000);
        EXPECT_TRUE(waitUntil([&] { return d->edtQtdePecas->hasFocus(); }, 3000)) << "the reading goes on to the pieces";
        waitUntil([] { return false; }, 300);  // anything a second reading would show
        rotulos = quantas(Kind::Label, semOrdem);
        QTest::keyClicks(d->edtQtdePecas, "4");
        QTest::keyClick(d->edtQtdePecas, Qt::Key_Return);
        EXPECT_TRUE(d->btnConfirmar->isEnabled());
        QTest::mouseClick(d->btnConfirmar, Qt::LeftButton);
        if (d->isVisible()) d->btnCancelar->click();
    }, 10000);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &t, Qt::Key_F9);
    std::string mostradas;
    for (const auto& p : prompts.prompts()) mostradas += p.text + " | ";
    ASSERT_TRUE(lida) << "the pre-label was not read: " << mostradas;
    EXPECT_EQ(rotulos, 1) << "the reading ran more than once: " << mostradas;
    EXPECT_EQ(t.estado.vPreEtiquetasID, 5301);
    EXPECT_EQ(t.estado.vPreEtiquetasQtdePecas, 4) << "the pieces typed";
}

}  // namespace
