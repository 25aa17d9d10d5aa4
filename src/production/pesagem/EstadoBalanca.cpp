// The scale's state beside the weights: stable, moving or zero as the scale's own flags say, and
// why a stable weight is not confirmed while the scale must return to zero first.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include <QLabel>

namespace zelor::production {

void TF_ImpressaoEtiquetas::mostraEstadoBalanca(const devices::ResultadoLeitura& r)
{
    using Estado = devices::ResultadoLeitura::Estado;
    // A message the reader did not read (scale paused, no frame) leaves the state as it was.
    if (r.estado == Estado::Desconhecido) {
        if (r.mostraPesos) limpaEstadoBalanca();
        return;
    }
    QString texto;
    QColor fundo;
    switch (r.estado) {
    case Estado::Estavel:
        texto = tr("Estável");
        fundo = QColor(0, 150, 0);
        break;
    case Estado::Oscilando:
        texto = tr("Em movimento");
        fundo = QColor(215, 120, 0);
        break;
    default:
        texto = tr("Zero");
        fundo = QColor(70, 90, 160);
        break;
    }
    // A scale sends several readings a second: the panel is repainted only when its state changes.
    if (lblEstadoBalanca->text() != texto) {
        lblEstadoBalanca->setText(texto);
        QPalette cores = lblEstadoBalanca->palette();
        cores.setColor(QPalette::Window, fundo);
        cores.setColor(QPalette::WindowText, Qt::white);
        lblEstadoBalanca->setPalette(cores);
    }
    if (lblAguardaZero->isHidden() == r.aguardaZero) {
        lblAguardaZero->setText(tr("Retire a caixa: a balança precisa voltar a zero antes da próxima pesagem."));
        lblAguardaZero->setVisible(r.aguardaZero);
    }
}

void TF_ImpressaoEtiquetas::limpaEstadoBalanca()
{
    lblEstadoBalanca->clear();
    lblEstadoBalanca->setPalette(PnlPesos->palette());
    lblAguardaZero->setVisible(false);
}

}  // namespace zelor::production
