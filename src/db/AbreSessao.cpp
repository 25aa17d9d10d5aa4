#include "db/AbreSessao.h"

#include "db/LimitesSessao.h"

#include <libpq-fe.h>

#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace zelor::db {

pg_conn* abreSessao(const std::string& conninfo, const char* senha, const char* usuario)
{
    std::vector<const char*> chaves, valores;
    const auto padrao = [&](const char* chave, const char* valor, const char* variavel) {
        // A value from the environment is libpq's own default: it is left to libpq.
        if (variavel && std::getenv(variavel)) return;
        chaves.push_back(chave);
        valores.push_back(valor);
    };
    padrao("connect_timeout", kTempoConexao, "PGCONNECT_TIMEOUT");
    padrao("options", kOpcoesSessao, "PGOPTIONS");
    // The client's own limits hold whatever the server does (or does not do) and whatever the
    // environment's options say.
    const LimitesSessao& limites = limitesSessao();
    const std::string tcpUserTimeout = std::to_string(limites.tcpUserTimeout.count());
    const std::string idle = std::to_string(limites.keepalivesIdle), intervalo = std::to_string(limites.keepalivesInterval),
                      sondas = std::to_string(limites.keepalivesCount);
    padrao("tcp_user_timeout", tcpUserTimeout.c_str(), nullptr);
    padrao("keepalives", "1", nullptr);
    padrao("keepalives_idle", idle.c_str(), nullptr);
    padrao("keepalives_interval", intervalo.c_str(), nullptr);
    padrao("keepalives_count", sondas.c_str(), nullptr);
    // The connection string comes last and is expanded in place: what it says wins over the
    // defaults above.
    chaves.push_back("dbname");
    valores.push_back(conninfo.c_str());
    if (usuario) {
        chaves.push_back("user");
        valores.push_back(usuario);
    }
    if (senha) {
        chaves.push_back("password");
        valores.push_back(senha);
    }
    chaves.push_back(nullptr);
    valores.push_back(nullptr);
    PGconn* sessao = PQconnectdbParams(chaves.data(), valores.data(), 1);
    if (!sessao) throw std::bad_alloc();
    return sessao;
}

}  // namespace zelor::db
