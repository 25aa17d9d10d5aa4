// Leaving the station while labels print: Esc on the screen, and the logoff of the stop form
// (the operator's stop right after a confirmation, and the idle stop after a quantity run). Every
// way out waits for the runs: the box in hand gets its label, a box confirmed whose run still
// waits for its turn is recorded and printed too, the screen says that labels are still printing
// meanwhile, and it closes once the last run ended; a label run printing counts as activity.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"
#include "labels/DestinoArquivo.h"
#include "labels/GeradorEtiquetas.h"
#include "production/emissao/TF_ImpressaoEtiquetaQuantidade.h"
#include "production/paradas/DetectorOciosidade.h"
#include "production/paradas/TF_ControleParadaProducao.h"
#include "support/ImpressoraRede.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSpinBox>
#include <QTimer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>

namespace {

using namespace zelor;
using namespace std::chrono_literals;
using test::TelaProducaoTest;
using test::waitUntil;
using Parada = production::TF_ControleParadaProducao;
using Dialogo = production::TF_ImpressaoEtiquetaQuantidade;

// A label printer behind a named pipe: a run that prints to it waits in the opening until the
// printer is switched on (the pipe opened for reading), with no database work held meanwhile.
// What it printed is what the pipe gave.
class ImpressoraParada {
public:
    ImpressoraParada() { EXPECT_EQ(::mkfifo(caminho().c_str(), 0600), 0) << caminho(); }
    ~ImpressoraParada()
    {
        if (fd_ >= 0) ::close(fd_);
        ::unlink(caminho().c_str());
    }
    // The printer port: a file destination of the label folder.
    std::string porta() const { return "impressora-parada-" + std::to_string(::getpid()); }
    std::string caminho() const { return labels::CaminhoArquivoDestino(porta()).string(); }
    void liga()
    {
        if (fd_ < 0) fd_ = ::open(caminho().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    // The bytes printed so far.
    const QByteArray& recebido()
    {
        char buffer[4096];
        ssize_t n;
        while (fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0) recebido_.append(buffer, n);
        return recebido_;
    }
    qsizetype etiquetas() { return recebido().count("^XZ"); }

private:
    int fd_ = -1;
    QByteArray recebido_;
};

// Runs an action on the next window of that type to become the active modal one, from a timer, so
// that it also acts on a window opened inside another's modal loop.
template <class Janela>
void quandoAbrir(std::function<void(Janela&)> acao)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, acao] {
        auto* janela = qobject_cast<Janela*>(QApplication::activeModalWidget());
        if (!janela || !janela->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        acao(*janela);
    });
    timer->start();
}

class EncerramentoTest : public TelaProducaoTest {
protected:
    void TearDown() override
    {
        parada.liga();  // no run is left waiting for the printer
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
    }

    // The screen on line 1 with picanha (1001), its labels going to the printer given.
    Tela& abreComProduto(const QString& impressora, bool paradas = false)
    {
        if (paradas) paradasComOrdemAtiva();
        auto& t = abre();
        login->ComboBox1->setEditText(impressora);
        produz("1001");
        EXPECT_TRUE(erros.empty()) << erros.front();
        return t;
    }
    std::vector<std::string> caixasGravadas()
    {
        db::Query q(database.superuser());
        q.setSql("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada <> 900001 ORDER BY id_lote_entrada");
        q.open();
        std::vector<std::string> out;
        for (q.first(); !q.eof(); q.next()) out.push_back(q.field("numero_caixa").toString());
        return out;
    }
    bool aguardando() const { return tela->lblEncerramento && tela->lblEncerramento->isVisible(); }

    ImpressoraParada parada;
    test::ImpressoraRede rede;
};

// Esc with the balance window open while one box's label waits for the printer and a second box
// confirmed waits for its run's turn: the screen stays, says that labels are still printing and
// takes no new box; once the printer prints, both boxes are recorded with their labels, and the
// screen closes by itself.
TEST_F(EncerramentoTest, EscapeDuringARunClosesOnlyOnceBothConfirmedBoxesArePrinted)
{
    auto& t = abreComProduto(QString::fromStdString(parada.porta()));
    ASSERT_FALSE(t.B_SaldoProducao->isHidden());
    QTest::mouseClick(t.B_SaldoProducao, Qt::LeftButton);
    confirmaCaixa(18.350);
    confirmaCaixa(19.100);
    ASSERT_TRUE(labels::ExecucoesEmCurso());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &t, Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible()) << "Esc does not close the screen while labels print";
    ASSERT_TRUE(aguardando());
    EXPECT_EQ(t.lblEncerramento->text().toStdString(),
              "Aguarde: etiquetas ainda em impressão. A tela fecha quando a última terminar.");
    EXPECT_FALSE(t.BitBtn3->isEnabled()) << "no new box while the screen closes";
    EXPECT_FALSE(t.PnlPesos->isEnabled());
    QTest::keyClick(&t, Qt::Key_Escape);
    EXPECT_TRUE(t.isVisible()) << "a second Esc does not cut the runs either";

    parada.liga();
    ASSERT_TRUE(waitUntil([&] { return !t.isVisible(); }, 30000)) << "the screen closes after the runs";
    EXPECT_FALSE(labels::ExecucoesEmCurso());
    const auto numeros = caixasGravadas();
    ASSERT_EQ(numeros.size(), 2u) << "the box still waiting for its turn is recorded too";
    EXPECT_EQ(parada.etiquetas(), 2);
    for (const auto& n : numeros) EXPECT_TRUE(parada.recebido().contains(n.c_str())) << n;
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// "<F12> Parar" right after a confirmation, then "&Logoff": the stop form closes with its stop
// left open for the next start, the screen waits for the label in hand and then closes; the
// station is ended by closing, not by ending the process.
TEST_F(EncerramentoTest, ALogoffRightAfterAConfirmationWaitsForTheLabelAndThenCloses)
{
    auto& t = abreComProduto(QString::fromStdString(parada.porta()), true);
    ASSERT_FALSE(t.pnlParar->isHidden());
    confirmaCaixa(18.350);
    bool logoff = false;
    quandoAbrir<Parada>([&](Parada& p) {
        prompts.answerQuestion(true);
        QTest::mouseClick(p.B_Logoff, Qt::LeftButton);
        logoff = !p.isVisible();
    });
    QTest::keyClick(&t, Qt::Key_F12);
    ASSERT_TRUE(waitUntil([&] { return logoff; }, 5000)) << "the logoff closed the stop form";
    ASSERT_TRUE(waitUntil([&] { return aguardando(); }, 5000)) << "the screen says that labels are still printing";
    EXPECT_TRUE(t.isVisible());
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.controle_parada_producao WHERE data_hora_final IS NULL"), "1")
        << "the stop stays open for the next start";

    parada.liga();
    ASSERT_TRUE(waitUntil([&] { return !t.isVisible(); }, 30000));
    const auto numeros = caixasGravadas();
    ASSERT_EQ(numeros.size(), 1u);
    EXPECT_EQ(parada.etiquetas(), 1);
    EXPECT_TRUE(parada.recebido().contains(numeros.front().c_str()));
    EXPECT_EQ(prompts.texts(Kind::Question), std::vector<std::string>{"Confirma o Logoff da Aplicação?"});
}

// A quantity run longer than the idle time: no stop comes while it prints, because a run printing
// is the station working. The idle stop comes after it; its logoff closes the quantity dialog and
// the screen, and every box of the run has its label at the printer.
TEST_F(EncerramentoTest, AQuantityRunIsActivityAndTheIdleStopsLogoffAfterItClosesTheStation)
{
    // The company lets one run print more labels than the run below (its demonstration maximum of
    // 20 would refuse the quantity, and no run would start); the product's fixed standard weight
    // offers the multiple-labels mode.
    sql("UPDATE zelor_pcp.parametros SET quantidade_max_etiq_multipla = 50;"
        "UPDATE zelor_ven.produto SET permite_peso_padrao = 1, tipo_peso_padrao = 'A' WHERE codigo_produto = 1001");
    auto& t = abreComProduto(rede.endereco().prepend("tcp://"), true);
    ASSERT_TRUE(t.CheckBox1->isEnabled());
    QTest::mouseClick(t.CheckBox1, Qt::LeftButton);
    ASSERT_TRUE(t.CheckBox1->isChecked());
    // The detector's own interval, far shorter than the run.
    t.controleParada().TimerOcioso->setIntervalo(300ms);

    constexpr int kEtiquetas = 30;
    bool paradaDuranteExecucao = false, logoff = false, executou = false;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Dialogo*>(w);
        ASSERT_TRUE(d) << "the quantity dialog is the modal window";
        executou = true;
        d->nedQtdEtq->setFocus(Qt::MouseFocusReason);
        d->nedQtdEtq->selectAll();
        QTest::keyClicks(d->nedQtdEtq, QString::number(kEtiquetas));
        QTest::mouseClick(d->SpeedButton2, Qt::LeftButton);
        ASSERT_TRUE(d->emExecucao()) << "the print button started the run";
        quandoAbrir<Parada>([&](Parada& p) {
            paradaDuranteExecucao = d->emExecucao();
            prompts.answerQuestion(true);
            QTest::mouseClick(p.B_Logoff, Qt::LeftButton);
            logoff = true;
        });
        ASSERT_TRUE(waitUntil([&] { return !d->emExecucao(); }, 120000)) << "the run did not end";
        ASSERT_TRUE(waitUntil([&] { return logoff; }, 10000)) << "the idle stop came after the run";
        ASSERT_TRUE(waitUntil([&] { return !t.isVisible(); }, 10000)) << "the logoff closed the screen";
        EXPECT_FALSE(d->isVisible());
    }, 10000);
    confirmaCaixa(18.350);
    ASSERT_TRUE(executou) << "confirming in the multiple-labels mode opens the quantity dialog";
    EXPECT_FALSE(paradaDuranteExecucao) << "no idle stop while labels print";
    EXPECT_FALSE(t.isVisible());
    const auto numeros = caixasGravadas();
    ASSERT_EQ(numeros.size(), static_cast<std::size_t>(kEtiquetas));
    ASSERT_TRUE(waitUntil([&] { return rede.recebido.count("^XZ") >= kEtiquetas; }, 10000));
    for (const auto& n : numeros) EXPECT_TRUE(rede.recebido.contains(("Caixa: " + n).c_str())) << n;
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.controle_parada_producao WHERE data_hora_final IS NULL"), "1");
}

}  // namespace
