-- The cancelled-box log found by a box's id: a box lost with a server that failed over is traced
-- there once. Built without locking writes (CONCURRENTLY, outside a transaction). A build that
-- fails leaves an invalid index behind, which IF NOT EXISTS would then skip: an interrupted run is
-- finished by dropping it (SELECT indexrelid::regclass FROM pg_index WHERE NOT indisvalid) and
-- running the step again.
CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_excluida_caixa ON zelor_pcp.lote_entrada_excluida (id_lote_entrada);
