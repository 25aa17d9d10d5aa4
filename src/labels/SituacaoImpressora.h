#pragma once

#include <string>

namespace zelor::labels {

// What the label printer's answer to a label says, as a run reports it after each label.
struct SituacaoImpressora {
    enum class Tipo {
        Pronta,         // the printer took the label and reported it could print
        Falha,          // the label did not reach the printer, or the printer cannot print: texto says why
        SemStatus,      // the label went out to a printer or port that gives no status
        NaoConfirmada,  // the printer holds the label and did not confirm it: texto says why
        NaoVerificada,  // a printer that answers no status query took the label: texto is its box
    };
    Tipo tipo = Tipo::SemStatus;
    std::string texto;
};

}  // namespace zelor::labels
