#include "labels/EnvioPorta.h"

#include "labels/SaidaImpressora.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace zelor::labels {

EnvioPorta::EnvioPorta(QObject* parent) : QObject(parent) {}

EnvioPorta::~EnvioPorta()
{
    if (!thread_.joinable()) return;
    if (fim_->terminou) {
        thread_.join();
    } else {
        // Only when the owner goes in the middle of a delivery (the process ending): waiting here
        // could hold the user-interface thread for as long as the port takes. The thread touches
        // only its own copies and a guarded pointer to this object, so it may finish alone.
        thread_.detach();
    }
}

bool EnvioPorta::envia(std::string bytes, std::string porta)
{
    if (emCurso_) return false;
    if (thread_.joinable()) thread_.join();  // the one before told its outcome: it has ended
    emCurso_ = true;
    fim_ = std::make_shared<Fim>();
    QPointer<EnvioPorta> alvo(this);
    thread_ = std::thread([bytes = std::move(bytes), porta = std::move(porta), fim = fim_, alvo]() mutable {
        Resultado resultado = Resultado::Entregue;
        QString erro;
        try {
            EnviaBytesPorta(bytes, porta);
        } catch (const FalhaEntrega& e) {
            resultado = Resultado::NaoEntregue;
            erro = QString::fromStdString(e.what());
        } catch (const std::exception& e) {
            resultado = Resultado::Falhou;
            erro = QString::fromStdString(e.what());
        }
        // The outcome goes to the application object, which outlives every sender; the sender
        // itself is looked at there, on its own thread.
        if (QCoreApplication* app = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                app, [alvo, resultado, erro] { if (alvo) alvo->conclui(resultado, erro); }, Qt::QueuedConnection);
        }
        alvo.clear();
        fim->terminou = true;
    });
    return true;
}

void EnvioPorta::conclui(Resultado resultado, const QString& erro)
{
    emCurso_ = false;
    emit concluido(resultado, erro);
}

}  // namespace zelor::labels
