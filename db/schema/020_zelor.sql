-- Suite-wide services: session rows, temporary IN lists, configuration, companies a user may
-- work in, the session's company and the operator texts of database errors.

-- Rows handed over by the host for one session, and temporary IN-list rows. Both belong to the
-- database session: the tables carry the hidden session key, and the views of the same name
-- show (and let a session change) only its own rows. The views are security barriers: a
-- caller's own conditions (and the errors they raise) never see other sessions' rows.
CREATE TABLE IF NOT EXISTS zelor.zelor_session_dados (
  sessao   text    NOT NULL DEFAULT zelor.sessao_atual(),
  name     text    NOT NULL,
  c_value  text,
  n_value  numeric
);
CREATE INDEX IF NOT EXISTS zelor_session_dados_sessao ON zelor.zelor_session_dados (sessao);

CREATE OR REPLACE VIEW zelor.zelor_session WITH (security_barrier) AS
  SELECT name, c_value, n_value
    FROM zelor.zelor_session_dados
   WHERE sessao = zelor.sessao_atual();

CREATE TABLE IF NOT EXISTS zelor.clausula_in_dados (
  sessao    text    NOT NULL DEFAULT zelor.sessao_atual(),
  chave     integer NOT NULL,
  numero    numeric,
  data      timestamp,
  caracter  text
);
CREATE INDEX IF NOT EXISTS clausula_in_dados_sessao_chave ON zelor.clausula_in_dados (sessao, chave);

CREATE OR REPLACE VIEW zelor.clausula_in WITH (security_barrier) AS
  SELECT chave, numero, data, caracter
    FROM zelor.clausula_in_dados
   WHERE sessao = zelor.sessao_atual();

-- Sessions that a station gave up (a statement unanswered past its deadline) and told to end:
-- their boxes are the station's own to settle, as those of an ended session, while the backend,
-- stopped or stuck, has not ended yet. Written only by zelor.abandona_sessao, for a session of the
-- caller's own user.
CREATE TABLE IF NOT EXISTS zelor.sessao_abandonada (
  sessao   text PRIMARY KEY,
  usuario  text NOT NULL,
  data     timestamp NOT NULL DEFAULT localtimestamp
);

-- Rows of sessions that no longer exist are removed when a new session first asks for its key.
-- Runs with the owner's rights: a session may not otherwise touch other sessions' rows.
CREATE OR REPLACE FUNCTION zelor.limpa_sessoes_encerradas() RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  vivas text[];
BEGIN
  -- Every name qualified and pg_temp searched last: a session's temporary objects can never
  -- stand in for what this owner's-rights routine reads.
  SELECT array_agg(zelor.chave_sessao(a.pid, a.backend_start))
    INTO vivas
    FROM pg_catalog.pg_stat_activity a
   WHERE a.backend_start IS NOT NULL;
  DELETE FROM zelor.clausula_in_dados WHERE sessao <> ALL (vivas);
  DELETE FROM zelor.zelor_session_dados WHERE sessao <> ALL (vivas);
  DELETE FROM zelor_fis.inconsistencia_contabilizacao_dados WHERE sessao <> ALL (vivas);
END $$;

-- Suite configuration: one row, read one column at a time by name.
CREATE TABLE IF NOT EXISTS zelor.config_zelor (
  id_config_zelor      numeric PRIMARY KEY DEFAULT 1 CHECK (id_config_zelor = 1),
  arquivo_balanca      text,
  utiliza_rendimento   numeric(1) DEFAULT 0,
  utiliza_wf_producao  numeric(1) DEFAULT 0
);

-- Companies each database user may work in.
CREATE TABLE IF NOT EXISTS zelor.empresas_permitidas (
  usuario         text    NOT NULL,
  codigo_empresa  numeric NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);

-- Operator texts for database errors: the first pattern (LIKE, case-insensitive) that matches
-- the raw text gives the text shown.
CREATE TABLE IF NOT EXISTS zelor.mensagem_erro (
  ordem     integer PRIMARY KEY,
  padrao    text NOT NULL,
  mensagem  text NOT NULL
);
