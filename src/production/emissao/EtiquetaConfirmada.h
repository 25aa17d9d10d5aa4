#pragma once

// A confirmed box's label job as the screen showed it at the moment it was read: everything but
// the box number, the label count and the weights for that count, with what those need. A
// quantity run prints the box confirmed, whatever the screen shows while the quantity is typed.

#include "labels/TEtiqueta.h"
#include "production/emissao/EmissaoCalculos.h"

#include <string>

namespace zelor::production {

struct EtiquetaConfirmada {
    labels::TEtiqueta job;
    PesosTela pesos;                    // the weights shown when the box was confirmed
    bool porPeca = false;               // a raw-material return labelled piece by piece
    std::string formatoNumero;          // the company's box-number mask (empty: nine digits)
    bool imprimeEmpresa = false;        // the factory code follows the box number
    bool exigeEtiquetaInterna = false;  // the product's internal labels go with one box only
};

}  // namespace zelor::production
