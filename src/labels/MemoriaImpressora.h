#pragma once

// What the workstation's record in the database remembers of its network label printer: the
// destination that once answered its status query. A later process of the same workstation then
// expects that printer to answer every time, so a printer that falls silent is never taken for
// one without status.

#include <string>

namespace zelor::labels {

// True when this workstation's printer at that destination answered before, in any process.
// False without a database session (a tool that prints without one).
bool ImpressoraRespondeuNaEstacao(const std::string& destino);

// Remembers that the printer at that destination answered, for the workstation.
void RegistraImpressoraRespondeNaEstacao(const std::string& destino);

}  // namespace zelor::labels
