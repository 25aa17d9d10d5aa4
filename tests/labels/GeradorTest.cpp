/*
 * Checks the label run TGeraEtiquetaTesteira and the validation ValidaEtiqueta against a fresh
 * TestDatabase and the test network printer. Each GeradorTest sets ClientName to ESTACAO01 and
 * registers the operator session as the kDataBase connection. Boxes are built by caixaDemonstracao
 * and sent to impressora.destino(). A run started with CriarEtq works on its own, and espera polls
 * processoTerminado. Results are read from the recorded lote_entrada rows, the cancellation and
 * discarded-number logs, the prompts kept by RecordingOperatorPrompts, the bytes the printer
 * received and an Observador's callbacks. ValidaEtiqueta is also called directly, with a callback
 * that collects each message and its font size. GeradorLayoutRegistrosTest adds layout 60, built
 * from field records.
 */
#include "core/Peso.h"
#include "db/ConnectionRegistry.h"
#include "core/FormatSettings.h"
#include "db/Query.h"
#include "labels/ArquivoImpressao.h"
#include "labels/DestinoArquivo.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"


#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

using namespace zelor;
using namespace zelor::labels;
using test::waitUntil;
using Kind = test::RecordingOperatorPrompts::Kind;

namespace {

// Records every callback of a run so that a test can compare the exact sequence. It keeps the
// total passed to inicio, the label number passed to etiquetaConcluida, the flag passed to
// mostraConfirmacao, and a count of fim calls. Test-local subclasses override further hooks and
// can throw from them.
struct Observador : ObservadorExecucao {
    void inicio(int total) override { inicios.push_back(total); }
    void etiquetaConcluida(int numero, int) override { concluidas.push_back(numero); }
    void mostraConfirmacao(bool visivel) override { confirmacoes.push_back(visivel); }
    void fim() override { ++fins; }
    std::vector<int> inicios, concluidas;
    std::vector<bool> confirmacoes;
    int fins = 0;
};

class GeradorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The station name is read from ClientName. The discarded-number log checked near the end
        // expects ESTACAO01 as its terminal, which matches this value.
        qputenv("ClientName", "ESTACAO01");
        db::connections().add(db::kDataBase, database.operatorSession());
    }
    // The registry is cleared so that the next test's SetUp registers its own fresh session.
    void TearDown() override { db::connections().clear(); }

    // A new box of picanha (order 1001), to be validated, recorded and printed on layout 1.
    TEtiqueta caixa(const std::string& numero)
    {
        return test::caixaDemonstracao(numero, "ESTACAO01", impressora.destino());
    }
    // An ASSERT inside a helper returns only from the helper, so a test that calls espera goes on
    // to its later checks even after a timeout.
    void espera(const std::shared_ptr<TGeraEtiquetaTesteira>& run)
    {
        ASSERT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 20000));
    }
    // Rows come in id order. Tests that compare against a run's numerosCaixa rely on each run
    // recording its boxes with increasing ids.
    std::vector<std::string> caixasGravadas()
    {
        db::Query q;
        q.setSql("SELECT numero_caixa FROM zelor_pcp.lote_entrada ORDER BY id_lote_entrada");
        q.open();
        std::vector<std::string> out;
        for (; !q.eof(); q.next()) out.push_back(q.field("numero_caixa").toString());
        return out;
    }
    void admin(const std::string& sql) { database.superuser()->run(sql); }
    db::Variant valor(const std::string& sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        // Takes the first column of the first row. With no row it returns a null Variant, which
        // reads as 0 or empty.
        return q.isEmpty() ? db::Variant() : q.result().value(0, 0);
    }
    std::string motivoCancelamento(const std::string& numero)
    {
        db::Query q;
        q.setSql("SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = :n");
        q.setText("n", numero);
        q.open();
        // "(not cancelled)" is returned when no cancellation row exists. Tests compare against it,
        // or use its start as a prefix.
        return q.isEmpty() ? std::string("(not cancelled)") : q.field("motivo").toString();
    }
    // An existing box, as an earlier run recorded it.
    void caixaExistente(int id, const std::string& numero, int segundaVia = 0)
    {
        admin("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, sequencial_produto,"
              " peso, tara_total, quantidade, id_linha_producao, segunda_via) VALUES (" + std::to_string(id) + ", '" + numero +
              "', '2026-12-15', '2026-12-31', 1, 18, 0.5, 14, 1, " + std::to_string(segundaVia) + ")");
    }
    // A second copy of an existing box, printed without validating or recording.
    TEtiqueta segundaVia(int id, const std::string& numero, int motivo = 1)
    {
        TEtiqueta e = caixa(numero);
        // A second copy reprints an existing box. It skips validation and recording, sets the
        // mark, and names the box by id together with a reason.
        e.validaTesteira = false;
        e.geraLoteEntrada = false;
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = db::Variant(id);
        e.idMotivoSegundaVia = db::Variant(motivo);
        return e;
    }
    // Waits a moment for bytes that should not come.
    void semImpressao(const char* nome)
    {
        // The test grants 300 ms for stray bytes to arrive, then requires that the printer
        // received nothing.
        waitUntil([] { return false; }, 300);
        EXPECT_TRUE(impressora.recebido.isEmpty()) << nome << ": " << impressora.recebido.toStdString();
    }

    test::TestDatabase database;
    test::RecordingOperatorPrompts prompts;
    test::ImpressoraRede impressora;
};

TEST_F(GeradorTest, ABoxIsValidatedRecordedPrintedAndConfirmed)
{
    auto observador = std::make_shared<Observador>();
    // The observer is shared with the run, which calls it from its own work.
    auto run = TGeraEtiquetaTesteira::CriarEtq(caixa("000000777001"), observador);
    espera(run);
    EXPECT_TRUE(prompts.prompts().empty()) << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text);
    EXPECT_TRUE(run->retornoValidacaoTesteira());
    EXPECT_EQ(caixasGravadas(), std::vector<std::string>{"000000777001"});
    ASSERT_TRUE(waitUntil([&] { return impressora.recebido.contains("^XZ"); }));
    EXPECT_TRUE(impressora.recebido.contains("Caixa: 000000777001"));
    EXPECT_EQ(observador->inicios, std::vector<int>{1});
    EXPECT_EQ(observador->concluidas, std::vector<int>{1});
    // The confirmation is shown and then hidden exactly once, around the single label.
    EXPECT_EQ(observador->confirmacoes, (std::vector<bool>{true, false}));
    EXPECT_EQ(observador->fins, 1);
}

TEST_F(GeradorTest, FurtherLabelsOfARunTakeNumbersFromTheSequence)
{
    TEtiqueta e = caixa("000012345");
    // The first of three labels keeps the number the caller gave. Labels 2 and 3 draw theirs from
    // the sequence.
    e.qtdEtiquetas = 3;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    const auto numeros = run->numerosCaixa();
    ASSERT_EQ(numeros.size(), 3u);
    EXPECT_EQ(numeros[0], "000012345");
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(numeros[i].size(), 12u) << "nine digits of the company's mask and the factory code";
        // The last three characters come after the nine of the mask, so they are the factory code
        // "001".
        EXPECT_EQ(numeros[i].substr(9), "001");
    }
    EXPECT_NE(numeros[1], numeros[2]);
    // The recorded boxes, in id order, must be exactly the numbers the run reports.
    EXPECT_EQ(caixasGravadas(), numeros);
}

TEST_F(GeradorTest, AFailedValidationRecordsAndPrintsNothing)
{
    TEtiqueta e = caixa("000000777002");
    // Zero pieces fails validation with a single prompt at font 35. A further 200 ms wait then
    // confirms that nothing was printed.
    e.qtdPC = 0;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Informe a Quantidade de Peças!");
    EXPECT_EQ(prompts.prompts()[0].fontSize, 35);
    EXPECT_TRUE(caixasGravadas().empty());
    EXPECT_FALSE(run->retornoValidacaoTesteira());
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(impressora.recebido.isEmpty());
}

// A box whose label the printer did not take does not stay recorded without it (it would be
// weighed and counted again): it is cancelled with the reason of an undelivered label.
TEST_F(GeradorTest, AZplLabelThatCannotBeSentCancelsItsBoxAndTheRunFails)
{
    TEtiqueta e = caixa("000000777003");
    // LPT9 is a port that the printer destination cannot open. The box must be cancelled with
    // reason 04, and a cancelled box is not reported in numerosCaixa.
    e.portaImpressora = "LPT9";
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Problemas ao abrir a porta LPT9 da impressora !"});
    EXPECT_TRUE(caixasGravadas().empty());
    EXPECT_EQ(motivoCancelamento("000000777003"), "04-Falha na impressão");
    EXPECT_TRUE(run->numerosCaixa().empty());
    EXPECT_FALSE(run->retornoValidacaoTesteira());
}

TEST_F(GeradorTest, RunsPrintOneAfterAnotherAndStopOnRequest)
{
    TEtiqueta a = caixa("A00000001");
    a.qtdEtiquetas = 3;
    TEtiqueta b = caixa("B00000001");
    b.qtdEtiquetas = 3;
    auto primeira = TGeraEtiquetaTesteira::CriarEtq(a);
    auto segunda = TGeraEtiquetaTesteira::CriarEtq(b);
    espera(primeira);
    espera(segunda);
    const auto todas = caixasGravadas();
    ASSERT_EQ(todas.size(), 6u);
    const auto na = primeira->numerosCaixa(), nb = segunda->numerosCaixa();
    // Start order does not decide which run goes first, so the first recorded box tells which run
    // recorded first. The test then requires that run's three boxes to come before the other run's
    // three.
    const bool primeiraAntes = todas[0] == na[0];
    const auto& antes = primeiraAntes ? na : nb;
    const auto& depois = primeiraAntes ? nb : na;
    EXPECT_EQ(std::vector<std::string>(todas.begin(), todas.begin() + 3), antes) << "the runs did not interleave";
    EXPECT_EQ(std::vector<std::string>(todas.begin() + 3, todas.end()), depois);

    TEtiqueta c = caixa("C00000001");
    // Fifty labels give the run enough work to stop it part way. termina is called once the first
    // box is numbered, and fewer than 50 boxes must then be reported.
    c.qtdEtiquetas = 50;
    auto longa = TGeraEtiquetaTesteira::CriarEtq(c);
    waitUntil([&] { return !longa->numerosCaixa().empty(); });
    longa->termina();
    espera(longa);
    EXPECT_LT(longa->numerosCaixa().size(), 50u);
    EXPECT_TRUE(longa->processoTerminado());
}

TEST_F(GeradorTest, ValidationsInTheirOrder)
{
    std::vector<std::pair<std::string, int>> mensagens;
    auto mensagem = [&](const std::string& t, int s) { mensagens.emplace_back(t, s); };
    struct Case { const char* nome; std::function<void(TEtiqueta&)> muda; const char* texto; int tamanho; };
    // Each case breaks exactly one rule of an otherwise valid box. Exactly one message must come
    // back, with its text and font size. An unknown order (4242) and no order at all give the same
    // message. A weight of 12.0005 against a maximum of 12 is refused, and the message shows the
    // limits with three decimals and a comma.
    const Case cases[] = {
        {"order", [](TEtiqueta& e) { e.idTabelaPcp = db::Variant(4242); }, "Ordem de Produção não informada!\nÉ necessário Informar!", 24},
        {"no order", [](TEtiqueta& e) { e.idTabelaPcp = db::Variant(); }, "Ordem de Produção não informada!\nÉ necessário Informar!", 24},
        {"lot", [](TEtiqueta& e) { e.numeroLote = 99; }, "Informe o Lote!", 35},
        {"minimum", [](TEtiqueta& e) { e.validaQtdMinima = true; e.qtdPcMinima = 10; e.qtdPC = 9; },
         "Quantidade inferior à quantidade mínima exigida para cada caixa!\n( Mínimo: 10 )", 20},
        {"range", [](TEtiqueta& e) { e.validaPesoMinimoMaximo = true; e.pesoMinimo = 10; e.pesoMaximo = 12; e.pesoLiquido = 12.0005; },
         "Peso inválido!\nDeve estar entre 10,000 Kg e 12,000 Kg", 23},
        {"negative tare", [](TEtiqueta& e) { e.tara = -0.1; }, "Tara inválida, não pode ser negativa!", 30},
        {"expiry", [](TEtiqueta& e) { e.dataValidade = db::makeDateTime(2026, 1, 1); }, "Data de Validade(01/01/2026) inválida!!", 20},
        {"language", [](TEtiqueta& e) { e.validaIdiomaProduto = true; e.idIdioma = db::Variant(3); },
         "Idioma não cadastrado para o produto selecionado!", 20},
    };
    for (const auto& c : cases) {
        mensagens.clear();
        TEtiqueta e = caixa("X");
        c.muda(e);
        EXPECT_FALSE(ValidaEtiqueta(e, "Data_Base", mensagem)) << c.nome;
        // The ASSERT ends the whole test at the first case with a wrong message count, because
        // indexing mensagens[0] would not be valid otherwise.
        ASSERT_EQ(mensagens.size(), 1u) << c.nome;
        EXPECT_EQ(mensagens[0].first, c.texto) << c.nome;
        EXPECT_EQ(mensagens[0].second, c.tamanho) << c.nome;
    }
    mensagens.clear();
    // The unchanged demonstration box must pass without any message, which confirms that every
    // case above failed only because of its own change.
    EXPECT_TRUE(ValidaEtiqueta(caixa("X"), "Data_Base", mensagem));
    EXPECT_TRUE(mensagens.empty());
}

// Box weight limits made from the product's gross weight (70 % and 170 %, 90 % and 190 % on
// hanging-carcass lines) are whole grams: a box right at the limit the message names passes, a
// gram beyond it does not.
TEST_F(GeradorTest, WeightLimitsFromTheGrossWeightAreComparedInWholeGrams)
{
    struct Case { double bruto; double fatorMinimo; double fatorMaximo; double liquido; bool passa; const char* texto; };
    // limitePesoCaixa rounds to whole grams. For 1.150 kg gross the limits are 0.805 and 1.955, so
    // 1.955 passes and 1.956 does not. For 4.110 kg they are 2.877 and 6.987. The hanging-carcass
    // factors give a maximum of 1.150 × 1.9 = 2.185.
    const Case cases[] = {
        {1.150, 0.7, 1.7, 1.955, true, ""},  // 1.150 x 1.7 is 1.9549999999999998 in doubles
        {1.150, 0.7, 1.7, 1.956, false, "Peso inválido!\nDeve estar entre 0,805 Kg e 1,955 Kg"},
        {4.110, 0.7, 1.7, 2.877, true, ""},  // 4.110 x 0.7 is 2.8770000000000002
        {4.110, 0.7, 1.7, 2.876, false, "Peso inválido!\nDeve estar entre 2,877 Kg e 6,987 Kg"},
        {1.150, 0.9, 1.9, 2.185, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liquido);
        std::vector<std::string> mensagens;
        TEtiqueta e = caixa("X");
        e.validaPesoMinimoMaximo = true;
        e.pesoMinimo = zelor::limitePesoCaixa(c.bruto, c.fatorMinimo);
        e.pesoMaximo = zelor::limitePesoCaixa(c.bruto, c.fatorMaximo);
        e.pesoLiquido = c.liquido;
        EXPECT_EQ(ValidaEtiqueta(e, "Data_Base", [&](const std::string& t, int) { mensagens.push_back(t); }), c.passa);
        EXPECT_EQ(mensagens.empty() ? std::string() : mensagens[0], c.texto);
    }
}

// A scheduled order's item is concluded by the box that takes the item's recorded boxes past the
// quantity to produce (with its tolerance); that box still passes, the next one fails.
TEST_F(GeradorTest, TheQuantityToProduceCountsTheItemsRecordedBoxes)
{
    auto admin = [&](const std::string& sql) { database.superuser()->run(sql); };
    auto situacao = [&] {
        db::Query q;
        q.setSql("SELECT situacao FROM zelor_pcp.item_tabela_pcp WHERE id_item_tabela_pcp = 10001");
        q.open();
        return q.field("situacao").toString();
    };
    struct Case { const char* nome; const char* quantidade; const char* tolerancia; int caixasDe5Kg; const char* unidade; bool conclui; };
    const Case cases[] = {
        {"no box recorded yet, this box alone exceeds the quantity", "10", "0", 0, "KG", false},
        {"a recorded box and this one exceed it", "20", "0", 1, "KG", true},
        {"within the quantity", "30", "0", 1, "KG", false},
        {"within the tolerance", "20", "20", 1, "KG", false},
        {"counted in units: one box recorded of one", "1", "0", 1, "U", true},
        {"counted in units: no box recorded of one", "1", "0", 0, "U", false},
    };
    // Each case resets the boxes and item 10001 to situation 'A' with its quantity and tolerance.
    // It records 5 kg boxes and then validates a scheduled box twice. The first validation always
    // passes and may close the item. The second fails with "Item já concluído!" only when the item
    // was closed.
    for (const auto& c : cases) {
        admin("DELETE FROM zelor_pcp.lote_entrada");
        admin(std::string("UPDATE zelor_pcp.item_tabela_pcp SET situacao = 'A', quantidade_produzir = ") + c.quantidade +
              ", tolerancia = " + c.tolerancia + " WHERE id_item_tabela_pcp = 10001");
        for (int i = 0; i < c.caixasDe5Kg; ++i)
            admin("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade, id_tabela_pcp,"
                  " id_item_tabela_pcp) VALUES (" + std::to_string(700 + i) + ", 'Q" + std::to_string(i) + "', 1, 5, 10, 1001, 10001)");
        std::vector<std::string> mensagens;
        auto mensagem = [&](const std::string& t, int) { mensagens.push_back(t); };
        TEtiqueta programada = caixa("X");
        programada.OrdemProducaoGenerica = true;
        programada.unidadeMedidaProduto = c.unidade;
        // The demonstration box is recorded as 18.35 kg. With one 5 kg box recorded, the total is
        // 5 + 18.35 = 23.35 kg, which exceeds a quantity of 20 and closes the item but stays
        // within 30. Per the first case, the box alone exceeds 10 kg yet does not close the item.
        EXPECT_TRUE(ValidaEtiqueta(programada, "Data_Base", mensagem)) << c.nome << ": the box itself passes";
        EXPECT_EQ(situacao(), c.conclui ? "C" : "A") << c.nome;
        EXPECT_EQ(ValidaEtiqueta(programada, "Data_Base", mensagem), !c.conclui) << c.nome;
        EXPECT_EQ(mensagens, c.conclui ? std::vector<std::string>{"Item já concluído!"} : std::vector<std::string>{}) << c.nome;
    }
}

TEST_F(GeradorTest, TraceablePiecesMustHaveEnteredProduction)
{
    std::vector<std::string> mensagens;
    auto mensagem = [&](const std::string& t, int) { mensagens.push_back(t); };
    TEtiqueta e = caixa("X");
    e.validaPcPrdRastreabilidade = true;
    const std::string recusa = "Rastreabilidade Ativada para esta OP!\n\nQuantidade de Peças informada (14) ultrapassou a quantidade"
                               " restante possível(%) em Relação a Matéria Prima que Entrou na Produção!";
    // Fills the '%' of the refusal with the number of remaining pieces.
    auto com = [&](const char* restante) { return std::string(recusa).replace(recusa.find('%'), 1, restante); };

    EXPECT_FALSE(ValidaEtiqueta(e, "Data_Base", mensagem)) << "nothing entered yet";
    // Nothing has entered production yet, so 0 pieces remain and the box's 14 are refused.
    EXPECT_EQ(mensagens, std::vector<std::string>{com("0")});

    // Twenty heads deboned on the order, two pieces of the item per head.
    database.superuser()->run(
        "UPDATE zelor_pcp.item_tabela_pcp SET fator_rastreabilidade_desossa = 2 WHERE id_item_tabela_pcp = 10001;"
        "INSERT INTO zelor_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp) VALUES (77, 1001);"
        "INSERT INTO zelor_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso)"
        " SELECT g, 77, 1, 100 FROM generate_series(1, 20) g");
    mensagens.clear();
    // Twenty deboned heads times a factor of 2 allow 40 pieces, so 14 pieces pass.
    EXPECT_TRUE(ValidaEtiqueta(e, "Data_Base", mensagem));
    EXPECT_TRUE(mensagens.empty());

    database.superuser()->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
                              " id_tabela_pcp, id_item_tabela_pcp) VALUES (501, 'P1', 1, 18, 30, 1001, 10001)");
    // A recorded box of 30 pieces leaves 40 − 30 = 10, so 14 pieces are refused and the message
    // names 10.
    EXPECT_FALSE(ValidaEtiqueta(e, "Data_Base", mensagem)) << "40 pieces entered, 30 already labelled";
    EXPECT_EQ(mensagens, std::vector<std::string>{com("10")});
}

TEST_F(GeradorTest, YieldTracedReceptionAndReturnChecks)
{
    std::vector<std::pair<std::string, int>> mensagens;
    auto mensagem = [&](const std::string& t, int s) { mensagens.emplace_back(t, s); };
    auto admin = [&](const std::string& sql) { database.superuser()->run(sql); };
    // Sets up reception 5, dated 2026-12-10, with traced item 9 and a 20 kg box R1 that comes from
    // it. The traced cases refer to id 9.
    admin("INSERT INTO zelor_ven.recepcao_produto (id_recepcao_produto, data_recepcao) VALUES (5, '2026-12-10');"
          "INSERT INTO zelor_pcp.recepcao_item_rastreado (id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto) VALUES (9, 5, 1);"
          "INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_rastreio_origem, id_item_recepcao_produto)"
          " VALUES (901, 'R1', 1, 20, 9, 1)");
    const std::string ordemParada = "Ordem de Produção não Iniciada pelo Controle de Produção!";
    const std::string semRetorno = "Atenção! Não há saldo para realizar o Retorno de Estoque. Para esta operação é necessário que exista ao"
                                   " menos 1.234,500Kg lançados na Entrada da Produção !";
    struct Case { const char* nome; std::function<void(TEtiqueta&)> muda; std::vector<std::pair<std::string, int>> esperadas; };
    const Case cases[] = {
        {"yield without parameter", [](TEtiqueta& e) { e.utilizaRendimento = true; e.producao = 1; },
         {{"Rendimento ativado!!!\nProduto 1001 não possui \"parâmetro de rendimento\" cadastrado.\nProcesso abortado!", 25}}},
        {"yield on an order that is not running", [&](TEtiqueta& e) {
             e.utilizaRendimento = true;
             admin("UPDATE zelor_pcp.tabela_pcp SET data_encerramento = localtimestamp WHERE id_tabela_pcp = 1001");
         }, {{ordemParada, 25}}},
        {"traced reception with room", [](TEtiqueta& e) { e.idRastreioOrigem = db::Variant(9); e.pesoLiquido = 18.35; }, {}},
        {"traced reception exhausted", [](TEtiqueta& e) { e.idRastreioOrigem = db::Variant(9); e.pesoLiquido = 20.5; },
         {{"Atenção! Saldo a produzir insuficiente! Quantidade recepcionada: 20,00 Kg, Quantidade Produzida 0,00 Kg. Ordem de Recebimento 5"
           " de 10/12/2026 ID. Rastreio: 9", 18}}},
        {"return without entered pieces, also after another failure", [&](TEtiqueta& e) {
             e.etiquetaRetornoMateriaPrima = true;
             e.pesoRetornoMateriaPrima = 1234.5;
             admin("UPDATE zelor_pcp.tabela_pcp SET data_encerramento = localtimestamp WHERE id_tabela_pcp = 1001");
         }, {{ordemParada, 25}, {semRetorno, 25}}},
    };
    for (const auto& c : cases) {
        mensagens.clear();
        // Two of the cases close order 1001, so it is reopened before each case.
        admin("UPDATE zelor_pcp.tabela_pcp SET data_encerramento = NULL WHERE id_tabela_pcp = 1001");
        TEtiqueta e = caixa("X");
        c.muda(e);
        EXPECT_EQ(ValidaEtiqueta(e, "Data_Base", mensagem), c.esperadas.empty()) << c.nome;
        EXPECT_EQ(mensagens, c.esperadas) << c.nome;
    }
}

TEST_F(GeradorTest, ARefusedReturnLabelEndsTheRun)
{
    TEtiqueta e = caixa("000000777030");
    e.qtdEtiquetas = 3;
    // A return of 50 kg is refused because nothing was entered. The run must stop at that first
    // label, so only one prompt appears for the three labels asked.
    e.etiquetaRetornoMateriaPrima = true;
    e.pesoRetornoMateriaPrima = 50;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    EXPECT_TRUE(caixasGravadas().empty());
    EXPECT_FALSE(run->retornoValidacaoTesteira());
    EXPECT_EQ(prompts.texts(Kind::Standard).size(), 1u) << "no further labels after the refused one";
}

TEST_F(GeradorTest, ANumberingErrorEndsTheRunWithoutAnUnnumberedBox)
{
    // Without the sequence, label 2 cannot be numbered. Only label 1 keeps the caller's number and
    // is recorded, and the run fails.
    database.superuser()->run("DROP SEQUENCE zelor_pcp.sq_numero_caixa");
    TEtiqueta e = caixa("000000777040");
    e.qtdEtiquetas = 3;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    EXPECT_EQ(caixasGravadas(), std::vector<std::string>{"000000777040"}) << "only the label numbered by the caller";
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Não foi possível gerar o número da caixa da etiqueta 2 de 3!"});
    EXPECT_FALSE(run->retornoValidacaoTesteira());
}

TEST_F(GeradorTest, AFailedSecondCopyLeavesTheBoxsMarkAsItWas)
{
    // The box is given segunda_via 0 in one pass and 1 in the other, with ids 600 and 601. A
    // failed print must leave the mark unchanged while the attempt is still logged once.
    for (int antes : {0, 1}) {
        const std::string numero = "00000077705" + std::to_string(antes);
        database.superuser()->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade,"
                                  " sequencial_produto, peso, tara_total, quantidade, id_linha_producao, segunda_via) VALUES (" +
                                  std::to_string(600 + antes) + ", '" + numero + "', '2026-12-15', '2026-12-31', 1, 18, 0.5, 14, 1, " +
                                  std::to_string(antes) + ")");
        TEtiqueta e = caixa(numero);
        e.validaTesteira = false;
        e.geraLoteEntrada = false;
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = db::Variant(600 + antes);
        e.idMotivoSegundaVia = db::Variant(1);
        e.portaImpressora = "LPT9";
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        db::Query q;
        q.setSql("SELECT l.segunda_via, (SELECT COUNT(*) FROM zelor_pcp.segunda_via s WHERE s.id_lote_entrada = l.id_lote_entrada) vias"
                 "  FROM zelor_pcp.lote_entrada l WHERE l.numero_caixa = :n");
        q.setText("n", numero);
        q.open();
        EXPECT_EQ(q.field("segunda_via").toInteger(), antes);
        EXPECT_EQ(q.field("vias").toInteger(), 1) << "the attempt stays in the second-copy log";
        EXPECT_EQ(prompts.texts(Kind::Standard).back(), "Problemas ao abrir a porta LPT9 da impressora !") << "the print did fail";
    }
}

TEST_F(GeradorTest, AnExemptBoxKeepsItsNumber)
{
    TEtiqueta e = caixa("isento");
    e.qtdEtiquetas = 2;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    // "isento" is kept on both labels, and no number is drawn from the sequence for the second
    // one.
    EXPECT_EQ(caixasGravadas(), (std::vector<std::string>{"isento", "isento"}));
}

TEST_F(GeradorTest, ATerminationRequestedDuringLabelTwoOfFiveEndsTheRunAfterIt)
{
    // Screen refreshes run on this thread while the run waits: the second one is inside label 2.
    struct Interrompe : Observador {
        void atualizaResumo() override
        {
            // The null check covers any refresh that comes before the test stores the pointer.
            // termina on the second refresh lets label 2 finish and keeps label 3 from starting.
            if (++refrescos == 2 && run) run->termina();
        }
        int refrescos = 0;
        TGeraEtiquetaTesteira* run = nullptr;
    };
    auto observador = std::make_shared<Interrompe>();
    TEtiqueta e = caixa("000000777060");
    e.qtdEtiquetas = 5;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e, observador);
    observador->run = run.get();
    espera(run);
    EXPECT_EQ(caixasGravadas().size(), 2u) << "label 2 is finished, labels 3 to 5 are not started";
    EXPECT_EQ(observador->concluidas, (std::vector<int>{1, 2}));
    EXPECT_EQ(observador->fins, 1);
}

class GeradorLayoutRegistrosTest : public GeradorTest {
protected:
    void SetUp() override
    {
        GeradorTest::SetUp();
        // Layout 60 has novo_layout 0: its output is built field by field from one record, fed by
        // the SQL on the box number.
        admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) VALUES (60, 'Caixa em linha', 1, 0,"
              " 'SELECT le.numero_caixa, le.peso FROM zelor_pcp.lote_entrada le WHERE le.numero_caixa = :NUMERO_CAIXA')");
        admin("INSERT INTO zelor_ven.layout_exp_registro VALUES (61, 60, 1, 0)");
        admin("INSERT INTO zelor_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, conteudo)"
              " VALUES (1, 61, 1, 'V', '', 'numero_caixa'), (2, 61, 2, 'C', '', ' '), (3, 61, 3, 'V', 'FM990D000', 'peso')");
    }
    TEtiqueta caixaRegistros(const std::string& numero)
    {
        TEtiqueta e = caixa(numero);
        e.idLayoutImpressao = 60;
        return e;
    }
};

TEST_F(GeradorLayoutRegistrosTest, TheBoxIsPrintedFromItsPrintFile)
{
    auto run = TGeraEtiquetaTesteira::CriarEtq(caixaRegistros("000000777010"));
    espera(run);
    EXPECT_TRUE(prompts.prompts().empty()) << (prompts.prompts().empty() ? "" : prompts.prompts()[0].text);
    EXPECT_TRUE(run->retornoValidacaoTesteira());
    EXPECT_EQ(caixasGravadas(), std::vector<std::string>{"000000777010"});
    ASSERT_TRUE(waitUntil([&] { return impressora.recebido.contains("\r\n"); }));
    // One record prints one line ending in CR LF, and nothing else reaches the printer.
    EXPECT_EQ(impressora.recebido.toStdString(), "000000777010 18,350\r\n");
    db::Query uso;
    uso.setSql("SELECT data_utilizacao FROM zelor_ven.layout_exp WHERE id_layout_exp = 60");
    uso.open();
    EXPECT_FALSE(uso.field("data_utilizacao").isNull()) << "the layout's last use is stamped";
    // After the print, the layout carries a last-use date, and no print file for the box is left
    // in ArquivoImpressao::Pasta().
    EXPECT_FALSE(std::filesystem::exists(ArquivoImpressao::Pasta() / "etiqueta_000000777010")) << "the print file is removed";
}

TEST_F(GeradorLayoutRegistrosTest, FieldRecordLayoutsTakeTheExpiryDateWithoutItsTime)
{
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) VALUES (62, 'Validade', 1, 0,"
          " 'SELECT CAST(:DATA_VALIDADE AS timestamp) validade')");
    admin("INSERT INTO zelor_ven.layout_exp_registro VALUES (63, 62, 1, 0)");
    admin("INSERT INTO zelor_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, conteudo)"
          " VALUES (4, 63, 1, 'V', 'DD/MM/YYYY HH24:MI', 'validade')");
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES (64, 'Validade ZPL',"
          " 1, 1, 'SELECT to_char(CAST(:DATA_VALIDADE AS timestamp), ''DD/MM/YYYY HH24:MI'') AS \"VALIDADE\"', '^XA^FD<<VALIDADE>>^XZ')");
    struct Case { const char* nome; double layout; const char* impresso; };
    // Both layouts receive the same expiry, 2099-01-01 10:30. The field-record layout 62 prints
    // 00:00, so the time is dropped. The ZPL layout 64 keeps 10:30.
    const Case cases[] = {
        {"field-record layout", 62, "01/01/2099 00:00\r\n"},
        {"ZPL layout", 64, "^XA^FD01/01/2099 10:30^XZ\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        impressora.recebido.clear();
        TEtiqueta e = caixa("00000077707" + std::to_string(n++));
        e.idLayoutImpressao = c.layout;
        e.dataValidade = db::makeDateTime(2099, 1, 1, 10, 30);
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        EXPECT_TRUE(run->retornoValidacaoTesteira()) << c.nome;
        ASSERT_TRUE(waitUntil([&] { return impressora.recebido.endsWith("\r\n"); })) << c.nome;
        EXPECT_EQ(impressora.recebido.toStdString(), c.impresso) << c.nome;
    }
}

TEST_F(GeradorLayoutRegistrosTest, ALabelThatFailsCancelsItsBoxWithTheReason)
{
    struct Case { const char* nome; std::function<void(TEtiqueta&)> muda; std::string mensagem; int tamanho; std::string motivo; };
    // Each case makes one step of the layout-60 label fail. It needs one prompt and a cancellation
    // whose reason starts with 02, 03 or 04, and the box must not stay recorded.
    const Case cases[] = {
        {"inactive", [this](TEtiqueta&) { admin("UPDATE zelor_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 60"); },
         "O Layout Informado(60) encontra-se inativo! Por favor, verifique!", 20,
         "03-O Layout Informado(60) encontra-se inativo! Por favor, verifique!"},
        {"no rows", [](TEtiqueta& e) { 
             // The fixed SQL replaces the layout's query and never finds a row, since no weight is
             // negative. Box 000000777021 is then named in the message.
             e.sqlFixaImpressao = "SELECT numero_caixa, peso FROM zelor_pcp.lote_entrada WHERE numero_caixa = :NUMERO_CAIXA AND peso < 0";
         },
         "Etiqueta não impressa, faça a pesagem novamente.Layout (60) ! Parametros: NUMERO_CAIXA = 000000777021\nTotal parametros: 1", 20,
         "02-Etiqueta não impressa, faça a pesagem novamente.Layout (60) ! Parametros: NUMERO_CAIXA = 000000777021\nTotal parametros: 1"},
        {"composition", [this](TEtiqueta&) { admin("UPDATE zelor_ven.layout_exp_campo SET conteudo = 'tara_inexistente' WHERE id_layout_exp_campo = 3"); },
         "Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n60 - Caixa em linha!\n\nCampo 'tara_inexistente' não existe na consulta do layout.", 9,
         "03-Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n60 - Caixa em linha!\n\nCampo 'tara_inexistente' não existe na consulta do layout."},
        {"printer", [](TEtiqueta& e) { e.portaImpressora = "LPT9"; }, "Problemas ao abrir a porta LPT9 da impressora !", 20,
         "04-Falha na impressão"},
    };
    int n = 20;
    for (const auto& c : cases) {
        prompts.clear();
        const std::string numero = "0000007770" + std::to_string(n++);
        TEtiqueta e = caixaRegistros(numero);
        c.muda(e);
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        EXPECT_FALSE(run->retornoValidacaoTesteira()) << c.nome;
        ASSERT_EQ(prompts.prompts().size(), 1u) << c.nome;
        EXPECT_EQ(prompts.prompts()[0].text, c.mensagem) << c.nome;
        EXPECT_EQ(prompts.prompts()[0].fontSize, c.tamanho) << c.nome;
        EXPECT_EQ(motivoCancelamento(numero), c.motivo) << c.nome;
        EXPECT_TRUE(caixasGravadas().empty()) << c.nome << ": a box without its label does not stay recorded";
        // The inactive and composition cases change shared rows, so layout 60 and field 3 are put
        // back after every case.
        admin("UPDATE zelor_ven.layout_exp SET ativo = 1 WHERE id_layout_exp = 60");
        admin("UPDATE zelor_ven.layout_exp_campo SET conteudo = 'peso' WHERE id_layout_exp_campo = 3");
    }
    EXPECT_TRUE(impressora.recebido.isEmpty());
}

// An error that ends a run makes it fail and reaches the operator (here the standard message at
// size 20 with the error sound: no error dialog is installed); the box it recorded either stays
// recorded, to be reprinted, or is cancelled with its reason. No further label is produced.
TEST_F(GeradorTest, AnErrorThatEndsTheRunFailsItAndIsShown)
{
    // A layout with only the number field, so that a layout failure, not the layout's content,
    // decides each case.
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) VALUES (60, 'Caixa em linha', 1, 0,"
          " 'SELECT le.numero_caixa FROM zelor_pcp.lote_entrada le WHERE le.numero_caixa = :NUMERO_CAIXA')");
    admin("INSERT INTO zelor_ven.layout_exp_registro VALUES (61, 60, 1, 0)");
    admin("INSERT INTO zelor_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, conteudo)"
          " VALUES (1, 61, 1, 'V', '', 'numero_caixa')");
    struct Case {
        const char* nome;
        std::function<void(TEtiqueta&)> muda;
        const char* desfaz;    // puts the database back
        const char* mensagem;  // part of the one message shown
        int tamanho;
        bool gravada;          // the box stays recorded
        const char* motivo;    // start of its cancellation reason
    };
    // Each case damages one object, runs two labels, and undoes the damage through desfaz. A
    // failing read of the layout or its use stamp leaves the box recorded. A failing language
    // lookup or an unknown layout leaves no box. Unknown layout 999 and unknown slaughter lot 999
    // cancel with reasons 03 and 06.
    const Case cases[] = {
        {"the layout cannot be read",
         [this](TEtiqueta&) { admin("ALTER TABLE zelor_ven.layout_exp RENAME TO layout_exp_fora"); },
         "ALTER TABLE zelor_ven.layout_exp_fora RENAME TO layout_exp", "layout_exp", 20, true, "(not cancelled)"},
        {"the layout's use cannot be stamped",
         [this](TEtiqueta& e) {
             e.idLayoutImpressao = 60;
             admin("ALTER FUNCTION zelor_ven.pkg_layout_exp_setar_data_utilizacao(numeric) RENAME TO setar_fora");
         },
         "ALTER FUNCTION zelor_ven.setar_fora(numeric) RENAME TO pkg_layout_exp_setar_data_utilizacao",
         "pkg_layout_exp_setar_data_utilizacao", 20, true, "(not cancelled)"},
        {"the language cannot be looked up",
         [this](TEtiqueta& e) {
             e.validaIdiomaProduto = true;
             admin("ALTER TABLE zelor_ven.produto_pcp RENAME TO produto_pcp_fora");
         },
         "ALTER TABLE zelor_ven.produto_pcp_fora RENAME TO produto_pcp", "produto_pcp", 20, false, "(not cancelled)"},
        {"the layout does not exist", [](TEtiqueta& e) { e.idLayoutImpressao = 999; }, "",
         "Verifique a existência do Layout Informado(999)!", 20, false, "03-Verifique a existência do Layout Informado(999)!"},
        {"an unknown slaughter lot",
         [](TEtiqueta& e) {
             e.listaLoteAbate = std::make_shared<std::vector<TLoteAbate>>(std::vector<TLoteAbate>{{db::Variant(999), db::Variant(3)}});
         },
         "", "Problemas ao gerar Etiqueta Testeira! \n", 12, false, "06-Problemas ao gerar Etiqueta Testeira! \n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        prompts.clear();
        admin("DELETE FROM zelor_pcp.lote_entrada");
        const std::string numero = "0000007771" + std::to_string(n++);
        TEtiqueta e = caixa(numero);
        e.qtdEtiquetas = 2;
        c.muda(e);
        auto observador = std::make_shared<Observador>();
        auto run = TGeraEtiquetaTesteira::CriarEtq(e, observador);
        espera(run);
        // The database is restored right after the run and before the checks, so a failing ASSERT
        // below cannot leave the next case with a renamed table.
        if (*c.desfaz) admin(c.desfaz);
        EXPECT_FALSE(run->retornoValidacaoTesteira()) << c.nome;
        const auto vistas = prompts.prompts();
        ASSERT_EQ(vistas.size(), 1u) << c.nome;
        EXPECT_EQ(vistas[0].kind, Kind::Standard) << c.nome;
        EXPECT_NE(vistas[0].text.find(c.mensagem), std::string::npos) << c.nome << ": " << vistas[0].text;
        EXPECT_EQ(vistas[0].fontSize, c.tamanho) << c.nome;
        EXPECT_TRUE(vistas[0].errorSound) << c.nome;
        EXPECT_EQ(caixasGravadas(), c.gravada ? std::vector<std::string>{numero} : std::vector<std::string>{})
            << c.nome << ": the second label is never started";
        // rfind with position 0 is a prefix test. "(not cancelled)" matches the helper's text when
        // no cancellation row exists.
        EXPECT_EQ(motivoCancelamento(numero).rfind(c.motivo, 0), 0u) << c.nome << ": " << motivoCancelamento(numero);
        EXPECT_EQ(observador->fins, 1) << c.nome;
        semImpressao(c.nome);
    }
}

// A failing screen refresh is no reason to lose labels: it is logged and the run goes on; a pallet
// that cannot be refreshed is the one refresh the operator hears of.
TEST_F(GeradorTest, ScreenRefreshFailuresDoNotEndTheRun)
{
    // Throws from the traceability refresh and from fim, and optionally from the pallet refresh.
    // The counters show that the summary and balance refreshes still happen once for each label.
    struct Falho : Observador {
        void atualizaRastreabilidade() override { throw std::runtime_error("rastreabilidade fora do ar"); }
        void atualizaResumo() override { ++resumos; }
        bool atualizaPallet() override
        {
            if (lancaNoPallet) throw std::runtime_error("pallet fora do ar");
            return false;
        }
        void atualizaSaldoProducao() override { ++saldos; }
        void fim() override
        {
            // The base class counts the end before the throw, so fins still reaches 1.
            Observador::fim();
            throw std::runtime_error("fim fora do ar");
        }
        bool lancaNoPallet = false;
        int resumos = 0, saldos = 0;
    };
    int n = 0;
    for (bool lanca : {false, true}) {
        prompts.clear();
        auto observador = std::make_shared<Falho>();
        observador->lancaNoPallet = lanca;
        TEtiqueta e = caixa("0000007772" + std::to_string(n++));
        e.qtdEtiquetas = 2;
        auto run = TGeraEtiquetaTesteira::CriarEtq(e, observador);
        espera(run);
        EXPECT_TRUE(run->retornoValidacaoTesteira()) << lanca;
        EXPECT_EQ(run->numerosCaixa().size(), 2u) << lanca;
        EXPECT_EQ(observador->concluidas, (std::vector<int>{1, 2})) << lanca;
        EXPECT_EQ(observador->resumos, 2) << lanca;
        EXPECT_EQ(observador->saldos, 2) << lanca;
        EXPECT_EQ(observador->confirmacoes, (std::vector<bool>{true, false, true, false})) << lanca;
        EXPECT_EQ(observador->fins, 1) << lanca;
        // The pallet message appears once for each of the two labels. It appears both when
        // atualizaPallet returns false and when it throws.
        EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>(2, "Problemas com a impressão da Etiqueta Pallet!")) << lanca;
    }
}

// The second-copy mark and its record are written together: when the record cannot be written
// (an unknown reason), the box keeps the mark it had and nothing is printed.
TEST_F(GeradorTest, ASecondCopyWhoseRecordCannotBeWrittenLeavesTheBoxAsItWas)
{
    caixaExistente(600, "000000777300");
    // Reason 999 is unknown, so writing the second-copy record fails. The mark must stay 0, the
    // log must stay empty and nothing may print. The single message names segunda_via at font 20.
    auto run = TGeraEtiquetaTesteira::CriarEtq(segundaVia(600, "000000777300", 999));
    espera(run);
    EXPECT_FALSE(run->retornoValidacaoTesteira());
    EXPECT_EQ(valor("SELECT segunda_via FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 600").toInteger(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via").toInteger(), 0);
    const auto vistas = prompts.prompts();
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_NE(vistas[0].text.find("segunda_via"), std::string::npos) << vistas[0].text;
    EXPECT_EQ(vistas[0].fontSize, 20);
    semImpressao("second copy");
}

// A box label whose layout query finds no row is not printed: the label fails and the box that
// the run recorded for it is cancelled; an existing box of a second copy stays. A secondary
// layout without a row prints nothing and the label is good.
TEST_F(GeradorTest, ABoxLabelWhoseLayoutQueryFindsNoRowFails)
{
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES (65, 'Sem linhas',"
          " 1, 1, 'SELECT 1 AS \"X\" WHERE :NUMERO_CAIXA = ''nenhuma''', '^XA^FD<<X>>^XZ')");
    // Replaces the layout query with one that returns a row only for the box number 'nenhuma', so
    // no real box gets a row. Layout 65 does the same for the secondary label.
    const std::string semLinhas = "SELECT 'x' AS \"NUMERO_CAIXA\" WHERE :NUMERO_CAIXA = 'nenhuma'";
    auto mensagem = [](const std::string& numero) {
        // The message lists both parameters the query received, each box number with PESO_BRUTO
        // 18.85, under the box's layout 1.
        return "Etiqueta não impressa, faça a pesagem novamente.Layout (1) ! Parametros: NUMERO_CAIXA = " + numero +
               "\nPESO_BRUTO = 18.85\nTotal parametros: 2";
    };
    caixaExistente(600, "000000777310");
    {
        SCOPED_TRACE("a new box");
        TEtiqueta e = caixa("000000777311");
        e.sqlFixaImpressao = semLinhas;
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        EXPECT_FALSE(run->retornoValidacaoTesteira());
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text, mensagem("000000777311"));
        EXPECT_EQ(prompts.prompts()[0].fontSize, 20);
        EXPECT_TRUE(prompts.prompts()[0].errorSound);
        EXPECT_EQ(motivoCancelamento("000000777311"), "02-" + mensagem("000000777311"));
        EXPECT_EQ(caixasGravadas(), std::vector<std::string>{"000000777310"});
    }
    {
        SCOPED_TRACE("a second copy");
        prompts.clear();
        TEtiqueta e = segundaVia(600, "000000777310");
        e.sqlFixaImpressao = semLinhas;
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        EXPECT_FALSE(run->retornoValidacaoTesteira());
        EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{mensagem("000000777310")});
        EXPECT_EQ(motivoCancelamento("000000777310"), "(not cancelled)");
        EXPECT_EQ(caixasGravadas(), std::vector<std::string>{"000000777310"});
        EXPECT_EQ(valor("SELECT segunda_via FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 600").toInteger(), 0);
    }
    semImpressao("no row");
    {
        SCOPED_TRACE("a secondary layout");
        prompts.clear();
        TEtiqueta e = caixa("000000777312");
        e.idLayoutImpressaoSecundaria = 65;
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        EXPECT_TRUE(run->retornoValidacaoTesteira());
        EXPECT_TRUE(prompts.prompts().empty());
        // Box 000000777312 comes first because it is ordered by id, ahead of the existing box 600.
        EXPECT_EQ(caixasGravadas(), (std::vector<std::string>{"000000777312", "000000777310"})) << "in the order of their ids";
        ASSERT_TRUE(waitUntil([&] { return impressora.recebido.contains("^XZ"); }));
        EXPECT_TRUE(impressora.recebido.contains("Caixa: 000000777312"));
    }
}

// A layout that fails leaves no box recorded without its label: the box is cancelled with the
// layout's reason, and the operator reads which box and why, in the plant's words for the error.
TEST_F(GeradorTest, ALayoutThatFailsCancelsItsBoxAndTellsTheOperatorWhichBoxAndWhy)
{
    // Layout 70 subtracts a length from itself and so always divides by zero. Layout 71 asks for a
    // parameter the run does not supply.
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) VALUES"
          " (70, 'Divide por zero', 1, 1, 'SELECT 1 / (length(:NUMERO_CAIXA) - length(:NUMERO_CAIXA)) AS \"X\"', '^XA^FD<<X>>^XZ'),"
          " (71, 'Parametro desconhecido', 1, 1, 'SELECT :NAO_EXISTE AS \"X\"', '^XA^FD<<X>>^XZ')");
    struct Case {
        const char* nome;
        double layout;
        const char* porque;  // what the operator reads after the box number
    };
    const Case cases[] = {
        {"its query divides by zero", 70, "Divisão por zero ao calcular um valor. Verifique os cadastros."},
        {"its query names a parameter the station does not know", 71,
         "Parâmetro (NAO_EXISTE) informado no SQL do Layout de Etiqueta (71) não previsto na Rotina de Impressão"},
        {"it does not exist", 998, "Verifique a existência do Layout Informado(998)!"},
        {"the product has none", 0, "Verifique a existência do Layout Informado(0)!"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nome);
        prompts.clear();
        const std::string numero = "0000007772" + std::to_string(n++);
        TEtiqueta e = caixa(numero);
        e.idLayoutImpressao = c.layout;
        auto run = TGeraEtiquetaTesteira::CriarEtq(e);
        espera(run);
        EXPECT_FALSE(run->retornoValidacaoTesteira());
        EXPECT_TRUE(run->numerosCaixa().empty());
        EXPECT_TRUE(caixasGravadas().empty());
        EXPECT_EQ(motivoCancelamento(numero), std::string("03-") + c.porque);
        // The operator's message adds the box number and says that the box was cancelled. The
        // stored reason keeps only "03-" and the cause.
        EXPECT_EQ(prompts.texts(Kind::Standard),
                  std::vector<std::string>{"A etiqueta da caixa " + numero + " não pôde ser composta: " + c.porque +
                                           " A caixa foi cancelada."});
    }
    semImpressao("a failing layout");
}

// A box INSERT that fails leaves the row that holds the id it tried as it was: only a box the run
// recorded is ever cancelled. The number it drew is logged as not used, with the reason.
TEST_F(GeradorTest, AFailedBoxRecordCancelsNoOtherBoxAndLogsItsUnusedNumber)
{
    // An earlier box of the same operator holds the id the next record takes, and is pending.
    admin("SELECT setval('zelor_pcp.sq_lote_entrada', 90000)");
    // After setval to 90000, the sequence's next value is 90001. This id is taken beforehand by a
    // pending box of the same terminal, inserted through the operator's session, so the run's
    // INSERT collides with it.
    const std::string id = "90001";
    db::Query outra;
    outra.setSql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
                 " nome_terminal, etiqueta_pendente) VALUES (" + id + ", '000000777401', DATE '2026-12-15', 1, 18, 'ESTACAO01', 1)");
    outra.execute();
    auto run = TGeraEtiquetaTesteira::CriarEtq(caixa("000000777402"));
    espera(run);
    EXPECT_FALSE(run->retornoValidacaoTesteira());
    EXPECT_EQ(caixasGravadas(), std::vector<std::string>{"000000777401"}) << "the box that held the id stays";
    EXPECT_EQ(motivoCancelamento("000000777401"), "(not cancelled)");
    EXPECT_EQ(motivoCancelamento("000000777402"), "(not cancelled)");
    // The drawn number 000000777402 was never recorded, so it appears only in the discarded-number
    // log, with a reason starting "05-".
    EXPECT_EQ(valor("SELECT left(motivo, 3) FROM zelor_pcp.numero_caixa_descartado WHERE numero_caixa = '000000777402'").toString(),
              "05-");
    semImpressao("a failed record");
}

// A box number drawn for a box that the validation refused leaves a gap that the log explains.
TEST_F(GeradorTest, ANumberDrawnForARefusedBoxIsLoggedWithTheRefusal)
{
    TEtiqueta e = caixa("000000777403");
    e.qtdPC = 0;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    EXPECT_TRUE(caixasGravadas().empty());
    // The log line joins the validation message, the terminal set by SetUp and the operator's
    // user.
    EXPECT_EQ(valor("SELECT motivo || ' / ' || nome_terminal || ' / ' || usuario FROM zelor_pcp.numero_caixa_descartado"
                    " WHERE numero_caixa = '000000777403'").toString(),
              "Informe a Quantidade de Peças! / ESTACAO01 / OPERADOR1");
}

// Boxes without a number (ISENTO) are told apart by their id: the shelf takes the run's own box,
// and a second copy marks, and gives back, only the copied box.
TEST_F(GeradorTest, AnExemptBoxIsPlacedAndCopiedByItsId)
{
    caixaExistente(610, "ISENTO");
    // Existing exempt box 610 holds shelf slot 1. A new box also numbered ISENTO must take slot 2
    // and must not claim slot 1 by number.
    admin("UPDATE zelor_pcp.item_prateleira SET id_lote_entrada = 610 WHERE id_item_prateleira = 1");
    TEtiqueta e = caixa("ISENTO");
    e.atualizaPrateleira = true;
    e.tipoPrateleira = "P";
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    espera(run);
    EXPECT_TRUE(run->retornoValidacaoTesteira());
    ASSERT_EQ(run->caixasGravadas().size(), 1u);
    // caixasGravadas of the run gives ids, which are turned into text here to be used in SQL.
    const std::string nova = db::Variant(run->caixasGravadas()[0]).toString();
    EXPECT_EQ(motivoCancelamento("ISENTO"), "(not cancelled)");
    EXPECT_EQ(valor("SELECT id_lote_entrada FROM zelor_pcp.item_prateleira WHERE id_item_prateleira = 1").toInteger(), 610)
        << "the older box keeps its slot";
    EXPECT_EQ(valor("SELECT id_item_prateleira FROM zelor_pcp.item_prateleira WHERE id_lote_entrada = " + nova).toInteger(), 2)
        << "the new box takes the next slot";

    caixaExistente(611, "ISENTO");
    caixaExistente(612, "ISENTO");
    struct Case { const char* nome; const char* porta; int outraAntes; int copiadaDepois; };
    // Box 612 starts at 1 before the unprinted copy. The test checks that copying 611 leaves 612
    // untouched, both on success and on failure.
    const Case cases[] = {{"printed", "", 0, 1}, {"not printed", "LPT9", 1, 0}};
    for (const auto& c : cases) {
        admin("UPDATE zelor_pcp.lote_entrada SET segunda_via = 0 WHERE id_lote_entrada = 611");
        admin("UPDATE zelor_pcp.lote_entrada SET segunda_via = " + std::to_string(c.outraAntes) + " WHERE id_lote_entrada = 612");
        TEtiqueta copia = segundaVia(611, "ISENTO");
        if (*c.porta) copia.portaImpressora = c.porta;
        auto r = TGeraEtiquetaTesteira::CriarEtq(copia);
        espera(r);
        EXPECT_EQ(valor("SELECT segunda_via FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 611").toInteger(), c.copiadaDepois)
            << c.nome;
        EXPECT_EQ(valor("SELECT segunda_via FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 612").toInteger(), c.outraAntes)
            << c.nome << ": the other exempt box is not touched";
    }
}

// A run formats its numbers with the module's settings of the moment it was started, whatever
// the screen sets afterwards (the screen restores the separators when it closes): the run waiting
// for its turn behind another, started with "." and checked after the switch back to ",", tells
// the weight range with ".".
TEST_F(GeradorTest, ARunFormatsWithTheSettingsOfTheMomentItWasStarted)
{
    // A printer behind a named pipe of the label folder: the first run waits in the printer's
    // opening, holding the turn of the runs.
    const std::string porta = "impressora-parada-" + std::to_string(::getpid());
    const std::string fila = CaminhoArquivoDestino(porta).string();
    // Opening a FIFO for writing blocks until a reader opens it. The first run therefore waits in
    // the printer's opening and holds up the runs behind it.
    ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
    // Removes the FIFO on every way out of the test, including an ASSERT that returns early.
    struct RemoveFila {
        std::string caminho;
        ~RemoveFila() { ::unlink(caminho.c_str()); }
    } removeFila{fila};
    TEtiqueta primeira = caixa("000000777101");
    primeira.portaImpressora = porta;
    auto antes = TGeraEtiquetaTesteira::CriarEtq(primeira);
    ASSERT_TRUE(waitUntil([&] { return !antes->numerosCaixa().empty(); }, 20000)) << "the first box is recorded";

    // Saves the module's separators, switches to '.' and ',' only while the second run is created,
    // and then restores them.
    const FormatSettings modulo = formatoModulo();
    formatoModulo().decimalSeparator = '.';
    formatoModulo().thousandSeparator = ',';
    TEtiqueta e = caixa("000000777102");
    e.validaPesoMinimoMaximo = true;
    e.pesoMinimo = 10;
    e.pesoMaximo = 12;
    // A weight of 12.5 kg exceeds the 12 kg maximum, so the run must show the range in the
    // settings that were in force when it was created.
    e.pesoLiquido = 12.5;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    formatoModulo() = modulo;  // the screen closes while the run waits

    // Opening the reader without blocking releases the waiting writer, and both runs can then end.
    // O_CLOEXEC keeps the descriptor out of any child process.
    const int leitor = ::open(fila.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(leitor, 0);
    espera(antes);
    espera(run);
    ::close(leitor);
    EXPECT_EQ(prompts.texts(Kind::Standard), std::vector<std::string>{"Peso inválido!\nDeve estar entre 10.000 Kg e 12.000 Kg"});
    EXPECT_EQ(formatoModulo().decimalSeparator, ',');
}

}  // namespace
