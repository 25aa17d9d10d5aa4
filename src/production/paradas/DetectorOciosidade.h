#pragma once

#include "ui/Periodico.h"

#include <QObject>

#include <chrono>
#include <functional>

class QTimer;

namespace zelor::production {

// Idle detection for the whole application: a key press, a left or right mouse button press,
// the station's own activity notice (a box confirmed) or its being busy (a label run printing)
// starts the idle time over; once no activity
// came for the interval, the idle action runs, and the idle time starts over after it. The clock
// is the caller's (a monotonic one by default), so the idle time can be driven without waiting.
class DetectorOciosidade : public QObject {
    Q_OBJECT
public:
    using Relogio = std::function<std::chrono::steady_clock::time_point()>;

    explicit DetectorOciosidade(QObject* parent = nullptr);
    ~DetectorOciosidade() override;

    // The clock; the idle time starts over on it.
    void setRelogio(Relogio relogio);
    void setIntervalo(std::chrono::milliseconds intervalo);
    // While this says the station is busy by itself (a label run printing), the idle time starts
    // over at every poll.
    void setOcupado(std::function<bool()> ocupado);
    std::chrono::milliseconds intervalo() const { return intervalo_; }
    // Watches the application's input (once); the action runs on the user-interface thread.
    void instala(std::function<void()> aoFicarOcioso);
    bool instalado() const { return instalado_; }
    // Activity: the idle time starts over.
    void atividade();
    // Runs the idle action when the interval passed without activity (the poll does this too).
    void verifica();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Relogio relogio_;
    std::chrono::milliseconds intervalo_{30000};
    std::chrono::steady_clock::time_point ultimaAtividade_;
    std::function<void()> aoFicarOcioso_;
    std::function<bool()> ocupado_;
    ui::Periodico tick_;
    QTimer* poll_ = nullptr;
    bool instalado_ = false;
    bool disparando_ = false;
};

}  // namespace zelor::production
