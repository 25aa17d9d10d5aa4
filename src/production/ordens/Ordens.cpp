// Production orders on the screen: locating the order of a product (default orders, orders by
// priority, the next order), the order selector and its list, the scanned order label, starting
// production, closing an item (and on the server its order) when its quantity is reached, and the
// stop button's hand-over.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "db/ConsultasNomeadas.h"
#include "production/produto/EtiquetasLidas.h"

#include "core/EAbort.h"
#include "core/Texto.h"
#include "core/Traducao.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "devices/TBalanca.h"
#include "ui/Lampada.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>


namespace zelor::production {

namespace {

// The condition on a started order of companies that control production by order history.
#define ZELOR_CONTROLE_PRODUCAO                                                                               \
    "(COALESCE(P.UTILIZA_CONTROLE_PRODUCAO, 0) = 0\n"                                                         \
    "        OR (P.UTILIZA_CONTROLE_PRODUCAO = 1\n"                                                               \
    "            AND ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'\n" \
    "            AND ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_HISTORICO(T.ID_TABELA_PCP) IN ('S', 'A')))"

// The product code of a statement: empty is no product ('0' is any product where a statement
// says so).
#define ZELOR_CODIGO_PRODUTO "CAST(NULLIF(TRIM(:codigo_produto), '') AS numeric)"

// Candidate orders of a product on a line: the orders programmed for the production day (group
// 1) before the default orders of the company (group 2). An order without a programming date is a
// generic order, never after today.
const char* const kSqlOrdemProducaoDefault =
    "SELECT /*PRG# 4902*/ * FROM (\n"
    "SELECT TO_CHAR(T.ID_TABELA_PCP, 'FM000000000') ID_TABELA_PCP, I.ID_ITEM_TABELA_PCP,\n"
    "       CASE WHEN T.DATA_PROGRAMACAO IS NULL THEN 1 ELSE 0 END GENERICA, T.ID_LINHA_PRODUCAO, I.DATA_ETIQUETA,\n"
    "       T.PRIORIDADE, I.PRIORIDADE_PRODUCAO, 2 ORDEM\n"
    "  FROM ZELOR_PCP.TABELA_PCP T\n"
    "  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZELOR_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)\n"
    " WHERE (PR.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO " OR " ZELOR_CODIGO_PRODUTO " = 0)\n"
    "   AND I.SITUACAO NOT IN ('C', 'P') AND I.SITUACAO = 'A' AND T.SITUACAO = 'A'\n"
    "   AND T.ID_LINHA_PRODUCAO = CAST(:id_linha_producao AS numeric)\n"
    "   AND (COALESCE(I.ID_PROCESSO, 0) = CAST(:id_processo AS numeric) OR CAST(:id_processo AS numeric) = 0)\n"
    "   AND COALESCE(T.DATA_PROGRAMACAO, DATE_TRUNC('day', LOCALTIMESTAMP)) <= DATE_TRUNC('day', LOCALTIMESTAMP)\n"
    "   AND " ZELOR_CONTROLE_PRODUCAO "\n"
    "UNION ALL\n"
    "SELECT TO_CHAR(T.ID_TABELA_PCP, 'FM000000000') ID_TABELA_PCP, I.ID_ITEM_TABELA_PCP,\n"
    "       CASE WHEN T.DATA_PROGRAMACAO IS NULL THEN 1 ELSE 0 END GENERICA, T.ID_LINHA_PRODUCAO, I.DATA_ETIQUETA,\n"
    "       T.PRIORIDADE, I.PRIORIDADE_PRODUCAO, 1 ORDEM\n"
    "  FROM ZELOR_PCP.TABELA_PCP T\n"
    "  JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
    "  JOIN ZELOR_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = LP.CODIGO_EMPRESA\n"
    "  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE (PR.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO " OR " ZELOR_CODIGO_PRODUTO " = 0)\n"
    "   AND I.SITUACAO NOT IN ('C', 'P') AND I.SITUACAO = 'A' AND T.SITUACAO = 'A'\n"
    "   AND T.ID_LINHA_PRODUCAO = CAST(:id_linha_producao AS numeric)\n"
    "   AND (COALESCE(I.ID_PROCESSO, 0) = CAST(:id_processo AS numeric) OR CAST(:id_processo AS numeric) = 0)\n"
    "   AND DATE_TRUNC('day', T.DATA_PROGRAMACAO) = CAST(:data AS timestamp)\n"
    "   AND " ZELOR_CONTROLE_PRODUCAO "\n"
    ") Q\n"
    " ORDER BY ORDEM, PRIORIDADE, PRIORIDADE_PRODUCAO";

// Orders of a product on the line by priority, shown in the line's shift.
const char* const kSqlPrioridadeOP =
    "SELECT /*PRG# 4902*/ TO_CHAR(T.ID_TABELA_PCP, 'FM000000000') ID_TABELA_PCP, T.PRIORIDADE,\n"
    "       COALESCE(DATE_TRUNC('day', I.DATA_ETIQUETA), DATE_TRUNC('day', LOCALTIMESTAMP)) DATA_ORDEM,\n"
    "       I.ID_ITEM_TABELA_PCP, CASE WHEN T.DATA_PROGRAMACAO IS NULL THEN 1 ELSE 0 END GENERICA,\n"
    "       I.DATA_ETIQUETA, T.DESCRICAO\n"
    "  FROM ZELOR_PCP.TABELA_PCP T\n"
    "  JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
    "  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELOR_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = LP.CODIGO_EMPRESA\n"
    " WHERE I.SITUACAO = 'A' AND T.SITUACAO = 'A'\n"
    "   AND PR.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO "\n"
    "   AND T.ID_LINHA_PRODUCAO = CAST(:id_linha_producao AS numeric)\n"
    "   AND (COALESCE(I.ID_PROCESSO, 0) = CAST(:id_processo AS numeric) OR CAST(:id_processo AS numeric) = 0)\n"
    "   AND COALESCE(ZELOR_PCP.PKG_LINHA_PRODUCAO_VISUALIZAOPTURNO(T.ID_TABELA_PCP, T.ID_LINHA_PRODUCAO, 'I'), 1) = 1\n"
    "   AND " ZELOR_CONTROLE_PRODUCAO "\n"
    " ORDER BY T.PRIORIDADE, I.PRIORIDADE_PRODUCAO, 3";

// The order selector's list: the candidate orders (temporary list 9) with their open item of the
// product; only the first item by priority when the line does not let the operator choose.
const char* const kSqlOrdemProducao =
    "SELECT /*PRG# 4902*/ * FROM (\n"
    "SELECT T.ID_TABELA_PCP, T.ID_TABELA_PCP || ' - ' || COALESCE(T.DESCRICAO, '') DESCRICAO, T.OPERACAO,\n"
    "       I.ID_ITEM_TABELA_PCP, I.SITUACAO, PR.CODIGO_PRODUTO, I.PRIORIDADE_PRODUCAO, M.CODIGO_ALMOXARIFADO,\n"
    "       I.IMPRIME_ETIQUETA_PALLET, I.ID_LAYOUT_ETIQUETA_PALLET, I.QUANTIDADE_PRODUZIDA_PALLET,\n"
    "       CASE WHEN I.UNIDADE_PRODUZIDA_PALLET = 'C' THEN 'Cx' ELSE 'Kg' END UNIDADE_PRODUZIDA_PALLET,\n"
    "       COALESCE(I.ENDERECAR_AUTOMATICAMENTE, 0) ENDERECAR_AUTOMATICAMENTE, I.ID_ENDERECO_ALMOXARIFADO,\n"
    "       I.PALLET_DISTINTO, DA.EXIGE_ETIQUETA_INTERNA, T.PRIORIDADE,\n"
    "       ROW_NUMBER() OVER (ORDER BY T.PRIORIDADE, I.PRIORIDADE_PRODUCAO, T.ID_TABELA_PCP) POSICAO\n"
    "  FROM ZELOR_PCP.TABELA_PCP T\n"
    "  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP AND I.SITUACAO <> 'C'\n"
    "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PR.CODIGO_MATERIAL\n"
    "  LEFT JOIN ZELOR_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = COALESCE(T.ID_ORDEM_VENDA, I.ID_ORDEM_VENDA)\n"
    "  LEFT JOIN ZELOR_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE\n"
    " WHERE T.ID_TABELA_PCP IN (SELECT C.NUMERO FROM ZELOR.CLAUSULA_IN C WHERE C.CHAVE = 9)\n"
    "   AND PR.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO "\n"
    "   AND COALESCE(T.DATA_PROGRAMACAO, DATE_TRUNC('day', LOCALTIMESTAMP)) <= DATE_TRUNC('day', LOCALTIMESTAMP)\n"
    "   AND COALESCE(ZELOR_PCP.PKG_LINHA_PRODUCAO_VISUALIZAOPTURNO(T.ID_TABELA_PCP, T.ID_LINHA_PRODUCAO, 'I'), 1) = 1\n"
    ") Q\n"
    " WHERE CAST(:permite_selecionar_op AS integer) = 1 OR Q.POSICAO = 1\n"
    " ORDER BY Q.PRIORIDADE, Q.POSICAO";

// The order of a scanned order label: the products of the order's open items of the process, or,
// for an "OP" label, the first item of the deboning order behind the scanned order and product,
// with the number of other processes of its line in the same group.
const char* const kSqlBuscaOP =
    "SELECT /*PRG# 4902*/ PR.CODIGO_PRODUTO, 0 ID_PROCESSO, 0 POSSUI_PROCESSO_AGRUPADO\n"
    "  FROM ZELOR_PCP.ITEM_TABELA_PCP I\n"
    "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE CAST(:tipo_etiqueta AS text) <> 'OP'\n"
    "   AND I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric) AND I.SITUACAO <> 'C'\n"
    "   AND (COALESCE(I.ID_PROCESSO, 0) = CAST(:id_processo AS numeric) OR CAST(:id_processo AS numeric) = 0)\n"
    "UNION ALL\n"
    "SELECT * FROM (\n"
    "SELECT PRI.CODIGO_PRODUTO, COALESCE(I.ID_PROCESSO, 0) ID_PROCESSO,\n"
    "       (SELECT COUNT(*) FROM ZELOR_PCP.LINHA_PRODUCAO_PROCESSO LPI\n"
    "          JOIN ZELOR_PCP.LINHA_PRODUCAO_PROCESSO LPO ON LPO.ID_LINHA_PRODUCAO = LPI.ID_LINHA_PRODUCAO\n"
    "                                                    AND LPO.AGRUPAR = LPI.AGRUPAR\n"
    "                                                    AND LPO.ID_PROCESSO <> LPI.ID_PROCESSO\n"
    "         WHERE LPI.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO AND LPI.ID_PROCESSO = I.ID_PROCESSO)\n"
    "         POSSUI_PROCESSO_AGRUPADO\n"
    "  FROM ZELOR_PCP.ORDEM_PRODUCAO OP\n"
    "  JOIN ZELOR_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO\n"
    "  JOIN ZELOR_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO\n"
    "  JOIN ZELOR_PCP.SAIDA_PRODUCAO_PROCESSOS SPP ON SPP.ID_PESAGEM_DESOSSA = PD.ID_PESAGEM_DESOSSA\n"
    "  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_ITEM_TABELA_PCP = SPP.ID_ITEM_TABELA_PCP_ORIGEM\n"
    "  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP\n"
    "  JOIN ZELOR_VEN.PRODUTO PRI ON PRI.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE CAST(:tipo_etiqueta AS text) = 'OP'\n"
    "   AND OP.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)\n"
    "   AND PL.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO "\n"
    "   AND EXISTS (SELECT 1 FROM ZELOR_PCP.FICHA_TECNICA_ITEM F\n"
    "                WHERE F.CODIGO_MATERIAL = PL.CODIGO_MATERIAL AND F.ESPECIE = 'M')\n"
    " ORDER BY I.PRIORIDADE_PRODUCAO, I.ID_ITEM_TABELA_PCP\n"
    " LIMIT 1) Q";

// The first product whose technical sheet has the scanned product's material.
const char* const kSqlProdutoFichaTecnica =
    "SELECT /*PRG# 4902*/ P.CODIGO_PRODUTO\n"
    "  FROM ZELOR_VEN.PRODUTO P\n"
    "  JOIN ZELOR_PCP.FICHA_TECNICA_ITEM F ON F.ID_FICHA_TECNICA = P.ID_FICHA_TECNICA\n"
    " WHERE F.ESPECIE = 'M'\n"
    "   AND F.CODIGO_MATERIAL = (SELECT L.CODIGO_MATERIAL FROM ZELOR_VEN.PRODUTO L\n"
    "                             WHERE L.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO ")\n"
    " ORDER BY P.CODIGO_PRODUTO\n"
    " LIMIT 1";

// The state of the order of a product.
const char* const kSqlSituacaoOrdem =
    "SELECT /*PRG# 4902*/ T.SITUACAO\n"
    "  FROM ZELOR_PCP.TABELA_PCP T\n"
    "  JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
    "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE T.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)\n"
    "   AND PR.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO "\n"
    " ORDER BY I.PRIORIDADE_PRODUCAO\n"
    " LIMIT 1";

// A product by one of its GTIN-13 codes.
const char* const kSqlCodigoBarra =
    "SELECT /*PRG# 4902*/ P.CODIGO_PRODUTO\n"
    "  FROM ZELOR_VEN.PRODUTO P\n"
    "  JOIN ZELOR_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
    " WHERE E.CODIGO_EAN = :CODIGO_BARRA";

// The company's homogeneous-pallet layout and whether it is active.
const char* const kSqlLayoutPalletHomogeneo =
    "SELECT /*PRG# 4902*/ P.LAYOUT_PALLET_HOMOGENEO, L.ATIVO\n"
    "  FROM ZELOR_PCP.PARAMETROS P\n"
    "  LEFT JOIN ZELOR_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = P.LAYOUT_PALLET_HOMOGENEO\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa";

// The quantity to produce of an item and what its production boxes hold: weight, or boxes for
// items counted in units.
const char* const kSqlQuantidadeProduzida =
    "SELECT /*PRG# 4902*/ COALESCE(I.QUANTIDADE_PRODUZIR, 0) QUANTIDADE_PRODUZIR, I.SEQUENCIAL_PRODUTO,\n"
    "       (SELECT CASE WHEN COALESCE(I.TIPO_UNIDADE_MEDIDA, ' ') = 'U' THEN COUNT(*)\n"
    "                    ELSE COALESCE(SUM(LE.PESO), 0) END\n"
    "          FROM ZELOR_PCP.LOTE_ENTRADA LE\n"
    "         WHERE LE.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP AND LE.PRODUCAO = 1) QUANTIDADE_PRODUZIDA\n"
    "  FROM ZELOR_PCP.ITEM_TABELA_PCP I\n"
    "  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)\n"
    "   AND P.CODIGO_PRODUTO = " ZELOR_CODIGO_PRODUTO;

// Marks one item as done. The product sequence must match as well, so an item id paired with a
// different product updates nothing.
const char* const kSqlConcluiItem =
    "UPDATE /*PRG# 4902*/ ZELOR_PCP.ITEM_TABELA_PCP SET SITUACAO = 'C'\n"
    " WHERE ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)\n"
    "   AND SEQUENCIAL_PRODUTO = CAST(:sequencial_produto AS numeric)";

// The server closes the order when all its items are done.
const char* const kSqlEncerraOrdem =
    "SELECT /*PRG# 4902*/ ZELOR_PCP.PKG_TABELA_PCP_ENCERRA_ORDEM_PRODUCAO(CAST(:id_tabela_pcp AS numeric))";

#undef ZELOR_CODIGO_PRODUTO
#undef ZELOR_CONTROLE_PRODUCAO

// Reads any column as a number, and null or unreadable values become 0. Callers in this file
// therefore treat an order id of 0 as "no order".
double numero(const db::Variant& v)
{
    return v.toDouble().value_or(0);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("ordens/Ordens", {
    {"kSqlOrdemProducaoDefault", kSqlOrdemProducaoDefault},
    {"kSqlPrioridadeOP", kSqlPrioridadeOP},
    {"kSqlOrdemProducao", kSqlOrdemProducao},
    {"kSqlBuscaOP", kSqlBuscaOP},
    {"kSqlProdutoFichaTecnica", kSqlProdutoFichaTecnica},
    {"kSqlSituacaoOrdem", kSqlSituacaoOrdem},
    {"kSqlCodigoBarra", kSqlCodigoBarra},
    {"kSqlLayoutPalletHomogeneo", kSqlLayoutPalletHomogeneo},
    {"kSqlQuantidadeProduzida", kSqlQuantidadeProduzida},
    {"kSqlConcluiItem", kSqlConcluiItem},
    {"kSqlEncerraOrdem", kSqlEncerraOrdem}});

}  // namespace

// Sets the statements of the four screen-wide queries that later methods rebind and reopen. It
// must run before any of them is opened; the other statements are set per call.
void TF_ImpressaoEtiquetas::preparaConsultasOrdens()
{
    Q_OrdemProducaoDefault.setSql(kSqlOrdemProducaoDefault);
    Q_Prioridade_OP.setSql(kSqlPrioridadeOP);
    Q_OrdemProducao.setSql(kSqlOrdemProducao);
    Q_BuscaOP.setSql(kSqlBuscaOP);
}

// ---------------------------------------------------------------------------------------------
// The order list and its selector.

void TF_ImpressaoEtiquetas::reabreOrdemProducao(const QString& codigo_produto)
{
    // The candidate orders come from temporary list 9, which LocalizaOrdemProducao fills before
    // calling here. Only the product and the line's choice flag are bound. A PERMITE_SELECIONAR_OP
    // that is missing or other than 1 keeps only the row with POSICAO 1.
    Q_OrdemProducao.setText("codigo_produto", ui::toStd(codigo_produto));
    Q_OrdemProducao.setInteger("permite_selecionar_op", linha("PERMITE_SELECIONAR_OP").toInteger().value_or(0));
    Q_OrdemProducao.open();
    {
        // Signals are blocked while the combo is refilled, so clearing and adding items emits no
        // change. Combo row r always matches result row r, which selecionaOrdem relies on. Index
        // -1 leaves nothing chosen until an order is selected.
        const QSignalBlocker bloqueio(cmbPrioridadeOP);
        cmbPrioridadeOP->clear();
        for (int r = 0; r < Q_OrdemProducao.rowCount(); ++r)
            cmbPrioridadeOP->addItem(ui::toQString(Q_OrdemProducao.result().value(r, "DESCRICAO")),
                                     numero(Q_OrdemProducao.result().value(r, "ID_TABELA_PCP")));
        cmbPrioridadeOP->setCurrentIndex(-1);
    }
    // The pallet check looks at the first row, and the pallet button then follows the current row.
    // If Q_OrdemProducaoAfterOpen throws EAbort, the button is not updated.
    Q_OrdemProducaoAfterOpen();
    Q_OrdemProducaoAfterScroll();
}

// The query and the combo move together to the first row whose order id equals idTabelaPcp, using
// the same index for both. For example, with the list 101, 205, asking for 205 selects row 1. An
// id of 0 clears the combo and counts as found. An id not in the list returns false and moves
// nothing.
bool TF_ImpressaoEtiquetas::selecionaOrdem(double idTabelaPcp)
{
    const QSignalBlocker bloqueio(cmbPrioridadeOP);
    if (idTabelaPcp == 0) {
        cmbPrioridadeOP->setCurrentIndex(-1);
        return true;
    }
    for (int r = 0; r < Q_OrdemProducao.rowCount(); ++r) {
        if (numero(Q_OrdemProducao.result().value(r, "ID_TABELA_PCP")) == idTabelaPcp) {
            Q_OrdemProducao.setRow(r);
            cmbPrioridadeOP->setCurrentIndex(r);
            Q_OrdemProducaoAfterScroll();
            return true;
        }
    }
    return false;
}

double TF_ImpressaoEtiquetas::ordemSelecionada() const
{
    // Returns 0 when nothing is chosen; otherwise it returns the order id stored as item data when
    // the list was filled.
    return cmbPrioridadeOP->currentIndex() < 0 ? 0 : cmbPrioridadeOP->currentData().toDouble();
}

void TF_ImpressaoEtiquetas::Q_OrdemProducaoAfterOpen()
{
    // Only the first row is examined. If it prints pallet labels, the pallet controls are enabled
    // when the item has its own layout, or else when the company's homogeneous-pallet layout
    // exists and has ATIVO set to 1. With neither, the operator is told, the buttons are disabled
    // and EAbort ends the calling action.
    if (!Q_OrdemProducao.isEmpty() && Q_OrdemProducao.result().value(0, "IMPRIME_ETIQUETA_PALLET").toInteger() == 1) {
        if (!Q_OrdemProducao.result().value(0, "ID_LAYOUT_ETIQUETA_PALLET").isNull()) {
            habilitarPallet(true);
            return;
        }
        db::Query layout;
        layout.setSql(kSqlLayoutPalletHomogeneo);
        layout.setInteger("codigo_empresa", empresaLinha());
        layout.open();
        if (!layout.isEmpty() && !layout.field("LAYOUT_PALLET_HOMOGENEO").isNull() && layout.field("ATIVO").toInteger() == 1) {
            habilitarPallet(true);
            return;
        }
        operatorPrompts().standardMessage(zelor::tr("Não existe Layout Pallet Homogêneo configurado nos parametros de produção ou o mesmo encontra-se Inativo!"),
                                          15, false);
        Habilita_Desabilita_Botoes(false);
        throw EAbort();
    }
    // This is reached for an empty list or a first row without pallet labels. The pallet controls
    // go off and the pallet id is reset to 0.
    habilitarPallet(false);
    estado.nId_Pallet = 0;
}

void TF_ImpressaoEtiquetas::Q_OrdemProducaoAfterScroll()
{
    // The button follows the current row, not the first one, and it is hidden at eof.
    btnEtqPallet->setVisible(!Q_OrdemProducao.eof() && Q_OrdemProducao.field("IMPRIME_ETIQUETA_PALLET").toInteger() == 1);
}

void TF_ImpressaoEtiquetas::cmbPrioridadeOPClick()
{
    // Edit2Enter runs first. The product details are then reopened for the chosen order and the
    // current row's item (no item at eof), and the slaughter lots and production date are derived
    // from that same order.
    Edit2Enter();
    abreDetalhesProduto(ordemSelecionada(),
                        Q_OrdemProducao.eof() ? db::Variant() : Q_OrdemProducao.field("ID_ITEM_TABELA_PCP"),
                        estado.codigo_produto_new);
    PreparaLotesAbateOP(ordemSelecionada());
    DefineDataProducao();
}

void TF_ImpressaoEtiquetas::cmbPrioridadeOPCloseUp()
{
    // The product column is refreshed only while the process panel is shown. The pallet controls
    // follow the current row.
    if (!pnlProcesso->isHidden()) atualizaColunaProdutos();
    habilitarPallet(!Q_OrdemProducao.eof() && Q_OrdemProducao.field("IMPRIME_ETIQUETA_PALLET").toInteger() == 1);
}

// ---------------------------------------------------------------------------------------------
// Locating the order of a product.

void TF_ImpressaoEtiquetas::LocalizaOrdemProducao(const QString& codigo_produto)
{
    // The search runs in stages. First come the default orders for the production day, then orders
    // by priority, and finally LocalizaProximaOrdem through the barcode. The first candidate found
    // gives the state its generic flag, order id and label-date flag.
    auto& e = estado;
    // 1. The order the list is on.
    const double lembrada =
        Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() ? numero(Q_OrdemProducao.field("ID_TABELA_PCP")) : 0;
    // Set to -1 first, so the value stays -1 when no stage finds an order.
    e.vIdTabelaPcP = -1;
    // A process of 0 matches any process in the statements.
    const int processo = pnlProcesso->isHidden() ? 0 : processoAtual();

    // 2a. Candidate orders of the company's parameters for the production day.
    const bool comProduto = !codigo_produto.trimmed().isEmpty() && !Edit2->text().trimmed().isEmpty();
    Q_OrdemProducaoDefault.setInteger("codigo_empresa", empresaLinha());
    // When either the argument or Edit2 is empty, "0" is bound, and the default statement reads
    // that as any product.
    Q_OrdemProducaoDefault.setText("codigo_produto", comProduto ? ui::toStd(codigo_produto.trimmed()) : "0");
    // The parameters are reopened before the production day is derived from the server time and
    // the parameters' transaction and day-start hours.
    reabreParametros();
    Q_OrdemProducaoDefault.setDateTime("data", diaProducao(U_ZELOR::DataServidor(),
                                                           ui::toQString(Q_Parametros.field("HORA_TRANSACAO")),
                                                           ui::toQString(Q_Parametros.field("HORA_INICIO_DIA"))));
    Q_OrdemProducaoDefault.bind("id_linha_producao", linha("ID_LINHA_PRODUCAO"));
    Q_OrdemProducaoDefault.setInteger("id_processo", processo);
    Q_OrdemProducaoDefault.open();

    const auto tomaOrdem = [&](const db::Query& q) {
        e.generica = numero(q.field("GENERICA"));
        e.vIdTabelaPcP = numero(q.field("ID_TABELA_PCP"));
        e.data_etiqueta_informada_op = !q.field("DATA_ETIQUETA").isNull();
    };
    // The query that supplies the order also supplies the ids written to list 9 further down.
    db::Query* candidatas = &Q_OrdemProducaoDefault;
    if (!Q_OrdemProducaoDefault.isEmpty() && !Q_OrdemProducaoDefault.field("ID_TABELA_PCP").isNull() &&
        origemLinha() != "I") {
        // 2b.
        tomaOrdem(Q_OrdemProducaoDefault);
    } else {
        // 2c. Lines of processed products always search by priority.
        Q_Prioridade_OP.bind("id_linha_producao", linha("ID_LINHA_PRODUCAO"));
        // An empty product binds here as null, and the priority statement then matches no row.
        Q_Prioridade_OP.setText("codigo_produto", ui::toStd(codigo_produto.trimmed()));
        Q_Prioridade_OP.setInteger("id_processo", processo);
        Q_Prioridade_OP.open();
        // When this query is empty too, LocalizaProximaOrdem retries with the product resolved
        // from a barcode. List 9 is still built from this query's rows.
        candidatas = &Q_Prioridade_OP;
        if (!Q_Prioridade_OP.isEmpty() && !Q_Prioridade_OP.field("ID_TABELA_PCP").isNull()) tomaOrdem(Q_Prioridade_OP);
        else LocalizaProximaOrdem();
    }

    // 2d. A new product or item: the order list of its candidates.
    if ((!e.codigo_produto_new.isEmpty() && e.codigo_produto_new != e.codigo_produto_old) ||
        e.id_item_tabela_pcp_new != e.id_item_tabela_pcp_old) {
        // The old values are recorded first, so a later call with the same product and item leaves
        // the list and the selection alone.
        e.codigo_produto_old = e.codigo_produto_new;
        e.id_item_tabela_pcp_old = e.id_item_tabela_pcp_new;
        // List 9 is emptied and then refilled with one entry per candidate row; kSqlOrdemProducao
        // reads its orders from this list.
        U_ZELOR::LimpaClausulaIn(9);
        if (candidatas->isOpen())
            for (int r = 0; r < candidatas->rowCount(); ++r)
                U_ZELOR::InsereClausulaIn(9, db::Variant(numero(candidatas->result().value(r, "ID_TABELA_PCP"))));
        reabreOrdemProducao(e.codigo_produto_new);
        // The new item id comes from the list's current row, and it is empty when the list is
        // empty.
        e.id_item_tabela_pcp_new =
            Q_OrdemProducao.isEmpty() ? QString() : ui::toQString(Q_OrdemProducao.field("ID_ITEM_TABELA_PCP"));
        // The order the list was on before is kept when the combo is enabled and that order is
        // still listed; the enabled state here is the one left by the previous call. For example,
        // with a remembered 205 and the list 101, 205, an enabled combo stays on 205, while a
        // disabled one moves to 101.
        if (!(cmbPrioridadeOP->isEnabled() && lembrada != 0 && selecionaOrdem(lembrada)) && !Q_OrdemProducao.isEmpty())
            selecionaOrdem(numero(Q_OrdemProducao.result().value(0, "ID_TABELA_PCP")));
    }

    // 3. An inactive order locks product entry; the summary of the order.
    const double ordem = Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() ? numero(Q_OrdemProducao.field("ID_TABELA_PCP")) : 0;
    // The order comes from the list's current row, not from vIdTabelaPcP. It is 0 when the list is
    // closed or at eof, and then the state check, summary and reselection are all skipped.
    if (ordem != 0) {
        db::Query situacao;
        situacao.setSql(kSqlSituacaoOrdem);
        situacao.setFloat("id_tabela_pcp", ordem);
        situacao.setText("codigo_produto", ui::toStd(codigo_produto.trimmed()));
        situacao.open();
        // Only state "I" locks the screen. Any other state goes straight to the summary, which
        // runs in both cases.
        if (!situacao.isEmpty() && situacao.field("SITUACAO").toString() == "I") {
            mensagemRotulo(zelor::tr("A Ordem de Produção escolhida como padrão (%1) está Inativa! ",
                                     {ui::toStd(cmbPrioridadeOP->currentText())}),
                           13, false);
            Habilita_Desabilita_Botoes(false);
            B_SegundaVia->setEnabled(false);
            B_Estorno->setEnabled(false);
            b_EstornaUltimaEtiqueta->setEnabled(false);
        }
        BuscaResumoProducao(QString::fromStdString(U_ZELOR::UsuarioBanco()), ordem);
    }

    // 4. The selector shows the list's order; the operator may choose only where the line allows.
    if (ordem != 0) selecionaOrdem(ordem);
    // This is evaluated again on every call and is read at the start of the next call, when the
    // remembered order is restored.
    cmbPrioridadeOP->setEnabled(linha("PERMITE_SELECIONAR_OP").toInteger() == 1);

    // 5. Slaughter lots of the order.
    ConfiguraPainelLoteAbate();
    // When there is no order, 0 is passed.
    PreparaLotesAbateOP(ordem);

    // 6. No order at all for the product.
    if (Q_OrdemProducaoDefault.isEmpty() && Q_OrdemProducao.isEmpty() && (!Q_Prioridade_OP.isOpen() || Q_Prioridade_OP.isEmpty())) {
        // This is reached when the default query, the order list and the priority query (if open)
        // all hold no rows.
        semOrdemParaProduto(codigo_produto);
    } else if (!Q_OrdemProducao.isEmpty() && cmbPrioridadeOP->currentIndex() < 0) {
        // A list that has orders but no selection ends on its first order.
        selecionaOrdem(numero(Q_OrdemProducao.result().value(0, "ID_TABELA_PCP")));
    }
}

void TF_ImpressaoEtiquetas::semOrdemParaProduto(const QString& codigo_produto)
{
    // Disables the buttons and clears the internal-label product code, so the next read starts
    // without it.
    mensagemRotulo(zelor::tr("Não existe Ordem de Produção ativa para o Produto %1!", {ui::toStd(codigo_produto)}), 13, false);
    Habilita_Desabilita_Botoes(false);
    estado.codigoProtudoEtiquetaInterna.clear();
}

void TF_ImpressaoEtiquetas::LocalizaProximaOrdem()
{
    auto& e = estado;
    // This uses the text in Edit2, not the argument of LocalizaOrdemProducao.
    QString campo = Edit2->text().trimmed();
    // A portioned label is searched by the product it names, already decoded from it.
    if (campo.startsWith('F') && !e.codigo_produto_new.isEmpty()) campo = e.codigo_produto_new;
    // The text is tried first as a product barcode. When no barcode matches, the text itself is
    // used as the product code.
    db::Query ean;
    ean.setSql(kSqlCodigoBarra);
    ean.setText("CODIGO_BARRA", ui::toStd(campo));
    ean.open();
    const QString produto = ean.isEmpty() ? campo : ui::toQString(ean.field("CODIGO_PRODUTO"));

    // This is the same priority search as in LocalizaOrdemProducao, now run with the resolved
    // product code.
    Q_Prioridade_OP.bind("id_linha_producao", linha("ID_LINHA_PRODUCAO"));
    Q_Prioridade_OP.setText("codigo_produto", ui::toStd(produto));
    Q_Prioridade_OP.setInteger("id_processo", pnlProcesso->isHidden() ? 0 : processoAtual());
    Q_Prioridade_OP.open();

    if (!Q_Prioridade_OP.isEmpty() && !Q_Prioridade_OP.field("ID_TABELA_PCP").isNull()) {
        e.generica = numero(Q_Prioridade_OP.field("GENERICA"));
        e.vIdTabelaPcP = numero(Q_Prioridade_OP.field("ID_TABELA_PCP"));
        e.data_etiqueta_informada_op = !Q_Prioridade_OP.field("DATA_ETIQUETA").isNull();
        // In replicate mode, details are opened for the combo's selected order (not the order just
        // found) and the found item, and Edit2 is left alone. Otherwise Edit2 receives the product
        // and Edit2Exit runs the normal product entry.
        if (e.replicar) {
            abreDetalhesProduto(ordemSelecionada(), Q_Prioridade_OP.field("ID_ITEM_TABELA_PCP"), produto);
            if (temDetalhes()) {
                mostraDescricaoProduto(ui::toQString(detalhe("DESCRICAO")), false);
            } else {
                LedConfirma->setAcesa(false);
                mensagemRotulo(zelor::tr("Produto encerrado e não existente em outra Ordem de Produção!"), std::nullopt, false);
            }
        } else {
            Edit2->setText(produto);
            Edit2Exit();
        }
        return;
    }
    // When nothing is found, only replicated multiple labels reset the entry: the quantity run
    // stops, the fields and weights go to zero and focus returns to the product. In every other
    // case the state is left as it was.
    if (e.replicar && e.multiplas_etiquetas) {
        paraExecucaoQuantidade();
        LedConfirma->setAcesa(false);
        Edit2->clear();
        Label5->clear();
        AdrockSpinEdit1->setValue(0);
        for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiq}) l->setText("0.000");
        Edit2->setFocus(Qt::OtherFocusReason);
        mensagemRotulo(zelor::tr("Produto encerrado e não existente em outra Ordem de Produção!"), std::nullopt, false);
    }
}

// ---------------------------------------------------------------------------------------------
// The scanned order label.

void TF_ImpressaoEtiquetas::edtEtiquetaExit()
{
    const QString texto = edtEtiqueta->text().trimmed();
    // An empty field does nothing. recusa shows the message, disables the buttons, clears the
    // field and throws EAbort, so each call to it ends this method.
    if (texto.isEmpty()) return;
    const auto recusa = [this] {
        operatorPrompts().standardMessage(zelor::tr("Ordem de Produção não Localizada para a Etiqueta Lida!"), 15, false);
        Habilita_Desabilita_Botoes(false);
        edtEtiqueta->clear();
        throw EAbort();
    };
    // leEtiquetaOrdem supplies the label's type, order id and product, and a label it cannot read
    // is refused.
    const std::optional<EtiquetaOrdem> etiqueta = leEtiquetaOrdem(texto);
    if (!etiqueta) recusa();
    const QString& tipo = etiqueta->tipo;
    const bool op = tipo == "OP";
    const double id = etiqueta->idTabelaPcp;
    const QString& produtoLido = etiqueta->codigoProduto;

    // For a label other than "OP", the statement lists the products of the order's items for the
    // current process. For "OP", it returns at most one row, taken from the deboning order behind
    // the label. In both cases the first row is used.
    Q_BuscaOP.setFloat("id_tabela_pcp", id);
    Q_BuscaOP.setInteger("id_processo", processoAtual());
    Q_BuscaOP.setText("tipo_etiqueta", ui::toStd(tipo));
    Q_BuscaOP.setText("codigo_produto", ui::toStd(produtoLido));
    Q_BuscaOP.open();
    if (Q_BuscaOP.isEmpty()) recusa();

    // The product changes only while product entry is enabled. With Edit2 disabled, only the order
    // is selected.
    if (Edit2->isEnabled()) {
        QString produto = ui::toQString(Q_BuscaOP.field("CODIGO_PRODUTO"));
        // When an "OP" item's process is grouped with other processes on its line, the product
        // comes from the scanned product's technical sheet instead. If there is no such sheet, the
        // product is empty.
        if (op && Q_BuscaOP.field("POSSUI_PROCESSO_AGRUPADO").toInteger().value_or(0) != 0) {
            db::Query ficha;
            ficha.setSql(kSqlProdutoFichaTecnica);
            ficha.setText("codigo_produto", ui::toStd(produtoLido));
            ficha.open();
            produto = ficha.isEmpty() ? QString() : ui::toQString(ficha.field("CODIGO_PRODUTO"));
        }
        // Edit2Exit runs only when the product differs, so reading a label again for the product
        // already on screen does not repeat product entry.
        if (produto != Edit2->text()) {
            Edit2->setText(produto);
            Edit2Exit();
        }
    }
    // Selection happens after Edit2Exit, which may rebuild the order list. An order missing from
    // that list is refused.
    if (!selecionaOrdem(id)) recusa();
    edtEtiqueta->clear();
}

// ---------------------------------------------------------------------------------------------
// Start production (F1).

void TF_ImpressaoEtiquetas::B_ProducaoClick()
{
    auto& e = estado;
    // The scale's packets wait while production starts, whatever happens.
    const QSignalBlocker balanca(ComPortBalanca);
    // However the method ends, including by an exception, BitBtn3 is left disabled. Only the early
    // return for a disabled B_Producao turns this off.
    struct FimInicio {
        TF_ImpressaoEtiquetas& tela;
        bool ativo = true;
        ~FimInicio()
        {
            if (ativo) tela.BitBtn3->setEnabled(false);
        }
    } fim{*this};
    if (!B_Producao->isEnabled()) {
        fim.ativo = false;
        return;
    }

    // Without CheckBox2, the turn-on button is enabled and checked, and Liga runs before the state
    // is reset.
    if (!CheckBox2->isChecked()) {
        b_Liga->setEnabled(true);
        b_Liga->setChecked(true);
        Liga();
    }
    e.Operacao = "PR";
    e.producao = true;
    // The product and item are cleared, so nothing from the previous run carries into the new one.
    e.codigo_produto_new.clear();
    e.id_item_tabela_pcp_new.clear();

    // The peripheral parameters read the scale chosen in cmbBalanca, which happens after
    // CriaListaBalancas has run.
    BuscaLote();
    CriaListaBalancas();
    e.parametroPeriferico = devices::BuscaParametrizacaoPeriferico(empresaLinha(), U_ZELOR::BuscaNomeTerminal(),
                                                                  cmbBalanca->currentData().toInt());
    // Devices are set up unless the parameters mark the terminal as having no serial port. A "G"
    // scale routine reconfigures the scale object before it connects.
    if (!e.parametroPeriferico.TerminalSemPortaSerial) {
        if (e.parametroPeriferico.TipoRotinaBalanca == "G") devices::ConfiguraObjetoBalanca(*e.objBalanca, e.parametroPeriferico);
        // A serial scale already connected stays as it is: opening it again would probe the
        // ports once more where port detection is on. A network scale connects only when its
        // client is not connected (ConectaBalanca's own rule).
        if (!balancaSerialConectada()) ConectaBalanca();
        // The reader port opens when there is no reader object or when the reader is not
        // connected.
        if (!ComPortLeitor || !ComPortLeitor->conectado()) AbrePortaLeitorTela();
    }
    e.Nova_Pesagem = true;
    e.pesagemAtiva = true;

    Edit2->setEnabled(true);
    aparenciaCampo(Edit2, !ProdutoPorCodigoBarras());
    SpeedButton1->setEnabled(true);
    // The piece count can be edited only when the line asks for it and the product does not
    // require a label read.
    const bool pecas = linha("INFORMAR_QTDE_PECAS").toInteger() == 1 && !e.vProdutoExigeLeituraEtiqueta;
    AdrockSpinEdit1->setEnabled(pecas);
    aparenciaCampo(AdrockSpinEdit1, pecas);
    B_SegundaVia->setEnabled(true);
    aplicaDireitosEstorno();
    B_UltimaEtiqueta->setEnabled(true);
    e.AbortaProcesso = false;

    // A correction empties the product field: production starts over from an empty field as
    // entering it does, also when the field gets no focus event of its own (it had the focus
    // already, or the window gets its activation back only after the key).
    if (Edit2->text().trimmed().isEmpty()) {
        // Emptying the product field brings back the start-of-entry state, and the internal-label
        // product code is cleared as well.
        reiniciaEntradaProduto();
        e.codigoProtudoEtiquetaInterna.clear();
    }
    retomaAtivacao();
    Edit2->setFocus(Qt::OtherFocusReason);
    // F1 stays disabled once production has started, and the order-label field opens for reading.
    B_Producao->setEnabled(false);
    edtEtiqueta->setEnabled(true);
    aparenciaCampo(edtEtiqueta, true);

    if (!pnlProcesso->isHidden()) atualizaColunaProdutos();
    // When protocoloBalancaPrix is 1, CheckBox5 is unchecked and a product is already entered, the
    // lamp lights and the screen shows that it is waiting for a weighing.
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && !CheckBox5->isChecked() && !Edit2->text().trimmed().isEmpty()) {
        LedConfirma->setAcesa(true);
        lblPesoBruto->setText(tr("Aguardando pesagem..."));
        lblPesoLiq->setText("0.000");
    }
    AtualizaBotaoPreEtiqueta();
}

// ---------------------------------------------------------------------------------------------
// The item's quantity reached: the item is concluded, and the server closes the order with its
// last item.

void TF_ImpressaoEtiquetas::VerificaQuantidadeProduzida()
{
    // This needs a product and open details. The produced quantity is the weight, or the box count
    // for unit items, of the item's production boxes. When it reaches the quantity to produce, the
    // item is set to 'C'. For example, 500 to produce with 500.2 kg recorded concludes the item,
    // and a null quantity to produce reads 0.
    if (Edit2->text().trimmed().isEmpty() || !temDetalhes()) return;
    db::Query quantidade;
    quantidade.setSql(kSqlQuantidadeProduzida);
    quantidade.bind("id_item_tabela_pcp", detalhe("ID_ITEM_TABELA_PCP"));
    quantidade.setText("codigo_produto", detalhe("CODIGO_PRODUTO").toString());
    quantidade.open();
    if (!quantidade.isEmpty() &&
        numero(quantidade.field("QUANTIDADE_PRODUZIR")) <= numero(quantidade.field("QUANTIDADE_PRODUZIDA"))) {
        db::Query conclui;
        conclui.setSql(kSqlConcluiItem);
        conclui.bind("id_item_tabela_pcp", detalhe("ID_ITEM_TABELA_PCP"));
        conclui.bind("sequencial_produto", quantidade.field("SEQUENCIAL_PRODUTO"));
        conclui.execute();
    }
    // The server function is called for the selected order after every check, whether or not an
    // item was just concluded. It is skipped when no order is selected.
    if (const double ordem = ordemSelecionada(); ordem != 0) {
        db::Query encerra;
        encerra.setSql(kSqlEncerraOrdem);
        encerra.setFloat("id_tabela_pcp", ordem);
        encerra.open();
    }
}

void TF_ImpressaoEtiquetas::b_pararClick()
{
    // A stop starts only while its panel is shown, for the selected order (0 when none is
    // selected).
    if (!pnlParar->isHidden()) paradaInicia(ordemSelecionada());
}

}  // namespace zelor::production
