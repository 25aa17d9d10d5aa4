/*
 * Remembers, for each workstation, which printer destination has already answered a status query.
 * The memory is the impressora_com_estado column of the station's parametro_balanca row.
 * ImpressoraRespondeuNaEstacao reads it and RegistraImpressoraRespondeNaEstacao writes it. Both do
 * nothing without a Data_Base connection and turn database errors into warnings, so a failure only
 * means the printer is asked again.
 */
#include "labels/MemoriaImpressora.h"

#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"

#include <QtGlobal>

namespace zelor::labels {

namespace {

bool temSessao()
{
    // Checked before any query is built, so no connection means no database call at all.
    return db::connections().find(db::kDataBase) != nullptr;
}

}  // namespace

bool ImpressoraRespondeuNaEstacao(const std::string& destino)
{
    if (!temSessao()) return false;
    try {
        db::Query q(db::kDataBase);
        // True only when the stored destination equals destino exactly; the station name is
        // matched with case ignored.
        q.setSql("SELECT /*PRG #8214*/ 1 AS sim FROM zelor_pcp.parametro_balanca"
                 " WHERE upper(estacao) = upper(CAST(:estacao AS text)) AND impressora_com_estado = CAST(:destino AS text)");
        q.setText("estacao", U_ZELOR::BuscaNomeTerminal());
        q.setText("destino", destino);
        q.open();
        return !q.isEmpty();
    } catch (const std::exception& erro) {
        // Without the memory the printer is asked as one never heard: its answer decides.
        qWarning("Não foi possível ler se a impressora %s já respondeu nesta estação: %s", destino.c_str(), erro.what());
        return false;
    }
}

void RegistraImpressoraRespondeNaEstacao(const std::string& destino)
{
    if (!temSessao()) return;
    try {
        db::Query q(db::kDataBase);
        // IS DISTINCT FROM skips the write when the same destination is already stored, and it
        // also matches a null column. A station without a row gets no row inserted.
        q.setSql("UPDATE /*PRG #8214*/ zelor_pcp.parametro_balanca SET impressora_com_estado = CAST(:destino AS text)"
                 " WHERE upper(estacao) = upper(CAST(:estacao AS text))"
                 " AND impressora_com_estado IS DISTINCT FROM CAST(:destino AS text)");
        q.setText("estacao", U_ZELOR::BuscaNomeTerminal());
        q.setText("destino", destino);
        q.execute();
    } catch (const std::exception& erro) {
        // This process still remembers it; a later one asks the printer as one never heard.
        qWarning("Não foi possível registrar que a impressora %s responde nesta estação: %s", destino.c_str(), erro.what());
    }
}

}  // namespace zelor::labels
