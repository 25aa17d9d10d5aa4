/*
 * Parses, checks and writes GS1 element strings. A table built once lists each application
 * identifier with its data length range, whether the data must be digits, and whether a check
 * digit or YYMMDD date rule applies; definicaoDe looks identifiers up in it. LeGs1Parenteses
 * splits the human-readable form. LeGs1Concatenado splits the form a symbol carries and needs the
 * table to know where fixed-length data ends. Neither validates the data: VerificaGs1 checks each
 * element against the table, and Gs1Colchetes and Gs1Parenteses write elements out without
 * checking them.
 */
#include "labels/Gs1.h"

#include "core/Traducao.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace zelor::labels {

namespace {

// Extra rule on an element's data beyond length and digits: Digito checks the last digit as a GS1
// check digit, and Data requires a valid YYMMDD date.
enum class Regra { Nenhuma, Digito, Data };

// An application identifier: its digits (or the first three of a four-digit identifier whose last
// digit is the decimal point position), the length of its data and what that data must be.
struct Definicao {
    std::string ai;
    // Digits the identifier takes in the text, 4 for the measure identifiers whose ai holds only
    // three.
    int tamanhoAi;
    // Data length bounds in characters. Equal bounds mark a fixed-length element, which
    // LeGs1Concatenado reads without waiting for a separator.
    int minimo;
    int maximo;
    bool numerico;
    Regra regra;
};

std::vector<Definicao> montaTabela()
{
    std::vector<Definicao> t = {
        {"00", 2, 18, 18, true, Regra::Digito},   {"01", 2, 14, 14, true, Regra::Digito},  {"02", 2, 14, 14, true, Regra::Digito},
        {"10", 2, 1, 20, false, Regra::Nenhuma},  {"11", 2, 6, 6, true, Regra::Data},      {"12", 2, 6, 6, true, Regra::Data},
        {"13", 2, 6, 6, true, Regra::Data},       {"15", 2, 6, 6, true, Regra::Data},      {"16", 2, 6, 6, true, Regra::Data},
        {"17", 2, 6, 6, true, Regra::Data},       {"20", 2, 2, 2, true, Regra::Nenhuma},   {"21", 2, 1, 20, false, Regra::Nenhuma},
        {"22", 2, 1, 20, false, Regra::Nenhuma},  {"240", 3, 1, 30, false, Regra::Nenhuma}, {"241", 3, 1, 30, false, Regra::Nenhuma},
        {"250", 3, 1, 30, false, Regra::Nenhuma}, {"251", 3, 1, 30, false, Regra::Nenhuma}, {"30", 2, 1, 8, true, Regra::Nenhuma},
        {"37", 2, 1, 8, true, Regra::Nenhuma},    {"390", 4, 1, 15, true, Regra::Nenhuma}, {"391", 4, 4, 18, true, Regra::Nenhuma},
        {"392", 4, 1, 15, true, Regra::Nenhuma},  {"393", 4, 4, 18, true, Regra::Nenhuma}, {"400", 3, 1, 30, false, Regra::Nenhuma},
        {"401", 3, 1, 30, false, Regra::Nenhuma}, {"402", 3, 17, 17, true, Regra::Digito}, {"403", 3, 1, 30, false, Regra::Nenhuma},
        {"420", 3, 1, 20, false, Regra::Nenhuma}, {"421", 3, 4, 12, false, Regra::Nenhuma}, {"422", 3, 3, 3, true, Regra::Nenhuma},
        {"423", 3, 4, 15, true, Regra::Nenhuma},  {"424", 3, 3, 3, true, Regra::Nenhuma},  {"425", 3, 3, 15, true, Regra::Nenhuma},
        {"426", 3, 3, 3, true, Regra::Nenhuma},   {"7001", 4, 13, 13, true, Regra::Nenhuma}, {"7002", 4, 1, 30, false, Regra::Nenhuma},
        {"7003", 4, 10, 10, true, Regra::Nenhuma}, {"7005", 4, 1, 12, false, Regra::Nenhuma}, {"7006", 4, 6, 6, true, Regra::Data},
        {"7007", 4, 6, 12, true, Regra::Nenhuma}, {"8001", 4, 14, 14, true, Regra::Nenhuma}, {"8002", 4, 1, 20, false, Regra::Nenhuma},
        {"8003", 4, 15, 30, false, Regra::Nenhuma}, {"8004", 4, 1, 30, false, Regra::Nenhuma}, {"8005", 4, 6, 6, true, Regra::Nenhuma},
        {"8006", 4, 18, 18, true, Regra::Nenhuma}, {"8007", 4, 1, 34, false, Regra::Nenhuma}, {"8008", 4, 8, 12, true, Regra::Nenhuma},
        {"8018", 4, 18, 18, true, Regra::Digito}, {"8020", 4, 1, 25, false, Regra::Nenhuma}, {"90", 2, 1, 30, false, Regra::Nenhuma},
    };
    // GLN identifiers 410 to 417: 13 digits ending in a check digit.
    for (int i = 410; i <= 417; ++i) t.push_back({std::to_string(i), 3, 13, 13, true, Regra::Digito});
    // Identifiers 91 to 99 take 1 to 90 characters of set 82 text.
    for (int i = 91; i <= 99; ++i) t.push_back({std::to_string(i), 2, 1, 90, false, Regra::Nenhuma});
    // Trade measures: 310n to 369n, n the decimal point position (0 to 5).
    const std::pair<int, int> medidas[] = {{310, 316}, {320, 329}, {330, 337}, {340, 349}, {350, 357}, {360, 369}};
    // Each measure base, such as 310, enters once with tamanhoAi 4, and definicaoDe accepts its
    // fourth digit.
    for (const auto& [de, ate] : medidas)
        for (int i = de; i <= ate; ++i) t.push_back({std::to_string(i), 4, 6, 6, true, Regra::Nenhuma});
    return t;
}

const std::vector<Definicao>& tabela()
{
    // Built on the first call only, so the pointers definicaoDe returns into it stay valid for the
    // program's life.
    static const std::vector<Definicao> t = montaTabela();
    return t;
}

bool digitos(std::string_view s)
{
    // Empty text does not count as digits, so an empty identifier or value fails any check that
    // uses this.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The definition of an identifier written whole (a measure identifier with its decimal digit).
const Definicao* definicaoDe(std::string_view ai)
{
    for (const auto& d : tabela()) {
        // The length must equal tamanhoAi and the text must start with the table's digits: "3102"
        // matches entry "310" (tamanhoAi 4), but "310" alone matches nothing.
        if (d.tamanhoAi != static_cast<int>(ai.size()) || ai.substr(0, d.ai.size()) != d.ai) continue;
        // Trade measures 31x to 36x allow decimal positions 0 to 5 only, so "3106" is unknown. 39x
        // entries are exempt and take any fourth digit.
        if (d.ai.size() == 3 && d.tamanhoAi == 4 && d.ai[0] == '3' && d.ai[1] != '9' && ai[3] > '5') return nullptr;
        return &d;
    }
    return nullptr;
}

// The identifier at the start of a concatenated element string.
std::optional<std::string> aiNoInicio(std::string_view texto)
{
    // Tries 2, then 3, then 4 digits and takes the first known one. For "3102001835", "31" and
    // "310" are unknown and "3102" matches.
    for (int n = 2; n <= 4; ++n) {
        if (static_cast<int>(texto.size()) < n) break;
        const std::string_view ai = texto.substr(0, static_cast<std::size_t>(n));
        if (digitos(ai) && definicaoDe(ai)) return std::string(ai);
    }
    return std::nullopt;
}

// GS1's character set 82, the one variable-length alphanumeric data may use.
bool caractereGs1(unsigned char c)
{
    static const std::string_view outros = "!\"%&'()*+,-./:;<=>?_";
    return std::isalnum(c) != 0 || outros.find(static_cast<char>(c)) != std::string_view::npos;
}

bool dataValida(std::string_view d)
{
    // Only digit strings reach this: VerificaGs1 checks digits and the fixed length of 6 before
    // the date rule, so stoi gets two digits each time.
    const int aa = std::stoi(std::string(d.substr(0, 2)));
    const int mm = std::stoi(std::string(d.substr(2, 2)));
    const int dd = std::stoi(std::string(d.substr(4, 2)));
    if (mm < 1 || mm > 12) return false;
    static const int dias[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Only an upper bound is checked, so day 00 passes.
    if (dd > dias[mm - 1]) return false;
    // 29 February needs a year divisible by 4: "240229" passes and "230229" fails. Year 00 counts
    // as a leap year.
    return !(mm == 2 && dd == 29 && aa % 4 != 0);  // DD 00: only the month is known
}

std::string entre(const std::string& ai)
{
    return "(" + ai + ")";
}

}  // namespace

int DigitoVerificadorGs1(std::string_view d)
{
    int soma = 0;
    int peso = 3;
    // Weights alternate 3, 1, … from the rightmost digit given, which is the one next to the check
    // digit. For "123": 3×3 + 2×1 + 1×3 = 14, and (10 − 4) % 10 = 6.
    for (auto it = d.rbegin(); it != d.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 3 ? 1 : 3;
    }
    // The outer % 10 turns a sum that is a multiple of 10 into 0 rather than 10.
    return (10 - soma % 10) % 10;
}

std::vector<ElementoGs1> LeGs1Parenteses(std::string_view texto)
{
    std::vector<ElementoGs1> out;
    std::size_t i = 0;
    if (texto.empty() || texto[0] != '(')
        throw ErroGs1(tr("Código de barras GS1 inválido: o texto não começa com um identificador de aplicação entre parênteses."));
    // Each pass reads one "(ai)value" and leaves i at the next '(' or at the end. After the first
    // element texto[i] is therefore '(', and the check below catches only a missing ')'.
    while (i < texto.size()) {
        const std::size_t fecha = texto.find(')', i);
        if (texto[i] != '(' || fecha == std::string_view::npos)
            throw ErroGs1(tr("Código de barras GS1 inválido: identificador de aplicação sem parênteses depois de %1.",
                             {out.empty() ? std::string() : entre(out.back().ai)}));
        ElementoGs1 e;
        e.ai = std::string(texto.substr(i + 1, fecha - i - 1));
        // Data runs to the next '(' or to the end: "(01)123(21)AB" gives {01,"123"} and {21,"AB"}.
        // The identifier is kept as written, and VerificaGs1 rejects unknown or empty ones.
        const std::size_t fim = std::min(texto.find('(', fecha + 1), texto.size());
        e.valor = std::string(texto.substr(fecha + 1, fim - fecha - 1));
        out.push_back(std::move(e));
        i = fim;
    }
    return out;
}

std::vector<ElementoGs1> LeGs1Concatenado(std::string_view texto, std::string_view separador)
{
    std::vector<ElementoGs1> out;
    std::size_t i = 0;
    while (i < texto.size()) {
        // The message quotes up to four characters from i, which covers any identifier length.
        const auto ai = aiNoInicio(texto.substr(i));
        if (!ai)
            throw ErroGs1(tr("Código de barras GS1 inválido: identificador de aplicação %1 desconhecido.",
                             {entre(std::string(texto.substr(i, 4)))}));
        // Cannot be null, because aiNoInicio returned *ai only after definicaoDe found it.
        const Definicao& d = *definicaoDe(*ai);
        i += ai->size();
        ElementoGs1 e{*ai, {}};
        if (d.minimo == d.maximo) {
            // Fixed-length data takes maximo characters, or fewer if the text ends first. A
            // separator after it is skipped when present but is not required.
            e.valor = std::string(texto.substr(i, static_cast<std::size_t>(d.maximo)));
            i += e.valor.size();
            if (!separador.empty() && texto.substr(i, separador.size()) == separador) i += separador.size();
        } else {
            // Variable-length data runs to the separator, or to the end when there is none. With
            // separator "|", "01078912345678951012A|21X" gives 01 "07891234567895", 10 "12A" and
            // 21 "X".
            const std::size_t fim = separador.empty() ? texto.size() : std::min(texto.find(separador, i), texto.size());
            e.valor = std::string(texto.substr(i, fim - i));
            // Steps past the separator so that the next pass starts at an identifier.
            i = fim < texto.size() ? fim + separador.size() : fim;
        }
        out.push_back(std::move(e));
    }
    return out;
}

void VerificaGs1(const std::vector<ElementoGs1>& elementos)
{
    if (elementos.empty()) throw ErroGs1(tr("Código de barras GS1 inválido: nenhum identificador de aplicação."));
    for (const auto& e : elementos) {
        const std::string ai = entre(e.ai);
        // An identifier with non-digits, such as "" from "()", is reported unknown without a table
        // lookup.
        const Definicao* d = digitos(e.ai) ? definicaoDe(e.ai) : nullptr;
        if (!d) throw ErroGs1(tr("Código de barras GS1 inválido: identificador de aplicação %1 desconhecido.", {ai}));
        const int n = static_cast<int>(e.valor.size());
        if (n == 0) throw ErroGs1(tr("Código de barras GS1 inválido: o identificador %1 está sem dados.", {ai}));
        // A fixed length gets its own message, stating the single length required.
        if (d->minimo == d->maximo && n != d->minimo)
            throw ErroGs1(tr("Código de barras GS1 inválido: o identificador %1 exige %2 caracteres e tem %3.",
                             {ai, std::to_string(d->minimo), std::to_string(n)}));
        if (n < d->minimo || n > d->maximo)
            throw ErroGs1(tr("Código de barras GS1 inválido: o identificador %1 aceita de %2 a %3 caracteres e tem %4.",
                             {ai, std::to_string(d->minimo), std::to_string(d->maximo), std::to_string(n)}));
        // Digits are checked before the set 82 and date checks, so dataValida only ever sees digit
        // strings.
        if (d->numerico && !digitos(e.valor))
            throw ErroGs1(tr("Código de barras GS1 inválido: o identificador %1 aceita só algarismos (%2).", {ai, e.valor}));
        if (!std::all_of(e.valor.begin(), e.valor.end(), [](unsigned char c) { return caractereGs1(c); }))
            throw ErroGs1(tr("Código de barras GS1 inválido: o identificador %1 tem caracteres não permitidos (%2).", {ai, e.valor}));
        if (d->regra == Regra::Digito) {
            // The body is every character but the last. n is at least 1 here, and every Digito
            // identifier is numeric, so back() is a digit.
            const std::string_view corpo = std::string_view(e.valor).substr(0, e.valor.size() - 1);
            // On mismatch, the message offers the body followed by the computed digit as the right
            // value.
            if (DigitoVerificadorGs1(corpo) != e.valor.back() - '0')
                throw ErroGs1(tr("Código de barras GS1 inválido: o dígito verificador do identificador %1 está errado (%2; o certo é %3).",
                                 {ai, e.valor, std::string(corpo) + std::to_string(DigitoVerificadorGs1(corpo))}));
        }
        if (d->regra == Regra::Data && !dataValida(e.valor))
            throw ErroGs1(tr("Código de barras GS1 inválido: a data do identificador %1 não é uma data AAMMDD (%2).", {ai, e.valor}));
    }
}

std::string Gs1Colchetes(const std::vector<ElementoGs1>& elementos)
{
    std::string s;
    // Nothing is validated here; the text is exactly the elements given.
    for (const auto& e : elementos) s += "[" + e.ai + "]" + e.valor;
    return s;
}

std::string Gs1Parenteses(const std::vector<ElementoGs1>& elementos)
{
    std::string s;
    for (const auto& e : elementos) s += entre(e.ai) + e.valor;
    return s;
}

}  // namespace zelor::labels
