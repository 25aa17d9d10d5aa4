#include "login/ConexaoPrivada.h"

#include "db/ConnectionRegistry.h"

#include <libpq-fe.h>

#include <cstring>

namespace zelor::login {

namespace {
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
    try {
        auto modulo = db::connections().get(db::kDataBase);
        const std::string host = modulo->host(), port = modulo->port(), dbname = modulo->database();
        const std::string user = usuario.toStdString();
        const char* keys[] = {"host", "port", "dbname", "user", "password", "connect_timeout", nullptr};
        const char* values[] = {host.c_str(), port.c_str(), dbname.c_str(), user.c_str(), password.c_str(), "10", nullptr};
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
