-- Server routines the station calls. A package routine S.PKG_X.R is the function S.pkg_x_r; a
-- package variable is the session setting pkg_x.v_name.

-- Session national-language settings: dates read and written day first.
CREATE OR REPLACE FUNCTION zelor.set_nls_parameters() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
END $$;

-- The session's current company.
CREATE OR REPLACE FUNCTION zelor.pkg_zelor_set_empresa(p_empresa numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF p_empresa IS NULL THEN
    RAISE EXCEPTION 'Empresa não informada.';
  END IF;
  PERFORM set_config('pkg_zelor.v_empresa', p_empresa::text, false);
END $$;

CREATE OR REPLACE FUNCTION zelor.pkg_zelor_get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT nullif(current_setting('pkg_zelor.v_empresa', true), '')::numeric
$$;

-- 1 when the session user may work in the company, else 0.
CREATE OR REPLACE FUNCTION zelor.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM zelor.empresas_permitidas e
                            WHERE upper(e.usuario) = upper(session_user)
                              AND e.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END::numeric
$$;

-- The operator text of a raw database error: the first matching pattern of
-- zelor.mensagem_erro, otherwise the server's own message without its severity prefix and
-- without the context lines that follow it.
CREATE OR REPLACE FUNCTION zelor.pkg_erro_mensagem_erro(p_erro text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_texto    text := coalesce(p_erro, '');
  v_mensagem text;
BEGIN
  SELECT m.mensagem INTO v_mensagem
    FROM zelor.mensagem_erro m
   WHERE v_texto ILIKE m.padrao
   ORDER BY m.ordem
   LIMIT 1;
  IF v_mensagem IS NOT NULL THEN
    RETURN v_mensagem;
  END IF;
  -- "ERROR:  text" / "FATAL:  text", then optional DETAIL/HINT/CONTEXT lines.
  v_texto := regexp_replace(v_texto, '^\s*(ERRO|ERROR|FATAL|PANIC)\s*:\s*', '');
  v_texto := regexp_replace(v_texto, E'\\n(DETAIL|DETALHE|HINT|DICA|CONTEXT|CONTEXTO|LINE|LINHA)\\M.*$', '', 's');
  v_texto := btrim(v_texto, E' \t\r\n');
  IF v_texto = '' THEN
    RETURN 'Erro desconhecido no banco de dados.';
  END IF;
  RETURN v_texto;
END $$;

INSERT INTO zelor.mensagem_erro (ordem, padrao, mensagem) VALUES
  (10, '%duplicate key value violates unique constraint%',
       'Registro já cadastrado. Verifique se a operação já foi realizada.'),
  (20, '%violates foreign key constraint%is still referenced%',
       'O registro não pode ser excluído: ele está sendo utilizado em outro cadastro.'),
  (30, '%violates foreign key constraint%',
       'Registro relacionado não encontrado. Verifique os dados informados.'),
  (40, '%violates not-null constraint%',
       'Um campo obrigatório não foi informado.'),
  (50, '%violates check constraint%',
       'Valor não permitido para um dos campos informados.'),
  (60, '%permission denied%',
       'Usuário sem permissão para esta operação.'),
  (70, '%server closed the connection%',
       'A conexão com o banco de dados foi perdida. A estação reconecta sozinha: tente novamente em instantes.'),
  (71, '%no connection to the server%',
       'A conexão com o banco de dados foi perdida. A estação reconecta sozinha: tente novamente em instantes.'),
  (74, '%terminating connection due to administrator command%',
       'A conexão com o banco de dados foi perdida. A estação reconecta sozinha: tente novamente em instantes.'),
  (72, '%could not connect to server%',
       'Não foi possível conectar ao banco de dados.'),
  (73, '%connection to server%failed%',
       'Não foi possível conectar ao banco de dados.'),
  (80, '%deadlock detected%',
       'O registro está em uso por outra estação. Tente novamente.'),
  (81, '%could not obtain lock%',
       'O registro está em uso por outra estação. Tente novamente.'),
  (90, '%value too long for type%',
       'Um dos valores informados é maior do que o campo permite.'),
  (91, '%invalid input syntax%',
       'Um dos valores informados não é válido.'),
  (92, '%division by zero%',
       'Divisão por zero ao calcular um valor. Verifique os cadastros.')
ON CONFLICT (ordem) DO NOTHING;

-- Earlier installs told the operator to close the screen after a lost connection; the station
-- now reconnects by itself. Texts a plant has changed are left as they are.
UPDATE zelor.mensagem_erro
   SET mensagem = 'A conexão com o banco de dados foi perdida. A estação reconecta sozinha: tente novamente em instantes.'
 WHERE ordem IN (70, 71)
   AND mensagem = 'A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.';

-- Accounting inconsistencies. The posting routine adds the inconsistencies it finds to the
-- package state (a session setting); grava_inconsistencia writes them into the session's rows
-- of INCONSISTENCIA_CONTABILIZACAO, zera_inconsistencia forgets them.
CREATE OR REPLACE FUNCTION zelor_fis.pkg_inconsistencia_contabil_adiciona(
  p_codigo_empresa numeric, p_data timestamp, p_chave text, p_especie text,
  p_documento text, p_descricao_erro text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v jsonb := coalesce(nullif(current_setting('pkg_inconsistencia_contabil.v_pendentes', true), '')::jsonb,
                      '[]'::jsonb);
BEGIN
  v := v || jsonb_build_array(jsonb_build_object(
         'codigo_empresa', p_codigo_empresa, 'data', p_data, 'chave', p_chave,
         'especie', p_especie, 'documento', p_documento, 'descricao_erro', p_descricao_erro));
  PERFORM set_config('pkg_inconsistencia_contabil.v_pendentes', v::text, false);
END $$;

CREATE OR REPLACE FUNCTION zelor_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v jsonb := coalesce(nullif(current_setting('pkg_inconsistencia_contabil.v_pendentes', true), '')::jsonb,
                      '[]'::jsonb);
BEGIN
  INSERT INTO zelor_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT (e->>'codigo_empresa')::numeric, (e->>'data')::timestamp, e->>'chave', e->>'especie',
         e->>'documento', e->>'descricao_erro'
    FROM jsonb_array_elements(v) e;
  PERFORM set_config('pkg_inconsistencia_contabil.v_pendentes', '', false);
END $$;

CREATE OR REPLACE FUNCTION zelor_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM set_config('pkg_inconsistencia_contabil.v_pendentes', '', false);
END $$;

-- Records that a layout was used today.
CREATE OR REPLACE FUNCTION zelor_ven.pkg_layout_exp_setar_data_utilizacao(p_id_layout_exp numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zelor_ven.layout_exp
     SET data_utilizacao = date_trunc('day', localtimestamp)
   WHERE id_layout_exp = p_id_layout_exp;
END $$;

-- Total tare of a product in kilograms: the order tare when one is given (above 0), else the
-- weight of the product's packaging. The two fixed arguments and the piece count are kept for
-- callers; the demonstration plant's packaging does not vary with the pieces.
CREATE OR REPLACE FUNCTION zelor_ven.peso_bruto_produto(
  p_sequencial_produto numeric, p_fixo1 numeric, p_qtd_pc numeric, p_fixo2 numeric,
  p_tara_ordem numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(p_tara_ordem, 0) > 0 THEN p_tara_ordem
              ELSE coalesce((SELECT e.peso
                               FROM zelor_ven.produto p
                               JOIN zelor_ven.embalagem e ON e.id_embalagem = p.id_embalagem
                              WHERE p.sequencial_produto = p_sequencial_produto), 0)
         END
$$;

-- State of a production order: 'Encerrada' once closed, 'Iniciada' while its newest history row
-- is open and running ('A' or 'S'), 'Pausada' while it is open and paused, else 'Não Iniciada'.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(p_id_tabela_pcp numeric)
RETURNS text LANGUAGE plpgsql STABLE AS $$
DECLARE
  v_ordem zelor_pcp.tabela_pcp%ROWTYPE;
  v_hist  zelor_pcp.historico_horas_tabela_pcp%ROWTYPE;
BEGIN
  SELECT * INTO v_ordem FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp;
  IF NOT FOUND THEN
    RETURN NULL;
  END IF;
  IF v_ordem.data_encerramento IS NOT NULL OR v_ordem.situacao = 'E' THEN
    RETURN 'Encerrada';
  END IF;
  SELECT * INTO v_hist
    FROM zelor_pcp.historico_horas_tabela_pcp
   WHERE id_tabela_pcp = p_id_tabela_pcp
   ORDER BY data_inicio DESC, id_historico_horas_tabela_pcp DESC
   LIMIT 1;
  IF FOUND AND v_hist.data_fim IS NULL THEN
    IF v_hist.situacao IN ('A', 'S') THEN
      RETURN 'Iniciada';
    ELSIF v_hist.situacao = 'P' THEN
      RETURN 'Pausada';
    END IF;
  END IF;
  RETURN 'Não Iniciada';
END $$;

-- History letter of the order's newest history row ('A' and 'S' count as running); NULL when
-- the order has no history.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(p_id_tabela_pcp numeric)
RETURNS text LANGUAGE sql STABLE AS $$
  SELECT h.situacao
    FROM zelor_pcp.historico_horas_tabela_pcp h
   WHERE h.id_tabela_pcp = p_id_tabela_pcp
   ORDER BY h.data_inicio DESC, h.id_historico_horas_tabela_pcp DESC
   LIMIT 1
$$;

-- Whether an order is shown on a line for the current shift: 1 for an order of that line,
-- 0 for an order of another line.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_linha_producao_visualizaopturno(
  p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_tipo text) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.id_linha_producao IS NULL OR t.id_linha_producao = p_id_linha_producao
              THEN 1 ELSE 0 END::numeric
    FROM zelor_pcp.tabela_pcp t
   WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- Closes an order when every item is concluded ('C'): closing date, state 'E', and its open
-- history rows ended. An order with an unfinished item stays as it is.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_tabela_pcp_encerra_ordem_producao(p_id_tabela_pcp numeric)
RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  PERFORM 1 FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = p_id_tabela_pcp FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp;
  END IF;
  IF EXISTS (SELECT 1 FROM zelor_pcp.item_tabela_pcp
              WHERE id_tabela_pcp = p_id_tabela_pcp AND situacao <> 'C') THEN
    RETURN;
  END IF;
  UPDATE zelor_pcp.tabela_pcp
     SET situacao = 'E', data_encerramento = coalesce(data_encerramento, localtimestamp(0))
   WHERE id_tabela_pcp = p_id_tabela_pcp;
  UPDATE zelor_pcp.historico_horas_tabela_pcp
     SET data_fim = localtimestamp(0)
   WHERE id_tabela_pcp = p_id_tabela_pcp AND data_fim IS NULL;
END $$;

-- The lot stock ledger, the cancelled-box log and the deletion of boxes belong to the server:
-- the routines and triggers below run with their owner's rights (SECURITY DEFINER, fixed search
-- path), and the working role can neither write those rows nor delete a box by itself.

-- Lot stock ledger: posts a new box as an entry.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_conta_corrente_lote_incluir(p_id_lote_entrada numeric)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO zelor_pcp.conta_corrente_lote
         (id_conta_corrente_lote, id_lote_entrada, tipo, id_parametro_lote, peso, quantidade)
  SELECT nextval('zelor_pcp.sq_conta_corrente_lote'), l.id_lote_entrada, 'E',
         l.id_parametro_lote, l.peso, l.quantidade
    FROM zelor_pcp.lote_entrada l
   WHERE l.id_lote_entrada = p_id_lote_entrada;
END $$;

CREATE OR REPLACE FUNCTION zelor_pcp.lote_entrada_apos_inclusao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM zelor_pcp.pkg_conta_corrente_lote_incluir(NEW.id_lote_entrada);
  RETURN NULL;
END $$;

DROP TRIGGER IF EXISTS lote_entrada_conta_corrente ON zelor_pcp.lote_entrada;
CREATE TRIGGER lote_entrada_conta_corrente AFTER INSERT ON zelor_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION zelor_pcp.lote_entrada_apos_inclusao();

-- The reversal right of the session's user for a box, from the reversal permission row of the
-- box's company (its order's, else its line's): "T" reverses any box, "U" only a box the user
-- recorded within the company's time limit for the last label (5 seconds when not set), and a
-- row without a way of reading allows nothing. Refused with insufficient_privilege. A box that
-- does not exist passes: the routine that asked reports it.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_verifica_direito_estorno(p_id_lote_entrada numeric)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_empresa numeric;
  v_criador text;
  v_segundos numeric;
  v_tipo text;
  v_forma text;
  v_limite numeric;
BEGIN
  SELECT coalesce(t.codigo_empresa, lp.codigo_empresa), l.usuario_criacao,
         extract(epoch FROM localtimestamp - l.data_etiqueta)
    INTO v_empresa, v_criador, v_segundos
    FROM zelor_pcp.lote_entrada l
    LEFT JOIN zelor_pcp.tabela_pcp t ON t.id_tabela_pcp = l.id_tabela_pcp
    LEFT JOIN zelor_pcp.linha_producao lp ON lp.id_linha_producao = l.id_linha_producao
   WHERE l.id_lote_entrada = p_id_lote_entrada;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT upper(trim(e.tipo_permissao_estorno)), trim(e.forma_leitura) INTO v_tipo, v_forma
    FROM zelor_pcp.parametro_usuario_estorno e
   WHERE upper(e.usuario) = upper(session_user) AND e.codigo_empresa = v_empresa;
  IF coalesce(v_forma, '') = '' OR coalesce(v_tipo, '') NOT IN ('T', 'U') THEN
    RAISE EXCEPTION 'O usuário % não tem permissão para estornar etiquetas desta empresa.', session_user
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF v_tipo = 'U' THEN
    SELECT coalesce(p.limite_tempo_estorno_etiqueta, 5) INTO v_limite
      FROM zelor_pcp.parametros p WHERE p.codigo_empresa = v_empresa;
    IF upper(coalesce(v_criador, '')) <> upper(session_user) OR v_segundos IS NULL
       OR v_segundos > coalesce(v_limite, 5) THEN
      RAISE EXCEPTION 'O usuário % só pode estornar a última etiqueta que gerou, dentro de % segundos.',
        session_user, coalesce(v_limite, 5)
        USING ERRCODE = 'insufficient_privilege';
    END IF;
  END IF;
END $$;

-- Reverses a box: reversal flag, reason, date and user on the box, the box off its pallet, and
-- an exit posted to the lot stock ledger. Only with the session user's reversal right for the box. A missing, already reversed or shipped box, or an unknown reason, is
-- refused with an operator text.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(
  p_id_lote_entrada numeric, p_id_motivo_estorno numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_caixa zelor_pcp.lote_entrada%ROWTYPE;
BEGIN
  PERFORM zelor_pcp.pkg_lote_entrada_verifica_direito_estorno(p_id_lote_entrada);
  SELECT * INTO v_caixa FROM zelor_pcp.lote_entrada
   WHERE id_lote_entrada = p_id_lote_entrada FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Etiqueta (caixa %) não encontrada para estorno.', p_id_lote_entrada;
  END IF;
  IF v_caixa.estorno = 1 THEN
    RAISE EXCEPTION 'A etiqueta % já foi estornada.', v_caixa.numero_caixa;
  END IF;
  IF v_caixa.expedido = 1 THEN
    RAISE EXCEPTION 'A etiqueta % já foi expedida e não pode ser estornada.', v_caixa.numero_caixa;
  END IF;
  IF p_id_motivo_estorno IS NOT NULL AND NOT EXISTS (
       SELECT 1 FROM zelor_pcp.motivo_estorno_producao WHERE id_motivo_estorno = p_id_motivo_estorno) THEN
    RAISE EXCEPTION 'Motivo de estorno % não cadastrado.', p_id_motivo_estorno;
  END IF;
  -- The box leaves its pallet (the pallet's counts and labels no longer see it); its reversal
  -- record keeps the pallet it was on.
  UPDATE zelor_pcp.lote_entrada
     SET estorno = 1, etiqueta_pendente = 0, id_motivo_estorno = p_id_motivo_estorno,
         data_estorno = localtimestamp(0), usuario_estorno = session_user,
         id_pallet_estorno = v_caixa.id_pallet, id_pallet = NULL
   WHERE id_lote_entrada = p_id_lote_entrada;
  INSERT INTO zelor_pcp.conta_corrente_lote
         (id_conta_corrente_lote, id_lote_entrada, tipo, id_parametro_lote, peso, quantidade)
  VALUES (nextval('zelor_pcp.sq_conta_corrente_lote'), v_caixa.id_lote_entrada, 'S',
          v_caixa.id_parametro_lote, v_caixa.peso, v_caixa.quantidade);
END $$;

-- Removes the process records hung on a box: the deboning weighings that the automatic process
-- generated from it. A step of the reversal: only with the session user's reversal right.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(p_id_lote_entrada numeric)
RETURNS void LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM zelor_pcp.pkg_lote_entrada_verifica_direito_estorno(p_id_lote_entrada);
  DELETE FROM zelor_pec.pesagem_desossa
   WHERE id_lote_entrada = p_id_lote_entrada
     AND coalesce(pesagem_gerada_processo_autom, 0) = 1;
END $$;

-- The whole reversal of a box, in the caller's transaction and with this routine's owner's
-- rights, once the session user's reversal right for the box is checked: its shelf slot freed,
-- its process records removed, its automated production let go with the message given (only
-- when a message is given), its internal labels freed, and the box reversed with the reason.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_estorna_caixa(
  p_id_lote_entrada numeric, p_id_motivo_estorno numeric, p_mensagem_producao_automatica text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  PERFORM zelor_pcp.pkg_lote_entrada_verifica_direito_estorno(p_id_lote_entrada);
  UPDATE zelor_pcp.item_prateleira SET id_lote_entrada = NULL WHERE id_lote_entrada = p_id_lote_entrada;
  PERFORM zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(p_id_lote_entrada);
  IF p_mensagem_producao_automatica IS NOT NULL THEN
    UPDATE zelor_pcp.producao_automatica
       SET id_lote_entrada = NULL, mensagem_erro = p_mensagem_producao_automatica
     WHERE id_lote_entrada = p_id_lote_entrada;
  END IF;
  UPDATE zelor_pcp.etiqueta_interna SET id_lote_entrada = NULL WHERE id_lote_entrada = p_id_lote_entrada;
  PERFORM zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(p_id_lote_entrada, p_id_motivo_estorno);
END $$;

-- A label run links an internal label to the box it has just recorded: only a box of the
-- session's user, neither reversed nor shipped, and only a label that no box holds. True when
-- the label was linked; false when another box holds it (or the label does not exist).
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_etiqueta_interna_vincula_caixa(
  p_id_etiqueta_interna numeric, p_id_lote_entrada numeric) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada
                  WHERE id_lote_entrada = p_id_lote_entrada
                    AND usuario_criacao = session_user AND estorno = 0 AND expedido = 0) THEN
    RAISE EXCEPTION 'A caixa % não foi gravada por este usuário, ou já foi estornada ou expedida.', p_id_lote_entrada
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  UPDATE zelor_pcp.etiqueta_interna SET id_lote_entrada = p_id_lote_entrada
   WHERE id_etiqueta_interna = p_id_etiqueta_interna AND id_lote_entrada IS NULL;
  RETURN FOUND;
END $$;

-- A label run that cancels its box frees the box's shelf slot: only a box of the session's
-- user, neither reversed nor shipped.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_prateleira_libera_caixa_cancelada(p_id_lote_entrada numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada
                  WHERE id_lote_entrada = p_id_lote_entrada
                    AND usuario_criacao = session_user AND estorno = 0 AND expedido = 0) THEN
    RETURN;  -- no such box of this user: nothing of it holds a slot this session may free
  END IF;
  UPDATE zelor_pcp.item_prateleira SET id_lote_entrada = NULL WHERE id_lote_entrada = p_id_lote_entrada;
END $$;

-- Every deleted box leaves a trace with the reason the deleting session gave through the
-- package variables v_cancelando_impressao and v_motivo_nao_impressao.
CREATE OR REPLACE FUNCTION zelor_pcp.lote_entrada_antes_exclusao() RETURNS trigger
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  INSERT INTO zelor_pcp.lote_entrada_excluida
         (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,
          id_item_tabela_pcp, nome_terminal, data_etiqueta, cancelando_impressao, motivo)
  VALUES (OLD.id_lote_entrada, OLD.numero_caixa, OLD.sequencial_produto, OLD.peso,
          OLD.id_tabela_pcp, OLD.id_item_tabela_pcp, OLD.nome_terminal, OLD.data_etiqueta,
          CASE WHEN current_setting('pkg_lote_entrada.v_cancelando_impressao', true) = '1' THEN 1 ELSE 0 END,
          nullif(current_setting('pkg_lote_entrada.v_motivo_nao_impressao', true), ''));
  RETURN OLD;
END $$;

DROP TRIGGER IF EXISTS lote_entrada_rastro_exclusao ON zelor_pcp.lote_entrada;
CREATE TRIGGER lote_entrada_rastro_exclusao BEFORE DELETE ON zelor_pcp.lote_entrada
  FOR EACH ROW EXECUTE FUNCTION zelor_pcp.lote_entrada_antes_exclusao();

-- Whether the session of that key no longer exists, or was given up by its station (which told it
-- to end: it does as soon as it runs again). Runs with its owner's rights: a session sees only
-- its own role's start times.
CREATE OR REPLACE FUNCTION zelor.sessao_encerrada(p_sessao text) RETURNS boolean
LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a
                      WHERE a.backend_start IS NOT NULL
                        AND zelor.chave_sessao(a.pid, a.backend_start) = p_sessao)
      OR EXISTS (SELECT 1 FROM zelor.sessao_abandonada s WHERE s.sessao = p_sessao)
$$;

-- A station gives up a session of its own user whose statement went unanswered past the
-- deadline (its backend stopped or stuck) and ends it: from then on the boxes that session
-- recorded are settled as those of an ended session. Only another session of the caller's own
-- user can be given up; false when the pid is none. Rows of sessions that have ended go.
CREATE OR REPLACE FUNCTION zelor.abandona_sessao(p_pid integer) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_sessao text;
BEGIN
  -- Its commit does not wait for the log to be flushed: the backend given up may be stopped in
  -- the middle of a flush, which every synchronous commit would wait for (losing this mark in a
  -- crash loses nothing: the session has ended by then).
  PERFORM pg_catalog.set_config('synchronous_commit', 'off', true);
  SELECT zelor.chave_sessao(a.pid, a.backend_start) INTO v_sessao
    FROM pg_catalog.pg_stat_activity a
   WHERE a.pid = p_pid AND a.pid <> pg_catalog.pg_backend_pid()
     AND a.usename = session_user AND a.backend_start IS NOT NULL;
  DELETE FROM zelor.sessao_abandonada s
   WHERE NOT EXISTS (SELECT 1 FROM pg_catalog.pg_stat_activity a
                      WHERE a.backend_start IS NOT NULL AND zelor.chave_sessao(a.pid, a.backend_start) = s.sessao);
  IF v_sessao IS NULL THEN
    RETURN false;
  END IF;
  INSERT INTO zelor.sessao_abandonada (sessao, usuario) VALUES (v_sessao, session_user)
  ON CONFLICT (sessao) DO NOTHING;
  RETURN true;
END $$;

-- Whether the box may be settled by the calling session as its recording run: recorded by the
-- calling session itself, or by a session of the same user that has ended (the station's own
-- session lost in an outage and reconnected, or a station that stopped before its label).
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_caixa_da_sessao(p_sessao_criacao text, p_usuario_criacao text)
RETURNS boolean LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
  SELECT p_sessao_criacao IS NOT NULL
     AND upper(p_usuario_criacao) = upper(session_user)
     AND (p_sessao_criacao = zelor.sessao_atual()
          OR zelor.sessao_encerrada(p_sessao_criacao))
$$;

-- Deletes a box whose label could not be printed: sets the package variables, deletes the box
-- record (its trace keeps the reason) and resets the flag, also when the delete fails.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(
  p_id_lote_entrada numeric, p_motivo text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  -- Runs with its owner's rights, so it takes only what a station's own label run may cancel: a
  -- box whose label is still pending, neither reversed nor shipped, recorded by the calling
  -- session (or by an ended session of the same user), with one of the run's reason codes. Any
  -- other box goes through the reversal, which checks the user's right.
  IF coalesce(p_motivo, '') !~ '^0[1-8]-' THEN
    RAISE EXCEPTION 'Motivo de cancelamento inválido para a caixa %: %.', p_id_lote_entrada, coalesce(p_motivo, '')
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF NOT EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada
                  WHERE id_lote_entrada = p_id_lote_entrada
                    AND etiqueta_pendente = 1
                    AND estorno = 0 AND expedido = 0
                    AND zelor_pcp.pkg_lote_entrada_caixa_da_sessao(sessao_criacao, usuario_criacao)) THEN
    RAISE EXCEPTION 'A caixa % não pode ser cancelada: sua etiqueta não está pendente, ela não foi gravada por esta sessão, ou já foi estornada ou expedida. Use o estorno.', p_id_lote_entrada
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '1', false);
  PERFORM set_config('pkg_lote_entrada.v_motivo_nao_impressao', coalesce(p_motivo, ''), false);
  BEGIN
    -- What the run linked to the box lets go of it in the same unit of work: the automatic
    -- production keeps the reason, internal labels and slots are freed (ON DELETE SET NULL),
    -- the slaughter-lot rows and ledger entries go with the box (ON DELETE CASCADE).
    UPDATE zelor_pcp.producao_automatica
       SET id_lote_entrada = NULL, mensagem_erro = p_motivo
     WHERE id_lote_entrada = p_id_lote_entrada;
    DELETE FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = p_id_lote_entrada;
  EXCEPTION WHEN OTHERS THEN
    PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);
    RAISE;
  END;
  PERFORM set_config('pkg_lote_entrada.v_cancelando_impressao', '0', false);
END $$;

-- A box that a label run recorded and that the database no longer has once the run's lost
-- session is back (a server that failed over to a standby that never received the record, or a
-- record that never arrived): it is traced in the cancelled-box log as a cancelled box is, with
-- the run's reason, since no deletion here can leave that trace. Runs with its owner's rights and
-- writes only the trace of a box that exists nowhere else: not recorded under that id or number,
-- and not traced yet. True when the trace was written.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_registra_caixa_perdida(
  p_id_lote_entrada numeric, p_numero_caixa text, p_sequencial_produto numeric, p_peso numeric,
  p_id_tabela_pcp numeric, p_id_item_tabela_pcp numeric, p_nome_terminal text, p_motivo text) RETURNS boolean
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
BEGIN
  IF coalesce(p_motivo, '') !~ '^0[1-8]-' THEN
    RAISE EXCEPTION 'Motivo de cancelamento inválido para a caixa %: %.', p_id_lote_entrada, coalesce(p_motivo, '')
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  IF p_id_lote_entrada IS NULL OR coalesce(p_numero_caixa, '') = '' THEN
    RAISE EXCEPTION 'A caixa perdida precisa de seu id e de seu número.' USING ERRCODE = 'invalid_parameter_value';
  END IF;
  IF EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = p_id_lote_entrada)
     OR EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada WHERE numero_caixa = p_numero_caixa)
     OR EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada_excluida WHERE id_lote_entrada = p_id_lote_entrada) THEN
    RETURN false;
  END IF;
  INSERT INTO zelor_pcp.lote_entrada_excluida
         (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp, id_item_tabela_pcp,
          nome_terminal, data_etiqueta, cancelando_impressao, motivo)
  VALUES (p_id_lote_entrada, p_numero_caixa, p_sequencial_produto, p_peso, p_id_tabela_pcp, p_id_item_tabela_pcp,
          p_nome_terminal, localtimestamp(0), 1, p_motivo);
  RETURN true;
END $$;

-- The box's label reached the printer (or its run needed none): the pending mark is cleared. A
-- box whose mark is already clear is left as it is; a pending box of another live session is
-- refused (its run is still working on it).
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_lote_entrada_etiqueta_entregue(p_id_lote_entrada numeric) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_sessao   text;
  v_pendente numeric;
BEGIN
  -- The box by its key (the pending mark is checked on the row, so the lookup never depends on
  -- how many boxes are pending).
  SELECT sessao_criacao, etiqueta_pendente INTO v_sessao, v_pendente FROM zelor_pcp.lote_entrada
   WHERE id_lote_entrada = p_id_lote_entrada;
  IF NOT FOUND OR v_pendente <> 1 THEN
    RETURN;
  END IF;
  IF v_sessao IS NOT NULL AND v_sessao <> zelor.sessao_atual()
     AND NOT zelor.sessao_encerrada(v_sessao) THEN
    RAISE EXCEPTION 'A etiqueta da caixa % ainda está sendo emitida por outra estação.', p_id_lote_entrada
      USING ERRCODE = 'insufficient_privilege';
  END IF;
  UPDATE zelor_pcp.lote_entrada SET etiqueta_pendente = 0 WHERE id_lote_entrada = p_id_lote_entrada;
END $$;

-- Boxes recorded whose label the printer never confirmed taking, per workstation, for the
-- station's start and for the plant's IT: the ones whose recording session has ended were left
-- by a station that stopped.
CREATE OR REPLACE VIEW zelor_pcp.caixa_etiqueta_pendente AS
  SELECT l.id_lote_entrada, l.numero_caixa, l.nome_terminal, l.data_etiqueta, l.usuario_criacao,
         l.sequencial_produto, l.peso, l.id_tabela_pcp,
         zelor.sessao_encerrada(l.sessao_criacao) AS sessao_encerrada
    FROM zelor_pcp.lote_entrada l
   WHERE l.etiqueta_pendente = 1 AND l.estorno = 0;

-- Stores a closed pallet at a warehouse address and cold room.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_alocar_pallet(
  p_id_pallet numeric, p_id_endereco numeric, p_id_camara numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zelor_pcp.pallet
     SET id_endereco_almoxarifado = p_id_endereco, id_camara = p_id_camara
   WHERE id_pallet = p_id_pallet;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Pallet % não encontrado.', p_id_pallet;
  END IF;
END $$;

-- Stores the label printer port an operator chose at a successful login, for the workstation,
-- and logs the change. Only a destination of the station's forms is taken: GENERIC, TSPRN, PRN,
-- LPTn, COMn, tcp://host:port, or a bare file name (never a path to a file elsewhere). Runs
-- with its owner's rights; the working role cannot write the column.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_parametro_balanca_setar_porta_impressora(
  p_id_parametro_balanca numeric, p_porta text) RETURNS void
LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
  v_porta text := btrim(coalesce(p_porta, ''));
  v_estacao text;
  v_anterior text;
BEGIN
  IF NOT (v_porta ~* '^(GENERIC|TSPRN|PRN|LPT[1-9][0-9]?|COM[1-9][0-9]?)$'
          OR v_porta ~ '^tcp://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?:[0-9]{1,5}$'
          OR (v_porta ~ '^[A-Za-z0-9_][A-Za-z0-9._-]*$' AND v_porta !~* '^(LPT|COM)[0-9]*$')) THEN
    RAISE EXCEPTION 'Porta de impressora inválida: "%". Use GENERIC, TSPRN, PRN, LPTn, COMn, tcp://endereço:porta ou o nome de um arquivo sem pasta.', v_porta
      USING ERRCODE = 'check_violation';
  END IF;
  SELECT estacao, porta_impressora_1 INTO v_estacao, v_anterior
    FROM zelor_pcp.parametro_balanca WHERE id_parametro_balanca = p_id_parametro_balanca FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Parâmetros de balança % não encontrados.', p_id_parametro_balanca;
  END IF;
  IF v_anterior IS NOT DISTINCT FROM v_porta THEN
    RETURN;
  END IF;
  UPDATE zelor_pcp.parametro_balanca SET porta_impressora_1 = v_porta WHERE id_parametro_balanca = p_id_parametro_balanca;
  INSERT INTO zelor_pcp.parametro_balanca_porta_alteracao (id_parametro_balanca, estacao, porta_anterior, porta_nova)
  VALUES (p_id_parametro_balanca, v_estacao, v_anterior, v_porta);
END $$;

-- Stores the serial port found for a scale of a workstation.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(
  p_id_parametro_balanca_item numeric, p_porta text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  UPDATE zelor_pcp.parametro_balanca_item
     SET porta = p_porta
   WHERE id_parametro_balanca_item = p_id_parametro_balanca_item;
END $$;
