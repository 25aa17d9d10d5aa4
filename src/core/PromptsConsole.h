#pragma once

#include "core/OperatorPrompts.h"

#include <atomic>
#include <string>

namespace zelor {

// Operator prompts for programs that run without an operator (load tools, benchmarks): every
// message goes to the standard error under the program's name, with the default answer (Ok, No).
// Installs itself as the module-wide prompts while it lives.
class PromptsConsole : public OperatorPrompts {
public:
    explicit PromptsConsole(std::string programa);
    ~PromptsConsole() override;
    PromptsConsole(const PromptsConsole&) = delete;
    PromptsConsole& operator=(const PromptsConsole&) = delete;

    void standardMessage(std::string_view text, int fontSize, bool errorSound) override;
    LabelButton labelMessage(const LabelMessage& message) override;
    BoxAnswer messageBox(BoxKind kind, std::string_view text, BoxButtons buttons, std::string_view caption = {}) override;
    bool askYesNo(std::string_view text) override;
    void playSound(Sound) override {}

    // Messages shown so far.
    int mensagens() const { return mensagens_.load(); }

private:
    void avisa(std::string_view text);
    std::string programa_;
    std::atomic<int> mensagens_{0};
};

}  // namespace zelor
