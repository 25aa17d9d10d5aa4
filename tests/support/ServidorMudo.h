#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace zelor::test {

// A TCP server on 127.0.0.1 that accepts connections (the system completes them from its queue)
// and never answers a byte: a database server that hangs.
class ServidorMudo {
public:
    ServidorMudo()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco{};
        endereco.sin_family = AF_INET;
        endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t tamanho = sizeof endereco;
        if (fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) == 0 && ::listen(fd_, 16) == 0 &&
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) == 0)
            porta_ = ntohs(endereco.sin_port);
    }
    ~ServidorMudo()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    ServidorMudo(const ServidorMudo&) = delete;
    ServidorMudo& operator=(const ServidorMudo&) = delete;

    // 0 when the server could not listen.
    int porta() const { return porta_; }
    std::string conninfo() const { return "host=127.0.0.1 port=" + std::to_string(porta_) + " dbname=zelor user=OPERADOR1"; }

private:
    int fd_ = -1;
    int porta_ = 0;
};

}  // namespace zelor::test
