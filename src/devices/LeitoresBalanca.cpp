/*
 * Turns each scale message into a ResultadoLeitura for the production screen. Leitura picks a
 * per-model reader, and each reader cuts the weight out of its frame, shows it and switches the
 * confirmation on or off. Stability is judged by comparing successive readings kept in the
 * LeitoresBalanca fields: four for Lider, two for Toledo, LibraTek and Digitron, and three for the
 * scale file. Resets fill those fields with the distinct values 1, 2, 3, 4, so they cannot match
 * until real readings replace them. EstadoPesagem::Nova_Pesagem is the shared arming flag: a zero
 * or below-threshold weight arms it, and a confirmation under automatic weighing disarms it.
 */
#include "devices/LeitoresBalanca.h"

#include "core/Peso.h"

#include <cmath>

namespace zelor::devices {

namespace {

constexpr char STX = 2;
constexpr char ETX = 3;
constexpr char CR = 13;

// Strips only spaces from both ends, not tabs or other whitespace.
std::string_view aparado(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

// The characters of t from a 1-based position, at most count of them.
std::string_view copia(std::string_view t, long posicao, long count)
{
    // A position below 1 counts as 1. A position past the end or a non-positive count gives an
    // empty view, and substr trims a count that runs past the end; e.g. copia("ABCDEF", 4, 6) is
    // "DEF".
    if (posicao < 1) posicao = 1;
    if (count <= 0 || static_cast<std::size_t>(posicao) > t.size()) return {};
    return t.substr(static_cast<std::size_t>(posicao - 1), static_cast<std::size_t>(count));
}

std::string caractere(int codigo, char padrao)
{
    // A code of 0 or less means not configured, so the default marker is used.
    return std::string(1, codigo > 0 ? static_cast<char>(codigo) : padrao);
}

bool contem(std::string_view texto, std::string_view c)
{
    // An empty marker never counts as found, so an unset CaracterOsc or CaracterEstab matches
    // nothing.
    return !c.empty() && texto.find(c) != std::string_view::npos;
}

void mostra(ResultadoLeitura& r, double w, const EstadoPesagem& e, const char* mascara = "###0.000")
{
    r.mostraPesos = true;
    r.mascara = mascara;
    // With plastic packaging the gross weight is the net plus the aggregated tare; e.g. w 10, tare
    // 0.5 and aggregated 0.2 give gross 9.7 and net 9.5.
    r.pesoBruto = e.vUtilizaEmbalagemPlastica == 1 ? w - e.p_tara + e.taraAgregada : w;
    r.pesoLiquido = w - e.p_tara;
}

void confirmaLigada(ResultadoLeitura& r, EstadoPesagem& e)
{
    r.confirma = ResultadoLeitura::Confirma::Liga;
    // Automatic weighing disarms at once, so the same box cannot confirm twice before the scale is
    // emptied.
    if (e.pesagemAutomatica) {
        e.Nova_Pesagem = false;
        r.confirmacaoAutomatica = true;
    }
}

void desliga(ResultadoLeitura& r)
{
    r.confirma = ResultadoLeitura::Confirma::Desliga;
}

bool abaixoDoLimite(double w, const EstadoPesagem& e)
{
    // The threshold only counts when minimum/maximum validation is on; otherwise no weight is
    // below it.
    return w < e.limite_peso && e.validaPesoMinimoMaximo;
}

// The scale's own flags for the weight it sent, and whether a stable weight waits for the scale to
// return to zero: the readers confirm only while armed (Nova_Pesagem), and a confirmation or a
// box already on the scale at the switch disarms them until the scale is emptied.
void estadoDaBalanca(ResultadoLeitura& r, bool estavel, double w, const EstadoPesagem& e, bool caixaNaLigacao = false)
{
    using Estado = ResultadoLeitura::Estado;
    const long long g = gramas(w);
    r.estado = g == 0 ? Estado::Zero : estavel ? Estado::Estavel : Estado::Oscilando;
    r.aguardaZero = estavel && g > 0 && e.produtoAberto && r.confirma != ResultadoLeitura::Confirma::Liga &&
                    (!e.Nova_Pesagem || caixaNaLigacao);
}

}  // namespace

std::string RetornaValor(std::string_view inicio, std::string_view fim, std::string_view texto)
{
    std::string resultado;
    std::string t(texto);
    // An empty marker would be found at position 0 every time and nothing would ever be erased, so
    // the loop would not end; empty markers give an empty result instead.
    if (inicio.empty() || fim.empty()) return resultado;
    // Each pass consumes the text through the first end marker. A body is kept only when that end
    // comes after the first start, so a stray end before any start is discarded, and the last
    // complete frame wins; e.g. STX "1.0I" ETX STX "1.0E" ETX gives "1.0E".
    while (true) {
        const auto b = t.find(inicio);
        const auto a = t.find(fim);
        if (b == std::string::npos || a == std::string::npos) break;
        if (a > b) {
            resultado = t.substr(b + inicio.size(), a - b - inicio.size());
            t.erase(0, a + fim.size());
        } else {
            t.erase(0, a + fim.size());
        }
    }
    return resultado;
}

void LeitoresBalanca::liga()
{
    // While ligou is 1, the Lider and file readers read any weight above limite_peso as 0 until a
    // weight at or below it appears.
    ligou = 1;
    contador = 0;
    // Distinct placeholders, so no comparison can succeed before real readings replace them;
    // npeso4 is not reset here.
    nPeso1 = 1;
    nPeso2 = 2;
    nPeso3 = 3;
}

void LeitoresBalanca::leituraPerdida()
{
    // Distinct placeholders again, so the next confirmation needs fresh equal readings from after
    // the loss.
    contador1 = contador2 = 0;
    nPeso1 = 1, nPeso2 = 2, nPeso3 = 3, npeso4 = 4;
}

ResultadoLeitura LeitoresBalanca::LeituraLider(std::string_view mensagem, const TParametrizacaoPeriferico& p, EstadoPesagem& e)
{
    ResultadoLeitura r;
    if (!e.pesagemAtiva) return r;
    // Without a scale connection the markers are always STX and ETX; configured codes of 0 or less
    // also fall back to them.
    const std::string inicio = e.parametrizado ? caractere(p.CaracterInicio, STX) : std::string(1, STX);
    const std::string fim = e.parametrizado ? caractere(p.CaracterFim, ETX) : std::string(1, ETX);
    const std::string linha = RetornaValor(inicio, fim, mensagem);
    if (linha.empty()) return r;
    // The last character of the frame is the status letter and the rest is the weight; e.g. "
    // 12.500E" gives status "E" and weight 12.5. The empty check above keeps this substr from
    // running on size 0.
    const std::string status = linha.substr(linha.size() - 1);
    const auto lido = leNumero(aparado(std::string_view(linha).substr(0, linha.size() - 1)));
    if (!lido) return r;
    double w = *lido;
    mostra(r, w, e, "#000.000");
    // A zero weight, or one below the threshold, rearms the scale for the next box.
    if (!e.Nova_Pesagem && (w == 0 || abaixoDoLimite(w, e))) e.Nova_Pesagem = true;

    // Any status other than the oscillation letter ("I" by default) counts as stable.
    const std::string oscilacao = e.parametrizado ? p.CaracterOsc : "I";
    const double pesoLido = w;
    if (e.produtoAberto && status != oscilacao) {
        // After the automatic-weighing switch, a box already on the scale reads as 0 until a
        // weight at or below limite_peso clears ligou.
        if (ligou == 1) {
            if (w <= e.limite_peso) ligou = 0;
            else w = 0;
        }
        if (abaixoDoLimite(w, e)) {
            desliga(r);
            contador1 = 0;
            nPeso1 = 1, nPeso2 = 2, nPeso3 = 3, npeso4 = 4;
        } else {
            // contador1 cycles 1 to 4 and writes each reading into that slot, so the slots hold
            // the latest stable readings; e.g. 2.5 four times in a row fills all four and, while
            // armed, confirms on the fourth.
            ++contador1;
            double* leituras[] = {&nPeso1, &nPeso2, &nPeso3, &npeso4};
            *leituras[contador1 - 1] = w;
            if (contador1 == 4) contador1 = 0;
        }
        if (e.Nova_Pesagem && nPeso1 > 0 && nPeso1 == nPeso2 && nPeso2 == nPeso3 && nPeso3 == npeso4) {
            confirmaLigada(r, e);
        } else {
            desliga(r);
        }
    } else {
        desliga(r);
    }
    // The flags use the weight as read (pesoLido), not the 0 that replaced it after the switch;
    // caixaNaLigacao reflects ligou after this message.
    estadoDaBalanca(r, status != oscilacao, pesoLido, e, ligou == 1);
    return r;
}

ResultadoLeitura LeitoresBalanca::leituraEstavel(Modelo modelo, std::string_view mensagem,
                                                 const TParametrizacaoPeriferico& p, EstadoPesagem& e)
{
    ResultadoLeitura r;
    if (!e.pesagemAtiva) return r;
    // Without a product on the banner the stored readings are cleared, whatever the message.
    if (e.bannerVazio) {
        // Zeroed rather than set to 1, 2, 3, so nPeso1 > 0 blocks a confirmation until a new
        // reading is stored.
        nPeso1 = nPeso2 = nPeso3 = 0;
        return r;
    }
    const char inicio = static_cast<char>(p.CaracterInicio > 0 ? p.CaracterInicio : STX);
    // Toledo ends its frame at a carriage return by default, the others at ETX.
    const char fimPadrao = modelo == Modelo::Toledo ? CR : ETX;
    const char fim = static_cast<char>(p.CaracterFim > 0 ? p.CaracterFim : fimPadrao);
    const auto posInicio = mensagem.find(inicio);
    const auto posFim = mensagem.find(fim);
    const bool fimDepois = posInicio != std::string_view::npos && posFim != std::string_view::npos && posFim > posInicio;

    // The frame of each model.
    std::string_view frame;
    if (modelo == Modelo::Toledo) {
        // The Toledo frame skips the start character and the one after it, and ends before the end
        // character.
        if (fimDepois && posFim > posInicio + 2) frame = mensagem.substr(posInicio + 2, posFim - posInicio - 2);
    } else if (modelo == Modelo::LibraTek) {
        // The LibraTek frame starts right after the start character and is posFim - 1 characters
        // long; anything but exactly 25 characters is ignored, with nothing shown.
        if (posInicio != std::string_view::npos && posFim != std::string_view::npos && posFim >= 1)
            frame = copia(mensagem, static_cast<long>(posInicio) + 2, static_cast<long>(posFim) + 1 - 2);
        if (frame.size() != 25) return r;
    } else {
        if (!fimDepois) return r;
        // Other models copy from 1-based posInicio + 1, that is from the start character itself,
        // for posFim characters.
        frame = copia(mensagem, static_cast<long>(posInicio) + 1, static_cast<long>(posFim) + 1 - 1);
    }

    // Unparametrized stations read two decimals; e.g. a field read as 1250 gives 12.5.
    const double divisor = std::pow(10.0, e.parametrizado ? p.NumeroDecimais : 2);
    // The weight field that follows a marker character (Toledo) or sits at its configured place.
    auto campo = [&](std::string_view marca) -> std::string_view {
        if (modelo == Modelo::Toledo) {
            const auto at = frame.find(marca);
            // Toledo takes 6 characters starting two after the marker (1-based at + 3); an absent
            // marker gives an empty field.
            return at == std::string_view::npos ? std::string_view{} : copia(frame, static_cast<long>(at) + 3, 6);
        }
        // LibraTek takes the last 7 of its 25 characters (1-based 19 to 25).
        if (modelo == Modelo::LibraTek) return copia(frame, 19, 7);
        return copia(frame, p.PosicoesInicioPeso, p.TamanhoString);
    };
    auto peso = [&](std::string_view f) -> std::optional<double> {
        // LibraTek weights are not divided; Digitron's field goes through SomenteDigitos before
        // being divided.
        if (modelo == Modelo::LibraTek) return leNumero(aparado(f));
        const std::string texto = modelo == Modelo::Digitron ? SomenteDigitos(f) : std::string(aparado(f));
        const auto v = leNumero(texto);
        if (!v) return std::nullopt;
        return *v / divisor;
    };
    // The field length a reading must have to be shown; a shorter field, from a cut frame, is not
    // shown.
    const std::size_t tamanhoCompleto =
        modelo == Modelo::Toledo ? 6 : modelo == Modelo::LibraTek ? 7 : static_cast<std::size_t>(std::max(0, p.TamanhoString));

    // Oscillating part (not LibraTek): the weight is shown, the confirmation goes off.
    if (modelo != Modelo::LibraTek) {
        // Toledo oscillates when the frame contains CaracterOsc; the others oscillate when the
        // character at PosicoesInicioEstab differs from CaracterEstab.
        const bool oscila = modelo == Modelo::Toledo ? contem(frame, p.CaracterOsc)
                                                     : copia(frame, p.PosicoesInicioEstab, 1) != p.CaracterEstab;
        if (oscila) {
            desliga(r);
            // The oscillating weight is read at CaracterOsc, or at CaracterEstab when no
            // oscillation character is set; an unreadable weight leaves the result without
            // weights.
            if (const auto w = peso(campo(p.CaracterOsc.empty() ? p.CaracterEstab : p.CaracterOsc))) {
                mostra(r, *w, e);
                if (!e.Nova_Pesagem && (*w == 0 || abaixoDoLimite(*w, e))) e.Nova_Pesagem = true;
                estadoDaBalanca(r, false, *w, e);
            }
        }
    }

    // Stable part.
    if (frame.empty() || !contem(frame, p.CaracterEstab)) return r;
    const std::string_view estavel = campo(p.CaracterEstab);
    const auto w = peso(estavel);
    // A full-length field that is not a number is ignored, as an unreadable oscillating field is.
    if (!w) return r;
    // A zero or below-threshold weight rearms the scale and restarts the pair comparison, even
    // when the field length is wrong and nothing is shown.
    if (*w == 0 || abaixoDoLimite(*w, e)) {
        e.Nova_Pesagem = true;
        contador2 = 0;
        nPeso1 = 1, nPeso2 = 2, nPeso3 = 3;
    }
    if (estavel.size() != tamanhoCompleto) return r;
    mostra(r, *w, e);
    // A zero or negative stable weight is shown and flagged but never confirms. Only LibraTek
    // switches the confirmation off here; the others leave confirma as it stands.
    if (*w <= 0) {
        if (modelo == Modelo::LibraTek) desliga(r);
        estadoDaBalanca(r, true, *w, e);
        return r;
    }
    // contador2 alternates: the first reading goes to nPeso1, and the second goes to nPeso2 and
    // restarts the count. E.g. 3.2 then 3.2 confirms on the second message; 3.2 then 3.3 does not.
    ++contador2;
    if (contador2 == 1) nPeso1 = *w;
    if (contador2 == 2) {
        nPeso2 = *w;
        contador2 = 0;
    }
    const double liquido = *w - e.p_tara;
    // With validation on, a net weight of 1 or less never confirms.
    if (e.Nova_Pesagem && !(liquido <= 1 && e.validaPesoMinimoMaximo) && nPeso1 > 0 && nPeso1 == nPeso2) {
        confirmaLigada(r, e);
    } else {
        desliga(r);
    }
    estadoDaBalanca(r, true, *w, e);
    return r;
}

ResultadoLeitura LeitoresBalanca::LeituraToledo(std::string_view m, const TParametrizacaoPeriferico& p, EstadoPesagem& e)
{
    return leituraEstavel(Modelo::Toledo, m, p, e);
}

ResultadoLeitura LeitoresBalanca::LeituraLibraTek(std::string_view m, const TParametrizacaoPeriferico& p, EstadoPesagem& e)
{
    return leituraEstavel(Modelo::LibraTek, m, p, e);
}

ResultadoLeitura LeitoresBalanca::LeituraDigitron(std::string_view m, const TParametrizacaoPeriferico& p, EstadoPesagem& e)
{
    return leituraEstavel(Modelo::Digitron, m, p, e);
}

ResultadoLeitura LeitoresBalanca::LeituraGenerica(std::string_view mensagem, TBalanca& balanca, EstadoPesagem& e)
{
    ResultadoLeitura r;
    if (!e.pesagemAtiva) return r;
    balanca.processarString(mensagem);
    const double w = balanca.Peso();
    // A stable zero or negative weight is shown without changing the confirmation.
    if (balanca.PesoEstavel()) {
        mostra(r, w, e);
        if (w > 0) {
            if (e.Nova_Pesagem && !((w - e.p_tara) <= 0 && e.validaPesoMinimoMaximo)) confirmaLigada(r, e);
            else desliga(r);
        }
    } else {
        desliga(r);
        mostra(r, w, e);
        // Rearming here ignores the validation switch: a weight at or below limite_peso, a zero or
        // a closed product is enough.
        if (!e.Nova_Pesagem && (w == 0 || !e.produtoAberto || w <= e.limite_peso)) e.Nova_Pesagem = true;
    }
    estadoDaBalanca(r, balanca.PesoEstavel(), w, e);
    return r;
}

ResultadoLeitura LeitoresBalanca::LeituraArquivo(std::string_view linha, std::string_view modelo, std::string_view origem,
                                                 double taraMostrada, EstadoPesagem& e)
{
    ResultadoLeitura r;
    std::optional<double> lido;
    // Toledo takes 6 characters from the 4th and divides them by 10 for origin "T", by 100
    // otherwise; e.g. 1250 gives 125 or 12.5.
    if (modelo == "TOLEDO") {
        lido = leNumero(aparado(copia(linha, 4, 6)));
        if (lido) *lido /= (origem == "T" ? 10.0 : 100.0);
    } else if (modelo == "LIDER" || modelo == "DIGITRON") {
        // Lider and Digitron take the first 8 characters, not divided.
        lido = leNumero(aparado(copia(linha, 1, 8)));
    } else {
        // Any other model reuses the last reading, so its file is never deleted as unreadable.
        lido = nPeso;
    }
    if (!lido) {
        r.apagaArquivo = true;  // an unreadable file is deleted and nothing else happens
        return r;
    }
    // nPeso is updated before the product check, so a reading left in the file is still the one
    // other models reuse.
    nPeso = *lido;
    // A reading taken while no product details are open stays in the file for the next one.
    if (!e.produtoAberto) return r;
    r.apagaArquivo = true;
    if (ligou == 1) {
        if (nPeso <= e.limite_peso) ligou = 0;
        else nPeso = 0;
    }
    if (nPeso < e.limite_peso && e.validaPesoMinimoMaximo) {
        desliga(r);
        contador = 0;
        nPeso1 = 1, nPeso2 = 2, nPeso3 = 3;
    } else {
        // contador cycles 1 to 3, and the modulo keeps it in range whatever value it held.
        contador = contador % 3 + 1;
        double* leituras[] = {&nPeso1, &nPeso2, &nPeso3};
        *leituras[contador - 1] = nPeso;
        if (contador == 3) contador = 0;
    }
    r.atualizaTara = !e.verifica_tara;
    r.mostraPesos = true;
    r.pesoBruto = nPeso;
    // A negative gross is clamped to 0 before the tare shown is subtracted; e.g. gross -0.3 and
    // tare 0.5 give net -0.5.
    r.pesoLiquido = (nPeso <= 0 ? 0 : nPeso) - taraMostrada;
    // Exact equality only: a tolerance between the readings is not the station's rule.
    if (nPeso1 == nPeso3) {
        // Unlike the serial readers, this confirmation does not check Nova_Pesagem.
        r.confirma = ResultadoLeitura::Confirma::Liga;
        r.confirmacaoAutomatica = true;  // the screen's automatic confirmation decides by its switch
    } else {
        desliga(r);
    }
    return r;
}

ResultadoLeitura LeitoresBalanca::Leitura(std::string_view mensagem, std::string_view modelo,
                                          const TParametrizacaoPeriferico& p, TBalanca& balanca, EstadoPesagem& e)
{
    // The generic routine wins over the model name when TipoRotinaBalanca is "G".
    if (p.TipoRotinaBalanca == "G") return LeituraGenerica(mensagem, balanca, e);
    std::string m(aparado(modelo));
    for (char& c : m) {
        // Only ASCII letters are raised to upper case.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    }
    if (m == "LIDER") return LeituraLider(mensagem, p, e);
    if (m == "TOLEDO") return LeituraToledo(mensagem, p, e);
    if (m == "LIBRATEK") return LeituraLibraTek(mensagem, p, e);
    if (m == "DIGITRON") return LeituraDigitron(mensagem, p, e);
    // An unknown model gives an empty result: nothing is shown and the confirmation is unchanged.
    return {};
}

}  // namespace zelor::devices
