/*
 * Works with libpq connection options: picks the server-choosing ones out of an open session,
 * writes option lists in keyword form, rewrites any connection string or URI in that form, and
 * formats host and port lists for messages. Option arrays from PQconninfo and PQconninfoParse are
 * held in Opcoes, which frees them with PQconninfoFree. entreAspas quotes values as the keyword
 * form needs.
 */
#include "db/Servidor.h"

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>

namespace zelor::db {

namespace {

// The options that choose the server, in the order libpq documents them.
constexpr const char* kOpcoesDoServidor[] = {"host",    "hostaddr",    "port",   "dbname", "target_session_attrs",
                                             "sslmode", "sslrootcert", "sslcrl", "requirepeer"};

struct LiberaOpcoes {
    void operator()(PQconninfoOption* o) const { PQconninfoFree(o); }
};
using Opcoes = std::unique_ptr<PQconninfoOption, LiberaOpcoes>;

std::string entreAspas(const std::string& valor)
{
    // Empty values and values with blanks, quotes or backslashes are single-quoted with backslash
    // escapes: "a b" becomes 'a b', empty becomes ''.
    const bool simples = !valor.empty() && valor.find_first_of(" \t\n'\\") == std::string::npos;
    if (simples) return valor;
    std::string out = "'";
    for (char c : valor) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

std::vector<std::string> partes(const std::string& lista)
{
    std::vector<std::string> out;
    std::size_t inicio = 0;
    while (true) {
        const std::size_t virgula = lista.find(',', inicio);
        // Empty pieces are kept: "a,,b" gives "a", "", "b" and "" gives one empty piece.
        out.push_back(lista.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio));
        if (virgula == std::string::npos) return out;
        inicio = virgula + 1;
    }
}

}  // namespace

OpcoesConexao opcoesServidor(const pg_conn* sessao)
{
    OpcoesConexao out;
    if (!sessao) return out;
    // PQconninfo takes a non-const connection, hence the cast.
    const Opcoes opcoes(PQconninfo(const_cast<pg_conn*>(sessao)));
    if (!opcoes) return out;
    // The outer loop over the fixed keys gives the output that order, not libpq's; options without
    // a value are skipped.
    for (const char* chave : kOpcoesDoServidor) {
        // libpq ends the option array with an entry whose keyword is null.
        for (const PQconninfoOption* o = opcoes.get(); o->keyword; ++o) {
            if (std::string(o->keyword) == chave && o->val && *o->val) out.emplace_back(chave, o->val);
        }
    }
    return out;
}

std::string emPalavrasChave(const OpcoesConexao& opcoes)
{
    std::string out;
    for (const auto& [chave, valor] : opcoes) {
        if (!out.empty()) out += ' ';
        out += chave + "=" + entreAspas(valor);
    }
    return out;
}

std::string conninfoEmPalavrasChave(const std::string& conninfo)
{
    char* erro = nullptr;
    const Opcoes opcoes(PQconninfoParse(conninfo.c_str(), &erro));
    if (!opcoes) {
        const std::string texto = erro ? erro : "sem memória";
        PQfreemem(erro);
        throw std::invalid_argument(texto);
    }
    OpcoesConexao lidas;
    for (const PQconninfoOption* o = opcoes.get(); o->keyword; ++o)
        if (o->val) lidas.emplace_back(o->keyword, o->val);
    return emPalavrasChave(lidas);
}

std::string listaServidores(const std::string& hosts, const std::string& portas)
{
    if (hosts.empty()) return {};
    const auto h = partes(hosts);
    const auto p = partes(portas);
    std::string out;
    for (std::size_t i = 0; i < h.size(); ++i) {
        // One port for every host, or one port each (libpq's rule).
        const std::string porta = p.size() == h.size() ? p[i] : p.size() == 1 ? p[0] : std::string();
        if (!out.empty()) out += ", ";
        // An empty host entry is shown as "(local)".
        out += h[i].empty() ? "(local)" : h[i];
        if (!porta.empty()) out += ":" + porta;
    }
    return out;
}

}  // namespace zelor::db
