#pragma once

#include "core/EAbort.h"

#include <exception>
#include <stdexcept>

namespace zelor::ui {

// The station's main database session is connected and not being restored.
bool bancoConectado();

// A statement of a timer or periodic refresh that met the lost session: the operator is told
// once per loss of the session (the database lamp shows the rest), the log hears of every one.
void avisaConexaoPerdida(const std::exception& erro);

// The tick of a timer or periodic refresh that reaches the database. A tick never runs inside
// one of its own (a message it opened is still on the screen), and pauses while the session is
// being restored; a lost session that it meets is told once, other errors go to the error handler
// as in guarded().
class Periodico {
public:
    template <class Work>
    void operator()(Work&& work)
    {
        if (emCurso_ || !bancoConectado()) return;
        emCurso_ = true;
        struct Fim {
            bool& emCurso;
            ~Fim() { emCurso = false; }
        } fim{emCurso_};
        try {
            work();
        } catch (const EAbort&) {
            // The refusal was shown by the step that raised it.
        } catch (const std::exception& erro) {
            trataErro(erro);
        } catch (...) {
            trataErro(std::runtime_error("Erro desconhecido."));
        }
    }
    bool emCurso() const { return emCurso_; }

private:
    static void trataErro(const std::exception& erro);
    bool emCurso_ = false;
};

}  // namespace zelor::ui
