/*
 * Turns a field-record label layout into printable text by generating and running SQL.
 * ComposicaoLayoutCampos first opens the base query to learn its column types. It then reads the
 * layout's fields in record and field order and asks ExpressaoCampo for one select expression per
 * field. Those expressions are wrapped around the base query as an inline view. The rows are
 * either written to the print file, one line per record, or, when any field is Unicode,
 * concatenated and sent straight to the printer. Failures inside are returned as a
 * ResultadoComposicao with the operator's message rather than thrown.
 */
#include "labels/ComposicaoLayout.h"

#include "core/Texto.h"
#include "core/Traducao.h"

#include "db/Identifier.h"
#include "db/Query.h"
#include "db/SqlParameters.h"
#include "db/U_ZELOR.h"
#include "labels/SaidaImpressora.h"

#include <fstream>

namespace zelor::labels {

using texto::maiusculas;
using texto::vazio;
using texto::aparado;
using db::quotedIdentifier;
using db::quotedLiteral;

std::string ConsultaBaseCampos(const std::string& sqlLayout, const std::string& sqlFixaImpressao)
{
    return vazio(sqlFixaImpressao) ? sqlLayout : aparado(sqlFixaImpressao);
}

std::string MensagemErroLayout(double idLayout, const std::string& descricao, const std::string& erro)
{
    return tr("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n%1 - %2!\n\n%3", {db::Variant(idLayout).toString(), descricao, erro});
}

std::string ExpressaoCampo(const CampoLayout& c, db::Variant::Type tipoColuna)
{
    // Every field of one record gets the same alias, e.g. X1, X1, X2. The print-file loop starts a
    // new line whenever the column name (up to any '_') changes, so those three columns give two
    // lines. The UNICODE suffix marks columns to decode.
    const std::string A = "X" + std::to_string(c.ordemRegistro) + (c.tipo == "U" ? "UNICODE" : "");
    const std::string W = std::to_string(c.tamanho);
    const std::string F = quotedLiteral(c.formato);
    const std::string C = quotedIdentifier(c.conteudo);
    // This is passed as TO_CHAR's third argument, so numbers use ',' for decimals and '.' for
    // grouping whatever the session settings are. The doubled quotes escape quotes inside the SQL
    // literal.
    const std::string nls = "'NLS_NUMERIC_CHARACTERS='',.'''";
    std::string e;
    if (c.tipo != "V" && c.tipo != "U") {
        // Any type other than V or U is a constant: CONTEUDO becomes a quoted literal, either
        // trimmed or, in a fixed record, right-padded to TAMANHO.
        e = c.eliminaEspacoVazio ? "TRIM(" + quotedLiteral(c.conteudo) + ")" : (c.fixo ? "RPAD(" + quotedLiteral(c.conteudo) + ", " + W + ")" : quotedLiteral(c.conteudo));
    } else if (tipoColuna == db::Variant::Type::Integer || tipoColuna == db::Variant::Type::Floating) {
        const std::string num = "TO_CHAR(" + C + ", " + F + ", " + nls + ")";
        // In a fixed record the formatted number is trimmed before padding, e.g. tamanho 8 gives
        // RPAD(TRIM(TO_CHAR(...)), 8), so any leading blanks from the format do not eat into the
        // width.
        if (c.fixo) e = c.eliminaEspacoVazio ? "TRIM(" + num + ")" : "RPAD(TRIM(" + num + "), " + W + ")";
        else e = c.eliminaEspacoVazio ? "TRIM( " + num + ")" : num;
    } else if (tipoColuna == db::Variant::Type::DateTime) {
        const std::string data = "TO_CHAR(" + C + " , " + F + ")";
        if (c.fixo) e = c.eliminaEspacoVazio ? "TRIM(" + data + ")" : "RPAD(" + data + ", " + W + ")";
        else e = c.eliminaEspacoVazio ? "TRIM( " + data + ")" : data;
    } else if (tipoColuna == db::Variant::Type::Text) {
        if (c.fixo) e = c.eliminaEspacoVazio ? "TRIM(" + C + ")" : "RPAD(" + C + ", " + W + ")";
        else e = c.eliminaEspacoVazio ? "TRIM(" + C + ")" : C;
    } else {
        return {};  // a column of another type contributes nothing
    }
    return " " + e + " AS " + A;
}

ResultadoComposicao ComposicaoLayoutCampos(double idLayout, const std::string& descricao, const std::string& sqlLayout,
                                           const std::string& sqlFixaImpressao, const TParametrosEtiquetaList& parametros,
                                           const std::string& arquivo, const std::string& porta, std::string_view banco)
{
    ResultadoComposicao r;
    const std::string base = ConsultaBaseCampos(sqlLayout, sqlFixaImpressao);
    // Binds only the parameters each query actually names, taking their values from the job's
    // list. Names the list does not hold are not bound here.
    auto liga = [&](db::Query& q) {
        for (const auto& nome : q.parameterNames())
            if (auto p = parametros.GetParam(nome)) q.bind(nome, ValorParametro(nome, *p));
    };
    try {
        db::Query consultaBase(banco);
        consultaBase.setSql(std::string_view(base));
        liga(consultaBase);
        // The base query is opened here only to read its column names and types, which decide each
        // V or U field's expression.
        const db::Result& colunasBase = consultaBase.open();

        db::Query campos(banco);
        campos.setSql({"SELECT r.ordem ordem_registro, l.ID_LAYOUT_EXP_CAMPO, l.ID_LAYOUT_EXP_REGISTRO, l.ORDEM, l.TIPO, l.FORMATO,",
                       "       l.TAMANHO, l.CONTEUDO, l.NOME, l.ELIMINA_ESPACO_VAZIO, r.FIXO",
                       "  FROM ZELOR_VEN.LAYOUT_EXP_CAMPO l, zelor_ven.layout_exp_registro r",
                       " WHERE l.id_layout_exp_registro = r.id_layout_exp_registro AND r.id_layout_exp = :id_layout_exp",
                       " ORDER BY r.ordem, l.ordem"});
        campos.setFloat("id_layout_exp", idLayout);
        campos.open();
        std::vector<std::string> expressoes;
        bool unicode = false;
        for (; !campos.eof(); campos.next()) {
            CampoLayout c;
            // A null record order or size becomes 0.
            c.ordemRegistro = static_cast<int>(campos.field("ordem_registro").toInteger().value_or(0));
            c.tipo = maiusculas(campos.field("TIPO").toString());
            c.formato = campos.field("FORMATO").toString();
            c.tamanho = static_cast<int>(campos.field("TAMANHO").toInteger().value_or(0));
            c.conteudo = campos.field("CONTEUDO").toString();
            // Only an exact 1 sets the flag; null or any other value leaves it false.
            c.eliminaEspacoVazio = campos.field("ELIMINA_ESPACO_VAZIO").toInteger() == 1;
            c.fixo = campos.field("FIXO").toInteger() == 1;
            if (c.tipo == "U") unicode = true;
            db::Variant::Type tipo = db::Variant::Type::Text;
            if (c.tipo == "V" || c.tipo == "U") {
                // Only column fields are looked up. A name missing from the base query throws, and
                // the outer catch turns that into an Erro result.
                const int indice = colunasBase.columnIndex(c.conteudo);
                if (indice < 0) throw std::runtime_error(tr("Campo '%1' não existe na consulta do layout.", {c.conteudo}));
                tipo = colunasBase.columnType(indice);
            }
            const std::string e = ExpressaoCampo(c, tipo);
            if (!e.empty()) expressoes.push_back(e);
        }

        std::string sql;
        if (expressoes.empty()) {
            // With no usable field, the generated query still returns one row per base row, so an
            // empty base result is still reported as SemLinhas.
            sql = "SELECT NULL LINHA FROM (" + base + ") q";
        } else {
            sql = "SELECT " + expressoes.front();
            for (std::size_t i = 1; i < expressoes.size(); ++i) sql += ",\n" + expressoes[i];
            sql += "   FROM (" + base + ") q";
        }
        db::Query gerada(banco);
        gerada.setSql(std::string_view(sql));
        // The base query is embedded as inline view q, so its bind parameters have to be bound
        // again on the generated query.
        liga(gerada);
        const db::Result& linhas = gerada.open();

        if (linhas.rowCount() == 0) {
            r.situacao = ResultadoComposicao::Situacao::SemLinhas;
            r.mensagem = MensagemSemLinhas(idLayout, parametros);
            return r;
        }
        // With any Unicode field, no file is written. Every value of every row is concatenated
        // without line breaks, UNICODE columns are passed through HexParaTexto, and the text goes
        // to the printer port.
        if (unicode) {
            std::string texto;
            for (int row = 0; row < linhas.rowCount(); ++row) {
                for (int col = 0; col < linhas.columnCount(); ++col) {
                    const std::string v = linhas.value(row, col).toString();
                    texto += maiusculas(linhas.columnName(col)).find("UNICODE") != std::string::npos ? U_ZELOR::HexParaTexto(v) : v;
                }
            }
            try {
                EnviaImpressora(texto, porta);
                r.situacao = ResultadoComposicao::Situacao::EnviadaUnicode;
            } catch (const FalhaImpressao& e) {
                r.situacao = ResultadoComposicao::Situacao::NaoEnviada;
                r.mensagem = e.what();
            }
            return r;
        }
        // trunc empties the reserved print file before writing, and binary mode keeps the CR LF
        // bytes exactly as written.
        std::ofstream out(arquivo, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error(tr("Não foi possível gravar o arquivo de impressão %1.", {arquivo}));
        auto registro = [&](int col) {
            const std::string nome = maiusculas(linhas.columnName(col));
            return nome.substr(0, nome.find('_'));
        };
        for (int row = 0; row < linhas.rowCount(); ++row) {
            std::string linha;
            std::string atual = linhas.columnCount() > 0 ? registro(0) : std::string();
            for (int col = 0; col < linhas.columnCount(); ++col) {
                // Closes the previous record's line when the alias prefix changes. The last line
                // of each row is written after the loop.
                if (registro(col) != atual) {
                    out << utf8ParaLatin1(aparado(linha)) << "\r\n";
                    linha.clear();
                    atual = registro(col);
                }
                linha += linhas.value(row, col).toString();
            }
            out << utf8ParaLatin1(aparado(linha)) << "\r\n";
        }
        // The flush result is checked so that a failed write surfaces as Erro instead of leaving a
        // short file.
        if (!out.flush()) throw std::runtime_error(tr("Não foi possível gravar o arquivo de impressão %1.", {arquivo}));
        r.situacao = ResultadoComposicao::Situacao::Composta;
        return r;
    } catch (const std::exception& e) {
        r.situacao = ResultadoComposicao::Situacao::Erro;
        r.mensagem = MensagemErroLayout(idLayout, descricao, e.what());
        return r;
    }
}

}  // namespace zelor::labels
