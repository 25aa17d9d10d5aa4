#pragma once

// What the corrections of the production screen (second copy, last label, reversals) share.

#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"

#include <QString>

#include <memory>

namespace zelor::production {

// While a correction runs the scale's packets are not taken; when it ends, whatever happens, the
// confirm button is off and the packets are taken again.
class PausaPacotesBalanca {
public:
    explicit PausaPacotesBalanca(TF_ImpressaoEtiquetas& tela);
    ~PausaPacotesBalanca();
    PausaPacotesBalanca(const PausaPacotesBalanca&) = delete;
    PausaPacotesBalanca& operator=(const PausaPacotesBalanca&) = delete;

private:
    TF_ImpressaoEtiquetas& tela_;
    bool bloqueadoAntes_ = false;
};

// The label number entry dialog of a correction, owned by the screen, released with the action.
std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> criaDialogoEtiqueta(TF_ImpressaoEtiquetas& tela, const QString& titulo,
                                                                  const QString& origemChamada);

}  // namespace zelor::production
