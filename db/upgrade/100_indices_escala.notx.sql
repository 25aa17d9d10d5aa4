-- Indexes that every statement finding a box by its number, the workstation's summary, the
-- products column and the corrections need once the box table holds years of production.
-- Built without locking writes (CONCURRENTLY, outside a transaction): the station keeps
-- recording boxes meanwhile. A build that fails leaves an invalid index behind; IF NOT EXISTS
-- would then skip it, so an interrupted run is finished by dropping the invalid index
-- (SELECT indexrelid::regclass FROM pg_index WHERE NOT indisvalid) and running the step again.
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_numero_caixa_busca ON zelor_pcp.lote_entrada (numero_caixa);
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_resumo
  ON zelor_pcp.lote_entrada (id_tabela_pcp, nome_terminal, data_etiqueta, id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_item ON zelor_pcp.lote_entrada (id_item_tabela_pcp) INCLUDE (peso);
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_produto_estoque ON zelor_pcp.lote_entrada (sequencial_produto, numero_caixa)
  WHERE producao = 1 AND expedido = 0;
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_dia ON zelor_pcp.lote_entrada (data_producao, id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_ordem_produto
  ON zelor_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_terminal_linha
  ON zelor_pcp.lote_entrada (nome_terminal, id_linha_producao, data_producao);
CREATE INDEX CONCURRENTLY IF NOT EXISTS conta_corrente_lote_caixa ON zelor_pcp.conta_corrente_lote (id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS etiqueta_interna_caixa ON zelor_pcp.etiqueta_interna (id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS producao_automatica_caixa ON zelor_pcp.producao_automatica (id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS producao_automatica_pre_etiqueta ON zelor_pcp.producao_automatica (id_pre_etiqueta);
CREATE INDEX CONCURRENTLY IF NOT EXISTS producao_automatica_pre_etiqueta_texto
  ON zelor_pcp.producao_automatica ((CAST(id_pre_etiqueta AS text)));
CREATE INDEX CONCURRENTLY IF NOT EXISTS segunda_via_caixa ON zelor_pcp.segunda_via (id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS controle_parada_aberta ON zelor_pcp.controle_parada_producao (estacao_trabalho)
  WHERE data_hora_final IS NULL;
CREATE INDEX CONCURRENTLY IF NOT EXISTS pesagem_desossa_caixa ON zelor_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX CONCURRENTLY IF NOT EXISTS pesagem_desossa_ordem ON zelor_pec.pesagem_desossa (id_ordem_producao);
CREATE INDEX CONCURRENTLY IF NOT EXISTS ordem_producao_ordem ON zelor_pcp.ordem_producao (id_tabela_pcp);
CREATE INDEX CONCURRENTLY IF NOT EXISTS pallet_item ON zelor_pcp.pallet (id_item_tabela_pcp, situacao);
CREATE INDEX CONCURRENTLY IF NOT EXISTS saida_producao_processos_pesagem
  ON zelor_pcp.saida_producao_processos (id_pesagem_desossa);
