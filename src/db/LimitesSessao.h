#pragma once

// The client-side time limits of every database session the station opens, in one place. Each
// has a default and an environment setting that changes it (drills shorten them this way):
//   ZELOR_PRAZO_COMANDO_MS     how long a statement may go unanswered before it is cancelled and
//                              its session taken as lost (70 s: past the server's own one-minute
//                              statement limit, which a server that does not run never applies);
//   ZELOR_TCP_USER_TIMEOUT_MS  how long sent data may go unacknowledged before the kernel drops
//                              the connection (libpq's tcp_user_timeout; 30 s);
// and the TCP keepalives (idle 30 s, every 10 s, 3 probes). A tcp_user_timeout or keepalive in
// the connection string wins over these.

#include <chrono>
#include <string>

namespace zelor::db {

struct LimitesSessao {
    std::chrono::milliseconds prazoComando{70000};
    std::chrono::milliseconds tcpUserTimeout{30000};
    int keepalivesIdle = 30;
    int keepalivesInterval = 10;
    int keepalivesCount = 3;
};

// The limits in force for this process: the defaults above changed by the environment.
const LimitesSessao& limitesSessao();

}  // namespace zelor::db
