// The last box of the workstation reversed with Alt+F11 as the operator does it: keys on the
// screen, the confirmation answered in its real dialog, boxes weighed and labelled at the test's
// network printer; and what the summary grid shows of reversed boxes.
#include "production/LeitorTela.h"

#include "core/OperatorPrompts.h"
#include "ui/QtOperatorPrompts.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {

using namespace zelor;
using test::waitUntil;

class EstornoUltimaTest : public test::LeitorTelaTest {
protected:
    Tela& abreTela()
    {
        auto& t = abre();
        impressoraDaTela();
        produz("1001");
        prompts.clear();
        return t;
    }
    // A stable box on the scale, confirmed with F5; the run is left printing.
    void pesaEApertaF5(double liquido)
    {
        tela->lblPesoBruto->setText(QString::number(liquido + tela->estado.p_tara, 'f', 3));
        tela->lblPesoLiq->setText(QString::number(liquido, 'f', 3));
        tela->estado.Peso_Gravar = liquido;
        tela->BitBtn3->setEnabled(true);
        test::pressKey(tela, Qt::Key_F5);
    }
    bool esperaExecucao()
    {
        const auto run = tela->estado.v_gera_etiqueta;
        const bool terminou = !run || waitUntil([&] { return run->processoTerminado(); }, 30000);
        waitUntil([] { return false; }, 300);  // the run's end reaches the screen
        return terminou;
    }
    std::string ultimaCaixa() { return valor("SELECT max(id_lote_entrada) FROM zelor_pcp.lote_entrada"); }
    std::string estorno(const std::string& id)
    {
        return valor("SELECT estorno FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + id);
    }
    // Every dialog that opens from now on (one after another, each within a second of the
    // last) is answered with Enter, as the operator does.
    static void enterEmCadaDialogo()
    {
        test::onNextModal([](QWidget* w) {
            enterEmCadaDialogo();
            test::pressKey(w, Qt::Key_Return);
        }, 1000, false);
    }
    // The station's real dialogs for the rest of the test (the recording prompts come back after).
    struct DialogosReais {
        ui::QtOperatorPrompts reais;
        explicit DialogosReais(OperatorPrompts& gravados) : gravados_(gravados) { setOperatorPrompts(&reais); }
        ~DialogosReais() { setOperatorPrompts(&gravados_); }
        OperatorPrompts& gravados_;
    };
};

// Alt+F11 pressed at once after F5 finds the new box still being labelled: nothing is reversed
// (least of all the box before it) and the operator is told to wait; once the label is out,
// Alt+F11 reverses the new box.
TEST_F(EstornoUltimaTest, AltF11WhileTheNewBoxIsPrintingWaitsAndThenReversesTheNewBox)
{
    auto& t = abreTela();
    ASSERT_TRUE(pesaEConfirma(18.350));
    waitUntil([] { return false; }, 300);
    const std::string anterior = ultimaCaixa();
    ASSERT_FALSE(anterior.empty());
    prompts.clear();

    pesaEApertaF5(17.200);
    test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
    EXPECT_EQ(estorno(anterior), "0") << "the box before the new one was reversed";
    EXPECT_TRUE(prompts.texts(Kind::Question).empty());
    EXPECT_EQ(prompts.texts(Kind::Standard),
              std::vector<std::string>{"A etiqueta da última caixa ainda está sendo impressa. Aguarde o fim da impressão para estornar."});

    ASSERT_TRUE(esperaExecucao());
    const std::string nova = ultimaCaixa();
    ASSERT_NE(nova, anterior);
    prompts.clear();
    test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(prompts.texts(Kind::Question), std::vector<std::string>{"Deseja estornar a última pesagem?"});
    EXPECT_EQ(estorno(nova), "1");
    EXPECT_EQ(estorno(anterior), "0");
}

// Weigh, F5, then at once Alt+F11 and Enter on the dialog that shows (and once the label is out,
// Alt+F11 and Enter again): then F1, the product typed with Enter sets the product up again (its
// banner, its pieces, the scale's readings), with nothing left over in the field's buffers, and
// the next box is recorded.
TEST_F(EstornoUltimaTest, AfterReversingTheLastBoxTheStationTakesTheNextProductFromTheKeyboard)
{
    auto& t = abreTela();
    const QString banner = t.Label5->text();
    ASSERT_FALSE(banner.isEmpty());
    {
        DialogosReais dialogos(prompts);
        const auto altF11Enter = [&] {
            enterEmCadaDialogo();
            test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
        };
        pesaEApertaF5(18.350);
        altF11Enter();
        QApplication::setActiveWindow(&t);  // the window system gives the screen its activation back
        ASSERT_TRUE(esperaExecucao());
        const std::string caixa = ultimaCaixa();
        altF11Enter();
        ASSERT_EQ(estorno(caixa), "1");

        // No window manager gives the screen its activation back: the keys still reach the
        // window's focus widget, the product field, as the window system delivers them. The
        // operator's hand takes a moment between the keys.
        waitUntil([] { return false; }, 200);
        test::pressKey(&t, Qt::Key_F1);
        ASSERT_EQ(t.focusWidget(), t.Edit2);
        waitUntil([] { return false; }, 200);
        QTest::keyClicks(t.Edit2, "1001");
        QTest::keyClick(t.Edit2, Qt::Key_Return);
        waitUntil([] { return false; }, 200);
        EXPECT_EQ(QApplication::activeWindow(), &t) << "the screen did not take back its activation";
    }
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(t.Edit2->text(), "1001");
    EXPECT_EQ(t.Label5->text(), banner) << "the product was not set up again";
    EXPECT_TRUE(t.estado.pesagemAtiva) << "the scale's readings are ignored";
    EXPECT_TRUE(t.estado.codigoProtudoEtiquetaInterna.isEmpty()) << t.estado.codigoProtudoEtiquetaInterna.toStdString();

    const std::string antes = ultimaCaixa();
    ASSERT_TRUE(pesaEConfirma(16.100));
    EXPECT_NE(ultimaCaixa(), antes) << "the next box was not recorded";
}

// A reversed box stays in the summary, struck through, and the record behind each row is the
// one the row shows.
TEST_F(EstornoUltimaTest, TheSummaryMarksReversedBoxes)
{
    auto& t = abreTela();
    ASSERT_TRUE(pesaEConfirma(18.350));
    ASSERT_TRUE(pesaEConfirma(17.200));
    waitUntil([] { return false; }, 300);
    const std::string nova = ultimaCaixa();
    test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
    ASSERT_EQ(estorno(nova), "1");
    ASSERT_EQ(t.gradeResumo->rowCount(), 2);
    for (int c = 0; c < t.gradeResumo->columnCount(); ++c) {
        EXPECT_TRUE(t.gradeResumo->item(0, c)->font().strikeOut()) << "column " << c;
        EXPECT_FALSE(t.gradeResumo->item(1, c)->font().strikeOut()) << "column " << c;
    }
    const auto linha0 = t.caixaDoResumo(0);
    ASSERT_TRUE(linha0);
    EXPECT_EQ(linha0->id.toStdString(), nova);
    EXPECT_TRUE(linha0->estornada);
    EXPECT_EQ(linha0->numero.toStdString(),
              valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + nova));
}

// An operator who may reverse only his own last label ("U") is told why a colleague's box, left
// as the workstation's last one at a change of operator, is not his to reverse.
TEST_F(EstornoUltimaTest, AnOperatorWhoReversesOnlyHisOwnLabelsIsToldWhyAColleaguesBoxIsRefused)
{
    sql("UPDATE zelor_pcp.parametro_usuario_estorno SET tipo_permissao_estorno = 'U' WHERE upper(usuario) = 'OPERADOR1'");
    auto& t = abreTela();
    ASSERT_TRUE(pesaEConfirma(18.350));
    waitUntil([] { return false; }, 300);
    const std::string caixa = ultimaCaixa();
    sql("UPDATE zelor_pcp.lote_entrada SET usuario_criacao = 'OPERADOR2' WHERE id_lote_entrada = " + caixa);
    prompts.clear();
    test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(estorno(caixa), "0");
    const std::string numero = valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + caixa);
    EXPECT_EQ(prompts.texts(Kind::Label),
              std::vector<std::string>{"A Etiqueta " + numero +
                                       " foi gerada pelo usuário OPERADOR2. Sua permissão de estorno só permite estornar a última etiqueta que você mesmo gerou."});
    EXPECT_FALSE(t.estado.Estorno);
}

}  // namespace
