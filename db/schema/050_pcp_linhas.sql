-- Production planning and control, part 1: lines, processes, company parameters, production
-- places, workstation devices, lot kinds, box-number format, reasons, families.

CREATE TABLE IF NOT EXISTS zelor_pcp.linha_producao (
  id_linha_producao              numeric PRIMARY KEY,
  codigo_empresa                 numeric NOT NULL REFERENCES zelor_fis.empresa,
  descricao                      text NOT NULL,
  ativa                          numeric(1) DEFAULT 1,
  tipo_processo                  text NOT NULL CHECK (tipo_processo IN ('D','M','T','E','I')),
  codigo_fabrica                 text,
  codigo_almoxarifado_producao   numeric REFERENCES zelor_mat.almoxarifado,
  desativar_controle_pc_produz   numeric(1) DEFAULT 0,
  permite_selecionar_op          numeric(1) DEFAULT 0,
  lote_abate_etiqueta_op_destino numeric(1) DEFAULT 0,
  informar_qtde_pecas            numeric(1) DEFAULT 0,
  possui_etapas_producao         numeric(1) DEFAULT 0,
  localiza_op_said_prod_codbarra numeric(1) DEFAULT 0,
  identifica_produto_produzir    text,  -- 'B': products identified by GTIN-13
  permite_alt_dt_impres_sd_prd   numeric(1) DEFAULT 0,
  obriga_ordem_recebimento_op    numeric(1) DEFAULT 0,
  timeout_pesagem                numeric,
  utiliza_esteira_automatizada   numeric(1) DEFAULT 0,
  fornecedor_esteira_automat     text,
  pre_etiqueta_saida_producao    numeric(1),
  pre_etiqueta_idalfanumerico    numeric(1),
  pre_etiqueta_id_tabela_pcp     numeric(1),
  utiliza_pre_etq_quantidade     numeric(1) DEFAULT 0,
  id_layout_pre_etq_produto      numeric REFERENCES zelor_ven.layout_exp,
  id_layout_pre_etq_quantidade   numeric REFERENCES zelor_ven.layout_exp,
  id_layout_pre_etq_erro         numeric REFERENCES zelor_ven.layout_exp,
  imprime_etiqueta_erro          numeric(1) DEFAULT 0,
  id_layout_etq_entrada_desossa  numeric REFERENCES zelor_ven.layout_exp
);

-- Databases made before the identification became a letter.
ALTER TABLE zelor_pcp.linha_producao ALTER COLUMN identifica_produto_produzir DROP DEFAULT;
ALTER TABLE zelor_pcp.linha_producao ALTER COLUMN identifica_produto_produzir TYPE text
  USING identifica_produto_produzir::text;

CREATE TABLE IF NOT EXISTS zelor_pcp.processo (
  id_processo  numeric PRIMARY KEY,
  descricao    text NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.linha_producao_processo (
  id_linha_producao_processo  numeric PRIMARY KEY,
  id_linha_producao           numeric NOT NULL REFERENCES zelor_pcp.linha_producao,
  id_processo                 numeric NOT NULL REFERENCES zelor_pcp.processo,
  sequencia                   numeric NOT NULL,
  pesagem_entrada             text CHECK (pesagem_entrada IN ('A','M')),
  pesagem_saida               text CHECK (pesagem_saida IN ('A','M')),
  agrupar                     text,
  imprimir_etiqueta           numeric(1) DEFAULT 1,
  codigo_almoxarifado         numeric REFERENCES zelor_mat.almoxarifado
);

CREATE TABLE IF NOT EXISTS zelor_pcp.usuario_linha_producao (
  usuario            text    NOT NULL,
  id_linha_producao  numeric NOT NULL REFERENCES zelor_pcp.linha_producao,
  PRIMARY KEY (usuario, id_linha_producao)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.parametros (
  id_parametros                  numeric PRIMARY KEY,
  codigo_empresa                 numeric NOT NULL UNIQUE REFERENCES zelor_fis.empresa,
  producao                       numeric REFERENCES zelor_mat.tipo_movimentacao,
  reprocessamento                numeric REFERENCES zelor_mat.tipo_movimentacao,
  reclassificacao                numeric REFERENCES zelor_mat.tipo_movimentacao,
  miudos                         numeric,
  desossa                        numeric,
  hora_inicio_dia                text,
  atualiza_tara_embalagem        numeric(1) DEFAULT 0,
  informar_layout_reprocesso     numeric(1) DEFAULT 0,
  impressao_automatica_producao  numeric(1) DEFAULT 0,
  impressao_automatica_miudos    numeric(1) DEFAULT 0,
  impressao_automatica_tendal    numeric(1) DEFAULT 0,
  sql_carne_com_osso             text,
  utiliza_estocagem_producao     numeric(1) DEFAULT 0,
  utiliza_estocagem_miudos       numeric(1) DEFAULT 0,
  tipo_mov_industrializado       numeric,
  tara_carretilha                numeric(12,3) DEFAULT 0,
  tara_gancheira                 numeric(12,3) DEFAULT 0,
  desmontar_pallet_ler_etq_exp   numeric(1) DEFAULT 0,
  imprime_lote_abate_testeira    numeric(1) DEFAULT 0,
  utiliza_controle_paradas       numeric(1) DEFAULT 0,
  tempo_ocioso_ctrl_paradas      numeric,
  utiliza_controle_producao      numeric(1) DEFAULT 0,
  id_motivo_estorno              numeric,
  limite_tempo_estorno_etiqueta  numeric,
  utiliza_coleta_amostra_lote    numeric(1) DEFAULT 0,
  quantidade_segunda_via         numeric DEFAULT 1,
  quantidade_max_etiq_multipla   numeric,
  layout_pallet_homogeneo        numeric REFERENCES zelor_ven.layout_exp,
  confirmar_produto_saida_prod   numeric(1) DEFAULT 0,
  codigo_barras_padrao           text,
  dias_limite_producao           numeric,
  producao_por_local             numeric(1) DEFAULT 0,
  id_tabela_pcp                  numeric
);

CREATE TABLE IF NOT EXISTS zelor_pcp.local_producao (
  id_local_producao  numeric PRIMARY KEY,
  id_parametros      numeric NOT NULL REFERENCES zelor_pcp.parametros,
  descricao          text NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.local_producao_usuario (
  id_local_producao  numeric NOT NULL REFERENCES zelor_pcp.local_producao,
  id_parametros      numeric NOT NULL REFERENCES zelor_pcp.parametros,
  usuario            text    NOT NULL,
  PRIMARY KEY (id_local_producao, usuario)
);

-- Scale models.
CREATE TABLE IF NOT EXISTS zelor_pcp.balanca (
  id_balanca                  numeric PRIMARY KEY,
  nome_modelo_balanca         text NOT NULL,
  rotina                      text,
  forma_envio_peso            numeric,
  posicao_inicio_seq_pesagem  numeric,
  tamanho_seq_pesagem         numeric
);

-- Device settings of one workstation (ESTACAO) of one company.
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_balanca (
  id_parametro_balanca            numeric PRIMARY KEY,
  codigo_empresa                  numeric NOT NULL REFERENCES zelor_fis.empresa,
  estacao                         text NOT NULL,
  nome_alias                      text,
  balanca                         text,
  porta                           text,
  bits_segundos                   numeric,
  bits_dados                      numeric,
  bits_parada                     numeric,
  paridade                        text,
  controle_fluxo                  text,
  inicio_string                   numeric,
  fim_string                      numeric,
  tamanho_string                  numeric,
  posicoes_peso                   numeric,
  posicoes_estab                  numeric,
  caracter_estab                  text,
  caracter_zerada                 text,
  mascara_string_peso             text,
  numero_decimais                 numeric,
  casas_decimais_arredonda_peso   numeric,
  intervalo_peso                  numeric,
  sleep                           numeric,
  armazena_buffer                 numeric(1),
  quantidade_verificacao_peso     numeric,
  variacao_verificacao_peso       numeric,
  utiliza_estabilizacao_balanca   numeric(1),
  utiliza_estabilizacao_balancao  numeric(1),
  trocar_prod_balanca_zerada      numeric(1) DEFAULT 0,
  terminal_sem_porta_serial       numeric(1) DEFAULT 0,
  terminal_dif                    numeric(1) DEFAULT 0,
  tipo_leitor                     text,
  porta_leitor                    text,
  bits_segundos_leitor            numeric,
  bits_dados_leitor               numeric,
  bits_parada_leitor              numeric,
  paridade_leitor                 text,
  controle_fluxo_leitor           text,
  string_inicio_leitor            text,
  string_fim_leitor               text,
  enviar_feedback_leitor_serial   numeric(1) DEFAULT 0,
  ativa_leitor_2                  numeric(1) DEFAULT 0,
  tipo_leitor_2                   text,
  porta_leitor_2                  text,
  bits_segundos_leitor_2          numeric,
  bits_dados_leitor_2             numeric,
  bits_parada_leitor_2            numeric,
  paridade_leitor_2               text,
  controle_fluxo_leitor_2         text,
  string_inicio_leitor_2          text,
  string_fim_leitor_2             text,
  tamanho_string_leitor_2         numeric,
  env_feedback_leitor_serial_2    numeric(1) DEFAULT 0,
  utiliza_leitor_ph               numeric(1) DEFAULT 0,
  tipo_leitor_ph                  text,
  porta_leitor_ph                 text,
  bits_segundos_leitor_ph         numeric,
  bits_dados_leitor_ph            numeric,
  bits_parada_leitor_ph           numeric,
  paridade_leitor_ph              text,
  controle_fluxo_leitor_ph        text,
  string_inicio_leitor_ph         text,
  string_fim_leitor_ph            text,
  posicao_inicio_medicao_ph       numeric,
  tamanho_medicao_ph              numeric,
  numero_decimais_medicao_ph      numeric,
  equip_clas_utiliza              numeric(1) DEFAULT 0,
  equip_clas_porta                text,
  equip_clas_bits_segundos        numeric,
  equip_clas_bits_dados           numeric,
  equip_clas_bits_parada          numeric,
  equip_clas_paridade             text,
  equip_clas_controle_fluxo       text,
  equip_clas_carc_ini_str         text,
  equip_clas_carc_fim_str         text,
  equip_clas_confirmacao_auto     numeric(1) DEFAULT 0,
  equip_clas_inicio_lombo         numeric,
  equip_clas_tamanho_lombo        numeric,
  equip_clas_inicio_toucinho      numeric,
  equip_clas_tamanho_toucinho     numeric,
  equip_clas_inicio_pcm           numeric,
  equip_clas_tamanho_pcm          numeric,
  utiliza_rfid                    numeric(1) DEFAULT 0,
  porta_impressora_1              text,
  porta_impressora_2              text,
  resolucao_impressora_zebra      text DEFAULT '1',
  usa_spool_impressao_etiqueta    numeric(1) DEFAULT 0,
  -- The network printer destination that once answered the status query at this workstation:
  -- later processes expect it to answer every time.
  impressora_com_estado           text,
  UNIQUE (codigo_empresa, estacao)
);

-- Every change of a workstation's label printer port: who changed which workstation's port from
-- what to what. Written only by the routine that stores the port.
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_balanca_porta_alteracao (
  id_parametro_balanca  numeric NOT NULL,
  estacao               text NOT NULL,
  porta_anterior        text,
  porta_nova            text NOT NULL,
  usuario               text NOT NULL DEFAULT session_user,
  data                  timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS parametro_balanca_porta_alteracao_estacao
  ON zelor_pcp.parametro_balanca_porta_alteracao (id_parametro_balanca, data);

-- The scales of a workstation; each non-empty column overrides the workstation's setting.
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_balanca_item (
  id_parametro_balanca_item      numeric PRIMARY KEY,
  id_parametro_balanca           numeric NOT NULL REFERENCES zelor_pcp.parametro_balanca ON DELETE CASCADE,
  id_balanca                     numeric REFERENCES zelor_pcp.balanca,
  descricao_balanca              text,
  padrao                         numeric(1) DEFAULT 0,
  comunicacao                    text CHECK (comunicacao IN ('S','I')),
  ip                             text,
  ip_porta                       numeric,
  porta                          text,
  detectar_porta_serial          numeric(1) DEFAULT 0,
  bits_segundos                  numeric,
  bits_dados                     numeric,
  bits_parada                    numeric,
  paridade                       text,
  controle_fluxo                 text,
  inicio_string                  numeric,
  fim_string                     numeric,
  tamanho_string                 numeric,
  tamanho_buffer                 numeric,
  posicoes_peso                  numeric,
  posicoes_estab                 numeric,
  caracter_estab                 text,
  caracter_zerada                text,
  mascara_string_peso            text,
  numero_decimais                numeric,
  casas_decimais_arredonda_peso  numeric,
  intervalo_peso                 numeric,
  sleep                          numeric,
  armazena_buffer                numeric(1),
  quantidade_verificacao_peso    numeric,
  variacao_verificacao_peso      numeric,
  utiliza_estabilizacao_balanca  numeric(1),
  forma_envio_peso               numeric,
  comando_leitura_balanca        numeric,
  protocolo_captura_peso         numeric DEFAULT 0,
  posicao_inicio_seq_pesagem     numeric,
  tamanho_seq_pesagem            numeric
);

-- Which workstation serves which line process, and which products it makes there.
CREATE TABLE IF NOT EXISTS zelor_pcp.linha_producao_proc_terminal (
  id_linha_producao_proc_term  numeric PRIMARY KEY,
  id_linha_producao_processo   numeric REFERENCES zelor_pcp.linha_producao_processo,
  id_parametro_balanca         numeric NOT NULL REFERENCES zelor_pcp.parametro_balanca,
  tipo                         text NOT NULL   -- 'E' entry, 'S' exit
);

CREATE TABLE IF NOT EXISTS zelor_pcp.linha_proc_terminal_produto (
  id_linha_producao_proc_term  numeric NOT NULL REFERENCES zelor_pcp.linha_producao_proc_terminal,
  sequencial_produto           numeric NOT NULL REFERENCES zelor_ven.produto,
  PRIMARY KEY (id_linha_producao_proc_term, sequencial_produto)
);

-- Lot kinds a box can be produced under, and the users allowed to use each.
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_lote (
  id_parametro_lote      numeric PRIMARY KEY,
  codigo_empresa         numeric NOT NULL REFERENCES zelor_fis.empresa,
  descricao              text,
  numero_lote            numeric NOT NULL,
  operacao               text,
  origem                 text,
  amostra                numeric(1) DEFAULT 0,
  retorno_materia_prima  numeric(1) DEFAULT 0,
  sobra_producao         numeric(1) DEFAULT 0,
  valida_peso            numeric(1) DEFAULT 0,
  valida_qtde_peca       numeric(1) DEFAULT 0,
  UNIQUE (codigo_empresa, numero_lote, origem, operacao)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_lote_usuario (
  id_parametro_lote  numeric NOT NULL REFERENCES zelor_pcp.parametro_lote,
  usuario            text    NOT NULL,
  PRIMARY KEY (id_parametro_lote, usuario)
);

-- Box-number format of a company.
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_numero_etiqueta (
  codigo_empresa        numeric PRIMARY KEY REFERENCES zelor_fis.empresa,
  imprime_empresa       numeric(1) DEFAULT 0,
  formato_numero_caixa  text
);

-- Who may reverse labels (T all, U only the last) and how the label is read.
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_usuario_estorno (
  codigo_empresa          numeric NOT NULL REFERENCES zelor_fis.empresa,
  usuario                 text    NOT NULL,
  tipo_permissao_estorno  text,
  forma_leitura           text,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.motivo_estorno_producao (
  id_motivo_estorno  numeric PRIMARY KEY,
  descricao          text NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.motivo_segunda_via (
  id_motivo_segunda_via  numeric PRIMARY KEY,
  descricao              text NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.recipiente_industrial (
  id_recipiente_industrial  numeric PRIMARY KEY,
  codigo                    numeric NOT NULL,
  descricao                 text,
  peso                      numeric(12,3) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_codigo_barras (
  id_parametro_codigo_barras  numeric PRIMARY KEY,
  campo_chave                 numeric NOT NULL,
  descricao                   text
);

CREATE TABLE IF NOT EXISTS zelor_pcp.item_parametro_codigo_barras (
  id_item_parametro_codigo_barras  numeric PRIMARY KEY,
  id_parametro_codigo_barras       numeric NOT NULL REFERENCES zelor_pcp.parametro_codigo_barras,
  coluna_relacionada               text NOT NULL,
  posicao                          numeric NOT NULL,
  qtd_digitos                      numeric NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.pacote_grf (
  id_pacote_grf  numeric PRIMARY KEY,
  descricao      text NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.arquivos_grf (
  id_arquivos_grf  numeric PRIMARY KEY,
  id_pacote_grf    numeric NOT NULL REFERENCES zelor_pcp.pacote_grf,
  nome_arquivo     text NOT NULL,
  arquivo          text
);

CREATE TABLE IF NOT EXISTS zelor_pcp.arquivos_grf_impressao (
  id_arquivos_grf_impressao  numeric PRIMARY KEY,
  id_arquivos_grf            numeric REFERENCES zelor_pcp.arquivos_grf,
  nome_arquivo               text,
  descricao_pacote           text,
  data_impressao             timestamp,
  usuario_impressao          text,
  estacao_trabalho           text,
  porta_impressao            text
);

CREATE TABLE IF NOT EXISTS zelor_pcp.categoria_parada (
  id_categoria_parada  numeric PRIMARY KEY,
  descricao            text NOT NULL
);

CREATE TABLE IF NOT EXISTS zelor_pcp.categoria_parada_motivo (
  id_categoria_parada_motivo  numeric PRIMARY KEY,
  id_categoria_parada         numeric NOT NULL REFERENCES zelor_pcp.categoria_parada,
  descricao                   text NOT NULL
);

-- Yield families: groups of products, the raw materials of a family, and compositions.
CREATE TABLE IF NOT EXISTS zelor_pcp.familia (
  id_familia  numeric PRIMARY KEY,
  descricao   text
);

CREATE TABLE IF NOT EXISTS zelor_pcp.grupo (
  id_grupo    numeric PRIMARY KEY,
  id_familia  numeric REFERENCES zelor_pcp.familia,
  descricao   text
);

CREATE TABLE IF NOT EXISTS zelor_pcp.familia_materia_prima (
  id_familia       numeric NOT NULL REFERENCES zelor_pcp.familia,
  codigo_material  numeric NOT NULL REFERENCES zelor_mat.material,
  PRIMARY KEY (id_familia, codigo_material)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.familia_composicao_produto (
  id_familia          numeric REFERENCES zelor_pcp.familia,
  id_grupo            numeric REFERENCES zelor_pcp.grupo,
  sequencial_produto  numeric REFERENCES zelor_ven.produto,
  quantidade          numeric
);

CREATE TABLE IF NOT EXISTS zelor_pcp.grupo_materia_prima (
  id_grupo            numeric NOT NULL REFERENCES zelor_pcp.grupo,
  sequencial_produto  numeric NOT NULL REFERENCES zelor_ven.produto,
  codigo_material     numeric REFERENCES zelor_mat.material,
  PRIMARY KEY (id_grupo, sequencial_produto)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.ficha_tecnica_item (
  id_ficha_tecnica  numeric NOT NULL,
  codigo_material   numeric NOT NULL REFERENCES zelor_mat.material,
  especie           text,
  PRIMARY KEY (id_ficha_tecnica, codigo_material)
);

CREATE TABLE IF NOT EXISTS zelor_pcp.parametros_produto_retorno (
  id_parametros                numeric NOT NULL REFERENCES zelor_pcp.parametros,
  sequencial_produto           numeric NOT NULL REFERENCES zelor_ven.produto,
  tipo_peca_retorno            text,
  retorno_mp_etiqueta_por_peca numeric(1) DEFAULT 0
);
