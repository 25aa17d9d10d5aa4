/*
 * Answers operator prompts on the console: each becomes a counted line "program: text" on the
 * standard error, answered Ok or No, with the object installed module-wide while it lives.
 */
#include "core/PromptsConsole.h"

#include <cstdio>

namespace zelor {

PromptsConsole::PromptsConsole(std::string programa) : programa_(std::move(programa))
{
    setOperatorPrompts(this);
}

PromptsConsole::~PromptsConsole()
{
    setOperatorPrompts(nullptr);
}

void PromptsConsole::standardMessage(std::string_view text, int, bool)
{
    avisa(text);
}

OperatorPrompts::LabelButton PromptsConsole::labelMessage(const LabelMessage& m)
{
    // The top label, when set and not empty, follows the panel text after one space.
    avisa(m.panelText.value_or("") + (m.topLabel && !m.topLabel->empty() ? " " + *m.topLabel : std::string()));
    return LabelButton::Ok;
}

OperatorPrompts::BoxAnswer PromptsConsole::messageBox(BoxKind, std::string_view text, BoxButtons, std::string_view)
{
    avisa(text);
    return BoxAnswer::Ok;
}

bool PromptsConsole::askYesNo(std::string_view text)
{
    avisa(text);
    // No is the default answer, so every yes/no question declines.
    return false;
}

void PromptsConsole::avisa(std::string_view text)
{
    ++mensagens_;
    std::fprintf(stderr, "%s: %.*s\n", programa_.c_str(), static_cast<int>(text.size()), text.data());
}

}  // namespace zelor
