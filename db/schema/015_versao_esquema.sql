-- The schema's version: the upgrade steps of db/upgrade that this database holds, one row a
-- step (its file name). A fresh install records every step of its release as applied with it;
-- scripts/install-schema.sh applies the steps not yet recorded to an existing database, in
-- order, and records each one as it commits. A database without this table was installed before
-- versions existed (the base version) and holds none of the steps. The version of a database is
-- its highest step number.
CREATE TABLE IF NOT EXISTS zelor.etapa_esquema (
  etapa        text        PRIMARY KEY CHECK (etapa ~ '^[0-9]{3}_[a-z0-9_]+(\.notx)?\.sql$'),
  aplicada_em  timestamptz NOT NULL DEFAULT now(),
  -- 'instalação': came with a fresh install; 'atualização': applied by an upgrade.
  forma        text        NOT NULL CHECK (forma IN ('instalação', 'atualização'))
);
