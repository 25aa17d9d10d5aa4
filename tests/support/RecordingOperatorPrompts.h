#pragma once

#include "core/OperatorPrompts.h"

#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace zelor::test {

// Operator prompts for tests of code that talks to the operator: records every prompt and
// answers from scripted queues (Ok, Yes and Ok by default), without any window. Installs itself
// as the module-wide prompts for its lifetime. Thread-safe.
class RecordingOperatorPrompts : public OperatorPrompts {
public:
    enum class Kind { Standard, Label, Box, Question, Sound };
    struct Prompt {
        Kind kind = Kind::Standard;
        std::string text;           // standard text, label panel text, box text, question
        int fontSize = 0;           // standard message size, label panel size (0 = unchanged)
        bool errorSound = false;    // standard message
        std::string topLabel;       // label message
        BoxKind boxKind = BoxKind::Information;
        BoxButtons boxButtons = BoxButtons::Ok;
        Sound sound = Sound::Beep;
        std::string caption;        // message box
    };

    RecordingOperatorPrompts() { setOperatorPrompts(this); }
    ~RecordingOperatorPrompts() override { setOperatorPrompts(nullptr); }

    void standardMessage(std::string_view text, int fontSize, bool errorSound) override;
    LabelButton labelMessage(const LabelMessage& message) override;
    BoxAnswer messageBox(BoxKind kind, std::string_view text, BoxButtons buttons, std::string_view caption = {}) override;
    bool askYesNo(std::string_view text) override;
    void playSound(Sound sound) override;

    // Scripted answers, used in order; when a queue is empty the default answer is given.
    void answerLabel(LabelButton b) { std::lock_guard l(m_); labelAnswers_.push_back(b); }
    void answerBox(BoxAnswer a) { std::lock_guard l(m_); boxAnswers_.push_back(a); }
    void answerQuestion(bool yes) { std::lock_guard l(m_); questionAnswers_.push_back(yes); }

    std::vector<Prompt> prompts() const { std::lock_guard l(m_); return prompts_; }
    void clear() { std::lock_guard l(m_); prompts_.clear(); }
    // Texts of the prompts of one kind, in order.
    std::vector<std::string> texts(Kind kind) const;

private:
    mutable std::mutex m_;
    std::vector<Prompt> prompts_;
    std::deque<LabelButton> labelAnswers_;
    std::deque<BoxAnswer> boxAnswers_;
    std::deque<bool> questionAnswers_;
};

}  // namespace zelor::test
