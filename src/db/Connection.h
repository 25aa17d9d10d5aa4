#pragma once

#include "db/Result.h"

#include <functional>
#include <memory>
#include <mutex>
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
    bool isOpen() const;

    // Where the session is: host (or socket folder), port, database and user.
    std::string host() const;
    std::string port() const;
    std::string database() const;
    std::string user() const;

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

private:
    Connection(pg_conn* handle, bool owned) : handle_(handle), owned_(owned) {}

    pg_conn* handle_;
    bool owned_;
    std::recursive_mutex mutex_;
    Trace trace_;
};

}  // namespace zelor::db
