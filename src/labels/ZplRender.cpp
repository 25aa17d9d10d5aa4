/*
 * Turns ZPL text into label images plus a record of its barcodes. Interpretador feeds each command
 * from LeComandosZpl through comando. Label-wide settings live in Estado from ^XA to ^XZ, and
 * field settings gather in a Campo until ^FS or a new ^FO/^FT closes it. fechaCampo makes the
 * field's mask with the ZplDesenho functions, rotates it and queues a Desenho, then fechaEtiqueta
 * composes the queue onto a white grayscale page. When drawing is off, only barcodes are recorded,
 * for CodigosZpl and VerificaCodigosGs1. Unknown commands and field errors are collected instead
 * of stopping the run.
 */
#include "labels/ZplRender.h"

#include "labels/ZplDesenho.h"

#include <QTransform>

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <set>

namespace zelor::labels {

namespace {

int inteiro(const std::vector<std::string>& p, std::size_t i, int padrao)
{
    if (i >= p.size()) return padrao;
    try {
        std::size_t usado = 0;
        // std::stoi skips leading blanks and stops at trailing text: "30abc" gives 30. Empty or
        // out-of-range text throws and falls back to the default.
        const int v = std::stoi(p[i], &usado);
        return usado > 0 ? v : padrao;
    } catch (const std::exception&) {
        return padrao;  // a parameter left out or not a number: the command's default
    }
}

char letra(const std::vector<std::string>& p, std::size_t i, char padrao)
{
    if (i >= p.size()) return padrao;
    // Takes the first non-blank character, uppercased: " y" gives 'Y'; an empty or blank parameter
    // gives the default.
    for (char c : p[i])
        if (!std::isspace(static_cast<unsigned char>(c))) return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return padrao;
}

int hexa(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// Field data with ^FH's hexadecimal escapes ("_C3_A7") turned into their bytes.
std::string semEscapes(const std::string& dados, std::optional<char> indicador)
{
    // Without ^FH the data is used as written.
    if (!indicador) return dados;
    std::string out;
    for (std::size_t i = 0; i < dados.size(); ++i) {
        // Needs two hex digits after the indicator: "_C3_A7" gives bytes C3 A7, while "_Z1" is
        // kept literally.
        if (dados[i] == *indicador && i + 2 < dados.size() + 0 && hexa(dados[i + 1]) >= 0 && hexa(dados[i + 2]) >= 0) {
            out += static_cast<char>(hexa(dados[i + 1]) * 16 + hexa(dados[i + 2]));
            i += 2;
        } else {
            out += dados[i];
        }
    }
    return out;
}

// The commands the renderer knows; those that change nothing on the image (print speed,
// darkness, media handling, quantity, comments) are known too.
const std::set<std::string>& conhecidos()
{
    // Any name outside this set, and every ~ command, goes to desconhecidos instead.
    static const std::set<std::string> c = {"XA", "XZ", "FO", "FT", "FD", "FV", "FS", "FB", "FR", "FH", "CI", "A",  "CF", "GB",
                                            "LH", "PW", "LL", "PO", "FW", "BY", "BC", "BE", "BQ", "BX", "GF", "FX", "PQ", "PR",
                                            "MD", "MM", "MN", "MT", "LR"};
    return c;
}

// A mask placed at posicao. branco paints white ink (^GB with colour W); reverso flips the page
// pixels instead.
struct Desenho {
    QImage mascara;
    QPoint posicao;
    bool branco = false;
    bool reverso = false;
};

// Reset to these defaults at each ^XA.
struct Estado {
    QPoint home;
    int largura = 0;
    int comprimento = 0;
    bool invertida = false;
    bool reversoGeral = false;
    char orientacao = 'N';
    zpl::Fonte fonte{'A', 0, 0};
    int modulo = 2;
    int alturaBarras = 10;
    int ci = 0;
};

// Settings of the field being built; replaced with a fresh one when the field closes.
struct Campo {
    std::optional<QPoint> origem;
    bool typeset = false;
    std::optional<zpl::Fonte> fonte;
    char orientacaoFonte = 0;
    zpl::Bloco bloco;
    bool reverso = false;
    std::optional<char> hex;
    std::optional<ComandoZpl> codigo, caixa, grafico;
    std::optional<ComandoZpl> dados;
    // A field with only an origin, font or block has no content and closes without drawing.
    bool vazio() const { return !codigo && !caixa && !grafico && !dados; }
};

// Rotates the mask and maps its anchor into the rotated image. For example, the corner (0,3) of a
// 10×4 mask becomes (0,0) under R.
QImage gira(const QImage& img, char orientacao, QPoint& ancora)
{
    const int w = img.width(), h = img.height();
    const QPoint a = ancora;
    switch (orientacao) {
    case 'R':
        ancora = QPoint(h - 1 - a.y(), a.x());
        return img.transformed(QTransform().rotate(90));
    case 'I':
        ancora = QPoint(w - 1 - a.x(), h - 1 - a.y());
        return img.transformed(QTransform().rotate(180));
    case 'B':
        ancora = QPoint(a.y(), w - 1 - a.x());
        return img.transformed(QTransform().rotate(270));
    default:
        return img;
    }
}

class Interpretador {
public:
    Interpretador(int dpi, bool desenha) : dpi_(dpi), desenha_(desenha) {}

    RenderZpl executa(std::string_view zpl)
    {
        // A label left open at the end is still closed, so its fields render.
        for (const ComandoZpl& c : LeComandosZpl(zpl)) comando(c);
        if (dentro_) fechaEtiqueta();
        // Moves the result out; the interpreter is used for one run.
        return std::move(r_);
    }

private:
    void comando(const ComandoZpl& c)
    {
        if (!conhecidos().count(c.nome) || (c.prefixo == '~')) {
            r_.desconhecidos.push_back(c);
            return;
        }
        const auto p = ParametrosZpl(c.parametros);
        if (c.nome == "XA") {
            // An ^XA inside an open label closes the previous label first.
            if (dentro_) fechaEtiqueta();
            dentro_ = true;
            e_ = Estado{};
            campo_ = Campo{};
            desenhos_.clear();
        } else if (c.nome == "XZ") {
            // Also runs when no ^XA came before, and then still produces a page.
            fechaEtiqueta();
        } else if (c.nome == "FO" || c.nome == "FT") {
            // A new origin closes a field that has content, so a missing ^FS does not merge two
            // fields.
            if (!campo_.vazio()) fechaCampo();
            campo_.origem = QPoint(inteiro(p, 0, 0), inteiro(p, 1, 0));
            campo_.typeset = c.nome == "FT";
        } else if (c.nome == "FD" || c.nome == "FV") {
            campo_.dados = c;
        } else if (c.nome == "FS") {
            fechaCampo();
        } else if (c.nome == "FB") {
            // Parameters in order: width, line count (default 1), extra spacing and justification.
            campo_.bloco = zpl::Bloco{true, inteiro(p, 0, 0), inteiro(p, 1, 1), inteiro(p, 2, 0), letra(p, 3, 'L')};
        } else if (c.nome == "FR") {
            campo_.reverso = true;
        } else if (c.nome == "FH") {
            campo_.hex = c.parametros.empty() ? '_' : c.parametros[0];
        } else if (c.nome == "CI") {
            e_.ci = inteiro(p, 0, 0);
        } else if (c.nome == "A") {
            // The font letter is the first character; the rest ("N,30,20") holds orientation,
            // height and width.
            const char nome = c.parametros.empty() ? 'A' : static_cast<char>(std::toupper(static_cast<unsigned char>(c.parametros[0])));
            const auto resto = ParametrosZpl(c.parametros.empty() ? std::string() : c.parametros.substr(1));
            // An omitted height keeps the ^CF height; an omitted width becomes 0, which means
            // proportional.
            const int altura = inteiro(resto, 1, e_.fonte.altura);
            campo_.fonte = zpl::Fonte{nome, altura, inteiro(resto, 2, 0)};
            campo_.orientacaoFonte = letra(resto, 0, 0);
        } else if (c.nome == "CF") {
            e_.fonte = zpl::Fonte{letra(p, 0, e_.fonte.nome), inteiro(p, 1, e_.fonte.altura), inteiro(p, 2, 0)};
        } else if (c.nome == "GB") {
            campo_.caixa = c;
        } else if (c.nome == "GF") {
            campo_.grafico = c;
        } else if (c.nome == "LH") {
            e_.home = QPoint(inteiro(p, 0, 0), inteiro(p, 1, 0));
        } else if (c.nome == "PW") {
            e_.largura = inteiro(p, 0, 0);
        } else if (c.nome == "LL") {
            e_.comprimento = inteiro(p, 0, 0);
        } else if (c.nome == "PO") {
            e_.invertida = letra(p, 0, 'N') == 'I';
        } else if (c.nome == "LR") {
            e_.reversoGeral = letra(p, 0, 'N') == 'Y';
        } else if (c.nome == "FW") {
            e_.orientacao = letra(p, 0, 'N');
        } else if (c.nome == "BY") {
            // Reads the module width and bar height; the ratio parameter between them is not read.
            e_.modulo = std::max(1, inteiro(p, 0, e_.modulo));
            e_.alturaBarras = std::max(1, inteiro(p, 2, e_.alturaBarras));
        } else if (c.nome == "BC" || c.nome == "BE" || c.nome == "BQ" || c.nome == "BX") {
            campo_.codigo = c;
        }
        // Comments and printer settings change nothing on the image.
    }

    QString textoDoCampo(const std::string& bytes) const
    {
        // Only ^CI28 reads field bytes as UTF-8; every other value reads them as Latin-1.
        return e_.ci == 28 ? QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()))
                           : QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }

    void problema(const ComandoZpl& c, const std::string& porque) { r_.problemas.push_back(DescreveComando(c) + ": " + porque); }

    void fechaCampo()
    {
        // The field is reset before any work, so every early return leaves a clean field for the
        // next one.
        Campo campo = std::move(campo_);
        campo_ = Campo{};
        if (campo.vazio()) return;
        const std::string bytes = campo.dados ? semEscapes(campo.dados->parametros, campo.hex) : std::string();
        const QString texto = textoDoCampo(bytes);
        std::optional<zpl::Mascara> m;
        // Orientation defaults to ^FW; barcodes and an ^A orientation override it.
        char orientacao = e_.orientacao;
        bool branco = false;
        try {
            if (campo.grafico) {
                // ^GFa,b,c,d,data: the data keeps its commas (a compression mark).
                std::string resto = campo.grafico->parametros;
                std::vector<std::string> p;
                for (int k = 0; k < 4; ++k) {
                    const std::size_t v = resto.find(',');
                    p.push_back(resto.substr(0, v));
                    resto = v == std::string::npos ? std::string() : resto.substr(v + 1);
                }
                // The total byte count comes from parameter 2, or from parameter 1 when parameter
                // 2 is absent.
                if (desenha_) m = zpl::grafico(letra(p, 0, 'A'), inteiro(p, 2, inteiro(p, 1, 0)), inteiro(p, 3, 0), resto);
            } else if (campo.caixa) {
                const auto p = ParametrosZpl(campo.caixa->parametros);
                // Thickness defaults to 1, and width and height default to the thickness.
                const int t = inteiro(p, 2, 1);
                branco = letra(p, 3, 'B') == 'W';
                if (desenha_) m = zpl::caixa(inteiro(p, 0, t), inteiro(p, 1, t), t, inteiro(p, 4, 0));
            } else if (campo.codigo) {
                // Runs even when drawing is off, because this is where barcodes are recorded.
                m = codigo(*campo.codigo, texto, orientacao);
            } else if (desenha_) {
                const zpl::Fonte f = campo.fonte.value_or(e_.fonte);
                if (campo.orientacaoFonte) orientacao = campo.orientacaoFonte;
                m = zpl::texto(texto, f, campo.bloco, dpi_);
            }
        } catch (const std::exception& erro) {
            // Blames the first of barcode, box, graphic or data that the field holds.
            problema(campo.codigo ? *campo.codigo : campo.caixa ? *campo.caixa : campo.grafico ? *campo.grafico : *campo.dados, erro.what());
            return;
        }
        if (!m || !desenha_) return;
        // ^FT places the rotated anchor at the origin; ^FO places the rotated mask's top-left
        // corner there.
        QPoint ancora = campo.typeset ? m->ancora : QPoint(0, 0);
        QImage img = gira(m->imagem, orientacao, ancora);
        if (!campo.typeset) ancora = QPoint(0, 0);
        // The ^LH home shifts every field.
        const QPoint origem = campo.origem.value_or(QPoint(0, 0)) + e_.home;
        // Either ^FR on the field or ^LR on the label makes the drawing flip pixels.
        desenhos_.push_back(Desenho{std::move(img), origem - ancora, branco, campo.reverso || e_.reversoGeral});
    }

    // A barcode field: recorded, and drawn when drawing.
    std::optional<zpl::Mascara> codigo(const ComandoZpl& c, const QString& texto, char& orientacao)
    {
        const auto p = ParametrosZpl(c.parametros);
        // The barcode's first parameter sets the field's orientation, defaulting to ^FW.
        orientacao = letra(p, 0, e_.orientacao);
        CodigoZpl registro;
        registro.comando = c;
        registro.dados = texto.toStdString();
        zpl::Codigo z;
        z.modulo = e_.modulo;
        z.altura = e_.alturaBarras;
        if (c.nome == "BC") {
            // ^BC parameters: height (1), interpretation line (2, default Y), line above (3) and
            // mode (5, default N).
            z.altura = inteiro(p, 1, e_.alturaBarras);
            z.interpretacao = letra(p, 2, 'Y') == 'Y';
            z.interpretacaoAcima = letra(p, 3, 'N') == 'Y';
            const char modo = letra(p, 5, 'N');
            std::string dados = texto.toStdString();
            // Mode D takes the data as parenthesised GS1 text.
            if (modo == 'D') {
                registro.gs1 = true;
                registro.gs1Texto = dados;
                try {
                    registro.elementos = LeGs1Parenteses(dados);
                } catch (const ErroGs1& erro) {
                    registro.erroGs1 = erro.what();
                }
            } else if (modo == 'N') {
                // Invocation codes: >8 is FNC1 (GS1 data when it leads), >< and >0 a '>', the
                // others choose code sets, which the encoder chooses by itself.
                std::string limpo;
                for (std::size_t i = 0; i < dados.size(); ++i) {
                    if (dados[i] == '>' && i + 1 < dados.size()) {
                        const char k = dados[++i];
                        // A leading >8 marks the data as GS1 and writes nothing; a later >8
                        // becomes the 0x1D separator. For example, ">8011234>810AB" gives
                        // "011234", 0x1D, "10AB".
                        if (k == '8') {
                            if (limpo.empty() && !registro.gs1)
                                registro.gs1 = true;
                            else
                                limpo += '\x1d';
                        } else if (k == '<' || k == '0') {
                            limpo += '>';
                        }
                    } else {
                        limpo += dados[i];
                    }
                }
                registro.dados = limpo;
                if (registro.gs1) {
                    try {
                        registro.elementos = LeGs1Concatenado(limpo, "\x1d");
                        registro.gs1Texto = Gs1Parenteses(registro.elementos);
                    } catch (const ErroGs1& erro) {
                        registro.erroGs1 = erro.what();
                    }
                }
            }
            if (registro.gs1) {
                // The legend shows the parenthesised form when parsing succeeded, otherwise the
                // cleaned data.
                registro.dados = registro.gs1Texto.empty() ? registro.dados : registro.gs1Texto;
                z.simbologia = zpl::Simbologia::Gs1_128;
                z.dados = Gs1Colchetes(registro.elementos);
                z.legenda = QString::fromStdString(registro.dados);
            } else {
                z.simbologia = zpl::Simbologia::Code128;
                // The encoder gets the Code 128 text as Latin-1 bytes.
                z.dados = QString::fromStdString(registro.dados).toLatin1().toStdString();
                z.legenda = QString::fromStdString(registro.dados);
            }
        } else if (c.nome == "BE") {
            z.simbologia = zpl::Simbologia::Ean13;
            z.altura = inteiro(p, 1, e_.alturaBarras);
            z.interpretacao = letra(p, 2, 'Y') == 'Y';
            z.interpretacaoAcima = letra(p, 3, 'N') == 'Y';
            z.dados = registro.dados;
            // Twelve digits get their check digit appended in the record and legend; z.dados keeps
            // the 12 digits.
            if (z.dados.size() == 12 && std::all_of(z.dados.begin(), z.dados.end(), ::isdigit))
                registro.dados += std::to_string(DigitoVerificadorGs1(z.dados));
            z.legenda = QString::fromStdString(registro.dados);
        } else if (c.nome == "BQ") {
            z.simbologia = zpl::Simbologia::Qr;
            // Module size defaults to dpi / 100, e.g. 2 at 203 dpi.
            z.modulo = inteiro(p, 2, std::max(1, dpi_ / 100));
            static const std::regex prefixo("^([HQML])([AM]),(.*)$");
            std::smatch m;
            const std::string bruto = registro.dados;
            if (std::regex_match(bruto, m, prefixo)) {
                // The level letter maps to its position in "LMQH" plus one: Q gives 3.
                z.correcao = static_cast<int>(std::string("LMQH").find(m[1].str()[0])) + 1;
                std::string resto = m[3].str();
                // In manual mode the first character after the comma is dropped, or five when it
                // starts with 'B'. For example, "QM,Nabc" leaves "abc".
                if (m[2] == "M" && !resto.empty()) resto = resto.substr(resto[0] == 'B' ? std::min<std::size_t>(5, resto.size()) : 1);
                registro.dados = resto;
            }
            z.dados = registro.dados;
        } else {
            z.simbologia = zpl::Simbologia::DataMatrix;
            // Module size defaults to dpi / 40, e.g. 5 at 203 dpi.
            z.modulo = inteiro(p, 1, std::max(1, dpi_ / 40));
            z.dados = registro.dados;
        }
        // The record is kept before any error is thrown, so a bad GS1 code is still listed.
        r_.codigos.push_back(registro);
        if (registro.gs1 && !registro.erroGs1.empty()) throw std::runtime_error(registro.erroGs1);
        if (!desenha_) return std::nullopt;
        return zpl::codigo(z, dpi_);
    }

    void fechaEtiqueta()
    {
        if (!campo_.vazio()) fechaCampo();
        dentro_ = false;
        if (!desenha_) return;
        // Without ^PW or ^LL the page is 4 × 6 inches in dots: 812 × 1218 at 203 dpi.
        const int largura = e_.largura > 0 ? e_.largura : 4 * dpi_;
        const int comprimento = e_.comprimento > 0 ? e_.comprimento : 6 * dpi_;
        QImage etiqueta(largura, comprimento, QImage::Format_Grayscale8);
        etiqueta.fill(255);
        for (const Desenho& d : desenhos_) compoe(etiqueta, d);
        desenhos_.clear();
        // Mirroring both axes turns the page 180 degrees for ^POI.
        if (e_.invertida) etiqueta = etiqueta.mirrored(true, true);
        // Converts dots per inch to dots per metre: 203 gives 7992.
        const int pontosPorMetro = static_cast<int>(dpi_ / 0.0254 + 0.5);
        etiqueta.setDotsPerMeterX(pontosPorMetro);
        etiqueta.setDotsPerMeterY(pontosPorMetro);
        r_.etiquetas.push_back(std::move(etiqueta));
    }

    static void compoe(QImage& etiqueta, const Desenho& d)
    {
        // Drawings are clipped to the page; parts outside are dropped.
        const QRect area = QRect(d.posicao, d.mascara.size()).intersected(etiqueta.rect());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* fonte = reinterpret_cast<const QRgb*>(d.mascara.constScanLine(y - d.posicao.y()));
            uchar* destino = etiqueta.scanLine(y);
            for (int x = area.left(); x <= area.right(); ++x) {
                // Only pixels with alpha of 128 or more are ink.
                if (qAlpha(fonte[x - d.posicao.x()]) < 128) continue;
                // Reverse inverts the page pixel; otherwise ink is black, or white for branco.
                destino[x] = d.reverso ? static_cast<uchar>(255 - destino[x]) : (d.branco ? 255 : 0);
            }
        }
    }

    int dpi_;
    bool desenha_;
    bool dentro_ = false;
    Estado e_;
    Campo campo_;
    std::vector<Desenho> desenhos_;
    RenderZpl r_;
};

}  // namespace

RenderZpl RenderizaZpl(std::string_view zpl, int dpi)
{
    return Interpretador(dpi, true).executa(zpl);
}

std::vector<CodigoZpl> CodigosZpl(std::string_view zpl)
{
    // Drawing is off, so only the barcode records are returned.
    return Interpretador(203, false).executa(zpl).codigos;
}

void VerificaCodigosGs1(std::string_view zpl)
{
    // The first stored GS1 parse error is thrown; parsed codes are then checked by VerificaGs1.
    for (const CodigoZpl& c : CodigosZpl(zpl)) {
        if (!c.gs1) continue;
        if (!c.erroGs1.empty()) throw ErroGs1(c.erroGs1);
        VerificaGs1(c.elementos);
    }
}

}  // namespace zelor::labels
