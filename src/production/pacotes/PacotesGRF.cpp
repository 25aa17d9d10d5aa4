// "&Carregar GRF": the graphic packages dialog for the layouts of the current order's items.
#include "production/pacotes/TF_ImpressaoEtiquetaInternaGRF.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "db/U_ZELOR.h"

namespace zelor::production {

namespace {
// Key 99 of the IN clause table holds the current order's layouts; the dialog's queries test the
// literal 99, so the two must change together.
constexpr int kChaveLayouts = 99;
}

void TF_ImpressaoEtiquetas::btnCarregarGRFClick()
{
    TF_ImpressaoEtiquetaInternaGRF pacotes(this);
    // Emptied first so that layouts of an earlier order never linger; when Q_GRF is not open the
    // key stays empty and the dialog checks no package.
    U_ZELOR::LimpaClausulaIn(kChaveLayouts);
    if (Q_GRF.isOpen()) {
        const auto& linhas = Q_GRF.result();
        // Each row puts its five layout columns under the key, and a null column goes in as 0.
        for (int r = 0; r < linhas.rowCount(); ++r)
            for (const char* coluna : {"ID_LAYOUT_EXP", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_EXP_REPROCESSO",
                                       "ID_LAYOUT_ETIQUETA_PALLET", "LAYOUT_PALLET_HOMOGENEO"})
                U_ZELOR::InsereClausulaIn(kChaveLayouts, db::Variant(linhas.value(r, coluna).toDouble().value_or(0)));
    }
    pacotes.exec();
}

}  // namespace zelor::production
