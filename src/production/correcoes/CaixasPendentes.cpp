// The workstation's boxes that a station which stopped (killed, its computer off) left recorded
// with their label pending: shown when the station starts, so that the operator prints them again
// (second copy) or reverses them.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/OperatorPrompts.h"
#include "db/ConnectionRegistry.h"
#include "labels/EtiquetaPendente.h"
#include "ui/VariantText.h"

namespace zelor::production {

void TF_ImpressaoEtiquetas::avisaCaixasPendentes()
{
    const auto caixas = labels::CaixasPendentes(ui::toStd(estado.nomeTerminal), db::kDataBase);
    if (caixas.empty()) return;
    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, labels::MensagemCaixasPendentes(caixas),
                                 OperatorPrompts::BoxButtons::Ok);
}

}  // namespace zelor::production
