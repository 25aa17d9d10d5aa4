#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

class QTcpSocket;

namespace zelor::labels {

// What a ZPL printer's host status (~HS) says.
struct EstadoHost {
    bool semPapel = false;
    bool pausada = false;
    bool bufferCheio = false;
    bool cabecaAberta = false;
    bool semFita = false;
    int formatosNoBuffer = 0;   // labels received and not yet taken up
    bool formatoParcial = false;  // a label received in part
};

// The status in an answer to ~HS (three strings framed by STX and ETX); std::nullopt when the
// bytes are not a whole answer.
std::optional<EstadoHost> LeEstadoHost(std::string_view resposta);

// The conditions that keep the printer from printing, in the operator's words ("sem papel,
// pausada"); empty when it can print.
std::string CondicoesImpressora(const EstadoHost& estado);

// Asks the printer on the socket for its host status and waits at most `limite` for the whole
// answer; std::nullopt when none came.
std::optional<EstadoHost> ConsultaEstadoHost(QTcpSocket& socket, std::chrono::milliseconds limite);

// Whether a network printer destination answered the status query before, in this process: one
// that did is expected to answer every time. That it does not answer is a decision that expires
// (validadeSemEstado, a minute unless ZELOR_VALIDADE_SEM_ESTADO_MS says otherwise) and that any
// failure of the destination drops (esqueceSemEstado): the printer is asked again.
enum class HistoricoEstado { Desconhecido, Responde, NaoResponde };
HistoricoEstado historicoEstado(const std::string& destino);
void registraHistoricoEstado(const std::string& destino, HistoricoEstado historico);
std::chrono::milliseconds validadeSemEstado();
void esqueceSemEstado(const std::string& destino);
// Forgets every destination (a new printer configuration, or a test starting afresh).
void esqueceHistoricoEstado();

}  // namespace zelor::labels
