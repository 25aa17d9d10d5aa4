/*
 * Creates one throwaway PostgreSQL database per test by copying a template through an
 * administrative connection to the postgres database, and drops it again in the destructor. The
 * cluster's socket folder and port come only from PGHOST and PGPORT, read on every call, so a
 * missing variable fails at the first use. Connection strings for every session are assembled from
 * those two values and escaped with conninfoValue. Operator sessions get the same per-session
 * setup calls as the station before a test uses them.
 */
#include "support/TestDatabase.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace zelor::test {

namespace {

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    // An unset variable and one set to an empty value both fail, with a message pointing at the
    // script that exports them.
    if (!v || !*v) {
        throw std::runtime_error(std::string("the test database needs ") + name +
                                 " (run the tests through scripts/test.sh)");
    }
    return v;
}

std::shared_ptr<db::Connection> adminConnection(const std::string& database)
{
    // Always the postgres superuser over the Unix socket; warnings-only client messages keep
    // notices such as those from DROP IF EXISTS out of the test output.
    return db::Connection::open("host=" + conninfoValue(TestDatabase::socketFolder()) +
                                " port=" + TestDatabase::port() + " user=postgres dbname=" + database +
                                " options='-c client_min_messages=warning'");
}

}  // namespace

std::string conninfoValue(const std::string& value)
{
    std::string out = "'";
    for (char c : value) {
        // Backslash-escapes quotes and backslashes inside a single-quoted value, so a socket path
        // or password with spaces stays one value: a'b becomes 'a\'b'.
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

std::string TestDatabase::socketFolder() { return env("PGHOST"); }
std::string TestDatabase::port() { return env("PGPORT"); }

TestDatabase::TestDatabase(bool empty)
{
    static std::atomic<int> counter{0};
    // The process id plus a per-process counter keeps names distinct between parallel test
    // processes and between databases of one process: the third database of pid 4321 is zt_4321_2.
    name_ = "zt_" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
    const char* templateName = std::getenv("ZELOR_TEST_TEMPLATE");
    const std::string source = empty ? "template0" : (templateName && *templateName ? templateName : "zelor_template");
    auto admin = adminConnection("postgres");
    // A database with the same name left by an earlier run that died is removed first, even with
    // sessions still open on it.
    admin->run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    admin->run("CREATE DATABASE " + name_ + " TEMPLATE " + source);
}

TestDatabase::~TestDatabase()
{
    try {
        adminConnection("postgres")->run("DROP DATABASE IF EXISTS " + name_ + " WITH (FORCE)");
    } catch (...) {
        // A database left behind is dropped by the next run with the same name; a destructor
        // must not throw.
    }
}

std::string TestDatabase::conninfo(const std::string& user, const std::string& password, bool tcp) const
{
    std::string info = "host=" + conninfoValue(tcp ? "127.0.0.1" : socketFolder()) + " port=" + port() +
                       " dbname=" + name_ + " user=" + conninfoValue(user);
    if (!password.empty()) info += " password=" + conninfoValue(password);
    return info;
}

std::string TestDatabase::pidDe(db::Connection& sessao)
{
    return sessao.execute("SELECT pg_backend_pid()", {}).value(0, 0).toString();
}

void TestDatabase::encerraSessao(const std::string& pid) const
{
    // The second argument makes the server wait up to ten seconds for the backend to end before
    // returning.
    superuser()->execute("SELECT pg_terminate_backend(CAST($1 AS integer), 10000)", {pid});
}

std::shared_ptr<db::Connection> TestDatabase::superuser() const
{
    return adminConnection(name_);
}

std::shared_ptr<db::Connection> TestDatabase::operatorSession(const std::string& user,
                                                              const std::string& password) const
{
    auto c = db::Connection::open(conninfo(user, password));
    // Both calls run in one round trip before the session is handed to the test.
    c->run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");
    return c;
}

}  // namespace zelor::test
