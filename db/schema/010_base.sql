-- Schemas, the working role, the one-row DUAL view and the session key used by the rows that
-- belong to one database session.
SET client_min_messages = warning;

-- The functions that see other sessions (the session key, the cleanup of ended sessions) run
-- with their owner's rights, and only a role that sees every session's start time computes
-- keys that match: without it, live sessions of other users would look ended and lose their
-- rows. The role installing the schema owns them, so it must be able to see them.
DO $$
BEGIN
  IF NOT (SELECT rolsuper FROM pg_roles WHERE rolname = current_user)
     AND NOT pg_has_role(current_user, 'pg_read_all_stats', 'USAGE') THEN
    RAISE EXCEPTION 'the role installing the schema (%) must be a superuser or a member of pg_read_all_stats', current_user
      USING HINT = 'GRANT pg_read_all_stats TO ' || quote_ident(current_user) || ', then install again.';
  END IF;
END $$;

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

-- The key of one database session: backend pid plus backend start time in epoch microseconds
-- (pids are reused by later sessions). Built from numbers that no session setting (time zone,
-- date style) changes, so every session computes the same key for the same backend.
CREATE OR REPLACE FUNCTION zelor.chave_sessao(p_pid integer, p_inicio timestamptz) RETURNS text
LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT p_pid::text || '@' || (extract(epoch FROM p_inicio) * 1000000)::bigint::text
$$;

-- The key of the current database session, computed from the server's own view of this backend
-- on every call: never read from a cache a session could set to adopt another session's rows.
-- Runs with its owner's rights, because a session that has switched to the working role
-- (SET ROLE) no longer sees its own start time. STABLE, so that a view filtering on it evaluates
-- it once per scan and uses the index. The first call in a session also clears the rows of
-- sessions that have ended (the setting only says the cleanup ran; faking it skips a cleanup).
CREATE OR REPLACE FUNCTION zelor.sessao_atual() RETURNS text
LANGUAGE plpgsql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v text;
BEGIN
  SELECT zelor.chave_sessao(a.pid, a.backend_start)
    INTO v
    FROM pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a;
  IF v IS NULL THEN
    RAISE EXCEPTION 'zelor.sessao_atual: the session''s own activity row is not visible';
  END IF;
  IF pg_catalog.current_setting('zelor.sessoes_limpas', true) IS DISTINCT FROM v THEN
    PERFORM pg_catalog.set_config('zelor.sessoes_limpas', v, false);
    PERFORM zelor.limpa_sessoes_encerradas();
  END IF;
  RETURN v;
END $$;
