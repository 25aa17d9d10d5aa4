/*
 * Reads scanned label texts by fixed character positions. Every numeric field goes through
 * inteiroValido, so a malformed field throws std::runtime_error, while a text that is too short
 * gives std::nullopt.
 */
#include "production/produto/EtiquetasLidas.h"

#include "core/FormatSettings.h"
#include "core/Traducao.h"

#include <QRegularExpression>

#include <stdexcept>

namespace zelor::production {

double inteiroValido(const QString& texto)
{
    bool ok = false;
    // toLongLong rejects empty text and values beyond 64 bits; both end in the throw.
    const qlonglong valor = texto.trimmed().toLongLong(&ok);
    if (!ok) throw std::runtime_error(zelor::tr("'%1' não é um valor inteiro válido.", {texto.toStdString()}));
    return static_cast<double>(valor);
}

std::optional<TEtiquetaPorcionado> leEtiquetaPorcionado(const QString& texto)
{
    const QString t = texto.trimmed();
    // Only the length gives nullopt; a 32-character text with letters in a digit field throws
    // instead.
    if (t.size() < 32) return std::nullopt;
    TEtiquetaPorcionado e;
    e.codigoProduto = inteiroValido(t.mid(1, 8));
    // Grams to kilograms: "001250" gives 1.25.
    e.pesoBruto = inteiroValido(t.mid(9, 6)) / 1000.0;
    e.pesoLiquido = inteiroValido(t.mid(15, 6)) / 1000.0;
    e.quantidadePeca = static_cast<int>(inteiroValido(t.mid(21, 3)));
    const QString data = t.mid(24, 2) + "/" + t.mid(26, 2) + "/" + t.mid(28, 4);
    const auto dia = StrToDate(data.toStdString());
    if (!dia) throw std::runtime_error(zelor::tr("'%1' não é uma data válida.", {data.toStdString()}));
    e.dataProducao = *dia;
    return e;
}

double produtoEtiquetaInterna(const QString& codigo)
{
    // The length is not checked here, so callers check for 22 characters first.
    return inteiroValido(codigo.mid(10, 8));
}

bool codigoDeProduto(const QString& texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    // The pattern is anchored, so an empty text or one containing a blank fails.
    return digitos.match(texto).hasMatch();
}

std::optional<EtiquetaOrdem> leEtiquetaOrdem(const QString& texto)
{
    const QString t = texto.trimmed();
    EtiquetaOrdem e;
    e.tipo = t.left(2);
    if (e.tipo == "OP") {
        if (t.size() < 11) return std::nullopt;
        e.idTabelaPcp = inteiroValido(t.mid(2, 9));
    } else {
        // Text not starting with "OP" must be a whole integer, or the call throws.
        e.idTabelaPcp = inteiroValido(t);
    }
    e.codigoProduto = t.mid(11);
    if (e.tipo == "OP" && !e.codigoProduto.trimmed().isEmpty() && !codigoDeProduto(e.codigoProduto.trimmed())) return std::nullopt;
    return e;
}

}  // namespace zelor::production
