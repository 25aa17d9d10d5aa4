// The internal labels of a box: the conference opened for a product that requires them, its
// checks, the count that becomes the box's pieces, the labels tied to the recorded box, and
// freed again when the box's label could not be printed.
#include "production/LeitorTela.h"

#include "devices/PortasDispositivos.h"
#include "production/produto/TF_ImpressaoEtiquetaConferencia.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>

#include <functional>

namespace {

using namespace zelor;
using test::LeitorTelaTest;
using test::waitUntil;
using Conferencia = production::TF_ImpressaoEtiquetaConferencia;

// An internal label of the demonstration: order item, product, sequence.
QString interna(int sequencia, int item = 20015, int produto = 1014)
{
    return QString("%1%2%3").arg(item, 10, 10, QChar('0')).arg(produto, 8, 10, QChar('0')).arg(sequencia, 4, 10, QChar('0'));
}

class ConferenciaEtiquetasTest : public LeitorTelaTest {
protected:
    // The line with stages, packing process, where the chuck strips are boxed with internal labels.
    production::TF_ImpressaoEtiquetas& abreEmbalagem()
    {
        auto& t = abre("Desossa 2 - Etapas");
        login->cmbProcessos->setCurrentIndex(2);
        t.cmbProcessoDetalhe->setCurrentIndex(2);
        emit t.cmbProcessoDetalhe->activated(2);
        impressoraDaTela();
        return t;
    }
    // The product entered; the conference that it opens is handled by `acao`.
    void produzComConferencia(const QString& produto, std::function<void(Conferencia&)> acao)
    {
        test::onNextModal([acao](QWidget* w) {
            auto* d = qobject_cast<Conferencia*>(w);
            ASSERT_TRUE(d) << "the conference opens";
            acao(*d);
        });
        produz(produto);
    }
    // One code read in the dialog; gives the refusal shown, empty when it was taken.
    std::string le(Conferencia& d, const QString& codigo)
    {
        prompts.clear();
        d.edtCodBarManual->setText(codigo);
        ui::guarded([&] { d.edtCodBarManualExit(); });
        const auto t = prompts.texts(Kind::Standard);
        return t.empty() ? std::string() : t.front();
    }
    std::string caixaDaEtiqueta(int sequencia)
    {
        return valor("SELECT coalesce(l.numero_caixa, 'livre') FROM zelor_pcp.etiqueta_interna i"
                     "  LEFT JOIN zelor_pcp.lote_entrada l ON l.id_lote_entrada = i.id_lote_entrada"
                     " WHERE i.id_etiqueta_interna = " + std::to_string(900 + sequencia));
    }
};

TEST_F(ConferenciaEtiquetasTest, EachCodeIsCheckedBeforeItJoinsTheBox)
{
    auto& t = abreEmbalagem();
    struct Caso {
        QString codigo;
        std::string recusa;
    };
    const Caso casos[] = {
        {interna(1).left(21), "Código de Barras Inválido, deverá possuir 22 posições!"},
        {interna(1), ""},
        {interna(1), "Etiqueta já Lida!"},
        {interna(2, 20016), "Etiqueta Lida não pertence a ordem de Produção Selecionada !"},
        {interna(2, 20015, 1015), "Etiqueta pertence ao produto (00001015), diferente do produto da produção!"},
        {interna(99), "Etiqueta Interna não encontrada!"},
        {interna(2), ""},
    };
    std::vector<QString> contagens;
    produzComConferencia("1014", [&](Conferencia& d) {
        EXPECT_EQ(d.windowTitle(), "Etiquetas Lidas");
        EXPECT_EQ(d.lblLidas->text(), "000");
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.codigo.toStdString());
            EXPECT_EQ(le(d, c.codigo), c.recusa);
            EXPECT_TRUE(d.edtCodBarManual->text().isEmpty());
            if (!c.recusa.empty()) {
                EXPECT_EQ(prompts.prompts()[0].fontSize, 20);
            }
            contagens.push_back(d.lblLidas->text());
        }
        EXPECT_EQ(d.grade->rowCount(), 2);
        test::pressKey(&d, Qt::Key_F5);
    });
    EXPECT_EQ(contagens, (std::vector<QString>{"000", "001", "001", "001", "001", "001", "002"}));
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 2) << "the labels read are the pieces";
    EXPECT_TRUE(t.AdrockSpinEdit1->isReadOnly());
    ASSERT_EQ(t.estado.etiquetaInterna.size(), 2u);
    EXPECT_EQ(t.estado.etiquetaInterna[0].ID, 901);
    EXPECT_EQ(t.estado.etiquetaInterna[1].CODIGO_BARRA, interna(2));
    EXPECT_TRUE(t.estado.vProdutoExigeLeituraEtiqueta);
}

// A QR code typed by a keyboard scanner carries the label code after "=": the code alone is read,
// and the next QR code is read as well.
TEST_F(ConferenciaEtiquetasTest, QrCodesFromAKeyboardScannerGiveTheirLabelCode)
{
    abreEmbalagem();
    std::vector<QString> lidas;
    produzComConferencia("1014", [&](Conferencia& d) {
        for (int n : {3, 4}) {
            test::rajadaTeclado(d.edtCodBarManual, "HTTPS://RASTREIO.EXEMPLO/E?C=" + interna(n) + "&L=77", false);
            EXPECT_EQ(d.edtCodBarManual->text(), interna(n));
            EXPECT_EQ(le(d, d.edtCodBarManual->text()), "");
        }
        for (const auto& e : tela->qEtq) lidas.push_back(e.CODIGO_BARRA);
        test::pressKey(&d, Qt::Key_F5);
    });
    EXPECT_EQ(lidas, (std::vector<QString>{interna(3), interna(4)}));
}

// Cancelling with labels read asks first; Yes drops them and the pieces; Esc drops them too.
TEST_F(ConferenciaEtiquetasTest, CancellingDropsTheLabelsReadAfterConfirmation)
{
    auto& t = abreEmbalagem();
    bool aberta = false;
    produzComConferencia("1014", [&](Conferencia& d) {
        EXPECT_EQ(le(d, interna(1)), "");
        prompts.answerQuestion(false);
        d.SpeedButton1->click();
        aberta = d.isVisible();
        prompts.answerQuestion(true);
        d.SpeedButton1->click();
    });
    EXPECT_TRUE(aberta) << "No keeps the dialog";
    EXPECT_EQ(prompts.texts(Kind::Question),
              (std::vector<std::string>(2, "Essa operação cancela todas as etiqueta lidas, deseja continuar?")));
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 0);
    EXPECT_TRUE(t.estado.etiquetaInterna.empty());
    EXPECT_TRUE(t.qEtq.empty()) << "labels not confirmed do not go with the box";

    // Esc closes without asking.
    prompts.clear();
    test::onNextModal([&](QWidget* w) {
        auto& d = *qobject_cast<Conferencia*>(w);
        EXPECT_EQ(le(d, interna(1)), "");
        test::pressKey(&d, Qt::Key_Escape);
    });
    ui::guarded([&] { t.ConfereEtiquetasInternas(true); });
    EXPECT_TRUE(prompts.texts(Kind::Question).empty());
    EXPECT_TRUE(t.qEtq.empty());
    EXPECT_TRUE(t.estado.etiquetaInterna.empty());
}

// The box carries the labels read: they point to it once it is recorded, and a label in a box is
// refused for the next one. A box whose label could not be printed lets its labels go.
TEST_F(ConferenciaEtiquetasTest, TheLabelsGoWithTheRecordedBoxAndAreFreedWhenItsPrintFails)
{
    // Boxes of two or three strips, so that the six labels of the plant make two boxes.
    sql("UPDATE zelor_pcp.item_tabela_pcp SET qtd_minima_pecas = 1 WHERE id_item_tabela_pcp = 20015");
    sql("UPDATE zelor_ven.produto SET quantidade_minima_pecas = 1 WHERE codigo_produto = 1014");
    auto& t = abreEmbalagem();
    produzComConferencia("1014", [&](Conferencia& d) {
        for (int n : {1, 2, 3}) EXPECT_EQ(le(d, interna(n)), "");
        d.SpeedButton2->click();
    });
    ASSERT_EQ(t.AdrockSpinEdit1->value(), 3);
    ASSERT_TRUE(pesaEConfirma(15.2));
    const std::string caixa = valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada");
    ASSERT_FALSE(caixa.empty()) << ::testing::PrintToString(prompts.texts(Kind::Standard))
                                << ::testing::PrintToString(prompts.texts(Kind::Label));
    EXPECT_EQ(valor("SELECT quantidade FROM zelor_pcp.lote_entrada"), "3");
    for (int n : {1, 2, 3}) EXPECT_EQ(caixaDaEtiqueta(n), caixa) << n;
    EXPECT_EQ(caixaDaEtiqueta(4), "livre");
    EXPECT_TRUE(t.qEtq.empty());

    // The next box: a label of the first is refused; the box's print fails.
    impressoraDaTela("LPT9");
    std::string recusa;
    test::onNextModal([&](QWidget* w) {
        auto& d = *qobject_cast<Conferencia*>(w);
        recusa = le(d, interna(2));
        for (int n : {4, 5}) EXPECT_EQ(le(d, interna(n)), "");
        d.SpeedButton2->click();
    });
    ui::guarded([&] { t.ConfereEtiquetasInternas(true); });
    EXPECT_EQ(recusa, "Etiqueta interna já foi lida já na montagem da caixa ( " + caixa + ")!");
    ASSERT_EQ(t.AdrockSpinEdit1->value(), 2);
    ASSERT_TRUE(pesaEConfirma(10.1));
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada"), "1") << "the second box was cancelled";
    for (int n : {4, 5}) EXPECT_EQ(caixaDaEtiqueta(n), "livre") << n;
    EXPECT_EQ(caixaDaEtiqueta(1), caixa);
}

}  // namespace

namespace {

// With a serial scanner the conference takes the port for its scans (a QR code's label code after
// "="), and the screen has its scanner back afterwards.
TEST_F(ConferenciaEtiquetasTest, ASerialScannerReadsIntoTheConferenceAndReturnsToTheScreen)
{
    test::SimuladorLeitor leitor(pasta.path());
    leitorSerial(leitor.endereco);
    auto& t = abreEmbalagem();
    ui::guarded([&] { t.B_ProducaoClick(); });
    ASSERT_TRUE(t.ComPortLeitor && t.ComPortLeitor->conectado());
    bool somenteLeitura = false;
    produzComConferencia("1014", [&](Conferencia& d) {
        somenteLeitura = d.edtCodBarManual->isReadOnly();
        // One scan after the other, as an operator scans (each code clears what the port holds).
        leitor.le(interna(5));
        waitUntil([&] { return tela->qEtq.size() == 1; });
        leitor.le("HTTPS://RASTREIO.EXEMPLO/E?C=" + interna(6) + "&L=1");
        waitUntil([&] { return tela->qEtq.size() == 2; });
        d.SpeedButton2->click();
    });
    EXPECT_TRUE(somenteLeitura) << "the serial scanner fills the field";
    ASSERT_EQ(t.estado.etiquetaInterna.size(), 2u);
    EXPECT_EQ(t.estado.etiquetaInterna[1].CODIGO_BARRA, interna(6));
    EXPECT_EQ(t.AdrockSpinEdit1->value(), 2);
    EXPECT_TRUE(t.ComPortLeitor && t.ComPortLeitor->conectado()) << "the screen's scanner works again";
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
