#pragma once

#include <QWidget>

#include <functional>

namespace zelor::test {

// Acts on the next modal window that opens: polls every 10 ms and, once a modal window is
// active, runs the action with it (on the user-interface thread). When none opens within
// the time limit the test fails and nothing is left waiting.
// With failIfNone false, no window is fine (for tests that expect none).
void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 5000, bool failIfNone = true);

// Runs the event loop until the condition holds or the time limit passes; false on time-out.
bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// Sends a key press and release to a widget.
void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

}  // namespace zelor::test
