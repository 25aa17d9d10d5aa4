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
\set ON_ERROR_STOP 1
\if :{?estacao}
\else
\echo 'nova-estacao: give -v estacao=NAME -v empresa=N -v impressora=DESTINATION -v balanca=PORT'
\quit
\endif
\if :{?modelo}
\else
\set modelo 'Genérica contínua'
\endif
BEGIN;
SELECT upper(:'estacao') AS estacao, COALESCE(max(id_parametro_balanca), 0) + 1 AS id FROM zelor_pcp.parametro_balanca \gset
SELECT id_balanca FROM zelor_pcp.balanca WHERE nome_modelo_balanca = :'modelo' \gset
SELECT :'balanca' ~ '^[^/:]+:[0-9]+$' AS rede, split_part(:'balanca', ':', 1) AS ip, split_part(:'balanca', ':', 2) AS ip_porta \gset
INSERT INTO zelor_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias, balanca, porta,
       bits_segundos, bits_dados, bits_parada, paridade, controle_fluxo, inicio_string, fim_string, tamanho_string,
       posicoes_peso, posicoes_estab, caracter_estab, caracter_zerada, numero_decimais, casas_decimais_arredonda_peso,
       intervalo_peso, sleep, armazena_buffer, quantidade_verificacao_peso, variacao_verificacao_peso,
       utiliza_estabilizacao_balanca, trocar_prod_balanca_zerada, terminal_sem_porta_serial, tipo_leitor,
       porta_impressora_1, resolucao_impressora_zebra, usa_spool_impressao_etiqueta)
VALUES (:id, CAST(:'empresa' AS numeric), :'estacao', :'estacao', :'modelo', CASE WHEN CAST(:'rede' AS boolean) THEN NULL ELSE :'balanca' END,
        9600, 8, 1, 'Nenhum', 'Nenhum', 2, 13, 7, 2, 9, 'E', 'M', 3, 3,
        0.020, 0, 0, 3, 0.005, 1, 1, CASE WHEN CAST(:'rede' AS boolean) THEN 1 ELSE 0 END, 'T', :'impressora', '1', 0);
INSERT INTO zelor_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,
       descricao_balanca, padrao, comunicacao, ip, ip_porta, porta, protocolo_captura_peso)
SELECT COALESCE(max(id_parametro_balanca_item), 0) + 1, :id, :id_balanca, :'modelo', 1,
       CASE WHEN CAST(:'rede' AS boolean) THEN 'I' ELSE 'S' END,
       CASE WHEN CAST(:'rede' AS boolean) THEN :'ip' END, CASE WHEN CAST(:'rede' AS boolean) THEN CAST(NULLIF(:'ip_porta', '') AS integer) END,
       CASE WHEN CAST(:'rede' AS boolean) THEN NULL ELSE :'balanca' END, 0
  FROM zelor_pcp.parametro_balanca_item;
COMMIT;
\echo 'nova-estacao: workstation' :estacao 'registered; start its station with ClientName=' :estacao
