#include "labels/Execucoes.h"

#include "labels/GeradorEtiquetas.h"

#include <QCoreApplication>
#include <QThread>

#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace zelor::labels {

namespace {

// The runs started and not yet reaped, each with its thread.
class Execucoes {
public:
    ~Execucoes()
    {
        std::lock_guard lock(mutex_);
        for (auto& [run, thread] : itens_) {
            if (run->processoTerminado()) {
                thread.join();
            } else {
                // Only when the process ends with a run still going (the module waits for its runs
                // before it is unloaded): the process takes the thread with it.
                thread.detach();
            }
        }
    }

    void inicia(std::shared_ptr<TGeraEtiquetaTesteira> run, std::function<void()> corpo)
    {
        colhe();
        std::lock_guard lock(mutex_);
        itens_.emplace_back(std::move(run), std::thread(std::move(corpo)));
    }

    std::vector<std::shared_ptr<TGeraEtiquetaTesteira>> emCurso() const
    {
        std::lock_guard lock(mutex_);
        std::vector<std::shared_ptr<TGeraEtiquetaTesteira>> runs;
        for (const auto& item : itens_) runs.push_back(item.first);
        return runs;
    }

    // Joins the threads of the runs that ended; a thread is past every call to the screen by then.
    void colhe()
    {
        std::vector<std::pair<std::shared_ptr<TGeraEtiquetaTesteira>, std::thread>> terminadas;
        {
            std::lock_guard lock(mutex_);
            for (auto it = itens_.begin(); it != itens_.end();) {
                if (it->first->processoTerminado()) {
                    terminadas.push_back(std::move(*it));
                    it = itens_.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& item : terminadas) item.second.join();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::shared_ptr<TGeraEtiquetaTesteira>, std::thread>> itens_;
};

Execucoes& execucoes()
{
    static Execucoes e;
    return e;
}

}  // namespace

void iniciaExecucao(std::shared_ptr<TGeraEtiquetaTesteira> run, std::function<void()> corpo)
{
    execucoes().inicia(std::move(run), std::move(corpo));
}

void EncerraExecucoes()
{
    for (const auto& run : execucoes().emCurso()) run->encerra();
}

bool ExecucoesEmCurso()
{
    for (const auto& run : execucoes().emCurso())
        if (!run->processoTerminado()) return true;
    return false;
}

void TerminaExecucoes()
{
    const auto runs = execucoes().emCurso();
    for (const auto& run : runs) run->encerra();
    QCoreApplication* app = QCoreApplication::instance();
    const bool telaPrincipal = app && QThread::currentThread() == app->thread();
    for (const auto& run : runs) {
        // A run hands its effects on the screen to this thread and waits for them: serve them.
        while (!run->aguarda(std::chrono::milliseconds(10))) {
            if (telaPrincipal) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
    }
    execucoes().colhe();
}

}  // namespace zelor::labels
