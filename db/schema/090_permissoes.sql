-- Privileges of the working role on everything the station reads, writes and calls. The
-- session-key cleanup keeps its owner's rights; nothing else runs with elevated rights.
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['zelor','zelor_pcp','zelor_ven','zelor_mat','zelor_pec','zelor_fis','zelor_fin','zelor_rh'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO zelor_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO zelor_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO zelor_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO zelor_user', s);
  END LOOP;
END $$;
GRANT SELECT ON public.dual TO PUBLIC;
-- Error texts and company permissions are maintained by the back office, not by the station.
REVOKE INSERT, UPDATE, DELETE ON zelor.mensagem_erro, zelor.empresas_permitidas FROM zelor_user;
-- The session-private rows are reached only through their views, which show a session its own
-- rows; the tables behind them stay closed to the working role.
REVOKE ALL ON zelor.clausula_in_dados, zelor.zelor_session_dados,
              zelor_fis.inconsistencia_contabilizacao_dados FROM zelor_user;
