-- A pre-label makes one box: a unique index on the pre-labels that hold a box, built without
-- holding up the stations. Pre-labels already on more than one box cannot be settled here (which
-- box keeps it is the plant's call): they are listed, and the step waits for the next upgrade.
SELECT coalesce(string_agg(format('pre-label %s: boxes %s', d.id_pre_etiqueta, d.caixas), E'\n' ORDER BY d.id_pre_etiqueta), '') AS duplicadas
  FROM (SELECT pa.id_pre_etiqueta, string_agg(coalesce(le.numero_caixa, pa.id_lote_entrada::text), ', ' ORDER BY pa.id_lote_entrada) AS caixas
          FROM zelor_pcp.producao_automatica pa
          LEFT JOIN zelor_pcp.lote_entrada le ON le.id_lote_entrada = pa.id_lote_entrada
         WHERE pa.id_lote_entrada IS NOT NULL AND pa.id_pre_etiqueta IS NOT NULL
         GROUP BY pa.id_pre_etiqueta
        HAVING count(*) > 1) d \gset
SELECT :'duplicadas' <> '' AS etapa_adiada \gset
\if :etapa_adiada
\warn 'install-schema: these pre-labels are each on more than one box; reverse or cancel the extra boxes, then run the upgrade again:'
\warn :duplicadas
\else
-- An index left invalid by an interrupted build is built again.
SELECT EXISTS (SELECT 1 FROM pg_index
                WHERE indexrelid = to_regclass('zelor_pcp.producao_automatica_pre_etiqueta_caixa') AND NOT indisvalid) AS indice_invalido \gset
\if :indice_invalido
DROP INDEX CONCURRENTLY zelor_pcp.producao_automatica_pre_etiqueta_caixa;
\endif
CREATE UNIQUE INDEX CONCURRENTLY IF NOT EXISTS producao_automatica_pre_etiqueta_caixa
  ON zelor_pcp.producao_automatica (id_pre_etiqueta) WHERE id_lote_entrada IS NOT NULL;
\endif
