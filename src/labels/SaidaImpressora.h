#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace zelor::labels {

// A label that could not be printed; what() is the operator's message.
class FalhaImpressao : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A composed label that the printer did not take (it could not be reached, or the label could
// not be written to it): nothing of it can be counted as printed. A failure after the whole
// label was written (closing the connection) is a plain FalhaImpressao.
class FalhaEntrega : public FalhaImpressao {
public:
    using FalhaImpressao::FalhaImpressao;
};

// A label that the printer took and did not confirm: it may have been printed or not. The
// printer had answered its status query and did not answer it after the label, still held the
// label unread, or reported a condition that keeps it from printing. what() is the operator's
// message; motivo() says what the printer did, for a message that names the box.
class EtiquetaNaoConfirmada : public FalhaImpressao {
public:
    explicit EtiquetaNaoConfirmada(const std::string& motivo);
    const std::string& motivo() const { return motivo_; }

private:
    std::string motivo_;
};

// Delivers one composed label (UTF-8) to a printer destination:
//   "GENERIC" (any case): a raw job to the first CUPS queue whose name contains GENERIC;
//   "TSPRN": a text job to the default CUPS queue;
//   "tcp://host:port": raw bytes to a network label printer;
//   "LPTn", "PRN", "COMn": the device (/dev/lp(n-1), /dev/lp0, /dev/ttyS(n-1)), never created;
//   anything else: a file of that bare name in the station's label folder, created as a label
//   file, never one the station did not create so (see DestinoArquivo.h).
// A blank text sends nothing. Throws FalhaEntrega with the operator's message when the label
// did not reach a printer, FalhaImpressao when it was written but the port failed afterwards.
void EnviaImpressora(const std::string& texto, const std::string& porta);

// Delivers bytes unchanged (no line end added, a blank text sent as it is) to a destination as
// EnviaImpressora names them; the same failures.
void EnviaBytesPorta(const std::string& bytes, const std::string& porta);

// Delivers one ZPL label as EnviaImpressora does, after checking it: a GS1 barcode whose element
// string is invalid (see VerificaGs1) sends nothing and throws FalhaEntrega naming the
// identifier. To a network printer ("tcp://"), the printer's host status (~HS) is asked before
// the label: paper or ribbon out, head open, paused or a full buffer send nothing and throw
// FalhaEntrega naming the condition. A printer that answers is asked again after the label until
// it has taken it up; no answer, the label still unread after a short wait, or a condition then,
// throw EtiquetaNaoConfirmada. A printer that never answered the query (and never answered this
// workstation before) gets its labels as before, unverified: false is returned, never counted as
// a confirmed label. True otherwise (a label that went to any other destination as well).
bool EnviaEtiquetaZpl(const std::string& texto, const std::string& porta);

// A raw job to the first CUPS queue whose name contains nomeParcial (any case); that queue
// becomes the module's current printer. No queue matches: the current one (initially the
// default). False when no queue took the job (none, stopped, refusing jobs, or the scheduler
// unreachable): a label that reached no printer is not counted as sent.
bool ImprimeSpoolRaw(const std::string& nomeParcial, const std::string& bytes);

// Delivers a print file (Latin-1 text, as the field-record composition writes it): its lines
// joined without separators, then CR LF (no terminator on a raw job). Problems are reported
// through mensagem (the generator shows them at size 20 with the error sound); gives true when the
// label failed.
bool ImprimeArquivoPorta(const std::string& arquivo, const std::string& porta,
                         const std::function<void(const std::string&)>& mensagem);

// The module's current printer queue (empty until a raw job chose one).
std::string impressoraAtual();

std::string latin1ParaUtf8(const std::string& latin1);
std::string utf8ParaLatin1(const std::string& utf8);

}  // namespace zelor::labels
