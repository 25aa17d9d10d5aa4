-- The gross weight a box's label printed, kept with the box for its copies. No default, so adding
-- the column rewrites nothing; boxes recorded before it have none (their copies print the net
-- weight plus the box's total tare).
ALTER TABLE zelor_pcp.lote_entrada ADD COLUMN IF NOT EXISTS peso_bruto numeric(12,3);
