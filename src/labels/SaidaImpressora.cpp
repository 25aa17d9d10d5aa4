#include "labels/SaidaImpressora.h"

#include "core/Texto.h"
#include "core/Traducao.h"
#include "labels/DestinoArquivo.h"
#include "labels/EstadoImpressora.h"
#include "labels/MemoriaImpressora.h"
#include "labels/ZplRender.h"

#include <QFile>

#include <QTcpSocket>
#include <QUrl>

#include <cups/cups.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <mutex>
#include <regex>
#include <thread>

namespace zelor::labels {

using texto::maiusculas;
using texto::aparado;

namespace {

std::mutex impressoraMutex;
std::string impressoraCorrente;

// The device behind a DOS device name, or empty for a file name.
std::string dispositivo(const std::string& porta)
{
    static const std::regex lpt("^LPT([1-9][0-9]*)$", std::regex::icase);
    static const std::regex com("^COM([1-9][0-9]*)$", std::regex::icase);
    std::smatch m;
    if (std::regex_match(porta, m, lpt)) return "/dev/lp" + std::to_string(std::stoi(m[1]) - 1);
    if (std::regex_match(porta, m, com)) return "/dev/ttyS" + std::to_string(std::stoi(m[1]) - 1);
    if (maiusculas(porta) == "PRN") return "/dev/lp0";
    return {};
}

// A queue that takes jobs: it exists, is not stopped and accepts jobs.
bool filaAceita(const cups_dest_t& d)
{
    const char* estado = cupsGetOption("printer-state", d.num_options, d.options);
    const char* aceita = cupsGetOption("printer-is-accepting-jobs", d.num_options, d.options);
    if (estado && std::string(estado) == "5") return false;  // stopped
    if (aceita && std::string(aceita) == "false") return false;
    return true;
}

// A connection of its own to the scheduler, closed when it goes: a job whose document broke off
// leaves its request unfinished on it, and nothing else may use that connection afterwards.
class ConexaoCups {
public:
    ConexaoCups()
    {
        const char* servidor = cupsServer();  // before ippPort(): it reads the port of CUPS_SERVER
        const int porta = ippPort();
        http_ = httpConnect2(servidor, porta, nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    }
    ~ConexaoCups()
    {
        if (http_) httpClose(http_);
    }
    ConexaoCups(const ConexaoCups&) = delete;
    ConexaoCups& operator=(const ConexaoCups&) = delete;
    http_t* get() const { return http_; }

private:
    http_t* http_ = nullptr;
};

// A job that did not get its whole document is cancelled, so that no part of the label prints.
void cancelaTrabalho(const std::string& fila, int job)
{
    ConexaoCups conexao;
    if (!conexao.get() || cupsCancelJob2(conexao.get(), fila.c_str(), job, 0) != IPP_STATUS_OK)
        qWarning("O trabalho %d da fila %s não pôde ser cancelado: %s", job, fila.c_str(), cupsLastErrorString());
}

// Sends bytes as one job of the format to a queue; false when the queue did not take it.
bool trabalhoCups(const std::string& fila, const std::string& bytes, const char* formato)
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    cups_dest_t* d = cupsGetDest(fila.c_str(), nullptr, n, dests);
    const bool pronta = d && filaAceita(*d);
    cupsFreeDests(n, dests);
    if (!pronta) return false;
    bool entregue = false;
    int job = 0;
    {
        ConexaoCups conexao;
        if (!conexao.get()) return false;
        job = cupsCreateJob(conexao.get(), fila.c_str(), "Spooler Document Name", 0, nullptr);
        if (job <= 0) return false;
        entregue =
            cupsStartDocument(conexao.get(), fila.c_str(), job, "Spooler Document Name", formato, 1) == HTTP_STATUS_CONTINUE &&
            cupsWriteRequestData(conexao.get(), bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE &&
            cupsFinishDocument(conexao.get(), fila.c_str()) == IPP_STATUS_OK;
    }
    if (!entregue) cancelaTrabalho(fila, job);
    return entregue;
}

std::string filaPadrao()
{
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const cups_dest_t* d = cupsGetDest(nullptr, nullptr, n, dests);
    std::string nome = d ? d->name : (n > 0 ? dests[0].name : "");
    cupsFreeDests(n, dests);
    return nome;
}

// How long a printer is given to answer its status query: one that answered before is waited
// for longer than one never heard. A label it holds unread is asked about again for a while.
constexpr std::chrono::milliseconds kEsperaEstadoNovo(1000);
constexpr std::chrono::milliseconds kEsperaEstado(2000);
constexpr std::chrono::milliseconds kEsperaLeitura(2000);
// The label is usually taken up within a few milliseconds: the first question comes soon, and the
// pause doubles up to the longest one while the printer still holds it.
constexpr std::chrono::milliseconds kPrimeiroIntervaloLeitura(2);
constexpr std::chrono::milliseconds kMaiorIntervaloLeitura(100);

// Whether the printer on the socket took the label up: asks its status until it holds no label
// unread; throws EtiquetaNaoConfirmada when it does not answer, reports a condition, or still
// holds the label once the wait is over.
void confirmaEtiqueta(QTcpSocket& socket, const std::string& destino)
{
    const auto limite = std::chrono::steady_clock::now() + kEsperaLeitura;
    auto intervalo = kPrimeiroIntervaloLeitura;
    while (true) {
        const auto estado = ConsultaEstadoHost(socket, kEsperaEstado);
        if (!estado) throw EtiquetaNaoConfirmada(tr("a impressora %1 não respondeu à consulta de estado depois da etiqueta", {destino}));
        const std::string condicoes = CondicoesImpressora(*estado);
        if (!condicoes.empty()) throw EtiquetaNaoConfirmada(tr("a impressora %1 está %2", {destino, condicoes}));
        if (estado->formatosNoBuffer == 0 && !estado->formatoParcial) return;
        if (std::chrono::steady_clock::now() >= limite)
            throw EtiquetaNaoConfirmada(tr("a impressora %1 ainda não leu a etiqueta", {destino}));
        std::this_thread::sleep_for(std::min(intervalo, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                            limite - std::chrono::steady_clock::now())));
        intervalo = std::min(intervalo * 2, kMaiorIntervaloLeitura);
    }
}

// Sends the bytes to a network printer; with verificaEstado, asks the printer's status before and
// after them (see EnviaEtiquetaZpl). True when the printer confirmed that it took them.
bool enviaTcp(const std::string& destino, const std::string& bytes, bool verificaEstado = false)
{
    const QUrl url(QString::fromStdString(destino));
    QTcpSocket socket;
    socket.connectToHost(url.host(), static_cast<quint16>(url.port(9100)));
    if (!socket.waitForConnected(5000)) throw FalhaEntrega(tr("Problemas ao abrir a porta %1 da impressora !", {destino}));
    // The status query right behind the label must not wait for the printer's delayed
    // acknowledgement of the label's last segment.
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    HistoricoEstado historico = verificaEstado ? historicoEstado(destino) : HistoricoEstado::NaoResponde;
    // A printer that answered this workstation in an earlier process is expected to answer now.
    const bool respondeuNaEstacao = historico == HistoricoEstado::Desconhecido && ImpressoraRespondeuNaEstacao(destino);
    if (respondeuNaEstacao) {
        historico = HistoricoEstado::Responde;
        registraHistoricoEstado(destino, historico);
    }
    bool confirma = historico == HistoricoEstado::Responde;
    if (historico != HistoricoEstado::NaoResponde) {
        const auto estado = ConsultaEstadoHost(socket, historico == HistoricoEstado::Responde ? kEsperaEstado : kEsperaEstadoNovo);
        if (estado) {
            if (historico == HistoricoEstado::Desconhecido) RegistraImpressoraRespondeNaEstacao(destino);
            registraHistoricoEstado(destino, HistoricoEstado::Responde);
            confirma = true;
            const std::string condicoes = CondicoesImpressora(*estado);
            if (!condicoes.empty()) {
                socket.abort();
                throw FalhaEntrega(tr("A impressora %1 está %2: a etiqueta não foi enviada.", {destino, condicoes}));
            }
        } else if (historico == HistoricoEstado::Desconhecido) {
            // A printer without status: its labels go as they always went, unverified, until the
            // decision expires or the printer fails.
            registraHistoricoEstado(destino, HistoricoEstado::NaoResponde);
        }
        // One that answered before and is silent now gets the label, and the label is not
        // confirmed unless it answers afterwards.
    }
    socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
    bool ok = socket.waitForBytesWritten(5000) || socket.bytesToWrite() == 0;
    while (ok && socket.bytesToWrite() > 0) ok = socket.waitForBytesWritten(5000);
    if (!ok) {
        socket.abort();
        throw FalhaEntrega(tr("Problemas ao enviar dados para a impressora !"));
    }
    if (confirma) confirmaEtiqueta(socket, destino);
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(5000))
        throw FalhaImpressao(tr("Problemas ao fechar a conexão com a impressora !"));
    return confirma;
}

// Opens, writes and closes a device (never created), or writes a file destination of the label
// folder (DestinoArquivo.h).
void enviaArquivo(const std::string& porta, const std::string& bytes)
{
    const std::string device = dispositivo(porta);
    if (device.empty()) {
        GravaArquivoDestino(porta, bytes);
        return;
    }
    const int fd = ::open(device.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw FalhaEntrega(tr("Problemas ao abrir a porta %1 da impressora !", {porta}));
    std::size_t escrito = 0;
    while (escrito < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escrito, bytes.size() - escrito);
        if (n <= 0) {
            ::close(fd);
            throw FalhaEntrega(tr("Problemas ao enviar dados para a impressora !"));
        }
        escrito += static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) throw FalhaImpressao(tr("Problemas ao fechar a conexão com a impressora !"));
}

// A driver text job (the printer's defaults) to the default queue.
void enviaTexto(const std::string& bytes)
{
    const std::string fila = filaPadrao();
    if (fila.empty() || !trabalhoCups(fila, bytes, CUPS_FORMAT_TEXT))
        throw FalhaEntrega(tr("Problemas ao abrir a porta %1 da impressora !", {"TSPRN"}));
}

}  // namespace

EtiquetaNaoConfirmada::EtiquetaNaoConfirmada(const std::string& motivo)
    : FalhaImpressao(tr("A impressora não confirmou a etiqueta (%1): ela pode ter sido impressa ou não.", {motivo})), motivo_(motivo)
{
}

std::string impressoraAtual()
{
    std::lock_guard lock(impressoraMutex);
    return impressoraCorrente;
}

bool ImprimeSpoolRaw(const std::string& nomeParcial, const std::string& bytes)
{
    std::string fila;
    {
        std::lock_guard lock(impressoraMutex);
        cups_dest_t* dests = nullptr;
        const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
        const std::string procura = maiusculas(nomeParcial);
        for (int i = 0; i < n; ++i) {
            if (maiusculas(dests[i].name).find(procura) != std::string::npos) {
                impressoraCorrente = dests[i].name;
                break;
            }
        }
        cupsFreeDests(n, dests);
        fila = impressoraCorrente;
    }
    if (fila.empty()) fila = filaPadrao();
    if (fila.empty()) return false;
    return trabalhoCups(fila, bytes, CUPS_FORMAT_RAW);
}

void EnviaBytesPorta(const std::string& bytes, const std::string& porta)
{
    if (maiusculas(porta) == "GENERIC") {
        if (!ImprimeSpoolRaw("Generic", bytes))
            throw FalhaEntrega(tr("Problemas ao enviar dados para a impressora !"));
        return;
    }
    try {
        if (porta == "TSPRN") {
            enviaTexto(bytes);
        } else if (porta.rfind("tcp://", 0) == 0) {
            enviaTcp(porta, bytes);
        } else {
            enviaArquivo(porta, bytes);
        }
    } catch (const FalhaImpressao&) {
        throw;
    } catch (const std::exception&) {
        throw FalhaEntrega(tr("Problemas ao abrir conexão com a porta %1 da impressora !", {porta}));
    }
}

void EnviaImpressora(const std::string& texto, const std::string& porta)
{
    if (aparado(texto).empty()) return;
    EnviaBytesPorta(maiusculas(porta) == "GENERIC" ? texto : texto + "\r\n", porta);
}

bool EnviaEtiquetaZpl(const std::string& texto, const std::string& porta)
{
    try {
        VerificaCodigosGs1(texto);
    } catch (const ErroGs1& erro) {
        throw FalhaEntrega(erro.what());
    }
    if (porta.rfind("tcp://", 0) != 0 || aparado(texto).empty()) {
        EnviaImpressora(texto, porta);
        return true;
    }
    try {
        return enviaTcp(porta, texto + "\r\n", true);
    } catch (const FalhaImpressao&) {
        esqueceSemEstado(porta);  // a printer that failed is asked for its status again
        throw;
    } catch (const std::exception&) {
        esqueceSemEstado(porta);
        throw FalhaEntrega(tr("Problemas ao abrir conexão com a porta %1 da impressora !", {porta}));
    }
}

bool ImprimeArquivoPorta(const std::string& arquivo, const std::string& porta,
                         const std::function<void(const std::string&)>& mensagem)
{
    bool falhou = false;
    auto avisa = [&](const std::string& texto) {
        falhou = true;
        mensagem(texto);
    };
    const std::string erroLeitura = tr("Problemas ao ler o arquivo de impressão \"%1\"!", {arquivo});
    QFile in(QString::fromStdString(arquivo));
    if (!in.open(QIODevice::ReadOnly)) {
        avisa(::access(arquivo.c_str(), F_OK) != 0 ? tr("Arquivo de impressão \"%1\" não encontrado!", {arquivo}) : erroLeitura);
        return falhou;
    }
    const QByteArray bytes = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        avisa(erroLeitura);  // a label read in part is never sent
        return falhou;
    }
    std::string texto;
    for (const QByteArray& linha : bytes.split('\n')) texto += linha.endsWith('\r') ? linha.chopped(1).toStdString() : linha.toStdString();
    if (texto.empty()) return falhou;

    if (maiusculas(porta) == "GENERIC") {
        // The spooler takes UTF-8, without a terminator.
        if (!ImprimeSpoolRaw(porta, latin1ParaUtf8(texto))) avisa(tr("Problemas ao enviar dados para a impressora !"));
        return falhou;
    }
    try {
        const std::string dados = texto + "\r\n";
        if (porta == "TSPRN" || porta == "PRN") {
            enviaTexto(latin1ParaUtf8(dados));
        } else if (porta.rfind("tcp://", 0) == 0) {
            enviaTcp(porta, dados);
        } else {
            enviaArquivo(porta, dados);
        }
    } catch (const FalhaImpressao& e) {
        avisa(e.what());
    } catch (const std::exception&) {
        avisa(tr("Problemas ao abrir conexão com a porta %1 da impressora !", {porta}));
    }
    return falhou;
}

std::string latin1ParaUtf8(const std::string& latin1)
{
    std::string out;
    out.reserve(latin1.size());
    for (unsigned char c : latin1) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string utf8ParaLatin1(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if ((c & 0xE0) == 0xC0 && i + 1 < utf8.size()) {
            const unsigned cp = ((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3F);
            out += cp < 0x100 ? static_cast<char>(cp) : '?';
            ++i;
        } else {
            // Characters outside Latin-1 have no place in the code page.
            out += '?';
            while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80) ++i;
        }
    }
    return out;
}

}  // namespace zelor::labels
