#pragma once

// The TCP connections this process holds, read from its own descriptors: whether the one to a
// peer's port sends small segments at once (TCP_NODELAY). Header only.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace zelor::test {

// Whether the process's connection to 127.0.0.1:`porta` has TCP_NODELAY on; nullopt while there
// is no such connection.
inline std::optional<bool> semEsperaDeNagle(std::uint16_t porta)
{
    std::error_code erro;
    for (const auto& entrada : std::filesystem::directory_iterator("/proc/self/fd", erro)) {
        int fd = -1;
        try {
            fd = std::stoi(entrada.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in par{};
        socklen_t tamanho = sizeof par;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&par), &tamanho) != 0 || par.sin_family != AF_INET) continue;
        if (ntohs(par.sin_port) != porta) continue;
        int valor = 0;
        socklen_t n = sizeof valor;
        if (getsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &valor, &n) != 0) continue;
        return valor != 0;
    }
    return std::nullopt;
}

}  // namespace zelor::test
