-- A new operator of the station: the login role (a member of zelor_user), the employee record
-- with the label rights, the company and the production lines. Run with psql as a role allowed
-- to create roles (the installing role); psql asks for the operator's password and sends it
-- encrypted (it is never written in a file or on the command line):
--
--   psql "host=db1 dbname=producao user=admin" -v usuario=OPERADOR4 -v nome='Daniel Alves' \
--        -v empresa=1 -v linhas='{1,2}' -f scripts/it/novo-operador.sql
--
-- usuario is the login in upper case (operators type their password in lower case); linhas the
-- production lines of the company that the operator works on. The operator gets the deboning
-- label right only; give more with UPDATE zelor_rh.funcionario SET imprimir_etiqueta_tendal = 1,
-- ... WHERE username = '...' (the columns are listed in db/schema/030_cadastros.sql).
--
-- Roles belong to the whole server: a role that already exists (of another database, say) is made
-- an operator and keeps its password; psql asks for one only for a role it creates. Run again for
-- an operator already registered, it says so and changes nothing. Every argument is checked first;
-- a missing or wrong one is named with what to pass, and psql ends with exit code 3 (as for any
-- error of a script); 0 registered or already there.
\set ON_ERROR_STOP 1
\set VERBOSITY terse
\set SHOW_CONTEXT never
\set QUIET 1
-- Only the messages below are printed (\echo and \warn); the checks' empty results are not.
\o /dev/null
\set uso 'novo-operador: usage: psql ... -v usuario=LOGIN -v nome=''FULL NAME'' -v empresa=N -v linhas=''{1,2}'' -f novo-operador.sql'
\if :{?usuario}
\else
\warn 'novo-operador: missing -v usuario=LOGIN (the operator''s login, in upper case: OPERADOR4)'
\set falta 1
\endif
\if :{?nome}
\else
\warn 'novo-operador: missing -v nome=''FULL NAME'' (the operator''s name, in quotes when it has spaces)'
\set falta 1
\endif
\if :{?empresa}
\else
\warn 'novo-operador: missing -v empresa=N (the company''s number, zelor_fis.empresa)'
\set falta 1
\endif
\if :{?linhas}
\else
\warn 'novo-operador: missing -v linhas=''{1,2}'' (the production lines the operator works on, zelor_pcp.linha_producao)'
\set falta 1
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
SELECT upper(btrim(:'usuario')) AS usuario, :'empresa' ~ '^[0-9]{1,9}$' AS empresa_numero,
       :'linhas' ~ '^\{ *[0-9]{1,9} *(, *[0-9]{1,9} *)*\}$' AS linhas_lista \gset
SELECT pg_temp.recusa('novo-operador: -v usuario must be a login of letters, digits and _ (OPERADOR4), not "' || :'usuario' || '"')
 WHERE :'usuario' !~ '^[[:alpha:]_][[:alnum:]_]*$' OR length(:'usuario') > 63;
SELECT pg_temp.recusa('novo-operador: -v nome must be the operator''s name, not empty') WHERE btrim(:'nome') = '';
SELECT pg_temp.recusa('novo-operador: -v empresa must be a company number, not "' || :'empresa' || '"')
 WHERE NOT CAST(:'empresa_numero' AS boolean);
SELECT pg_temp.recusa('novo-operador: company ' || :'empresa' || ' is not registered (zelor_fis.empresa holds: ' ||
                      COALESCE((SELECT string_agg(codigo_empresa::text, ', ' ORDER BY codigo_empresa) FROM zelor_fis.empresa), 'none') || ')')
 WHERE NOT EXISTS (SELECT 1 FROM zelor_fis.empresa WHERE codigo_empresa = CAST(:'empresa' AS numeric));
SELECT pg_temp.recusa('novo-operador: -v linhas must be a list of line numbers in braces, such as ''{1,2}'', not "' || :'linhas' || '"')
 WHERE NOT CAST(:'linhas_lista' AS boolean);
SELECT pg_temp.recusa('novo-operador: line ' || l || ' is not a production line of company ' || :'empresa' || ' (its lines: ' ||
                      COALESCE((SELECT string_agg(id_linha_producao::text, ', ' ORDER BY id_linha_producao) FROM zelor_pcp.linha_producao
                                 WHERE codigo_empresa = CAST(:'empresa' AS numeric)), 'none') || ')')
  FROM unnest(CAST(:'linhas' AS integer[])) l
 WHERE NOT EXISTS (SELECT 1 FROM zelor_pcp.linha_producao
                    WHERE id_linha_producao = l AND codigo_empresa = CAST(:'empresa' AS numeric))
 LIMIT 1;
SELECT EXISTS (SELECT 1 FROM zelor_rh.funcionario WHERE username = :'usuario') AS registrado,
       NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'usuario') AS novo \gset
\if :registrado
ROLLBACK;
SELECT format('novo-operador: operator %s is already registered (nothing changed; its rights are in zelor_rh.funcionario, its lines in zelor_pcp.usuario_linha_producao)',
              :'usuario') AS mensagem \gset
\echo :mensagem
\else
\if :novo
CREATE ROLE :"usuario" LOGIN;
\endif
GRANT zelor_user TO :"usuario";
INSERT INTO zelor_rh.funcionario (username, nome, imprimir_etiqueta_desossa)
VALUES (:'usuario', btrim(:'nome'), 1);
INSERT INTO zelor.empresas_permitidas (usuario, codigo_empresa) VALUES (:'usuario', CAST(:'empresa' AS numeric))
ON CONFLICT DO NOTHING;
INSERT INTO zelor_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT :'usuario', l FROM unnest(CAST(:'linhas' AS integer[])) l
ON CONFLICT DO NOTHING;
INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT id_parametro_lote, :'usuario' FROM zelor_pcp.parametro_lote WHERE codigo_empresa = CAST(:'empresa' AS numeric)
ON CONFLICT DO NOTHING;
COMMIT;
\if :novo
\echo 'novo-operador: type the password of' :usuario '(lower case, as the login sends it)'
\password :"usuario"
\else
\echo 'novo-operador: the role' :usuario 'already existed on this server: its password is kept'
\endif
\echo 'novo-operador: operator' :usuario 'ready'
\endif
