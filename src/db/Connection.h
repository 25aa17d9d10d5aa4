#pragma once

#include "db/Result.h"
#include "db/Servidor.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct pg_conn;

namespace zelor::db {

// One database session. A connection either owns its libpq handle (opened here, closed when the
// last holder lets go) or borrows a handle that belongs to someone else (the host's session),
// which it never closes.
//
// A lost session (the server restarted, failed over or ended it) is noticed by the statement
// that meets it, which fails with DbError::connectionLost(); nothing is retried, because the
// data layer cannot tell a write from a read. A worker thread then resets the same libpq handle
// in place with a bounded backoff (the host's pointer stays valid), without holding the
// connection while it waits, and restores the session as it was set up: the setup routine given
// with setSessionSetup, then the temporary IN lists the station still holds (rememberListRow).
// Until then every statement fails at once with the same error, and isOpen() is false.
//
// A connection serves one unit of work at a time: each statement holds it while it runs, and a
// Lease holds it across a sequence of statements that must not be interleaved with another
// thread's statements (a session setting and the statements that read it, a shelf placement).
class Connection {
public:
    // Opens a session from a libpq connection string (keywords or URI; empty uses the PG*
    // environment variables). Throws DbError with the server's message when it fails.
    static std::shared_ptr<Connection> open(const std::string& conninfo);
    // Shares an open handle without taking it over.
    static std::shared_ptr<Connection> borrow(pg_conn* handle);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    pg_conn* handle() const { return handle_; }
    bool ownsHandle() const { return owned_; }
    // Connected and not being reconnected.
    bool isOpen() const;

    // Where the session goes, as it was asked for: the whole host and port lists (every node of
    // a pair, not the one reached first), the database and the user. A reconnection follows the
    // same list, so these never pin the node that happened to be primary.
    std::string host() const;
    std::string port() const;
    std::string database() const;
    std::string user() const;
    // The options that name the server (hosts, ports, database, target_session_attrs, TLS),
    // for another connection to the same server: see opcoesServidor.
    const OpcoesConexao& servidor() const { return servidor_; }

    class Lease {
    public:
        explicit Lease(Connection& connection) : lock_(connection.mutex_) {}

    private:
        std::unique_lock<std::recursive_mutex> lock_;
    };
    // Holds the connection for the calling thread until the lease ends.
    Lease lease() { return Lease(*this); }

    // Runs one statement already in server form ($1..$n) with its parameters sent as text with
    // no declared type (std::nullopt is NULL). Throws DbError carrying the server's message.
    Result execute(const std::string& sql, const std::vector<std::optional<std::string>>& parameters);
    // Runs plain SQL without parameters (several statements allowed).
    void run(const std::string& sql);

    // Sees every statement this connection sends, in server form with its parameters, before it
    // is sent (benchmarks replay them through raw libpq). Empty: no trace.
    using Trace = std::function<void(const std::string& sql, const std::vector<std::optional<std::string>>& parameters)>;
    void setTrace(Trace trace);

    // What a new backend must run to become the session it replaces (formats, company, role).
    // It runs on the reconnection worker with the connection held; an error in it counts as a
    // failed attempt.
    using Setup = std::function<void(Connection&)>;
    void setSessionSetup(Setup setup);

    // The client's copy of the session's temporary IN lists, put back after a reconnection
    // (a new backend has a new session key). `column` is NUMERO, DATA or CARACTER.
    void rememberListRow(int key, const std::string& column, std::optional<std::string> value);
    void forgetList(int key);

    // Told, on the reconnection worker and with nothing held, when the session is lost (false)
    // and back (true). It must not wait for this connection: a statement from it fails at once
    // while the session is lost.
    using StateListener = std::function<void(bool connected)>;
    void setStateListener(StateListener listener);

    // Lost connections noticed and sessions restored since the connection was made.
    int losses() const { return losses_; }
    int reconnections() const { return reconnections_; }
    // The statement deadline in seconds when the latest loss was a statement unanswered past it
    // (the server stopped answering); 0 when it was any other loss, or none.
    int semRespostaNaPerda() const { return semRespostaNaPerda_; }
    // Waits until the session is back or the time is up; true when connected.
    bool waitConnected(std::chrono::milliseconds timeout);

private:
    Connection(pg_conn* handle, bool owned);

    struct ListRow {
        std::string column;
        std::optional<std::string> value;
    };

    [[noreturn]] void fail(struct pg_result* result, const std::string& sql);
    // Takes the session as lost (reconnecting in the background) and throws the operator's text.
    // semResposta: the deadline in seconds when a statement went unanswered past it.
    [[noreturn]] void perde(const std::string& operador, const std::string& detalhe, const std::string& sql, int semResposta = 0);
    struct pg_result* aguardaResultado(const std::string& sql);
    void checkUsable(const std::string& sql) const;
    void trabalha();
    void reconnect();
    bool resetOnce();
    // What became of the backend of a statement given up at its deadline.
    enum class BackendAbandonado { Acertado, Falhou, Parada };
    BackendAbandonado acertaBackendAbandonado();
    void restore();
    void notify(bool connected);

    pg_conn* handle_;
    bool owned_;
    OpcoesConexao servidor_;
    std::string user_;
    mutable std::recursive_mutex mutex_;
    Trace trace_;
    Setup setup_;
    StateListener listener_;
    std::map<int, std::vector<ListRow>> lists_;

    std::atomic<bool> lost_{false};
    std::atomic<int> losses_{0};
    std::atomic<int> reconnections_{0};
    std::atomic<int> semRespostaNaPerda_{0};
    std::atomic<int> backendAbandonado_{0};  // the backend of a statement given up, ended once back
    std::thread worker_;
    std::mutex waitMutex_;
    std::condition_variable waitChanged_;
    bool stopping_ = false;
};

}  // namespace zelor::db
