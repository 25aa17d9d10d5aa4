/*
 * Draws single ZPL fields into transparent ARGB masks with black ink. Text uses Qt fonts scaled to
 * stand for the printer's fonts, boxes are filled painter paths, ^GF graphics are decoded from
 * binary or compressed hex, and barcodes are encoded by libzint and expanded module by module.
 * Each function sets its mask's anchor: text at the first baseline, the others at the bottom-left.
 * codigo reuses texto for the interpretation line. Errors are reported by throwing
 * std::runtime_error.
 */
#include "labels/ZplDesenho.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <zint.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace zelor::labels::zpl {

namespace {

// The bitmap fonts A to H: cell height and width in dots at 203 dpi.
struct FonteBitmap {
    char nome;
    int altura;
    int largura;
};
// fonteQt looks fonts up here by letter; a letter not in the table takes the scalable branch.
constexpr FonteBitmap kBitmaps[] = {{'A', 9, 5},   {'B', 11, 7}, {'C', 18, 10}, {'D', 18, 10},
                                    {'E', 28, 15}, {'F', 26, 13}, {'G', 60, 40}, {'H', 21, 13}};

// Each side is clamped to at least 1 so an empty field still makes a valid image. The fill is
// transparent so only drawn pixels carry the alpha the renderer tests.
QImage mascaraVazia(int largura, int altura)
{
    QImage img(std::max(1, largura), std::max(1, altura), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The Qt font that stands for a printer font, its height in dots and the horizontal scale that
// gives its characters the width asked.
struct FonteQt {
    QFont fonte;
    int altura = 0;
    double escalaX = 1.0;
};

FonteQt fonteQt(const Fonte& f, int dpi)
{
    FonteQt r;
    // The table is in dots at 203 dpi; fator rescales it, e.g. 1.5 at 304.5 dpi.
    const double fator = dpi / 203.0;
    const auto* bitmap = std::find_if(std::begin(kBitmaps), std::end(kBitmaps), [&](const FonteBitmap& b) { return b.nome == f.nome; });
    if (bitmap != std::end(kBitmaps)) {
        // Bitmap fonts grow in whole multiples of their cell.
        const int alturaBase = std::max(1, static_cast<int>(std::lround(bitmap->altura * fator)));
        const int larguraBase = std::max(1, static_cast<int>(std::lround(bitmap->largura * fator)));
        // Example: a cell 18 high asked for 40 gives lround(2.22) = 2 cells, so 36 dots. A height
        // of 0 keeps one cell.
        const int vezesAltura = f.altura > 0 ? std::max(1, static_cast<int>(std::lround(double(f.altura) / alturaBase))) : 1;
        // A width of 0 reuses the height multiple, so the cell keeps its proportions.
        const int vezesLargura = f.largura > 0 ? std::max(1, static_cast<int>(std::lround(double(f.largura) / larguraBase))) : vezesAltura;
        r.altura = vezesAltura * alturaBase;
        r.fonte = QFont("DejaVu Sans Mono");
        r.fonte.setStyleHint(QFont::Monospace);
        r.fonte.setPixelSize(r.altura);
        r.fonte.setStyleStrategy(QFont::NoAntialias);
        // The advance of '0' stands for the width of every glyph in this monospace font.
        const double avanco = QFontMetricsF(r.fonte).horizontalAdvance(QLatin1Char('0'));
        // Stretches the glyphs so one advance equals the multiplied cell width plus fator, e.g. (2
        // × 10 + 1) / advance at 203 dpi.
        r.escalaX = avanco > 0 ? (vezesLargura * larguraBase + fator) / avanco : 1.0;
        return r;
    }
    // Scalable fonts: a narrow bold sans serif, the height in dots, the width relative to it.
    r.altura = f.altura > 0 ? f.altura : (f.largura > 0 ? f.largura : static_cast<int>(std::lround(9 * fator)));
    r.fonte = QFont("Nimbus Sans Narrow");
    r.fonte.setStyleHint(QFont::SansSerif);
    r.fonte.setBold(true);
    r.fonte.setPixelSize(std::max(1, r.altura));
    r.fonte.setStyleStrategy(QFont::NoAntialias);
    // The width is relative to the height: a 30-dot height with a 15-dot width gives a scale of
    // 0.5.
    r.escalaX = f.largura > 0 ? double(f.largura) / r.altura : 1.0;
    return r;
}

// The lines of a text block: "\&" breaks a line; words wrap at the block's width.
QStringList linhasDoBloco(const QString& texto, const Bloco& bloco, const QFontMetricsF& fm, double escalaX)
{
    QStringList linhas;
    // The limit is in unscaled units because fm measures unscaled text. For example, a block 300
    // wide with escalaX 1.5 wraps at 200.
    const double limite = bloco.largura / escalaX;
    for (const QString& paragrafo : texto.split(QStringLiteral("\\&"))) {
        QString linha;
        for (const QString& palavra : paragrafo.split(QLatin1Char(' '))) {
            const QString tentativa = linha.isEmpty() ? palavra : linha + QLatin1Char(' ') + palavra;
            // The first word of a line is always taken, even when it is wider than the block. This
            // keeps an over-long word from being dropped or leaving an empty line.
            if (linha.isEmpty() || fm.horizontalAdvance(tentativa) <= limite) {
                linha = tentativa;
                continue;
            }
            linhas << linha;
            linha = palavra;
        }
        linhas << linha;
    }
    // What does not fit in the block's lines is not printed.
    while (linhas.size() > std::max(1, bloco.linhas)) linhas.removeLast();
    return linhas;
}

// Deleter for std::unique_ptr, so the zint symbol is freed on every exit of codigo, throws
// included.
struct Simbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};

bool moduloLigado(const zint_symbol* s, int linha, int coluna)
{
    // Each row of encoded_data stores modules as bits, eight per byte. Module coluna is bit coluna
    // & 7 of byte coluna >> 3, counted from the least significant bit.
    return ((s->encoded_data[linha][coluna >> 3] >> (coluna & 7)) & 1) != 0;
}

// Returns -1 for anything else, so grafico skips characters that are not hex or marks.
int hex(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

Mascara texto(const QString& texto, const Fonte& fonte, const Bloco& bloco, int dpi)
{
    const FonteQt f = fonteQt(fonte, dpi);
    const QFontMetricsF fm(f.fonte);
    // Without ^FB the text is a single line: no wrapping, and "\&" stays as typed.
    const QStringList linhas = bloco.ativo ? linhasDoBloco(texto, bloco, fm, f.escalaX) : QStringList{texto};
    // Line pitch is the font height plus the block's extra spacing.
    const int passo = f.altura + bloco.espaco;
    const int alturaLinha = static_cast<int>(std::ceil(fm.ascent() + fm.descent()));
    double maior = 0;
    for (const QString& l : linhas) maior = std::max(maior, fm.horizontalAdvance(l) * f.escalaX);
    // The widest line plus one dot covers the fractional part that the ceiling may round away.
    const int largura = bloco.ativo ? bloco.largura : static_cast<int>(std::ceil(maior)) + 1;
    // Example: 3 lines, pitch 30 and line height 28 give 2 × 30 + 28 = 88.
    const int altura = passo * (static_cast<int>(linhas.size()) - 1) + alturaLinha;
    // The anchor is the first line's baseline, which is what ^FT positions.
    Mascara m{mascaraVazia(largura, altura), QPoint(0, static_cast<int>(std::lround(fm.ascent())))};
    QPainter p(&m.imagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f.fonte);
    p.setPen(Qt::black);
    for (int i = 0; i < linhas.size(); ++i) {
        const double w = fm.horizontalAdvance(linhas[i]) * f.escalaX;
        double x = 0;
        if (bloco.ativo && bloco.justificacao == 'C') x = (largura - w) / 2;
        if (bloco.ativo && bloco.justificacao == 'R') x = largura - w;
        // Save and restore keep the translation and horizontal scale from piling up from line to
        // line.
        p.save();
        p.translate(x, fm.ascent() + i * passo);
        p.scale(f.escalaX, 1.0);
        p.drawText(QPointF(0, 0), linhas[i]);
        p.restore();
    }
    return m;
}

Mascara caixa(int largura, int altura, int espessura, int arredondamento)
{
    // The thickness is at least 1 and each side at least the thickness, so a zero width draws a
    // vertical line as thick as the border.
    espessura = std::max(1, espessura);
    largura = std::max(largura, espessura);
    altura = std::max(altura, espessura);
    Mascara m{mascaraVazia(largura, altura), QPoint(0, altura)};
    QPainter p(&m.imagem);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Rounding is clamped to 0..8 and gives a radius in sixteenths of the shorter side. For
    // example, 100×40 with rounding 4 gives 10, and 8 gives half the side.
    const double raio = std::clamp(arredondamento, 0, 8) * std::min(largura, altura) / 16.0;
    QPainterPath fora, dentro;
    fora.addRoundedRect(QRectF(0, 0, largura, altura), raio, raio);
    // When the box is too small to be hollow, dentro stays empty and the whole box is filled.
    if (largura > 2 * espessura && altura > 2 * espessura) {
        // The inner corners shrink by the border so the ring keeps its width around the curve.
        const double r = std::max(0.0, raio - espessura);
        dentro.addRoundedRect(QRectF(espessura, espessura, largura - 2 * espessura, altura - 2 * espessura), r, r);
    }
    p.fillPath(fora.subtracted(dentro), Qt::black);
    return m;
}

Mascara grafico(char formato, int bytesTotais, int bytesLinha, const std::string& dados)
{
    if (bytesLinha <= 0 || bytesTotais <= 0) throw std::runtime_error("^GF sem bytes por linha ou total");
    // The row count rounds up: 100 bytes at 12 per row give 9 rows (108 bytes), and the padding
    // stays zero.
    const int linhas = (bytesTotais + bytesLinha - 1) / bytesLinha;
    std::vector<unsigned char> bytes(static_cast<std::size_t>(linhas) * static_cast<std::size_t>(bytesLinha), 0);
    if (formato == 'B') {
        // Binary data is copied as is. Missing bytes stay zero and extra bytes are ignored.
        std::copy_n(dados.begin(), std::min(dados.size(), bytes.size()), bytes.begin());
    } else if (formato == 'A') {
        if (dados.rfind(":Z64:", 0) == 0 || dados.rfind(":B64:", 0) == 0)
            throw std::runtime_error("^GF com dados " + dados.substr(0, 5) + " (não suportado)");
        // Nibbles, row by row: G-Y repeat the next digit 1-19 times, g-z 20-400 times; ',' fills
        // the rest of the row with zeros, '!' with ones; ':' repeats the row before.
        const std::size_t nibblesLinha = static_cast<std::size_t>(bytesLinha) * 2;
        std::size_t linha = 0, nibble = 0;
        int repete = 0;
        // Writes one nibble, high half first. It moves to the next row after 2 × bytesLinha
        // nibbles, and writes past the last row are ignored.
        auto poe = [&](int valor) {
            if (linha >= static_cast<std::size_t>(linhas)) return;
            unsigned char& b = bytes[linha * static_cast<std::size_t>(bytesLinha) + nibble / 2];
            b = static_cast<unsigned char>(nibble % 2 == 0 ? (b & 0x0F) | (valor << 4) : (b & 0xF0) | valor);
            if (++nibble == nibblesLinha) {
                nibble = 0;
                ++linha;
            }
        };
        // Writes at least one nibble, then pads to the row's end. At the start of a row it
        // therefore fills the whole row.
        auto fechaLinha = [&](int valor) {
            do poe(valor);
            while (nibble != 0 && linha < static_cast<std::size_t>(linhas));
        };
        for (char c : dados) {
            if (linha >= static_cast<std::size_t>(linhas)) break;
            if (c >= 'G' && c <= 'Y') {
                // Repeat letters add up: "hK" is 2 × 20 + 5 = 45, so the next digit is written 45
                // times.
                repete += c - 'G' + 1;
            } else if (c >= 'g' && c <= 'z') {
                repete += (c - 'g' + 1) * 20;
            } else if (c == ',') {
                fechaLinha(0);
                repete = 0;
            } else if (c == '!') {
                fechaLinha(0xF);
                repete = 0;
            } else if (c == ':') {
                // Copies the previous row only at a row start. Either way it skips to the next
                // row.
                if (linha > 0 && nibble == 0)
                    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>((linha - 1) * bytesLinha), bytesLinha,
                                bytes.begin() + static_cast<std::ptrdiff_t>(linha * bytesLinha));
                ++linha;
                repete = 0;
            } else if (const int v = hex(c); v >= 0) {
                // A repeat of 0 writes the digit once.
                for (int k = 0; k < std::max(1, repete); ++k) poe(v);
                repete = 0;
            }
        }
    } else {
        throw std::runtime_error(std::string("^GF com formato ") + formato + " (não suportado)");
    }
    // The mask is 8 pixels per byte wide; the anchor is its bottom-left corner.
    Mascara m{mascaraVazia(bytesLinha * 8, linhas), QPoint(0, linhas)};
    for (int y = 0; y < linhas; ++y) {
        auto* px = reinterpret_cast<QRgb*>(m.imagem.scanLine(y));
        for (int x = 0; x < bytesLinha * 8; ++x)
            if (bytes[static_cast<std::size_t>(y * bytesLinha + x / 8)] & (0x80 >> (x % 8))) px[x] = qRgba(0, 0, 0, 255);
    }
    return m;
}

Mascara codigo(const Codigo& c, int dpi)
{
    std::unique_ptr<zint_symbol, Simbolo> s(ZBarcode_Create());
    if (!s) throw std::runtime_error("libzint: sem memória");
    // zint draws no human-readable text; the legend is drawn below with texto so it matches the
    // label's font.
    s->show_hrt = 0;
    switch (c.simbologia) {
    case Simbologia::Code128:
        s->symbology = BARCODE_CODE128;
        // DATA_MODE passes bytes unchanged, GS1_MODE reads bracketed identifiers, and UNICODE_MODE
        // expects UTF-8.
        s->input_mode = DATA_MODE;
        break;
    case Simbologia::Gs1_128:
        s->symbology = BARCODE_GS1_128;
        s->input_mode = GS1_MODE;
        break;
    case Simbologia::Ean13:
        s->symbology = BARCODE_EANX;
        s->input_mode = DATA_MODE;
        break;
    case Simbologia::Qr:
        s->symbology = BARCODE_QRCODE;
        s->input_mode = UNICODE_MODE;
        // A value of 0 leaves the level to zint.
        if (c.correcao > 0) s->option_1 = c.correcao;
        break;
    case Simbologia::DataMatrix:
        s->symbology = BARCODE_DATAMATRIX;
        s->input_mode = UNICODE_MODE;
        break;
    }
    const auto* dados = reinterpret_cast<const unsigned char*>(c.dados.data());
    // Results from ZINT_ERROR up are failures; warnings below it still draw.
    if (ZBarcode_Encode(s.get(), dados, static_cast<int>(c.dados.size())) >= ZINT_ERROR) throw std::runtime_error(s->errtxt);
    const int modulo = std::max(1, c.modulo);
    const bool linear = c.simbologia == Simbologia::Code128 || c.simbologia == Simbologia::Gs1_128 || c.simbologia == Simbologia::Ean13;
    const int largura = s->width * modulo;
    // Linear bars take their height from the field; 2D symbols are square modules stacked row by
    // row.
    const int alturaBarras = linear ? std::max(1, c.altura) : s->rows * modulo;
    Mascara legenda;
    const bool comLegenda = linear && c.interpretacao && !c.legenda.isEmpty();
    // The legend uses font '0' ten dots per module high, clamped to 12..40 dots at 203 dpi. For
    // example, module 2 gives 20 dots.
    if (comLegenda) legenda = texto(c.legenda, Fonte{'0', std::clamp(modulo * 10, 12 * dpi / 203, 40 * dpi / 203), 0}, Bloco{}, dpi);
    // A legend above pushes the bars down by its height.
    const int topoBarras = comLegenda && c.interpretacaoAcima ? legenda.imagem.height() : 0;
    const int altura = alturaBarras + (comLegenda ? legenda.imagem.height() : 0);
    // The anchor sits at the foot of the bars, so a legend below hangs under the ^FT point. When
    // the legend is wider, the mask widens and the bars stay at x = 0.
    Mascara m{mascaraVazia(std::max(largura, comLegenda ? legenda.imagem.width() : 0), altura), QPoint(0, topoBarras + alturaBarras)};
    for (int linha = 0; linha < s->rows; ++linha) {
        // Linear symbols read only row 0 and stretch it to the full bar height; 2D rows are one
        // module tall each.
        const int y0 = topoBarras + (linear ? 0 : linha * modulo);
        const int alturaLinha = linear ? alturaBarras : modulo;
        for (int col = 0; col < s->width; ++col) {
            if (!moduloLigado(s.get(), linha, col)) continue;
            for (int y = y0; y < y0 + alturaLinha; ++y) {
                auto* px = reinterpret_cast<QRgb*>(m.imagem.scanLine(y));
                std::fill(px + col * modulo, px + (col + 1) * modulo, qRgba(0, 0, 0, 255));
            }
        }
        if (linear) break;
    }
    if (comLegenda) {
        QPainter p(&m.imagem);
        // Centres the legend across the mask's width.
        const int x = (m.imagem.width() - legenda.imagem.width()) / 2;
        p.drawImage(x, c.interpretacaoAcima ? 0 : alturaBarras, legenda.imagem);
    }
    return m;
}

}  // namespace zelor::labels::zpl
