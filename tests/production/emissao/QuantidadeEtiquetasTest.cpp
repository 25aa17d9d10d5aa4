// The quantity dialog of the multiple-labels mode: one run prints the quantity typed, each label a
// recorded box with its own number; the company's maximum; the refusals; a cancellation after a
// label; and closing while the run goes on, which never makes the screen wait for the run.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "labels/GeradorEtiquetas.h"
#include "production/emissao/TF_ImpressaoEtiquetaQuantidade.h"
#include "support/ImpressoraRede.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <QTest>

#include <set>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;
using Dialogo = production::TF_ImpressaoEtiquetaQuantidade;

class QuantidadeEtiquetasTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // The screen on line 1 in the multiple-labels mode with a weighed box of product 1001, its
    // labels going to the test's network printer.
    Tela& abreReplicando(int maximo)
    {
        sql("UPDATE zelor_pcp.parametros SET quantidade_max_etiq_multipla = " + std::to_string(maximo));
        auto& t = abre();
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        produz("1001");
        t.estado.Peso_Gravar = 18.350;
        t.estado.p_quantidade = 5;
        t.estado.p_data = t.dataImpressao();
        t.estado.replicar = true;
        return t;
    }

    // Opens the dialog as the confirmation does and runs the test's steps in it.
    void noDialogo(const std::function<void(Dialogo&)>& passos)
    {
        bool executou = false;
        test::onNextModal([&](QWidget* w) {
            auto* d = qobject_cast<Dialogo*>(w);
            ASSERT_TRUE(d) << "the quantity dialog is the modal window";
            executou = true;
            passos(*d);
            if (d->isVisible() && !d->emExecucao()) d->Sair();
        });
        ui::guarded([&] { tela->ExibeQuantidadeEtiquetas(); });
        EXPECT_TRUE(executou);
    }

    std::vector<std::string> numerosGravados()
    {
        db::Query q(database.superuser());
        q.setSql("SELECT numero_caixa FROM zelor_pcp.lote_entrada ORDER BY id_lote_entrada");
        q.open();
        std::vector<std::string> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.field("numero_caixa").toString());
        return out;
    }
    qsizetype etiquetasNaImpressora() const { return impressora.recebido.count("^XZ"); }
    bool impressoraTem(const std::string& numero) const { return impressora.recebido.contains(("Caixa: " + numero).c_str()); }

    test::ImpressoraRede impressora;
};

// Without a maximum the quantity is free and not pre-filled; one run of 50 labels records 50
// boxes, each with its own number and its label at the printer, and the dialog shows the count.
TEST_F(QuantidadeEtiquetasTest, ARunOfFiftyLabelsRecordsFiftyBoxesWithTheirOwnNumbers)
{
    auto& t = abreReplicando(0);
    ASSERT_TRUE(erros.empty()) << erros.front();
    prompts.clear();
    noDialogo([&](Dialogo& d) {
        EXPECT_TRUE(t.estado.multiplas_etiquetas);
        EXPECT_EQ(d.maximo(), 0);
        EXPECT_EQ(d.nedQtdEtq->Value(), 0) << "no quantity is offered without a maximum";
        EXPECT_FALSE(d.SpeedButton1->isEnabled()) << "nothing to cancel yet";
        d.nedQtdEtq->setValue(50);
        d.Imprimir();
        ASSERT_TRUE(d.emExecucao());
        EXPECT_TRUE(d.SpeedButton1->isEnabled());
        EXPECT_EQ(d.Label2->text(), "Processando Impressão de Etiquetas...");
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 120000)) << "the run did not end";
        EXPECT_EQ(d.Gauge1->maximum(), 50);
        EXPECT_EQ(d.Gauge1->value(), 50);
        EXPECT_EQ(d.BarEtiquetas->text(), "Etiquetas Impressas: 50 de 50");
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for the next quantity until it is left";
    });
    EXPECT_FALSE(t.estado.multiplas_etiquetas);
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    const auto numeros = numerosGravados();
    ASSERT_EQ(numeros.size(), 50u);
    EXPECT_EQ(std::set<std::string>(numeros.begin(), numeros.end()).size(), 50u) << "every box has its own number";
    ASSERT_TRUE(waitUntil([&] { return etiquetasNaImpressora() >= 50; }, 10000));
    EXPECT_EQ(etiquetasNaImpressora(), 50);
    for (const auto& n : numeros) EXPECT_TRUE(impressoraTem(n)) << n;
    EXPECT_TRUE(prompts.texts(Kind::Standard).empty()) << prompts.texts(Kind::Standard).front();
}

// The cancellation stops the run after the label in hand: the boxes printed stay, no other box
// is recorded, and the dialog says so.
TEST_F(QuantidadeEtiquetasTest, ACancelAfterTheTenthLabelKeepsExactlyThePrintedBoxes)
{
    auto& t = abreReplicando(0);
    noDialogo([&](Dialogo& d) {
        // The tenth label's progress reaches the dialog while the run waits for the screen: the
        // operator's cancel lands right after it.
        QObject::connect(d.Gauge1, &QProgressBar::valueChanged, &d, [&d](int v) {
            if (v == 10) d.Cancela();
        });
        d.nedQtdEtq->setValue(50);
        d.Imprimir();
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 120000));
        EXPECT_EQ(d.Label2->text(), "Processo Cancelado");
        EXPECT_FALSE(d.SpeedButton1->isEnabled());
        EXPECT_TRUE(d.B_Sair->isEnabled());
    });
    const auto numeros = numerosGravados();
    EXPECT_EQ(numeros.size(), 10u);
    ASSERT_TRUE(waitUntil([&] { return etiquetasNaImpressora() >= 10; }, 10000));
    EXPECT_EQ(etiquetasNaImpressora(), 10);
    for (const auto& n : numeros) EXPECT_TRUE(impressoraTem(n)) << n;
    EXPECT_FALSE(t.estado.multiplas_etiquetas);
}

// Leaving while labels print: the run is asked to stop and the dialog closes when the run's end
// arrives; the screen goes on meanwhile, it never waits for the run. A box printed before from
// the screen (whose run ended long ago) does not hold the dialog back.
TEST_F(QuantidadeEtiquetasTest, LeavingDuringTheRunClosesOnTheRunsEndWithoutWaiting)
{
    auto& t = abreReplicando(0);
    ui::guarded([&] { t.ImprimeEtiqueta(1, QString(), false); });
    const auto primeira = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(waitUntil([&] { return primeira->processoTerminado(); }, 30000));
    std::shared_ptr<labels::TGeraEtiquetaTesteira> run;
    bool visivelAposSair = false, terminadaAoSair = true;
    noDialogo([&](Dialogo& d) {
        d.nedQtdEtq->setValue(50);
        d.Imprimir();
        run = t.estado.v_gera_etiqueta;
        ASSERT_TRUE(run && run != primeira) << "the earlier box's run does not refuse the quantity";
        d.Sair();
        visivelAposSair = d.isVisible();
        terminadaAoSair = run->processoTerminado();
        EXPECT_FALSE(d.B_Sair->isEnabled());
        EXPECT_FALSE(d.SpeedButton2->isEnabled()) << "no new run while the dialog waits for the end";
    });
    EXPECT_TRUE(visivelAposSair) << "the dialog closes on the run's end, not at once";
    EXPECT_FALSE(terminadaAoSair) << "leaving did not wait for the run";
    ASSERT_TRUE(run);
    EXPECT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 30000));
    const auto numeros = numerosGravados();
    EXPECT_GE(numeros.size(), 1u);
    EXPECT_LT(numeros.size(), 51u) << "the run stopped before its fiftieth label";
    ASSERT_TRUE(waitUntil([&] { return etiquetasNaImpressora() >= static_cast<qsizetype>(numeros.size()); }, 10000));
    EXPECT_EQ(etiquetasNaImpressora(), static_cast<qsizetype>(numeros.size())) << "each box recorded has its label";
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    EXPECT_FALSE(t.estado.multiplas_etiquetas);
}

// The company's maximum is offered and enforced; a quantity of 0 and a second print while the
// first run goes on are refused; none of them starts a run.
TEST_F(QuantidadeEtiquetasTest, TheMaximumAndTheRefusals)
{
    abreReplicando(20);
    prompts.clear();
    noDialogo([&](Dialogo& d) {
        EXPECT_EQ(d.maximo(), 20);
        EXPECT_EQ(d.nedQtdEtq->Value(), 20) << "the maximum is offered";
        struct Caso {
            double quantidade;
            const char* mensagem;
        };
        for (const Caso& c : {Caso{21, "A quantidade máxima de etiquetas múltiplas não pode exceder o valor de 20!\nEste parâmetro está "
                                       "definido na guia Etiquetas."},
                              Caso{0, "Informe a quantidade de Etiquetas!"}, Caso{-3, "Informe a quantidade de Etiquetas!"}}) {
            prompts.clear();
            d.nedQtdEtq->setValue(c.quantidade);
            d.Imprimir();
            EXPECT_FALSE(d.emExecucao()) << c.quantidade;
            ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u) << c.quantidade;
            EXPECT_EQ(prompts.texts(Kind::Standard)[0], c.mensagem);
        }
        prompts.clear();
        d.nedQtdEtq->setValue(3);
        d.Imprimir();
        ASSERT_TRUE(d.emExecucao());
        const auto run = tela->estado.v_gera_etiqueta;
        d.Imprimir();
        EXPECT_EQ(tela->estado.v_gera_etiqueta, run) << "no second run";
        ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u);
        EXPECT_EQ(prompts.texts(Kind::Standard)[0], "Processo em andamento !!!\n\nAguarde o encerramento");
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 60000));
        // Straight after the end the next quantity goes through.
        prompts.clear();
        d.nedQtdEtq->setValue(2);
        d.Imprimir();
        EXPECT_TRUE(d.emExecucao());
        EXPECT_TRUE(prompts.texts(Kind::Standard).empty()) << prompts.texts(Kind::Standard).front();
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 60000));
    });
    EXPECT_EQ(numerosGravados().size(), 5u);
}

// The company's maximum cannot be read when the dialog shows: the error reaches the error dialog
// instead of escaping from the showing, and the dialog, which could not check a quantity, closes
// by itself without starting anything.
TEST_F(QuantidadeEtiquetasTest, AFailureWhileTheDialogShowsIsReportedAndTheDialogCloses)
{
    auto& t = abreReplicando(0);
    ASSERT_TRUE(erros.empty()) << erros.front();
    sql("ALTER TABLE zelor_pcp.parametros RENAME COLUMN quantidade_max_etiq_multipla TO quantidade_max_fora");
    bool fechadaPeloTeste = false;
    QTimer::singleShot(3000, [&] {
        if (auto* d = qobject_cast<Dialogo*>(QApplication::activeModalWidget())) {
            fechadaPeloTeste = true;
            d->reject();
        }
    });
    ui::guarded([&] { t.ExibeQuantidadeEtiquetas(); });
    EXPECT_FALSE(fechadaPeloTeste) << "the dialog closed by itself";
    EXPECT_FALSE(t.F_ImpressaoEtiquetaQuantidade->isVisible());
    EXPECT_EQ(erros.size(), 1u);
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    EXPECT_TRUE(numerosGravados().empty());
}

}  // namespace

namespace {

// The operator's way into the mode: a product of fixed standard weight, "&Múltiplas Etiquetas"
// clicked, the box on the scale and the confirm button clicked. The quantity dialog opens over
// the screen; two labels typed and "&Imprimir" clicked record two boxes of that product, each
// labelled at the printer, and the screen is back in single mode with the box unticked.
TEST_F(QuantidadeEtiquetasTest, ClickingMultipleLabelsThenConfirmOpensTheQuantityDialogThatPrintsEachBox)
{
    sql("UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'A' WHERE codigo_produto = 1001");
    auto& t = abre();
    login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_TRUE(t.CheckBox1->isEnabled()) << "the mode is offered for a fixed standard weight";
    QTest::mouseClick(t.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(t.CheckBox1->isChecked());
    // The box on the scale, as a reader shows it.
    t.lblPesoBruto->setText("018.850");
    t.lblTara->setText("000.500");
    t.lblPesoLiq->setText("018.350");
    t.BitBtn3->setEnabled(true);
    prompts.clear();

    bool abriu = false;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Dialogo*>(w);
        ASSERT_TRUE(d) << "the quantity dialog is the modal window";
        abriu = true;
        d->nedQtdEtq->setFocus();
        d->nedQtdEtq->selectAll();
        QTest::keyClicks(d->nedQtdEtq, "2");
        QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return d->emExecucao() || !d->isVisible(); }, 5000));
        ASSERT_TRUE(waitUntil([&] { return !d->emExecucao(); }, 60000)) << "the run did not end";
        QTest::mouseClick(d->B_Sair, Qt::LeftButton);
    }, 10000);
    QTest::mouseClick(t.BitBtn3, Qt::LeftButton);
    ASSERT_TRUE(abriu) << "confirming in the multiple-labels mode opens the quantity dialog";
    ASSERT_TRUE(erros.empty()) << erros.front();

    const auto numeros = numerosGravados();
    ASSERT_EQ(numeros.size(), 2u);
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada le JOIN zelor_ven.produto p USING (sequencial_produto)"
                    " WHERE p.codigo_produto = 1001"),
              "2");
    ASSERT_TRUE(waitUntil([&] { return etiquetasNaImpressora() >= 2; }, 10000));
    EXPECT_EQ(etiquetasNaImpressora(), 2);
    for (const auto& n : numeros) EXPECT_TRUE(impressoraTem(n)) << n;
    EXPECT_FALSE(t.CheckBox1->isChecked());
    EXPECT_FALSE(t.estado.replicar);
}

}  // namespace
