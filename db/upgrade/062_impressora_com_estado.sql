-- The network printer that once answered a workstation's status query, remembered across
-- processes.
ALTER TABLE zelor_pcp.parametro_balanca ADD COLUMN IF NOT EXISTS impressora_com_estado text;
