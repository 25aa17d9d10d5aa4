#pragma once

// A keyboard-type scanner as widget tests see it: the code arrives as a burst of key presses
// into the widget that has the focus, usually closed by Enter.

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace zelor::test {

inline void rajadaTeclado(QWidget* campo, const QString& codigo, bool comEnter = true)
{
    for (QChar c : codigo) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &release);
    }
    if (!comEnter) return;
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(campo, &enter);
    QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(campo, &solta);
}

}  // namespace zelor::test
