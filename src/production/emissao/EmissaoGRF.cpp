// The layouts of the current order and the "Carregar GRF" button: read whenever a product is
// entered, the button shown once the order's graphic packages were looked up.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"

#include <QToolButton>

namespace zelor::production {

namespace {

// Temporary-list key of the orders whose layouts are listed.
constexpr int kChaveOrdensGRF = 88;

// The layouts of the items of the orders under key 88, with the company's homogeneous-pallet
// layout.
const char* const kSqlGRF = R"(SELECT /*PRG# 4902*/ I.ID_ITEM_TABELA_PCP, I.ID_TABELA_PCP,
       COALESCE(I.ID_LAYOUT_EXP, M.ID_LAYOUT_EXP) ID_LAYOUT_EXP, I.ID_LAYOUT_EXP_SECUNDARIO,
       I.ID_LAYOUT_EXP_REPROCESSO, I.ID_LAYOUT_ETIQUETA_PALLET, PA.LAYOUT_PALLET_HOMOGENEO,
       I.SEQUENCIAL_PRODUTO, I.CODIGO_EMPRESA
  FROM ZELOR_PCP.ITEM_TABELA_PCP I
  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
  LEFT JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO
  LEFT JOIN ZELOR_PCP.PARAMETROS PA ON PA.CODIGO_EMPRESA = LP.CODIGO_EMPRESA
 WHERE I.ID_TABELA_PCP IN (SELECT C.NUMERO FROM ZELOR.CLAUSULA_IN C WHERE C.CHAVE = 88)
 ORDER BY I.ID_ITEM_TABELA_PCP)";

// The layouts of an order's items (primary, secondary, reprocessing, pallet) that belong to a
// graphic package.
const char* const kSqlCarregaGRF = R"(SELECT /*PRG# 4902*/ G.ID_LAYOUT_EXP
  FROM ZELOR_VEN.LAYOUT_EXP_GRF G
  JOIN ZELOR_PCP.PACOTE_GRF PG ON PG.ID_PACOTE_GRF = G.ID_PACOTE_GRF
 WHERE G.ID_LAYOUT_EXP IN (SELECT I.ID_LAYOUT_EXP FROM ZELOR_PCP.ITEM_TABELA_PCP I
                            WHERE I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
                           UNION
                           SELECT I.ID_LAYOUT_EXP_SECUNDARIO FROM ZELOR_PCP.ITEM_TABELA_PCP I
                            WHERE I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
                           UNION
                           SELECT I.ID_LAYOUT_EXP_REPROCESSO FROM ZELOR_PCP.ITEM_TABELA_PCP I
                            WHERE I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
                           UNION
                           SELECT I.ID_LAYOUT_ETIQUETA_PALLET FROM ZELOR_PCP.ITEM_TABELA_PCP I
                            WHERE I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric))
 GROUP BY G.ID_LAYOUT_EXP)";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("emissao/EmissaoGRF", {
    {"kSqlGRF", kSqlGRF},
    {"kSqlCarregaGRF", kSqlCarregaGRF}});

}  // namespace

void TF_ImpressaoEtiquetas::reabreGRF()
{
    Q_GRF.setSql(kSqlGRF);
    Q_GRFBeforeOpen();
    Q_GRF.open();
    Q_GRFAfterOpen();
}

void TF_ImpressaoEtiquetas::Q_GRFBeforeOpen()
{
    const db::Variant ordem = Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() ? Q_OrdemProducao.field("ID_TABELA_PCP")
                                                                                 : db::Variant(ordemSelecionada());
    U_ZELOR::LimpaClausulaIn(kChaveOrdensGRF);
    U_ZELOR::InsereClausulaIn(kChaveOrdensGRF, ordem);
}

void TF_ImpressaoEtiquetas::Q_GRFAfterOpen()
{
    if (Q_GRF.isEmpty()) return;
    Q_CarregaGRF.setSql(kSqlCarregaGRF);
    Q_CarregaGRF.bind("id_tabela_pcp", Q_GRF.result().value(0, "ID_TABELA_PCP"));
    Q_CarregaGRF.open();
    Q_CarregaGRFAfterOpen();
}

// The button shows once the lookup ran, even when the order's layouts are in no package; only
// showing the screen anew hides it.
void TF_ImpressaoEtiquetas::Q_CarregaGRFAfterOpen()
{
    btnCarregarGRF->setVisible(true);
}

}  // namespace zelor::production
