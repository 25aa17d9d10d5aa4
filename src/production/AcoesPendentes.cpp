// Actions of the screen that the weighing panel, label emission, corrections, lots and pallets,
// pre-labels and the label conference, and the stop, quantity, balance and package dialogs carry
// out. Until each of those is built here, its member does nothing and lets its caller go on as if
// there were nothing to do: the tare stays as it is, no pallet, no pre-label, no internal label,
// no quantity run; nothing is recorded or printed and no success is reported.
#include "production/TF_ImpressaoEtiquetas.h"

#include <QTimer>

namespace zelor::production {

// ---- Label emission: shelves, a complete pallet, the box's slaughter lots, the quantity dialog.
void TF_ImpressaoEtiquetas::VerificaPrateleira() {}
void TF_ImpressaoEtiquetas::ConcluiPalletCompleto() {}
bool TF_ImpressaoEtiquetas::PreparaLinhasLoteAbate() { return true; }
std::shared_ptr<std::vector<labels::TLoteAbate>> TF_ImpressaoEtiquetas::ListaLotesAbateCaixa() { return {}; }
void TF_ImpressaoEtiquetas::ExibeQuantidadeEtiquetas() {}
void TF_ImpressaoEtiquetas::AtividadeEstacao() {}

// ---- Corrections: last label, second copy, reversals.
void TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick() {}
void TF_ImpressaoEtiquetas::B_SegundaViaClick() {}
void TF_ImpressaoEtiquetas::B_EstornoClick() {}
void TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick() {}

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
