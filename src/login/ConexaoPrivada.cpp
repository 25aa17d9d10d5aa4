#include "login/ConexaoPrivada.h"

#include "db/ConnectionRegistry.h"

#include <libpq-fe.h>

#include <cstring>

namespace zelor::login {

namespace {
constexpr const char* kSemArquivoSenhas = "/nonexistent/zelor-no-password-file";

// Overwrites a secret before its memory is given back.
void apaga(std::string& s)
{
    volatile char* p = s.data();
    for (std::size_t i = 0; i < s.size(); ++i) p[i] = '\0';
    s.clear();
}
}  // namespace

ConexaoPrivada::ConexaoPrivada(std::string nome) : nome_(std::move(nome)) {}

ConexaoPrivada::~ConexaoPrivada()
{
    desconecta();
}

void ConexaoPrivada::desconecta()
{
    if (!handle_) return;
    db::connections().remove(nome_);
    PQfinish(handle_);
    handle_ = nullptr;
}

bool ConexaoPrivada::conecta(const QString& usuario, QString senha)
{
    desconecta();
    std::string password = senha.toStdString();
    senha.fill(QChar('\0'));
    // libpq takes an empty password as "not given" and fills it from PGPASSWORD or the password
    // file, which would confirm a person who typed nothing: an empty password confirms nothing.
    if (password.empty() || usuario.isEmpty()) return false;
    try {
        auto modulo = db::connections().get(db::kDataBase);
        const std::string host = modulo->host(), port = modulo->port(), dbname = modulo->database();
        const std::string user = usuario.toStdString();
        // Only the typed password is tried: the password file is pointed at a path that never
        // exists (an empty value would mean "use the default file").
        const char* keys[] = {"host", "port", "dbname", "user", "password", "passfile", "connect_timeout", nullptr};
        const char* values[] = {host.c_str(), port.c_str(), dbname.c_str(), user.c_str(), password.c_str(),
                                kSemArquivoSenhas, "10", nullptr};
        PGconn* c = PQconnectdbParams(keys, values, 0);
        apaga(password);
        // Only a server that checked the password confirms it: one that lets the user in
        // without asking (trust) proves nothing about the typed password.
        if (!c || PQstatus(c) != CONNECTION_OK || PQconnectionUsedPassword(c) != 1) {
            if (c) PQfinish(c);
            return false;
        }
        handle_ = c;
        db::connections().add(nome_, db::Connection::borrow(handle_));
        return true;
    } catch (const std::exception&) {
        apaga(password);
        return false;
    }
}

}  // namespace zelor::login
