/*
 * Hands work to the Qt application's thread and blocks until it finishes, carrying any exception
 * back so the caller sees it as if the work had run in place.
 */
#include "core/GuiThread.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <exception>
#include <stdexcept>

namespace zelor {

void runOnGuiThread(const std::function<void()>& work)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) throw std::logic_error("Não há aplicação gráfica para mostrar a mensagem.");
    if (QThread::currentThread() == app->thread()) {
        work();
        return;
    }
    // Set on the user-interface thread and read here only after the blocking call has returned.
    std::exception_ptr failure;
    QMetaObject::invokeMethod(
        app,
        [&] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace zelor
