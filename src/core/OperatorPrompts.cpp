/*
 * Keeps the module-wide prompts in one atomic pointer any thread may set, clear or read; reading
 * it unset throws.
 */
#include "core/OperatorPrompts.h"

#include <atomic>
#include <stdexcept>

namespace zelor {

namespace {
// Not owned: PromptsConsole, for one, clears it in its destructor.
std::atomic<OperatorPrompts*> installed{nullptr};
}

void OperatorPrompts::unexpectedError(const std::exception& error)
{
    standardMessage(error.what(), 20, true);
}

void setOperatorPrompts(OperatorPrompts* prompts)
{
    installed.store(prompts);
}

OperatorPrompts& operatorPrompts()
{
    OperatorPrompts* p = installed.load();
    if (!p) throw std::logic_error("Nenhum diálogo de mensagens ao operador foi instalado no módulo.");
    return *p;
}

bool hasOperatorPrompts()
{
    return installed.load() != nullptr;
}

}  // namespace zelor
