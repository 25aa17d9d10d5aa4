#include "login/ConexaoPrivada.h"

#include "db/AbreSessao.h"
#include "db/ConnectionRegistry.h"
#include "db/ErroConexao.h"

#include <libpq-fe.h>

#include <QtGlobal>

#include <cstring>
#include <utility>
#include <vector>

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
        const std::string user = usuario.toStdString();
        // The module's server as its connection names it (every node of a pair and
        // target_session_attrs): the check reaches the node that is primary now. Only the typed
        // password is tried: the password file is pointed at a path that never exists (an
        // empty value would mean "use the default file").
        std::vector<const char*> keys, values;
        for (const auto& [chave, valor] : modulo->servidor()) {
            keys.push_back(chave.c_str());
            values.push_back(valor.c_str());
        }
        const std::pair<const char*, const char*> proprias[] = {{"user", user.c_str()},
                                                                 {"password", password.c_str()},
                                                                 {"passfile", kSemArquivoSenhas},
                                                                 {"connect_timeout", db::kTempoConexao},
                                                                 {"options", db::kOpcoesSessao}};
        for (const auto& [chave, valor] : proprias) {
            keys.push_back(chave);
            values.push_back(valor);
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        PGconn* c = PQconnectdbParams(keys.data(), values.data(), 0);
        apaga(password);
        // Only a server that checked the password confirms it: one that lets the user in
        // without asking (trust) proves nothing about the typed password.
        if (!c || PQstatus(c) != CONNECTION_OK || PQconnectionUsedPassword(c) != 1) {
            // For IT: who failed and what the server said (never the password).
            qWarning("a senha do usuário \"%s\" não foi confirmada: %s", user.c_str(),
                     !c ? "sem memória"
                     : PQstatus(c) != CONNECTION_OK ? db::erroConexao(c).detalhe.c_str()
                                                    : "o servidor não pediu a senha");
            if (c) PQfinish(c);
            return false;
        }
        qInfo("usuário \"%s\" confirmado pela senha", user.c_str());
        handle_ = c;
        db::connections().add(nome_, db::Connection::borrow(handle_));
        return true;
    } catch (const std::exception& e) {
        apaga(password);
        qWarning("a senha do usuário \"%s\" não pôde ser conferida: %s", usuario.toUtf8().constData(), e.what());
        return false;
    }
}

}  // namespace zelor::login
