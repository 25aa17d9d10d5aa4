#pragma once

#include "labels/Gs1.h"
#include "labels/Zpl.h"

#include <QImage>

#include <string>
#include <string_view>
#include <vector>

namespace zelor::labels {

// A barcode of a ZPL label: its command (^BC, ^BE, ^BQ, ^BX), where it was written and the data
// it carries as a reader gives it back (the field data after ^FH, without the QR mode prefix or
// the Code 128 invocation codes). A GS1 barcode (^BC mode D, or a Code 128 that starts with FNC1)
// also has its element string in human-readable form and its elements.
struct CodigoZpl {
    ComandoZpl comando;
    std::string dados;
    bool gs1 = false;
    std::string gs1Texto;
    std::vector<ElementoGs1> elementos;
    std::string erroGs1;  // empty when the element string could be read
};

// What a ZPL text renders to: one image per label (^XA … ^XZ), white with black dots, one pixel a
// printer dot, at the resolution asked; the commands the renderer does not know (never dropped
// silently: a layout author must see them); the fields it could not draw, with their position
// and why; and every barcode.
struct RenderZpl {
    std::vector<QImage> etiquetas;
    std::vector<ComandoZpl> desconhecidos;
    std::vector<std::string> problemas;
    std::vector<CodigoZpl> codigos;
};

// Renders the ZPL text (UTF-8 under ^CI28, Latin-1 otherwise) at 203, 300 or 600 dpi. Text goes
// through Qt (a QGuiApplication must exist), barcodes through libzint.
RenderZpl RenderizaZpl(std::string_view zpl, int dpi = 203);

// The barcodes of a ZPL text, without drawing anything.
std::vector<CodigoZpl> CodigosZpl(std::string_view zpl);

// Checks every GS1 barcode of the text (see VerificaGs1); throws ErroGs1 naming the identifier.
void VerificaCodigosGs1(std::string_view zpl);

}  // namespace zelor::labels
