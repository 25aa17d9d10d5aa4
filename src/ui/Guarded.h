#pragma once

#include "core/EAbort.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace zelor::ui {

// What happens to an error that no handler caught: the module installs its error dialog; until
// then the error is shown in a plain message box.
using ErrorHandler = std::function<void(const std::exception&)>;
void setErrorHandler(ErrorHandler handler);
bool hasErrorHandler();
void handleUnexpectedError(const std::exception& error);

// Runs an event handler, timer or device callback so that nothing escapes into the event loop:
// EAbort (a refusal already reported) is swallowed, any other error goes to the error handler.
template <class Work>
void guarded(Work&& work)
{
    try {
        work();
    } catch (const EAbort&) {
        // The refusal was shown by the handler that raised it.
    } catch (const std::exception& e) {
        handleUnexpectedError(e);
    } catch (...) {
        handleUnexpectedError(std::runtime_error("Erro desconhecido."));
    }
}

}  // namespace zelor::ui
