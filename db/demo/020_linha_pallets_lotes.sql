-- Line 4 "Desossa 3 - Pallets e lotes", for trying pallets and slaughter lots as the plant is
-- loaded: its started order 1004 packs picanha (1001) and contrafilé (1002) on pallets of four
-- boxes with a pallet label (layout 3), and labels every box with the slaughter lots the order
-- used (L-301, L-302). Only OPERADOR1 works on it. The other lines stay as they were.

BEGIN;

INSERT INTO zelor_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
       codigo_fabrica, codigo_almoxarifado_producao, permite_selecionar_op, informar_qtde_pecas,
       possui_etapas_producao, permite_alt_dt_impres_sd_prd, pre_etiqueta_saida_producao,
       pre_etiqueta_idalfanumerico, pre_etiqueta_id_tabela_pcp) VALUES
  (4, 1, 'Desossa 3 - Pallets e lotes', 1, 'D', '004', 1, 1, 1, 0, 1, 0, 0, 0);
INSERT INTO zelor_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('OPERADOR1', 4);

-- The pallet label: the pallet's number and how many boxes it holds.
INSERT INTO zelor_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, tipo, ativo, novo_layout, id_idioma, sql,
       layout_etiqueta) VALUES
(3, 1, 'Etiqueta de pallet', 'P', 1, 1, 1,
 $sql$SELECT p.id_pallet AS "ID_PALLET", count(le.id_lote_entrada) AS "CAIXAS"
  FROM zelor_pcp.pallet p
  LEFT JOIN zelor_pcp.lote_entrada le ON le.id_pallet = p.id_pallet
 WHERE p.id_pallet = :ID_PALLET
 GROUP BY p.id_pallet$sql$,
 '^XA^CI28^FO30,30^A0N,60,60^FDPallet <<ID_PALLET>>^FS^FO30,110^A0N,40,40^FD<<CAIXAS>> caixas^FS^XZ');

INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, data_programacao,
       operacao, origem, prioridade, situacao, lote_abate_etiqueta) VALUES
  (1004, 1, 'Desossa traseiro - pallets e lotes', 4, NULL, 'P', 'P', 1, 'A', 1);

INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,
       codigo_empresa, codigo_almoxarifado, situacao, quantidade_produzir, tolerancia, tipo_unidade_medida,
       qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, percentual_variacao_embalagem,
       id_idioma, id_layout_exp, id_parametro_lote, id_processo, prioridade_producao, imprime_validade,
       imprime_etiqueta_pallet, id_layout_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet)
SELECT 14000 + p.sequencial_produto, 1004, p.sequencial_produto, p.codigo_produto, 1, 1, 'A',
       o.quantidade, 5, 'P', p.quantidade_minima_pecas, p.quantidade_maxima_pecas, 10.000, 30.000, 30,
       1, 1, 1, NULL, p.sequencial_produto, 1,
       1, 3, 4, 'C'
  FROM zelor_ven.produto p
  JOIN (VALUES (1, 800.000), (2, 800.000)) o(seq, quantidade) ON o.seq = p.sequencial_produto;

INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)
VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1004, 'A', localtimestamp(0) - interval '2 hours');

-- The slaughter lots of the carcasses the order deboned.
INSERT INTO zelor_pec.lote_abate (id_lote_abate, numero_lote, sequencia) VALUES (301, 'L-301', 1), (302, 'L-302', 2);
INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (904, 1004);
INSERT INTO zelor_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES (904, 301), (904, 302);

COMMIT;
