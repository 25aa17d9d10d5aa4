-- Demonstration plant: one beef deboning plant with a deboning line without stages, a
-- deboning line with stages, a hanging-carcass line, twelve cuts, two started orders, one
-- workstation (ESTACAO01) with a serial and a network scale, and three operators.
--
-- Operators (database roles; passwords are lower case, as the login dialogs send them):
--   OPERADOR1 / senha1  every right, reverses any label, also the supervisor
--   OPERADOR2 / senha2  deboning lines only
--   OPERADOR3 / senha3  no reversal rights

BEGIN;

CREATE FUNCTION pg_temp.ean13(p_doze text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT p_doze || ((10 - (sum(substr(p_doze, i, 1)::int * CASE WHEN i % 2 = 0 THEN 3 ELSE 1 END) % 10)) % 10)::text
    FROM generate_series(1, 12) i
$$;

INSERT INTO zelor_fis.empresa (codigo_empresa, razao_social, sif)
VALUES (1, 'Frigorífico Vale Verde Ltda', '4321');

INSERT INTO zelor.config_zelor (id_config_zelor, arquivo_balanca, utiliza_rendimento, utiliza_wf_producao)
VALUES (1, NULL, 0, 0);

INSERT INTO zelor_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, codigo_especie) VALUES
  (10, 'Entrada de produção', 'PR'),
  (11, 'Entrada de reprocessamento', 'RP'),
  (12, 'Entrada de reclassificação', 'RC');

INSERT INTO zelor_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES
  (1, 1, 'Câmara de resfriados'),
  (2, 1, 'Câmara de congelados');
INSERT INTO zelor_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, codigo_empresa, id_camara, descricao) VALUES
  (1, 1, 1, 1, 'Resfriados - Rua A'),
  (2, 2, 1, 2, 'Congelados - Rua A');
INSERT INTO zelor_mat.parametro_materiais (codigo_empresa, dias_futuros_estoque) VALUES (1, 3);

INSERT INTO zelor_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 0);
INSERT INTO zelor_pec.destino_abate (id_destino_abate, descricao, tipo_destino, mercado_interno,
       modelo_rastreabilidade, exige_etiqueta_interna, lote_abate_testeira, utiliza_controle_peca,
       data_producao_data_abate) VALUES
  (1, 'Mercado interno', 'D', 1, 'N', 0, 0, 0, 0),
  (2, 'Exportação União Europeia', 'E', 0, 'S', 0, 1, 0, 0);

-- Label layouts. Their queries read the box just recorded through :NUMERO_CAIXA and take the
-- gross weight from :PESO_BRUTO; the markers name the columns in upper case.
INSERT INTO zelor_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, tipo, ativo, novo_layout, id_idioma, sql,
       layout_etiqueta, layout_etiqueta_300dpi) VALUES
(1, 1, 'Etiqueta de caixa - desossa 100x100 mm', 'E', 1, 1, 1,
$sql$SELECT le.numero_caixa AS "NUMERO_CAIXA",
       p.codigo_produto AS "CODIGO_PRODUTO",
       upper(p.descricao) AS "DESCRICAO",
       coalesce(p.descricao_ministerio, p.descricao) AS "DESCRICAO_MINISTERIO",
       to_char(le.peso, 'FM999990.000') AS "PESO_LIQUIDO",
       to_char(CAST(:PESO_BRUTO AS numeric), 'FM999990.000') AS "PESO_BRUTO",
       to_char(le.tara_total, 'FM990.000') AS "TARA",
       le.quantidade AS "QUANTIDADE",
       to_char(le.data_producao, 'DD/MM/YYYY') AS "DATA_PRODUCAO",
       to_char(le.data_validade, 'DD/MM/YYYY') AS "DATA_VALIDADE",
       e.razao_social AS "EMPRESA",
       e.sif AS "SIF",
       '(01)0' || ean.codigo_ean || '(3102)' || lpad(round(le.peso * 100)::text, 6, '0')
         || '(11)' || to_char(le.data_producao, 'YYMMDD') || '(21)' || le.numero_caixa AS "CODIGO_BARRAS"
  FROM zelor_pcp.lote_entrada le
  JOIN zelor_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  JOIN zelor_pcp.linha_producao lp ON lp.id_linha_producao = le.id_linha_producao
  JOIN zelor_fis.empresa e ON e.codigo_empresa = lp.codigo_empresa
  LEFT JOIN zelor_ven.produto_ean ean ON ean.sequencial_produto = p.sequencial_produto
                                      AND ean.codigo_empresa = e.codigo_empresa AND ean.padrao = '13'
 WHERE le.numero_caixa = :NUMERO_CAIXA$sql$,
$zpl$^XA^CI28^PW812^LL812^LH0,0
^FO30,30^A0N,34,34^FD<<EMPRESA>>^FS
^FO30,70^A0N,26,26^FDS.I.F. <<SIF>>^FS
^FO30,120^GB752,3,3^FS
^FO30,140^A0N,60,60^FB752,2,0,L^FD<<DESCRICAO>>^FS
^FO30,270^A0N,28,28^FDCódigo: <<CODIGO_PRODUTO>>^FS
^FO30,320^A0N,30,30^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO30,360^A0N,30,30^FDPeso bruto: <<PESO_BRUTO>> kg   Tara: <<TARA>> kg^FS
^FO30,400^A0N,30,30^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO30,450^A0N,40,40^FDCaixa: <<NUMERO_CAIXA>>^FS
^FO60,520^BY2,3,150^BCN,150,Y,N,N,D^FD<<CODIGO_BARRAS>>^FS
^XZ$zpl$,
$zpl$^XA^CI28^PW1200^LL1200^LH0,0
^FO45,45^A0N,50,50^FD<<EMPRESA>>^FS
^FO45,105^A0N,38,38^FDS.I.F. <<SIF>>^FS
^FO45,180^GB1110,4,4^FS
^FO45,210^A0N,90,90^FB1110,2,0,L^FD<<DESCRICAO>>^FS
^FO45,400^A0N,42,42^FDCódigo: <<CODIGO_PRODUTO>>^FS
^FO45,470^A0N,45,45^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO45,530^A0N,45,45^FDPeso bruto: <<PESO_BRUTO>> kg   Tara: <<TARA>> kg^FS
^FO45,590^A0N,45,45^FDProdução: <<DATA_PRODUCAO>>   Validade: <<DATA_VALIDADE>>^FS
^FO45,665^A0N,60,60^FDCaixa: <<NUMERO_CAIXA>>^FS
^FO90,770^BY3,3,220^BCN,220,Y,N,N,D^FD<<CODIGO_BARRAS>>^FS
^XZ$zpl$);

-- A box tracking layout, 100x150 mm, at the three resolutions: the product's EAN-13, the box
-- number in Code 128 and a QR code with the box's tracking address.
INSERT INTO zelor_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, tipo, ativo, novo_layout, id_idioma, sql,
       layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi) VALUES
(2, 1, 'Etiqueta de rastreio da caixa 100x150 mm', 'E', 1, 1, 1,
$sql$SELECT le.numero_caixa AS "NUMERO_CAIXA",
       p.codigo_produto AS "CODIGO_PRODUTO",
       upper(p.descricao) AS "DESCRICAO",
       to_char(le.peso, 'FM999990.000') AS "PESO_LIQUIDO",
       to_char(le.data_producao, 'DD/MM/YYYY') AS "DATA_PRODUCAO",
       to_char(le.data_validade, 'DD/MM/YYYY') AS "DATA_VALIDADE",
       e.razao_social AS "EMPRESA",
       e.sif AS "SIF",
       left(ean.codigo_ean, 12) AS "EAN",
       'https://rastreio.valeverde.example/caixa/' || le.numero_caixa AS "RASTREIO"
  FROM zelor_pcp.lote_entrada le
  JOIN zelor_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  JOIN zelor_pcp.linha_producao lp ON lp.id_linha_producao = le.id_linha_producao
  JOIN zelor_fis.empresa e ON e.codigo_empresa = lp.codigo_empresa
  LEFT JOIN zelor_ven.produto_ean ean ON ean.sequencial_produto = p.sequencial_produto
                                      AND ean.codigo_empresa = e.codigo_empresa AND ean.padrao = '13'
 WHERE le.numero_caixa = :NUMERO_CAIXA$sql$,
$zpl$^XA^CI28^PW812^LL1218^LH0,0
^FO20,10^GB772,70,70^FS
^FO40,25^A0N,40,40^FR^FD<<EMPRESA>>^FS
^FO752,1150^GFA,32,32,4,FFFFFFFF8L01:::::FFFFFFFF^FS
^FO20,100^A0N,48,44^FB772,2,4,C^FD<<DESCRICAO>>^FS
^FO20,220^GB772,150,3,B,2^FS
^FO40,240^A0N,30,30^FDPeso líquido^FS
^FT40,330^A0N,70,60^FD<<PESO_LIQUIDO>> kg^FS
^FO420,240^A0N,30,30^FDProdução^FS
^FO420,280^A0N,34,34^FD<<DATA_PRODUCAO>>^FS
^FO420,320^A0N,26,26^FDValidade <<DATA_VALIDADE>>^FS
^FO770,400^A0R,26,26^FDS.I.F. <<SIF>>^FS
^FO60,400^BY2,2,120^BEN,120,Y,N^FD<<EAN>>^FS
^FO60,600^BY2,2,100^BCN,100,Y,N,N,N^FD<<NUMERO_CAIXA>>^FS
^FO480,580^BQN,2,5^FDQA,<<RASTREIO>>^FS
^FO20,1140^A0N,28,28^FH^FDCaixa <<NUMERO_CAIXA>> _7C <<CODIGO_PRODUTO>>^FS
^XZ$zpl$,
$zpl$^XA^CI28^PW1200^LL1800^LH0,0
^FO30,15^GB1140,105,105^FS
^FO60,38^A0N,60,60^FR^FD<<EMPRESA>>^FS
^FO1110,1725^GFA,32,32,4,FFFFFFFF8L01:::::FFFFFFFF^FS
^FO30,150^A0N,72,66^FB1140,2,6,C^FD<<DESCRICAO>>^FS
^FO30,330^GB1140,225,4,B,2^FS
^FO60,360^A0N,45,45^FDPeso líquido^FS
^FT60,495^A0N,105,90^FD<<PESO_LIQUIDO>> kg^FS
^FO630,360^A0N,45,45^FDProdução^FS
^FO630,420^A0N,51,51^FD<<DATA_PRODUCAO>>^FS
^FO630,480^A0N,39,39^FDValidade <<DATA_VALIDADE>>^FS
^FO1155,600^A0R,39,39^FDS.I.F. <<SIF>>^FS
^FO90,600^BY3,2,180^BEN,180,Y,N^FD<<EAN>>^FS
^FO90,900^BY3,2,150^BCN,150,Y,N,N,N^FD<<NUMERO_CAIXA>>^FS
^FO720,870^BQN,2,7^FDQA,<<RASTREIO>>^FS
^FO30,1710^A0N,42,42^FH^FDCaixa <<NUMERO_CAIXA>> _7C <<CODIGO_PRODUTO>>^FS
^XZ$zpl$,
$zpl$^XA^CI28^PW2400^LL3600^LH0,0
^FO60,30^GB2280,210,210^FS
^FO120,75^A0N,120,120^FR^FD<<EMPRESA>>^FS
^FO2220,3450^GFA,32,32,4,FFFFFFFF8L01:::::FFFFFFFF^FS
^FO60,300^A0N,144,132^FB2280,2,12,C^FD<<DESCRICAO>>^FS
^FO60,660^GB2280,450,9,B,2^FS
^FO120,720^A0N,90,90^FDPeso líquido^FS
^FT120,990^A0N,210,180^FD<<PESO_LIQUIDO>> kg^FS
^FO1260,720^A0N,90,90^FDProdução^FS
^FO1260,840^A0N,102,102^FD<<DATA_PRODUCAO>>^FS
^FO1260,960^A0N,78,78^FDValidade <<DATA_VALIDADE>>^FS
^FO2310,1200^A0R,78,78^FDS.I.F. <<SIF>>^FS
^FO180,1200^BY6,2,360^BEN,360,Y,N^FD<<EAN>>^FS
^FO180,1800^BY6,2,300^BCN,300,Y,N,N,N^FD<<NUMERO_CAIXA>>^FS
^FO1440,1740^BQN,2,14^FDQA,<<RASTREIO>>^FS
^FO60,3420^A0N,84,84^FH^FDCaixa <<NUMERO_CAIXA>> _7C <<CODIGO_PRODUTO>>^FS
^XZ$zpl$);

INSERT INTO zelor_ven.linha (sequencial_linha, descricao, origem) VALUES
  (1, 'Cortes bovinos desossados', 'P'),
  (2, 'Carcaças e quartos bovinos', 'T');

INSERT INTO zelor_ven.embalagem (id_embalagem, descricao, peso, utiliza_embalagem_plastica, peso_embalagem_plastica) VALUES
  (1, 'Caixa de papelão 20 kg', 0.850, 0, 0),
  (2, 'Caixa de papelão 10 kg', 0.600, 0, 0),
  (3, 'Caixa de papelão com saco plástico', 0.500, 1, 0.050),
  (4, 'Etiqueta de carcaça', 0.000, 0, 0);

-- Twelve deboning cuts: code, description, packaging, standard net weight, shelf life.
INSERT INTO zelor_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp)
SELECT c.codigo, c.descricao, 1, 1
  FROM (VALUES (1001, 'Picanha bovina'), (1002, 'Contrafilé bovino'), (1003, 'Filé mignon bovino'),
               (1004, 'Alcatra bovina'), (1005, 'Maminha bovina'), (1006, 'Fraldinha bovina'),
               (1007, 'Cupim bovino'), (1008, 'Acém bovino'), (1009, 'Paleta bovina'),
               (1010, 'Músculo bovino'), (1011, 'Costela bovina'), (1012, 'Patinho bovino'),
               (2001, 'Quarto traseiro bovino')) c(codigo, descricao);

INSERT INTO zelor_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, descricao_ministerio,
       codigo_unidade_medida, id_embalagem, quantidade_embalagem, embalagem_individual, embalagem_coletiva,
       especie_volume, peso_liquido, peso_bruto, permite_peso_padrao, tipo_peso_padrao,
       variacao_peso_padrao_minimo, variacao_peso_padrao_maximo, tipo_classificacao,
       quantidade_minima_pecas, quantidade_maxima_pecas, dias_validade, calcula_validade_sobre,
       sequencial_linha, codigo_almoxarifado, imprimir_etiqueta_producao)
SELECT c.seq, c.codigo, c.codigo, c.descricao, c.descricao || ' resfriado(a) embalado(a) a vácuo',
       'KG', c.emb, 1, c.pecas_min, c.pecas_max, 'CX', c.liquido,
       c.liquido + (SELECT peso FROM zelor_ven.embalagem WHERE id_embalagem = c.emb),
       c.padrao, CASE WHEN c.padrao = 1 THEN 'V' END, 0.500, 0.500, NULL,
       c.pecas_min, c.pecas_max, c.validade, 'E', 1, 1, 1
  FROM (VALUES
    (1, 1001, 'Picanha',     3, 18.000, 1, 12, 16, 0),
    (2, 1002, 'Contrafilé',  1, 24.000, 1, 4, 45, 0),
    (3, 1003, 'Filé mignon', 3, 15.000, 2, 8, 45, 0),
    (4, 1004, 'Alcatra',     1, 25.000, 1, 4, 45, 0),
    (5, 1005, 'Maminha',     2, 12.000, 3, 10, 45, 0),
    (6, 1006, 'Fraldinha',   2, 12.000, 6, 14, 45, 0),
    (7, 1007, 'Cupim',       1, 20.000, 2, 6, 45, 0),
    (8, 1008, 'Acém',        1, 27.000, 1, 4, 60, 1),
    (9, 1009, 'Paleta',      1, 28.000, 1, 3, 60, 1),
    (10, 1010, 'Músculo',    1, 22.000, 4, 12, 60, 0),
    (11, 1011, 'Costela',    1, 29.000, 1, 3, 60, 0),
    (12, 1012, 'Patinho',    1, 23.000, 2, 6, 45, 0))
    c(seq, codigo, descricao, emb, liquido, pecas_min, pecas_max, validade, padrao);

INSERT INTO zelor_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, codigo_unidade_medida,
       id_embalagem, peso_liquido, peso_bruto, tipo_classificacao, utiliza_gancheira, tara_carretilha,
       dias_validade, calcula_validade_sobre, sequencial_linha, codigo_almoxarifado)
VALUES (13, 2001, 2001, 'Quarto traseiro bovino', 'KG', 4, 0, 0, 'CCO', 1, NULL, 15, 'E', 2, 1);

INSERT INTO zelor_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
SELECT p.sequencial_produto, pg_temp.ean13('78943210' || lpad(p.codigo_produto::text, 4, '0')), 1, '13'
  FROM zelor_ven.produto p;

INSERT INTO zelor_ven.produto_pcp (sequencial_produto, id_idioma, descricao)
SELECT p.sequencial_produto, 1, p.descricao FROM zelor_ven.produto p;

-- Lot kinds.
INSERT INTO zelor_pcp.parametro_lote (id_parametro_lote, codigo_empresa, descricao, numero_lote, operacao, origem,
       amostra, retorno_materia_prima, sobra_producao, valida_peso, valida_qtde_peca) VALUES
  (1, 1, 'Produção normal',      1, 'PR', 'P', 0, 0, 0, 1, 1),
  (2, 1, 'Reprocesso',           2, 'PR', 'P', 0, 0, 0, 1, 0),
  (3, 1, 'Sobra de produção',    3, 'PR', 'P', 0, 0, 1, 0, 0),
  (4, 1, 'Amostra laboratório',  4, 'PR', 'P', 1, 0, 0, 0, 0),
  (5, 1, 'Tendal normal',        1, 'PR', 'T', 0, 0, 0, 0, 0);

-- Production lines and processes.
INSERT INTO zelor_pcp.processo (id_processo, descricao) VALUES
  (1, 'Desossa primária'), (2, 'Refile'), (3, 'Embalagem a vácuo');

INSERT INTO zelor_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
       codigo_fabrica, codigo_almoxarifado_producao, permite_selecionar_op, informar_qtde_pecas,
       possui_etapas_producao, permite_alt_dt_impres_sd_prd, pre_etiqueta_saida_producao,
       pre_etiqueta_idalfanumerico, pre_etiqueta_id_tabela_pcp) VALUES
  (1, 1, 'Desossa 1', 1, 'D', '001', 1, 1, 1, 0, 1, 0, 0, 0),
  (2, 1, 'Desossa 2 - Etapas', 1, 'D', '002', 1, 1, 1, 1, 1, 0, 0, 0),
  (3, 1, 'Tendal', 1, 'T', '003', 1, 0, 0, 0, 1, 0, 0, 0);

INSERT INTO zelor_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo,
       sequencia, pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta, codigo_almoxarifado) VALUES
  (1, 2, 1, 1, 'A', 'M', 'A', 0, 1),
  (2, 2, 2, 2, 'M', 'M', 'A', 0, 1),
  (3, 2, 3, 3, 'M', 'M', 'B', 1, 1);

-- Company production parameters.
INSERT INTO zelor_pcp.parametros (id_parametros, codigo_empresa, producao, reprocessamento, reclassificacao,
       hora_inicio_dia, impressao_automatica_producao, impressao_automatica_miudos, impressao_automatica_tendal,
       tara_carretilha, tara_gancheira, utiliza_controle_paradas, tempo_ocioso_ctrl_paradas,
       utiliza_controle_producao, id_motivo_estorno, limite_tempo_estorno_etiqueta, quantidade_segunda_via,
       quantidade_max_etiq_multipla, layout_pallet_homogeneo, dias_limite_producao, producao_por_local)
VALUES (1, 1, 10, 11, 12, '05:00', 1, 0, 0, 0.350, 0.900, 0, 10, 1, 1, 5, 2, 20, NULL, 2, 0);

INSERT INTO zelor_pcp.parametro_numero_etiqueta (codigo_empresa, imprime_empresa, formato_numero_caixa)
VALUES (1, 1, '000000000');

INSERT INTO zelor_pcp.motivo_estorno_producao (id_motivo_estorno, descricao) VALUES
  (1, 'Peso incorreto'), (2, 'Produto trocado'), (3, 'Etiqueta danificada');
INSERT INTO zelor_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
  (1, 'Etiqueta rasgada'), (2, 'Etiqueta ilegível');

INSERT INTO zelor_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
  (1, 1, 'Carrinho inox', 2.000), (2, 2, 'Caixa plástica vazada', 1.200);

-- Stop categories.
INSERT INTO zelor_pcp.categoria_parada (id_categoria_parada, descricao) VALUES (1, 'Manutenção'), (2, 'Falta de matéria-prima');
INSERT INTO zelor_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) VALUES
  (1, 1, 'Quebra de esteira'), (2, 1, 'Troca de faca'), (3, 2, 'Aguardando carcaças');

-- Shelves of the cold store: two product shelves (picanha, filé mignon) and a loose one.
INSERT INTO zelor_pcp.prateleira (id_prateleira, corredor, numero_prateleira, sequencial_produto) VALUES
  (1, 1, 1, 1), (2, 1, 2, 3), (3, 2, 1, NULL);
INSERT INTO zelor_pcp.item_prateleira (id_item_prateleira, id_prateleira, nivel, posicao, ordem)
SELECT (s.id_prateleira - 1) * 20 + n, s.id_prateleira, (n - 1) / 5 + 1, (n - 1) % 5 + 1, n
  FROM zelor_pcp.prateleira s, generate_series(1, 20) n;

-- Two started production orders: line 1 (no stages) and line 2 (with stages).
INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, data_programacao,
       operacao, origem, prioridade, situacao, lote_abate_etiqueta) VALUES
  (1001, 1, 'Desossa traseiro - turno A', 1, NULL, 'P', 'P', 1, 'A', 0),
  (1002, 1, 'Desossa dianteiro - etapas', 2, NULL, 'P', 'P', 2, 'A', 0);

INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,
       codigo_empresa, codigo_almoxarifado, situacao, quantidade_produzir, tolerancia, tipo_unidade_medida,
       qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, percentual_variacao_embalagem,
       id_idioma, id_layout_exp, id_parametro_lote, id_processo, prioridade_producao, imprime_validade)
SELECT 10000 + p.sequencial_produto, o.ordem, p.sequencial_produto, p.codigo_produto, 1, 1, 'A',
       o.quantidade, 5, 'P', p.quantidade_minima_pecas, p.quantidade_maxima_pecas, 10.000, 30.000, 30,
       1, 1, 1, o.processo, p.sequencial_produto, 1
  FROM zelor_ven.produto p
  JOIN (VALUES (1, 1001, 1200.000, NULL::numeric), (2, 1001, 1500.000, NULL), (3, 1001, 600.000, NULL),
               (4, 1001, 1800.000, NULL), (5, 1001, 400.000, NULL), (6, 1001, 400.000, NULL),
               (7, 1002, 800.000, 3), (8, 1002, 2000.000, 3), (9, 1002, 2000.000, 3),
               (10, 1002, 900.000, 3), (11, 1002, 1500.000, 3), (12, 1002, 1200.000, 3))
       o(seq, ordem, quantidade, processo) ON o.seq = p.sequencial_produto;

INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)
VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1001, 'A', localtimestamp(0) - interval '2 hours'),
       (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1002, 'A', localtimestamp(0) - interval '2 hours');

-- Workstation ESTACAO01: a serial scale (default) and a network scale; labels on a network printer.
INSERT INTO zelor_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso) VALUES
  (1, 'Genérica contínua', 'G', 0),
  (2, 'Toledo', 'T', 0);

INSERT INTO zelor_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca, porta,
       bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, inicio_string, fim_string, tamanho_string,
       posicoes_peso, posicoes_estab, caracter_estab, caracter_zerada, numero_decimais, casas_decimais_arredonda_peso,
       intervalo_peso, sleep, armazena_buffer, quantidade_verificacao_peso, variacao_verificacao_peso,
       utiliza_estabilizacao_balanca, trocar_prod_balanca_zerada, terminal_sem_porta_serial, tipo_leitor,
       porta_impressora_1, resolucao_impressora_zebra, usa_spool_impressao_etiqueta)
VALUES (1, 1, 'ESTACAO01', 'Desossa - balança 1', 'Genérica contínua', 'COM1',
        9600, 8, 1, 'Nenhum', 'Nenhum', 2, 13, 7, 2, 9, 'E', 'M', 3, 3,
        0.020, 0, 0, 3, 0.005, 1, 1, 0, 'T', 'tcp://127.0.0.1:9100', '1', 0);

INSERT INTO zelor_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,
       descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, protocolo_captura_peso) VALUES
  (1, 1, 1, 'Balança de chão (serial)', 1, 'S', NULL, NULL, 'COM1', 0),
  (2, 1, 2, 'Balança de bancada (rede)', 0, 'I', '127.0.0.1', 4001, NULL, 0);

INSERT INTO zelor_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, id_linha_producao_processo,
       id_parametro_balanca, tipo) VALUES (1, 3, 1, 'S');
INSERT INTO zelor_pcp.linha_proc_terminal_produto (id_linha_producao_proc_term, sequencial_produto)
VALUES (1, 7), (1, 8), (1, 9);

-- Operators. Roles belong to the whole server, not to this database: a role that is missing is
-- created with the published password; one that exists (a database loaded before, or a role of
-- the plant's own) keeps its password and attributes, and the load says so.
DO $$
DECLARE
  op record;
BEGIN
  FOR op IN SELECT * FROM (VALUES ('OPERADOR1', 'senha1'), ('OPERADOR2', 'senha2'), ('OPERADOR3', 'senha3')) v(nome, senha) LOOP
    IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = op.nome) THEN
      RAISE NOTICE 'the role % already exists on this server: its password is not changed', op.nome;
    ELSE
      EXECUTE format('CREATE ROLE %I LOGIN PASSWORD %L', op.nome, op.senha);
    END IF;
    EXECUTE format('GRANT zelor_user TO %I', op.nome);
  END LOOP;
END $$;

INSERT INTO zelor_rh.funcionario (username, nome, utiliza_peso_padrao, permite_impressao_2_via,
       permite_reimpressao_etiqueta, permite_reimpressao_etiquetas, permite_alterar_data_impressa,
       permite_alterar_lote_imp_eqta, solicita_senha_altera_lote, imprimir_etiqueta_desossa,
       imprimir_etiqueta_embutidos, imprimir_etiqueta_miudos, imprimir_etiqueta_tendal,
       imprimir_etiq_industrializado) VALUES
  ('OPERADOR1', 'Ana Souza',     1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1),
  ('OPERADOR2', 'Bruno Lima',    0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0),
  ('OPERADOR3', 'Carla Pereira', 0, 1, 1, 1, 0, 1, 1, 1, 0, 0, 1, 0);

INSERT INTO zelor.empresas_permitidas (usuario, codigo_empresa)
VALUES ('OPERADOR1', 1), ('OPERADOR2', 1), ('OPERADOR3', 1);

INSERT INTO zelor_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT u, l FROM unnest(ARRAY['OPERADOR1','OPERADOR2','OPERADOR3']) u, unnest(ARRAY[1,2,3]) l;

INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT l, u FROM unnest(ARRAY['OPERADOR1','OPERADOR2','OPERADOR3']) u, unnest(ARRAY[1,2,3,4,5]) l;

INSERT INTO zelor_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)
VALUES (1, 'OPERADOR1', 'T', 'D'), (1, 'OPERADOR2', 'U', 'D');

-- What the production screen shows beyond the two started orders: an order of the day on the line
-- with stages, with items of its three processes; a portioned cut with a fixed standard weight,
-- identified by portioned-product labels ("F", product in 8 digits, gross and net grams in 6,
-- pieces in 3, production date DDMMYYYY: F0000101300185000125000415022026 is 1.850 kg gross,
-- 1.250 kg net, 4 pieces, produced on 15/02/2026); a cut under piece traceability (its sales
-- order's destination counts pieces against the quarters that entered the deboning); and a cut
-- boxed with internal labels, six of which are printed and waiting to be read.
INSERT INTO zelor_mat.material (codigo_material, descricao, codigo_almoxarifado, id_layout_exp) VALUES
  (1013, 'Fraldinha porcionada', 1, 1), (1014, 'Tiras de acém', 1, 1), (1015, 'Maminha rastreada', 1, 1);

INSERT INTO zelor_pcp.grupo (id_grupo, descricao) VALUES (90, 'Traseiro');
INSERT INTO zelor_pcp.grupo_materia_prima (id_grupo, sequencial_produto, codigo_material) VALUES (90, 13, 2001);
INSERT INTO zelor_ven.linha (sequencial_linha, descricao, origem) VALUES (3, 'Cortes porcionados e especiais', 'P');

INSERT INTO zelor_ven.produto (sequencial_produto, codigo_produto, codigo_material, descricao, descricao_ministerio,
       codigo_unidade_medida, id_embalagem, quantidade_embalagem, embalagem_individual, embalagem_coletiva,
       especie_volume, peso_liquido, peso_bruto, permite_peso_padrao, tipo_peso_padrao, quantidade_minima_pecas,
       quantidade_maxima_pecas, dias_validade, calcula_validade_sobre, sequencial_linha, codigo_almoxarifado,
       imprimir_etiqueta_producao, exige_etiqueta_interna, id_grupo) VALUES
  (14, 1013, 1013, 'Fraldinha porcionada', 'Fraldinha bovina porcionada resfriada', 'KG', 2, 4, 1, 4, 'CX',
   1.250, 1.850, 1, 'A', 4, 4, 30, 'E', 3, 1, 1, 0, NULL),
  (15, 1014, 1014, 'Tiras de acém', 'Acém bovino em tiras resfriado', 'KG', 1, 6, 1, 6, 'CX',
   15.000, 15.850, 0, NULL, 6, 6, 45, 'E', 3, 1, 1, 1, NULL),
  (16, 1015, 1015, 'Maminha rastreada', 'Maminha bovina rastreada resfriada', 'KG', 3, 2, 1, 2, 'CX',
   4.000, 4.500, 0, NULL, 1, 3, 45, 'E', 3, 1, 1, 0, 90);

INSERT INTO zelor_ven.produto_ean (sequencial_produto, codigo_ean, codigo_empresa, padrao)
SELECT p.sequencial_produto, pg_temp.ean13('78943210' || lpad(p.codigo_produto::text, 4, '0')), 1, '13'
  FROM zelor_ven.produto p WHERE p.sequencial_produto IN (14, 15, 16);
INSERT INTO zelor_ven.produto_pcp (sequencial_produto, id_idioma, descricao)
SELECT p.sequencial_produto, 1, p.descricao FROM zelor_ven.produto p WHERE p.sequencial_produto IN (14, 15, 16);

INSERT INTO zelor_pec.destino_abate (id_destino_abate, descricao, tipo_destino, mercado_interno,
       modelo_rastreabilidade, exige_etiqueta_interna, lote_abate_testeira, utiliza_controle_peca,
       data_producao_data_abate) VALUES
  (3, 'Rede varejista com rastreio de peças', 'R', 0, 'N', 0, 0, 1, 0);
INSERT INTO zelor_fin.cliente (codigo_cliente, razao_social) VALUES (90, 'Supermercados Boa Mesa S.A.');
INSERT INTO zelor_ven.ordem_venda (id_ordem_venda, codigo_cliente, id_destino_abate) VALUES (90, 90, 3);

INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, data_programacao,
       operacao, origem, prioridade, situacao, lote_abate_etiqueta) VALUES
  (1003, 1, 'Desossa do dia - etapas', 2, date_trunc('day', localtimestamp), 'P', 'P', 3, 'A', 0);

INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,
       codigo_empresa, codigo_almoxarifado, situacao, quantidade_produzir, tolerancia, tipo_unidade_medida,
       qtd_minima_pecas, qtd_maxima_pecas, percentual_variacao_embalagem, id_idioma, id_layout_exp,
       id_parametro_lote, id_processo, prioridade_producao, imprime_validade, id_ordem_venda,
       fator_rastreabilidade_desossa)
SELECT 20000 + p.sequencial_produto, 1003, p.sequencial_produto, p.codigo_produto, 1, 1, 'A', o.quantidade, 5, 'P',
       p.quantidade_minima_pecas, p.quantidade_maxima_pecas, 30, 1, 1, 1, o.processo, o.prioridade, 1, o.ordem_venda,
       o.fator
  FROM zelor_ven.produto p
  JOIN (VALUES (1, 1, 300.000, 1, NULL::numeric, NULL::numeric), (4, 1, 400.000, 2, NULL, NULL),
               (2, 2, 350.000, 1, NULL, NULL), (14, 2, 120.000, 2, NULL, NULL),
               (15, 3, 450.000, 1, NULL, NULL), (16, 3, 200.000, 2, 90, 2))
       o(seq, processo, quantidade, prioridade, ordem_venda, fator) ON o.seq = p.sequencial_produto;

INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio)
VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1003, 'A', localtimestamp(0) - interval '1 hour');

-- The portioned cut's box weighs about its standard weight (1.250 kg net, 1.850 kg gross): the
-- item's own weight range holds it (without one, 70 % to 170 % of the gross weight would refuse
-- the standard weight itself).
UPDATE zelor_pcp.item_tabela_pcp SET limite_minimo_peso = 1.000, limite_maximo_peso = 2.500 WHERE id_item_tabela_pcp = 20014;


-- The deboning of the day's order: four hindquarters weighed in.
INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (900, 1003);
INSERT INTO zelor_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, data_movimento,
       nome_terminal)
SELECT 900 + n, 900, 13, 95 + n, localtimestamp(0) - interval '50 minutes', 'ESTACAO01' FROM generate_series(1, 4) n;

-- The workstation also serves the first process of the line with stages, for the day's order.
INSERT INTO zelor_pcp.linha_producao_proc_terminal (id_linha_producao_proc_term, id_linha_producao_processo,
       id_parametro_balanca, tipo) VALUES (2, 1, 1, 'S');
INSERT INTO zelor_pcp.linha_proc_terminal_produto (id_linha_producao_proc_term, sequencial_produto)
VALUES (2, 1), (2, 4);

-- Internal labels of the chuck strips: order item (10 digits), product (8), sequence (4).
INSERT INTO zelor_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra, codigo_produto)
SELECT 900 + n, lpad('20015', 10, '0') || lpad('1014', 8, '0') || lpad(n::text, 4, '0'), 1014 FROM generate_series(1, 6) n;

-- Pre-labels printed at the boxing stage of line 1 for the picanha of order 1001, twelve pieces
-- each. A scanner reads one as the product (9 digits), the pre-label number (10), three unused
-- characters and the pieces (2): 000001001 0000005001 000 12. The last one went to the
-- laboratory as a sample.
INSERT INTO zelor_pcp.pre_etiqueta (id_pre_etiqueta, id_alfa, id_linha_producao, id_tabela_pcp, sequencial_produto, pecas,
       amostra)
SELECT 5000 + n, 'PC' || lpad(n::text, 5, '0'), 1, 1001, 1, 12, CASE WHEN n = 6 THEN 1 ELSE 0 END FROM generate_series(1, 6) n;

COMMIT;
