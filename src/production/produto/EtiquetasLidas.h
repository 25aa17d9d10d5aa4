#pragma once

#include "production/tela/EstadoImpressaoEtiquetas.h"

#include <QString>

#include <optional>

namespace zelor::production {

// The labels an operator scans or types on the production screen, read field by field. A field
// that should hold digits and does not fails with the conversion error (std::runtime_error) that
// the error dialog shows.

// A whole number written in the text (blanks around it allowed).
double inteiroValido(const QString& texto);

// A portioned-product label: "F", product code (positions 2-9), gross and net weight in grams
// (10-15, 16-21), pieces (22-24), production date DDMMYYYY (25-32); anything after position 32
// is ignored. Nothing when the trimmed text is shorter than 32 characters.
std::optional<TEtiquetaPorcionado> leEtiquetaPorcionado(const QString& texto);

// The product code of a 22-digit internal label (positions 11-18), without leading zeros.
double produtoEtiquetaInterna(const QString& codigo);

// A product code as the product field and the labels carry it: digits only.
bool codigoDeProduto(const QString& texto);

// An order label: type "OP", the order in nine digits, then the product code; any other label is
// the order id alone. Nothing for an "OP" label without its nine digits, which would otherwise
// name another order, nor for one whose product part is not a product code (no product has it).
struct EtiquetaOrdem {
    QString tipo;          // the first two characters
    double idTabelaPcp = 0;
    QString codigoProduto; // from position 12
};
std::optional<EtiquetaOrdem> leEtiquetaOrdem(const QString& texto);

}  // namespace zelor::production
