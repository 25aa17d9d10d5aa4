/*
 * Checks a label job (TEtiqueta) against the production database before its box label is printed.
 * ValidaEtiqueta reads the server time once and wraps the caller's message callback in a Falha
 * that shows the text at the given size and yields false. It then chains the checks in the
 * anonymous namespace with &&, so the first failing check stops the rest, except the raw-material
 * return balance, which runs regardless. Some checks turn a database error into a failed label,
 * others let the box go on, and validaCadastro may mark a generic order's item concluded as it
 * checks.
 */
#include "core/FormatSettings.h"
#include "core/Peso.h"
#include "core/Texto.h"
#include "core/Traducao.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"
#include "labels/GeradorEtiquetas.h"
#include "labels/RegistroCaixa.h"

#include <cmath>

namespace zelor::labels {

using texto::aparado;
using texto::maiusculas;
using texto::vazio;

namespace {

// Shows a failed check's message and gives false.
using Falha = std::function<bool(const std::string&, int)>;

// Puts a double into a translated message using db::Variant's text form, so numbers read the same
// way as the Variant ids shown beside them.
std::string numero(double v)
{
    return db::Variant(v).toString();
}

// Pieces of the order item that the raw material which entered production still allows:
// the heads that entered (deboning weighings of the order and carcasses of its slaughter day)
// times the item's traceability factor, less the pieces already labelled for the product, its
// group (each box by its own item's factor) and its composition family.
constexpr const char* kPecasRestantes = R"SQL(
WITH i AS (
  SELECT i.id_item_tabela_pcp, i.id_tabela_pcp, COALESCE(i.fator_rastreabilidade_desossa, 0) fator,
         p.sequencial_produto, p.id_grupo, t.id_ordem_venda, t.codigo_empresa, t.data_programacao, t.id_linha_producao
    FROM zelor_pcp.item_tabela_pcp i
    JOIN zelor_ven.produto p ON p.sequencial_produto = i.sequencial_produto
    JOIN zelor_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
   WHERE i.id_item_tabela_pcp = :ID_ITEM_TABELA_PCP AND p.codigo_produto = :CODIGO_PRODUTO),
caixas AS (
  SELECT l.quantidade, l.sequencial_produto, pl.id_grupo, il.fator_rastreabilidade_desossa fator_item
    FROM zelor_pcp.lote_entrada l
    JOIN i ON l.id_tabela_pcp = i.id_tabela_pcp
    JOIN zelor_ven.produto pl ON pl.sequencial_produto = l.sequencial_produto
    LEFT JOIN zelor_pcp.item_tabela_pcp il ON il.id_item_tabela_pcp = l.id_item_tabela_pcp),
produzido AS (
  SELECT COALESCE((SELECT SUM(c.quantidade) FROM caixas c WHERE c.sequencial_produto = i.sequencial_produto), 0) mesmo_produto,
         ROUND(i.fator * COALESCE((SELECT SUM(CASE WHEN COALESCE(c.fator_item, 1) = 0 THEN c.quantidade
                                                   ELSE c.quantidade / COALESCE(c.fator_item, 1) END)
                                     FROM caixas c
                                    WHERE c.id_grupo = i.id_grupo AND c.sequencial_produto <> i.sequencial_produto), 0), 2) mesmo_grupo,
         COALESCE((SELECT MAX(t.total) FROM (SELECT SUM(c.quantidade) total FROM caixas c
                                              WHERE c.id_grupo IN (SELECT f.id_grupo FROM zelor_pcp.familia_composicao_produto f
                                                                    WHERE f.sequencial_produto = i.sequencial_produto)
                                              GROUP BY c.sequencial_produto) t), 0)
       + COALESCE((SELECT SUM(c.quantidade) FROM caixas c
                    WHERE c.sequencial_produto IN (SELECT f.sequencial_produto FROM zelor_pcp.familia_composicao_produto f
                                                    WHERE f.id_grupo = i.id_grupo)), 0) composicao
    FROM i),
pesagens AS (
  SELECT COUNT(*) cabecas
    FROM zelor_pec.pesagem_desossa pd
    JOIN zelor_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao
    JOIN i ON op.id_tabela_pcp = i.id_tabela_pcp
    JOIN zelor_pcp.linha_producao lp ON lp.id_linha_producao = i.id_linha_producao AND lp.tipo_processo = 'D'
   WHERE NOT EXISTS (SELECT 1 FROM zelor_pcp.grupo_materia_prima g WHERE g.id_grupo = i.id_grupo)
      OR pd.sequencial_produto IN (SELECT g.sequencial_produto FROM zelor_pcp.grupo_materia_prima g WHERE g.id_grupo = i.id_grupo)),
carcacas AS (
  SELECT cp.resultado_classificacao
    FROM zelor_pec.carcaca_pesagem cp
    JOIN zelor_pec.registro_abate ra ON ra.id_registro_abate = cp.id_registro_abate
    JOIN zelor_pec.lote_abate la ON la.id_lote_abate = cp.id_lote_abate
    JOIN zelor_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = la.id_ordem_compra_gado
    JOIN i ON oc.codigo_empresa = i.codigo_empresa AND oc.data_abate::date = i.data_programacao::date),
destinos AS (
  SELECT d.modelo_rastreabilidade
    FROM zelor_pec.destino_abate d
    JOIN zelor_ven.ordem_venda ov ON ov.id_destino_abate = d.id_destino_abate
    JOIN i ON i.id_ordem_venda = ov.id_ordem_venda
  UNION ALL
  SELECT d.modelo_rastreabilidade
    FROM zelor_pec.destino_abate d, i
   WHERE i.id_ordem_venda IS NULL AND d.mercado_interno = 1 AND d.tipo_destino = 'D'),
abatidas AS (
  SELECT COUNT(*) cabecas
    FROM carcacas c, destinos d
   WHERE (d.modelo_rastreabilidade = 'N' AND c.resultado_classificacao IN ('EX', 'NR'))
      OR (d.modelo_rastreabilidade IN ('S', 'B') AND c.resultado_classificacao = 'EX'))
SELECT ROUND(i.fator * ((SELECT cabecas FROM pesagens) + (SELECT cabecas FROM abatidas))
             - (p.mesmo_produto + p.mesmo_grupo + p.composicao), 2) quantidade_pc_restante
  FROM i, produzido p
)SQL";

// Traceable pieces: the box's pieces (or a return run's labels) must fit in what entered.
bool validaPecasRastreaveis(const TEtiqueta& etq, std::string_view banco, const Falha& falha)
{
    // Starts at 0 so that a missing row, or a null result, counts as no pieces left: any positive
    // request then fails.
    double restante = 0;
    try {
        db::Query q(banco);
        q.setSql(std::string_view(kPecasRestantes));
        q.setText("CODIGO_PRODUTO", etq.codigoProduto);
        q.bind("ID_ITEM_TABELA_PCP", etq.idItemTabelaPcp);
        q.open();
        // An empty result (no item with this id and product code) and a null value both leave 0.
        restante = q.isEmpty() ? 0 : q.field("quantidade_pc_restante").toDouble().value_or(0);
    } catch (const db::DbError& erro) {
        return falha(erro.what(), 20);  // the label fails; the operator learns why
    }
    // A raw-material return run is measured by its label count, any other box by its pieces.
    // Example: restante 12.5 and qtdPC 13 fails, and the message shows 13 and 12.5.
    const double pedido = etq.etiquetaRetornoMateriaPrima ? etq.qtdEtiquetas : etq.qtdPC;
    // Strictly less: a request equal to what remains still passes.
    if (restante < pedido)
        return falha(tr("Rastreabilidade Ativada para esta OP!\n\nQuantidade de Peças informada (%1) ultrapassou a quantidade "
                        "restante possível(%2) em Relação a Matéria Prima que Entrou na Produção!",
                        {numero(pedido), numero(restante)}),
                     18);
    return true;
}

// Steps for lines and products: order, lot, product, pieces, tare, weight, item, quantity to
// produce, language, weight range, production-date horizon and expiry.
bool validaCadastro(const TEtiqueta& etq, std::string_view banco, const db::DateTime& agora, const Falha& falha)
{

    // Lines of origin "T" only need the factory code when it goes into the barcode. Every
    // registration step in the else branch is skipped for them, but the horizon and expiry checks
    // below apply to all lines.
    if (etq.origemProcessoLinha == "T") {
        if (etq.imprimeCodigoFabricaCodBar && vazio(etq.codigoFabricaCodBar))
            return falha(tr("É necessário parametrizar o Código de Fábrica no Cadastro de Linhas de Produção! Linha código => %1",
                            {numero(etq.idLinhaProducao)}),
                         20);
    } else {
        // The order and lot are looked up by id and number, and a null Variant from the lookup is
        // taken as not registered. The checks that follow run in a fixed order, and each one stops
        // at the first failure with its own message size.
        const db::Variant ordem = U_ZELOR::BuscaValor("ZELOR_PCP.TABELA_PCP", "ID_TABELA_PCP", "ID_TABELA_PCP", etq.idTabelaPcp);
        const db::Variant lote = U_ZELOR::BuscaValor("ZELOR_PCP.PARAMETRO_LOTE", "Numero_Lote", "NUMERO_LOTE", db::Variant(etq.numeroLote));
        if (ordem.isNull()) return falha(tr("Ordem de Produção não informada!\nÉ necessário Informar!"), 24);
        if (lote.isNull()) return falha(tr("Informe o Lote!"), 35);
        if (vazio(etq.codigoProduto)) return falha(tr("Informe o Produto!"), 35);
        if (etq.qtdPC == 0) return falha(tr("Informe a Quantidade de Peças!"), 35);
        // Written as !(tara >= 0), so a NaN tare fails as well as a negative one.
        if (etq.validaTara && !(etq.tara >= 0)) return falha(tr("Tara inválida, não pode ser negativa!"), 30);
        // Only an exactly zero net weight fails here; weight ranges are checked further down.
        if (etq.validaPeso && etq.pesoLiquido == 0) return falha(tr("Peso inválido!\nPeso 0(zerado)!"), 30);
        // Example: qtdPcMinima 10 and qtdPC 9 fails; qtdPC 10 passes, since both bounds are
        // inclusive.
        if (etq.validaQtdMinima && etq.qtdPC < etq.qtdPcMinima)
            return falha(tr("Quantidade inferior à quantidade mínima exigida para cada caixa!\n( Mínimo: %1 )",
                            {std::to_string(etq.qtdPcMinima)}),
                         20);
        if (etq.validaQtdMaxima && etq.qtdPC > etq.qtdPcMaxima)
            return falha(tr("Quantidade superior à quantidade máxima permitida para cada caixa! ( Máximo: %1 )",
                            {std::to_string(etq.qtdPcMaxima)}),
                         20);
        // Paused ("P") and concluded ("C") items stop the box, as does any manual production
        // already recorded for the item. No matching row lets the box go on, and any exception
        // here fails the label at size 12.
        try {
            db::Query item(banco);
            item.setSql("SELECT i.situacao, i.quantidade_produzida FROM zelor_pcp.item_tabela_pcp i, zelor_ven.produto p"
                        " WHERE i.sequencial_produto = p.sequencial_produto AND i.id_item_tabela_pcp = :id_item_tabela_pcp"
                        " AND p.codigo_produto = :codigo_produto");
            item.bind("id_item_tabela_pcp", etq.idItemTabelaPcp);
            item.setText("codigo_produto", etq.codigoProduto);
            item.open();
            if (!item.isEmpty()) {
                const std::string situacao = item.field("situacao").toString();
                if (situacao == "P") return falha(tr("Item em Pausa!"), 35);
                if (situacao == "C") return falha(tr("Item já concluído!"), 35);
                if (item.field("quantidade_produzida").toDouble().value_or(0) > 0)
                    return falha(tr("Operação não permitida! Já existe lançamento de produção manual para este produto %1 e OP %2 !",
                                    {etq.codigoProduto, etq.idTabelaPcp.toString()}),
                                 18);
            }
        } catch (const std::exception& e) {
            return falha(e.what(), 12);
        }
        if (etq.OrdemProducaoGenerica) {
            try {
                db::Query q(banco);
                // Boxes already recorded for the item: before its first box there is no row, and the
                // item is never concluded by the first box alone.
                q.setSql({"SELECT COUNT(1) quantidade, SUM(l.peso) peso, i.situacao,",
                          "       i.quantidade_produzir + ((i.quantidade_produzir * COALESCE(i.tolerancia, 0)) / 100) quantidade_produzir",
                          "  FROM zelor_pcp.item_tabela_pcp i",
                          "  JOIN zelor_ven.produto p ON p.sequencial_produto = i.sequencial_produto",
                          "  JOIN zelor_pcp.lote_entrada l ON l.id_tabela_pcp = i.id_tabela_pcp",
                          "       AND l.sequencial_produto = p.sequencial_produto AND l.id_item_tabela_pcp = i.id_item_tabela_pcp",
                          " WHERE i.id_tabela_pcp = :id_tabela_pcp AND p.codigo_produto = :codigo_produto",
                          "   AND i.id_item_tabela_pcp = :id_item_tabela_pcp",
                          " GROUP BY i.situacao, i.quantidade_produzir, i.tolerancia"});
                q.bind("id_tabela_pcp", etq.idTabelaPcp);
                q.setText("codigo_produto", etq.codigoProduto);
                q.bind("id_item_tabela_pcp", etq.idItemTabelaPcp);
                q.open();
                // Only an active ("A") item is checked. The allowance includes the tolerance
                // percentage: quantidade_produzir 100 with tolerancia 5 gives 105.
                if (!q.isEmpty() && q.field("situacao").toString() == "A") {
                    // Unit products ("U") count boxes, and this box adds 1 (a return run adds its
                    // label count). Other products sum weight and add this box's net weight, or
                    // the return's weight.
                    const bool unidades = etq.unidadeMedidaProduto == "U";
                    const double total = unidades
                        ? q.field("quantidade").toDouble().value_or(0) + (etq.etiquetaRetornoMateriaPrima ? etq.qtdEtiquetas : 1)
                        : q.field("peso").toDouble().value_or(0) +
                              (etq.etiquetaRetornoMateriaPrima ? etq.pesoRetornoMateriaPrima : etq.pesoLiquido);
                    // Example in units: 104 boxes plus 1 gives 105, which is not above 105, so
                    // nothing changes. 105 boxes plus 1 gives 106, which exceeds it, and the item
                    // is set to "C".
                    if (q.field("quantidade_produzir").toDouble().value_or(0) < total) {
                        db::Query conclui(banco);
                        conclui.setSql("update zelor_pcp.item_tabela_pcp set situacao = 'C' where id_item_tabela_pcp = :id_item_tabela_pcp"
                                       " and sequencial_produto = :sequencial_produto");
                        conclui.bind("id_item_tabela_pcp", etq.idItemTabelaPcp);
                        conclui.setFloat("sequencial_produto", etq.sequencialProduto);
                        // The update runs during validation, before the remaining checks, so the
                        // item stays concluded whatever they decide. An ordinary box still passes;
                        // only a return run fails here.
                        conclui.execute();
                        if (etq.etiquetaRetornoMateriaPrima)
                            return falha(tr("Peso do retorno Matéria-Prima, ultrapassou o item programado na OP!"), 35);
                    }
                }
            } catch (const db::DbError&) {
                // The quantity check is advisory: a database error lets the box go on.
            }
        }
        // Looks for the product's description in the chosen language; a null idIdioma is filtered
        // as language 0.
        if (etq.validaIdiomaProduto &&
            U_ZELOR::BuscaValor("ZELOR_VEN.PRODUTO_PCP", "DESCRICAO", "SEQUENCIAL_PRODUTO", db::Variant(etq.sequencialProduto),
                                "ID_IDIOMA = " + db::Variant(etq.idIdioma.toDouble().value_or(0)).toString())
                .isNull())
            return falha(tr("Idioma não cadastrado para o produto selecionado!"), 20);
        // Net, minimum and maximum weights are compared after gramas conversion, and both bounds
        // are inclusive. Example: a range of 10.000 to 12.000 Kg accepts exactly 12.000 Kg.
        if (etq.validaPesoMinimoMaximo &&
            (gramas(etq.pesoLiquido) > gramas(etq.pesoMaximo) || gramas(etq.pesoLiquido) < gramas(etq.pesoMinimo)))
            return falha(tr("Peso inválido!\nDeve estar entre %1 Kg e %2 Kg",
                            {FormatFloat("0.000", etq.pesoMinimo), FormatFloat("0.000", etq.pesoMaximo)}),
                         23);
    }

    // Production-date horizon: the latest allowed day is the server's day plus
    // dias_futuros_estoque. When the product has no warehouse parameters row, nothing is checked.
    if (etq.validarDataValidade) {
        try {
            db::Query q(banco);
            q.setSql("SELECT COALESCE(dias_futuros_estoque, 0) dias_futuros_estoque FROM zelor_ven.produto pr,"
                     " zelor_mat.almoxarifado a, zelor_mat.parametro_materiais p WHERE p.codigo_empresa = a.codigo_empresa"
                     " AND a.codigo_almoxarifado = pr.codigo_almoxarifado AND pr.codigo_produto = :codigo_produto");
            q.setText("codigo_produto", etq.codigoProduto);
            q.open();
            if (!q.isEmpty()) {
                // Both sides are floored to whole days. Example: today D with 2 future days
                // accepts a production date of D+2 and rejects D+3.
                const auto hoje = std::chrono::floor<std::chrono::days>(agora);
                const auto limite = hoje + std::chrono::days(static_cast<int>(q.field("dias_futuros_estoque").toInteger().value_or(0)));
                if (db::DateTime(limite) < db::DateTime(std::chrono::floor<std::chrono::days>(etq.dataProducao)))
                    return falha(tr("Data de Produção(%1) inválida!!\nA maior data possível setada nos parâmetros de Materiais "
                                    "(parâmetro \"Dias Futuro Estoque\") é %2.\nAltere o parâmetro ou modifique a data de produção "
                                    "na Ordem de Produção.",
                                    {DateToStr(etq.dataProducao), DateToStr(db::DateTime(limite))}),
                                 20);
            }
        } catch (const db::DbError&) {
            // The horizon check is advisory: a database error lets the box go on.
        }
    }
    // Runs for every box, whether or not validarDataValidade is set, and compares against the full
    // server timestamp. An expiry moment already past fails.
    if (etq.dataValidade < agora) return falha(tr("Data de Validade(%1) inválida!!", {DateToStr(etq.dataValidade)}), 20);
    return true;
}

// The production order was started by production control.
bool validaOrdemIniciada(const TEtiqueta& etq, std::string_view banco, const Falha& falha)
{
    try {
        db::Query q(banco);
        // The order's situation text from the package function is cut to 30 characters and must
        // equal "Iniciada" exactly; any other text fails.
        q.setSql("SELECT substr(zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(:id_tabela_pcp), 1, 30) situacao");
        q.bind("id_tabela_pcp", etq.idTabelaPcp);
        q.open();
        if (q.field("situacao").toString() != "Iniciada")
            return falha(tr("Ordem de Produção não Iniciada pelo Controle de Produção!"), 25);
    } catch (const db::DbError&) {
        // Advisory: a database error lets the box go on.
    }
    return true;
}

// With yield control, the product reaches a raw material through its group's family.
bool validaParametroRendimento(const TEtiqueta& etq, std::string_view banco, const Falha& falha)
{
    try {
        db::Query q(banco);
        // The check passes when at least one chain exists from the product through its group,
        // family and family raw material to a material that has a product of its own. LIMIT 1 only
        // tests existence.
        q.setSql({"SELECT 1 FROM zelor_ven.produto p, zelor_pcp.grupo g, zelor_pcp.familia f, zelor_pcp.familia_materia_prima mp,",
                  "       zelor_mat.material m, zelor_ven.produto pmp",
                  " WHERE p.sequencial_produto = :sequencial_produto AND p.id_grupo = g.id_grupo AND g.id_familia = f.id_familia",
                  "   AND f.id_familia = mp.id_familia AND mp.codigo_material = m.codigo_material",
                  "   AND m.codigo_material = pmp.codigo_material LIMIT 1"});
        q.setFloat("sequencial_produto", etq.sequencialProduto);
        q.open();
        if (q.isEmpty())
            return falha(tr("Rendimento ativado!!!\nProduto %1 não possui \"parâmetro de rendimento\" cadastrado.\nProcesso abortado!",
                            {aparado(etq.codigoProduto)}),
                         25);
    } catch (const db::DbError&) {
        // Advisory: a database error lets the box go on.
    }
    return true;
}

// A box of a traced reception item fits in what was received and not yet produced.
bool validaSaldoRastreio(const TEtiqueta& etq, std::string_view banco, const Falha& falha)
{
    // Only balances in kilograms (compared in upper case) are checked; every other unit passes at
    // once.
    const TRastreioOrigem saldo = BuscaSaldoRastreio(etq.idRastreioOrigem, banco);
    if (maiusculas(saldo.unidadeMedida) != "KG") return true;
    // A return run compares its return weight, any other box its net weight. A weight equal to the
    // balance passes in both cases.
    const bool insuficiente = etq.etiquetaRetornoMateriaPrima ? saldo.saldoProduzir < etq.pesoRetornoMateriaPrima
                                                              : etq.pesoLiquido > saldo.saldoProduzir;
    if (!insuficiente) return true;
    // The message names the received and produced kilograms, the receiving order and its date
    // (left blank when the balance has no date), and the trace id.
    return falha(tr("Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: %1 Kg, Quantidade Produzida %2 Kg. "
                    "Ordem de Recebimento %3 de %4 ID. Rastreio: %5",
                    {FormatFloat("#####0.00", saldo.pesoRecepcionado), FormatFloat("#####0.00", saldo.pesoProduzido),
                     numero(saldo.idOrdemRecebimento),
                     saldo.dataRecebimento.toDateTime() ? DateToStr(*saldo.dataRecebimento.toDateTime()) : std::string(),
                     etq.idRastreioOrigem.toString()}),
                 18);
}

// A raw-material return needs at least its weight in returnable pieces entered on one of the
// order's deboning orders.
bool validaSaldoRetorno(const TEtiqueta& etq, std::string_view banco, const Falha& falha)
{
    try {
        db::Query q(banco);
        // For each production order of the table, the balance is the weighed deboning weight of
        // part types configured as returnable for this product under the company's parameters,
        // less the returns already entered. Ordering by saldo descending with LIMIT 1 picks the
        // order with the largest balance.
        q.setSql({"SELECT op.id_ordem_producao,",
                  "       COALESCE((SELECT SUM(pd.peso) FROM zelor_pec.pesagem_desossa pd JOIN zelor_ven.produto pp",
                  "                   ON pp.sequencial_produto = pd.sequencial_produto",
                  "                  WHERE pd.id_ordem_producao = op.id_ordem_producao",
                  "                    AND pp.tipo_peca IN (SELECT ppr.tipo_peca_retorno",
                  "                                           FROM zelor_pcp.parametros_produto_retorno ppr",
                  "                                           JOIN zelor_pcp.parametros pa ON pa.id_parametros = ppr.id_parametros",
                  "                                          WHERE ppr.sequencial_produto = :SEQUENCIAL_PRODUTO",
                  "                                            AND pa.codigo_empresa = t.codigo_empresa)), 0)",
                  "     - COALESCE((SELECT SUM(r.peso_retorno) FROM zelor_pec.entrada_desossa_retorno r",
                  "                  WHERE r.id_ordem_producao = op.id_ordem_producao), 0) saldo",
                  "  FROM zelor_pcp.ordem_producao op JOIN zelor_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp",
                  " WHERE op.id_tabela_pcp = :ID_TABELA_PCP",
                  " ORDER BY saldo DESC LIMIT 1"});
        q.setFloat("SEQUENCIAL_PRODUTO", etq.sequencialProduto);
        q.bind("ID_TABELA_PCP", etq.idTabelaPcp);
        q.open();
        // No production orders gives a balance of 0, so any positive return weight fails.
        const double saldo = q.isEmpty() ? 0 : q.field("saldo").toDouble().value_or(0);
        // Example: saldo 40 and a return of 55 fails, asking for at least 15.000 Kg more; a return
        // equal to the balance passes.
        if (saldo - etq.pesoRetornoMateriaPrima < 0)
            return falha(tr("Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao "
                            "menos %1Kg lançados na Entrada da Produção !",
                            {FormatFloat("#,##0.000", etq.pesoRetornoMateriaPrima - saldo)}),
                         25);
    } catch (const db::DbError&) {
        // Advisory: a database error lets the box go on.
    }
    return true;
}

}  // namespace

bool ValidaEtiqueta(const TEtiqueta& etq, std::string_view banco, const std::function<void(const std::string&, int)>& mensagem)
{
    // Read once, so the horizon and expiry checks measure against the same server moment.
    const db::DateTime agora = U_ZELOR::DataServidor();
    // Captures mensagem by reference, so the callback is only used while ValidaEtiqueta runs.
    // Every failed check reports through it, then gives false.
    const Falha falha = [&](const std::string& texto, int tamanho) {
        mensagem(texto, tamanho);
        return false;
    };
    // Yield control applies only to lines of origin "D"; elsewhere utilizaRendimento has no effect
    // here.
    const bool rendimento = etq.utilizaRendimento && etq.origemProcessoLinha == "D";
    // The order is: traceable pieces when enabled, then registration, then order started under
    // yield control. The yield parameter follows only when producao is 1, then the traced
    // reception balance when a trace id is set, then order started again for return runs.
    bool validou = (!etq.validaPcPrdRastreabilidade || validaPecasRastreaveis(etq, banco, falha)) &&
                   validaCadastro(etq, banco, agora, falha) &&
                   (!rendimento || validaOrdemIniciada(etq, banco, falha)) &&
                   (!rendimento || etq.producao != 1 || validaParametroRendimento(etq, banco, falha)) &&
                   (etq.idRastreioOrigem.isNull() || validaSaldoRastreio(etq, banco, falha)) &&
                   (!etq.etiquetaRetornoMateriaPrima || validaOrdemIniciada(etq, banco, falha));
    // The return balance is checked even after another check failed, so the operator learns both.
    if (etq.etiquetaRetornoMateriaPrima) validou = validaSaldoRetorno(etq, banco, falha) && validou;
    // True only when every check that ran passed; otherwise the operator has already been shown
    // each message.
    return validou;
}

}  // namespace zelor::labels
