#pragma once

#include <string>

struct pg_conn;
struct pg_result;

namespace zelor::db {

// A session that could not be opened or prepared, told twice: to the operator in the station's
// language with what to do (check the password, install the schema, call IT), and to IT with
// the raw text of libpq or the server (for the log and the details of the message box).
struct ErroSessao {
    std::string operador;
    std::string detalhe;
};

// A connection attempt that failed (PQstatus is not CONNECTION_OK).
ErroSessao erroConexao(const pg_conn* sessao);
// A statement that prepares the session and failed; `resultado` may be null (no memory, or the
// session was lost before an answer).
ErroSessao erroPreparo(const pg_conn* sessao, const pg_result* resultado);

}  // namespace zelor::db
