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

#include <algorithm>
#include <functional>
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

    // The screen on line 1 with product 1001, of a fixed standard weight, whose labels go to the
    // test's network printer, and "&Múltiplas Etiquetas" ticked by the operator.
    Tela& abreReplicando(int maximo)
    {
        sql("UPDATE zelor_pcp.parametros SET quantidade_max_etiq_multipla = " + std::to_string(maximo) + ";"
            "UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'A' WHERE codigo_produto = 1001");
        auto& t = abre();
        login->ComboBox1->setEditText(impressora.endereco().prepend("tcp://"));
        produz("1001");
        EXPECT_TRUE(t.CheckBox1->isEnabled()) << "the mode is offered for a fixed standard weight";
        marcaMultiplasEtiquetas();
        return t;
    }
    void marcaMultiplasEtiquetas()
    {
        QTest::mouseClick(tela->CheckBox1, Qt::LeftButton);
        EXPECT_TRUE(tela->CheckBox1->isChecked());
    }

    // A box of 18.350 kg on the scale and the confirm button clicked: in the multiple-labels mode
    // the quantity dialog opens over the screen, and the test's steps run in it while its modal
    // loop runs; the operator leaves it by "&Sair" unless the steps closed it.
    void noDialogo(const std::function<void(Dialogo&)>& passos)
    {
        bool executou = false;
        test::onNextModal([&](QWidget* w) {
            auto* d = qobject_cast<Dialogo*>(w);
            ASSERT_TRUE(d) << "the quantity dialog is the modal window";
            executou = true;
            passos(*d);
            if (d->isVisible() && !d->emExecucao()) QTest::mouseClick(d->B_Sair, Qt::LeftButton);
        }, 10000);
        confirmaCaixa(18.350);
        EXPECT_TRUE(executou) << "confirming in the multiple-labels mode opens the quantity dialog";
    }

    // The operator types a quantity into the dialog's field, over what it showed.
    static void digitaQuantidade(Dialogo& d, const QString& quantidade)
    {
        d.nedQtdEtq->setFocus(Qt::MouseFocusReason);
        d.nedQtdEtq->selectAll();
        QTest::keyClicks(d.nedQtdEtq, quantidade);
    }
    static void imprime(Dialogo& d) { QTest::mouseClick(d.SpeedButton2, Qt::LeftButton); }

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
        // What the dialog shows when the run has started, before its first label is done.
        QString aoIniciar;
        QObject::connect(d.Gauge1, &QProgressBar::valueChanged, &d, [&](int v) {
            if (v == 1) aoIniciar = d.BarEtiquetas->text();
        });
        digitaQuantidade(d, "50");
        imprime(d);
        ASSERT_TRUE(d.emExecucao()) << "the print button started the run";
        EXPECT_TRUE(d.SpeedButton1->isEnabled());
        EXPECT_EQ(d.Label2->text(), "Processando Impressão de Etiquetas...");
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 120000)) << "the run did not end";
        EXPECT_EQ(d.Gauge1->maximum(), 50);
        EXPECT_EQ(d.Gauge1->value(), 50);
        EXPECT_EQ(aoIniciar, "Etiquetas : 1 de 50") << "the run's opening status";
        EXPECT_EQ(d.BarEtiquetas->text(), "Etiquetas Impressas: 50 de 50");
        EXPECT_TRUE(d.isVisible()) << "the dialog stays for the next quantity until it is left";
    });
    EXPECT_FALSE(t.estado.multiplas_etiquetas);
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    EXPECT_FALSE(t.CheckBox1->isChecked()) << "back in single mode";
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
            if (v == 10) QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
        });
        digitaQuantidade(d, "50");
        imprime(d);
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
    // A box confirmed in single mode first.
    QTest::mouseClick(t.CheckBox1, Qt::LeftButton);
    ASSERT_FALSE(t.CheckBox1->isChecked());
    confirmaCaixa(18.350);
    const auto primeira = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(primeira);
    ASSERT_TRUE(waitUntil([&] { return primeira->processoTerminado(); }, 30000));
    marcaMultiplasEtiquetas();
    std::shared_ptr<labels::TGeraEtiquetaTesteira> run;
    bool visivelAposSair = false, terminadaAoSair = true;
    noDialogo([&](Dialogo& d) {
        digitaQuantidade(d, "50");
        imprime(d);
        run = t.estado.v_gera_etiqueta;
        ASSERT_TRUE(run && run != primeira) << "the earlier box's run does not refuse the quantity";
        QTest::mouseClick(d.B_Sair, Qt::LeftButton);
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

// The company's maximum is offered and enforced; a quantity of 0, one above what a run can count
// (with no maximum of the company), and a second print while the first run goes on are refused,
// each with one message; none of them starts a run.
TEST_F(QuantidadeEtiquetasTest, TheMaximumAndTheRefusals)
{
    struct Caso {
        int maximo;
        const char* quantidade;
        const char* mensagem;
    };
    const char* const acimaDe20 =
        "A quantidade máxima de etiquetas múltiplas não pode exceder o valor de 20!\nEste parâmetro está definido na guia Etiquetas.";
    const char* const acimaDoInteiro = "A quantidade máxima de etiquetas múltiplas não pode exceder o valor de 2147483647!";
    for (const Caso& c : {Caso{20, "21", acimaDe20}, Caso{20, "0", "Informe a quantidade de Etiquetas!"},
                          Caso{20, "-3", "Informe a quantidade de Etiquetas!"}, Caso{0, "2147483648", acimaDoInteiro},
                          Caso{0, "99999999999999", acimaDoInteiro}}) {
        SCOPED_TRACE(c.quantidade);
        TearDown();
        sql("DELETE FROM zelor_pcp.lote_entrada");
        abreReplicando(c.maximo);
        prompts.clear();
        noDialogo([&](Dialogo& d) {
            EXPECT_EQ(d.maximo(), c.maximo);
            digitaQuantidade(d, c.quantidade);
            imprime(d);
            EXPECT_FALSE(d.emExecucao());
            EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{c.mensagem}) << "one message, from the print";
        });
        QTest::qWait(300);
        EXPECT_TRUE(numerosGravados().empty()) << "no box";
        EXPECT_EQ(etiquetasNaImpressora(), 0);
    }
}

// With the company's maximum offered, the quantities up to it go through, one run after the other:
// a second print while the first run goes on is refused.
TEST_F(QuantidadeEtiquetasTest, ASecondPrintWhileTheRunGoesOnIsRefused)
{
    abreReplicando(20);
    prompts.clear();
    noDialogo([&](Dialogo& d) {
        EXPECT_EQ(d.nedQtdEtq->Value(), 20) << "the maximum is offered";
        digitaQuantidade(d, "3");
        imprime(d);
        ASSERT_TRUE(d.emExecucao());
        const auto run = tela->estado.v_gera_etiqueta;
        imprime(d);
        EXPECT_EQ(tela->estado.v_gera_etiqueta, run) << "no second run";
        ASSERT_EQ(prompts.texts(Kind::Standard).size(), 1u);
        EXPECT_EQ(prompts.texts(Kind::Standard)[0], "Processo em andamento !!!\n\nAguarde o encerramento");
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 60000));
        // Straight after the end the next quantity goes through.
        prompts.clear();
        digitaQuantidade(d, "2");
        imprime(d);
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
    confirmaCaixa(18.350);
    EXPECT_FALSE(fechadaPeloTeste) << "the dialog closed by itself";
    EXPECT_FALSE(t.F_ImpressaoEtiquetaQuantidade->isVisible());
    EXPECT_EQ(erros.size(), 1u);
    EXPECT_FALSE(t.estado.v_gera_etiqueta);
    EXPECT_TRUE(numerosGravados().empty());
}

// The screen fails after it started the run (what it reads for the next box is gone): the error
// reaches the error dialog, and the run that started is the dialog's all the same: it can be
// cancelled, and "&Sair" waits for its end instead of closing while it prints. Every box it
// recorded has its label.
TEST_F(QuantidadeEtiquetasTest, ARunStartedBeforeTheScreenFailedCanBeCancelledAndLeavingWaitsForIt)
{
    for (const bool cancela : {true, false}) {
        SCOPED_TRACE(cancela ? "cancelada" : "deixada");
        TearDown();
        erros.clear();
        sql("DELETE FROM zelor_pcp.lote_entrada");
        impressora.recebido.clear();
        auto& t = abreReplicando(0);
        ASSERT_TRUE(erros.empty()) << erros.front();
        bool visivelAposSair = false, terminadaAoSair = true;
        std::shared_ptr<labels::TGeraEtiquetaTesteira> run;
        noDialogo([&](Dialogo& d) {
            // Read by the screen only once the run has started: whether the operator may change
            // the print date.
            sql("ALTER TABLE zelor_rh.funcionario RENAME COLUMN permite_alterar_data_impressa TO permite_alterar_fora");
            digitaQuantidade(d, "50");
            imprime(d);
            sql("ALTER TABLE zelor_rh.funcionario RENAME COLUMN permite_alterar_fora TO permite_alterar_data_impressa");
            ASSERT_EQ(erros.size(), 1u) << "the screen's failure is reported";
            run = t.estado.v_gera_etiqueta;
            ASSERT_TRUE(run) << "the run had started";
            EXPECT_TRUE(d.emExecucao()) << "the run is the dialog's";
            ASSERT_TRUE(d.SpeedButton1->isEnabled()) << "it can be cancelled";
            if (cancela) {
                QTest::mouseClick(d.SpeedButton1, Qt::LeftButton);
                EXPECT_EQ(d.Label2->text(), "Processo Cancelado");
                ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 60000)) << "the cancel stopped the run";
                EXPECT_TRUE(d.isVisible()) << "the dialog stays until it is left";
                return;
            }
            QTest::mouseClick(d.B_Sair, Qt::LeftButton);
            visivelAposSair = d.isVisible();
            terminadaAoSair = run->processoTerminado();
            ASSERT_TRUE(waitUntil([&] { return !d.isVisible(); }, 60000)) << "the dialog closes on the run's end";
        });
        ASSERT_TRUE(run);
        if (!cancela) {
            EXPECT_FALSE(terminadaAoSair) << "the run was still printing when the operator left";
            EXPECT_TRUE(visivelAposSair) << "leaving waited for the run";
        }
        // The run tells the screen its end, then its own thread marks it ended: the mark may come a
        // moment after the dialog heard of the end.
        EXPECT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 5000));
        const auto numeros = numerosGravados();
        // Leaving stops the run after the box the operator confirmed; a cancel may come before it.
        if (!cancela) {
            EXPECT_GE(numeros.size(), 1u);
        }
        EXPECT_LT(numeros.size(), 50u) << "the run stopped early";
        ASSERT_TRUE(waitUntil([&] { return etiquetasNaImpressora() >= static_cast<qsizetype>(numeros.size()); }, 10000));
        EXPECT_EQ(etiquetasNaImpressora(), static_cast<qsizetype>(numeros.size())) << "each box recorded has its label";
        for (const auto& n : numeros) EXPECT_TRUE(impressoraTem(n)) << n;
    }
}

// A run that ends without its labels (the box refused for want of a lot on the screen at the
// confirmation) leaves no "Processando Impressão de Etiquetas..." behind, tells the operator why
// and records nothing. (What the screen shows once the dialog is open no longer changes the job:
// the box is printed as it was confirmed.)
TEST_F(QuantidadeEtiquetasTest, AFailedRunLeavesNoProcessingText)
{
    auto& t = abreReplicando(0);
    ASSERT_TRUE(erros.empty()) << erros.front();
    t.Label22->clear();
    noDialogo([&](Dialogo& d) {
        prompts.clear();
        digitaQuantidade(d, "3");
        imprime(d);
        ASSERT_TRUE(waitUntil([&] { return !d.emExecucao(); }, 60000)) << "the run did not end";
        QTest::qWait(100);
        EXPECT_TRUE(d.Label2->text().isEmpty()) << d.Label2->text().toStdString();
        EXPECT_FALSE(d.SpeedButton1->isEnabled()) << "nothing left to cancel";
        const auto textos = prompts.texts(Kind::Standard);
        EXPECT_NE(std::find(textos.begin(), textos.end(), "Informe o Lote!"), textos.end());
    });
    EXPECT_TRUE(numerosGravados().empty());
    EXPECT_TRUE(erros.empty()) << erros.front();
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
