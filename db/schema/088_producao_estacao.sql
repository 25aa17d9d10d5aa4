-- The figures of each workstation (zelor_pcp.producao_estacao_ordem and producao_estacao), kept
-- by the server: every box recorded, reversed, cancelled or deleted moves them, whoever wrote
-- the box. The working role cannot write them; the trigger runs with its owner's rights.
CREATE OR REPLACE FUNCTION zelor_pcp.lote_entrada_conta_estacao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_linhas record;
BEGIN
  IF TG_OP = 'UPDATE'
     AND (OLD.estorno, OLD.cancelado, OLD.peso, OLD.id_tabela_pcp, OLD.nome_terminal)
         IS NOT DISTINCT FROM (NEW.estorno, NEW.cancelado, NEW.peso, NEW.id_tabela_pcp, NEW.nome_terminal) THEN
    RETURN NULL;
  END IF;
  -- The old row leaves the figures and the new one enters them, each only while it counts.
  FOR v_linhas IN
    SELECT -1 AS caixas, -coalesce(OLD.peso, 0) AS peso, OLD.id_tabela_pcp AS ordem, coalesce(OLD.nome_terminal, '') AS terminal
     WHERE TG_OP <> 'INSERT' AND OLD.estorno = 0 AND coalesce(OLD.cancelado, 0) = 0
    UNION ALL
    SELECT 1, coalesce(NEW.peso, 0), NEW.id_tabela_pcp, coalesce(NEW.nome_terminal, '')
     WHERE TG_OP <> 'DELETE' AND NEW.estorno = 0 AND coalesce(NEW.cancelado, 0) = 0
  LOOP
    IF v_linhas.ordem IS NOT NULL THEN
      INSERT INTO zelor_pcp.producao_estacao_ordem AS c (id_tabela_pcp, nome_terminal, caixas, peso)
      VALUES (v_linhas.ordem, v_linhas.terminal, v_linhas.caixas, v_linhas.peso)
      ON CONFLICT (id_tabela_pcp, nome_terminal)
      DO UPDATE SET caixas = c.caixas + excluded.caixas, peso = c.peso + excluded.peso;
    END IF;
    INSERT INTO zelor_pcp.producao_estacao AS c (nome_terminal, caixas, peso)
    VALUES (v_linhas.terminal, v_linhas.caixas, v_linhas.peso)
    ON CONFLICT (nome_terminal)
    DO UPDATE SET caixas = c.caixas + excluded.caixas, peso = c.peso + excluded.peso;
  END LOOP;
  RETURN NULL;
END $$;

-- Replaced in place: a lock that lets the stations go on reading boxes, held only for this.
CREATE OR REPLACE TRIGGER lote_entrada_conta_estacao
  AFTER INSERT OR DELETE OR UPDATE OF estorno, cancelado, peso, id_tabela_pcp, nome_terminal ON zelor_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION zelor_pcp.lote_entrada_conta_estacao();
