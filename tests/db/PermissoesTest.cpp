#include "db/DbError.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

using namespace zelor;
using zelor::test::TestDatabase;

namespace {

// Every privilege, table and column the working role can write, in the fixture's format.
constexpr const char* kEscritaDoPapel = R"(
SELECT priv || ' ' || alvo || coalesce(': ' || colunas, '') AS linha FROM (
  SELECT p.priv, c.table_schema || '.' || c.table_name AS alvo,
         string_agg(c.column_name, ' ' ORDER BY c.column_name) AS colunas
    FROM information_schema.columns c CROSS JOIN (VALUES ('INSERT'), ('UPDATE')) p(priv)
   WHERE c.table_schema LIKE 'zelor%'
     AND has_column_privilege('zelor_user', format('%I.%I', c.table_schema, c.table_name), c.column_name, p.priv)
   GROUP BY 1, 2
  UNION ALL
  SELECT p.priv, t.table_schema || '.' || t.table_name, NULL
    FROM information_schema.tables t
         CROSS JOIN (VALUES ('DELETE'), ('TRUNCATE'), ('REFERENCES'), ('TRIGGER')) p(priv)
   WHERE t.table_schema LIKE 'zelor%'
     AND has_table_privilege('zelor_user', format('%I.%I', t.table_schema, t.table_name), p.priv)
  UNION ALL
  SELECT p.priv, s.sequence_schema || '.' || s.sequence_name, NULL
    FROM information_schema.sequences s CROSS JOIN (VALUES ('SELECT'), ('UPDATE')) p(priv)
   WHERE s.sequence_schema LIKE 'zelor%'
     AND has_sequence_privilege('zelor_user', format('%I.%I', s.sequence_schema, s.sequence_name), p.priv)
) q ORDER BY 1)";

// Each statement is refused for lack of privilege (SQLSTATE 42501).
void esperaRecusas(db::Connection& operador, std::initializer_list<const char*> sqls)
{
    for (const char* sql : sqls) {
        SCOPED_TRACE(sql);
        try {
            operador.run(sql);
            ADD_FAILURE() << "the operator's statement was accepted";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.sqlState(), "42501") << e.what();  // insufficient_privilege
        }
    }
}

std::vector<std::string> linhasDoArquivo(const std::string& caminho)
{
    std::ifstream in(caminho);
    EXPECT_TRUE(in) << caminho;
    std::vector<std::string> linhas;
    for (std::string l; std::getline(in, l);)
        if (!l.empty() && l[0] != '#') linhas.push_back(l);
    return linhas;
}

TEST(PermissoesTest, TheWorkingRoleWritesExactlyWhatTheStationWrites)
{
    TestDatabase database;
    db::Query q(database.superuser());
    q.setSql(kEscritaDoPapel);
    q.open();
    std::vector<std::string> concedidas;
    for (; !q.eof(); q.next()) concedidas.push_back(q.field("linha").toString());
    EXPECT_EQ(concedidas, linhasDoArquivo(ZELOR_FIXTURES_DIR "/escrita_zelor_user.txt"));
}

// An operator's own session (psql with the operator's password) cannot grant itself rights,
// rewrite what stations execute, move the box numbering or erase the server's logs.
TEST(PermissoesTest, AnOperatorCannotChangeRightsLayoutsSequencesOrLogs)
{
    TestDatabase database;
    database.superuser()->run(
        "INSERT INTO zelor_pcp.lote_entrada_excluida (id_lote_entrada, numero_caixa, cancelando_impressao, motivo)"
        " VALUES (1, '000000000001', 1, '02-teste')");
    auto operador = database.operatorSession("OPERADOR2", "senha2");
    esperaRecusas(*operador, {
        "UPDATE zelor_rh.funcionario SET permite_alterar_lote_imp_eqta = 1",
        "INSERT INTO zelor_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('OPERADOR2', 3)",
        "UPDATE zelor_ven.layout_exp SET sql = 'SELECT 1'",
        "SELECT setval('zelor_pcp.sq_numero_caixa', 1)",
        "DELETE FROM zelor_pcp.lote_entrada_excluida",
        "DELETE FROM zelor_pcp.lote_entrada",
        "INSERT INTO zelor_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, tipo) VALUES (999, 1, 'S')",
        "UPDATE zelor_pcp.parametro_usuario_estorno SET tipo_permissao_estorno = 'T'",
        "TRUNCATE zelor.clausula_in_dados",
    });
    db::Query log(database.superuser());
    log.setSql("SELECT count(*) AS n FROM zelor_pcp.lote_entrada_excluida");
    log.open();
    EXPECT_EQ(log.field("n").toInteger(), 1);
}

// The routines that run with their owner's rights give an operator nothing beyond the station's
// own work: the ledger entry is not callable, the reversal and the removal of weighings refuse a
// box the operator has no reversal right for, and the cancellation takes only a box the caller
// recorded, neither reversed nor shipped.
TEST(PermissoesTest, OwnersRightsRoutinesGiveAnOperatorNothingMore)
{
    TestDatabase database;
    auto admin = database.superuser();
    admin->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade)"
               " VALUES (9001, '000000009001', 1, 10, 1), (9002, '000000009002', 1, 10, 1)");
    auto operador = database.operatorSession("OPERADOR2", "senha2");
    operador->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
                  " etiqueta_pendente) VALUES (9003, '000000009003', 1, 10, 1, 1)");
    esperaRecusas(*operador, {
        "SELECT zelor_pcp.pkg_conta_corrente_lote_incluir(9001)",
        "SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9001, NULL)",
        "SELECT zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(9001)",
        "SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9002, '01-de outro usuário')",
    });
    operador->run("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9003, '04-Falha na impressão')");
    db::Query q(admin);
    q.setSql("SELECT string_agg(numero_caixa, ',' ORDER BY numero_caixa) AS caixas,"
             " (SELECT count(*) FROM zelor_pcp.conta_corrente_lote WHERE id_lote_entrada = 9001) AS lancamentos"
             " FROM zelor_pcp.lote_entrada");
    q.open();
    EXPECT_EQ(q.field("caixas").toString(), "000000009001,000000009002") << "only the operator's own box was cancelled";
    EXPECT_EQ(q.field("lancamentos").toInteger(), 1) << "one ledger entry, posted by the record";
}

// The reversal routines check the session user's reversal permission row of the box's company on
// the server: no row, or a row without a way of reading, refuses; "U" reverses only the user's own
// box within the company's time limit; "T" reverses any box.
TEST(PermissoesTest, TheReversalRoutinesCheckTheUsersReversalRight)
{
    TestDatabase database;
    auto admin = database.superuser();
    // Boxes of order 1001 (company 1): one of OPERADOR2 just now, one of OPERADOR2 a minute ago,
    // one of OPERADOR3 just now.
    admin->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
               " id_tabela_pcp, id_linha_producao, usuario_criacao, data_etiqueta) VALUES"
               " (9101, '000000009101', 1, 10, 1, 1001, 1, 'OPERADOR2', localtimestamp),"
               " (9102, '000000009102', 1, 10, 1, 1001, 1, 'OPERADOR2', localtimestamp - interval '1 minute'),"
               " (9103, '000000009103', 1, 10, 1, 1001, 1, 'OPERADOR3', localtimestamp),"
               " (9104, '000000009104', 1, 10, 1, 1001, 1, 'OPERADOR3', localtimestamp)");
    auto semLinha = database.operatorSession("OPERADOR3", "senha3");
    esperaRecusas(*semLinha, {
        "SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9103, 1)",
        "SELECT zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(9103)",
    });
    admin->run("INSERT INTO zelor_pcp.parametro_usuario_estorno (codigo_empresa, usuario, tipo_permissao_estorno, forma_leitura)"
               " VALUES (1, 'OPERADOR3', 'T', NULL)");
    esperaRecusas(*semLinha, {"SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9103, 1)"});

    auto ultima = database.operatorSession("OPERADOR2", "senha2");  // "U"
    esperaRecusas(*ultima, {
        "SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9102, 1)",  // too old
        "SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9103, 1)",  // another user's
    });
    ultima->run("SELECT zelor_pcp.pkg_lote_entrada_apagar_processos_fabricacao(9101)");
    ultima->run("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9101, 1)");

    auto todas = database.operatorSession("OPERADOR1", "senha1");  // "T"
    todas->run("SELECT zelor_pcp.pkg_lote_entrada_estorna_lote_entrada(9104, 1)");

    db::Query q(admin);
    q.setSql("SELECT string_agg(numero_caixa, ',' ORDER BY numero_caixa) AS caixas FROM zelor_pcp.lote_entrada WHERE estorno = 1");
    q.open();
    EXPECT_EQ(q.field("caixas").toString(), "000000009101,000000009104");
}

// The cancellation routine deletes only what a label run may cancel: a box whose label is pending,
// recorded by the calling session (or by an ended session of the same operator), with one of the
// run's reason codes. An old labelled box, another live session's box or a free reason are
// refused: they go through the reversal, which checks the operator's right.
TEST(PermissoesTest, AnOperatorCancelsOnlyAPendingBoxOfHisOwnSessionWithARunsReason)
{
    TestDatabase database;
    auto admin = database.superuser();
    auto operador = database.operatorSession("OPERADOR3", "senha3");
    auto outraSessao = database.operatorSession("OPERADOR3", "senha3");
    auto caixa = [](db::Connection& sessao, int id, int pendente) {
        sessao.run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
                   " nome_terminal, etiqueta_pendente) VALUES (" + std::to_string(id) + ", '00000000" + std::to_string(id) +
                   "', 1, 10, 1, 'ESTACAO09', " + std::to_string(pendente) + ")");
    };
    caixa(*operador, 9201, 0);     // labelled
    caixa(*operador, 9202, 1);     // pending, this session's
    caixa(*outraSessao, 9203, 1);  // pending, another live session's
    admin->run("UPDATE zelor_pcp.lote_entrada SET data_etiqueta = localtimestamp - interval '400 days' WHERE id_lote_entrada = 9201");
    esperaRecusas(*operador, {
        "SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9201, '04-Falha na impressão')",
        "SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9202, 'apagada a pedido')",
        "SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9202, NULL)",
        "SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9203, '04-Falha na impressão')",
    });
    auto outroOperador = database.operatorSession("OPERADOR1", "senha1");
    esperaRecusas(*outroOperador, {"SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9202, '04-Falha na impressão')"});
    // Nor can the mark be cleared under a live session's run.
    esperaRecusas(*operador, {"SELECT zelor_pcp.pkg_lote_entrada_etiqueta_entregue(9203)"});

    operador->run("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9202, '04-Falha na impressão')");
    outraSessao.reset();  // that station stopped: its box is the operator's to settle
    auto sessoesDoOperador = [&] {
        db::Query viva(admin);
        viva.setSql("SELECT count(*) AS n FROM pg_stat_activity WHERE usename = 'OPERADOR3'");
        viva.open();
        return viva.field("n").toInteger().value_or(0);
    };
    for (int i = 0; i < 500 && sessoesDoOperador() > 1; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(sessoesDoOperador(), 1) << "the other session ended";
    operador->run("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9203, '08-Etiqueta pendente cancelada')");

    db::Query q(admin);
    q.setSql("SELECT (SELECT string_agg(numero_caixa, ',' ORDER BY numero_caixa) FROM zelor_pcp.lote_entrada"
             "         WHERE id_lote_entrada BETWEEN 9201 AND 9203) AS ficaram,"
             "       (SELECT string_agg(numero_caixa || '=' || motivo, ',' ORDER BY numero_caixa) FROM zelor_pcp.lote_entrada_excluida) AS canceladas");
    q.open();
    EXPECT_EQ(q.field("ficaram").toString(), "000000009201");
    EXPECT_EQ(q.field("canceladas").toString(), "000000009202=04-Falha na impressão,000000009203=08-Etiqueta pendente cancelada");
}

// A box that the database does not have once a station's lost session is back (a failover to a
// standby that never received it) is traced in the cancelled-box log through its routine: once,
// with a run's reason, and never over a box that is recorded under that id or that number.
TEST(PermissoesTest, ALostBoxIsTracedOnceAndNeverOverARecordedBox)
{
    TestDatabase database;
    auto admin = database.superuser();
    auto operador = database.operatorSession("OPERADOR3", "senha3");
    operador->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
                  " nome_terminal, etiqueta_pendente) VALUES (9301, '000000009301', 1, 10, 1, 'ESTACAO09', 1)");
    esperaRecusas(*operador, {"SELECT zelor_pcp.pkg_lote_entrada_registra_caixa_perdida(9302, '000000009302', 1, 10, NULL, NULL,"
                              " 'ESTACAO09', 'apagada a pedido')"});
    const auto registra = [&](const char* id, const char* numero) {
        return operador
            ->execute("SELECT CAST(zelor_pcp.pkg_lote_entrada_registra_caixa_perdida(CAST($1 AS numeric), $2, 1, 18.35, 1001, 10001,"
                      " 'ESTACAO09', '07-Conexão perdida') AS integer)",
                      {id, numero})
            .value(0, 0)
            .toString();
    };
    EXPECT_EQ(registra("9301", "000000009399"), "0") << "a box recorded under that id";
    EXPECT_EQ(registra("9399", "000000009301"), "0") << "a box recorded under that number";
    EXPECT_EQ(registra("9302", "000000009302"), "1");
    EXPECT_EQ(registra("9302", "000000009302"), "0") << "traced once";

    db::Query q(admin);
    q.setSql("SELECT string_agg(numero_caixa || '=' || motivo || ' ' || usuario_exclusao || ' ' || peso || ' ' || cancelando_impressao,"
             " ',') AS rastros, (SELECT count(*) FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 9301) AS gravada"
             " FROM zelor_pcp.lote_entrada_excluida");
    q.open();
    EXPECT_EQ(q.field("rastros").toString(), "000000009302=07-Conexão perdida OPERADOR3 18.350 1");
    EXPECT_EQ(q.field("gravada").toString(), "1") << "the recorded box is left as it is";
}

// A station that gave up one of its sessions (a statement unanswered past the deadline, its backend
// stopped) settles that session's pending box as an ended session's, although the backend still
// exists: the cancellation takes it and its mark can be cleared. Only a session of the caller's
// own user can be given up, and only through the routine.
TEST(PermissoesTest, AStationSettlesTheBoxOfItsOwnGivenUpSessionWhileItsBackendStillExists)
{
    TestDatabase database;
    auto admin = database.superuser();
    auto abandonada = database.operatorSession("OPERADOR3", "senha3");
    auto nova = database.operatorSession("OPERADOR3", "senha3");
    auto outroOperador = database.operatorSession("OPERADOR1", "senha1");
    abandonada->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
                    " nome_terminal, etiqueta_pendente) VALUES (9301, '000000009301', 1, 10, 1, 'ESTACAO09', 1),"
                    " (9302, '000000009302', 1, 10, 1, 'ESTACAO09', 1)");
    const std::string pid = abandonada->execute("SELECT pg_backend_pid()", {}).value(0, 0).toString();
    esperaRecusas(*nova, {"SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9301, '07-Conexão perdida')",
                          "SELECT zelor_pcp.pkg_lote_entrada_etiqueta_entregue(9302)"});
    EXPECT_EQ(outroOperador->execute("SELECT zelor.abandona_sessao(" + pid + ")::int", {}).value(0, 0).toInteger(), 0)
        << "another operator's session is not his to give up";
    esperaRecusas(*outroOperador, {"INSERT INTO zelor.sessao_abandonada (sessao, usuario) VALUES ('1@1', 'OPERADOR1')"});
    esperaRecusas(*nova, {"SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9301, '07-Conexão perdida')"});

    EXPECT_EQ(nova->execute("SELECT zelor.abandona_sessao(" + pid + ")::int", {}).value(0, 0).toInteger(), 1);
    nova->run("SELECT zelor_pcp.pkg_lote_entrada_exclui_caixa_cancelada(9301, '07-Conexão perdida')");
    nova->run("SELECT zelor_pcp.pkg_lote_entrada_etiqueta_entregue(9302)");
    db::Query q(admin);
    q.setSql("SELECT (SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE id_lote_entrada = 9301) AS motivo,"
             "       (SELECT etiqueta_pendente FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 9302) AS pendente,"
             "       (SELECT count(*) FROM pg_stat_activity WHERE pid = " + pid + ") AS viva");
    q.open();
    EXPECT_EQ(q.field("motivo").toString(), "07-Conexão perdida");
    EXPECT_EQ(q.field("pendente").toInteger(), 0);
    EXPECT_EQ(q.field("viva").toInteger(), 1) << "the backend given up still exists";
}

// An operator's own session cannot point a workstation's printer at a file elsewhere or at any
// text: the port is written only through the routine, which takes the station's destination
// forms and logs who changed which workstation's port from what to what.
TEST(PermissoesTest, APrinterPortIsStoredOnlyInTheStationsFormsAndEveryChangeIsLogged)
{
    TestDatabase database;
    auto operador = database.operatorSession("OPERADOR3", "senha3");
    esperaRecusas(*operador, {"UPDATE zelor_pcp.parametro_balanca SET porta_impressora_1 = '/tmp/x' WHERE estacao = 'ESTACAO01'"});
    for (const char* porta : {"/root/.bashrc", "../etiquetas", "dir/arquivo", "tcp://", "tcp://host:porta", "", " "}) {
        SCOPED_TRACE(porta);
        try {
            operador->execute("SELECT zelor_pcp.pkg_parametro_balanca_setar_porta_impressora(1, $1)", {std::string(porta)});
            ADD_FAILURE() << "the port was taken";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.sqlState(), "23514") << e.what();  // check_violation
        }
    }
    for (const char* porta : {"tcp://10.0.0.5:9100", "GENERIC", "lpt2", "COM3", "etiquetas.prn"})
        operador->execute("SELECT zelor_pcp.pkg_parametro_balanca_setar_porta_impressora(1, $1)", {std::string(porta)});
    db::Query q(database.superuser());
    q.setSql("SELECT (SELECT porta_impressora_1 FROM zelor_pcp.parametro_balanca WHERE id_parametro_balanca = 1) AS porta,"
             " string_agg(estacao || ':' || coalesce(porta_anterior, '-') || '>' || porta_nova || ':' || usuario, ',' ORDER BY data, porta_nova)"
             " AS log FROM zelor_pcp.parametro_balanca_porta_alteracao");
    q.open();
    EXPECT_EQ(q.field("porta").toString(), "etiquetas.prn");
    EXPECT_EQ(q.field("log").toString().rfind("ESTACAO01:tcp://127.0.0.1:9100>tcp://10.0.0.5:9100:OPERADOR3,", 0), 0u)
        << q.field("log").toString();
    EXPECT_NE(q.field("log").toString().find("ESTACAO01:COM3>etiquetas.prn:OPERADOR3"), std::string::npos) << q.field("log").toString();
}

// A temporary view named like the server's activity view never reaches the session cleanup,
// which runs with its owner's rights.
TEST(PermissoesTest, ATemporaryObjectCannotStandInForWhatTheSessionCleanupReads)
{
    TestDatabase database;
    auto outra = database.operatorSession();
    outra->run("INSERT INTO zelor.clausula_in (chave, caracter) VALUES (1, 'de outra sessão')");
    auto atacante = database.operatorSession("OPERADOR2", "senha2");
    atacante->run("CREATE TEMP VIEW pg_stat_activity AS"
                  " SELECT pg_backend_pid() AS pid, backend_start FROM pg_catalog.pg_stat_activity WHERE pid = pg_backend_pid()");
    try {
        atacante->run("SELECT zelor.limpa_sessoes_encerradas()");
    } catch (const db::DbError&) {
        // Refusing the call is as good as ignoring the view: either way the rows stay.
    }
    db::Query q(outra);
    q.setSql("SELECT count(*) AS n FROM zelor.clausula_in WHERE chave = 1");
    q.open();
    EXPECT_EQ(q.field("n").toInteger(), 1);
}

}  // namespace
