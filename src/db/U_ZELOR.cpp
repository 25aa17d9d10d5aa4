/*
 * Single-statement database chores and UTF-8 text helpers for the station. Each database routine
 * builds a fresh Query through queryOn, binds its values by name, then opens or executes it. The
 * IN-list routines also lease the query's connection, so the rows and the connection's remembered
 * copy change under one lease. Text helpers count characters through charLength, and
 * AtivaBlocoTexto rewrites tagged comment blocks with findMark, SubstituiTexto and switchColons.
 */
#include "db/U_ZELOR.h"

#include "core/Texto.h"

#include "db/DbError.h"
#include "db/Identifier.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace zelor::U_ZELOR {

using texto::aparado;

namespace {

// Length in bytes of the UTF-8 character starting at s[i].
std::size_t charLength(std::string_view s, std::size_t i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is 4. A
    // continuation byte or any other lead counts as 1, and the min keeps a sequence cut off at the
    // end inside the text.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

std::string firstCharacters(std::string_view s, std::size_t count)
{
    std::size_t i = 0;
    // Counts characters, not bytes: firstCharacters("ação", 2) returns the 3 bytes of "aç".
    for (std::size_t n = 0; n < count && i < s.size(); ++n) i += charLength(s, i);
    return std::string(s.substr(0, i));
}

std::size_t characterCount(std::string_view s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += charLength(s, i)) ++n;
    return n;
}

void appendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Upper case of ASCII and Latin-1 letters in UTF-8 text; other characters unchanged.
std::string upperLatin(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = charLength(s, i);
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (n == 1 && c >= 'a' && c <= 'z') {
            out += static_cast<char>(c - 32);
        } else if (n == 2 && c == 0xC3) {
            // U+00E0..U+00FE (but not U+00F7) are the lower-case Latin-1 letters.
            const char32_t cp = 0xC0 + (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            // C3 A7 gives 0xE7, which is upper-cased to 0xC7 and re-encoded as C3 87; any other
            // byte after C3 is re-encoded unchanged.
            appendUtf8(out, (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) ? cp - 32 : cp);
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

db::Query queryOn(std::string_view database = "Data_Base")
{
    return db::Query(database);
}

}  // namespace

std::string BuscaParametrosSessao()
{
    auto q = queryOn();
    // The LIKE pattern matches names that start with the literal text *BDE*, and SubstituiTexto
    // removes that text, so "*BDE*USER" gives the key "USER".
    q.setSql("select * from zelor.zelor_session where name like '*BDE*%' order by n_value");
    q.open();
    std::string text;
    for (; !q.eof(); q.next()) {
        const std::string key = SubstituiTexto(q.field("NAME").toString(), "*BDE*", "");
        if (!text.empty()) text += '\n';
        text += key + "=" + q.field("C_VALUE").toString();
    }
    auto del = queryOn();
    del.setSql("delete from zelor.zelor_session where name like '*BDE*%'");
    del.execute();
    return text;
}

std::string UsuarioBanco()
{
    auto q = queryOn();
    // session_user: the login user, as Oracle's USER stays after a role is enabled.
    q.setSql("select session_user \"USER\" from dual");
    q.open();
    return q.field("USER").toString();
}

db::DateTime DataServidor()
{
    auto q = queryOn();
    q.setSql("SELECT localtimestamp(0) \"Data\" FROM DUAL");
    q.open();
    auto value = q.field("Data").toDateTime();
    if (!value) throw db::DbError("Data do servidor inválida.");
    return *value;
}

db::Variant EmpresaAtual()
{
    auto q = queryOn();
    q.setSql("select ZELOR.PKG_ZELOR_Get_Empresa() EMPRESA from dual");
    q.open();
    const db::Variant v = q.field("EMPRESA");
    if (v.isNull()) return v;
    return db::Variant(static_cast<long long>(*v.toInteger()));
}

std::string NomeEmpresa(double empresa)
{
    if (empresa <= 0) return "<Todas>";
    auto q = queryOn();
    q.setSql("select RAZAO_SOCIAL NOME from ZELOR_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    q.setFloat("empresa", empresa);
    q.open();
    if (q.isEmpty()) return {};
    return upperLatin(q.field("NOME").toString());
}

db::Variant BuscaValor(std::string_view tabela, std::string_view coluna, std::string_view colunaChave,
                       const db::Variant& valorChave, std::string_view condicaoExtra)
{
    // Each name is checked before it is spliced into the statement; only the table check passes
    // true, which the header ties to a schema-qualified name.
    const std::string table = db::checkedIdentifier("tabela", tabela, true);
    const std::string column = db::checkedIdentifier("coluna", coluna);
    const std::string keyColumn = db::checkedIdentifier("coluna", colunaChave);
    auto q = queryOn("data_base");
    // The key is always bound as parameter 1, while condicaoExtra is appended as written, inside
    // parentheses.
    std::vector<std::string> lines{"SELECT " + column + " FROM " + table + " WHERE " + keyColumn + " = :1"};
    if (!condicaoExtra.empty()) lines.push_back("AND (" + std::string(condicaoExtra) + ")");
    q.setSql(std::move(lines));
    // The key goes as text; a Null key is bound as Null (it finds no row, whatever the column's type).
    if (valorChave.isNull()) q.setNull("1");
    else q.setText("1", valorChave.toString());
    q.open();
    if (q.isEmpty()) return {};
    // Only the first column of the first row returned is used, even when several rows match; the
    // same holds in BuscaConfiguracao.
    return q.result().value(0, 0);
}

db::Variant BuscaConfiguracao(std::string_view coluna)
{
    auto q = queryOn();
    q.setSql("SELECT " + db::checkedIdentifier("coluna", coluna) + " FROM ZELOR.CONFIG_ZELOR");
    q.open();
    if (q.isEmpty()) return {};
    return q.result().value(0, 0);
}

double ProximoSequencial(std::string_view sequencia)
{
    const std::string name = aparado(sequencia);
    try {
        if (!db::isPlainIdentifier(name, true)) throw db::DbError("nome inválido");
        auto q = queryOn();
        // The name is bound and resolved by the server, never spliced into the statement.
        q.setSql("SELECT nextval(CAST(:sequencia AS regclass)) SEQUENCIAL FROM DUAL");
        q.setText("sequencia", name);
        q.open();
        const auto v = q.field("SEQUENCIAL").toDouble();
        if (!v) throw db::DbError("sem valor");
        return *v;
    } catch (const std::exception&) {
        throw db::DbError("Sequence " + name + " não existe!");
    }
}

void LimpaClausulaIn(int chave)
{
    auto q = queryOn();
    q.setSql("DELETE FROM ZELOR.CLAUSULA_IN WHERE CHAVE = :Chave");
    q.setInteger("Chave", chave);
    // The rows and the client's copy change together: a reconnection never falls between them.
    auto conexao = q.connection();
    auto unidade = conexao->lease();
    q.execute();
    // forgetList runs only after execute returned, so a failing delete throws first and leaves the
    // client's copy as it was; InsereClausulaIn follows the same order.
    conexao->forgetList(chave);
}

void InsereClausulaIn(int chave, const db::Variant& valor)
{
    std::string sql = "INSERT INTO ZELOR.CLAUSULA_IN ( CHAVE , ";
    std::string coluna;
    // The column follows the value's type; Boolean, Null and any type not listed reach the default
    // and throw before any query is built.
    switch (valor.type()) {
    case db::Variant::Type::Integer:
    case db::Variant::Type::Floating:
    case db::Variant::Type::Currency:
    case db::Variant::Type::Byte:
        sql += "NUMERO ) ";
        coluna = "NUMERO";
        break;
    case db::Variant::Type::DateTime:
        sql += "DATA )";
        coluna = "DATA";
        break;
    case db::Variant::Type::Text:
        sql += "CARACTER ) ";
        coluna = "CARACTER";
        break;
    default:
        throw db::DbError("Tipo de dado inválido!");
    }
    sql += "VALUES ( :CHAVE , :DADOS )";
    auto q = queryOn();
    q.setSql(sql);
    q.setInteger("CHAVE", chave);
    // The value is bound as text whatever its type, and that same toString text is what the
    // connection remembers.
    q.setText("DADOS", valor.toString());
    // A reconnected session puts the list back from this copy, which changes with the rows.
    auto conexao = q.connection();
    auto unidade = conexao->lease();
    q.execute();
    conexao->rememberListRow(chave, coluna, valor.toString());
}

std::string SubstituiTexto(std::string_view texto, std::string_view procura, std::string_view substitui)
{
    if (procura.empty()) return std::string(texto);
    std::string out;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = texto.find(procura, from);
        if (at == std::string_view::npos) break;
        out.append(texto.substr(from, at - from));
        out.append(substitui);
        // Searching resumes after the match, not after the replacement, so replacing "a" with "aa"
        // in "aa" gives "aaaa" and stops.
        from = at + procura.size();
    }
    out.append(texto.substr(from));
    return out;
}

void SubstituiTextoSQL(db::Query& query, std::string_view procura, std::string_view substitui)
{
    // Replacement runs line by line, so a search text that spans a line break is never found.
    std::vector<std::string> lines = query.sqlLines();
    for (auto& line : lines) line = SubstituiTexto(line, procura, substitui);
    query.setSql(std::move(lines));
}

namespace {

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Position of the first occurrence of mark at or after from; with checkBoundary, an occurrence
// that continues another name (the tail of a longer tag) does not count.
std::size_t findMark(const std::string& text, const std::string& mark, std::size_t from, bool checkBoundary)
{
    while (true) {
        const std::size_t at = text.find(mark, from);
        if (at == std::string::npos || !checkBoundary || at == 0 || !isNameChar(text[at - 1])) return at;
        from = at + 1;
    }
}

std::string switchColons(std::string_view block, bool ativa)
{
    std::string out;
    out.reserve(block.size() + 8);
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block[i] != ':') {
            out += block[i];
        } else if (ativa) {
            // "::" becomes ":", pair by pair from the left.
            out += ':';
            // Off doubles every colon and on halves each pair, so "a:b::c" switched off becomes
            // "a::b::::c" and switched on again returns "a:b::c".
            if (i + 1 < block.size() && block[i + 1] == ':') ++i;
        } else {
            out += "::";
        }
    }
    return out;
}

}  // namespace

std::string AtivaBlocoTexto(std::string texto, const std::vector<std::string>& tags, bool ativa)
{
    for (const std::string& tag : tags) {
        const std::string start = ativa ? "/*" + tag + "(R)" : "/*" + tag + "(I)*/";
        const std::string end = ativa ? tag + "(R)*/" : "/*" + tag + "(F)*/";
        const std::string newStart = ativa ? "/*" + tag + "(I)*/" : "/*" + tag + "(R)";
        const std::string newEnd = ativa ? "/*" + tag + "(F)*/" : tag + "(R)*/";
        std::size_t from = 0;
        while (true) {
            // A block runs from a start mark to the first end mark after it; an end mark that
            // comes before any start, or that is the tail of a longer tag's mark, is not one.
            const std::size_t s = findMark(texto, start, from, false);
            if (s == std::string::npos) break;
            const std::size_t e = findMark(texto, end, s + start.size(), ativa);
            if (e == std::string::npos) break;
            // Within the block every start mark is rewritten (the end mark found is the block's
            // first), and the colons switched.
            const std::string inner = switchColons(
                SubstituiTexto(std::string_view(texto).substr(s + start.size(), e - s - start.size()), start, newStart), ativa);
            const std::string block = newStart + inner + newEnd;
            texto = texto.substr(0, s) + block + texto.substr(e + end.size());
            // Scanning resumes after the rewritten block, so a start mark written inside it is not
            // read again.
            from = s + block.size();
        }
    }
    return texto;
}

void AtivaBlocoSQL(db::Query& query, const std::vector<std::string>& tags, bool ativa)
{
    query.setSql(std::string_view(AtivaBlocoTexto(query.sqlText(), tags, ativa)));
}

std::string EscolheNomeTerminal(const std::string& clientName, const std::string& nomeComputador)
{
    const std::string t = aparado(clientName);
    // The tests run on the trimmed name, so " PC1 " has 3 characters and falls back to the
    // computer name. The '?' and "ÿ" tests, and the name that is kept, use clientName as given.
    const bool useComputer = t.empty() || t == "Console" || t == "MS Sans Serif" || characterCount(t) < 4 ||
                             clientName.find('?') != std::string::npos ||
                             clientName.find("\xC3\xBF") != std::string::npos;  // "ÿ"
    return upperLatin(useComputer ? firstCharacters(nomeComputador, 15) : clientName);
}

std::string BuscaNomeTerminal()
{
    const char* client = std::getenv("ClientName");
    char host[256] = {};
    // The buffer is zero-filled and gethostname gets one byte less than its size, so the name
    // stays terminated; on failure the computer name is empty.
    if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
    return EscolheNomeTerminal(client ? client : "", host);
}

void AtualizaDataUtilizacaoLayout(std::string_view nomeBanco, double idLayout)
{
    auto q = queryOn(nomeBanco);
    // One call of the server routine stands for the anonymous block that records the use.
    q.setSql("SELECT zelor_ven.pkg_layout_exp_setar_data_utilizacao(:id_layout_exp)");
    q.setFloat("id_layout_exp", idLayout);
    q.open();
}

std::string HexParaTexto(std::string_view hex)
{
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0) break;
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    std::string out;
    // Each two bytes form one UTF-16 unit, low byte first, so "4100" gives 0x0041, "A". An odd
    // last digit or byte is dropped.
    const std::size_t units = bytes.size() / 2;
    for (std::size_t u = 0; u < units; ++u) {
        char32_t cp = bytes[2 * u] | (char32_t(bytes[2 * u + 1]) << 8);
        // A high surrogate joins a following low one: D83D then DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600.
        if (cp >= 0xD800 && cp <= 0xDBFF && u + 1 < units) {
            const char32_t low = bytes[2 * u + 2] | (char32_t(bytes[2 * u + 3]) << 8);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                ++u;
            }
        }
        if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;  // a lone surrogate
        appendUtf8(out, cp);
    }
    return out;
}

std::string ValorAposIgual(std::string_view texto)
{
    const std::size_t eq = texto.find('=');
    // The cut counts UTF-8 characters, and only the first '=' splits, so "a=b=c" gives "b=c".
    return firstCharacters(eq == std::string_view::npos ? texto : texto.substr(eq + 1), 22);
}

}  // namespace zelor::U_ZELOR
