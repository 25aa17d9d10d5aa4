-- Pallets of the production output. Stations fill an order item's open pallet at the same
-- moment: every step that opens, fills, closes or discards a pallet of an item takes the item's
-- advisory lock first and keeps it until its transaction ends, so that
--   * an item has one open pallet with room (one per terminal when the item keeps distinct
--     pallets), however many stations ask for one at once;
--   * a box is recorded on a pallet that still has room at that moment, or else on the item's
--     next pallet: a station overfills a pallet by at most the box it had in flight;
--   * a pallet is closed once (the station whose close changed it prints its label);
--   * a pallet is discarded only while no box is on it.
-- A pallet "has room" while it holds no box, or while its balance (programmed quantity less the
-- boxes, or their net weight, per the item's unit) is above zero.

CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_trava_item(p_id_item_tabela_pcp numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT pg_advisory_xact_lock(hashtext('zelor_pcp.pallet'), hashtext(coalesce(p_id_item_tabela_pcp, 0)::text))
$$;

-- What a pallet holds: its item's boxes counted, for items palletised in boxes ('C'), else their
-- net weight. A reversed box is no longer on its pallet.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_produzido(p_id_pallet numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN i.unidade_produzida_pallet = 'C' THEN count(le.id_lote_entrada)::numeric
              ELSE coalesce(sum(le.peso), 0) END
    FROM zelor_pcp.pallet p
    JOIN zelor_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = p.id_item_tabela_pcp
    LEFT JOIN zelor_pcp.lote_entrada le ON le.id_pallet = p.id_pallet AND le.id_item_tabela_pcp = p.id_item_tabela_pcp
                                       AND le.estorno = 0
   WHERE p.id_pallet = p_id_pallet
   GROUP BY i.unidade_produzida_pallet
$$;

CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_tem_espaco(p_id_pallet numeric) RETURNS boolean
LANGUAGE sql STABLE AS $$
  SELECT NOT EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada le WHERE le.id_pallet = p.id_pallet AND le.estorno = 0)
         OR coalesce(i.quantidade_produzida_pallet, 0) - coalesce(zelor_pcp.pkg_pallet_produzido(p.id_pallet), 0) > 0
    FROM zelor_pcp.pallet p
    JOIN zelor_pcp.item_tabela_pcp i ON i.id_item_tabela_pcp = p.id_item_tabela_pcp
   WHERE p.id_pallet = p_id_pallet
$$;

-- The open pallet with room of an order item (of this terminal when the item keeps distinct
-- pallets), opened when there is none. The caller holds the item's lock.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_pallet_aberto(
  p_id_item_tabela_pcp numeric, p_nome_terminal text, p_sequencial_produto numeric,
  p_codigo_almoxarifado numeric, p_desmontar_automatico numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v_distinto boolean;
  v_pallet   numeric;
BEGIN
  SELECT coalesce(i.pallet_distinto, 0) = 1 INTO v_distinto
    FROM zelor_pcp.item_tabela_pcp i WHERE i.id_item_tabela_pcp = p_id_item_tabela_pcp;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Item % da ordem de produção não encontrado.', p_id_item_tabela_pcp;
  END IF;
  SELECT p.id_pallet INTO v_pallet
    FROM zelor_pcp.pallet p
   WHERE p.id_item_tabela_pcp = p_id_item_tabela_pcp
     AND p.situacao = 'I' AND p.origem = 'P'
     AND (NOT v_distinto OR p.nome_terminal = p_nome_terminal)
     AND zelor_pcp.pkg_pallet_tem_espaco(p.id_pallet)
   ORDER BY p.id_pallet
   LIMIT 1;
  IF v_pallet IS NOT NULL THEN
    RETURN v_pallet;
  END IF;
  v_pallet := nextval('zelor_pcp.sq_pallet');
  INSERT INTO zelor_pcp.pallet (id_pallet, sequencial_produto, data_abertura, usuario_abertura, situacao,
         codigo_almoxarifado, codigo_cliente, id_camara, id_ordem_venda, desmontar_automatico, id_destino_abate,
         tipo, tara_pallet, tara_rack, tara_strech, tara_cantoneira, id_item_tabela_pcp, origem, nome_terminal)
  VALUES (v_pallet, p_sequencial_produto, localtimestamp(0), trim(session_user), 'I',
          p_codigo_almoxarifado, NULL, NULL, NULL, p_desmontar_automatico, NULL,
          'N', 0, 0, 0, 0, p_id_item_tabela_pcp, 'P', p_nome_terminal);
  RETURN v_pallet;
END $$;

-- A station asks for the item's pallet (none open, or its open one is full).
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_cria_pallet(
  p_sequencial_produto numeric, p_codigo_almoxarifado numeric, p_id_item_tabela_pcp numeric,
  p_nome_terminal text, p_desmontar_automatico numeric) RETURNS numeric
LANGUAGE plpgsql AS $$
BEGIN
  PERFORM zelor_pcp.pkg_pallet_trava_item(p_id_item_tabela_pcp);
  RETURN zelor_pcp.pkg_pallet_pallet_aberto(p_id_item_tabela_pcp, p_nome_terminal, p_sequencial_produto,
                                            p_codigo_almoxarifado, p_desmontar_automatico);
END $$;

-- The pallet a box being recorded goes on: the pallet the station confirmed it on while that is
-- open with room, else the item's open pallet with room (opened like the full one when there is
-- none). Called inside the statement that records the box, so that the item's lock lasts until
-- the box is stored. Null for a box without a pallet.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_pallet_caixa(p_id_pallet numeric, p_nome_terminal text) RETURNS numeric
LANGUAGE plpgsql AS $$
DECLARE
  v zelor_pcp.pallet%ROWTYPE;
BEGIN
  IF p_id_pallet IS NULL THEN
    RETURN NULL;
  END IF;
  SELECT * INTO v FROM zelor_pcp.pallet WHERE id_pallet = p_id_pallet;
  IF NOT FOUND OR v.id_item_tabela_pcp IS NULL THEN
    RETURN p_id_pallet;  -- not a production pallet of an item: recorded as the station named it
  END IF;
  PERFORM zelor_pcp.pkg_pallet_trava_item(v.id_item_tabela_pcp);
  SELECT * INTO v FROM zelor_pcp.pallet WHERE id_pallet = p_id_pallet;
  IF v.situacao = 'I' AND zelor_pcp.pkg_pallet_tem_espaco(p_id_pallet) THEN
    RETURN p_id_pallet;
  END IF;
  RETURN zelor_pcp.pkg_pallet_pallet_aberto(v.id_item_tabela_pcp, coalesce(p_nome_terminal, v.nome_terminal),
                                            v.sequencial_produto, v.codigo_almoxarifado, v.desmontar_automatico);
END $$;

-- Closes an open pallet, storing it at the address when one is given. True when this call closed
-- it; false when it was no longer open (another station, or an earlier call, closed it).
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_concluir(
  p_id_pallet numeric, p_id_endereco numeric, p_id_camara numeric) RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  v_item numeric;
BEGIN
  SELECT id_item_tabela_pcp INTO v_item FROM zelor_pcp.pallet WHERE id_pallet = p_id_pallet;
  PERFORM zelor_pcp.pkg_pallet_trava_item(v_item);
  UPDATE zelor_pcp.pallet SET situacao = 'C' WHERE id_pallet = p_id_pallet AND situacao = 'I';
  IF NOT FOUND THEN
    RETURN false;
  END IF;
  IF p_id_endereco IS NOT NULL THEN
    PERFORM zelor_pcp.pkg_pallet_alocar_pallet(p_id_pallet, p_id_endereco, p_id_camara);
  END IF;
  RETURN true;
END $$;

-- Reopens the previous pallet in place of the current one, which is discarded. Refused (false,
-- nothing changed) unless, at that moment, the current pallet is open and holds no box and the
-- previous one is closed with room left: a station whose panel is stale never reopens a pallet
-- that another station reopened, filled or closed again meanwhile.
CREATE OR REPLACE FUNCTION zelor_pcp.pkg_pallet_reabrir(p_id_pallet_atual numeric, p_id_pallet_anterior numeric)
RETURNS boolean
LANGUAGE plpgsql AS $$
DECLARE
  v_item numeric;
BEGIN
  SELECT id_item_tabela_pcp INTO v_item FROM zelor_pcp.pallet
   WHERE id_pallet = coalesce(p_id_pallet_atual, p_id_pallet_anterior);
  PERFORM zelor_pcp.pkg_pallet_trava_item(v_item);
  IF EXISTS (SELECT 1 FROM zelor_pcp.lote_entrada WHERE id_pallet = p_id_pallet_atual AND estorno = 0)
     OR NOT EXISTS (SELECT 1 FROM zelor_pcp.pallet WHERE id_pallet = p_id_pallet_atual AND situacao = 'I')
     OR NOT EXISTS (SELECT 1 FROM zelor_pcp.pallet
                     WHERE id_pallet = p_id_pallet_anterior AND situacao = 'C'
                       AND zelor_pcp.pkg_pallet_tem_espaco(id_pallet)) THEN
    RETURN false;
  END IF;
  UPDATE zelor_pcp.pallet SET situacao = 'E' WHERE id_pallet = p_id_pallet_atual;
  UPDATE zelor_pcp.pallet SET situacao = 'I' WHERE id_pallet = p_id_pallet_anterior;
  RETURN true;
END $$;
