#pragma once

#include <QString>

#include <memory>
#include <string>

struct pg_conn;

namespace zelor::login {

// A private database connection that tests a person's password: it goes to the same server
// (the whole host and port lists, database and target_session_attrs) as the module's database, with the typed user name and password,
// and counts as confirmed only when it opens and the server really asked for the password. The
// password is never kept, logged or shown: it lives only for the connection attempt. While
// connected, the connection is registered under its own name; it closes when disconnected or
// released.
class ConexaoPrivada {
public:
    explicit ConexaoPrivada(std::string nome);
    ~ConexaoPrivada();
    ConexaoPrivada(const ConexaoPrivada&) = delete;
    ConexaoPrivada& operator=(const ConexaoPrivada&) = delete;

    // True when the password was confirmed. Any failure (wrong password, unknown user, server
    // unreachable, the module's database not connected) is false.
    bool conecta(const QString& usuario, QString senha);
    void desconecta();
    bool conectado() const { return handle_ != nullptr; }
    const std::string& nome() const { return nome_; }

private:
    std::string nome_;
    pg_conn* handle_ = nullptr;
};

}  // namespace zelor::login
