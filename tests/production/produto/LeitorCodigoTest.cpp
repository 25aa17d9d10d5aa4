// Scanned text on the production screen: a serial scanner on a pseudo terminal (GTIN-13 or the
// product code), and a keyboard-type scanner's bursts in the product field.
#include "production/LeitorTela.h"

#include "devices/PortasDispositivos.h"
#include "production/emissao/TF_ImpressaoEtiquetaQuantidade.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace zelor;
using test::LeitorTelaTest;
using test::waitUntil;

using LeitorCodigoTest = LeitorTelaTest;

TEST_F(LeitorCodigoTest, ASerialScannersGtinSelectsItsProductAndOrderAndAnUnknownOneIsTold)
{
    test::SimuladorLeitor leitor(pasta.path());
    sql("UPDATE zelor_pcp.linha_producao SET identifica_produto_produzir = 'B', localiza_op_said_prod_codbarra = 0");
    leitorSerial(leitor.endereco);
    auto& t = abre();
    ui::guarded([&] { t.B_ProducaoClick(); });
    ASSERT_TRUE(t.ComPortLeitor && t.ComPortLeitor->conectado()) << "the screen opens the serial scanner";
    EXPECT_TRUE(t.Edit2->isReadOnly()) << "a serial scanner fills the product field itself";

    leitor.le(gtin(2));  // 1002, contrafilé
    ASSERT_TRUE(waitUntil([&] { return t.Edit2->text() == "1002"; })) << t.Edit2->text().toStdString();
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_EQ(t.Label5->text(), "Contrafilé");
    EXPECT_EQ(t.estado.codigoEAN13LidoOld, gtin(2));
    EXPECT_TRUE(t.estado.codigoEAN13Lido.isEmpty());
    EXPECT_FALSE(t.TimerLeitorUSB->isActive());
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_TRUE(erros.empty()) << erros.front();

    leitor.le("7890000000000");
    ASSERT_TRUE(waitUntil([&] { return !prompts.prompts().empty(); }));
    EXPECT_EQ(prompts.texts(Kind::Label), std::vector<std::string>{"Produto não localizado. Verifique o código GTIN-13 informado."});
    EXPECT_EQ(prompts.prompts()[0].fontSize, 15);
    EXPECT_TRUE(t.Edit2->text().isEmpty());
    EXPECT_TRUE(t.Label5->text().isEmpty());
    EXPECT_TRUE(t.estado.codigoEAN13LidoOld.isEmpty());
}

// Outside GTIN-13 identification the scan is the product code, set up as if typed.
TEST_F(LeitorCodigoTest, ASerialScanOfAProductCodeSetsTheProductUp)
{
    test::SimuladorLeitor leitor(pasta.path());
    leitorSerial(leitor.endereco);
    auto& t = abre();
    ui::guarded([&] { t.B_ProducaoClick(); });
    t.AdrockSpinEdit1->setValue(7);
    leitor.le("1003");
    ASSERT_TRUE(waitUntil([&] { return t.Label5->text() == "Filé mignon"; })) << t.Label5->text().toStdString();
    EXPECT_EQ(t.Edit2->text(), "1003");
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_FALSE(t.b_Liga->isChecked()) << "a scan switches automatic weighing off";
    EXPECT_TRUE(t.estado.DadosEntrada.isEmpty());
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// A burst that ends without Enter (a person typing) is dropped whole after 200 ms; the next
// scan is read on its own.
TEST_F(LeitorCodigoTest, AKeyboardBurstWithoutEnterIsDroppedAndTheNextScanIsFound)
{
    sql("UPDATE zelor_pcp.linha_producao SET identifica_produto_produzir = 'B', localiza_op_said_prod_codbarra = 0");
    auto& t = abre();
    ui::guarded([&] { t.B_ProducaoClick(); });
    t.Edit2Enter();
    test::rajadaTeclado(t.Edit2, "78943", false);
    EXPECT_TRUE(t.TimerLeitorUSB->isActive());
    ASSERT_TRUE(waitUntil([&] { return !t.TimerLeitorUSB->isActive(); }, 2000));
    EXPECT_TRUE(t.Edit2->text().isEmpty());
    EXPECT_TRUE(t.estado.codigoEAN13Lido.isEmpty()) << "the dropped digits would prefix the next scan";

    test::rajadaTeclado(t.Edit2, gtin(1));
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_EQ(t.ordemSelecionada(), 1001);
    EXPECT_EQ(t.Label5->text(), "Picanha");
    EXPECT_FALSE(t.TimerLeitorUSB->isActive());
    EXPECT_TRUE(prompts.prompts().empty());
}

// In GTIN-13 mode a keyboard scan of a product whose setup opens a dialog (the internal-label
// conference): the product the screen writes into the field starts no burst timer, and the scan's
// own timer is stopped, so nothing clears the field while the dialog is open; the product is still
// there when the operator leaves the dialog.
TEST_F(LeitorCodigoTest, AKeyboardScanWhoseSetupOpensADialogKeepsItsProduct)
{
    sql("UPDATE zelor_pcp.linha_producao SET identifica_produto_produzir = 'B', localiza_op_said_prod_codbarra = 0");
    auto& t = abre("Desossa 2 - Etapas");
    login->cmbProcessos->setCurrentIndex(2);  // "Embalagem a vácuo", where product 1014 is boxed
    t.cmbProcessoDetalhe->setCurrentIndex(2);
    emit t.cmbProcessoDetalhe->activated(2);
    ui::guarded([&] { t.B_ProducaoClick(); });
    const QString codigo = QString::fromStdString(
        valor("SELECT e.codigo_ean FROM zelor_ven.produto_ean e JOIN zelor_ven.produto p USING (sequencial_produto)"
              " WHERE p.codigo_produto = 1014"));
    ASSERT_EQ(codigo.size(), 13);
    t.Edit2->setFocus();
    t.Edit2Enter();
    QString noDialogo;
    bool abriu = false;
    test::onNextModal([&](QWidget* w) {
        abriu = w->objectName() == "TF_ImpressaoEtiquetaConferencia";
        // Longer than the burst's 200 ms, with the dialog's loop running.
        waitUntil([] { return false; }, 600);
        noDialogo = t.Edit2->text();
        test::pressKey(w, Qt::Key_Escape);
    });
    test::rajadaTeclado(t.Edit2, codigo);
    ASSERT_TRUE(abriu) << "the setup of 1014 opens the conference";
    EXPECT_EQ(noDialogo, "1014") << "the field was cleared behind the dialog";
    EXPECT_EQ(t.Edit2->text(), "1014");
    EXPECT_FALSE(t.TimerLeitorUSB->isActive());
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace

namespace {

// The multiple-labels mode: a box of 1001 weighed at 18.350 kg and confirmed opens the quantity
// dialog. A scan of 1003 while the quantity is typed waits: the labels printed are boxes of 1001
// at 18.350 kg, as confirmed, and the scan is read once the run has started (the screen goes on
// to 1003 for the next box).
TEST_F(LeitorCodigoTest, AScanWhileTheQuantityIsTypedWaitsAndTheRunPrintsTheConfirmedBox)
{
    using Dialogo = production::TF_ImpressaoEtiquetaQuantidade;
    sql("UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'A' WHERE codigo_produto = 1001");
    test::SimuladorLeitor leitor(pasta.path());
    leitorSerial(leitor.endereco);
    auto& t = abre();
    impressoraDaTela();
    ui::guarded([&] { t.B_ProducaoClick(); });
    leitor.le("1001");
    ASSERT_TRUE(waitUntil([&] { return t.Label5->text() == "Picanha"; })) << t.Label5->text().toStdString();
    ASSERT_TRUE(t.CheckBox1->isEnabled());
    QTest::mouseClick(t.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(t.CheckBox1->isChecked());
    // The box on the scale, as a reader shows it.
    t.lblPesoBruto->setText("018.850");
    t.lblTara->setText("000.500");
    t.lblPesoLiq->setText("018.350");
    t.BitBtn3->setEnabled(true);
    ASSERT_TRUE(erros.empty()) << erros.front();

    QString produtoAoDigitar, produtoNaExecucao;
    bool abriu = false;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Dialogo*>(w);
        ASSERT_TRUE(d) << "the quantity dialog is the modal window";
        abriu = true;
        d->nedQtdEtq->setFocus();
        d->nedQtdEtq->selectAll();
        leitor.le("1003");
        waitUntil([] { return false; }, 1000);  // the scan arrives while the quantity is typed
        QTest::keyClicks(d->nedQtdEtq, "2");
        produtoAoDigitar = t.Edit2->text();
        QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return d->emExecucao() || !d->isVisible(); }, 5000));
        waitUntil([&] { return t.Edit2->text() == "1003"; }, 10000);
        produtoNaExecucao = t.Edit2->text();
        ASSERT_TRUE(waitUntil([&] { return !d->emExecucao(); }, 60000)) << "the run did not end";
        QTest::mouseClick(d->B_Sair, Qt::LeftButton);
    }, 10000);
    QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
    ASSERT_TRUE(abriu);
    EXPECT_EQ(produtoAoDigitar, "1001") << "the scan changed the product while the quantity was typed";
    EXPECT_EQ(produtoNaExecucao, "1003") << "the scan held while the quantity was typed is read once the run started";

    EXPECT_EQ(valor("SELECT string_agg(p.codigo_produto || ' ' || le.peso, ', ' ORDER BY le.id_lote_entrada)"
                    "  FROM zelor_pcp.lote_entrada le JOIN zelor_ven.produto p USING (sequencial_produto)"),
              "1001 18.350, 1001 18.350");
    ASSERT_TRUE(waitUntil([&] { return impressora.recebido.count("^XZ") >= 2; }, 10000));
    EXPECT_EQ(impressora.recebido.count("^XZ"), 2);
    EXPECT_EQ(impressora.recebido.count("Código: 1001"), 2);
    EXPECT_EQ(impressora.recebido.count("Peso líquido: 18.350 kg"), 2);
    EXPECT_FALSE(impressora.recebido.contains("Código: 1003"));
    EXPECT_TRUE(erros.empty()) << erros.front();
}

}  // namespace
