-- A new workstation: its device settings (a serial or network scale, and the label printer) under
-- the name the station's computer gives in ClientName. Run with psql as the installing role:
--
--   psql "host=db1 dbname=producao user=admin" -v estacao=ESTACAO02 -v empresa=1 \
--        -v impressora=tcp://10.0.0.21:9100 -v balanca=COM1 -f scripts/it/nova-estacao.sql
--
-- balanca is the scale's serial port (COM1 is /dev/ttyS0, or a /dev/... path) or host:port of a
-- network scale; the scale model is 'Genérica contínua' unless -v modelo='Toledo' (a model of
-- zelor_pcp.balanca). impressora is a label destination as the README lists them
-- (tcp://host:port, GENERIC, TSPRN, a file...). The serial line is 9600 8N1; change it in
-- zelor_pcp.parametro_balanca if the scale differs.
--
-- Run again for a workstation already registered, it says so and changes nothing. Every argument
-- is checked first; a missing or wrong one is named with what to pass, and psql ends with exit
-- code 3 (as for any error of a script); 0 registered or already there.
\set ON_ERROR_STOP 1
\set VERBOSITY terse
\set SHOW_CONTEXT never
\set QUIET 1
-- Only the messages below are printed (\echo and \warn); the checks' empty results are not.
\o /dev/null
\set uso 'nova-estacao: usage: psql ... -v estacao=NAME -v empresa=N -v impressora=DESTINATION -v balanca=PORT [-v modelo=MODEL] -f nova-estacao.sql'
\if :{?estacao}
\else
\warn 'nova-estacao: missing -v estacao=NAME (the workstation''s name, as its computer gives it in ClientName)'
\set falta 1
\endif
\if :{?empresa}
\else
\warn 'nova-estacao: missing -v empresa=N (the company''s number, zelor_fis.empresa)'
\set falta 1
\endif
\if :{?impressora}
\else
\warn 'nova-estacao: missing -v impressora=DESTINATION (tcp://host:9100, GENERIC, TSPRN, LPT1, a file...)'
\set falta 1
\endif
\if :{?balanca}
\else
\warn 'nova-estacao: missing -v balanca=PORT (a serial port such as COM1 or /dev/ttyUSB0, or host:port of a network scale)'
\set falta 1
\endif
\if :{?modelo}
\else
\set modelo 'Genérica contínua'
\endif
-- A failed check ends psql with a message of its own (and exit code 3).
CREATE FUNCTION pg_temp.recusa(mensagem text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION '%', mensagem;
END $$;
\if :{?falta}
SELECT pg_temp.recusa(:'uso');
\endif
BEGIN;
SELECT upper(btrim(:'estacao')) AS estacao,
       :'empresa' ~ '^[0-9]{1,9}$' AS empresa_numero,
       :'balanca' ~ '^[^/:[:space:]]+:[0-9]{1,5}$' AS rede,
       split_part(:'balanca', ':', 1) AS ip, split_part(:'balanca', ':', 2) AS ip_porta,
       CASE WHEN :'balanca' ~ '^[^/:[:space:]]+:[0-9]{1,5}$' THEN CAST(split_part(:'balanca', ':', 2) AS integer) BETWEEN 1 AND 65535
            ELSE :'balanca' !~ ':' END AS porta_valida \gset
SELECT pg_temp.recusa('nova-estacao: -v estacao must be the workstation''s name (letters, digits, - or _), not "' || :'estacao' || '"')
 WHERE :'estacao' !~ '^[[:alnum:]_-]+$';
SELECT pg_temp.recusa('nova-estacao: -v empresa must be a company number, not "' || :'empresa' || '"')
 WHERE NOT CAST(:'empresa_numero' AS boolean);
SELECT pg_temp.recusa('nova-estacao: company ' || :'empresa' || ' is not registered (zelor_fis.empresa holds: ' ||
                      COALESCE((SELECT string_agg(codigo_empresa::text, ', ' ORDER BY codigo_empresa) FROM zelor_fis.empresa), 'none') || ')')
 WHERE NOT EXISTS (SELECT 1 FROM zelor_fis.empresa WHERE codigo_empresa = CAST(:'empresa' AS numeric));
SELECT pg_temp.recusa('nova-estacao: -v impressora must name the label printer (tcp://host:9100, GENERIC, TSPRN, LPT1, a file...)')
 WHERE btrim(:'impressora') = '';
SELECT pg_temp.recusa('nova-estacao: -v balanca must be a serial port (COM1, /dev/ttyUSB0) or host:port of a network scale, not "' ||
                      :'balanca' || '"')
 WHERE btrim(:'balanca') = '' OR :'balanca' ~ '[[:space:]]'
    OR NOT CAST(:'porta_valida' AS boolean);
SELECT pg_temp.recusa('nova-estacao: unknown scale model "' || :'modelo' || '"; give -v modelo= one of: ' ||
                      COALESCE((SELECT string_agg('''' || nome_modelo_balanca || '''', ', ' ORDER BY id_balanca) FROM zelor_pcp.balanca),
                               'none (zelor_pcp.balanca is empty: register the plant''s scale models first)'))
 WHERE NOT EXISTS (SELECT 1 FROM zelor_pcp.balanca WHERE nome_modelo_balanca = :'modelo');
SELECT EXISTS (SELECT 1 FROM zelor_pcp.parametro_balanca
                WHERE codigo_empresa = CAST(:'empresa' AS numeric) AND upper(estacao) = :'estacao') AS registrada \gset
\if :registrada
ROLLBACK;
SELECT format('nova-estacao: workstation %s is already registered for company %s (nothing changed; its settings are in zelor_pcp.parametro_balanca)',
              :'estacao', :'empresa') AS mensagem \gset
\echo :mensagem
\else
-- One registration at a time takes the next numbers.
LOCK TABLE zelor_pcp.parametro_balanca, zelor_pcp.parametro_balanca_item IN SHARE ROW EXCLUSIVE MODE;
SELECT COALESCE(max(id_parametro_balanca), 0) + 1 AS id FROM zelor_pcp.parametro_balanca \gset
SELECT id_balanca FROM zelor_pcp.balanca WHERE nome_modelo_balanca = :'modelo' ORDER BY id_balanca LIMIT 1 \gset
INSERT INTO zelor_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca, porta,
       bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, inicio_string, fim_string, tamanho_string,
       posicoes_peso, posicoes_estab, caracter_estab, caracter_zerada, numero_decimais, casas_decimais_arredonda_peso,
       intervalo_peso, sleep, armazena_buffer, quantidade_verificacao_peso, variacao_verificacao_peso,
       utiliza_estabilizacao_balanca, trocar_prod_balanca_zerada, terminal_sem_porta_serial, tipo_leitor,
       porta_impressora_1, resolucao_impressora_zebra, usa_spool_impressao_etiqueta)
VALUES (:id, CAST(:'empresa' AS numeric), :'estacao', :'estacao', :'modelo', CASE WHEN CAST(:'rede' AS boolean) THEN NULL ELSE :'balanca' END,
        9600, 8, 1, 'Nenhum', 'Nenhum', 2, 13, 7, 2, 9, 'E', 'M', 3, 3,
        0.020, 0, 0, 3, 0.005, 1, 1, CASE WHEN CAST(:'rede' AS boolean) THEN 1 ELSE 0 END, 'T', btrim(:'impressora'), '1', 0);
INSERT INTO zelor_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,
       descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, protocolo_captura_peso)
SELECT COALESCE(max(id_parametro_balanca_item), 0) + 1, :id, :id_balanca, :'modelo', 1,
       CASE WHEN CAST(:'rede' AS boolean) THEN 'I' ELSE 'S' END,
       CASE WHEN CAST(:'rede' AS boolean) THEN :'ip' END, CASE WHEN CAST(:'rede' AS boolean) THEN CAST(NULLIF(:'ip_porta', '') AS integer) END,
       CASE WHEN CAST(:'rede' AS boolean) THEN NULL ELSE :'balanca' END, 0
  FROM zelor_pcp.parametro_balanca_item;
COMMIT;
SELECT format('nova-estacao: workstation %s registered for company %s; start its station with ClientName=%s', :'estacao', :'empresa', :'estacao')
       AS mensagem \gset
\echo :mensagem
\endif
