#pragma once

#include <string>

struct pg_conn;

namespace zelor::db {

// How long one attempt to connect may take, in seconds: a server that accepts the connection and
// never answers fails after this instead of holding the station. A connect_timeout in the
// connection string or PGCONNECT_TIMEOUT chooses another.
constexpr const char* kTempoConexao = "10";

// Server options of every session the station opens: no statement runs for more than a minute
// (no statement of the station waits on purpose for that long; a lock held by a stuck session
// ends in an error instead of a frozen station). An `options` in the connection string or
// PGOPTIONS chooses others.
constexpr const char* kOpcoesSessao = "-c statement_timeout=60000";

// Opens a session (blocking) from a libpq connection string or URI (empty: the PG* variables),
// with the station's defaults for what the string and the environment leave out: the time limits
// above, and the client's own limits of db/LimitesSessao.h (tcp_user_timeout, TCP keepalives), so
// that a server that goes silent in the middle of a statement is noticed within about a minute.
// `senha`, when given, is the password a person typed (it wins over the string and the
// environment), `usuario`, when given, the user name a person typed (likewise). Never returns
// null; the caller checks PQstatus and calls PQfinish.
pg_conn* abreSessao(const std::string& conninfo, const char* senha = nullptr, const char* usuario = nullptr);

}  // namespace zelor::db
