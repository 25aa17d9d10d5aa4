/*
 * Exercises the box-recording functions of the labels module against a TestDatabase. Each test
 * registers the operator session under db::kDataBase. It builds a box from the caixa template and
 * records it with GravaLoteEntrada, passing the connection name "Data_Base". It then checks the
 * resulting rows with plain SQL through consulta and conta. Related rows that the code under test
 * only reads or links are seeded through the superuser session, so they do not depend on the
 * operator's rights. The tests fix the rules for unique box numbers, internal labels and
 * pre-labels, slaughter-lot totals, shelf slot choice (including two concurrent sessions),
 * cancellation and reception balances.
 */
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "labels/RegistroCaixa.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <thread>

using namespace zelor;
using namespace zelor::labels;

namespace {

class RegistroCaixaTest : public ::testing::Test {
protected:
    // Each test gets the operator's session as the default connection before anything is recorded,
    // and TearDown clears the registry so that extra stations added by a test (Estacao_A,
    // Estacao_B) do not carry into the next one.
    void SetUp() override { db::connections().add(db::kDataBase, database.operatorSession()); }
    void TearDown() override { db::connections().clear(); }

    // A new box of picanha in order 1001, as the screen fills it.
    TEtiqueta caixa(const std::string& numero)
    {
        TEtiqueta e;
        e.geraLoteEntrada = true;
        e.numeroCaixa = numero;
        // Production and printed dates carry a time of day, so the first test can show that the
        // stored production date keeps only the day.
        e.dataProducao = db::makeDateTime(2026, 12, 15, 14, 30);
        e.dataImpressa = db::makeDateTime(2026, 12, 15, 14, 30);
        e.dataValidade = db::makeDateTime(2026, 12, 31, 14, 30);
        e.sequencialProduto = 1;
        e.codigoProduto = "1001";
        e.pesoLiquido = 18.35;
        e.tara = 0.5;
        e.qtdPC = 14;
        e.tipoMovimento = 10;
        e.especieMovimento = "PR";
        e.idParametroLote = 1;
        e.producao = 1;
        e.idTabelaPcp = db::Variant(1001);
        e.idItemTabelaPcp = db::Variant(10001);
        e.idIdioma = db::Variant(1);
        e.idLinhaProducao = 1;
        e.codigoSif = "4321";
        e.nomeTerminal = "ESTACAO01";
        e.idPallet = db::Variant(0);
        return e;
    }

    // The query is opened before it is returned, so callers read its first row at once; it is
    // returned by value and keeps its result.
    db::Query consulta(const std::string& sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return q;
    }
    // Meant for count(*) and single-id lookups: it takes the first cell of the first row as an
    // integer and dereferences it, so the query must yield a non-null integer there.
    long long conta(const std::string& sql) { return *consulta(sql).result().value(0, 0).toInteger(); }

    // gtest builds a new fixture object for every test, so each test works with its own
    // TestDatabase object.
    test::TestDatabase database;
};

TEST_F(RegistroCaixaTest, TheBoxIsRecordedWithItsValues)
{
    // Label 7 is seeded with no box, so the recording is free to claim it; the count below then
    // expects exactly one label linked.
    database.superuser()->run("INSERT INTO zelor_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) VALUES (7, '0123456789012345678901')");
    TEtiqueta e = caixa("000000001001");
    e.etiquetasInternas = {7};
    e.geraProducaoAutomatica = true;
    e.PreEtiquetaID = 55;
    e.PreEtiquetaQtdePecas = 4;
    e.PreEtiquetasLeitura = "PE55";
    // The generated id comes back both as the return value and in idLoteEntradaGerado, and the two
    // must agree.
    const double id = GravaLoteEntrada(e, "Data_Base");
    EXPECT_EQ(e.idLoteEntradaGerado, db::Variant(id));

    auto q = consulta("SELECT * FROM zelor_pcp.lote_entrada WHERE numero_caixa = '000000001001'");
    ASSERT_EQ(q.rowCount(), 1);
    EXPECT_EQ(q.field("id_lote_entrada").toDouble(), id);
    EXPECT_EQ(q.field("data_producao"), db::Variant(db::makeDateTime(2026, 12, 15))) << "stored without time";
    EXPECT_EQ(q.field("data_validade"), db::Variant(db::makeDateTime(2026, 12, 31)));
    EXPECT_DOUBLE_EQ(*q.field("peso").toDouble(), 18.35);
    EXPECT_EQ(q.field("quantidade").toInteger(), 14);
    EXPECT_EQ(q.field("usuario_criacao").toString(), "OPERADOR1");
    // The template leaves the process id at its default; the test expects that zero to reach the
    // table as NULL rather than as 0.
    EXPECT_TRUE(q.field("id_processo").isNull()) << "0 is stored as null";
    EXPECT_TRUE(q.field("peso_padrao_real").isNull());
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.etiqueta_interna WHERE id_lote_entrada IS NOT NULL"), 1);
    // The expected PLC string joins the reading "PE55", the piece count 4 written as "04", and the
    // net weight 18.35 written as 18350g, separated by '%'.
    EXPECT_EQ(consulta("SELECT string_plc FROM zelor_pcp.producao_automatica").field("string_plc").toString(), "PE55%04%18350g");
    // A single entry movement (tipo 'E') is expected per recorded box.
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.conta_corrente_lote WHERE tipo = 'E'"), 1);

    // Same number as the box above with no internal labels or pre-label, so only the repeated box
    // number can cause the DbError.
    TEtiqueta repetida = caixa("000000001001");
    EXPECT_THROW(GravaLoteEntrada(repetida, "Data_Base"), db::DbError) << "a box number is never used twice";
}

// Two stations that read the same internal label: the box recorded first keeps it, the other
// fails naming that box.
TEST_F(RegistroCaixaTest, AnInternalLabelGoesIntoOneBoxOnly)
{
    database.superuser()->run("INSERT INTO zelor_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) VALUES (8, '0123456789012345678908')");
    TEtiqueta primeira = caixa("000000001011");
    primeira.etiquetasInternas = {8};
    // The first box takes label 8; its id is kept to prove below that the label was not moved by
    // the failed second box.
    const double id = GravaLoteEntrada(primeira, "Data_Base");
    TEtiqueta segunda = caixa("000000001012");
    segunda.etiquetasInternas = {8};
    try {
        GravaLoteEntrada(segunda, "Data_Base");
        FAIL() << "the second box took a label already in a box";
    } catch (const std::runtime_error& erro) {
        // Only the first box's number is checked in the message, not its full text.
        EXPECT_NE(std::string(erro.what()).find("000000001011"), std::string::npos) << erro.what();
    }
    EXPECT_EQ(conta("SELECT id_lote_entrada FROM zelor_pcp.etiqueta_interna WHERE id_etiqueta_interna = 8"),
              static_cast<long long>(id));
}

// A run of several boxes that carries the internal labels read: they go into the run's first box,
// and the boxes after it are recorded without them instead of failing on them.
TEST_F(RegistroCaixaTest, TheInternalLabelsOfARunGoWithItsFirstBoxOnly)
{
    database.superuser()->run("INSERT INTO zelor_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra) VALUES"
                              " (8, '0123456789012345678908'), (9, '0123456789012345678909')");
    TEtiqueta run = caixa("000000001021");
    run.etiquetasInternas = {8, 9};
    // The same TEtiqueta is reused for the next box, still listing labels 8 and 9, as a run does.
    const double primeira = GravaLoteEntrada(run, "Data_Base");
    run.numeroCaixa = "000000001022";
    double segunda = 0;
    // The second box must succeed even though its labels already belong to the first, and it must
    // get a new id.
    ASSERT_NO_THROW(segunda = GravaLoteEntrada(run, "Data_Base"));
    EXPECT_NE(segunda, primeira);
    // Both labels 8 and 9 stay with the first box of the run.
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.etiqueta_interna WHERE id_lote_entrada = " + std::to_string(static_cast<long long>(primeira))), 2);
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE numero_caixa IN ('000000001021', '000000001022')"), 2);
}

// A pre-label makes one box: read twice (a double scan, or a second station before the first
// recorded), the second box is refused with the pre-label message and nothing of it claims the
// pre-label; once the first box is cancelled the pre-label is free for a new box.
TEST_F(RegistroCaixaTest, APreLabelMakesOneBoxUntilThatBoxIsCancelled)
{
    // Every box built here reads pre-label 5001 with 4 pieces; only the box number differs.
    const auto comPreEtiqueta = [&](const std::string& numero) {
        TEtiqueta e = caixa(numero);
        e.geraProducaoAutomatica = true;
        e.PreEtiquetaID = 5001;
        e.PreEtiquetaQtdePecas = 4;
        e.PreEtiquetasLeitura = "5001";
        return e;
    };
    TEtiqueta primeira = comPreEtiqueta("000000001031");
    const double id = GravaLoteEntrada(primeira, "Data_Base");
    TEtiqueta segunda = comPreEtiqueta("000000001032");
    try {
        GravaLoteEntrada(segunda, "Data_Base");
        FAIL() << "a second box took the pre-label";
    } catch (const std::runtime_error& erro) {
        EXPECT_EQ(std::string(erro.what()), "ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)");
    }
    // Of the rows for pre-label 5001, exactly one is linked to a box, and the next check shows
    // that it is the first box.
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.producao_automatica WHERE id_pre_etiqueta = 5001 AND id_lote_entrada IS NOT NULL"), 1);
    EXPECT_EQ(conta("SELECT id_lote_entrada FROM zelor_pcp.producao_automatica WHERE id_pre_etiqueta = 5001"), static_cast<long long>(id));

    // Two claims that meet: the unique index refuses the one that comes second.
    EXPECT_THROW(database.superuser()->run("INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta,"
                                           " id_lote_entrada) VALUES (990001, 5001, " + std::to_string(static_cast<long long>(id)) + ")"),
                 db::DbError);

    // Deleting the box rows directly stands for cancelling them here; afterwards pre-label 5001
    // must be accepted again for a new box number.
    database.superuser()->run("DELETE FROM zelor_pcp.lote_entrada WHERE numero_caixa IN ('000000001031', '000000001032')");
    TEtiqueta depois = comPreEtiqueta("000000001033");
    EXPECT_NO_THROW(GravaLoteEntrada(depois, "Data_Base"));
}

TEST_F(RegistroCaixaTest, SlaughterLotsAddUpPerBoxAndLot)
{
    database.superuser()->run("INSERT INTO zelor_pec.lote_abate (id_lote_abate, numero_lote, sequencia) VALUES (1, 'L1', 1), (2, 'L2', 2)");
    TEtiqueta e = caixa("000000001002");
    // The box is recorded first, so that idLoteEntradaGerado exists when the slaughter lots are
    // attached to it.
    GravaLoteEntrada(e, "Data_Base");
    // Lot 1 appears twice, with 6 and 2 pieces, and lot 2 once with 8, so the expected totals per
    // lot are 1:8 and 2:8.
    e.listaLoteAbate = std::make_shared<std::vector<TLoteAbate>>(
        std::vector<TLoteAbate>{{db::Variant(1), db::Variant(6)}, {db::Variant(2), db::Variant(8)}, {db::Variant(1), db::Variant(2)}});
    GravaLotesAbate(e, "Data_Base");
    // After the call the shared list is released from the label.
    EXPECT_EQ(e.listaLoteAbate, nullptr) << "the run owns the list from here on";
    EXPECT_EQ(consulta("SELECT string_agg(id_lote_abate || ':' || quantidade_peca, ',' ORDER BY id_lote_abate)"
                       " FROM zelor_pcp.lote_entrada_lote_abate").result().value(0, 0).toString(),
              "1:8,2:8");
}

TEST_F(RegistroCaixaTest, ShelvesAreFilledInOrderThenGaps)
{
    std::vector<db::Variant> caixas;
    // 21 boxes, numbered P1 to P21, one more than the slots the test fills on shelf 1.
    for (int i = 1; i <= 21; ++i) {
        TEtiqueta e = caixa("P" + std::to_string(i));
        GravaLoteEntrada(e, "Data_Base");
        caixas.push_back(e.idLoteEntradaGerado);
    }
    auto ordemDe = [&](const std::string& numero) {
        return *consulta("SELECT i.ordem FROM zelor_pcp.item_prateleira i JOIN zelor_pcp.lote_entrada l"
                         " ON l.id_lote_entrada = i.id_lote_entrada WHERE l.numero_caixa = '" + numero + "'")
                    .result().value(0, 0).toInteger();
    };
    // Boxes P1 to P3 go into slots 1 to 3.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(EnderecaPrateleira("P", 1, caixas[i], "Data_Base"));
    EXPECT_EQ(ordemDe("P3"), 3);
    // Slot 2 is emptied by hand, leaving a gap below the highest occupied slot.
    database.superuser()->run("UPDATE zelor_pcp.item_prateleira SET id_lote_entrada = NULL WHERE ordem = 2 AND id_prateleira = 1");
    // With the gap open, P4 still goes after the highest occupied slot (3), not into slot 2.
    ASSERT_TRUE(EnderecaPrateleira("P", 1, caixas[3], "Data_Base"));
    EXPECT_EQ(ordemDe("P4"), 4) << "while the last slot is free, after the highest occupied";
    for (int i = 4; i < 20; ++i) ASSERT_TRUE(EnderecaPrateleira("P", 1, caixas[i], "Data_Base"));
    EXPECT_EQ(ordemDe("P20"), 20);
    // With P20 in slot 20 the test treats the shelf as full, so P21 must fall back to the lowest
    // gap, slot 2.
    ASSERT_TRUE(EnderecaPrateleira("P", 1, caixas[20], "Data_Base"));
    EXPECT_EQ(ordemDe("P21"), 2) << "with the last slot taken, the lowest gap";
    // A prefix with no shelf behind it makes EnderecaPrateleira return false instead of throwing.
    EXPECT_FALSE(EnderecaPrateleira("X", 1, caixas[0], "Data_Base"));
}

// Two stations (two server sessions) place boxes on the same loose shelf at the same moment:
// every box gets its own slot and none is overwritten.
TEST_F(RegistroCaixaTest, TwoStationsNeverShareASlot)
{
    std::vector<db::Variant> caixas;
    for (int i = 1; i <= 20; ++i) {
        TEtiqueta e = caixa("A" + std::to_string(i));
        GravaLoteEntrada(e, "Data_Base");
        caixas.push_back(e.idLoteEntradaGerado);
    }
    // Two separate sessions, the second under another operator, so that the two threads really
    // compete at the server.
    db::connections().add("Estacao_A", database.operatorSession());
    db::connections().add("Estacao_B", database.operatorSession("OPERADOR2", "senha2"));
    std::atomic<int> colocadas{0};
    // Station A places the even indexes and station B the odd ones, so each of the 20 boxes is
    // placed exactly once.
    auto estacao = [&](const char* banco, int inicio) {
        for (int i = inicio; i < 20; i += 2) {
            if (EnderecaPrateleira("A", 0, caixas[static_cast<std::size_t>(i)], banco)) ++colocadas;
        }
    };
    std::thread a(estacao, "Estacao_A", 0), b(estacao, "Estacao_B", 1);
    a.join();
    b.join();
    EXPECT_EQ(colocadas.load(), 20);
    // The final count reads id_prateleira 3, the shelf the test expects prefix "A" to resolve to;
    // 20 distinct boxes there means no placement overwrote another.
    EXPECT_EQ(conta("SELECT count(DISTINCT id_lote_entrada) FROM zelor_pcp.item_prateleira WHERE id_prateleira = 3"), 20);
}

TEST_F(RegistroCaixaTest, ACancelledBoxLeavesItsSlotAndItsTrace)
{
    TEtiqueta e = caixa("000000001003");
    // The box is recorded with the shelf flag set, then placed on a slot, so that cancelling has a
    // slot to leave.
    e.atualizaPrateleira = true;
    GravaLoteEntrada(e, "Data_Base");
    ASSERT_TRUE(EnderecaPrateleira("P", 1, e.idLoteEntradaGerado, "Data_Base"));
    const std::string id = e.idLoteEntradaGerado.toString();
    // An internal label, an automatic-production row and a slaughter-lot link are all tied to the
    // box, so that every kind of trace cancellation must undo is present.
    database.superuser()->run(
        "INSERT INTO zelor_pcp.etiqueta_interna (id_etiqueta_interna, codigo_barra, id_lote_entrada) VALUES (1, 'INT-1', " + id + ");"
        "INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_lote_entrada) VALUES (1, " + id + ");"
        "INSERT INTO zelor_pec.lote_abate (id_lote_abate, numero_lote) VALUES (900, 'L900');"
        "INSERT INTO zelor_pcp.lote_entrada_lote_abate (id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate) VALUES (1, " + id + ", 900)");
    // The reason text given here must reappear both on the freed automatic-production row and in
    // the deleted-box record.
    CancelaEtiqueta("04-Falha na impressão", e, "Data_Base");
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.etiqueta_interna WHERE id_lote_entrada IS NULL AND id_etiqueta_interna = 1"), 1)
        << "internal label freed";
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.lote_entrada_lote_abate"), 0);
    EXPECT_EQ(consulta("SELECT mensagem_erro FROM zelor_pcp.producao_automatica WHERE id_lote_entrada IS NULL").field("mensagem_erro").toString(),
              "04-Falha na impressão");
    // The box row itself is gone, and its slot is freed by clearing the box, not by removing the
    // slot row.
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE numero_caixa = '000000001003'"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM zelor_pcp.item_prateleira WHERE id_lote_entrada IS NOT NULL"), 0);
    EXPECT_EQ(consulta("SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = '000000001003'").field("motivo").toString(),
              "04-Falha na impressão");
}

TEST_F(RegistroCaixaTest, TheBalanceOfATracedReception)
{
    // Three boxes trace to item 9 of reception 5. 901 is tied to a reception item, 902 to
    // production table 1001, and 903 to neither. The expected sums are received 100, produced 30
    // and balance 100 - 30 = 70, with 903 counted in neither.
    database.superuser()->run(
        "INSERT INTO zelor_ven.recepcao_produto (id_recepcao_produto, data_recepcao) VALUES (5, '2026-12-10');"
        "INSERT INTO zelor_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto) VALUES (9, 5, 1);"
        "INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_rastreio_origem, id_item_recepcao_produto, id_tabela_pcp)"
        " VALUES (901, 'R1', 1, 100, 9, 1, NULL), (902, 'R2', 1, 30, 9, NULL, 1001), (903, 'R3', 1, 5, 9, NULL, NULL)");
    const TRastreioOrigem r = BuscaSaldoRastreio(db::Variant(9), "Data_Base");
    EXPECT_DOUBLE_EQ(r.pesoRecepcionado, 100);
    EXPECT_DOUBLE_EQ(r.pesoProduzido, 30);
    EXPECT_DOUBLE_EQ(r.saldoProduzir, 70);
    EXPECT_EQ(r.unidadeMedida, "KG");
    EXPECT_EQ(r.idOrdemRecebimento, 5);
    // An unknown trace id is not an error: it gives a zero balance and an empty unit.
    const TRastreioOrigem nada = BuscaSaldoRastreio(db::Variant(404), "Data_Base");
    EXPECT_EQ(nada.saldoProduzir, 0);
    EXPECT_TRUE(nada.unidadeMedida.empty());
}

}  // namespace
