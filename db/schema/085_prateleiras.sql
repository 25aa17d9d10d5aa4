-- Shelf placement of a new box, as one server call (it commits with its statement). Stations
-- place boxes at the same moment: an advisory lock serialises the placements, so two boxes
-- never take the same free slot and no box is overwritten in its slot.
--   tipo 'P': the shelves of the product; 'A': the loose shelves; anything else places nothing.
-- When some candidate shelf has its last slot occupied, the lowest free order of each shelf is
-- filled first (gaps); otherwise the next order after the highest occupied one.
-- The box is named by its id: box numbers repeat (every exempt box is ISENTO).
DROP FUNCTION IF EXISTS zelor_pcp.pkg_prateleira_endereca(text, numeric, text);
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_prateleira_endereca(
  p_tipo_prateleira text, p_sequencial_produto numeric, p_id_lote_entrada numeric) RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_caixa    numeric;
  v_slot     numeric;
  v_lacunas  boolean;
  v_ordem    numeric;
BEGIN
  IF p_tipo_prateleira NOT IN ('P', 'A') THEN
    RETURN NULL;
  END IF;
  PERFORM pg_advisory_xact_lock(hashtext('zelor_pcp.item_prateleira'));
  -- Runs with its owner's rights (the slots take no plain writes from the stations); it fills
  -- only a free slot, with a box that exists.
  SELECT id_lote_entrada INTO v_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = p_id_lote_entrada;
  IF v_caixa IS NULL THEN
    RETURN NULL;
  END IF;

  CREATE TEMP TABLE IF NOT EXISTS candidatas (id_prateleira numeric, corredor numeric, numero_prateleira numeric) ON COMMIT DROP;
  DELETE FROM candidatas;
  INSERT INTO candidatas
  SELECT pa.id_prateleira, pa.corredor, pa.numero_prateleira
    FROM zelor_pcp.prateleira pa
   WHERE (p_tipo_prateleira = 'P' AND pa.sequencial_produto = p_sequencial_produto)
      OR (p_tipo_prateleira = 'A' AND pa.sequencial_produto IS NULL);

  -- Some candidate shelf has its last slot (highest id) occupied: fill gaps.
  SELECT EXISTS (
    SELECT 1 FROM candidatas c
     WHERE (SELECT i.id_lote_entrada FROM zelor_pcp.item_prateleira i
             WHERE i.id_prateleira = c.id_prateleira ORDER BY i.id_item_prateleira DESC LIMIT 1) IS NOT NULL)
    INTO v_lacunas;

  IF v_lacunas THEN
    SELECT i.id_item_prateleira INTO v_slot
      FROM candidatas c
      JOIN zelor_pcp.item_prateleira i ON i.id_prateleira = c.id_prateleira
     WHERE i.id_lote_entrada IS NULL
       AND i.ordem = (SELECT min(f.ordem) FROM zelor_pcp.item_prateleira f
                       WHERE f.id_prateleira = c.id_prateleira AND f.id_lote_entrada IS NULL)
     ORDER BY c.corredor, c.numero_prateleira, i.id_item_prateleira
     LIMIT 1;
  ELSE
    SELECT coalesce(max(i.ordem), 0) + 1 INTO v_ordem
      FROM candidatas c JOIN zelor_pcp.item_prateleira i ON i.id_prateleira = c.id_prateleira
     WHERE i.id_lote_entrada IS NOT NULL;
    SELECT i.id_item_prateleira INTO v_slot
      FROM candidatas c
      JOIN zelor_pcp.item_prateleira i ON i.id_prateleira = c.id_prateleira
     WHERE i.id_lote_entrada IS NULL AND i.ordem = v_ordem
     ORDER BY c.corredor, c.numero_prateleira, i.id_item_prateleira
     LIMIT 1;
  END IF;

  IF v_slot IS NULL THEN
    RETURN NULL;  -- no free slot: nothing happens
  END IF;
  UPDATE zelor_pcp.item_prateleira SET id_lote_entrada = v_caixa
   WHERE id_item_prateleira = v_slot AND id_lote_entrada IS NULL;
  RETURN v_slot;
END $$;
GRANT EXECUTE ON FUNCTION zelor_pcp.pkg_prateleira_endereca(text, numeric, numeric) TO zelor_user;
