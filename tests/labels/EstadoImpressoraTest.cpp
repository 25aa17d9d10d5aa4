// A box label run against the printer-sink process reporting each printer condition, a sink
// without status, a sink that stops reading, and a GS1 barcode that must not be printed.
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "labels/EstadoImpressora.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace zelor;
using namespace zelor::labels;
using test::waitUntil;

namespace {

// Each test gets its own database, with the operator session registered as the default connection
// and an empty status history. A recorder keeps what the run tells the operator, and a folder
// receives the sink's job-*.prn files, counted as labels received.
class EstadoImpressoraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        db::connections().add(db::kDataBase, database.operatorSession());
        // Cleared because a run records whether a destination answered, and tests read
        // historicoEstado afterwards.
        esqueceHistoricoEstado();
    }
    // Unregistered so that no later test reaches this database through the registry.
    void TearDown() override { db::connections().clear(); }

    // Runs `quantas` labels of new boxes of picanha to the printer; gives the boxes' numbers.
    std::vector<std::string> imprime(const QString& impressora, int quantas = 1,
                                     std::shared_ptr<ObservadorExecucao> observador = {})
    {
        TEtiqueta e = test::caixaDemonstracao("", "ESTACAO01", impressora.toStdString());
        // Sets how many boxes a single run creates and labels.
        e.qtdEtiquetas = quantas;
        auto run = TGeraEtiquetaTesteira::CriarEtq(e, std::move(observador));
        // A timeout only records a failure; the query below still runs on whatever was created.
        EXPECT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 120000));
        db::Query q;
        // Takes numbers from both recorded and cancelled boxes, ordered, so the list covers every
        // box created so far in this database, not just this call's; callers compare sizes across
        // calls and take back().
        q.setSql("SELECT numero_caixa FROM zelor_pcp.lote_entrada UNION ALL SELECT numero_caixa FROM zelor_pcp.lote_entrada_excluida"
                 " ORDER BY 1");
        q.open();
        std::vector<std::string> numeros;
        for (; !q.eof(); q.next()) numeros.push_back(q.field("numero_caixa").toString());
        return numeros;
    }
    std::string motivoCancelamento(const std::string& numero)
    {
        db::Query q;
        q.setSql("SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = :n");
        q.setText("n", numero);
        q.open();
        // A box missing from the cancelled table yields a marker, so a comparison with a reason
        // fails with readable output.
        return q.isEmpty() ? std::string("(not cancelled)") : q.field("motivo").toString();
    }
    bool gravada(const std::string& numero)
    {
        db::Query q;
        q.setSql("SELECT count(*) AS n FROM zelor_pcp.lote_entrada WHERE numero_caixa = :n");
        q.setText("n", numero);
        q.open();
        // Only exactly one row counts as recorded; zero or a duplicate both give false.
        return q.field("n").toInteger().value_or(0) == 1;
    }
    int trabalhos() { return static_cast<int>(QDir(pasta.path()).entryList({"job-*.prn"}, QDir::Files).size()); }
    // What the run told the operator.
    std::vector<std::string> avisos() const { return prompts.texts(test::RecordingOperatorPrompts::Kind::Standard); }

    test::TestDatabase database;
    test::RecordingOperatorPrompts prompts;
    QTemporaryDir pasta;
};

}  // namespace

TEST_F(EstadoImpressoraTest, AConditionOfThePrinterFailsTheLabelAndCancelsItsBox)
{
    struct Caso {
        const char* estado;
        const char* condicao;
    };
    // Each sink state, paired with the condition text expected inside the operator's message.
    const Caso casos[] = {
        {"sem-papel", "sem papel"},
        {"pausada", "pausada"},
        {"sem-fita", "sem fita"},
        {"cabeca-aberta", "com a cabeça de impressão aberta"},
        {"buffer-cheio", "com o buffer de recepção cheio"},
    };
    // A single sink serves every case; only its state is switched between runs.
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path());
    std::size_t antes = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.estado);
        sink.mudaEstado(c.estado);
        prompts.clear();
        const auto numeros = imprime(sink.impressora());
        // The cumulative list grows by one each case, so each refused label still created a box,
        // which must then carry cancellation reason 04.
        ASSERT_EQ(numeros.size(), antes + 1);
        antes = numeros.size();
        const std::string caixa = numeros.back();
        EXPECT_EQ(motivoCancelamento(caixa), "04-Falha na impressão");
        ASSERT_EQ(avisos().size(), 1u);
        EXPECT_EQ(avisos()[0],
                  "A impressora " + sink.impressora().toStdString() + " está " + c.condicao + ": a etiqueta não foi enviada.");
    }
    // A 300 ms pause (the predicate never holds) gives a late job time to land before the folder
    // is counted.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(trabalhos(), 0) << "no label reached the printer";

    // After the failures, a ready printer must record the box, warn nothing and receive exactly
    // one job.
    sink.mudaEstado("pronta");
    prompts.clear();
    const std::string caixa = imprime(sink.impressora()).back();
    EXPECT_TRUE(gravada(caixa));
    EXPECT_EQ(avisos(), std::vector<std::string>{});
    ASSERT_TRUE(waitUntil([&] { return trabalhos() == 1; }, 10000));
}

TEST_F(EstadoImpressoraTest, APrinterWithoutStatusPrintsAsBefore)
{
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path(), 0, "sem-estado");
    const auto numeros = imprime(sink.impressora(), 3);
    ASSERT_EQ(numeros.size(), 3u);
    for (const auto& n : numeros) EXPECT_TRUE(gravada(n)) << n;
    EXPECT_EQ(avisos(), std::vector<std::string>{});
    int errados = 0;
    auto impressas = test::etiquetasRecebidas(pasta.path(), 3, errados);
    // Sorted to match numeros, which the query returns in order.
    std::sort(impressas.begin(), impressas.end());
    EXPECT_EQ(impressas, numeros);
    EXPECT_EQ(errados, 0);
    // The destination is remembered as one that did not answer, yet all three labels printed
    // without a warning.
    EXPECT_EQ(historicoEstado(sink.impressora().toStdString()), HistoricoEstado::NaoResponde);
}

TEST_F(EstadoImpressoraTest, APrinterThatStopsReadingLeavesEachLaterLabelUnverifiedInBoundedTime)
{
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path());
    const std::string primeira = imprime(sink.impressora()).back();
    ASSERT_TRUE(waitUntil([&] { return trabalhos() == 1; }, 10000));
    EXPECT_EQ(avisos(), std::vector<std::string>{});

    sink.mudaEstado("parada");
    QElapsedTimer relogio;
    relogio.start();
    auto numeros = imprime(sink.impressora(), 3);
    const qint64 decorrido = relogio.elapsed();
    // imprime returns every box so far, so removing the first label's box leaves this run's three.
    numeros.erase(std::find(numeros.begin(), numeros.end(), primeira));
    ASSERT_EQ(numeros.size(), 3u);
    // Bounded at 8 s per label: under 24 s for the three.
    EXPECT_LT(decorrido, 3 * 8000) << "each label is given up within a bounded time";
    const auto textos = avisos();
    ASSERT_EQ(textos.size(), 3u);
    for (std::size_t i = 0; i < numeros.size(); ++i) {
        EXPECT_TRUE(gravada(numeros[i])) << "the box stays: its label may still print";
        // rfind at position 0 tests for a prefix, and pairing by index expects the messages in box
        // order.
        EXPECT_EQ(textos[i].rfind("A impressora não confirmou a etiqueta da caixa " + numeros[i] + " (", 0), 0u) << textos[i];
        EXPECT_NE(textos[i].find("imprima-a de novo"), std::string::npos);
    }
    waitUntil([] { return false; }, 300);
    // Only the job from before the sink stopped reading is present.
    EXPECT_EQ(trabalhos(), 1) << "nothing counted as printed after the printer stopped reading";
}

TEST_F(EstadoImpressoraTest, ALabelLeftUnreadIsUnverified)
{
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path(), 0, "nao-le");
    const std::string caixa = imprime(sink.impressora()).back();
    EXPECT_TRUE(gravada(caixa));
    const auto textos = avisos();
    ASSERT_EQ(textos.size(), 1u);
    // The message names the box and the destination and says that the label was not read; the box
    // stays recorded.
    EXPECT_NE(textos[0].find("caixa " + caixa + " (a impressora " + sink.impressora().toStdString() + " ainda não leu a etiqueta)"),
              std::string::npos)
        << textos[0];
}

TEST_F(EstadoImpressoraTest, AWrongGtinCheckDigitSendsNothingAndCancelsTheBox)
{
    // The product's EAN with a wrong check digit: the GS1-128 of the box label carries it.
    database.superuser()->run("UPDATE zelor_ven.produto_ean SET codigo_ean = overlay(codigo_ean placing"
                              " ((substr(codigo_ean, 13, 1)::int + 1) % 10)::text from 13) WHERE sequencial_produto = 1");
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path());
    const std::string caixa = imprime(sink.impressora()).back();
    EXPECT_EQ(motivoCancelamento(caixa), "04-Falha na impressão");
    const auto textos = avisos();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_NE(textos[0].find("dígito verificador do identificador (01)"), std::string::npos) << textos[0];
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(trabalhos(), 0);
    // The label is refused before any status query, so the history stays Desconhecido.
    EXPECT_EQ(historicoEstado(sink.impressora().toStdString()), HistoricoEstado::Desconhecido) << "the printer was not even asked";
}

namespace {

// Observer that records each preview the run reports: the ZPL, its dpi and whether it went to the
// printer.
struct Previas : ObservadorExecucao {
    void etiquetaZpl(const std::string& zpl, int dpi, bool impressa) override { vistas.push_back({zpl, dpi, impressa}); }
    struct Vista {
        std::string zpl;
        int dpi;
        bool impressa;
    };
    std::vector<Vista> vistas;
};

}  // namespace

TEST_F(EstadoImpressoraTest, TheScreenGetsTheLabelPrintedOrWhatWouldHavePrinted)
{
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path());
    // The same observer is passed to both runs, so vistas holds the printed label first and the
    // failed one second.
    auto previas = std::make_shared<Previas>();
    const std::string impressa = imprime(sink.impressora(), 1, previas).back();
    sink.mudaEstado("sem-papel");
    const std::string falhou = imprime(sink.impressora(), 1, previas).back();
    ASSERT_EQ(previas->vistas.size(), 2u);
    EXPECT_TRUE(previas->vistas[0].impressa);
    EXPECT_NE(previas->vistas[0].zpl.find("Caixa: " + impressa), std::string::npos);
    // Previews are reported at 203 dpi.
    EXPECT_EQ(previas->vistas[0].dpi, 203);
    EXPECT_FALSE(previas->vistas[1].impressa);
    EXPECT_NE(previas->vistas[1].zpl.find("Caixa: " + falhou), std::string::npos) << "what would have printed";
}
