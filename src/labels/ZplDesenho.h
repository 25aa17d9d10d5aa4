#pragma once

// The drawing of one ZPL field into a mask of its own (255 where the field puts ink, 0 elsewhere),
// unrotated; the renderer rotates the mask and places it on the label.

#include <QImage>
#include <QPoint>

#include <string>

namespace zelor::labels::zpl {

struct Fonte {
    char nome = 'A';
    int altura = 0;   // dots; 0: the font's own
    int largura = 0;  // dots; 0: in proportion to the height
};

struct Bloco {
    bool ativo = false;
    int largura = 0;
    int linhas = 1;
    int espaco = 0;
    char justificacao = 'L';
};

// A mask and the point an ^FT origin refers to (the baseline's left end for text, the bottom-left
// corner for everything else).
struct Mascara {
    QImage imagem;
    QPoint ancora;
};

Mascara texto(const QString& texto, const Fonte& fonte, const Bloco& bloco, int dpi);
Mascara caixa(int largura, int altura, int espessura, int arredondamento);
// ^GF data in ASCII hex (with ZPL's compression) or binary; throws std::runtime_error.
Mascara grafico(char formato, int bytesTotais, int bytesLinha, const std::string& dados);

enum class Simbologia { Code128, Gs1_128, Ean13, Qr, DataMatrix };

struct Codigo {
    Simbologia simbologia = Simbologia::Code128;
    std::string dados;       // what the encoder takes (GS1: bracketed identifiers)
    int modulo = 2;          // dots per module
    int altura = 10;         // bar height of linear symbols, dots
    int correcao = 0;        // QR error correction 1..4 (0: the encoder's)
    bool interpretacao = false;
    bool interpretacaoAcima = false;
    QString legenda;         // the interpretation line
};

// Throws std::runtime_error with the encoder's message.
Mascara codigo(const Codigo& c, int dpi);

}  // namespace zelor::labels::zpl
