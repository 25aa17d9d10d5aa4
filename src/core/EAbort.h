#pragma once

#include <exception>

namespace zelor {

// A silent stop: the handler that refused an action has already told the operator why. Every
// event handler of the station swallows it; nothing else is shown.
class EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operação abortada."; }
};

}  // namespace zelor
