#include "login/TF_ImpressaoEtiquetasLogin.h"

#include <QEvent>

namespace zelor::login {

TF_ImpressaoEtiquetasLogin::TF_ImpressaoEtiquetasLogin(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_ImpressaoEtiquetasLogin");
    resize(360, 240);
    retranslate();
}

void TF_ImpressaoEtiquetasLogin::retranslate()
{
    setWindowTitle(tr("Login"));
}

void TF_ImpressaoEtiquetasLogin::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

}  // namespace zelor::login
