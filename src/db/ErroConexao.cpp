#include "db/ErroConexao.h"

#include "core/Traducao.h"
#include "db/Servidor.h"

#include <libpq-fe.h>


namespace zelor::db {

namespace {

std::string limpo(const char* texto)
{
    std::string s = texto ? texto : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string naoAlcancado()
{
    return tr("O servidor do banco de dados não respondeu ou recusou a conexão. Confira se ele está ligado e se a rede desta estação chega a ele; se continuar, chame o TI.");
}

// The server's "database ... does not exist", in the languages its messages come in: the
// database's name and the words "does not exist".
bool bancoInexistente(const std::string& detalhe, const std::string& banco)
{
    if (banco.empty() || detalhe.find(banco) == std::string::npos) return false;
    for (const char* t : {"does not exist", "não existe", "no existe"})
        if (detalhe.find(t) != std::string::npos) return true;
    return false;
}

// The servers of a connection that lists several (a pair of nodes), for the operator's text;
// empty for a single server.
std::string servidoresDaLista(pg_conn* c)
{
    std::string hosts, portas;
    for (const auto& [chave, valor] : opcoesServidor(c)) {
        if (chave == "host") hosts = valor;
        if (chave == "port") portas = valor;
    }
    if (hosts.find(',') == std::string::npos) return {};
    return listaServidores(hosts, portas);
}

}  // namespace

ErroSessao erroConexao(const pg_conn* sessao)
{
    auto* c = const_cast<pg_conn*>(sessao);
    ErroSessao e;
    e.detalhe = c ? limpo(PQerrorMessage(c)) : "sem memória para a conexão";
    if (!c) {
        e.operador = tr("Não foi possível conectar ao banco de dados; chame o TI.");
    } else if (bancoInexistente(e.detalhe, "\"" + limpo(PQdb(c)) + "\"") ||
               bancoInexistente(e.detalhe, "«" + limpo(PQdb(c)) + "»")) {
        e.operador = tr("O banco de dados \"%1\" não existe neste servidor. Confira a configuração da estação; se continuar, chame o TI.",
                        {limpo(PQdb(c))});
    } else if (PQconnectionNeedsPassword(c)) {
        e.operador = tr("O banco de dados pede a senha do usuário \"%1\" e nenhuma foi informada. Informe a senha; se continuar, chame o TI.",
                        {limpo(PQuser(c))});
    } else if (PQconnectionUsedPassword(c)) {
        // The server asked for the password and then refused: a wrong password or user (the
        // server does not say which, on purpose).
        e.operador = tr("Usuário ou senha não conferem (usuário \"%1\"). Confira a senha e tente de novo; se continuar, chame o TI.",
                        {limpo(PQuser(c))});
    } else if (const std::string lista = servidoresDaLista(c); !lista.empty()) {
        e.operador = tr("Nenhum dos servidores do banco de dados (%1) respondeu como servidor principal ou aceitou a conexão. Confira se eles estão ligados e se a rede desta estação chega a eles; se continuar, chame o TI.",
                        {lista});
    } else {
        e.operador = naoAlcancado();
    }
    return e;
}

ErroSessao erroPreparo(const pg_conn* sessao, const pg_result* resultado)
{
    auto* c = const_cast<pg_conn*>(sessao);
    auto* r = const_cast<pg_result*>(resultado);
    ErroSessao e;
    e.detalhe = r ? limpo(PQresultErrorMessage(r)) : "";
    if (e.detalhe.empty() && c) e.detalhe = limpo(PQerrorMessage(c));
    const std::string estado = r ? limpo(PQresultErrorField(r, PG_DIAG_SQLSTATE)) : "";
    if (!c || PQstatus(c) != CONNECTION_OK) {
        e.operador = naoAlcancado();
    } else if (estado == "3F000" || estado == "42883" || estado == "42P01") {
        // No schema, routine or table of the station: the database is not the station's, or its
        // schema was never installed.
        e.operador = tr("O banco de dados \"%1\" não tem o sistema da estação instalado. Instale o esquema (scripts/install-schema.sh) ou confira o banco na configuração da estação; se continuar, chame o TI.",
                        {limpo(PQdb(c))});
    } else if (estado == "42501") {
        e.operador = tr("O usuário \"%1\" não tem permissão de usar o sistema. Peça ao TI que o inclua no papel zelor_user.",
                        {limpo(PQuser(c))});
    } else if (estado == "57014") {
        e.operador = tr("O banco de dados demorou demais para responder. Tente de novo; se continuar, chame o TI.");
    } else {
        e.operador = tr("O banco de dados recusou a preparação da sessão. Chame o TI com o detalhe desta mensagem.");
    }
    return e;
}

}  // namespace zelor::db
