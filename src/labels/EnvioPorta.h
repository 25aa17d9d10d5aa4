#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace zelor::labels {

// Delivers bytes to a printer destination, as EnviaBytesPorta names them, on a thread of its own:
// the thread that asks (the user-interface thread) never waits for a port, a network printer or
// the print scheduler. The outcome comes back on the asking thread's event loop through
// `concluido`. One delivery at a time.
class EnvioPorta : public QObject {
    Q_OBJECT
public:
    enum class Resultado {
        Entregue,     // the bytes reached the destination
        NaoEntregue,  // they did not (the port could not be opened or written): the operator's message
        Falhou,       // any other failure, with its text
    };
    Q_ENUM(Resultado)

    explicit EnvioPorta(QObject* parent = nullptr);
    // A delivery still under way is left to finish on its own thread and its outcome is dropped
    // (see the destructor's body); its owner waits for `concluido` before it goes.
    ~EnvioPorta() override;
    EnvioPorta(const EnvioPorta&) = delete;
    EnvioPorta& operator=(const EnvioPorta&) = delete;

    // Starts one delivery; false, with nothing started, while another is under way.
    bool envia(std::string bytes, std::string porta);
    bool emCurso() const { return emCurso_; }

signals:
    void concluido(zelor::labels::EnvioPorta::Resultado resultado, const QString& erro);

private:
    void conclui(Resultado resultado, const QString& erro);

    // Set by the delivery's thread once it will touch nothing of this object any more.
    struct Fim {
        std::atomic<bool> terminou{false};
    };
    std::shared_ptr<Fim> fim_;
    std::thread thread_;
    bool emCurso_ = false;
};

}  // namespace zelor::labels
