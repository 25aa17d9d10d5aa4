#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelor::labels {

// One command of a ZPL text: its name ("FO", "BC", "A" for the font command, whose font letter
// leads `parametros`), the prefix it was written with (^ or ~), its parameters as written (line
// breaks taken out) and where it starts (line and column from 1, byte offset from 0).
struct ComandoZpl {
    char prefixo = '^';
    std::string nome;
    std::string parametros;
    int linha = 1;
    int coluna = 1;
    std::size_t posicao = 0;
};

// The commands of a ZPL text in order. Field data (^FD, ^FV) and comments (^FX) run to the next
// caret; every other command to the next caret or tilde.
std::vector<ComandoZpl> LeComandosZpl(std::string_view zpl);

// The comma-separated parameters of a command ("" for the ones left out).
std::vector<std::string> ParametrosZpl(const std::string& parametros);

// "^BC" at line 3, column 12: how a command is named to the layout's author.
std::string DescreveComando(const ComandoZpl& c);

}  // namespace zelor::labels
