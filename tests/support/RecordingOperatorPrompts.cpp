/*
 * Records every prompt under one mutex: each override builds a Prompt with the local helper, fills
 * in the fields of its kind and appends it. Prompts that need an answer take the front of their
 * scripted queue, or a default when the queue is empty. texts filters the same record by kind.
 */
#include "support/RecordingOperatorPrompts.h"

namespace zelor::test {

namespace {
RecordingOperatorPrompts::Prompt prompt(RecordingOperatorPrompts::Kind kind, std::string text)
{
    RecordingOperatorPrompts::Prompt p;
    p.kind = kind;
    p.text = std::move(text);
    return p;
}
}  // namespace

void RecordingOperatorPrompts::standardMessage(std::string_view text, int fontSize, bool errorSound)
{
    std::lock_guard l(m_);
    Prompt p = prompt(Kind::Standard, std::string(text));
    p.fontSize = fontSize;
    p.errorSound = errorSound;
    prompts_.push_back(p);
}

OperatorPrompts::LabelButton RecordingOperatorPrompts::labelMessage(const LabelMessage& message)
{
    std::lock_guard l(m_);
    Prompt p = prompt(Kind::Label, message.panelText.value_or(""));
    p.fontSize = message.panelFontSize.value_or(0);
    p.topLabel = message.topLabel.value_or("");
    prompts_.push_back(p);
    // With no scripted answer, a message showing its Ok button answers Ok and any other answers
    // Yes.
    if (labelAnswers_.empty()) return message.showOk ? LabelButton::Ok : LabelButton::Yes;
    const LabelButton b = labelAnswers_.front();
    labelAnswers_.pop_front();
    return b;
}

OperatorPrompts::BoxAnswer RecordingOperatorPrompts::messageBox(BoxKind kind, std::string_view text, BoxButtons buttons,
                                                                std::string_view caption)
{
    std::lock_guard l(m_);
    Prompt p = prompt(Kind::Box, std::string(text));
    p.boxKind = kind;
    p.boxButtons = buttons;
    p.caption = std::string(caption);
    prompts_.push_back(p);
    // Ok is the default whatever buttons the box offers.
    if (boxAnswers_.empty()) return BoxAnswer::Ok;
    const BoxAnswer a = boxAnswers_.front();
    boxAnswers_.pop_front();
    return a;
}

bool RecordingOperatorPrompts::askYesNo(std::string_view text)
{
    std::lock_guard l(m_);
    prompts_.push_back(prompt(Kind::Question, std::string(text)));
    // With no scripted answer the question is answered yes.
    if (questionAnswers_.empty()) return true;
    const bool yes = questionAnswers_.front();
    questionAnswers_.pop_front();
    return yes;
}

void RecordingOperatorPrompts::playSound(Sound sound)
{
    std::lock_guard l(m_);
    // Sound prompts carry empty text, so texts(Kind::Sound) gives one empty string per sound
    // played.
    Prompt p = prompt(Kind::Sound, {});
    p.sound = sound;
    prompts_.push_back(p);
}

std::vector<std::string> RecordingOperatorPrompts::texts(Kind kind) const
{
    // The texts are copied out under the lock, so the caller reads them while other threads keep
    // prompting.
    std::lock_guard l(m_);
    std::vector<std::string> out;
    for (const auto& p : prompts_) {
        if (p.kind == kind) out.push_back(p.text);
    }
    return out;
}

}  // namespace zelor::test
