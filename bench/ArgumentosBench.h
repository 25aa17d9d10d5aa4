#pragma once

// The command line of a bench program, read before anything starts as every program of the
// station reads its own: --help (what it measures, its arguments, the exit codes) and --version
// answer at once without a database or a display, and a wrong argument is named and ends the
// program with exit code 64. The words that are not options (counts, files) stay where the
// program reads them, in argv.

#include "core/LinhaComando.h"

#include <algorithm>
#include <optional>

namespace zelor::bench {

// Returns the exit code when the program must end now. `posicionais` is how many words the
// program takes; `opcoes` the options it reads itself. Arguments of Google Benchmark
// (--benchmark_...) are left to it when `bibliotecaBenchmark` is true.
inline std::optional<int> leArgumentos(int argc, char** argv, const char* nome, const char* uso, const char* descricao,
                                       int posicionais, const QList<QCommandLineOption>& opcoes = {},
                                       bool bibliotecaBenchmark = false)
{
    QStringList argumentos = cli::argumentos(argc, argv);
    if (bibliotecaBenchmark)
        argumentos.erase(std::remove_if(argumentos.begin() + 1, argumentos.end(),
                                        [](const QString& a) { return a.startsWith("--benchmark_"); }),
                         argumentos.end());
    cli::LinhaComando linha({nome, uso, descricao,
                             "  0   medido (e as conferências passaram)\n"
                             "  1   a medição não pôde ser feita ou uma conferência falhou\n"
                             " 64   argumento inválido"},
                            opcoes, posicionais);
    if (auto saida = linha.analisa(argumentos)) return saida;
    // The first word is a count (rounds, boxes) wherever a program takes one.
    const QStringList palavras = linha.posicionais();
    if (!palavras.isEmpty() && (!cli::leInteiro(palavras.first()) || *cli::leInteiro(palavras.first()) < 1))
        return linha.erro("\"" + palavras.first() + "\" não é um número inteiro positivo");
    return std::nullopt;
}

}  // namespace zelor::bench
