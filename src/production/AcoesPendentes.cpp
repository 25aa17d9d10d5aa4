// Actions of the screen that the weighing panel, label emission, corrections, lots and pallets,
// pre-labels and the label conference carry out. Until each of those is built here, its member
// does nothing and lets its caller go on as if there were nothing to do: the tare stays as it is,
// no pallet, no pre-label, no internal label; nothing is recorded or printed and no success is
// reported.
#include "production/TF_ImpressaoEtiquetas.h"

#include <QTimer>

namespace zelor::production {

// ---- Label emission: shelves, a complete pallet, the box's slaughter lots, the quantity dialog.
void TF_ImpressaoEtiquetas::VerificaPrateleira() {}
void TF_ImpressaoEtiquetas::ConcluiPalletCompleto() {}
bool TF_ImpressaoEtiquetas::PreparaLinhasLoteAbate() { return true; }
std::shared_ptr<std::vector<labels::TLoteAbate>> TF_ImpressaoEtiquetas::ListaLotesAbateCaixa() { return {}; }

// ---- Lot button, slaughter lots and pallets.
void TF_ImpressaoEtiquetas::B_LoteClick() {}
void TF_ImpressaoEtiquetas::ConfiguraPainelLoteAbate() {}
void TF_ImpressaoEtiquetas::PreparaLotesAbateOP(double) {}
void TF_ImpressaoEtiquetas::PreencheLotesAbate() {}
void TF_ImpressaoEtiquetas::b_confirmaLoteClick() {}
void TF_ImpressaoEtiquetas::moveGradeLoteAbate(int) {}
void TF_ImpressaoEtiquetas::focaLoteAbate() {}
void TF_ImpressaoEtiquetas::Q_ResumoAfterScroll() {}
void TF_ImpressaoEtiquetas::habilitarPallet(bool) {}
void TF_ImpressaoEtiquetas::ConcluirPallet(double) {}
void TF_ImpressaoEtiquetas::ImprimeEtiquetaPallet(double) {}
void TF_ImpressaoEtiquetas::b_palletClick() {}
void TF_ImpressaoEtiquetas::b_reabrirpalletClick() {}
void TF_ImpressaoEtiquetas::btnEtqPalletClick() {}
bool TF_ImpressaoEtiquetas::atualizaPallet() { return true; }

// ---- Pre-labels, scanners and the internal-label conference.
void TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick() {}
void TF_ImpressaoEtiquetas::BuscaProdutoPorEAN(const QString&) {}
// The burst timer at least stops, so that it never fires again and again.
void TF_ImpressaoEtiquetas::TimerLeitorUSBTimer() { TimerLeitorUSB->stop(); }
void TF_ImpressaoEtiquetas::AbrePortaLeitorTela() {}
bool TF_ImpressaoEtiquetas::ConfereEtiquetasInternas(bool) { return false; }

}  // namespace zelor::production
