#pragma once

#include "devices/TParametrizacaoPeriferico.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QSerialPort;

namespace zelor::devices {

// Looks for the scale on a serial port without ever waiting on the thread it runs on: the port
// under its configured name first, then COM1 to COM20, one after another; each name is closed,
// set, opened and given 31 x 4 ms to deliver something, on the port's own signals and a timer.
// The first name that delivers is the one found, and the port stays open under it; when none
// does, the port goes back to its configured name (open when that one opens). `concluida`
// tells the name found, or an empty name, always from the event loop (never inside inicia).
class DeteccaoPortaSerial : public QObject {
    Q_OBJECT
public:
    DeteccaoPortaSerial(QSerialPort& porta, const QString& configurada, QObject* parent = nullptr);
    ~DeteccaoPortaSerial() override;
    DeteccaoPortaSerial(const DeteccaoPortaSerial&) = delete;
    DeteccaoPortaSerial& operator=(const DeteccaoPortaSerial&) = delete;

    void inicia();
    // Stops looking: nothing more is tried or told; the port stays as it is.
    void cancela();
    bool emCurso() const { return emCurso_; }

    // The names in the order they are tried.
    static QStringList candidatos(const QString& configurada);
    // How long each name is given to deliver something.
    static constexpr int kEsperaPorPorta = 31 * 4;

signals:
    void concluida(const QString& encontrada);

private:
    void proxima();
    void recebe();
    void conclui(const QString& encontrada);

    QSerialPort& porta_;
    QStringList candidatos_;
    int indice_ = -1;
    QTimer limite_;
    bool emCurso_ = false;
};

// What a detection ends in: no name found is the warning that the scale was not found (the
// settings stay as they are); a name found that differs from the configured port is stored for
// the scale item through the server routine and becomes the port of the settings. Throws when
// storing fails.
void ConcluiDeteccaoPortaSerial(TParametrizacaoPeriferico& p, const QString& encontrada);

}  // namespace zelor::devices
