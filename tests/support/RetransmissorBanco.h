#pragma once

// A TCP relay between a station and its database server, on a thread of its own, that can cut a
// session at the worst moment for the station: right after the server has answered a chosen
// statement (done and committed it), before that answer reaches the station. The station then
// cannot know whether the statement went through, as when a server fails over or dies just after
// a commit. Every other session, and the sessions opened after the cut, are relayed as they are.
// Header only (POSIX sockets).

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace zelor::test {

class RetransmissorBanco {
public:
    // Relays 127.0.0.1:porta() to the server on 127.0.0.1:portaServidor.
    explicit RetransmissorBanco(int portaServidor) : portaServidor_(portaServidor)
    {
        escuta_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in endereco = local(0);
        socklen_t tamanho = sizeof endereco;
        if (escuta_ < 0 || ::bind(escuta_, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco) != 0 ||
            ::listen(escuta_, 16) != 0 || ::getsockname(escuta_, reinterpret_cast<sockaddr*>(&endereco), &tamanho) != 0 ||
            ::pipe(acorda_) != 0) {
            fecha(escuta_);
            throw std::runtime_error(std::string("the database relay could not listen: ") + std::strerror(errno));
        }
        porta_ = ntohs(endereco.sin_port);
        linha_ = std::thread([this] { trabalha(); });
    }
    ~RetransmissorBanco()
    {
        parar_ = true;
        const char c = 0;
        if (::write(acorda_[1], &c, 1) < 0) {
            // The thread also ends at its next poll timeout.
        }
        linha_.join();
        for (auto& s : sessoes_) {
            fecha(s.estacao);
            fecha(s.servidor);
        }
        fecha(escuta_);
        fecha(acorda_[0]);
        fecha(acorda_[1]);
    }
    RetransmissorBanco(const RetransmissorBanco&) = delete;
    RetransmissorBanco& operator=(const RetransmissorBanco&) = delete;

    int porta() const { return porta_; }

    // The first session that sends a statement holding `trecho` is cut once the server has
    // answered it in full (up to its ready-for-query): the answer is dropped, both sides are
    // closed. `antesDeFechar` runs on the relay's thread just before the station's side closes
    // (what the server that the station reconnects to looks like by then).
    void cortaDepoisDaResposta(std::string trecho, std::function<void()> antesDeFechar = {})
    {
        std::lock_guard lock(mutex_);
        trecho_ = std::move(trecho);
        antesDeFechar_ = std::move(antesDeFechar);
    }
    bool cortou() const { return cortou_; }

private:
    struct Sessao {
        int estacao = -1;
        int servidor = -1;
        bool armada = false;     // sent the statement: what the server answers is held back
        std::string visto;       // the tail of what the station sent, for a statement split in two reads
        std::string resposta;    // the server's answer to it so far
    };

    static sockaddr_in local(int porta)
    {
        sockaddr_in e{};
        e.sin_family = AF_INET;
        e.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        e.sin_port = htons(static_cast<uint16_t>(porta));
        return e;
    }
    static void fecha(int& fd)
    {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
    static bool enviaTudo(int fd, const char* dados, std::size_t n)
    {
        while (n > 0) {
            const ssize_t k = ::send(fd, dados, n, MSG_NOSIGNAL);
            if (k <= 0) return false;
            dados += k;
            n -= static_cast<std::size_t>(k);
        }
        return true;
    }
    // Whether the server's messages so far hold the ready-for-query that ends the answer: each
    // message is a type byte and a 32-bit length that counts itself.
    static bool respostaCompleta(const std::string& r)
    {
        std::size_t at = 0;
        while (at + 5 <= r.size()) {
            uint32_t tamanho = 0;
            std::memcpy(&tamanho, r.data() + at + 1, 4);
            tamanho = ntohl(tamanho);
            if (r[at] == 'Z') return true;
            at += 1 + tamanho;
        }
        return false;
    }

    void aceita()
    {
        Sessao s;
        s.estacao = ::accept(escuta_, nullptr, nullptr);
        if (s.estacao < 0) return;
        s.servidor = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in destino = local(portaServidor_);
        if (s.servidor < 0 || ::connect(s.servidor, reinterpret_cast<sockaddr*>(&destino), sizeof destino) != 0) {
            fecha(s.estacao);
            fecha(s.servidor);
            return;
        }
        sessoes_.push_back(std::move(s));
    }

    // What the station sent goes on to the server; the statement looked for arms the session.
    bool daEstacao(Sessao& s, const char* dados, std::size_t n)
    {
        std::lock_guard lock(mutex_);
        if (!trecho_.empty() && !cortou_ && !s.armada) {
            s.visto.append(dados, n);
            if (s.visto.find(trecho_) != std::string::npos) s.armada = true;
            if (s.visto.size() > trecho_.size()) s.visto.erase(0, s.visto.size() - trecho_.size());
        }
        return enviaTudo(s.servidor, dados, n);
    }

    // What the server sent goes on to the station, unless it answers the statement looked for:
    // held back until it is whole, then the session is cut.
    bool doServidor(Sessao& s, const char* dados, std::size_t n)
    {
        if (!s.armada) return enviaTudo(s.estacao, dados, n);
        s.resposta.append(dados, n);
        if (!respostaCompleta(s.resposta)) return true;
        std::function<void()> antes;
        {
            std::lock_guard lock(mutex_);
            antes = antesDeFechar_;
            trecho_.clear();
        }
        fecha(s.servidor);
        if (antes) antes();
        cortou_ = true;
        return false;
    }

    void trabalha()
    {
        std::vector<char> buffer(64 * 1024);
        while (!parar_) {
            std::vector<pollfd> fds{{escuta_, POLLIN, 0}, {acorda_[0], POLLIN, 0}};
            for (const auto& s : sessoes_) {
                fds.push_back({s.estacao, POLLIN, 0});
                fds.push_back({s.servidor, POLLIN, 0});
            }
            if (::poll(fds.data(), fds.size(), 200) <= 0) continue;
            if (fds[0].revents & POLLIN) aceita();
            for (std::size_t i = 0; i < sessoes_.size() && 2 + 2 * i + 1 < fds.size(); ++i) {
                Sessao& s = sessoes_[i];
                bool viva = true;
                for (int lado = 0; lado < 2 && viva; ++lado) {
                    if (!(fds[2 + 2 * i + lado].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    const ssize_t k = ::recv(lado == 0 ? s.estacao : s.servidor, buffer.data(), buffer.size(), 0);
                    viva = k > 0 && (lado == 0 ? daEstacao(s, buffer.data(), static_cast<std::size_t>(k))
                                               : doServidor(s, buffer.data(), static_cast<std::size_t>(k)));
                }
                if (!viva) {
                    fecha(s.estacao);
                    fecha(s.servidor);
                }
            }
            std::erase_if(sessoes_, [](const Sessao& s) { return s.estacao < 0; });
        }
    }

    int portaServidor_;
    int porta_ = 0;
    int escuta_ = -1;
    int acorda_[2] = {-1, -1};
    std::atomic<bool> parar_{false};
    std::atomic<bool> cortou_{false};
    std::mutex mutex_;
    std::string trecho_;
    std::function<void()> antesDeFechar_;
    std::vector<Sessao> sessoes_;  // touched by the relay's thread only
    std::thread linha_;
};

}  // namespace zelor::test
