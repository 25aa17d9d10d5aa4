/*
 * Gives the production screen its object name and size and sets its title in retranslate, which
 * runs again on each language change before the base handler gets the event.
 */
#include "production/TF_ImpressaoEtiquetas.h"

#include <QEvent>

namespace zelor::production {

TF_ImpressaoEtiquetas::TF_ImpressaoEtiquetas(QWidget* parent) : ui::TF_Single_Form5(parent)
{
    setObjectName("F_ImpressaoEtiquetas");
    resize(1019, 748);
    retranslate();
}

void TF_ImpressaoEtiquetas::retranslate()
{
    setWindowTitle(tr("Saída da Produção"));
}

void TF_ImpressaoEtiquetas::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    ui::TF_Single_Form5::changeEvent(event);
}

}  // namespace zelor::production
