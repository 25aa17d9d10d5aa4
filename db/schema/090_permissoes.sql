-- Privileges of the working role. Operators inherit zelor_user, and PostgreSQL roles have no role
-- password, so these grants are all that stands between an operator's own psql session and the
-- plant's data: zelor_user reads every table of the production schemas (plant layout queries may
-- read any of them), uses the sequences (nextval only, never setval), runs the routines, and
-- writes exactly the tables and columns that the station's own statements and the routines it
-- runs with the caller's rights write. Rights, parameters, layouts, error texts and company
-- permissions stay read-only to it; the cancelled-box log and the lot ledger are written only by
-- the server's routines (SECURITY DEFINER), and a box is deleted only through the cancellation
-- routine. A new statement that writes another table or column adds its grant here and its line
-- in tests/fixtures/escrita_zelor_user.txt.
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['zelor','zelor_pcp','zelor_ven','zelor_mat','zelor_pec','zelor_fis','zelor_fin','zelor_rh'] LOOP
    -- Start from nothing, so that installing again over an older schema drops wider grants
    -- (revoking a table's privileges also revokes its column privileges).
    EXECUTE format('REVOKE ALL ON ALL TABLES IN SCHEMA %I FROM zelor_user', s);
    EXECUTE format('REVOKE ALL ON ALL SEQUENCES IN SCHEMA %I FROM zelor_user', s);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO zelor_user', s);
    EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO zelor_user', s);
    EXECUTE format('GRANT USAGE ON ALL SEQUENCES IN SCHEMA %I TO zelor_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO zelor_user', s);
  END LOOP;
END $$;
GRANT SELECT ON public.dual TO PUBLIC;
-- Nobody plants functions or tables where other sessions' unqualified names would find them
-- (already so on new PostgreSQL 15 databases; not on databases upgraded from older servers).
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- Routines that run with their owner's rights and that no station statement calls directly: the
-- ledger entry of a new box (its trigger posts it).
REVOKE EXECUTE ON FUNCTION zelor_pcp.pkg_conta_corrente_lote_incluir(numeric) FROM PUBLIC, zelor_user;
-- The reversal and the removal of the deboning weighings of a box run with their owner's rights
-- for the station's reversal of labels; each checks the session user's reversal permission row
-- for the box itself, so a direct call gives an operator no more than the station does.
REVOKE EXECUTE ON FUNCTION zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(numeric, numeric),
                           zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(numeric),
                           zelor_pcp.pkg_lote_entrada_verifica_direito_estorno(numeric)
  FROM PUBLIC;
GRANT EXECUTE ON FUNCTION zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(numeric, numeric),
                          zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(numeric),
                          zelor_pcp.pkg_lote_entrada_verifica_direito_estorno(numeric)
  TO zelor_user;
-- The whole reversal of a box runs through one routine with its owner's rights, which checks
-- the same right first. A label run links internal labels to its own new box and frees its slot
-- when the box is cancelled through routines with their owner's rights that take only a box the
-- session's user recorded, and places a box on a shelf through the placement routine.
REVOKE EXECUTE ON FUNCTION zelor_pcp.pkg_lote_entrada_estorna_caixa(numeric, numeric, text),
                           zelor_pcp.pkg_etiqueta_interna_vincula_caixa(numeric, numeric),
                           zelor_pcp.pkg_prateleira_libera_caixa_cancelada(numeric),
                           zelor_pcp.pkg_prateleira_endereca(text, numeric, numeric)
  FROM PUBLIC;
GRANT EXECUTE ON FUNCTION zelor_pcp.pkg_lote_entrada_estorna_caixa(numeric, numeric, text),
                          zelor_pcp.pkg_etiqueta_interna_vincula_caixa(numeric, numeric),
                          zelor_pcp.pkg_prateleira_libera_caixa_cancelada(numeric),
                          zelor_pcp.pkg_prateleira_endereca(text, numeric, numeric)
  TO zelor_user;

-- The session-private rows are reached only through their views, which show a session its own
-- rows; the tables behind them stay closed to the working role.
REVOKE ALL ON zelor.clausula_in_dados, zelor.zelor_session_dados,
              zelor_fis.inconsistencia_contabilizacao_dados FROM zelor_user;
GRANT INSERT (chave, numero, data, caracter), DELETE ON zelor.clausula_in TO zelor_user;
GRANT INSERT (name, c_value, n_value), DELETE ON zelor.zelor_session TO zelor_user;
GRANT INSERT (codigo_empresa, data, chave, especie, documento, descricao_erro), DELETE
  ON zelor_fis.inconsistencia_contabilizacao TO zelor_user;

-- The box record of a label run.
GRANT INSERT (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento,
              especie_movimento, id_parametro_lote, data_validade, quantidade, tipo_embalagem, tara_total,
              reimpressao, producao, reprocessamento, tara_embalagem, tara_caixa, id_tabela_pcp, id_idioma,
              id_item_tabela_pcp, data_impressa, data_abate, id_lote_anterior, data_congelamento, sexo,
              codigo_sif, id_local_producao, id_linha_producao, id_ordem_venda, sequencial_pedido, id_pallet,
              nome_terminal, peso_padrao_real, id_processo, agruparprocesso, utiliza_processo_producao,
              qtde_vara, id_recipiente_industrial, tara_total_vara, peso_recipiente, id_recepcao_origem,
              id_rastreio_origem, peso_bruto, etiqueta_pendente)
  ON zelor_pcp.lote_entrada TO zelor_user;
-- A box number drawn and not used, with its reason.
GRANT INSERT (numero_caixa, motivo, nome_terminal) ON zelor_pcp.numero_caixa_descartado TO zelor_user;
GRANT UPDATE (segunda_via) ON zelor_pcp.lote_entrada TO zelor_user;
GRANT INSERT (id_lote_entrada, id_motivo_segunda_via, estacao) ON zelor_pcp.segunda_via TO zelor_user;
GRANT INSERT (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate, quantidade_peca),
      UPDATE (quantidade_peca)
  ON zelor_pcp.lote_entrada_lote_abate TO zelor_user;
GRANT INSERT (id_producao_automatica, id_linha_producao, id_pre_etiqueta, id_lote_entrada, data_producao,
              data_criacao, usuario_criacao, string_plc, mensagem_erro, id_tabela_pcp, origem_automatica)
  ON zelor_pcp.producao_automatica TO zelor_user;
-- Internal labels, shelf slots and automated production are linked to a box and let go of it
-- only by the routines below (the label run's and the reversal's), never by a plain statement.

-- An order item reaching its quantity is concluded, and the order closes with its last item.
GRANT UPDATE (situacao) ON zelor_pcp.item_tabela_pcp TO zelor_user;
-- The production lot an operator fixes definitively on an order item.
GRANT UPDATE (id_parametro_lote) ON zelor_pcp.item_tabela_pcp TO zelor_user;
GRANT UPDATE (situacao, data_encerramento) ON zelor_pcp.tabela_pcp TO zelor_user;
GRANT UPDATE (data_fim) ON zelor_pcp.historico_horas_tabela_pcp TO zelor_user;

-- Pallets of an order item: opened, closed, discarded or taken back by a reversal (the pallet
-- routines, with the caller's rights), and a closed pallet stored at a warehouse address and
-- cold room.
GRANT INSERT (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao, codigo_almoxarifado,
              codigo_cliente, id_camara, id_ordem_venda, desmontar_automatico, id_destino_abate, tipo,
              tara_pallet, tara_rack, tara_strech, tara_cantoneira, id_item_tabela_pcp, origem, nome_terminal)
  ON zelor_pcp.pallet TO zelor_user;
GRANT UPDATE (id_endereco_almoxarifado, id_camara, situacao) ON zelor_pcp.pallet TO zelor_user;

-- Workstation settings the station keeps: the printer that answers its status query and the
-- serial port found for a scale; and the day a layout was last used.
-- The printer port itself only through pkg_parametro_balanca_setar_porta_impressora, which checks
-- the destination and logs the change.
GRANT UPDATE (impressora_com_estado) ON zelor_pcp.parametro_balanca TO zelor_user;
GRANT UPDATE (porta) ON zelor_pcp.parametro_balanca_item TO zelor_user;
GRANT UPDATE (data_utilizacao) ON zelor_ven.layout_exp TO zelor_user;

-- The station's production stops: opened, resumed by the next operator and ended with their reason.
GRANT INSERT (id_controle_parada_producao, id_linha_producao, id_tabela_pcp, estacao_trabalho, data_hora_inicio,
              operador, origem_parada),
      UPDATE (operador, data_hora_final, id_categoria_parada_motivo)
  ON zelor_pcp.controle_parada_producao TO zelor_user;

-- The log of graphic files sent to a printer.
GRANT INSERT (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote, nome_arquivo, data_impressao,
              usuario_impressao, estacao_trabalho, porta_impressao)
  ON zelor_pcp.arquivos_grf_impressao TO zelor_user;
