#pragma once

#include "devices/PacketFramer.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>

class QSerialPort;
class QTcpSocket;

namespace zelor::devices {

class DeteccaoPortaSerial;

// Caption of the device warnings.
inline constexpr const char* kCaptionAdvertencia = ".:: Advertência ::.";

// The device behind a port name of the settings: "COMn" is /dev/ttyS(n-1), "LPTn" /dev/lp(n-1),
// a bare "ttyUSB0" is /dev/ttyUSB0, a path is itself. The setting ZELOR_DISPOSITIVOS names
// another folder in place of /dev.
QString nomeDispositivo(const QString& porta);

// The station's temporary folder (created when missing), ending in "/".
std::string DiretorioTemporario();

// Whether the device can be opened for reading and writing, unshared, right now.
bool PortaDisponivel(const QString& porta);

// Stores / restores a port's name, baud rate, data bits, stop bits, parity and flow control in
// an INI file; an empty or blank folder is the station's temporary folder.
void GravaConfiguracaoPorta(QSerialPort& porta, const std::string& pasta, const std::string& arquivo);
bool LeConfiguracaoPorta(QSerialPort& porta, const std::string& pasta, const std::string& arquivo);

// Applies the settings to the scale's serial port and opens it; false, with the settings'
// warning, when the port does not exist or is busy. Never throws.
bool AbrePortaBalanca(QSerialPort& porta, const TParametrizacaoPeriferico& p);
// Points the network client at the scale's host and port and starts connecting; false, with a
// warning, when that fails at once. Never throws.
bool AbrePortaBalanca(QTcpSocket& cliente, const TParametrizacaoPeriferico& p);
// Opens a scanner's serial port with its framer's start and stop strings.
bool AbrePortaLeitor(QSerialPort& porta, PacketFramer& framer, const TParametrizacaoPeriferico& p);
void FechaPorta(QSerialPort& porta);
void FechaPorta(QTcpSocket& cliente);

// Stores the port where the scale item's scale was found (a blank name stores nothing).
void GravaPortaSerialBalanca(const TParametrizacaoPeriferico& p, const std::string& porta);
// Watches the network scale's connection started by AbrePortaBalanca without waiting for it: the
// operator is warned once, when the socket reports an error or is still not connected after
// 600 ms (nothing more when the opening already warned). Returns at once.
void VigiaConexaoBalanca(QTcpSocket& cliente, const TParametrizacaoPeriferico& p);

// Request-driven (PRT1) scales send a weight only when asked: writes the command character of
// the settings to the scale's port when it is open. True when the request went out.
bool PedePesoPrt1(QSerialPort& porta, const TParametrizacaoPeriferico& p);

// A serial device with its framer: the packets it completes, and a port that vanishes (an
// unplugged USB adapter) reported once and closed, so that it can be opened again.
class DispositivoSerial : public QObject {
    Q_OBJECT
public:
    DispositivoSerial(std::string inicio, std::string fim, bool incluiDelimitadores, QObject* parent = nullptr);
    ~DispositivoSerial() override;

    QSerialPort& porta() { return *porta_; }
    PacketFramer& framer() { return framer_; }
    bool abreBalanca(const TParametrizacaoPeriferico& p);
    // Starts looking for the scale on the port (see DeteccaoPortaSerial), replacing a search
    // under way; the caller connects to the search's outcome. While it runs the device delivers
    // no packets and reports no lost port, and it does not count as connected. Opening,
    // closing or a new search stops it.
    DeteccaoPortaSerial& detectaPorta(const QString& configurada);
    bool detectando() const;
    void cancelaDeteccao();
    // Frames the packets between new start and stop strings from now on (bytes held are dropped).
    void defineDelimitadores(std::string inicio, std::string fim);
    bool conectado() const;
    void fecha();

signals:
    void pacote(const QByteArray& pacote);
    void desconectado(const QString& mensagem);

private:
    void le();
    std::unique_ptr<QSerialPort> porta_;
    QPointer<DeteccaoPortaSerial> deteccao_;
    PacketFramer framer_;
    bool incluiDelimitadores_;
};

}  // namespace zelor::devices
