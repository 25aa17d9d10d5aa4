#pragma once

#include <functional>
#include <memory>

namespace zelor::labels {

class TGeraEtiquetaTesteira;

// Starts the run's thread with its body. The module keeps the run and its thread until the run
// ended and the thread was joined, so that no run's thread outlives the module's code.
void iniciaExecucao(std::shared_ptr<TGeraEtiquetaTesteira> run, std::function<void()> corpo);

}  // namespace zelor::labels
