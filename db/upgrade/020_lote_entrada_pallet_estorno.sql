-- A reversed box leaves its pallet: the pallet it was on is kept in a column of its own.
-- No default, so adding the column rewrites nothing.
ALTER TABLE zelor_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_pallet_estorno numeric;

-- Boxes reversed before this step still point at their pallet: they leave it the same way.
-- Only reversed boxes on a pallet are touched (their rows are locked briefly, the table is not).
UPDATE zelor_pcp.lote_entrada
   SET id_pallet_estorno = id_pallet, id_pallet = NULL
 WHERE estorno = 1 AND id_pallet IS NOT NULL;
