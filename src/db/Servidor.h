#pragma once

#include <string>
#include <utility>
#include <vector>

struct pg_conn;

namespace zelor::db {

// The options of a session that say which server it goes to, as the session was asked for: the
// whole host and port lists (a pair of nodes with automatic failover is listed whole), the
// database, target_session_attrs and the TLS settings; never the user or the password. A new
// connection made from them reaches the same server as the session, and libpq picks the node
// that matches target_session_attrs, also after a failover.
using OpcoesConexao = std::vector<std::pair<std::string, std::string>>;
OpcoesConexao opcoesServidor(const pg_conn* sessao);

// Options in libpq's keyword form (`host=a,b port=p,q dbname=zelor`), values quoted where needed.
std::string emPalavrasChave(const OpcoesConexao& opcoes);

// A connection string or URI in keyword form, every option it sets kept (so that more keywords
// can be appended to it). Throws std::invalid_argument with libpq's message when it cannot be read.
std::string conninfoEmPalavrasChave(const std::string& conninfo);

// The servers a connection string names, for a message: "127.0.0.1:55433, 127.0.0.1:55434"
// (a host without a port is given alone). Empty when the string names none (the defaults).
std::string listaServidores(const std::string& hosts, const std::string& portas);

}  // namespace zelor::db
