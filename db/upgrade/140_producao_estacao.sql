-- The workstations' figures, kept by the server (db/schema/060_pcp_producao.sql and
-- db/schema/088_producao_estacao.sql): boxes and net kilograms per order and workstation, and
-- per workstation.
CREATE TABLE IF NOT EXISTS zelor_pcp.producao_estacao_ordem (
  id_tabela_pcp  numeric NOT NULL,
  nome_terminal  text NOT NULL,
  caixas         bigint NOT NULL DEFAULT 0,
  peso           numeric(15,3) NOT NULL DEFAULT 0,
  PRIMARY KEY (id_tabela_pcp, nome_terminal)
);
CREATE TABLE IF NOT EXISTS zelor_pcp.producao_estacao (
  nome_terminal  text PRIMARY KEY,
  caixas         bigint NOT NULL DEFAULT 0,
  peso           numeric(15,3) NOT NULL DEFAULT 0
);

-- The trigger that keeps them comes first, in this same transaction: its lock keeps new boxes,
-- reversals and deletions of boxes waiting (reads go on) until the boxes already there are
-- counted below, so that no box is counted twice or missed. Only the orders still running are
-- counted, through the summary's index: they are what the screens show, and the lock lasts
-- as long as their boxes take to read, never a pass over the years of boxes. A closed order
-- that is opened again counts from its next box.
\ir ../schema/088_producao_estacao.sql
INSERT INTO zelor_pcp.producao_estacao_ordem (id_tabela_pcp, nome_terminal, caixas, peso)
SELECT le.id_tabela_pcp, coalesce(le.nome_terminal, ''), count(*), coalesce(sum(le.peso), 0)
  FROM zelor_pcp.tabela_pcp t
  JOIN zelor_pcp.lote_entrada le ON le.id_tabela_pcp = t.id_tabela_pcp
 WHERE t.situacao = 'A' AND le.estorno = 0 AND coalesce(le.cancelado, 0) = 0
 GROUP BY le.id_tabela_pcp, coalesce(le.nome_terminal, '')
ON CONFLICT (id_tabela_pcp, nome_terminal) DO UPDATE SET caixas = excluded.caixas, peso = excluded.peso;
