/*
 * Splits ZPL text into commands, one scan byte by byte that counts lines and columns so each
 * command knows where it began. ParametrosZpl then splits a command's parameter text at commas,
 * and DescreveComando names a command with its line and column for messages.
 */
#include "labels/Zpl.h"

#include <cctype>

namespace zelor::labels {

std::vector<ComandoZpl> LeComandosZpl(std::string_view zpl)
{
    std::vector<ComandoZpl> out;
    int linha = 1, coluna = 1;
    std::size_t i = 0;
    auto avanca = [&] {
        if (zpl[i] == '\n') {
            ++linha;
            coluna = 1;
        } else {
            ++coluna;
        }
        ++i;
    };
    while (i < zpl.size()) {
        if (zpl[i] != '^' && zpl[i] != '~') {
            avanca();
            continue;
        }
        ComandoZpl c;
        c.prefixo = zpl[i];
        c.linha = linha;
        c.coluna = coluna;
        c.posicao = i;
        avanca();
        // Only ^A takes a one-letter name, so its font letter stays in the parameters: "^A0N,30"
        // gives name "A" and parameters "0N,30". Every other command takes two letters.
        const std::size_t tamanhoNome = (c.prefixo == '^' && i < zpl.size() && std::toupper(static_cast<unsigned char>(zpl[i])) == 'A') ? 1 : 2;
        // A prefix ends the name early, so "^~XA" gives a "^" command with an empty name.
        for (std::size_t k = 0; k < tamanhoNome && i < zpl.size() && zpl[i] != '^' && zpl[i] != '~'; ++k) {
            c.nome += static_cast<char>(std::toupper(static_cast<unsigned char>(zpl[i])));
            avanca();
        }
        const bool dados = c.prefixo == '^' && (c.nome == "FD" || c.nome == "FV" || c.nome == "FX");
        // Field data and comments run past tildes, so a "~" inside ^FD text stays part of the
        // data.
        while (i < zpl.size() && zpl[i] != '^' && (dados || zpl[i] != '~')) {
            if (zpl[i] != '\r' && zpl[i] != '\n') c.parametros += zpl[i];
            avanca();
        }
        out.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> ParametrosZpl(const std::string& parametros)
{
    // Starting with one empty entry makes "" give one empty parameter and "a,,b" give "a", "" and
    // "b".
    std::vector<std::string> out(1);
    for (char ch : parametros) {
        if (ch == ',')
            out.emplace_back();
        else
            out.back() += ch;
    }
    return out;
}

std::string DescreveComando(const ComandoZpl& c)
{
    return std::string(1, c.prefixo) + c.nome + " (" + std::to_string(c.linha) + ":" + std::to_string(c.coluna) + ")";
}

}  // namespace zelor::labels
