// Actions of the screen that pre-labels, scanners and the label conference carry out. Until each
// of those is built here, its member does nothing and lets its caller go on as if there were
// nothing to do: no pre-label, no internal label; nothing is recorded or printed and no success is
// reported.
#include "production/TF_ImpressaoEtiquetas.h"

#include <QTimer>

namespace zelor::production {

// ---- Pre-labels, scanners and the internal-label conference.
void TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick() {}
void TF_ImpressaoEtiquetas::BuscaProdutoPorEAN(const QString&) {}
// The burst timer at least stops, so that it never fires again and again.
void TF_ImpressaoEtiquetas::TimerLeitorUSBTimer() { TimerLeitorUSB->stop(); }
void TF_ImpressaoEtiquetas::AbrePortaLeitorTela() {}
bool TF_ImpressaoEtiquetas::ConfereEtiquetasInternas(bool) { return false; }

}  // namespace zelor::production
