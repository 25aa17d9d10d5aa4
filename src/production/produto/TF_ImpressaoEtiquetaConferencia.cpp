/*
 * A dialog that collects the internal labels for a box into the calling screen's list tela_.qEtq,
 * which both forms share and this one only appends to. Codes arrive typed, from a keyboard scanner
 * (a key burst, with a 1 s timer that clears a half-read field), or as packets from a serial
 * scanner. Keyboard codes may be wrapped as "=digits&", and only the digits are kept. Every path
 * ends in edtCodBarManualExit, which runs leCodigo's checks. A refusal throws EAbort after its
 * message, and the Fim guard then resets the field, the capture buffer and the summary, whether
 * the code was refused or accepted.
 */
#include "production/produto/TF_ImpressaoEtiquetaConferencia.h"

#include "core/EAbort.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "production/produto/EtiquetasLidas.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/SoundPlayer.h"
#include "ui/VariantText.h"

#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace zelor::production {

namespace {

// The join supplies NUMERO_CAIXA, so a label already on an entry lot can name its box in the
// refusal.
const char* const kSqlEtiquetaInterna =
    "SELECT /*PRG# 4902*/ I.*, LE.NUMERO_CAIXA FROM ZELOR_PCP.ETIQUETA_INTERNA I"
    "  LEFT JOIN ZELOR_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = I.ID_LOTE_ENTRADA"
    " WHERE I.CODIGO_BARRA = :codigo_barra";

// Shows the message and throws EAbort, so nothing after the failed check runs. Destructor guards
// such as Fim and Limpa still run during the unwinding.
[[noreturn]] void recusa(const std::string& texto)
{
    operatorPrompts().standardMessage(texto, 20, false);
    throw EAbort();
}

QString texto(const std::string& traduzido)
{
    return QString::fromStdString(traduzido);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("produto/TF_ImpressaoEtiquetaConferencia", {
    {"kSqlEtiquetaInterna", kSqlEtiquetaInterna}});

}  // namespace

// Builds the field, the grid and the counter inside the base form's body. The event filter on the
// field sends its keys and focus loss to eventFilter.
TF_ImpressaoEtiquetaConferencia::TF_ImpressaoEtiquetaConferencia(TF_ImpressaoEtiquetas& tela)
    : ui::TFilter5(&tela), tela_(tela)
{
    setObjectName("TF_ImpressaoEtiquetaConferencia");
    setWindowTitle(texto(zelor::tr("Etiquetas Lidas")));
    SpeedButton2->setText(texto(zelor::tr("&F5 - OK")));
    SpeedButton1->setText(texto(zelor::tr("&ESC - Cancela")));

    auto* linhaCampo = new QHBoxLayout;
    Label30 = new QLabel(texto(zelor::tr("Etiqueta ")), this);
    edtCodBarManual = new QLineEdit(this);
    edtCodBarManual->setObjectName("edtCodBarManual");
    edtCodBarManual->setMaxLength(200);
    linhaCampo->addWidget(Label30);
    linhaCampo->addWidget(edtCodBarManual, 1);
    body->addLayout(linhaCampo);

    grade = new QTableWidget(0, 1, this);
    grade->setObjectName("grade");
    grade->setHorizontalHeaderLabels({texto(zelor::tr("Código de Barras"))});
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->horizontalHeader()->setStretchLastSection(true);
    body->addWidget(grade, 1);

    auto* pnlResumo = new QFrame(this);
    pnlResumo->setObjectName("pnlResumo");
    auto* resumo = new QHBoxLayout(pnlResumo);
    lblLidas = new QLabel("000", pnlResumo);
    lblLidas->setObjectName("lblLidas");
    QFont grande = lblLidas->font();
    grande.setPointSize(24);
    grande.setBold(true);
    lblLidas->setFont(grande);
    resumo->addStretch();
    resumo->addWidget(lblLidas);
    resumo->addWidget(new QLabel(texto(zelor::tr("Lidas")), pnlResumo));
    body->addWidget(pnlResumo);

    TimerLeitorUSB = new QTimer(this);
    TimerLeitorUSB->setInterval(1000);
    // The timer repeats every 1 s, but its handler stops it, so each start gives at most one
    // timeout.
    connect(TimerLeitorUSB, &QTimer::timeout, this, [this] { ui::guarded([this] { TimerLeitorUSBTimer(); }); });
    edtCodBarManual->installEventFilter(this);
}

TF_ImpressaoEtiquetaConferencia::~TF_ImpressaoEtiquetaConferencia() = default;

bool TF_ImpressaoEtiquetaConferencia::leitorSerial() const
{
    // The serial scanner is used only when the terminal has a serial port and TipoLeitor is "S".
    // In every other case keys go through edtCodBarManualKeyPress and the timer.
    return !parametroPeriferico.TerminalSemPortaSerial && parametroPeriferico.TipoLeitor == "S";
}

void TF_ImpressaoEtiquetaConferencia::showEvent(QShowEvent* event)
{
    ui::TFilter5::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_ImpressaoEtiquetaConferencia::FormShow()
{
    vConfirmado = false;
    // The peripheral settings are reloaded each time the form is shown, so leitorSerial follows
    // the current terminal.
    parametroPeriferico = devices::BuscaParametrizacaoPeriferico(tela_.empresaLinha(), U_ZELOR::BuscaNomeTerminal());
    if (parametroPeriferico.TerminalSemPortaSerial) {
        edtCodBarManual->setReadOnly(false);
        TF_ImpressaoEtiquetas::aparenciaCampo(edtCodBarManual, true);
    } else {
        if (leitorSerial()) {
            // The port object is created on the first show only and reused afterwards. Its packets
            // always go to DataPacketLeitorPacket.
            if (!ComPortLeitor) {
                ComPortLeitor = std::make_unique<devices::DispositivoSerial>(std::string(), std::string(), false);
                connect(ComPortLeitor.get(), &devices::DispositivoSerial::pacote, this,
                        [this](const QByteArray& p) { ui::guarded([&] { DataPacketLeitorPacket(p); }); });
            }
            devices::AbrePortaLeitor(ComPortLeitor->porta(), ComPortLeitor->framer(), parametroPeriferico);
        }
        // With a serial scanner the field is read-only and only packets fill it. With a port but
        // another reader type, typing is allowed.
        edtCodBarManual->setReadOnly(leitorSerial());
        TF_ImpressaoEtiquetas::aparenciaCampo(edtCodBarManual, false);
    }
    AtualizaResumoEtiquetas();
    edtCodBarManual->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetaConferencia::AtualizaResumoEtiquetas()
{
    const auto& lista = tela_.qEtq;
    // The count is padded to three digits: 7 gives "007". The width is a minimum, so 1234 stays
    // "1234".
    lblLidas->setText(QString("%1").arg(lista.size(), 3, 10, QChar('0')));
    // The grid is rebuilt from the whole list on each call, and the last row is selected so the
    // newest label shows.
    grade->setRowCount(static_cast<int>(lista.size()));
    for (std::size_t i = 0; i < lista.size(); ++i)
        grade->setItem(static_cast<int>(i), 0, new QTableWidgetItem(lista[i].CODIGO_BARRA));
    if (!lista.empty()) grade->setCurrentCell(static_cast<int>(lista.size()) - 1, 0);
}

void TF_ImpressaoEtiquetaConferencia::edtCodBarManualExit()
{
    // 8. Whatever the reading gives: the field empty for the next code, the count, and the
    // field focused again.
    struct Fim {
        TF_ImpressaoEtiquetaConferencia& d;
        ~Fim()
        {
            d.edtCodBarManual->clear();
            // A QR code read is over: the next "=" starts another.
            d.v_QRCODE.clear();
            d.v_lerQRCODE = false;
            d.AtualizaResumoEtiquetas();
            d.tela_.estado.codigoProtudoEtiquetaInterna.clear();
            if (d.isVisible()) d.edtCodBarManual->setFocus(Qt::OtherFocusReason);
        }
    } fim{*this};
    leCodigo();
}

void TF_ImpressaoEtiquetaConferencia::leCodigo()
{
    auto& lista = tela_.qEtq;
    const QString codigo = edtCodBarManual->text().trimmed();
    // A blank field checks nothing, but Fim still clears the field and refreshes the counter.
    if (codigo.isEmpty()) return;
    const auto lida = [&] {
        return std::any_of(lista.begin(), lista.end(), [&](const TEtiquetaInterna& e) { return e.CODIGO_BARRA == codigo; });
    };
    // 1-2.
    if (codigo.size() != 22) recusa(zelor::tr("Código de Barras Inválido, deverá possuir 22 posições!"));
    if (lida()) recusa(zelor::tr("Etiqueta já Lida!"));
    // 3.
    const double item = inteiroValido(codigo.mid(0, 10));
    const double produto = inteiroValido(codigo.mid(10, 8));
    inteiroValido(codigo.mid(18, 4));
    // 4-5.
    if (!lista.empty() && lista.back().CODIGO_PRODUTO > 0 && produto != lista.back().CODIGO_PRODUTO)
        recusa(zelor::tr("Etiqueta pertence ao produto (%1), diferente do produto da produção!", {ui::toStd(codigo.mid(10, 8))}));
    // The item part must equal vIdItemTabelaPCP exactly.
    if (item != vIdItemTabelaPCP) recusa(zelor::tr("Etiqueta Lida não pertence a ordem de Produção Selecionada !"));
    // 6.
    db::Query q;
    q.setSql(kSqlEtiquetaInterna);
    q.setText("codigo_barra", ui::toStd(codigo));
    q.open();
    if (q.isEmpty()) recusa(zelor::tr("Etiqueta Interna não encontrada!"));
    // A non-zero ID_LOTE_ENTRADA means the label is already in a box; NUMERO_CAIXA from the join
    // names that box.
    if (q.field("ID_LOTE_ENTRADA").toDouble().value_or(0) != 0)
        recusa(zelor::tr("Etiqueta interna já foi lida já na montagem da caixa ( %1)!", {q.field("NUMERO_CAIXA").toString()}));
    // 7.
    if (lida()) recusa(zelor::tr("Etiqueta já Lida!"));
    // Each entry holds the database ID, the product cut from the code, and the field's text as
    // typed, not the trimmed copy.
    lista.push_back({q.field("ID_ETIQUETA_INTERNA").toDouble().value_or(0), produto, edtCodBarManual->text()});
    ui::playSoundOrBeep(ui::stationSoundFile(ui::kConfirmationSound));
}

bool TF_ImpressaoEtiquetaConferencia::edtCodBarManualKeyPress(QChar c)
{
    // QTimer::start restarts a running timer, so each key pushes the 1 s clear further away. Only
    // a pause of a full second in the burst clears the field.
    if (!leitorSerial()) TimerLeitorUSB->start();
    // Once the buffer holds 22 digits, Enter passes through and any other key is dropped, with the
    // field reset to the buffered code.
    if (v_QRCODE.size() >= 22) {
        if (c == QChar('\r')) return true;
        edtCodBarManual->setText(v_QRCODE);
        return false;
    }
    // "=" starts a capture only when the buffer is blank, and "&" ends it. While capturing, only
    // digits are added to the buffer; other keys still reach the field.
    if (c == '=' && v_QRCODE.trimmed().isEmpty()) {
        v_lerQRCODE = true;
        v_QRCODE.clear();
        edtCodBarManual->clear();
    }
    if (c == '&') v_lerQRCODE = false;
    if (v_lerQRCODE && c >= '0' && c <= '9') {
        v_QRCODE += c;
        // The label's code is complete: the field shows it alone.
        if (v_QRCODE.size() >= 22) {
            edtCodBarManual->setText(v_QRCODE);
            return false;
        }
    }
    return true;
}

void TF_ImpressaoEtiquetaConferencia::DataPacketLeitorPacket(const QByteArray& pacote)
{
    if (pacote.isEmpty()) return;
    // The packet is copied so that stripping the NUL bytes leaves the caller's data unchanged.
    QByteArray limpo = pacote;
    // A scanner sends no NUL of its own: any that arrives is line noise.
    limpo.replace('\0', QByteArray());
    const std::string valor = U_ZELOR::ValorAposIgual(std::string_view(limpo.constData(), static_cast<std::size_t>(limpo.size())));
    // When U_ZELOR::ValorAposIgual returns nothing, the cleaned bytes are used as Latin-1 text.
    edtCodBarManual->setText(valor.empty() ? QString::fromLatin1(limpo) : QString::fromStdString(valor));
    // Limpa clears both directions of the port after the reading, accepted or refused, once
    // edtCodBarManualExit has finished or unwound.
    struct Limpa {
        TF_ImpressaoEtiquetaConferencia& d;
        ~Limpa()
        {
            if (d.ComPortLeitor && d.ComPortLeitor->conectado()) d.ComPortLeitor->porta().clear(QSerialPort::AllDirections);
        }
    } limpa{*this};
    edtCodBarManualExit();
}

void TF_ImpressaoEtiquetaConferencia::TimerLeitorUSBTimer()
{
    // In serial mode the timer only stops. In keyboard mode, a burst that paused for 1 s is
    // discarded.
    if (!leitorSerial()) edtCodBarManual->clear();
    TimerLeitorUSB->stop();
}

void TF_ImpressaoEtiquetaConferencia::SpeedButton2Click()
{
    vConfirmado = true;
    accept();
}

void TF_ImpressaoEtiquetaConferencia::SpeedButton1Click()
{
    // With labels read, "No" keeps the dialog open. "Yes" sets the screen's spin box to 0 before
    // rejecting.
    if (!tela_.qEtq.empty()) {
        if (!operatorPrompts().askYesNo(zelor::tr("Essa operação cancela todas as etiqueta lidas, deseja continuar?"))) return;
        tela_.AdrockSpinEdit1->setValue(0);
    }
    reject();
}

void TF_ImpressaoEtiquetaConferencia::closeEvent(QCloseEvent* event)
{
    TimerLeitorUSB->stop();
    // The port is closed on close but the object is kept, so the next FormShow reopens the same
    // one.
    if (ComPortLeitor) ComPortLeitor->fecha();
    ui::TFilter5::closeEvent(event);
}

void TF_ImpressaoEtiquetaConferencia::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        ui::guarded([this] { SpeedButton2Click(); });
        return;
    }
    // Esc rejects directly, without SpeedButton1Click's question or its reset of the spin box.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    ui::TFilter5::keyPressEvent(event);
}

bool TF_ImpressaoEtiquetaConferencia::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtCodBarManual) {
        if (event->type() == QEvent::FocusOut && isVisible()) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            // Focus lost because of a window switch or a popup does not read the code; any other
            // focus loss while visible does.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                ui::guarded([this] { edtCodBarManualExit(); });
        } else if (event->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(event);
            QChar c;
            // Enter becomes '\r', and other keys pass their first character upper-cased. Keys with
            // no text, such as arrows, skip edtCodBarManualKeyPress.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) c = QChar('\r');
            else if (!tecla->text().isEmpty()) c = tecla->text().at(0).toUpper();
            if (!c.isNull()) {
                bool aceito = true;
                ui::guarded([&] { aceito = edtCodBarManualKeyPress(c); });
                if (!aceito) return true;
                // Upper-case entry.
                if (c != QChar('\r') && c != tecla->text().at(0)) {
                    edtCodBarManual->insert(QString(c));
                    return true;
                }
            }
        }
    }
    return ui::TFilter5::eventFilter(watched, event);
}

}  // namespace zelor::production
