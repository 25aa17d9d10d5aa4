#pragma once

// Boxes whose label is pending: recorded, and the printer has not yet taken their label. A run
// clears the mark once the printer took the label; a box left so by a station that stopped is
// shown at the workstation's next start, to be printed again or cancelled.

#include "db/Variant.h"
#include "labels/TEtiqueta.h"

#include <string>
#include <string_view>
#include <vector>

namespace zelor::labels {

struct CaixaPendente {
    double idLoteEntrada = 0;
    std::string numeroCaixa;
    std::string dataEtiqueta;
    std::string usuario;
};

// The printer took the box's label (or its run needed none): the box is no longer pending.
void LiberaEtiquetaPendente(const db::Variant& idLoteEntrada, std::string_view banco);

// The workstation's boxes left pending by sessions that have ended, oldest first.
std::vector<CaixaPendente> CaixasPendentes(const std::string& estacao, std::string_view banco);

// A box that a run recorded whole and that the database does not have once the run's lost
// session is back (the server failed over to one that never received the record): traced in the
// cancelled-box log with the reason, as a cancelled box is. False when the database has the box,
// or its trace, already, and when the trace could not be written (logged: the trace only
// explains, the box is gone either way).
bool RegistraCaixaPerdida(const TEtiqueta& etq, const db::Variant& idLoteEntrada, const std::string& motivo, std::string_view banco);

// A box number drawn from the sequence for a box that was not recorded, logged with its reason
// so that the gap in the numbering can be explained.
void DescartaNumeroCaixa(const std::string& numeroCaixa, const std::string& motivo, const std::string& estacao,
                         std::string_view banco);

}  // namespace zelor::labels
