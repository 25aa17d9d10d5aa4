// Shelves: whether the next box goes to a shelf slot, and whether its product has a free slot
// on its own shelves ("P") or goes to the loose shelves ("A"); the label run places the box.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/VariantText.h"

namespace zelor::production {

namespace {

// The slots of the product's shelves, in the order they are filled.
const char* const kSqlVerificaPrateleira = R"(SELECT /*PRG# 4902*/ I.ID_ITEM_PRATELEIRA
  FROM ZELOR_PCP.PRATELEIRA PA
  JOIN ZELOR_PCP.ITEM_PRATELEIRA I ON I.ID_PRATELEIRA = PA.ID_PRATELEIRA
 WHERE PA.SEQUENCIAL_PRODUTO = CAST(:sequencial_produto AS numeric)
 ORDER BY PA.CORREDOR, PA.NUMERO_PRATELEIRA, I.NIVEL, I.POSICAO)";

// The free slots of the product's shelves.
const char* const kSqlPrateleiraProduto = R"(SELECT /*PRG# 4902*/ I.ID_ITEM_PRATELEIRA
  FROM ZELOR_PCP.PRATELEIRA PA
  JOIN ZELOR_PCP.ITEM_PRATELEIRA I ON I.ID_PRATELEIRA = PA.ID_PRATELEIRA
 WHERE PA.SEQUENCIAL_PRODUTO = CAST(:sequencial_produto AS numeric)
   AND I.ID_LOTE_ENTRADA IS NULL
 ORDER BY PA.CORREDOR, PA.NUMERO_PRATELEIRA, I.NIVEL, I.POSICAO)";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("lotes/Prateleiras", {
    {"kSqlVerificaPrateleira", kSqlVerificaPrateleira},
    {"kSqlPrateleiraProduto", kSqlPrateleiraProduto}});

}  // namespace

void TF_ImpressaoEtiquetas::VerificaPrateleira()
{
    auto& e = estado;
    // 1-2.
    e.controla_prateleira = false;
    const QString origem = origemLinha();
    const auto parametro = [&](std::string_view coluna) {
        return Q_Parametros.isOpen() && !Q_Parametros.isEmpty() && Q_Parametros.field(coluna).toInteger() == 1;
    };
    if (!(((origem == "D" || origem == "E") && parametro("UTILIZA_ESTOCAGEM_PRODUCAO")) ||
          (origem == "M" && parametro("UTILIZA_ESTOCAGEM_MIUDOS"))))
        return;
    // 3.
    const db::Variant sequencial =
        U_ZELOR::BuscaValor("ZELOR_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", "CODIGO_PRODUTO", db::Variant(ui::toStd(e.codigo_produto_new.trimmed())));
    const auto consulta = [&](const char* sql) {
        db::Query q;
        q.setSql(sql);
        q.bind("sequencial_produto", sequencial);
        q.open();
        return !q.isEmpty();
    };
    if (sequencial.isNull() || !consulta(kSqlVerificaPrateleira)) return;
    // 4.
    e.controla_prateleira = true;
    e.tipo_prateleira = consulta(kSqlPrateleiraProduto) ? "P" : "A";
}

}  // namespace zelor::production
