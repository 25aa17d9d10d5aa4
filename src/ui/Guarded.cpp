/*
 * Keeps one process-wide error handler behind a mutex. Errors are passed to that handler, or,
 * while none is installed, shown in a critical message box over the active window.
 */
#include "ui/Guarded.h"

#include <QApplication>
#include <QMessageBox>

#include <mutex>

namespace zelor::ui {

namespace {
std::mutex handlerMutex;
ErrorHandler& installedHandler()
{
    static ErrorHandler handler;
    return handler;
}
}  // namespace

void setErrorHandler(ErrorHandler handler)
{
    std::lock_guard lock(handlerMutex);
    installedHandler() = std::move(handler);
}

bool hasErrorHandler()
{
    std::lock_guard lock(handlerMutex);
    return static_cast<bool>(installedHandler());
}

void handleUnexpectedError(const std::exception& error)
{
    ErrorHandler handler;
    {
        std::lock_guard lock(handlerMutex);
        // The handler is copied under the lock and called after the lock is released, so a handler
        // that calls setErrorHandler or hasErrorHandler does not deadlock on the non-recursive
        // mutex.
        handler = installedHandler();
    }
    if (handler) {
        handler(error);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                          QString::fromUtf8(error.what()));
}

}  // namespace zelor::ui
