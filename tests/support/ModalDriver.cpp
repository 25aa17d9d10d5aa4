/*
 * Drives the Qt event loop for widget tests: onNextModal arms a 10 ms timer that hands the first
 * active modal widget to an action or gives up after the limit, waitUntil keeps processing events
 * until a condition holds, and pressKey delivers a press and release at once.
 */
#include "support/ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <gtest/gtest.h>

namespace zelor::test {

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs, bool failIfNone)
{
    // The timer is parented to qApp so it outlives this call; the lambda frees it with deleteLater
    // because it runs inside the timer's own slot.
    auto* timer = new QTimer(qApp);
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action = std::move(action), timeoutMs, failIfNone] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // The timer stops before the action runs, so a modal the action itself opens is not
            // picked up again.
            timer->stop();
            timer->deleteLater();
            delete clock;
            action(modal);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            delete clock;
            if (failIfNone) ADD_FAILURE() << "no modal window opened";
        }
    });
    timer->start(10);
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

}  // namespace zelor::test
