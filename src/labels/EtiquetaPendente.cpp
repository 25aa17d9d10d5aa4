/*
 * Database calls for boxes whose label is pending and for tracing boxes lost or numbers discarded,
 * each on its own db::Query against the named database. One call frees a box, one lists a
 * workstation's leftovers, one records a lost box and one logs a discarded number.
 */
#include "labels/EtiquetaPendente.h"

#include "db/Query.h"

#include <QtGlobal>

namespace zelor::labels {

void LiberaEtiquetaPendente(const db::Variant& idLoteEntrada, std::string_view banco)
{
    // A null id means there is no box, so no query runs.
    if (idLoteEntrada.isNull()) return;
    db::Query q(banco);
    q.setSql("SELECT /*PRG #8214*/ zelor_pcp.pkg_lote_entrada_etiqueta_entregue(:id_lote_entrada)");
    q.bind("id_lote_entrada", idLoteEntrada);
    // The function is called through a SELECT, hence open rather than execute.
    q.open();
}

std::vector<CaixaPendente> CaixasPendentes(const std::string& estacao, std::string_view banco)
{
    db::Query q(banco);
    q.setSql("SELECT /*PRG #8214*/ id_lote_entrada, numero_caixa, to_char(data_etiqueta, 'DD/MM/YYYY HH24:MI:SS') data_etiqueta,"
             " usuario_criacao FROM zelor_pcp.caixa_etiqueta_pendente"
             " WHERE nome_terminal = CAST(:estacao AS text) AND sessao_encerrada ORDER BY data_etiqueta, id_lote_entrada");
    q.setText("estacao", estacao);
    q.open();
    std::vector<CaixaPendente> caixas;
    // An id that does not read as a number becomes 0 in the list.
    for (; !q.eof(); q.next())
        caixas.push_back({q.field("id_lote_entrada").toDouble().value_or(0), q.field("numero_caixa").toString(),
                          q.field("data_etiqueta").toString(), q.field("usuario_criacao").toString()});
    return caixas;
}

bool RegistraCaixaPerdida(const TEtiqueta& etq, const db::Variant& idLoteEntrada, const std::string& motivo, std::string_view banco)
{
    db::Query q(banco);
    q.setSql("SELECT /*PRG #8214*/ CAST(zelor_pcp.pkg_lote_entrada_registra_caixa_perdida(CAST(:id_lote_entrada AS numeric),"
             " CAST(:numero_caixa AS text), CAST(:sequencial_produto AS numeric), CAST(:peso AS numeric),"
             " CAST(:id_tabela_pcp AS numeric), CAST(:id_item_tabela_pcp AS numeric), CAST(:nome_terminal AS text),"
             " CAST(:motivo AS text)) AS integer) AS registrada");
    q.bind("id_lote_entrada", idLoteEntrada);
    q.setText("numero_caixa", etq.numeroCaixa);
    q.setFloat("sequencial_produto", etq.sequencialProduto);
    q.setFloat("peso", etq.pesoLiquido);
    q.bind("id_tabela_pcp", etq.idTabelaPcp);
    q.bind("id_item_tabela_pcp", etq.idItemTabelaPcp);
    q.setText("nome_terminal", etq.nomeTerminal);
    q.setText("motivo", motivo);
    // Only running the query is guarded; errors while building it reach the caller.
    try {
        q.open();
        // Anything but 1, a null included, counts as not registered.
        return q.field("registrada").toInteger().value_or(0) == 1;
    } catch (const std::exception& erro) {
        qWarning("A caixa %s (id %s), ausente do banco de dados depois da queda da conexão, não pôde ser registrada como "
                 "cancelada: %s",
                 etq.numeroCaixa.c_str(), idLoteEntrada.toString().c_str(), erro.what());
        return false;
    }
}

void DescartaNumeroCaixa(const std::string& numeroCaixa, const std::string& motivo, const std::string& estacao,
                         std::string_view banco)
{
    db::Query q(banco);
    q.setSql("INSERT /*PRG #8214*/ INTO zelor_pcp.numero_caixa_descartado (numero_caixa, motivo, nome_terminal)"
             " VALUES (:numero_caixa, :motivo, :nome_terminal)");
    q.setText("numero_caixa", numeroCaixa);
    // An empty reason is stored as "?" so the log row always has one.
    q.setText("motivo", motivo.empty() ? std::string("?") : motivo);
    q.setText("nome_terminal", estacao);
    // Failures are not caught here: they reach the caller.
    q.execute();
}

}  // namespace zelor::labels
