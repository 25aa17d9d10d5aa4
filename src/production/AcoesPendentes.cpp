// Actions of the screen that the weighing panel, label emission, corrections, lots and pallets,
// pre-labels and the label conference, and the stop, quantity, balance and package dialogs carry
// out. Until each of those is built here, its member does nothing and lets its caller go on as if
// there were nothing to do: the tare stays as it is, no pallet, no pre-label, no internal label,
// no quantity run; nothing is recorded or printed and no success is reported.
#include "production/TF_ImpressaoEtiquetas.h"

#include <QTimer>

namespace zelor::production {

// ---- Label emission: the quantity dialog and the station's activity.
void TF_ImpressaoEtiquetas::ExibeQuantidadeEtiquetas() {}
void TF_ImpressaoEtiquetas::AtividadeEstacao() {}

// ---- Corrections: last label, second copy, reversals.
void TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick() {}
void TF_ImpressaoEtiquetas::B_SegundaViaClick() {}
void TF_ImpressaoEtiquetas::B_EstornoClick() {}
void TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick() {}


// ---- Pre-labels, scanners and the internal-label conference.
void TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick() {}
void TF_ImpressaoEtiquetas::BuscaProdutoPorEAN(const QString&) {}
// The burst timer at least stops, so that it never fires again and again.
void TF_ImpressaoEtiquetas::TimerLeitorUSBTimer() { TimerLeitorUSB->stop(); }
void TF_ImpressaoEtiquetas::AbrePortaLeitorTela() {}
bool TF_ImpressaoEtiquetas::ConfereEtiquetasInternas(bool) { return false; }

// ---- Production stops, quantity labels, the production balance and graphic packages.
void TF_ImpressaoEtiquetas::iniciaControleParadas() {}
void TF_ImpressaoEtiquetas::paradaAtualizaLinha() {}
void TF_ImpressaoEtiquetas::paradaSetIdTabelaPCP(double) {}
void TF_ImpressaoEtiquetas::paradaInicia(double) {}
void TF_ImpressaoEtiquetas::paraExecucaoQuantidade() {}
void TF_ImpressaoEtiquetas::B_SaldoProducaoClick() {}
void TF_ImpressaoEtiquetas::btnCarregarGRFClick() {}
void TF_ImpressaoEtiquetas::atualizaSaldoProducao() {}

}  // namespace zelor::production
