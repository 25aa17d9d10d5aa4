/*
 * Reads the session time limits once per process, letting two environment variables replace the
 * millisecond defaults; the keepalive settings keep their defaults.
 */
#include "db/LimitesSessao.h"

#include <cstdlib>
#include <string>

namespace zelor::db {

namespace {

std::chrono::milliseconds doAmbiente(const char* variavel, std::chrono::milliseconds padrao)
{
    const char* valor = std::getenv(variavel);
    if (!valor || !*valor) return padrao;
    char* fim = nullptr;
    const long long ms = std::strtoll(valor, &fim, 10);
    // Only an all-digit positive value is taken; "70s", "0", "-5" or "" keep the default.
    return fim && *fim == '\0' && ms > 0 ? std::chrono::milliseconds(ms) : padrao;
}

}  // namespace

const LimitesSessao& limitesSessao()
{
    // A function-local static, so the environment is read once, on the first call; later changes
    // are not seen.
    static const LimitesSessao limites = [] {
        LimitesSessao l;
        l.prazoComando = doAmbiente("ZELOR_PRAZO_COMANDO_MS", l.prazoComando);
        l.tcpUserTimeout = doAmbiente("ZELOR_TCP_USER_TIMEOUT_MS", l.tcpUserTimeout);
        return l;
    }();
    return limites;
}

}  // namespace zelor::db
