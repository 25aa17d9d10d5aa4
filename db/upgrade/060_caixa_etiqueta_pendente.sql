-- A box carries whether its label is still pending and the session that recorded it. Both
-- columns are added without rewriting the box table: a constant default, and a default for new
-- rows set apart (boxes recorded before this step have no recording session, so no run may
-- cancel them: they go through the reversal).
ALTER TABLE zelor_pcp.lote_entrada ADD COLUMN IF NOT EXISTS etiqueta_pendente numeric(1) NOT NULL DEFAULT 0;
ALTER TABLE zelor_pcp.lote_entrada ADD COLUMN IF NOT EXISTS sessao_criacao text;
ALTER TABLE zelor_pcp.lote_entrada ALTER COLUMN sessao_criacao SET DEFAULT zelor.sessao_atual();

CREATE TABLE IF NOT EXISTS zelor_pcp.numero_caixa_descartado (
  numero_caixa   text NOT NULL,
  motivo         text NOT NULL,
  nome_terminal  text,
  usuario        text NOT NULL DEFAULT session_user,
  data           timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS numero_caixa_descartado_numero ON zelor_pcp.numero_caixa_descartado (numero_caixa);
