/*
 * Parses raw scale messages into TBalanca's weight and stability flag, and reassembles network
 * chunks into messages. processarString takes one of three paths. One is a weighing-sequence check
 * when FormaEnvioPeso is 1, another the bracketed protocol when ProtocoloCapturaPeso is 2, the
 * last the fixed-position weight field. Each path either publishes a new FPeso and FPesoEstavel or
 * calls restaura to repeat the last published pair. Previous weights, equal-reading counters and
 * the network buffer persist between calls, so messages must come in arrival order and
 * leituraPerdida clears them after a lost connection.
 */
#include "devices/TBalanca.h"

#include "devices/TParametrizacaoPeriferico.h"

#include <cmath>

namespace zelor::devices {

std::string SomenteDigitos(std::string_view texto)
{
    std::string out;
    for (char c : texto) {
        if (c >= '0' && c <= '9') out += c;
    }
    return out;
}

// Only blanks at the ends are trimmed, and one inside rejects the text. All digits build one
// integer, which is then divided by ten to the number of digits after the point: "-12.50" gives
// 1250 over 10^2, so -12.5. Empty text, or "-" or "." alone, has no digit and gives std::nullopt.
std::optional<double> leNumero(std::string_view texto)
{
    while (!texto.empty() && texto.front() == ' ') texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ') texto.remove_suffix(1);
    std::size_t i = 0;
    bool negative = false;
    if (i < texto.size() && texto[i] == '-') {
        negative = true;
        ++i;
    }
    double value = 0, scale = 0;
    int digits = 0;
    bool point = false;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            value = value * 10 + (c - '0');
            if (point) scale += 1;
            ++digits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0) return std::nullopt;
    value /= std::pow(10.0, scale);
    return negative ? -value : value;
}

namespace {

std::string semQuebras(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

// The characters of t from a 1-based position, at most count of them.
std::string_view copia(std::string_view t, int posicao, int count)
{
    // copia("AB1234", 3, 10) is "1234" because substr stops at the end; a position past the end
    // gives empty text.
    if (posicao < 1) posicao = 1;
    if (count <= 0 || static_cast<std::size_t>(posicao) > t.size()) return {};
    return t.substr(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(count));
}

void removePrimeiro(std::string& s, char c)
{
    const auto at = s.find(c);
    if (at != std::string::npos) s.erase(at, 1);
}

// Steps 3 to 5 of the weight extraction: the field without its first comma and first point,
// accepted only when nothing but digits (and at most one more point, blanks around) remains.
std::optional<double> numeroDoCampo(std::string f)
{
    // For "1.234,5" the comma and then the first point go, leaving "12345", which is read as 12345
    // and scaled by the caller. A sign or a letter makes the digits of f differ from c, so "-123"
    // is rejected.
    removePrimeiro(f, ',');
    removePrimeiro(f, '.');
    std::string c = f;
    removePrimeiro(c, '.');
    std::erase(c, ' ');
    if (SomenteDigitos(f) != c) return std::nullopt;
    return leNumero(f);
}

}  // namespace

double TBalanca::DivisorDecimais() const
{
    return std::pow(10.0, CasasDecimaisPeso);
}

std::optional<double> TBalanca::ExtraiPeso(std::string_view mensagem) const
{
    const std::string t = semQuebras(mensagem);
    // With "S 001250", PosicaoInicioPeso 3, TamanhoPeso 6 and CasasDecimaisPeso 2, the field is
    // "001250", so 1250 / 100 = 12.5.
    const auto value = numeroDoCampo(std::string(copia(t, PosicaoInicioPeso, TamanhoPeso)));
    if (!value) return std::nullopt;
    return *value / DivisorDecimais();
}

std::string TBalanca::LeCaracterEstabilizacao(std::string_view mensagem) const
{
    return std::string(copia(semQuebras(mensagem), PosicaoCaracterEstabilizacao, 1));
}

double TBalanca::ExtraiSequenciaPesagem(std::string_view mensagem)
{
    const std::string t = semQuebras(mensagem);
    // The sequence runs from its start to the first blank, blank included, and this call also
    // moves PosicaoInicioPeso just past it. With "17 000250" and start 1 the blank is at offset 2,
    // so the size is 3, the weight starts at position 4 and "17 " reads as 17. With no blank the
    // size is 0 and the previous sequence is returned.
    const std::string_view resto = copia(t, PosicaoInicioIndicadorPesagem, static_cast<int>(t.size()));
    const auto blank = resto.find(' ');
    TamanhoIndicadorPesagem = static_cast<std::int16_t>(blank == std::string_view::npos ? 0 : blank + 1);
    PosicaoInicioPeso = static_cast<std::int16_t>(PosicaoInicioIndicadorPesagem + TamanhoIndicadorPesagem);
    const auto q = numeroDoCampo(std::string(copia(t, PosicaoInicioIndicadorPesagem, TamanhoIndicadorPesagem)));
    return q.value_or(vSeqPesagemAnterior);
}

std::optional<double> TBalanca::ExtraiPesoProtocolo2(std::string_view mensagem)
{
    std::string t = semQuebras(mensagem);
    removePrimeiro(t, '[');
    removePrimeiro(t, ']');
    // The reading is stable only when the text, brackets removed, starts with a minus or a digit;
    // a leading "U" marks it unstable and is dropped before parsing.
    FPesoEstavel = !t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'));
    if (!t.empty() && t[0] == 'U') t.erase(0, 1);
    const auto x = leNumero(t);
    if (!x) return std::nullopt;
    quantidadeVezesPesoVerificado_ = (*x == FPesoAnterior) ? quantidadeVezesPesoVerificado_ + 1 : 0;
    if (UtilizaEstabilizacaoBalanca == 0 && quantidadeVezesPesoVerificado_ < QuantidadeVerificacoesPeso) FPesoEstavel = false;
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) FPesoEstavel = false;
    FPesoAnterior = FPeso;
    return x;
}

void TBalanca::restaura()
{
    FPeso = FPesoAnterior;
    FPesoEstavel = FPesoEstavelAnterior;
}

void TBalanca::leituraPerdida()
{
    FPeso = FPesoAnterior = FPesoAnteriorChecagem = 0;
    FPesoEstavel = FPesoEstavelAnterior = false;
    quantidadeVezesPesoVerificado_ = 0;
    quantidadeChecagemPeso_ = 0;
    FStringSerial.clear();
}

void TBalanca::processarString(std::string_view stringBalanca)
{
    FStringProcessada = false;
    std::string s(stringBalanca);
    // A positive TamanhoBuffer cuts longer messages to that length and rejects shorter ones; zero
    // or less accepts any length.
    if (TamanhoBuffer >= 1 && s.size() > static_cast<std::size_t>(TamanhoBuffer)) s.resize(static_cast<std::size_t>(TamanhoBuffer));
    if (TamanhoBuffer > 0 && s.size() < static_cast<std::size_t>(TamanhoBuffer)) {
        restaura();
        return;
    }
    if (FormaEnvioPeso == 1) {
        const double q = ExtraiSequenciaPesagem(s);
        // A new sequence number starts a weighing: the message publishes a stable zero and clears
        // the equal-reading count. A repeated number goes on to read the weight.
        if (q != vSeqPesagemAnterior) {
            FPesoAnterior = FPeso;
            FPesoEstavel = true;
            FPeso = 0;
            quantidadeVezesPesoVerificado_ = 0;
            FStringProcessada = true;
            vSeqPesagemAnterior = q;
            return;
        }
    }
    if (ProtocoloCapturaPeso == 2) {
        // The checks run on a copy. A second "[" or "]", a second point, or a "U" that is not
        // first or appears twice leaves the last reading in place.
        std::string p = s;
        removePrimeiro(p, '[');
        removePrimeiro(p, ']');
        if (p.find_first_of("[]") != std::string::npos) return restaura();
        removePrimeiro(p, '.');
        if (p.find('.') != std::string::npos) return restaura();
        const auto u = p.find('U');
        if (u != std::string::npos && u >= 1) return restaura();
        removePrimeiro(p, 'U');
        if (p.find('U') != std::string::npos) return restaura();
        FStringProcessada = true;

        const auto x = ExtraiPesoProtocolo2(s);
        if (!x) return restaura();
        FPeso = *x;
        // A reading is published only once it equals the two before it. Readings 5, 5, 5 after
        // another value give counts 0, 1 and 2, and only the third sets FPeso. Before that the
        // last weight stays and the message counts as unprocessed.
        quantidadeChecagemPeso_ = (FPeso == FPesoAnteriorChecagem) ? quantidadeChecagemPeso_ + 1 : 0;
        FPesoAnteriorChecagem = FPeso;
        if (quantidadeChecagemPeso_ >= 2) {
            FStringProcessada = true;
        } else {
            FPeso = FPesoAnterior;
            FPesoEstavelAnterior = FPesoEstavel;
            FStringProcessada = false;
        }
        return;
    }

    // A weight that cannot be read repeats the last good reading and its stability, and does not
    // count as another equal reading: garbage on the line never makes a weight stable.
    const auto peso = ExtraiPeso(s);
    if (!peso) return restaura();
    FPeso = *peso;
    quantidadeVezesPesoVerificado_ = (FPeso == FPesoAnterior) ? quantidadeVezesPesoVerificado_ + 1 : 0;

    if (FormaEnvioPeso == 1) {
        FPesoEstavel = true;
    } else if (UtilizaEstabilizacaoBalanca == 1 && LeCaracterEstabilizacao(s) == CaracterPesoEstavel) {
        FPesoEstavel = true;
    } else if (UtilizaEstabilizacaoBalanca == 0 && quantidadeVezesPesoVerificado_ >= QuantidadeVerificacoesPeso) {
        FPesoEstavel = true;
    } else {
        FPesoEstavel = false;
    }
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) FPesoEstavel = false;
    if (UtilizaProtocoloPrt1) FPesoEstavel = true;
    FPesoAnterior = FPeso;
    FPesoEstavelAnterior = FPesoEstavel;
    FStringProcessada = true;
}

std::string TBalanca::geraStringLeitura(std::string_view chunk)
{
    const std::size_t n = TamanhoBuffer > 0 ? static_cast<std::size_t>(TamanhoBuffer) : 25;
    FStringSerial.append(chunk);
    std::string result;
    if (FStringSerial.size() >= n) {
        // Nothing is taken until n bytes are held, and at most one message comes out per call.
        // With start "#" and n 5, "xx#ABCDEyy" yields "ABCDE" and keeps "yy". With no start
        // character set ('\0') no message is ever returned, and either way the buffer is capped at
        // its last 200 bytes.
        const auto start = CaracterInicioString == '\0' ? std::string::npos : FStringSerial.find(CaracterInicioString);
        if (start != std::string::npos) {
            const std::string m = FStringSerial.substr(start + 1, n);
            if (m.size() == n) {
                result = m;
                FStringSerial.erase(0, start + 1 + n);
            } else {
                FStringSerial.erase(0, start);
            }
        }
        if (FStringSerial.size() > 200) FStringSerial.erase(0, FStringSerial.size() - 200);
    }
    return result;
}

void ConfiguraObjetoBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p)
{
    balanca.PosicaoCaracterEstabilizacao = static_cast<std::int16_t>(p.PosicoesInicioEstab);
    balanca.CaracterPesoEstavel = p.CaracterEstab;
    balanca.PosicaoInicioPeso = static_cast<std::int16_t>(p.PosicoesInicioPeso);
    balanca.TamanhoPeso = static_cast<std::int16_t>(p.TamanhoString);
    balanca.CasasDecimaisPeso = static_cast<std::int16_t>(p.NumeroDecimais);
    balanca.UtilizaEstabilizacaoBalanca = static_cast<std::int16_t>(p.UtilizaEstabilizacaoBalanca);
    balanca.QuantidadeVerificacoesPeso = static_cast<std::int16_t>(p.QuantidadeVerificacaoPeso);
    // PRT1 is on when protocoloBalancaPrix is 1. Every number is narrowed to 16 bits and the start
    // code to a char. ProtocoloCapturaPeso, FormaEnvioPeso and PosicaoInicioIndicadorPesagem are
    // not set here.
    balanca.UtilizaProtocoloPrt1 = p.protocoloBalancaPrix == 1;
    balanca.TamanhoBuffer = static_cast<std::int16_t>(p.TamanhoBuffer);
    balanca.CaracterInicioString = static_cast<char>(p.CaracterInicio);
}

}  // namespace zelor::devices
