// The production balance window, as the screen opens it, and the products column that a label
// run refreshes after each label.
#include "production/saldo/TF_ImpressaoEtiquetaSaldoProducao.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include <QFrame>
#include <QLineEdit>

namespace zelor::production {

void TF_ImpressaoEtiquetas::B_SaldoProducaoClick()
{
    if (Edit2->text().trimmed().isEmpty() || !temDetalhes()) return;
    if (!F_ImpressaoEtiquetaSaldoProducao) F_ImpressaoEtiquetaSaldoProducao = new TF_ImpressaoEtiquetaSaldoProducao(*this);
    if (F_ImpressaoEtiquetaSaldoProducao->isVisible()) return;
    F_ImpressaoEtiquetaSaldoProducao->show();
    F_ImpressaoEtiquetaSaldoProducao->TimerSaldoTimer();
}

void TF_ImpressaoEtiquetas::atualizaSaldoProducao()
{
    // A hidden column is not rebuilt after every label: it is when it shows again (its line or
    // process is chosen), like every other refresh of it.
    if (!pnlProcesso->isHidden()) atualizaColunaProdutos();
}

}  // namespace zelor::production
