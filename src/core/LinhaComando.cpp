/*
 * Parses the station programs' command line with QCommandLineParser, answers --help and --version
 * itself, and turns every bad argument into one message on the standard error plus
 * kSaidaArgumentos. The constructor registers the caller's options beside help and version.
 * analisa runs first; inteiro, decimal and umDe then read values through leInteiro and leDecimal
 * and report through erro.
 */
#include "core/LinhaComando.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zelor::cli {

namespace {

// Converted to the local 8-bit encoding and flushed at once, so the text is out even if the
// program ends right after.
void escreve(FILE* saida, const QString& texto)
{
    const QByteArray bytes = texto.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), saida);
    std::fflush(saida);
}

// One-letter names get "-", longer ones "--", so {"h","help"} gives "-h, --help", plus " <name>"
// when the option takes a value.
QString nomes(const QCommandLineOption& opcao)
{
    QStringList partes;
    for (const QString& n : opcao.names()) partes << (n.size() == 1 ? "-" + n : "--" + n);
    QString s = partes.join(", ");
    if (!opcao.valueName().isEmpty()) s += " <" + opcao.valueName() + ">";
    return s;
}

}  // namespace

QString versao()
{
    return QStringLiteral(ZELOR_VERSION);
}

QString textoAjuda(const Programa& programa, const QList<QCommandLineOption>& opcoes)
{
    QString t = "Uso: " + programa.nome + " " + programa.uso + "\n\n" + programa.descricao.trimmed() + "\n\nOpções:\n";
    QList<QPair<QString, QString>> linhas{{"-h, --help", "Mostra esta ajuda e termina."},
                                          {"--version", "Mostra a versão e termina."}};
    for (const QCommandLineOption& o : opcoes) {
        QString d = o.description();
        if (!o.defaultValues().isEmpty()) d += " Padrão: " + o.defaultValues().join(' ') + ".";
        linhas.append({nomes(o), d});
    }
    // Names are padded to the longest plus two spaces so the descriptions form one column.
    qsizetype largura = 0;
    for (const auto& [n, d] : linhas) largura = std::max(largura, n.size());
    for (const auto& [n, d] : linhas) t += "  " + n.leftJustified(largura + 2) + d + "\n";
    t += "\nCódigos de saída:\n" + programa.saidas.trimmed() + "\n";
    return t;
}

QStringList argumentos(int argc, char** argv)
{
    QStringList lista;
    for (int i = 0; i < argc; ++i) lista << QString::fromLocal8Bit(argv[i]);
    return lista;
}

LinhaComando::LinhaComando(Programa programa, QList<QCommandLineOption> opcoes, int posicionais)
    : programa_(std::move(programa)), opcoes_(std::move(opcoes)), posicionais_(posicionais)
{
    // So "-version" is read as "--version" rather than as the letters v, e, r and so on.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions(opcoes_);
    parser_.addOption({{"h", "help"}, "ajuda"});
    parser_.addOption({"version", "versão"});
}

std::optional<int> LinhaComando::analisa(const QStringList& argumentos)
{
    const bool lidos = parser_.parse(argumentos);
    // Help and version answer even beside other mistakes: they are what a person asks first.
    if (parser_.isSet("help")) {
        escreve(stdout, textoAjuda(programa_, opcoes_));
        return kSaidaOk;
    }
    if (parser_.isSet("version")) {
        escreve(stdout, programa_.nome + " " + versao() + "\n");
        return kSaidaOk;
    }
    // Checked before the missing-value failure so the message names the mistyped word; only the
    // first unknown one is reported.
    if (!parser_.unknownOptionNames().isEmpty()) {
        const QString n = parser_.unknownOptionNames().first();
        return erro("opção desconhecida: " + QString(n.size() == 1 ? "-" : "--") + n);
    }
    if (!lidos) return erro("falta o valor de uma opção (" + parser_.errorText() + ")");
    // value(posicionais_) is the first word past the allowed count; with none allowed, the first
    // extra word.
    if (parser_.positionalArguments().size() > posicionais_)
        return erro("argumento inesperado: \"" + parser_.positionalArguments().value(posicionais_) + "\"");
    return std::nullopt;
}

int LinhaComando::erro(const QString& mensagem) const
{
    escreve(stderr, programa_.nome + ": " + mensagem + "\n" + "Veja " + programa_.nome + " --help.\n");
    return kSaidaArgumentos;
}

std::optional<qint64> leInteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok, 10);
    // A number beyond the qint64 range fails toLongLong and is reported like text that is not a
    // number.
    if (!ok || texto.trimmed().isEmpty()) return std::nullopt;
    return n;
}

std::optional<double> leDecimal(const QString& texto)
{
    QString t = texto.trimmed();
    // A comma becomes the point, so "12,345" and "12.345" both read as 12.345.
    t.replace(',', '.');
    bool ok = false;
    const double d = t.toDouble(&ok);
    // Exponent forms such as "1e3", infinities and NaN are refused.
    if (!ok || t.isEmpty() || t.contains('e', Qt::CaseInsensitive) || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::optional<qint64> LinhaComando::inteiro(const QString& nome, qint64 minimo, qint64 maximo) const
{
    // An option not given yields its default here, so the default goes through the same range
    // check.
    const QString texto = parser_.value(nome);
    const auto n = leInteiro(texto);
    if (!n || *n < minimo || *n > maximo) {
        erro("--" + nome + " espera um número inteiro de " + QString::number(minimo) + " a " + QString::number(maximo) +
             ", não \"" + texto + "\"");
        return std::nullopt;
    }
    return n;
}

std::optional<double> LinhaComando::decimal(const QString& nome, double minimo, double maximo) const
{
    const QString texto = parser_.value(nome);
    const auto d = leDecimal(texto);
    if (!d || *d < minimo || *d > maximo) {
        erro("--" + nome + " espera um número de " + QString::number(minimo) + " a " + QString::number(maximo) + ", não \"" +
             texto + "\"");
        return std::nullopt;
    }
    return d;
}

std::optional<QString> LinhaComando::umDe(const QString& nome, const QStringList& palavras) const
{
    const QString texto = parser_.value(nome);
    // The match is exact and case-sensitive: "Sim" does not match "sim".
    if (!palavras.contains(texto)) {
        erro("--" + nome + " espera um de: " + palavras.join(", ") + "; não \"" + texto + "\"");
        return std::nullopt;
    }
    return texto;
}

}  // namespace zelor::cli
