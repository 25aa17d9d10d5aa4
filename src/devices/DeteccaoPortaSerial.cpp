#include "devices/DeteccaoPortaSerial.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "devices/PortasDispositivos.h"

#include <QSerialPort>

namespace zelor::devices {

DeteccaoPortaSerial::DeteccaoPortaSerial(QSerialPort& porta, const QString& configurada, QObject* parent)
    : QObject(parent), porta_(porta), candidatos_(candidatos(configurada))
{
    limite_.setSingleShot(true);
    connect(&limite_, &QTimer::timeout, this, &DeteccaoPortaSerial::proxima);
    connect(&porta_, &QSerialPort::readyRead, this, &DeteccaoPortaSerial::recebe);
    connect(&porta_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError erro) {
        // A name that opened and then cannot be read (a device that went away, a terminal whose
        // other end closed) delivers nothing: the next name is tried at once.
        if (!emCurso_ || !porta_.isOpen()) return;
        if (erro == QSerialPort::ReadError || erro == QSerialPort::ResourceError) limite_.start(0);
    });
}

DeteccaoPortaSerial::~DeteccaoPortaSerial()
{
    cancela();
}

QStringList DeteccaoPortaSerial::candidatos(const QString& configurada)
{
    QStringList nomes{configurada};
    for (int i = 1; i <= 20; ++i) nomes << "COM" + QString::number(i);
    return nomes;
}

void DeteccaoPortaSerial::inicia()
{
    indice_ = -1;
    emCurso_ = true;
    limite_.start(0);  // the first name is tried from the event loop, as every other one
}

void DeteccaoPortaSerial::cancela()
{
    limite_.stop();
    emCurso_ = false;
}

void DeteccaoPortaSerial::proxima()
{
    if (!emCurso_) return;
    // Names that do not open are passed at once; the first that opens is given its time.
    while (++indice_ < candidatos_.size()) {
        if (porta_.isOpen()) porta_.close();
        porta_.setPortName(nomeDispositivo(candidatos_[indice_]));
        if (porta_.open(QIODevice::ReadWrite)) {
            limite_.start(kEsperaPorPorta);
            return;
        }
    }
    // Nothing answered: the scale goes back to its own port rather than staying on the last name
    // tried (a scale that weighs on request answers only when asked, and it is asked on its port).
    if (porta_.isOpen()) porta_.close();
    porta_.setPortName(nomeDispositivo(candidatos_.front()));
    porta_.open(QIODevice::ReadWrite);
    conclui({});
}

void DeteccaoPortaSerial::recebe()
{
    if (!emCurso_ || indice_ < 0 || indice_ >= candidatos_.size() || !porta_.isOpen()) return;
    // What the probe reads is only the sign that something answers there: it is not a reading.
    if (!porta_.read(1024).isEmpty()) conclui(candidatos_[indice_]);
}

void DeteccaoPortaSerial::conclui(const QString& encontrada)
{
    cancela();
    emit concluida(encontrada);
}

void ConcluiDeteccaoPortaSerial(TParametrizacaoPeriferico& p, const QString& encontrada)
{
    if (encontrada.isEmpty()) {
        if (hasOperatorPrompts())
            operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                         tr("Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de "
                                            "Trabalho!!"),
                                         OperatorPrompts::BoxButtons::Ok);
        return;
    }
    // The configured port answered (under its own name or as the same COM name): nothing to store.
    if (encontrada.trimmed().compare(QString::fromStdString(p.PortaComunicacao).trimmed(), Qt::CaseInsensitive) == 0) return;
    GravaPortaSerialBalanca(p, encontrada.toStdString());
    p.PortaComunicacao = encontrada.toStdString();
}

}  // namespace zelor::devices
