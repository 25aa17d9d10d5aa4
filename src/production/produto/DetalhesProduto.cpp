// The product details that every part of the screen reads for the current box, the piece
// traceability box, and whether the line identifies products by GTIN-13.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/Texto.h"
#include "db/ConsultasNomeadas.h"
#include "ui/VariantText.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace zelor::production {

namespace {

// The product with the order item (when the item is the product's), its lot parameter, sales
// order and destination, product line, material and layout. A product that is not the item's
// still gives a row, with empty order columns, when its product line has the screen's origin.
const char* const kSqlDetalhesProduto = R"(SELECT /*PRG# 4902*/ DISTINCT
       P.SEQUENCIAL_PRODUTO, P.CODIGO_PRODUTO, P.DESCRICAO, P.CODIGO_BARRA, P.ID_EMBALAGEM,
       P.PERMITE_PESO_PADRAO, P.TIPO_PESO_PADRAO,
       COALESCE(P.QUANTIDADE_EMBALAGEM, 0) QUANTIDADE_EMBALAGEM,
       COALESCE(P.EMBALAGEM_INDIVIDUAL, 0) EMBALAGEM_INDIVIDUAL,
       COALESCE(P.EMBALAGEM_COLETIVA, 0) EMBALAGEM_COLETIVA,
       P.ESPECIE_VOLUME,
       COALESCE(P.PESO_LIQUIDO, 0) PESO_LIQUIDO, COALESCE(P.PESO_BRUTO, 0) PESO_BRUTO,
       P.TIPO_CLASSIFICACAO, P.UTILIZA_GANCHEIRA, P.TARA_GANCHEIRA, P.TARA_CARRETILHA,
       P.VALIDA_PRODUCAO_PESO_PADRAO, P.VARIACAO_PESO_PADRAO_MINIMO, P.VARIACAO_PESO_PADRAO_MAXIMO,
       M.ID_LAYOUT_EXP, L.ORIGEM,
       OP.ID_TABELA_PCP, OP.ID_ITEM_TABELA_PCP, OP.SEQUENCIAL_PEDIDO, OP.DATA_PRODUCAO,
       OP.ID_ORDEM_VENDA, OP.OPERACAO,
       COALESCE(OP.QTD_MINIMA_PECAS, 0) QTD_MINIMA_PECAS, COALESCE(OP.QTD_MAXIMA_PECAS, 0) QTD_MAXIMA_PECAS,
       OP.QUANTIDADE_PRODUZIR + OP.QUANTIDADE_PRODUZIR * COALESCE(OP.TOLERANCIA, 0) / 100 QUANTIDADE_PRODUZIR,
       COALESCE(OP.DIAS_VALIDADE, P.DIAS_VALIDADE) DIAS_VALIDADE,
       COALESCE(OP.TIPO_UNIDADE_MEDIDA, 'U') TIPO_UNIDADE_MEDIDA,
       COALESCE(OP.LIMITE_MINIMO_PESO, 0) LIMITE_MINIMO_PESO, COALESCE(OP.LIMITE_MAXIMO_PESO, 0) LIMITE_MAXIMO_PESO,
       OP.NUMERO_LOTE, OP.OPERACAO_LOTE, OP.ID_PARAMETRO_LOTE,
       COALESCE(OP.TARA_ORDEM_PRODUCAO, 0) TARA_ORDEM_PRODUCAO,
       COALESCE(OP.ID_IDIOMA, LE.ID_IDIOMA) ID_IDIOMA,
       CASE WHEN COALESCE(P.CALCULA_VALIDADE_SOBRE, 'E') = 'E'
            THEN OP.DATA_ETIQUETA + CAST(COALESCE(OP.DIAS_VALIDADE, P.DIAS_VALIDADE) AS double precision) * INTERVAL '1 day'
            ELSE OP.DATA_ABATE + CAST(COALESCE(OP.DIAS_VALIDADE, P.DIAS_VALIDADE) AS double precision) * INTERVAL '1 day'
       END DATA_VALIDADE,
       OP.DATA_ETIQUETA, COALESCE(OP.IMPRIME_VALIDADE, 1) IMPRIME_VALIDADE, OP.TARA_EMBALAGEM TARA_EMBALAGEM_ORDEM,
       OP.DATA_ABATE, OP.DIAS_CONGELAMENTO, OP.SEXO,
       CASE WHEN COALESCE(P.PESO_BRUTO, 0) = 0 THEN 0
            WHEN L.ORIGEM = 'T' THEN P.PESO_BRUTO - P.PESO_BRUTO * 0.9
            WHEN OP.ID_ITEM_TABELA_PCP IS NOT NULL
              THEN COALESCE(OP.LIMITE_MINIMO_PESO,
                            P.PESO_BRUTO - P.PESO_BRUTO * COALESCE(OP.PERCENTUAL_VARIACAO_EMBALAGEM, 0) / 100)
            ELSE P.PESO_BRUTO - P.PESO_BRUTO * 0.7
       END LIMITE_PESO,
       LE.ATIVO,
       COALESCE(OP.LOTE_ABATE_ETIQUETA, 0) LOTE_ABATE_ETIQUETA,
       CASE WHEN OP.OPERACAO = 'P' AND (P.EXIGE_ETIQUETA_INTERNA = 1 OR OP.EXIGE_ETIQUETA_DESTINO = 1) THEN 1 ELSE 0 END
         EXIGE_ETIQUETA_INTERNA,
       (SELECT MAX(COALESCE(PPR.RETORNO_MP_ETIQUETA_POR_PECA, 0))
          FROM ZELOR_PCP.PARAMETROS_PRODUTO_RETORNO PPR
          JOIN ZELOR_PCP.PARAMETROS PA ON PA.ID_PARAMETROS = PPR.ID_PARAMETROS
         WHERE PA.CODIGO_EMPRESA = OP.CODIGO_EMPRESA AND PPR.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)
         RETORNO_MP_ETIQUETA_POR_PECA
  FROM ZELOR_VEN.PRODUTO P
  JOIN ZELOR_VEN.LINHA L ON L.SEQUENCIAL_LINHA = P.SEQUENCIAL_LINHA
  JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
  LEFT JOIN (SELECT I.SEQUENCIAL_PRODUTO, I.ID_TABELA_PCP, I.ID_ITEM_TABELA_PCP, I.SEQUENCIAL_PEDIDO, I.DATA_PRODUCAO,
                    COALESCE(T.ID_ORDEM_VENDA, I.ID_ORDEM_VENDA) ID_ORDEM_VENDA, T.OPERACAO, T.ORIGEM,
                    T.LOTE_ABATE_ETIQUETA, T.CODIGO_EMPRESA, I.QTD_MINIMA_PECAS, I.QTD_MAXIMA_PECAS,
                    I.QUANTIDADE_PRODUZIR, I.TOLERANCIA, I.DIAS_VALIDADE, I.TIPO_UNIDADE_MEDIDA,
                    I.LIMITE_MINIMO_PESO, I.LIMITE_MAXIMO_PESO, PL.NUMERO_LOTE, PL.OPERACAO OPERACAO_LOTE,
                    I.ID_PARAMETRO_LOTE, I.TARA_ORDEM_PRODUCAO, I.ID_IDIOMA, I.DATA_ETIQUETA, I.DATA_ABATE,
                    I.IMPRIME_VALIDADE, I.TARA_EMBALAGEM, I.DIAS_CONGELAMENTO, I.SEXO,
                    I.PERCENTUAL_VARIACAO_EMBALAGEM, DA.EXIGE_ETIQUETA_INTERNA EXIGE_ETIQUETA_DESTINO
               FROM ZELOR_PCP.ITEM_TABELA_PCP I
               JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP
               LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = I.ID_PARAMETRO_LOTE
               LEFT JOIN ZELOR_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
               LEFT JOIN ZELOR_PEC.DESTINO_ABATE DA ON DA.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE
              WHERE I.ID_ITEM_TABELA_PCP = CAST(:id_item_tabela_pcp AS numeric)
                AND T.ID_TABELA_PCP = CAST(:ordem_producao AS numeric)) OP
    ON OP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_PRODUTO = CAST(NULLIF(TRIM(:codigo_produto), '') AS numeric)
   AND COALESCE(OP.ORIGEM, L.ORIGEM) = :origem)";

// Pieces of the order item's product against the heads that entered production: produced
// pieces of the product, of its group and of its composition, each by its item's traceability
// factor (null counts as 1, 0 leaves the quantity undivided).
const char* const kSqlRastreabilidade = R"(WITH I AS (
  SELECT /*PRG# 4902*/ I.ID_ITEM_TABELA_PCP, I.ID_TABELA_PCP, I.ID_ORDEM_VENDA, P.SEQUENCIAL_PRODUTO, P.ID_GRUPO,
         CASE WHEN COALESCE(I.FATOR_RASTREABILIDADE_DESOSSA, 1) = 0 THEN 1
              ELSE COALESCE(I.FATOR_RASTREABILIDADE_DESOSSA, 1) END FATOR,
         T.CODIGO_EMPRESA, T.DATA_PROGRAMACAO, T.ID_LINHA_PRODUCAO
    FROM ZELOR_VEN.PRODUTO P
    JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
    JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP
   WHERE I.ID_ITEM_TABELA_PCP = CAST(:ID_ITEM_TABELA_PCP AS numeric)
     AND P.CODIGO_PRODUTO = CAST(NULLIF(TRIM(:CODIGO_PRODUTO), '') AS numeric)),
CAIXAS AS (
  SELECT LE.QUANTIDADE, LE.SEQUENCIAL_PRODUTO, LE.PRODUCAO, PL.ID_GRUPO,
         CASE WHEN COALESCE(IL.FATOR_RASTREABILIDADE_DESOSSA, 1) = 0 THEN 1
              ELSE COALESCE(IL.FATOR_RASTREABILIDADE_DESOSSA, 1) END FATOR_ITEM
    FROM ZELOR_PCP.LOTE_ENTRADA LE
    JOIN I ON LE.ID_TABELA_PCP = I.ID_TABELA_PCP
    JOIN ZELOR_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
    LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP IL ON IL.ID_ITEM_TABELA_PCP = LE.ID_ITEM_TABELA_PCP),
SAIDA AS (
  SELECT ROUND(COALESCE((SELECT SUM(C.QUANTIDADE) FROM CAIXAS C
                          WHERE C.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO AND C.PRODUCAO = 1), 0) / I.FATOR + 0.49999) PRODUTO,
         ROUND(ROUND(COALESCE((SELECT SUM(C.QUANTIDADE / C.FATOR_ITEM) FROM CAIXAS C
                                WHERE C.ID_GRUPO = I.ID_GRUPO AND C.SEQUENCIAL_PRODUTO <> I.SEQUENCIAL_PRODUTO), 0) + 0.49999), 2) GRUPO,
         ROUND((COALESCE((SELECT MAX(S.TOTAL) FROM (SELECT SUM(C.QUANTIDADE) TOTAL FROM CAIXAS C
                                                    WHERE C.ID_GRUPO IN (SELECT F.ID_GRUPO FROM ZELOR_PCP.FAMILIA_COMPOSICAO_PRODUTO F
                                                                          WHERE F.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO)
                                                    GROUP BY C.SEQUENCIAL_PRODUTO) S), 0)
              + COALESCE((SELECT SUM(C.QUANTIDADE) FROM CAIXAS C
                           WHERE C.SEQUENCIAL_PRODUTO IN (SELECT F.SEQUENCIAL_PRODUTO FROM ZELOR_PCP.FAMILIA_COMPOSICAO_PRODUTO F
                                                           WHERE F.ID_GRUPO = I.ID_GRUPO)), 0)) / I.FATOR + 0.49999) COMPOSICAO
    FROM I),
DESOSSA AS (
  SELECT COUNT(*) CABECAS
    FROM ZELOR_PEC.PESAGEM_DESOSSA PD
    JOIN ZELOR_PCP.ORDEM_PRODUCAO OP ON OP.ID_ORDEM_PRODUCAO = PD.ID_ORDEM_PRODUCAO
    JOIN I ON OP.ID_TABELA_PCP = I.ID_TABELA_PCP
    JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = I.ID_LINHA_PRODUCAO AND LP.TIPO_PROCESSO = 'D'
   WHERE PD.SEQUENCIAL_PRODUTO IN (SELECT G.SEQUENCIAL_PRODUTO FROM ZELOR_PCP.GRUPO_MATERIA_PRIMA G
                                    WHERE G.ID_GRUPO = I.ID_GRUPO)),
CARCACAS AS (
  SELECT CP.RESULTADO_CLASSIFICACAO
    FROM ZELOR_PEC.CARCACA_PESAGEM CP
    JOIN ZELOR_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = CP.ID_LOTE_ABATE
    JOIN ZELOR_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
    JOIN ZELOR_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = CP.ID_REGISTRO_ABATE
    JOIN I ON OC.CODIGO_EMPRESA = I.CODIGO_EMPRESA
          AND DATE_TRUNC('day', RA.DATA_ABATE) = DATE_TRUNC('day', I.DATA_PROGRAMACAO)
   WHERE EXISTS (SELECT 1 FROM ZELOR_PCP.LINHA_PRODUCAO LM
                  WHERE LM.CODIGO_EMPRESA = I.CODIGO_EMPRESA AND LM.TIPO_PROCESSO = 'M')),
ABATIDAS AS (
  SELECT (SELECT COUNT(*) FROM CARCACAS C, ZELOR_PEC.DESTINO_ABATE D, ZELOR_VEN.ORDEM_VENDA OV, I
           WHERE I.ID_ORDEM_VENDA IS NOT NULL AND OV.ID_ORDEM_VENDA = I.ID_ORDEM_VENDA
             AND D.ID_DESTINO_ABATE = OV.ID_DESTINO_ABATE
             AND ((D.MODELO_RASTREABILIDADE = 'N' AND C.RESULTADO_CLASSIFICACAO IN ('EX', 'NR'))
                  OR (D.MODELO_RASTREABILIDADE IN ('S', 'B') AND C.RESULTADO_CLASSIFICACAO = 'EX')))
       + (SELECT COUNT(*) FROM CARCACAS C, ZELOR_PEC.DESTINO_ABATE D, I
           WHERE I.ID_ORDEM_VENDA IS NULL AND D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D') CABECAS)
SELECT S.PRODUTO QUANTIDADE_PC_SAIDA_PRODUTO, S.GRUPO + S.COMPOSICAO QUANTIDADE_PC_SAIDA_GRUPO,
       (SELECT CABECAS FROM DESOSSA) + (SELECT CABECAS FROM ABATIDAS) QUANTIDADE_CABECA_ENTRADA,
       ROUND((SELECT CABECAS FROM DESOSSA) + (SELECT CABECAS FROM ABATIDAS), 2) QUANTIDADE_PC_ENTRADA_CONV,
       ROUND((SELECT CABECAS FROM DESOSSA) + (SELECT CABECAS FROM ABATIDAS) - (S.PRODUTO + S.GRUPO + S.COMPOSICAO), 2)
         QUANTIDADE_PC_RESTANTE
  FROM SAIDA S)";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("produto/DetalhesProduto", {
    {"kSqlDetalhesProduto", kSqlDetalhesProduto},
    {"kSqlRastreabilidade", kSqlRastreabilidade}});

}  // namespace

// Keeps the product details row that the screen reads for the current box, with banner, barcode
// and piece traceability helpers beside it. preparaConsultasDetalhes gives both queries their SQL,
// so it must run before abreDetalhesProduto or AtualizaRastreabilidadePecas opens them.
// abreDetalhesProduto reopens Q_DetalhesProduto for an order, item, product code and the screen's
// origin, and detalhe reads any column of that row. mostraDescricaoProduto writes the banner, and
// ProdutoPorCodigoBarras decides from the line whether the product field takes a barcode and locks
// it. AtualizaRastreabilidadePecas fills the piece counts only under piece control.
void TF_ImpressaoEtiquetas::preparaConsultasDetalhes()
{
    // Only the SQL is set here; every later open just rebinds parameters on the same query object.
    Q_DetalhesProduto.setSql(kSqlDetalhesProduto);
    // Q_Rastreabilidade also gets its SQL once and is opened only by AtualizaRastreabilidadePecas.
    Q_Rastreabilidade.setSql(kSqlRastreabilidade);
}

// Reopens the details for one order, item and product, so every detalhe call afterwards reads the
// new row.
void TF_ImpressaoEtiquetas::abreDetalhesProduto(double ordemProducao, const db::Variant& idItem, const QString& codigoProduto)
{
    // Closed before the parameters change, so the open below runs with the new order, item, code
    // and origin.
    Q_DetalhesProduto.close();
    // carregaDetalhesProduto passes 0 when no order line was found. The OP subquery then matches
    // no item, and any row comes from a product whose own line has the screen's origin, with every
    // order column null.
    Q_DetalhesProduto.setFloat("ordem_producao", ordemProducao);
    // idItem may be a null Variant; cast to numeric it matches no item, with the same effect as a
    // zero order.
    Q_DetalhesProduto.bind("id_item_tabela_pcp", idItem);
    // The SQL trims the code and turns a blank one into NULL, so a blank field gives no row.
    Q_DetalhesProduto.setText("codigo_produto", ui::toStd(codigoProduto));
    // The origin filter compares the order's origin, or the product line's when there is no order,
    // with estado.Origem.
    Q_DetalhesProduto.setText("origem", ui::toStd(estado.Origem));
    Q_DetalhesProduto.open();
}

db::Variant TF_ImpressaoEtiquetas::detalhe(std::string_view coluna) const
{
    // While temDetalhes is false, callers get a default Variant instead of reading the query, so
    // detail lookups before a product is set read nothing.
    if (!temDetalhes()) return {};
    return Q_DetalhesProduto.field(coluna);
}

void TF_ImpressaoEtiquetas::mostraDescricaoProduto(const QString& descricao, bool ajustaFonte)
{
    Label5->setText(descricao);
    QFont f = Label5->font();
    // Longer descriptions get smaller type: 25 characters give 24 points, 35 give 21, and 45 give
    // 18.
    if (ajustaFonte) f.setPointSize(descricao.size() <= 30 ? 24 : descricao.size() <= 40 ? 21 : 18);
    else if (descricao.size() <= 30) f.setPointSize(24);
    Label5->setFont(f);
}

// Returns whether products come by barcode and sets the product field's lock as it does, so asking
// also changes Edit2's read-only state.
bool TF_ImpressaoEtiquetas::ProdutoPorCodigoBarras()
{
    // Products come by barcode only when the line does not locate orders by barcode and identifies
    // the product to produce as B.
    const bool porCodigo = linha("LOCALIZA_OP_SAID_PROD_CODBARRA").toInteger() == 0 &&
                           linha("IDENTIFICA_PRODUTO_PRODUZIR").toString() == "B";
    // With a serial reader or pre-weighing the field is read-only, so the operator cannot type
    // into it.
    if (porCodigo) Edit2->setReadOnly(estado.parametroPeriferico.TipoLeitor == "S" || estado.vUtilizaPrePesagem);
    else if (!estado.vUtilizaPrePesagem) Edit2->setReadOnly(false);
    return porCodigo;
}

void TF_ImpressaoEtiquetas::AtualizaRastreabilidadePecas(const QString& codigoProduto, double idItemTabelaPcp)
{
    // Without piece control the panel is hidden and its figures are not read (they cost a pass
    // over the order's boxes); they are read when it shows (AtualizaControleDataImpressao).
    if (!estado.utilizaControlePC) return;
    // Any exception from binding or opening leaves the three labels as they were.
    try {
        // The code goes as text because the SQL trims it and casts it to numeric itself.
        Q_Rastreabilidade.setText("CODIGO_PRODUTO", ui::toStd(codigoProduto));
        // The item id is cast to numeric in the SQL, and the product must be that item's product
        // for any piece to count.
        Q_Rastreabilidade.setFloat("ID_ITEM_TABELA_PCP", idItemTabelaPcp);
        Q_Rastreabilidade.open();
        // No row clears all three labels.
        const bool linha = !Q_Rastreabilidade.isEmpty();
        // Produced pieces are the product's produced quantity over its item's factor, rounded up
        // by adding 0.49999: 250 pieces with factor 2 show 125, and 251 show 126.
        lblPcProduzidas->setText(linha ? ui::toQString(Q_Rastreabilidade.field("QUANTIDADE_PC_SAIDA_PRODUTO")) : QString());
        // The remainder is the entering heads, deboned plus slaughtered, minus product, group and
        // composition pieces: 200 heads against 125, 30 and 10 pieces leave 35.
        lblPcRestante->setText(linha ? ui::toQString(Q_Rastreabilidade.field("QUANTIDADE_PC_RESTANTE")) : QString());
        // Totals show the entering heads rounded to two places. Deboning counts only on lines of
        // process D, and slaughtered carcasses count only on the order's programming day.
        lblPcTotais->setText(linha ? ui::toQString(Q_Rastreabilidade.field("QUANTIDADE_PC_ENTRADA_CONV")) : QString());
    } catch (const std::exception&) {
        // The box keeps what it showed: a traceability refresh never stops the product setup.
    }
}

}  // namespace zelor::production
