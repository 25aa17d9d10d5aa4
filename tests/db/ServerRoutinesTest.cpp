/*
 * Calls the database's server-side routines from an operator session and checks what they write
 * and return. Each test gets a fresh demonstration database and an operator session. scalar() and
 * call() build a Query on that session, bind named Variant values and open it, with scalar() then
 * returning the first cell. recordBox() inserts a box for demonstration order 1001 as a label run
 * records one, and tests needing wider rights use a separate superuser connection. The routines
 * covered include session settings, error texts, order states and closing, box reversal and
 * cancellation, the workstation figures and smaller helpers.
 */
#include "db/DbError.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace zelor::db;
using zelor::test::TestDatabase;

namespace {

class ServerRoutinesTest : public ::testing::Test {
protected:
    // Every test starts from a new database, so rows written by one test never reach another.
    void SetUp() override { session = database.operatorSession(); }

    // Returns row 0, column 0; binding goes through bind() with each Variant's own type, so the
    // caller chooses integer, float or text.
    Variant scalar(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params = {})
    {
        Query q(session);
        q.setSql(sql);
        for (const auto& [name, value] : params) q.bind(name, value);
        q.open();
        return q.result().value(0, 0);
    }

    // Uses open() rather than execute() because routines are called through SELECT, which returns
    // a row.
    void call(const std::string& sql, const std::vector<std::pair<std::string, Variant>>& params = {})
    {
        Query q(session);
        q.setSql(sql);
        for (const auto& [name, value] : params) q.bind(name, value);
        q.open();
    }

    // Records a box of the demonstration order 1001 (picanha) and gives its id.
    // A box as a label run records it: pending its label, by this session.
    double recordBox(const std::string& numeroCaixa)
    {
        // The id is drawn from the table's sequence, so repeated calls give distinct ids; it is
        // kept as a double and bound with setFloat.
        const double id = *scalar("SELECT nextval('zelor_pcp.sq_lote_entrada')").toDouble();
        Query q(session);
        q.setSql({"INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao,",
                  "  sequencial_produto, peso, quantidade, id_parametro_lote, id_tabela_pcp, id_item_tabela_pcp,",
                  "  id_linha_producao, producao, nome_terminal, etiqueta_pendente)",
                  "VALUES (:id, :numero, :data, 1, :peso, 14, 1, 1001, 10001, 1, 1, 'ESTACAO01', 1)"});
        q.setFloat("id", id);
        q.setText("numero", numeroCaixa);
        q.setDateTime("data", makeDateTime(2026, 12, 15));
        q.setFloat("peso", 18.35);
        q.execute();
        return id;
    }

    TestDatabase database;
    std::shared_ptr<Connection> session;
};

TEST_F(ServerRoutinesTest, DualHasOneRow)
{
    // The count compares with a 64-bit integer; the unquoted DUAL folds to the same table as dual.
    EXPECT_EQ(scalar("SELECT count(*) FROM dual"), Variant(1LL));
    EXPECT_EQ(scalar("SELECT dummy FROM DUAL"), Variant("X"));
}

TEST_F(ServerRoutinesTest, NlsParametersMakeTheSessionReadDatesDayFirst)
{
    // The month-first style is set beforehand so that the routine has to change it for the check
    // below to pass.
    session->run("SET datestyle = 'ISO, MDY'");
    call("SELECT zelor.set_nls_parameters()");
    EXPECT_EQ(scalar("SHOW datestyle"), Variant("ISO, DMY"));
    // Month 12 from 05/12 shows the session now reads the day first.
    EXPECT_EQ(scalar("SELECT extract(month FROM '05/12/2026'::date)::int"), Variant(12LL));
}

TEST_F(ServerRoutinesTest, TheSessionKeepsItsCompany)
{
    call("SELECT zelor.pkg_zelor_set_empresa(:empresa)", {{"empresa", Variant(7.0)}});
    // The mixed-case unquoted names fold to lower case and reach the same routine family as the
    // set call.
    EXPECT_EQ(scalar("select ZELOR.PKG_ZELOR_Get_Empresa() EMPRESA from dual").toInteger(), 7);
    auto other = database.operatorSession("OPERADOR2", "senha2");
    Query q(other);
    q.setSql("SELECT zelor.pkg_zelor_get_empresa() AS e");
    q.open();
    EXPECT_EQ(q.field("e").toInteger(), 1);  // the other session keeps its own
    // A NULL company is refused with an error rather than stored.
    EXPECT_THROW(call("SELECT zelor.pkg_zelor_set_empresa(NULL)"), DbError);
}

TEST_F(ServerRoutinesTest, CompanyPermissionAnswersOneOnlyForTheUsersCompanies)
{
    // The operator's own company answers 1 and a company outside their list answers 0.
    EXPECT_EQ(scalar("SELECT ZELOR.PERMISSAO_EMPRESA(1)").toInteger(), 1);
    EXPECT_EQ(scalar("SELECT ZELOR.PERMISSAO_EMPRESA(2)").toInteger(), 0);
}

TEST_F(ServerRoutinesTest, ErrorMessagesBecomeOperatorTexts)
{
    struct Case { const char* raw; const char* shown; };
    // The cases show the rules: known server messages map to fixed operator texts, an "ERROR:  "
    // prefix and the CONTEXT lines are stripped, other text passes through, and empty input gets a
    // generic text.
    const Case cases[] = {
        {"duplicate key value violates unique constraint \"lote_entrada_numero_caixa\"",
         "Registro já cadastrado. Verifique se a operação já foi realizada."},
        {"ERROR:  permission denied for table lote_entrada", "Usuário sem permissão para esta operação."},
        {"ERROR:  A etiqueta 000000123001 já foi estornada.\nCONTEXT:  PL/pgSQL function zelor_pcp.x line 12",
         "A etiqueta 000000123001 já foi estornada."},
        {"Motivo inválido", "Motivo inválido"},
        {"", "Erro desconhecido no banco de dados."},
    };
    for (const auto& c : cases) {
        // The parameter is named 1, so :1 binds by name like any other.
        EXPECT_EQ(scalar("select zelor.pkg_erro_mensagem_erro(:1) mensagem from dual", {{"1", Variant(c.raw)}}),
                  Variant(c.shown))
            << c.raw;
    }
}

TEST_F(ServerRoutinesTest, OrderStateFollowsItsNewestHistoryRow)
{
    // One routine gives the order's state as a word, the other the letter of its newest history
    // row.
    const std::string state = "SELECT zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(:id)";
    const std::string letter = "SELECT zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_historico(:id)";
    EXPECT_EQ(scalar(state, {{"id", Variant(1001)}}), Variant("Iniciada"));
    EXPECT_EQ(scalar(letter, {{"id", Variant(1001)}}), Variant("A"));

    auto admin = database.superuser();
    // The open history rows are closed and a P row starts one minute after the latest start, so it
    // is the newest.
    admin->run("UPDATE zelor_pcp.historico_horas_tabela_pcp SET data_fim = localtimestamp WHERE id_tabela_pcp = 1001;"
               "INSERT INTO zelor_pcp.historico_horas_tabela_pcp SELECT 900, 1001, 'P', max(data_inicio) + interval '1 minute', NULL"
               " FROM zelor_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 1001");
    EXPECT_EQ(scalar(state, {{"id", Variant(1001)}}), Variant("Pausada"));
    EXPECT_EQ(scalar(letter, {{"id", Variant(1001)}}), Variant("P"));

    // An S row, newer again, brings the state back to Iniciada.
    admin->run("INSERT INTO zelor_pcp.historico_horas_tabela_pcp SELECT 901, 1001, 'S', max(data_inicio) + interval '1 minute', NULL"
               " FROM zelor_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 1001");
    EXPECT_EQ(scalar(state, {{"id", Variant(1001)}}), Variant("Iniciada"));

    // An order with no history row has a state of its own and a null letter, and an unknown id
    // gives a null state.
    admin->run("INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao) VALUES (1999, 1, 1)");
    EXPECT_EQ(scalar(state, {{"id", Variant(1999)}}), Variant("Não Iniciada"));
    EXPECT_TRUE(scalar(letter, {{"id", Variant(1999)}}).isNull());
    EXPECT_TRUE(scalar(state, {{"id", Variant(424242)}}).isNull());
}

TEST_F(ServerRoutinesTest, AnOrderClosesOnlyWhenEveryItemIsConcluded)
{
    const std::string close = "SELECT zelor_pcp.pkg_tabela_pcp_encerra_ordem_producao(:id_tabela_pcp)";
    // Order 1001's items are not all concluded yet, so closing leaves the order at A.
    call(close, {{"id_tabela_pcp", Variant(1001.0)}});
    EXPECT_EQ(scalar("SELECT situacao FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = 1001"), Variant("A"));

    // Marking every item C is what lets the next close succeed.
    call("UPDATE zelor_pcp.item_tabela_pcp SET situacao = 'C' WHERE id_tabela_pcp = 1001");
    call(close, {{"id_tabela_pcp", Variant(1001.0)}});
    // A closed order is E, gets a closing date, keeps no open history row and reads as Encerrada.
    EXPECT_EQ(scalar("SELECT situacao FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = 1001"), Variant("E"));
    EXPECT_FALSE(scalar("SELECT data_encerramento FROM zelor_pcp.tabela_pcp WHERE id_tabela_pcp = 1001").isNull());
    EXPECT_EQ(scalar("SELECT count(*) FROM zelor_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 1001 AND data_fim IS NULL"),
              Variant(0LL));
    EXPECT_EQ(scalar("SELECT zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(1001)"), Variant("Encerrada"));
    // Closing an unknown order raises instead of doing nothing.
    EXPECT_THROW(call(close, {{"id_tabela_pcp", Variant(424242.0)}}), DbError);
}

TEST_F(ServerRoutinesTest, ARecordedBoxIsPostedToTheLotLedgerAndAReversalPostsItsExit)
{
    // The session's operator may reverse any box of the company (reversal permission "T").
    const double box = recordBox("000000001001");
    // string_agg lists the ledger types in id order; recording alone posts one E.
    EXPECT_EQ(scalar("SELECT string_agg(tipo, ',' ORDER BY id_conta_corrente_lote) FROM zelor_pcp.conta_corrente_lote WHERE id_lote_entrada = :b",
                     {{"b", Variant(box)}}),
              Variant("E"));

    // The reversal runs as OPERADOR1, the operator of this session, and that user is what gets
    // stored.
    call("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(:id_lote_entrada, :id_motivo_estorno)",
         {{"id_lote_entrada", Variant(box)}, {"id_motivo_estorno", Variant(2.0)}});
    Query q(session);
    q.setSql("SELECT estorno, id_motivo_estorno, usuario_estorno, data_estorno FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = :b");
    q.setFloat("b", box);
    q.open();
    EXPECT_EQ(q.field("estorno").toInteger(), 1);
    EXPECT_EQ(q.field("id_motivo_estorno").toInteger(), 2);
    EXPECT_EQ(q.field("usuario_estorno").toString(), "OPERADOR1");
    EXPECT_FALSE(q.field("data_estorno").isNull());
    // The reversal posts an S after the E rather than removing the entry.
    EXPECT_EQ(scalar("SELECT string_agg(tipo, ',' ORDER BY id_conta_corrente_lote) FROM zelor_pcp.conta_corrente_lote WHERE id_lote_entrada = :b",
                     {{"b", Variant(box)}}),
              Variant("E,S"));

    // A second reversal of the same box raises, with a message naming the box number.
    try {
        call("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(:b, 2)", {{"b", Variant(box)}});
        FAIL() << "a box was reversed twice";
    } catch (const DbError& e) {
        EXPECT_STREQ(e.what(), "A etiqueta 000000001001 já foi estornada.");
    }
    // An unknown box raises, and so does an unknown reason (99), tried on a fresh box so that the
    // refusal can only come from the reason.
    EXPECT_THROW(call("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(424242, 2)"), DbError);
    const double other = recordBox("000000001002");
    EXPECT_THROW(call("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(:b, 99)", {{"b", Variant(other)}}), DbError);
}

TEST_F(ServerRoutinesTest, ACancelledBoxLeavesItsTraceWithTheReasonAndTheFlagIsReset)
{
    const double box = recordBox("000000002001");
    // Cancelling deletes the box and writes a trace row with the given reason.
    call("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(:id, :motivo)",
         {{"id", Variant(box)}, {"motivo", Variant("04-Falha na impressão")}});
    EXPECT_EQ(scalar("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = :b", {{"b", Variant(box)}}),
              Variant(0LL));
    Query trace(session);
    trace.setSql("SELECT numero_caixa, cancelando_impressao, motivo, usuario_exclusao FROM zelor_pcp.lote_entrada_excluida WHERE id_lote_entrada = :b");
    trace.setFloat("b", box);
    trace.open();
    ASSERT_EQ(trace.rowCount(), 1);
    EXPECT_EQ(trace.field("numero_caixa").toString(), "000000002001");
    EXPECT_EQ(trace.field("cancelando_impressao").toInteger(), 1);
    EXPECT_EQ(trace.field("motivo").toString(), "04-Falha na impressão");
    EXPECT_EQ(trace.field("usuario_exclusao").toString(), "OPERADOR1");
    // The session flag set during the delete is back to "0" afterwards, so later deletes in this
    // session are not traced as cancellations.
    EXPECT_EQ(scalar("SELECT current_setting('pkg_lote_entrada.v_cancelando_impressao', true)"), Variant("0"));

    // A box deleted outside a cancellation (by the back office: operators cannot) is traced
    // too, without a cancellation flag.
    const double other = recordBox("000000002002");
    // A superuser deletes directly, outside the cancellation routine.
    Query direct(database.superuser());
    direct.setSql("DELETE FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = :b");
    direct.setFloat("b", other);
    direct.execute();
    // The trace still appears, with the cancellation flag 0.
    EXPECT_EQ(scalar("SELECT cancelando_impressao FROM zelor_pcp.lote_entrada_excluida WHERE id_lote_entrada = :b",
                     {{"b", Variant(other)}}).toInteger(),
              0);
}

// The workstation's figures follow every box recorded, reversed, cancelled, moved or re-weighed,
// by whatever session; the working role reads them and cannot write them.
TEST_F(ServerRoutinesTest, TheWorkstationsFiguresFollowEveryChangeOfItsBoxes)
{
    // Gives "boxes weight" for order 1001 at ESTACAO01, then " | ", then ESTACAO01's total; two
    // boxes of 18.35 read "2 36.700 | 2 36.700".
    const auto figuras = [&] {
        return scalar("SELECT (SELECT caixas || ' ' || peso FROM zelor_pcp.producao_estacao_ordem"
                      "         WHERE id_tabela_pcp = 1001 AND nome_terminal = 'ESTACAO01') || ' | ' ||"
                      "       (SELECT caixas || ' ' || peso FROM zelor_pcp.producao_estacao WHERE nome_terminal = 'ESTACAO01')")
            .toString();
    };
    const double primeira = recordBox("000000004001");
    const double segunda = recordBox("000000004002");
    EXPECT_EQ(figuras(), "2 36.700 | 2 36.700");

    // The reversed box keeps its row but leaves both figures: 2 36.700 becomes 1 18.350.
    call("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(:b, 2)", {{"b", Variant(segunda)}});
    EXPECT_EQ(figuras(), "1 18.350 | 1 18.350") << "a reversed box leaves the figures";

    // Cancelling the remaining box brings both figures to zeros; the figure rows stay, since a
    // missing one would make the whole text null.
    call("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(:id, '04-Falha na impressão')", {{"id", Variant(primeira)}});
    EXPECT_EQ(figuras(), "0 0.000 | 0 0.000") << "a cancelled box leaves them";

    // The back office re-weighs a box and moves another to an other workstation.
    const double terceira = recordBox("000000004003");
    const double quarta = recordBox("000000004004");
    Query escritorio(database.superuser());
    // The same Query is reused; the second setSql drops the first binding, so b is bound again.
    escritorio.setSql("UPDATE zelor_pcp.lote_entrada SET peso = 20 WHERE id_lote_entrada = :b");
    escritorio.setFloat("b", terceira);
    escritorio.execute();
    escritorio.setSql("UPDATE zelor_pcp.lote_entrada SET nome_terminal = 'ESTACAO02' WHERE id_lote_entrada = :b");
    escritorio.setFloat("b", quarta);
    escritorio.execute();
    // ESTACAO01 now holds only the re-weighed box at 20, and the moved box counts in ESTACAO02's
    // row for the same order.
    EXPECT_EQ(figuras(), "1 20.000 | 1 20.000");
    EXPECT_EQ(scalar("SELECT caixas || ' ' || peso FROM zelor_pcp.producao_estacao_ordem"
                     " WHERE id_tabela_pcp = 1001 AND nome_terminal = 'ESTACAO02'").toString(),
              "1 18.350");

    // The operator session may read the figures, but a direct write raises.
    EXPECT_THROW(call("UPDATE zelor_pcp.producao_estacao SET caixas = 0"), DbError) << "the figures are the server's";
}

TEST_F(ServerRoutinesTest, AFailedCancellationResetsTheFlagAndRaises)
{
    const double box = recordBox("000000003001");
    // A reference the delete cannot clear makes it fail.
    database.superuser()->run("CREATE TABLE zelor_pcp.trava (id numeric REFERENCES zelor_pcp.lote_entrada);"
                              "INSERT INTO zelor_pcp.trava VALUES (" + std::to_string(static_cast<long long>(box)) + ")");
    // The foreign key makes the routine's delete fail, and the error reaches the caller.
    EXPECT_THROW(call("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(:id, 'x')", {{"id", Variant(box)}}), DbError);
    EXPECT_EQ(scalar("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = :b", {{"b", Variant(box)}}),
              Variant(1LL));
    // coalesce treats an unset flag as "0"; the check is only that the failure did not leave it at
    // "1".
    EXPECT_NE(scalar("SELECT coalesce(current_setting('pkg_lote_entrada.v_cancelando_impressao', true), '0')"),
              Variant("1"));
}

TEST_F(ServerRoutinesTest, BoxNumbersAreUnique)
{
    recordBox("000000004001");
    // A second box with the same number is refused by the server.
    EXPECT_THROW(recordBox("000000004001"), DbError);
}

TEST_F(ServerRoutinesTest, ProcessRecordsOfABoxAreRemoved)
{
    const double box = recordBox("000000005001");
    auto admin = database.superuser();
    // Two weighings point at the box, one with pesagem_gerada_processo_autom 1 and one with 0.
    admin->run("INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (1, 1001);"
               "INSERT INTO zelor_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso, id_lote_entrada, pesagem_gerada_processo_autom) VALUES "
               "(1, 1, 1, 20, " + std::to_string(static_cast<long long>(box)) + ", 1), (2, 1, 1, 21, " +
               std::to_string(static_cast<long long>(box)) + ", 0)");
    // A step of the reversal of labels, run by the session's operator, who may reverse boxes.
    Query apaga(session);
    apaga.setSql("SELECT ZELOR_PCP.PKG_LOTE_ENTRADA_APAGAR_PROCESSOS_FABRICACAO(:ID_LOTE_ENTRADA)");
    apaga.setFloat("ID_LOTE_ENTRADA", box);
    apaga.open();
    // Only weighing 2, the one with the flag 0, survives, so the routine removes just the flagged
    // records.
    EXPECT_EQ(scalar("SELECT string_agg(id_pesagem_desossa::text, ',') FROM zelor_pec.pesagem_desossa WHERE id_ordem_producao = 1"),
              Variant("2"));
}

TEST_F(ServerRoutinesTest, SmallRoutinesDoWhatTheStationReliesOn)
{
    EXPECT_EQ(scalar("SELECT zelor_pcp.pkg_linha_producao_visualizaOpTurno(1001, 1, 'I')").toInteger(), 1);
    EXPECT_EQ(scalar("SELECT zelor_pcp.pkg_linha_producao_visualizaOpTurno(1001, 2, 'I')").toInteger(), 0);

    call("SELECT zelor_ven.pkg_layout_exp_setar_data_utilizacao(:id_layout_exp)", {{"id_layout_exp", Variant(1.0)}});
    // The boolean comparison comes back as a Variant true.
    EXPECT_EQ(scalar("SELECT data_utilizacao = current_date FROM zelor_ven.layout_exp WHERE id_layout_exp = 1"), Variant(true));

    // Packaging of picanha (with plastic bag) weighs 0.500; an order tare replaces it.
    EXPECT_DOUBLE_EQ(*scalar("SELECT ZELOR_VEN.PESO_BRUTO_PRODUTO(1, 0, 14, 1, 0)").toDouble(), 0.5);
    // A non-zero last argument replaces the packaging weight: 1.2 instead of 0.500.
    EXPECT_DOUBLE_EQ(*scalar("SELECT ZELOR_VEN.PESO_BRUTO_PRODUTO(1, 0, 14, 1, 1.2)").toDouble(), 1.2);

    call("SELECT zelor_pcp.pkg_parametro_balanca_item_setar_porta_serial_balanca(:p_id_parametro_balanca_item, :p_porta)",
         {{"p_id_parametro_balanca_item", Variant(1.0)}, {"p_porta", Variant("/dev/ttyUSB0")}});
    // The port text is stored as given.
    EXPECT_EQ(scalar("SELECT porta FROM zelor_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 1"),
              Variant("/dev/ttyUSB0"));

    // The pallet is inserted as superuser so the operator routine has one to place.
    database.superuser()->run("INSERT INTO zelor_pcp.pallet (id_pallet, situacao, tipo, origem) VALUES (77, 'C', 'N', 'P')");
    call("SELECT zelor_pcp.pkg_pallet_alocar_pallet(:id_pallet, :id_endereco, :id_camara)",
         {{"id_pallet", Variant(77.0)}, {"id_endereco", Variant(2.0)}, {"id_camara", Variant(2.0)}});
    // The address argument lands in id_endereco_almoxarifado, and an unknown pallet raises.
    EXPECT_EQ(scalar("SELECT id_endereco_almoxarifado FROM zelor_pcp.pallet WHERE id_pallet = 77").toInteger(), 2);
    EXPECT_THROW(call("SELECT zelor_pcp.pkg_pallet_alocar_pallet(404, 1, 1)"), DbError);
}

TEST_F(ServerRoutinesTest, AccountingInconsistenciesAreRecordedListedAndCleared)
{
    // adiciona only gathers an inconsistency; grava writes what was gathered to the table.
    call("SELECT zelor_fis.pkg_inconsistencia_contabil_adiciona(1, localtimestamp(0), '123', 'NF', '4567', 'Conta contábil não parametrizada')");
    call("SELECT zelor_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    EXPECT_EQ(scalar("SELECT documento || ' ' || descricao_erro FROM zelor_fis.inconsistencia_contabilizacao"),
              Variant("4567 Conta contábil não parametrizada"));
    auto other = database.operatorSession();
    Query q(other);
    q.setSql("SELECT count(*) FROM zelor_fis.inconsistencia_contabilizacao");
    q.open();
    // Another session counts none, so the written rows are seen only by the session that wrote
    // them.
    EXPECT_EQ(q.result().value(0, 0), Variant(0LL));

    // zera clears what was gathered, so after the table is emptied a further grava writes nothing.
    call("SELECT zelor_fis.pkg_inconsistencia_contabil_zera_inconsistencia()");
    call("DELETE FROM ZELOR_FIS.INCONSISTENCIA_CONTABILIZACAO");
    call("SELECT zelor_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    EXPECT_EQ(scalar("SELECT count(*) FROM zelor_fis.inconsistencia_contabilizacao"), Variant(0LL));
}

}  // namespace
