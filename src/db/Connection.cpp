#include "db/Connection.h"

#include "db/DbError.h"

#include <libpq-fe.h>

namespace zelor::db {

namespace {

std::string trimmed(const char* text)
{
    std::string s = text ? text : "";
    while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
    return s;
}

// The server's message for a failed statement: the primary message when the server sent one,
// else what libpq says (a lost connection has no server message).
[[noreturn]] void throwFailure(PGconn* handle, PGresult* result, const std::string& sql)
{
    std::string primary, state, full;
    if (result) {
        primary = trimmed(PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY));
        state = trimmed(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        full = trimmed(PQresultErrorMessage(result));
        PQclear(result);
    }
    if (full.empty()) full = trimmed(PQerrorMessage(handle));
    if (primary.empty()) primary = full.empty() ? "Falha desconhecida do banco de dados." : full;
    throw DbError(primary, state, full, sql);
}

}  // namespace

std::shared_ptr<Connection> Connection::open(const std::string& conninfo)
{
    PGconn* handle = PQconnectdb(conninfo.c_str());
    if (!handle) throw DbError("Sem memória para abrir a conexão com o banco de dados.");
    if (PQstatus(handle) != CONNECTION_OK) {
        const std::string message = trimmed(PQerrorMessage(handle));
        PQfinish(handle);
        throw DbError(message.empty() ? "Não foi possível conectar ao banco de dados." : message);
    }
    return std::shared_ptr<Connection>(new Connection(handle, true));
}

std::shared_ptr<Connection> Connection::borrow(pg_conn* handle)
{
    if (!handle) throw DbError("Conexão do banco de dados não informada.");
    return std::shared_ptr<Connection>(new Connection(handle, false));
}

Connection::~Connection()
{
    if (owned_ && handle_) PQfinish(handle_);
}

bool Connection::isOpen() const
{
    return handle_ && PQstatus(handle_) == CONNECTION_OK;
}

std::string Connection::host() const { return PQhost(handle_) ? PQhost(handle_) : ""; }
std::string Connection::port() const { return PQport(handle_) ? PQport(handle_) : ""; }
std::string Connection::database() const { return PQdb(handle_) ? PQdb(handle_) : ""; }
std::string Connection::user() const { return PQuser(handle_) ? PQuser(handle_) : ""; }

Result Connection::execute(const std::string& sql,
                           const std::vector<std::optional<std::string>>& parameters)
{
    std::vector<const char*> values;
    values.reserve(parameters.size());
    for (const auto& p : parameters) values.push_back(p ? p->c_str() : nullptr);

    std::lock_guard lock(mutex_);
    if (trace_) trace_(sql, parameters);
    PGresult* result = PQexecParams(handle_, sql.c_str(), static_cast<int>(values.size()),
                                    nullptr /* no declared types: the server infers them */,
                                    values.data(), nullptr, nullptr, 0);
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throwFailure(handle_, result, sql);
    return Result(result);
}

void Connection::run(const std::string& sql)
{
    std::lock_guard lock(mutex_);
    if (trace_) trace_(sql, {});
    PGresult* result = PQexec(handle_, sql.c_str());
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) throwFailure(handle_, result, sql);
    PQclear(result);
}

void Connection::setTrace(Trace trace)
{
    std::lock_guard lock(mutex_);
    trace_ = std::move(trace);
}

}  // namespace zelor::db
