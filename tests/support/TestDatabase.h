#pragma once

#include "db/Connection.h"

#include <memory>
#include <string>

namespace zelor::test {

// A fresh database for one test, copied from the template that the test runner loads with the
// schema and the demonstration plant (scripts/pgcluster.sh load zelor_template demo), and
// dropped when the test ends. The cluster is reached through PGHOST (its socket folder) and
// PGPORT, which the test runner exports.
class TestDatabase {
public:
    // From the template with the demonstration plant, or, with empty = true, an empty database.
    explicit TestDatabase(bool empty = false);
    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

    const std::string& name() const { return name_; }

    // libpq connection string for the database; tcp = true goes through 127.0.0.1 instead of the
    // socket folder.
    std::string conninfo(const std::string& user, const std::string& password, bool tcp = false) const;

    // The superuser over the socket (no password), for preparing what a test needs.
    std::shared_ptr<db::Connection> superuser() const;
    // A demonstration operator ("OPERADOR1" / "senha1" by default), with the session prepared as
    // the host prepares it (day-first dates, company 1).
    std::shared_ptr<db::Connection> operatorSession(const std::string& user = "OPERADOR1",
                                                    const std::string& password = "senha1") const;

    // The backend pid of a session, and the server ending a session by its pid as a restart or
    // an administrator would; it waits until the backend is gone, so the session's next
    // statement meets the loss.
    static std::string pidDe(db::Connection& sessao);
    void encerraSessao(const std::string& pid) const;

    static std::string socketFolder();
    static std::string port();

private:
    std::string name_;
};

// Escapes a value for a libpq keyword=value connection string.
std::string conninfoValue(const std::string& value);

}  // namespace zelor::test
