#pragma once

// The command line of the host and the tools: options checked before any window or connection
// exists, so that --help and --version answer without a display, and every wrong argument ends
// the program with a message naming it and one exit code.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace zelor::cli {

// Exit codes common to every program of the station.
constexpr int kSaidaOk = 0;
constexpr int kSaidaArgumentos = 64;  // a wrong argument (as sysexits' EX_USAGE)

struct Programa {
    QString nome;       // the program's name, as typed
    QString uso;        // the usage line after the name
    QString descricao;  // what it does, a few lines
    QString saidas;     // the exit codes, one per line ("0  ...")
};

// The version of the station, the same for the host, the module and the tools.
QString versao();

// The help text: usage, description, options and exit codes.
QString textoAjuda(const Programa& programa, const QList<QCommandLineOption>& opcoes);

class LinhaComando {
public:
    // `posicionais`: how many words that are not options the program takes (files, counts).
    LinhaComando(Programa programa, QList<QCommandLineOption> opcoes, int posicionais = 0);

    // Reads the arguments (argv[0] first). --help and --version are answered on the standard
    // output; unknown options, missing values and words that are not options are reported on the
    // standard error. Returns the exit code when the program must end now.
    std::optional<int> analisa(const QStringList& argumentos);

    bool isSet(const QString& nome) const { return parser_.isSet(nome); }
    QString value(const QString& nome) const { return parser_.value(nome); }
    QStringList values(const QString& nome) const { return parser_.values(nome); }
    QStringList posicionais() const { return parser_.positionalArguments(); }

    // The option's value as a whole number in [minimo, maximo]; otherwise a message on the
    // standard error and no value. An option not given takes its default value.
    std::optional<qint64> inteiro(const QString& nome, qint64 minimo, qint64 maximo) const;
    // The option's value as a decimal number ("12.345" or "12,345") in [minimo, maximo].
    std::optional<double> decimal(const QString& nome, double minimo, double maximo) const;
    // The option's value as one of the words given.
    std::optional<QString> umDe(const QString& nome, const QStringList& palavras) const;

    // Reports a wrong argument the way the checks above do and returns kSaidaArgumentos.
    int erro(const QString& mensagem) const;

private:
    Programa programa_;
    QList<QCommandLineOption> opcoes_;
    QCommandLineParser parser_;
    int posicionais_ = 0;
};

// The arguments of main() as the parser reads them.
QStringList argumentos(int argc, char** argv);

// Reads a whole number or a decimal number written in full (no trailing words, nothing empty).
std::optional<qint64> leInteiro(const QString& texto);
std::optional<double> leDecimal(const QString& texto);

}  // namespace zelor::cli
