-- Production planning and control, part 2: orders and their items, order history, deboning
-- orders, pallets, box records and what hangs on them, shelves, pre-labels, stops.

CREATE TABLE IF NOT EXISTS zelor_pcp.contrato (
  id_contrato     numeric PRIMARY KEY,
  descricao       text,
  codigo_cliente  numeric REFERENCES zelor_fin.cliente
);

-- Production order ("OP"). SITUACAO: 'A' active, 'I' inactive, 'E' closed.
CREATE TABLE IF NOT EXISTS zelor_pcp.tabela_pcp (
  id_tabela_pcp        numeric PRIMARY KEY,
  codigo_empresa       numeric NOT NULL REFERENCES zelor_fis.empresa,
  descricao            text,
  id_linha_producao    numeric REFERENCES zelor_pcp.linha_producao,
  id_ordem_producao    numeric,
  id_ordem_venda       numeric REFERENCES zelor_ven.ordem_venda,
  id_contrato          numeric REFERENCES zelor_pcp.contrato,
  data_programacao     timestamp,
  data_encerramento    timestamp,
  operacao             text DEFAULT 'P',
  origem               text,
  prioridade           numeric DEFAULT 0,
  situacao             text NOT NULL DEFAULT 'A',
  lote_abate_etiqueta  numeric(1) DEFAULT 0
);

-- Items of an order. SITUACAO: 'A' active, 'P' paused, 'C' concluded.
CREATE TABLE IF NOT EXISTS zelor_pcp.item_tabela_pcp (
  id_item_tabela_pcp              numeric PRIMARY KEY,
  id_tabela_pcp                   numeric NOT NULL REFERENCES zelor_pcp.tabela_pcp,
  sequencial_produto              numeric NOT NULL REFERENCES zelor_ven.produto,
  codigo_produto                  numeric,
  codigo_empresa                  numeric REFERENCES zelor_fis.empresa,
  codigo_almoxarifado             numeric REFERENCES zelor_mat.almoxarifado,
  situacao                        text NOT NULL DEFAULT 'A',
  quantidade_produzir             numeric(14,3),
  quantidade_produzida            numeric(14,3) DEFAULT 0,
  tolerancia                      numeric(7,3),
  tipo_unidade_medida             text,
  qtd_minima_pecas                numeric,
  qtd_maxima_pecas                numeric,
  limite_minimo_peso              numeric(12,3),
  limite_maximo_peso              numeric(12,3),
  percentual_variacao_embalagem   numeric(7,3),
  tara_embalagem                  numeric(12,3),
  tara_ordem_producao             numeric(12,3),
  data_producao                   timestamp,
  data_etiqueta                   timestamp,
  data_abate                      timestamp,
  dias_validade                   numeric,
  dias_congelamento               numeric,
  imprime_validade                numeric(1),
  sexo                            text,
  id_idioma                       numeric,
  id_layout_exp                   numeric REFERENCES zelor_ven.layout_exp,
  id_layout_exp_secundario        numeric REFERENCES zelor_ven.layout_exp,
  id_layout_exp_reprocesso        numeric REFERENCES zelor_ven.layout_exp,
  id_layout_etiqueta_pallet       numeric REFERENCES zelor_ven.layout_exp,
  imprime_etiqueta_pallet         numeric(1) DEFAULT 0,
  imprimir_data_abate_reprocesso  numeric(1) DEFAULT 0,
  id_parametro_lote               numeric REFERENCES zelor_pcp.parametro_lote,
  id_processo                     numeric REFERENCES zelor_pcp.processo,
  id_ordem_venda                  numeric REFERENCES zelor_ven.ordem_venda,
  sequencial_pedido               numeric,
  prioridade_producao             numeric DEFAULT 0,
  permite_selecionar_op           numeric(1) DEFAULT 0,
  exige_etiqueta_interna          numeric(1) DEFAULT 0,
  fator_rastreabilidade_desossa   numeric,
  enderecar_automaticamente       numeric(1),
  id_endereco_almoxarifado        numeric REFERENCES zelor_mat.endereco_almoxarifado,
  pallet_distinto                 numeric(1) DEFAULT 0,
  quantidade_produzida_pallet     numeric(14,3),
  unidade_produzida_pallet        text
);
CREATE INDEX IF NOT EXISTS item_tabela_pcp_ordem ON zelor_pcp.item_tabela_pcp (id_tabela_pcp);

-- Start/stop history of an order. SITUACAO: 'A' running, 'S' running after a set-up,
-- 'P' paused, 'F' finished. An open row has no DATA_FIM.
CREATE TABLE IF NOT EXISTS zelor_pcp.historico_horas_tabela_pcp (
  id_historico_horas_tabela_pcp  numeric PRIMARY KEY,
  id_tabela_pcp                  numeric NOT NULL REFERENCES zelor_pcp.tabela_pcp,
  situacao                       text NOT NULL,
  data_inicio                    timestamp NOT NULL DEFAULT localtimestamp(0),
  data_fim                       timestamp
);
CREATE INDEX IF NOT EXISTS historico_horas_ordem ON zelor_pcp.historico_horas_tabela_pcp (id_tabela_pcp);

CREATE TABLE IF NOT EXISTS zelor_pcp.recepcao_item_rastreado (
  id_recepcao_item_rastreado  numeric PRIMARY KEY,
  id_recepcao_produto         numeric NOT NULL REFERENCES zelor_ven.recepcao_produto,
  sequencial_produto          numeric REFERENCES zelor_ven.produto,
  lote                        text,
  sif                         text,
  documento                   text,
  tipo                        text,
  data_producao               timestamp,
  data_validade               timestamp,
  ignorar_recepcao            numeric(1) DEFAULT 0
);

-- Deboning production order of a production order, and its slaughter lots.
CREATE TABLE IF NOT EXISTS zelor_pcp.ordem_producao (
  id_ordem_producao           numeric PRIMARY KEY,
  id_tabela_pcp               numeric NOT NULL REFERENCES zelor_pcp.tabela_pcp,
  id_recepcao_produto         numeric REFERENCES zelor_ven.recepcao_produto,
  id_recepcao_item_rastreado  numeric REFERENCES zelor_pcp.recepcao_item_rastreado
);
CREATE INDEX IF NOT EXISTS ordem_producao_ordem ON zelor_pcp.ordem_producao (id_tabela_pcp);

CREATE TABLE IF NOT EXISTS zelor_pcp.ordem_producao_lote (
  id_ordem_producao  numeric NOT NULL REFERENCES zelor_pcp.ordem_producao,
  id_lote_abate      numeric NOT NULL REFERENCES zelor_pec.lote_abate,
  PRIMARY KEY (id_ordem_producao, id_lote_abate)
);

-- Pallets. SITUACAO: 'I' open, 'C' closed, 'E' discarded.
CREATE TABLE IF NOT EXISTS zelor_pcp.pallet (
  id_pallet                 numeric PRIMARY KEY,
  situacao                  text NOT NULL,
  tipo                      text,
  origem                    text,
  data_abertura             timestamp,
  usuario_abertura          text,
  nome_terminal             text,
  sequencial_produto        numeric REFERENCES zelor_ven.produto,
  id_item_tabela_pcp        numeric REFERENCES zelor_pcp.item_tabela_pcp,
  id_ordem_venda            numeric REFERENCES zelor_ven.ordem_venda,
  codigo_cliente            numeric REFERENCES zelor_fin.cliente,
  id_destino_abate          numeric REFERENCES zelor_pec.destino_abate,
  codigo_almoxarifado       numeric REFERENCES zelor_mat.almoxarifado,
  id_camara                 numeric,
  id_endereco_almoxarifado  numeric REFERENCES zelor_mat.endereco_almoxarifado,
  desmontar_automatico      numeric(1),
  tara_pallet               numeric(12,3),
  tara_rack                 numeric(12,3),
  tara_cantoneira           numeric(12,3),
  tara_strech               numeric(12,3)
);
-- An order item's pallets by state (the open pallet of the item).
CREATE INDEX IF NOT EXISTS pallet_item ON zelor_pcp.pallet (id_item_tabela_pcp, situacao);

-- One row per labelled box. The box number is unique: no box is ever numbered twice (boxes
-- recorded as ISENTO take no number).
CREATE TABLE IF NOT EXISTS zelor_pcp.lote_entrada (
  id_lote_entrada            numeric PRIMARY KEY,
  numero_caixa               text NOT NULL,
  data_producao              timestamp,
  sequencial_produto         numeric NOT NULL REFERENCES zelor_ven.produto,
  peso                       numeric(12,3),
  tipo_movimento             numeric,
  especie_movimento          text,
  id_parametro_lote          numeric,
  data_validade              timestamp,
  quantidade                 numeric,
  tipo_embalagem             text,
  tara_total                 numeric(12,3),
  reimpressao                numeric(1) DEFAULT 0,
  producao                   numeric(1) DEFAULT 0,
  reprocessamento            numeric(1) DEFAULT 0,
  tara_embalagem             numeric(12,3),
  tara_caixa                 numeric(12,3),
  id_tabela_pcp              numeric,
  id_idioma                  numeric,
  id_item_tabela_pcp         numeric,
  data_impressa              timestamp,
  data_abate                 timestamp,
  id_lote_anterior           numeric,
  data_congelamento          timestamp,
  sexo                       text,
  codigo_sif                 text,
  id_local_producao          numeric,
  id_linha_producao          numeric,
  id_ordem_venda             numeric,
  sequencial_pedido          numeric,
  id_pallet                  numeric,
  nome_terminal              text,
  peso_padrao_real           numeric(12,3),
  id_processo                numeric,
  agruparprocesso            text,
  utiliza_processo_producao  numeric(1) DEFAULT 0,
  qtde_vara                  numeric,
  id_recipiente_industrial   numeric,
  tara_total_vara            numeric(12,3),
  peso_recipiente            numeric(12,3),
  id_recepcao_origem         numeric,
  id_rastreio_origem         numeric,
  cancelado                  numeric(1) DEFAULT 0,
  data_etiqueta              timestamp NOT NULL DEFAULT localtimestamp,
  segunda_via                numeric(1) NOT NULL DEFAULT 0,
  estorno                    numeric(1) NOT NULL DEFAULT 0,
  expedido                   numeric(1) NOT NULL DEFAULT 0,
  exclui_estoque             numeric(1) DEFAULT 0,
  codigo_almoxarifado        numeric,
  id_item_pedido_lote        numeric,
  id_item_lote_devolucao     numeric,
  id_item_recepcao_produto   numeric,
  usuario_criacao            text NOT NULL DEFAULT session_user,
  id_motivo_estorno          numeric REFERENCES zelor_pcp.motivo_estorno_producao,
  data_estorno               timestamp,
  usuario_estorno            text,
  -- The pallet a reversed box was on: the reversal takes it off (id_pallet cleared), so that
  -- the pallet's counts and labels no longer see it, and keeps here where it was.
  id_pallet_estorno          numeric,
  -- The gross weight the box's label printed (net plus the tares added to it), so that a copy
  -- prints what the original printed.
  peso_bruto                 numeric(12,3),
  -- 1 from the record until the printer took the box's label (or the run that needs no label is
  -- done with the box): a box left so by a station that stopped is shown at its next start.
  etiqueta_pendente          numeric(1) NOT NULL DEFAULT 0,
  -- The database session that recorded the box: only that session's run may cancel it.
  sessao_criacao             text DEFAULT zelor.sessao_atual()
);
CREATE UNIQUE INDEX IF NOT EXISTS lote_entrada_numero_caixa ON zelor_pcp.lote_entrada (numero_caixa)
  WHERE upper(numero_caixa) <> 'ISENTO';
CREATE INDEX IF NOT EXISTS lote_entrada_ordem_item ON zelor_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp);
CREATE INDEX IF NOT EXISTS lote_entrada_terminal ON zelor_pcp.lote_entrada (nome_terminal, data_etiqueta);
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON zelor_pcp.lote_entrada (id_pallet);
CREATE INDEX IF NOT EXISTS lote_entrada_etiqueta_pendente ON zelor_pcp.lote_entrada (nome_terminal)
  WHERE etiqueta_pendente = 1;

-- Box numbers drawn from the sequence for a box that was then not recorded, with the reason: a
-- gap in the numbering is explained here (a recorded box that was cancelled is in
-- lote_entrada_excluida instead).
CREATE TABLE IF NOT EXISTS zelor_pcp.numero_caixa_descartado (
  numero_caixa   text NOT NULL,
  motivo         text NOT NULL,
  nome_terminal  text,
  usuario        text NOT NULL DEFAULT session_user,
  data           timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS numero_caixa_descartado_numero ON zelor_pcp.numero_caixa_descartado (numero_caixa);
-- Finding a box by its number (labels, second copy, reversal, label-number entry, pallets): the
-- unique index above is partial, and "numero_caixa = x" does not imply its predicate.
CREATE INDEX IF NOT EXISTS lote_entrada_numero_caixa_busca ON zelor_pcp.lote_entrada (numero_caixa);
-- The workstation's summary of an order, newest first, read a page at a time.
CREATE INDEX IF NOT EXISTS lote_entrada_resumo
  ON zelor_pcp.lote_entrada (id_tabela_pcp, nome_terminal, data_etiqueta, id_lote_entrada);
-- What an order item's boxes hold (the products column, the item's quantity check).
CREATE INDEX IF NOT EXISTS lote_entrada_item ON zelor_pcp.lote_entrada (id_item_tabela_pcp) INCLUDE (peso);
-- A product's latest box in stock (label-number entry by product).
CREATE INDEX IF NOT EXISTS lote_entrada_produto_estoque ON zelor_pcp.lote_entrada (sequencial_produto, numero_caixa)
  WHERE producao = 1 AND expedido = 0;
-- The latest box of the day (industrial containers: the day's boxes newest first) and a
-- product's latest box of an order (slaughter lots).
CREATE INDEX IF NOT EXISTS lote_entrada_dia ON zelor_pcp.lote_entrada (data_producao, id_lote_entrada);
CREATE INDEX IF NOT EXISTS lote_entrada_ordem_produto
  ON zelor_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, id_lote_entrada);
-- The workstation's latest box on a line (production stops).
CREATE INDEX IF NOT EXISTS lote_entrada_terminal_linha
  ON zelor_pcp.lote_entrada (nome_terminal, id_linha_producao, data_producao);

-- Trace of every box record that was deleted, with the reason given by the session that
-- deleted it (a cancelled print sets it through the package variables).
CREATE TABLE IF NOT EXISTS zelor_pcp.lote_entrada_excluida (
  id_lote_entrada     numeric NOT NULL,
  numero_caixa        text NOT NULL,
  sequencial_produto  numeric,
  peso                numeric(12,3),
  id_tabela_pcp       numeric,
  id_item_tabela_pcp  numeric,
  nome_terminal       text,
  data_etiqueta       timestamp,
  cancelando_impressao numeric(1) NOT NULL,
  motivo              text,
  usuario_exclusao    text NOT NULL DEFAULT session_user,
  data_exclusao       timestamp NOT NULL DEFAULT localtimestamp
);
-- A box's trace found by its id (a box lost with a server that failed over is traced once).
CREATE INDEX IF NOT EXISTS lote_entrada_excluida_caixa ON zelor_pcp.lote_entrada_excluida (id_lote_entrada);

-- What each workstation has recorded, kept by the server as boxes are recorded, reversed or
-- deleted (db/schema/088_producao_estacao.sql): boxes neither reversed nor cancelled and their
-- net kilograms, per order and workstation, and per workstation since the counting began (a
-- shift's figures are the difference since its login). The screen reads them by key instead of
-- counting an order's boxes.
CREATE TABLE IF NOT EXISTS zelor_pcp.producao_estacao_ordem (
  id_tabela_pcp  numeric NOT NULL,
  nome_terminal  text NOT NULL,
  caixas         bigint NOT NULL DEFAULT 0,
  peso           numeric(15,3) NOT NULL DEFAULT 0,
  PRIMARY KEY (id_tabela_pcp, nome_terminal)
);
CREATE TABLE IF NOT EXISTS zelor_pcp.producao_estacao (
  nome_terminal  text PRIMARY KEY,
  caixas         bigint NOT NULL DEFAULT 0,
  peso           numeric(15,3) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_pcp.lote_entrada_lote_abate (
  id_lote_entrada_lote_abate  numeric PRIMARY KEY,
  id_lote_entrada             numeric NOT NULL REFERENCES zelor_pcp.lote_entrada ON DELETE CASCADE,
  id_lote_abate               numeric NOT NULL REFERENCES zelor_pec.lote_abate,
  quantidade_peca             numeric NOT NULL DEFAULT 0,
  UNIQUE (id_lote_entrada, id_lote_abate)
);

-- Lot stock ledger: 'E' entries posted when a box is recorded, 'S' when it is reversed.
CREATE TABLE IF NOT EXISTS zelor_pcp.conta_corrente_lote (
  id_conta_corrente_lote  numeric PRIMARY KEY,
  id_lote_entrada         numeric NOT NULL REFERENCES zelor_pcp.lote_entrada ON DELETE CASCADE,
  tipo                    text NOT NULL CHECK (tipo IN ('E','S')),
  id_parametro_lote       numeric,
  peso                    numeric(12,3),
  quantidade              numeric,
  data_criacao            timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS conta_corrente_lote_caixa ON zelor_pcp.conta_corrente_lote (id_lote_entrada);

CREATE TABLE IF NOT EXISTS zelor_pcp.etiqueta_interna (
  id_etiqueta_interna  numeric PRIMARY KEY,
  codigo_barra         text NOT NULL UNIQUE,
  codigo_produto       numeric,
  id_lote_entrada      numeric REFERENCES zelor_pcp.lote_entrada ON DELETE SET NULL
);
CREATE INDEX IF NOT EXISTS etiqueta_interna_caixa ON zelor_pcp.etiqueta_interna (id_lote_entrada);

-- Shelves and their slots; a slot holds at most one box and a box sits in at most one slot.
CREATE TABLE IF NOT EXISTS zelor_pcp.prateleira (
  id_prateleira       numeric PRIMARY KEY,
  corredor            numeric,
  numero_prateleira   numeric NOT NULL,
  sequencial_produto  numeric REFERENCES zelor_ven.produto
);

CREATE TABLE IF NOT EXISTS zelor_pcp.item_prateleira (
  id_item_prateleira  numeric PRIMARY KEY,
  id_prateleira       numeric NOT NULL REFERENCES zelor_pcp.prateleira,
  nivel               numeric,
  posicao             numeric,
  ordem               numeric NOT NULL,
  id_lote_entrada     numeric REFERENCES zelor_pcp.lote_entrada ON DELETE SET NULL
);
CREATE UNIQUE INDEX IF NOT EXISTS item_prateleira_uma_caixa
  ON zelor_pcp.item_prateleira (id_lote_entrada) WHERE id_lote_entrada IS NOT NULL;

CREATE TABLE IF NOT EXISTS zelor_pcp.pre_etiqueta (
  id_pre_etiqueta      numeric PRIMARY KEY,
  id_alfa              text UNIQUE,
  id_linha_producao    numeric REFERENCES zelor_pcp.linha_producao,
  id_tabela_pcp        numeric REFERENCES zelor_pcp.tabela_pcp,
  sequencial_produto   numeric REFERENCES zelor_ven.produto,
  pecas                numeric,
  amostra              numeric(1) DEFAULT 0,
  data_coleta_amostra  timestamp
);

CREATE TABLE IF NOT EXISTS zelor_pcp.producao_automatica (
  id_producao_automatica  numeric PRIMARY KEY,
  id_linha_producao       numeric,
  id_pre_etiqueta         numeric,
  id_lote_entrada         numeric REFERENCES zelor_pcp.lote_entrada ON DELETE SET NULL,
  id_tabela_pcp           numeric,
  data_producao           timestamp,
  data_criacao            timestamp,
  usuario_criacao         text,
  origem_automatica       numeric(1),
  string_plc              text,
  mensagem_erro           text
);
-- A pre-label makes one box: the box record claims it, and a reversal or cancellation of the box
-- (id_lote_entrada back to null) lets it go.
CREATE UNIQUE INDEX IF NOT EXISTS producao_automatica_pre_etiqueta_caixa
  ON zelor_pcp.producao_automatica (id_pre_etiqueta) WHERE id_lote_entrada IS NOT NULL;
CREATE INDEX IF NOT EXISTS producao_automatica_caixa ON zelor_pcp.producao_automatica (id_lote_entrada);
CREATE INDEX IF NOT EXISTS producao_automatica_pre_etiqueta ON zelor_pcp.producao_automatica (id_pre_etiqueta);
-- The label-number entry finds a pre-label's reading by its number written as text.
CREATE INDEX IF NOT EXISTS producao_automatica_pre_etiqueta_texto
  ON zelor_pcp.producao_automatica ((CAST(id_pre_etiqueta AS text)));

CREATE TABLE IF NOT EXISTS zelor_pcp.segunda_via (
  id_segunda_via         bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  id_lote_entrada        numeric NOT NULL REFERENCES zelor_pcp.lote_entrada,
  id_motivo_segunda_via  numeric REFERENCES zelor_pcp.motivo_segunda_via,
  estacao                text,
  data                   timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS segunda_via_caixa ON zelor_pcp.segunda_via (id_lote_entrada);

CREATE TABLE IF NOT EXISTS zelor_pcp.controle_parada_producao (
  id_controle_parada_producao  numeric PRIMARY KEY,
  id_linha_producao            numeric REFERENCES zelor_pcp.linha_producao,
  id_tabela_pcp                numeric REFERENCES zelor_pcp.tabela_pcp,
  id_categoria_parada_motivo   numeric REFERENCES zelor_pcp.categoria_parada_motivo,
  data_hora_inicio             timestamp NOT NULL,
  data_hora_final              timestamp,
  operador                     text,
  estacao_trabalho             text,
  origem_parada                numeric(1)
);
-- The workstation's stops still open.
CREATE INDEX IF NOT EXISTS controle_parada_aberta ON zelor_pcp.controle_parada_producao (estacao_trabalho)
  WHERE data_hora_final IS NULL;

-- Deboning input weighings and raw-material returns.
CREATE TABLE IF NOT EXISTS zelor_pec.pesagem_desossa (
  id_pesagem_desossa             numeric PRIMARY KEY,
  id_ordem_producao              numeric REFERENCES zelor_pcp.ordem_producao,
  sequencial_produto             numeric REFERENCES zelor_ven.produto,
  peso                           numeric(12,3),
  data_movimento                 timestamp,
  nome_terminal                  text,
  id_lote_entrada                numeric REFERENCES zelor_pcp.lote_entrada ON DELETE SET NULL,
  pesagem_gerada_processo_autom  numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS pesagem_desossa_caixa ON zelor_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX IF NOT EXISTS pesagem_desossa_ordem ON zelor_pec.pesagem_desossa (id_ordem_producao);

CREATE TABLE IF NOT EXISTS zelor_pec.entrada_desossa_retorno (
  id_entrada_desossa_retorno  numeric PRIMARY KEY,
  id_ordem_producao           numeric REFERENCES zelor_pcp.ordem_producao,
  peso_retorno                numeric(12,3)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.saida_producao_processos (
  id_saida_producao_processos  numeric PRIMARY KEY,
  id_item_tabela_pcp_origem    numeric REFERENCES zelor_pcp.item_tabela_pcp,
  id_pesagem_desossa           numeric REFERENCES zelor_pec.pesagem_desossa ON DELETE CASCADE
);
CREATE INDEX IF NOT EXISTS saida_producao_processos_pesagem
  ON zelor_pcp.saida_producao_processos (id_pesagem_desossa);
