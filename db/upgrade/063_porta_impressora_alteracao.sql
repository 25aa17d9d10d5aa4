-- The log of changes of a workstation's label printer port (the port is written only through
-- the routine that checks it and logs the change).
CREATE TABLE IF NOT EXISTS zelor_pcp.parametro_balanca_porta_alteracao (
  id_parametro_balanca  numeric NOT NULL,
  estacao               text NOT NULL,
  porta_anterior        text,
  porta_nova            text NOT NULL,
  usuario               text NOT NULL DEFAULT session_user,
  data                  timestamp NOT NULL DEFAULT localtimestamp
);
CREATE INDEX IF NOT EXISTS parametro_balanca_porta_alteracao_estacao
  ON zelor_pcp.parametro_balanca_porta_alteracao (id_parametro_balanca, data);
