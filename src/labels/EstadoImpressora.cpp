/*
 * Reads a ZPL printer's host status, words the conditions that stop it printing, and keeps a
 * per-destination memory of whether a printer answered. ConsultaEstadoHost sends ~HS on a
 * connected socket and passes the growing answer to LeEstadoHost until three framed strings parse
 * or the time limit runs out. The memory is one process-wide map shared across threads under one
 * mutex, with entries stamped by a steady clock. A NaoResponde entry lapses after
 * validadeSemEstado and is erased by the first historicoEstado call that finds it stale.
 */
#include "labels/EstadoImpressora.h"

#include "core/Traducao.h"
#include "labels/Zpl.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include <QtGlobal>

#include <map>
#include <mutex>
#include <vector>

namespace zelor::labels {

namespace {

// Every read or write of historicos() holds this mutex, so queries from several threads see one
// consistent map.
std::mutex historicoMutex;
struct Historico {
    HistoricoEstado estado = HistoricoEstado::Desconhecido;
    std::chrono::steady_clock::time_point quando;
};
std::map<std::string, Historico>& historicos()
{
    static std::map<std::string, Historico> h;
    return h;
}

// A flag counts as set only when its field exists and is exactly "1"; a missing field reads as
// false rather than failing.
bool ligado(const std::vector<std::string>& campos, std::size_t i)
{
    return i < campos.size() && campos[i] == "1";
}

}  // namespace

std::optional<EstadoHost> LeEstadoHost(std::string_view resposta)
{
    std::vector<std::string> quadros;
    std::size_t i = 0;
    // Each pass takes the text between the next STX and the ETX after it, skipping any bytes
    // outside frames; an answer still arriving yields std::nullopt, so the caller reads more and
    // tries again.
    while (quadros.size() < 3) {
        const std::size_t inicio = resposta.find('\x02', i);
        if (inicio == std::string_view::npos) return std::nullopt;
        const std::size_t fim = resposta.find('\x03', inicio + 1);
        if (fim == std::string_view::npos) return std::nullopt;
        quadros.emplace_back(resposta.substr(inicio + 1, fim - inicio - 1));
        i = fim + 1;
    }
    const auto um = ParametrosZpl(quadros[0]);
    const auto dois = ParametrosZpl(quadros[1]);
    // The fields read reach index 7 of the first string and index 3 of the second; the third
    // string must be present but is not read.
    if (um.size() < 8 || dois.size() < 4) return std::nullopt;
    EstadoHost e;
    e.semPapel = ligado(um, 1);
    e.pausada = ligado(um, 2);
    try {
        // std::stoi takes the leading digits, so "003" gives 3; a field with no number throws, and
        // that means these bytes are not a status answer.
        e.formatosNoBuffer = std::stoi(um[4]);
    } catch (const std::exception&) {
        return std::nullopt;  // not a status answer
    }
    e.bufferCheio = ligado(um, 5);
    e.formatoParcial = ligado(um, 7);
    e.cabecaAberta = ligado(dois, 2);
    e.semFita = ligado(dois, 3);
    return e;
}

std::string CondicoesImpressora(const EstadoHost& e)
{
    std::string out;
    auto junta = [&](bool condicao, const std::string& nome) {
        if (!condicao) return;
        // A separator goes only between names: semPapel and pausada set give "sem papel, pausada".
        out += (out.empty() ? "" : ", ") + nome;
    };
    junta(e.semPapel, tr("sem papel"));
    junta(e.semFita, tr("sem fita"));
    junta(e.cabecaAberta, tr("com a cabeça de impressão aberta"));
    junta(e.pausada, tr("pausada"));
    junta(e.bufferCheio, tr("com o buffer de recepção cheio"));
    return out;
}

std::optional<EstadoHost> ConsultaEstadoHost(QTcpSocket& socket, std::chrono::milliseconds limite)
{
    // The buffer is emptied before the query is written, so only bytes that follow this ~HS are
    // parsed.
    socket.readAll();  // an answer that came too late to an earlier query is not this one
    socket.write("~HS");
    QElapsedTimer relogio;
    relogio.start();
    QByteArray resposta;
    while (true) {
        resposta += socket.readAll();
        if (auto e = LeEstadoHost(std::string_view(resposta.constData(), static_cast<std::size_t>(resposta.size())))) return e;
        // The remaining time shrinks with each pass: a limit of 2000 ms with 1500 ms elapsed waits
        // at most 500 ms more.
        const qint64 resta = limite.count() - relogio.elapsed();
        if (resta <= 0 || socket.state() != QAbstractSocket::ConnectedState) return std::nullopt;
        // The query is flushed before waiting for an answer, so the wait never sits on an unsent
        // request.
        if (socket.bytesToWrite() > 0) socket.waitForBytesWritten(static_cast<int>(resta));
        else socket.waitForReadyRead(static_cast<int>(resta));
    }
}

std::chrono::milliseconds validadeSemEstado()
{
    // A setting, so that drills need not wait a minute.
    static const std::chrono::milliseconds validade = [] {
        bool ok = false;
        const int ms = qEnvironmentVariableIntValue("ZELOR_VALIDADE_SEM_ESTADO_MS", &ok);
        // Unset, non-numeric, zero or negative values fall back to 60000 ms; the static value is
        // read once, so later changes to the variable have no effect.
        return std::chrono::milliseconds(ok && ms > 0 ? ms : 60000);
    }();
    return validade;
}

HistoricoEstado historicoEstado(const std::string& destino)
{
    std::lock_guard lock(historicoMutex);
    const auto it = historicos().find(destino);
    if (it == historicos().end()) return HistoricoEstado::Desconhecido;
    // "No status" is a decision that expires: the printer is asked again.
    if (it->second.estado == HistoricoEstado::NaoResponde && std::chrono::steady_clock::now() - it->second.quando >= validadeSemEstado()) {
        historicos().erase(it);
        return HistoricoEstado::Desconhecido;
    }
    return it->second.estado;
}

void registraHistoricoEstado(const std::string& destino, HistoricoEstado historico)
{
    std::lock_guard lock(historicoMutex);
    // Overwrites any earlier entry and restarts its age.
    historicos()[destino] = {historico, std::chrono::steady_clock::now()};
}

void esqueceSemEstado(const std::string& destino)
{
    std::lock_guard lock(historicoMutex);
    const auto it = historicos().find(destino);
    // A destination that answered keeps its Responde entry.
    if (it != historicos().end() && it->second.estado == HistoricoEstado::NaoResponde) historicos().erase(it);
}

void esqueceHistoricoEstado()
{
    std::lock_guard lock(historicoMutex);
    historicos().clear();
}

}  // namespace zelor::labels
