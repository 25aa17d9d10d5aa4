// Automatic weighing: the switch that arms the scale for the next box, and the confirmation of a
// stable weight without the operator.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace zelor::production {

void TF_ImpressaoEtiquetas::ligaPesagem(bool ligada)
{
    b_Liga->setChecked(ligada);
    if (ligada) Liga();
    else Desliga();
}

void TF_ImpressaoEtiquetas::Liga()
{
    auto& e = estado;
    Timer2->start();
    // The box already on the scale reads as 0 until the scale is emptied.
    e.leitores.liga();
    e.Gravou = false;
    confirmacao(false);
    const QString arquivo = F_ImpressaoEtiquetasLogin.arquivo_balanca;
    // A reading left from before the switch is not this box's; a delete that fails leaves the
    // file to the next reading, which deletes it again.
    if (!arquivo.isEmpty() && QFile::exists(arquivo)) QFile::remove(arquivo);
}

void TF_ImpressaoEtiquetas::Desliga()
{
    Timer2->stop();
}

void TF_ImpressaoEtiquetas::ConfirmaPesagemAutomatica()
{
    auto& e = estado;
    const bool automatica = CheckBox2->isChecked();
    if (automatica) ligaPesagem(false);
    if (origemLinha() != "T" && e.generica == 0) VerificaQuantidadeProduzida();
    if (!automatica) return;
    // The scale is armed again for the next box whatever the confirmation ends in.
    struct Rearma {
        TF_ImpressaoEtiquetas& tela;
        ~Rearma()
        {
            if (tela.estado.parametrizado) tela.ligaPesagem(true);
        }
    } rearma{*this};
    BitBtn3->click();
}

}  // namespace zelor::production
