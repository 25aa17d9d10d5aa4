/*
 * Writes a label's box to the database and undoes it. GravaLoteEntrada inserts the box row, takes
 * its pallet from the database, binds the internal labels read and claims the pre-label. It leaves
 * the box id in etq.idLoteEntradaGerado, which GravaLotesAbate and CancelaEtiqueta then read, so
 * those run after it. MarcaSegundaVia and DesmarcaSegundaVia set and restore the reprint mark of
 * an existing box (etq.idLoteEntrada). BuscaSaldoRastreio totals the weight received and produced
 * for a traced reception item.
 */
#include "labels/RegistroCaixa.h"

#include "core/Traducao.h"
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "db/U_ZELOR.h"

#include <cmath>
#include <stdexcept>

namespace zelor::labels {

namespace {

// A zero is stored as SQL null: 0 becomes null, 1.5 stays 1.5.
db::Variant nuloSeZero(double v)
{
    return v == 0 ? db::Variant() : db::Variant(v);
}

// A null value, or one that reads as zero, becomes null; any other value is passed on unchanged.
db::Variant nuloSeZero(const db::Variant& v)
{
    return v.isNull() || v.toDouble() == 0.0 ? db::Variant() : v;
}

// Cuts the time of day, leaving the start of that day as the clock counts days, so 14:35 becomes
// 00:00 of the same day.
db::DateTime dia(const db::DateTime& t)
{
    return std::chrono::floor<std::chrono::days>(t);
}

}  // namespace

double GravaLoteEntrada(TEtiqueta& etq, std::string_view banco, double* idTentado)
{
    // The id is drawn before the INSERT, so idTentado can report it even when the INSERT then
    // throws.
    const double id = U_ZELOR::ProximoSequencial("zelor_pcp.sq_lote_entrada");
    if (idTentado) *idTentado = id;
    // Cleared first, so a job reused after a failed INSERT does not keep the previous box's id.
    etq.idLoteEntradaGerado = db::Variant();
    db::Query q(banco);
    q.setSql({"INSERT /*PRG #8214*/ INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,",
              "  sequencial_produto, peso, tipo_movimento, especie_movimento, id_parametro_lote, data_validade, quantidade,",
              "  tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa,",
              "  id_tabela_pcp, id_idioma, id_item_tabela_pcp, data_impressa, data_abate, id_lote_anterior,",
              "  data_congelamento, sexo, codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda,",
              "  sequencial_pedido, id_pallet, nome_terminal, peso_padrao_real, id_processo, agruparprocesso,",
              "  utiliza_processo_producao, qtde_vara, id_recipiente_industrial, tara_total_vara, peso_recipiente,",
              "  id_recepcao_origem, id_rastreio_origem, peso_bruto, etiqueta_pendente)",
              "VALUES (:id_lote_entrada, :numero_caixa, CAST(:data_producao AS timestamp), :sequencial_produto, :peso,",
              "  :tipo_movimento, :especie_movimento, :id_parametro_lote, CAST(:data_validade AS timestamp), :quantidade,",
              "  :tipo_embalagem, :tara_total, :reimpressao, :producao, :reprocessamento, :tara_embalagem, :tara_caixa,",
              "  :id_tabela_pcp, :id_idioma, :id_item_tabela_pcp, CAST(:data_impressa AS timestamp),",
              "  CAST(:data_abate AS timestamp), :id_lote_anterior, CAST(:data_congelamento AS timestamp), :sexo,",
              "  :codigo_sif, :id_local_producao, :id_linha_producao, :id_ordem_venda, :sequencial_pedido,",
              "  zelor_pcp.pkg_pallet_pallet_caixa(CAST(:id_pallet AS numeric), CAST(:nome_terminal AS text)),",
              "  :nome_terminal, :peso_padrao_real, :id_processo, :agruparprocesso, :utiliza_processo_producao,",
              "  :qtde_vara, :id_recipiente_industrial, :tara_total_vara, :peso_recipiente, :id_recepcao_origem,",
              "  :id_rastreio_origem, :peso_bruto, 1)",
              "RETURNING id_pallet"});
    q.setFloat("id_lote_entrada", id);
    q.setText("numero_caixa", etq.numeroCaixa);
    q.setDateTime("data_producao", dia(etq.dataProducao));
    q.setFloat("sequencial_produto", etq.sequencialProduto);
    q.setFloat("peso", etq.pesoLiquido);
    q.setFloat("tipo_movimento", etq.tipoMovimento);
    q.setText("especie_movimento", etq.especieMovimento);
    q.setFloat("id_parametro_lote", etq.idParametroLote);
    q.setDateTime("data_validade", dia(etq.dataValidade));
    q.setInteger("quantidade", etq.qtdPC);
    q.bind("tipo_embalagem", etq.tipoEmbalagem);
    q.setFloat("tara_total", etq.tara);
    q.setInteger("reimpressao", etq.reimpressao);
    q.setInteger("producao", etq.producao);
    q.setInteger("reprocessamento", etq.reprocessamento);
    q.setFloat("tara_embalagem", etq.taraEmbalagem);
    q.setFloat("tara_caixa", etq.taraCaixa);
    q.bind("id_tabela_pcp", etq.idTabelaPcp);
    q.bind("id_idioma", etq.idIdioma);
    q.bind("id_item_tabela_pcp", etq.idItemTabelaPcp);
    q.setDateTime("data_impressa", dia(etq.dataImpressa));
    q.bind("data_abate", etq.dataAbate);
    q.bind("id_lote_anterior", etq.idLoteAnteriorRep);
    q.bind("data_congelamento", etq.dataCongelamento);
    // Sexo is sent as its text form, or null.
    q.bind("sexo", etq.sexo.isNull() ? db::Variant() : db::Variant(etq.sexo.toString()));
    q.setText("codigo_sif", etq.codigoSif);
    q.bind("id_local_producao", etq.idLocalProducao);
    q.setFloat("id_linha_producao", etq.idLinhaProducao);
    q.bind("id_ordem_venda", etq.idOrdemVenda);
    q.bind("sequencial_pedido", etq.sequencialPedido);
    q.bind("id_pallet", etq.idPallet);
    q.setText("nome_terminal", etq.nomeTerminal);
    q.bind("peso_padrao_real", nuloSeZero(etq.pesoPadraoReal));
    q.bind("id_processo", nuloSeZero(etq.idProcesso));
    q.setText("agruparprocesso", etq.agruparProcesso);
    q.setInteger("utiliza_processo_producao", etq.utilizaProcessoProducao ? 1 : 0);
    q.setFloat("qtde_vara", etq.qtdeVara);
    q.bind("id_recipiente_industrial", nuloSeZero(etq.idRecipienteIndustrial));
    q.setFloat("tara_total_vara", etq.taraTotalVara);
    q.setFloat("peso_recipiente", etq.pesoRecipiente);
    q.bind("id_recepcao_origem", nuloSeZero(etq.idRecepcaoOrigem));
    q.bind("id_rastreio_origem", nuloSeZero(etq.idRastreioOrigem));
    q.setFloat("peso_bruto", etq.pesoBruto);
    // The pallet is decided as the box is stored: the one the station named while it has room,
    // else the item's next pallet (another station may have filled or closed it meanwhile).
    // The box is pending (recorded, its label not yet taken by the printer) from this statement on.
    q.open();
    // Only a box this record stored is the run's to settle: a failed INSERT leaves none.
    etq.idLoteEntradaGerado = db::Variant(id);
    // Only a box whose station named a pallet takes the pallet the database returned; a null
    // idPallet stays null.
    if (!etq.idPallet.isNull()) etq.idPallet = q.field("id_pallet");

    // An internal label goes into one box only: another station that read the same label and
    // recorded its box first keeps it, and this box fails (and is cancelled by its run).
    for (double interna : etq.etiquetasInternas) {
        db::Query u(banco);
        // The database function binds the internal label to this box and returns 1. Any other
        // result means another box already holds the label.
        u.setSql("SELECT CAST(zelor_pcp.pkg_etiqueta_interna_vincula_caixa(CAST(:ID_ETIQUETA_INTERNA AS numeric),"
                 " CAST(:id_lote_entrada AS numeric)) AS integer) AS VINCULADA");
        u.setFloat("id_lote_entrada", id);
        u.setFloat("ID_ETIQUETA_INTERNA", interna);
        u.open();
        if (u.field("VINCULADA").toInteger() == 1) continue;
        db::Query outra(banco);
        // Finds the box that already holds the label, so the message can show its number; it shows
        // "?" when no such box is found.
        outra.setSql("SELECT le.numero_caixa FROM zelor_pcp.etiqueta_interna ei JOIN zelor_pcp.lote_entrada le"
                     " ON le.id_lote_entrada = ei.id_lote_entrada WHERE ei.id_etiqueta_interna = :id_etiqueta_interna");
        outra.setFloat("id_etiqueta_interna", interna);
        outra.open();
        // The box row is already stored at this point: the error leaves idLoteEntradaGerado set,
        // so the caller can cancel that row.
        throw std::runtime_error(tr("Etiqueta interna já foi lida já na montagem da caixa ( %1)!",
                                    {outra.isEmpty() ? std::string("?") : outra.field("NUMERO_CAIXA").toString()}));
    }
    // The labels read went into this box; the run's next boxes carry none.
    etq.etiquetasInternas.clear();
    // Automatic production records the pre-label read for this box, once per pre-label.
    if (etq.geraProducaoAutomatica) {
        const double auto_id = U_ZELOR::ProximoSequencial("zelor_pcp.sq_producao_automatica");
        // Reading % pieces (two digits) % net weight in grams.
        char pecas[32];
        // Zero-padded to at least two digits: 7 becomes "07", and 123 stays "123".
        std::snprintf(pecas, sizeof pecas, "%02d", static_cast<int>(etq.PreEtiquetaQtdePecas));
        // Grams rounded to three decimals: 1.2345 kg gives 1234500 after the two multiplications,
        // and 1234500 / 1000 gives 1234.5 g.
        const double gramas = std::round(etq.pesoLiquido * 1000 * 1000) / 1000;  // no binary noise
        // The reading, then "%", the two-digit piece count, "%", the grams text and "g".
        const std::string stringPlc = etq.PreEtiquetasLeitura + "%" + pecas + "%" + db::Variant(gramas).toString() + "g";
        // A pre-label makes one box: the record claims it, unless a box (of another station, or of
        // a scan read twice) holds it already; the unique index settles two claims at once.
        db::Query a(banco);
        // INSERT ... SELECT inserts no row when a row for this pre-label already has a box, so
        // execute() returns 0 instead of failing.
        a.setSql({"INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_linha_producao, id_pre_etiqueta,",
                  "  id_lote_entrada, data_producao, data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp,",
                  "  origem_automatica)",
                  "SELECT :id, :linha, :pre, :lote, CAST(:data AS timestamp), localtimestamp(0), session_user, :plc, :msg, :op, 0",
                  " WHERE NOT EXISTS (SELECT 1 FROM zelor_pcp.producao_automatica",
                  "                    WHERE id_pre_etiqueta = CAST(:pre AS numeric) AND id_lote_entrada IS NOT NULL)"});
        a.setFloat("id", auto_id);
        a.setFloat("linha", etq.idLinhaProducao);
        a.setFloat("pre", etq.PreEtiquetaID);
        a.setFloat("lote", id);
        a.setDateTime("data", etq.dataProducao);
        a.setText("plc", stringPlc);
        a.setText("msg", "Gerado Lote Entrada (Saída de Produção)");
        a.bind("op", etq.idTabelaPcp);
        const auto preEtiquetaUsada = [] {
            return std::runtime_error(tr("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)"));
        };
        try {
            // Zero rows inserted means the pre-label was already used by a stored box.
            if (a.execute() == 0) throw preEtiquetaUsada();
        } catch (const db::DbError& erro) {
            // 23505 is the standard unique-violation state: two stations claimed the same
            // pre-label at once, and this one lost.
            if (erro.sqlState() == "23505") throw preEtiquetaUsada();
            // Any other database error goes to the caller unchanged.
            throw;
        }
    }
    return id;
}

void GravaLotesAbate(TEtiqueta& etq, std::string_view banco)
{
    // Moving the list out empties etq.listaLoteAbate, even on an early return or an exception, so
    // a later call cannot add the same pieces again.
    auto lista = std::move(etq.listaLoteAbate);
    // A job without a list records nothing.
    if (!lista) return;
    for (const TLoteAbate& lote : *lista) {
        // A sequence value is drawn for every lot, even when the UPDATE below finds the row, so
        // unused numbers are consumed.
        const double novo = U_ZELOR::ProximoSequencial("ZELOR_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE");
        db::Query u(banco);
        u.setSql("update zelor_pcp.lote_entrada_lote_abate set quantidade_peca = quantidade_peca + :quantidade_peca"
                 " where id_lote_entrada = :id_lote_entrada and id_lote_abate = :id_lote_abate");
        u.bind("quantidade_peca", lote.quantidadePeca);
        u.bind("id_lote_entrada", etq.idLoteEntradaGerado);
        u.bind("id_lote_abate", lote.idLoteAbate);
        // The UPDATE comes first: a lot listed twice, with 3 and then 2 pieces, ends as one row
        // holding 5.
        if (u.execute() > 0) continue;
        db::Query i(banco);
        i.setSql("insert into zelor_pcp.lote_entrada_lote_abate (quantidade_peca, id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)"
                 " values (:quantidade_peca, :id, :id_lote_entrada, :id_lote_abate)");
        i.bind("quantidade_peca", lote.quantidadePeca);
        i.setFloat("id", novo);
        i.bind("id_lote_entrada", etq.idLoteEntradaGerado);
        i.bind("id_lote_abate", lote.idLoteAbate);
        // No row matched this box and lot, so a new row starts with the lot's piece count.
        i.execute();
    }
}

// The shelf function returns the slot it took for the box. A null slot means none was free.
bool EnderecaPrateleira(const std::string& tipoPrateleira, double sequencialProduto, const db::Variant& idLoteEntrada,
                        std::string_view banco)
{
    db::Query q(banco);
    q.setSql("SELECT zelor_pcp.pkg_prateleira_endereca(:tipo_prateleira, :sequencial_produto, :id_lote_entrada) AS slot");
    q.setText("tipo_prateleira", tipoPrateleira);
    q.setFloat("sequencial_produto", sequencialProduto);
    q.bind("id_lote_entrada", idLoteEntrada);
    q.open();
    return !q.field("slot").isNull();
}

db::Variant MarcaSegundaVia(const TEtiqueta& etq, std::string_view banco)
{
    // The three statements run on one connection under one transaction, so the read, the mark and
    // the copy record commit together.
    auto conexao = db::connections().get(banco);
    db::Transaction unidade(conexao);
    // Read before the UPDATE below, which would otherwise always show 1.
    db::Query anterior(conexao);
    anterior.setSql("select segunda_via from zelor_pcp.lote_entrada where id_lote_entrada = :id_lote_entrada");
    anterior.bind("id_lote_entrada", etq.idLoteEntrada);
    anterior.open();
    db::Query marca(conexao);
    marca.setSql("update zelor_pcp.lote_entrada set segunda_via = 1 where id_lote_entrada = :id_lote_entrada");
    marca.bind("id_lote_entrada", etq.idLoteEntrada);
    marca.execute();
    db::Query via(conexao);
    via.setSql("insert into zelor_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao)"
               " values (:id_lote_entrada, :id_motivo_segunda_via, :estacao)");
    via.bind("id_lote_entrada", etq.idLoteEntrada);
    via.bind("id_motivo_segunda_via", etq.idMotivoSegundaVia);
    via.setText("estacao", etq.nomeTerminal);
    via.execute();
    unidade.commit();
    // When no row has that id, the previous mark is null.
    return anterior.isEmpty() ? db::Variant() : anterior.field("segunda_via");
}

void DesmarcaSegundaVia(const TEtiqueta& etq, const db::Variant& anterior, std::string_view banco)
{
    // Runs on its own statement, outside the transaction of MarcaSegundaVia.
    db::Query volta(banco);
    // Back to what it was: a box whose earlier copy was printed keeps its mark.
    volta.setSql("update zelor_pcp.lote_entrada set segunda_via = :anterior where id_lote_entrada = :id_lote_entrada");
    volta.bind("anterior", anterior);
    volta.bind("id_lote_entrada", etq.idLoteEntrada);
    volta.execute();
}

// Each step runs only when its flag says the job did that work. Both steps use
// idLoteEntradaGerado, which is null when the box row was never stored.
void CancelaEtiqueta(const std::string& motivo, const TEtiqueta& etq, std::string_view banco)
{
    // The shelf slot is released before the box row is excluded.
    if (etq.atualizaPrateleira) {
        db::Query u(banco);
        u.setSql("SELECT zelor_pcp.pkg_prateleira_libera_caixa_cancelada(CAST(:id_lote_entrada AS numeric))");
        u.bind("id_lote_entrada", etq.idLoteEntradaGerado);
        u.open();
    }
    if (etq.geraLoteEntrada) {
        db::Query d(banco);
        d.setSql("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(:id_lote_entrada, :motivo)");
        d.bind("id_lote_entrada", etq.idLoteEntradaGerado);
        d.setText("motivo", motivo);
        d.open();
    }
    // Each statement commits as it completes: nothing is left pending.
}

TRastreioOrigem BuscaSaldoRastreio(const db::Variant& idRastreio, std::string_view banco)
{
    db::Query q(banco);
    // Only box rows joined to the reception item count. "recebido" sums rows tied to a reception
    // item line. "produzido" sums rows with a production table and no return item. An item without
    // any box row gives no row at all.
    q.setSql({"SELECT r.id_recepcao_produto, i.id_recepcao_item_rastreado, r.data_recepcao, pr.codigo_unidade_medida,",
              "       COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NOT NULL THEN l.peso END), 0) recebido,",
              "       COALESCE(SUM(CASE WHEN l.id_item_recepcao_produto IS NULL AND l.id_tabela_pcp IS NOT NULL",
              "                          AND l.id_item_lote_devolucao IS NULL THEN l.peso END), 0) produzido",
              "  FROM zelor_pcp.recepcao_item_rastreado i",
              "  JOIN zelor_ven.recepcao_produto r ON r.id_recepcao_produto = i.id_recepcao_produto",
              "  JOIN zelor_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto",
              "  JOIN zelor_pcp.lote_entrada l ON l.id_rastreio_origem = i.id_recepcao_item_rastreado",
              " WHERE COALESCE(i.ignorar_recepcao, 0) = 0 AND i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado",
              " GROUP BY r.id_recepcao_produto, i.id_recepcao_item_rastreado, r.data_recepcao, pr.codigo_unidade_medida"});
    q.bind("id_recepcao_item_rastreado", idRastreio);
    q.open();
    TRastreioOrigem r;
    // No row, or an item marked to be ignored, gives a balance with every number 0 and empty text.
    if (q.isEmpty()) return r;
    r.idOrdemRecebimento = q.field("id_recepcao_produto").toDouble().value_or(0);
    r.idRastreioOrigem = q.field("id_recepcao_item_rastreado").toDouble().value_or(0);
    r.dataRecebimento = q.field("data_recepcao");
    r.pesoRecepcionado = q.field("recebido").toDouble().value_or(0);
    r.pesoProduzido = q.field("produzido").toDouble().value_or(0);
    // For example, 500 received and 120 produced leave 380 to produce.
    r.saldoProduzir = r.pesoRecepcionado - r.pesoProduzido;
    r.unidadeMedida = q.field("codigo_unidade_medida").toString();
    return r;
}

}  // namespace zelor::labels
