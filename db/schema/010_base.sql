-- Schemas, the working role, the one-row DUAL view and the session key used by the rows that
-- belong to one database session.
SET client_min_messages = warning;

CREATE SCHEMA IF NOT EXISTS zelor;
CREATE SCHEMA IF NOT EXISTS zelor_pcp;
CREATE SCHEMA IF NOT EXISTS zelor_ven;
CREATE SCHEMA IF NOT EXISTS zelor_mat;
CREATE SCHEMA IF NOT EXISTS zelor_pec;
CREATE SCHEMA IF NOT EXISTS zelor_fis;
CREATE SCHEMA IF NOT EXISTS zelor_fin;
CREATE SCHEMA IF NOT EXISTS zelor_rh;

-- Every operator of the suite is a member of zelor_user, which holds the privileges on the
-- production schemas (granted in the last schema file).
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'zelor_user') THEN
    CREATE ROLE zelor_user NOLOGIN;
  END IF;
END $$;

-- FROM DUAL keeps working as written: the view lives in public, which is on every search path.
CREATE OR REPLACE VIEW public.dual AS SELECT 'X'::varchar(1) AS dummy;

-- The key of the current database session: backend pid plus backend start time, because pids
-- are reused by later sessions. It is computed once per session and kept in a session setting;
-- STABLE so that a view filtering on it evaluates it once per scan and can use an index. The
-- first computation in a session also clears the rows of sessions that have ended.
CREATE OR REPLACE FUNCTION zelor.sessao_atual() RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v text := current_setting('zelor.sessao_atual', true);
BEGIN
  IF v IS NULL OR v = '' THEN
    SELECT pg_backend_pid()::text || '@' || to_char(a.backend_start, 'YYYYMMDDHH24MISS.US')
      INTO v
      FROM pg_stat_activity a
     WHERE a.pid = pg_backend_pid();
    IF v IS NULL THEN
      RAISE EXCEPTION 'zelor.sessao_atual: the session''s own activity row is not visible';
    END IF;
    PERFORM set_config('zelor.sessao_atual', v, false);
    PERFORM zelor.limpa_sessoes_encerradas();
  END IF;
  RETURN v;
END $$;
