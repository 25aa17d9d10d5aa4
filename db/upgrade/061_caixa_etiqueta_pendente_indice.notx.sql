CREATE INDEX CONCURRENTLY IF NOT EXISTS lote_entrada_etiqueta_pendente ON zelor_pcp.lote_entrada (nome_terminal)
  WHERE etiqueta_pendente = 1;
