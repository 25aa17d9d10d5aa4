-- Master data: companies, customers, employees, products, packaging, layouts, materials and
-- warehouses.

CREATE TABLE IF NOT EXISTS zelor_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    text NOT NULL,
  sif             text
);

-- Accounting inconsistencies belong to the session that recorded them (the error dialog lists
-- and then empties them): hidden session key behind a view of the table's own name.
CREATE TABLE IF NOT EXISTS zelor_fis.inconsistencia_contabilizacao_dados (
  sessao          text NOT NULL DEFAULT zelor.sessao_atual(),
  codigo_empresa  numeric,
  data            timestamp,
  chave           text,
  especie         text,
  documento       text,
  descricao_erro  text
);
CREATE INDEX IF NOT EXISTS inconsistencia_contabilizacao_sessao
  ON zelor_fis.inconsistencia_contabilizacao_dados (sessao);
CREATE OR REPLACE VIEW zelor_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM zelor_fis.inconsistencia_contabilizacao_dados
   WHERE sessao = zelor.sessao_atual();

CREATE TABLE IF NOT EXISTS zelor_fin.cliente (
  codigo_cliente  numeric PRIMARY KEY,
  razao_social    text NOT NULL
);

-- Employees, keyed by database user name (upper case), with their label rights (1 = allowed).
CREATE TABLE IF NOT EXISTS zelor_rh.funcionario (
  username                       text PRIMARY KEY,
  nome                           text,
  utiliza_peso_padrao            numeric(1) DEFAULT 0,
  permite_impressao_2_via        numeric(1) DEFAULT 0,
  permite_reimpressao_etiqueta   numeric(1) DEFAULT 0,
  permite_reimpressao_etiquetas  numeric(1) DEFAULT 0,
  permite_alterar_data_impressa  numeric(1) DEFAULT 0,
  permite_alterar_lote_imp_eqta  numeric(1) DEFAULT 0,
  solicita_senha_altera_lote     numeric(1) DEFAULT 0,
  imprimir_etiqueta_desossa      numeric(1) DEFAULT 0,
  imprimir_etiqueta_embutidos    numeric(1) DEFAULT 0,
  imprimir_etiqueta_miudos       numeric(1) DEFAULT 0,
  imprimir_etiqueta_tendal       numeric(1) DEFAULT 0,
  imprimir_etiq_industrializado  numeric(1) DEFAULT 0
);

-- Label and export layouts.
CREATE TABLE IF NOT EXISTS zelor_ven.layout_exp (
  id_layout_exp            numeric PRIMARY KEY,
  codigo_empresa           numeric REFERENCES zelor_fis.empresa,
  descricao                text NOT NULL,
  tipo                     text,
  prefixo                  text,
  extensao                 text,
  id_idioma                numeric,
  ativo                    numeric(1) DEFAULT 1,
  novo_layout              numeric(1),
  sql                      text,
  layout_etiqueta          text,
  layout_etiqueta_300dpi   text,
  layout_etiqueta_600dpi   text,
  data_utilizacao          timestamp
);

CREATE TABLE IF NOT EXISTS zelor_ven.layout_exp_registro (
  id_layout_exp_registro  numeric PRIMARY KEY,
  id_layout_exp           numeric NOT NULL REFERENCES zelor_ven.layout_exp ON DELETE CASCADE,
  ordem                   numeric NOT NULL,
  fixo                    numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_ven.layout_exp_campo (
  id_layout_exp_campo     numeric PRIMARY KEY,
  id_layout_exp_registro  numeric NOT NULL REFERENCES zelor_ven.layout_exp_registro ON DELETE CASCADE,
  ordem                   numeric NOT NULL,
  tipo                    text,
  formato                 text,
  tamanho                 numeric,
  conteudo                text,
  nome                    text,
  elimina_espaco_vazio    numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_ven.linha (
  sequencial_linha  numeric PRIMARY KEY,
  descricao         text,
  origem            text
);

CREATE TABLE IF NOT EXISTS zelor_ven.embalagem (
  id_embalagem                numeric PRIMARY KEY,
  descricao                   text,
  peso                        numeric(12,3) DEFAULT 0,
  utiliza_embalagem_plastica  numeric(1) DEFAULT 0,
  peso_embalagem_plastica     numeric(12,3) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_mat.almoxarifado (
  codigo_almoxarifado  numeric PRIMARY KEY,
  codigo_empresa       numeric NOT NULL REFERENCES zelor_fis.empresa,
  descricao            text
);

CREATE TABLE IF NOT EXISTS zelor_mat.endereco_almoxarifado (
  id_endereco_almoxarifado  numeric PRIMARY KEY,
  codigo_almoxarifado       numeric NOT NULL REFERENCES zelor_mat.almoxarifado,
  codigo_empresa            numeric REFERENCES zelor_fis.empresa,
  id_camara                 numeric,
  descricao                 text
);

CREATE TABLE IF NOT EXISTS zelor_mat.parametro_materiais (
  codigo_empresa        numeric PRIMARY KEY REFERENCES zelor_fis.empresa,
  dias_futuros_estoque  numeric DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_mat.material (
  codigo_material      numeric PRIMARY KEY,
  descricao            text,
  codigo_almoxarifado  numeric REFERENCES zelor_mat.almoxarifado,
  id_layout_exp        numeric REFERENCES zelor_ven.layout_exp
);

CREATE TABLE IF NOT EXISTS zelor_mat.historico_bloqueio_material (
  id_historico_bloqueio_material  numeric PRIMARY KEY,
  codigo_material                 numeric NOT NULL REFERENCES zelor_mat.material,
  tipo                            text NOT NULL,   -- 'B' blocked, 'D' released
  data                            timestamp DEFAULT localtimestamp(0),
  motivo                          text
);

CREATE TABLE IF NOT EXISTS zelor_mat.tipo_movimentacao (
  codigo_tipo_movimentacao  numeric PRIMARY KEY,
  descricao                 text,
  codigo_especie            text
);

CREATE TABLE IF NOT EXISTS zelor_ven.produto (
  sequencial_produto            numeric PRIMARY KEY,
  codigo_produto                numeric NOT NULL UNIQUE,
  codigo_material               numeric REFERENCES zelor_mat.material,
  descricao                     text NOT NULL,
  descricao_ministerio          text,
  codigo_barra                  text,
  codigo_unidade_medida         text,
  id_embalagem                  numeric REFERENCES zelor_ven.embalagem,
  quantidade_embalagem          numeric,
  embalagem_individual          numeric,
  embalagem_coletiva            numeric,
  especie_volume                text,
  peso_liquido                  numeric(12,3),
  peso_bruto                    numeric(12,3),
  permite_peso_padrao           numeric(1) DEFAULT 0,
  tipo_peso_padrao              text,
  valida_producao_peso_padrao   numeric(1) DEFAULT 0,
  variacao_peso_padrao_minimo   numeric(12,3),
  variacao_peso_padrao_maximo   numeric(12,3),
  tipo_classificacao            text,
  utiliza_gancheira             numeric(1) DEFAULT 0,
  tara_gancheira                numeric(12,3),
  tara_carretilha               numeric(12,3),
  utiliza_recipiente_industrial numeric(1) DEFAULT 0,
  tara_vara                     numeric(12,3),
  quantidade_minima_pecas       numeric,
  quantidade_maxima_pecas       numeric,
  dias_validade                 numeric,
  calcula_validade_sobre        text,
  utiliza_pre_pesagem           numeric(1) DEFAULT 0,
  tipo_peca                     text,
  id_grupo                      numeric,
  id_ficha_tecnica              numeric,
  sequencial_linha              numeric REFERENCES zelor_ven.linha,
  registro_rotulo               text,
  codigo_almoxarifado           numeric REFERENCES zelor_mat.almoxarifado,
  imprimir_etiqueta_producao    numeric(1) DEFAULT 1,
  exige_etiqueta_interna        numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_ven.produto_ean (
  sequencial_produto  numeric NOT NULL REFERENCES zelor_ven.produto,
  codigo_ean          text    NOT NULL,
  codigo_empresa      numeric NOT NULL REFERENCES zelor_fis.empresa,
  padrao              text    NOT NULL DEFAULT '13',
  PRIMARY KEY (codigo_empresa, codigo_ean)
);

-- Product descriptions per label language.
CREATE TABLE IF NOT EXISTS zelor_ven.produto_pcp (
  sequencial_produto  numeric NOT NULL REFERENCES zelor_ven.produto,
  id_idioma           numeric NOT NULL,
  descricao           text    NOT NULL,
  PRIMARY KEY (sequencial_produto, id_idioma)
);

CREATE TABLE IF NOT EXISTS zelor_ven.layout_exp_grf (
  id_layout_exp  numeric NOT NULL REFERENCES zelor_ven.layout_exp ON DELETE CASCADE,
  id_pacote_grf  numeric NOT NULL,
  PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

CREATE TABLE IF NOT EXISTS zelor_ven.recepcao_produto (
  id_recepcao_produto    numeric PRIMARY KEY,
  data_recepcao          timestamp,
  certificado_sanitario  text,
  tipo_certificado       text
);
