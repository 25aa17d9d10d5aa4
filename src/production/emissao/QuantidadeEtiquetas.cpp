// The multiple-labels mode's quantity dialog, as the screen opens and stops it.
#include "production/emissao/TF_ImpressaoEtiquetaQuantidade.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"

namespace zelor::production {

TF_ImpressaoEtiquetaQuantidade& TF_ImpressaoEtiquetas::dialogoQuantidade()
{
    if (!F_ImpressaoEtiquetaQuantidade) F_ImpressaoEtiquetaQuantidade = new TF_ImpressaoEtiquetaQuantidade(*this);
    return *F_ImpressaoEtiquetaQuantidade;
}

void TF_ImpressaoEtiquetas::ExibeQuantidadeEtiquetas()
{
    dialogoQuantidade().exec();
}

// A box confirmed in the multiple-labels mode whose quantity is being typed: no run of its
// dialog is printing.
bool TF_ImpressaoEtiquetas::retemLeituras() const
{
    return etiquetaConfirmada_ && !(F_ImpressaoEtiquetaQuantidade && F_ImpressaoEtiquetaQuantidade->emExecucao());
}

bool TF_ImpressaoEtiquetas::dialogoQuantidadeAberto() const
{
    return F_ImpressaoEtiquetaQuantidade && F_ImpressaoEtiquetaQuantidade->isVisible();
}

// The order's product ended in the middle of a quantity run: the run stops after its label in
// hand and the dialog closes once the run ended.
void TF_ImpressaoEtiquetas::paraExecucaoQuantidade()
{
    if (!F_ImpressaoEtiquetaQuantidade || !F_ImpressaoEtiquetaQuantidade->isVisible()) return;
    F_ImpressaoEtiquetaQuantidade->Cancela();
    F_ImpressaoEtiquetaQuantidade->Sair();
}

}  // namespace zelor::production
