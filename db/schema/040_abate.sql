-- Slaughter: destinations (markets), slaughter lots, cattle purchase orders, slaughter records,
-- carcass weighings and slaughter parameters; sales orders, which point at a destination.

CREATE TABLE IF NOT EXISTS zelor_pec.destino_abate (
  id_destino_abate          numeric PRIMARY KEY,
  descricao                 text,
  tipo_destino              text,
  mercado_interno           numeric(1) DEFAULT 0,
  modelo_rastreabilidade    text,
  exige_etiqueta_interna    numeric(1) DEFAULT 0,
  lote_abate_testeira       numeric(1) DEFAULT 0,
  utiliza_controle_peca     numeric(1) DEFAULT 0,
  data_producao_data_abate  numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_pec.ordem_compra_gado (
  id_ordem_compra_gado  numeric PRIMARY KEY,
  codigo_empresa        numeric REFERENCES zelor_fis.empresa,
  data_abate            timestamp
);

CREATE TABLE IF NOT EXISTS zelor_pec.lote_abate (
  id_lote_abate         numeric PRIMARY KEY,
  numero_lote           text NOT NULL,
  sequencia             numeric,
  id_ordem_compra_gado  numeric REFERENCES zelor_pec.ordem_compra_gado
);

CREATE TABLE IF NOT EXISTS zelor_pec.registro_abate (
  id_registro_abate  numeric PRIMARY KEY,
  id_lote_abate      numeric REFERENCES zelor_pec.lote_abate,
  data_abate         timestamp
);

CREATE TABLE IF NOT EXISTS zelor_pec.carcaca_pesagem (
  id_carcaca_pesagem       numeric PRIMARY KEY,
  id_lote_abate            numeric REFERENCES zelor_pec.lote_abate,
  id_registro_abate        numeric REFERENCES zelor_pec.registro_abate,
  resultado_classificacao  text,
  peso                     numeric(12,3)
);

CREATE TABLE IF NOT EXISTS zelor_pec.parametros (
  codigo_empresa  numeric PRIMARY KEY REFERENCES zelor_fis.empresa,
  habilitado_ue   numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS zelor_ven.ordem_venda (
  id_ordem_venda    numeric PRIMARY KEY,
  codigo_cliente    numeric REFERENCES zelor_fin.cliente,
  id_destino_abate  numeric REFERENCES zelor_pec.destino_abate
);
