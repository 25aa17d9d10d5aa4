-- A new operator of the station: the login role (a member of zelor_user), the employee record
-- with the label rights, the company and the production lines. Run with psql as a role allowed
-- to create roles (the installing role); psql asks for the operator's password and sends it
-- encrypted (it is never written in a file or on the command line):
--
--   psql "host=db1 dbname=producao user=admin" -v usuario=OPERADOR4 -v nome='Daniel Alves' \
--        -v empresa=1 -v linhas='{1,2}' -f scripts/it/novo-operador.sql
--
-- usuario is the login in upper case (operators type their password in lower case); linhas the
-- production lines the operator works on. The operator gets the deboning label right only; give
-- more with UPDATE zelor_rh.funcionario SET imprimir_etiqueta_tendal = 1, ... WHERE username = '...'
-- (the columns are listed in db/schema/030_cadastros.sql).
\set ON_ERROR_STOP 1
\if :{?usuario}
\else
\echo 'novo-operador: give -v usuario=NAME (and nome, empresa, linhas)'
\quit
\endif
BEGIN;
SELECT upper(:'usuario') AS usuario \gset
SELECT NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :'usuario') AS novo \gset
\if :novo
CREATE ROLE :"usuario" LOGIN;
\endif
GRANT zelor_user TO :"usuario";
INSERT INTO zelor_rh.funcionario (username, nome, imprimir_etiqueta_desossa)
VALUES (:'usuario', :'nome', 1)
ON CONFLICT DO NOTHING;
INSERT INTO zelor.empresas_permitidas (usuario, codigo_empresa) VALUES (:'usuario', CAST(:'empresa' AS numeric))
ON CONFLICT DO NOTHING;
INSERT INTO zelor_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT :'usuario', l FROM unnest(CAST(:'linhas' AS integer[])) l
ON CONFLICT DO NOTHING;
INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT id_parametro_lote, :'usuario' FROM zelor_pcp.parametro_lote WHERE codigo_empresa = CAST(:'empresa' AS numeric)
ON CONFLICT DO NOTHING;
COMMIT;
\echo 'novo-operador: type the password of' :usuario '(lower case, as the login sends it)'
\password :"usuario"
\echo 'novo-operador: operator' :usuario 'ready'
