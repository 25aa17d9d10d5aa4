#pragma once

#include "core/OperatorPrompts.h"

namespace zelor::ui {

// The operator prompts with the station's real dialogs. Safe to call from any thread: work from
// another thread is carried out on the user-interface thread, and the caller waits for the answer.
class QtOperatorPrompts : public OperatorPrompts {
public:
    void standardMessage(std::string_view text, int fontSize, bool errorSound) override;
    LabelButton labelMessage(const LabelMessage& message) override;
    BoxAnswer messageBox(BoxKind kind, std::string_view text, BoxButtons buttons, std::string_view caption = {}) override;
    bool askYesNo(std::string_view text) override;
    void playSound(Sound sound) override;
    // The module's error dialog (the error handler it installs), else the standard message.
    void unexpectedError(const std::exception& error) override;
};

}  // namespace zelor::ui
