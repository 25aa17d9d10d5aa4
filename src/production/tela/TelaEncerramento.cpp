// Closing the production screen: whichever way it closes, the label runs end first. They stop
// after their label in hand (a confirmed box whose run still waits prints its label), the screen
// says that labels are still printing and takes no new box, and a timer closes it once the last
// run ended; the user-interface thread goes on serving the runs meanwhile.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/Traducao.h"
#include "labels/GeradorEtiquetas.h"
#include "ui/Guarded.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace zelor::production {

namespace {

constexpr int kIntervaloEncerramentoMs = 100;

}  // namespace

bool TF_ImpressaoEtiquetas::aguardaExecucoesAoFechar()
{
    const bool quantidade = dialogoQuantidadeAberto();
    if (!quantidade && !labels::ExecucoesEmCurso()) return false;
    if (!encerrando_) {
        encerrando_ = true;
        qInfo("tela de produção: fechamento aguardando as etiquetas em impressão");
        estado.pesagemAtiva = false;
        confirmacao(false);
        for (QWidget* area : {static_cast<QWidget*>(ToolBar2), static_cast<QWidget*>(PnlPesos),
                              static_cast<QWidget*>(GroupBox1), static_cast<QWidget*>(Panel3)})
            area->setEnabled(false);
        if (!lblEncerramento) {
            lblEncerramento = new QLabel(this);
            lblEncerramento->setObjectName("lblEncerramento");
            lblEncerramento->setAlignment(Qt::AlignCenter);
            lblEncerramento->setWordWrap(true);
            lblEncerramento->setAutoFillBackground(true);
            lblEncerramento->setStyleSheet("QLabel { background-color: #FFF2A8; color: #8C0000; font-weight: bold;"
                                           " font-size: 16pt; border: 2px solid #8C0000; }");
        }
        lblEncerramento->setText(QString::fromStdString(
            zelor::tr("Aguarde: etiquetas ainda em impressão. A tela fecha quando a última terminar.")));
        lblEncerramento->setGeometry(width() / 2 - 260, height() / 2 - 60, 520, 120);
        lblEncerramento->raise();
        lblEncerramento->show();
        // The quantity dialog stops its run after the label in hand and closes at the run's end.
        if (quantidade) paraExecucaoQuantidade();
        if (!TimerEncerramento) {
            TimerEncerramento = new QTimer(this);
            TimerEncerramento->setInterval(kIntervaloEncerramentoMs);
            connect(TimerEncerramento, &QTimer::timeout, this, [this] { ui::guarded([&] { verificaEncerramento(); }); });
        }
        TimerEncerramento->start();
    }
    labels::EncerraExecucoes();
    return true;
}

void TF_ImpressaoEtiquetas::verificaEncerramento()
{
    if (aguardaExecucoesAoFechar()) return;
    TimerEncerramento->stop();
    close();
}

void TF_ImpressaoEtiquetas::closeEvent(QCloseEvent* event)
{
    if (aguardaExecucoesAoFechar()) {
        event->ignore();
        return;
    }
    ui::guarded([this] { FormClose(); });
    ui::TF_Single_Form5::closeEvent(event);
}

void TF_ImpressaoEtiquetas::done(int resultado)
{
    // Esc reaches the dialog's reject() without a close event: it waits the same way.
    if (aguardaExecucoesAoFechar()) return;
    if (TimerEncerramento) TimerEncerramento->stop();
    ui::TF_Single_Form5::done(resultado);
}

}  // namespace zelor::production
