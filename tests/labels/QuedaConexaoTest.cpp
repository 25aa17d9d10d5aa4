#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/RetransmissorBanco.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace zelor;
using namespace zelor::labels;
using Kind = test::RecordingOperatorPrompts::Kind;

namespace {

// The run's session is ended by the server just before the run sends the statement that holds
// `alvo`: the statement meets the lost connection, the session comes back by itself, and the
// run settles the box of the label in hand.
struct Queda {
    const char* etapa;
    const char* alvo;
    bool caixaFica;         // the box stays recorded
    bool impressa;          // its label reached the printer
    const char* motivo;     // the reason in the cancelled-box log, or "" when none
    const char* mensagem;   // what the one message says of the box
};

class QuedaConexaoBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        sessao = database.operatorSession();
        sessao->setSessionSetup([](db::Connection& s) {
            s.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");
        });
        db::connections().add(db::kDataBase, sessao);
    }
    void TearDown() override { db::connections().clear(); }

    db::Variant valor(const std::string& sql)
    {
        db::Query q(database.superuser());
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? db::Variant() : q.result().value(0, 0);
    }

    // The server ends the run's session just before the statement that holds `alvo` is sent.
    void derrubaAntesDe(const std::string& alvo)
    {
        const std::string pid = test::TestDatabase::pidDe(*sessao);
        sessao->setTrace([this, pid, alvo](const std::string& sql, const auto&) {
            if (derrubou || sql.find(alvo) == std::string::npos) return;
            derrubou = true;
            database.encerraSessao(pid);
        });
    }

    test::TestDatabase database;
    std::shared_ptr<db::Connection> sessao;
    test::ImpressoraRede impressora;
    test::RecordingOperatorPrompts prompts;
    bool derrubou = false;
};

class QuedaConexaoTest : public QuedaConexaoBase, public ::testing::WithParamInterface<Queda> {};

TEST_P(QuedaConexaoTest, TheBoxInFlightIsSettledAndTheOperatorToldOnce)
{
    const Queda& q = GetParam();
    derrubaAntesDe(q.alvo);
    TEtiqueta e = test::caixaDemonstracao("000000990001", "ESTACAO01", impressora.destino());
    e.qtdEtiquetas = 3;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e);
    ASSERT_TRUE(test::waitUntil([&] { return run->processoTerminado(); }, 60000));
    ASSERT_TRUE(derrubou) << "the statement was never sent";

    EXPECT_FALSE(run->retornoValidacaoTesteira());
    EXPECT_EQ(run->numerosCaixa().size(), q.caixaFica ? 1u : 0u) << "the run stops at the label that lost its session";
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada").toInteger(), q.caixaFica ? 1 : 0);
    EXPECT_EQ(valor("SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = '000000990001'").toString(),
              std::string(q.motivo));
    if (q.impressa) {
        EXPECT_TRUE(test::waitUntil([&] { return impressora.recebido.count("^XZ") == 1; }));
    }
    test::waitUntil([] { return false; }, 300);  // whatever else was sent has arrived
    EXPECT_EQ(impressora.recebido.count("^XZ"), q.impressa ? 1 : 0);
    const auto mensagens = prompts.texts(Kind::Standard);
    ASSERT_EQ(mensagens.size(), 1u) << "one message, no storm";
    EXPECT_NE(mensagens.front().find("A conexão com o banco de dados foi perdida durante a etiqueta 1 de 3"), std::string::npos)
        << mensagens.front();
    EXPECT_NE(mensagens.front().find(q.mensagem), std::string::npos) << mensagens.front();

    // The station goes on without a restart: the next box is recorded and printed.
    ASSERT_TRUE(sessao->waitConnected(std::chrono::seconds(20)));
    auto seguinte = TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("000000990002", "ESTACAO01", impressora.destino()));
    ASSERT_TRUE(test::waitUntil([&] { return seguinte->processoTerminado(); }, 20000));
    EXPECT_TRUE(seguinte->retornoValidacaoTesteira());
    EXPECT_TRUE(test::waitUntil([&] { return impressora.recebido.contains("000000990002"); }));
}

// A run that records boxes without printing keeps a box recorded whole when the session is lost
// after it (here while the screen refreshes its summary).
TEST_F(QuedaConexaoBase, ABoxRecordedWholeByARunThatPrintsNothingStays)
{
    struct Resumo : ObservadorExecucao {
        void atualizaResumo() override { db::connections().get(db::kDataBase)->run("SELECT 1 AS resumo_da_tela"); }
    };
    derrubaAntesDe("resumo_da_tela");
    TEtiqueta e = test::caixaDemonstracao("000000990003", "ESTACAO01", impressora.destino());
    e.imprimeTesteira = false;
    auto run = TGeraEtiquetaTesteira::CriarEtq(e, std::make_shared<Resumo>());
    ASSERT_TRUE(test::waitUntil([&] { return run->processoTerminado(); }, 60000));
    ASSERT_TRUE(derrubou);
    EXPECT_EQ(run->numerosCaixa(), std::vector<std::string>{"000000990003"});
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada").toInteger(), 1);
    EXPECT_TRUE(valor("SELECT motivo FROM zelor_pcp.lote_entrada_excluida").isNull());
    const auto mensagens = prompts.texts(Kind::Standard);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens.front().find("A caixa 000000990003 está gravada."), std::string::npos) << mensagens.front();
}

// After a failover the new primary may lack a box whose record the old one had confirmed (a
// standby that was not in sync): its label, already printed, belongs to no box. The operator is
// told to take it off, and the run does not count the box.
TEST_F(QuedaConexaoBase, ALabelPrintedForABoxTheDatabaseNoLongerHasIsToldToBeDiscarded)
{
    const std::string pid = test::TestDatabase::pidDe(*sessao);
    sessao->setTrace([this, pid](const std::string& sql, const auto&) {
        if (derrubou || sql.find("pkg_layout_exp_setar_data_utilizacao") == std::string::npos) return;
        derrubou = true;
        // The server that comes back does not have the box (no trace of a deletion either).
        database.superuser()->run("SET session_replication_role = replica;"
                                  " DELETE FROM zelor_pcp.lote_entrada WHERE numero_caixa = '000000990004'");
        database.encerraSessao(pid);
    });
    auto run = TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("000000990004", "ESTACAO01", impressora.destino()));
    ASSERT_TRUE(test::waitUntil([&] { return run->processoTerminado(); }, 60000));
    ASSERT_TRUE(derrubou);
    EXPECT_FALSE(run->retornoValidacaoTesteira());
    EXPECT_TRUE(run->numerosCaixa().empty()) << "the box is not counted as recorded";
    EXPECT_EQ(valor("SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = '000000990004'").toString(),
              "07-Caixa ausente do banco de dados depois da volta da conexão: etiqueta impressa, a ser descartada")
        << "the lost box is traced in the cancelled-box log";
    EXPECT_TRUE(test::waitUntil([&] { return impressora.recebido.count("^XZ") == 1; }));
    const auto mensagens = prompts.texts(Kind::Standard);
    ASSERT_EQ(mensagens.size(), 1u);
    EXPECT_NE(mensagens.front().find("A caixa 000000990004 não está no banco de dados depois da volta da conexão: retire e "
                                     "descarte a etiqueta dela que foi impressa."),
              std::string::npos)
        << mensagens.front();
}

// The server records the box and its answer never reaches the station: the session is cut right
// after the commit, as by a server that fails over or dies in that instant. The station cannot
// tell whether its record went through; once the session is back it looks for the box on the
// server it reached. A box found there has no label: it is cancelled with its reason. A box that
// server never received (a standby that took over without it) was not recorded there: its number
// is logged as unused, with the same reason. Either way the printer gets nothing and the operator
// one message naming the box.
struct RegistroSemResposta {
    const char* servidor;
    bool temCaixa;  // the server that comes back has the record
};

class RegistroSemRespostaTest : public QuedaConexaoBase, public ::testing::WithParamInterface<RegistroSemResposta> {};

TEST_P(RegistroSemRespostaTest, TheBoxIsLookedForOnTheServerThatComesBackAndSettled)
{
    const RegistroSemResposta& r = GetParam();
    test::RetransmissorBanco retransmissor(std::stoi(test::TestDatabase::port()));
    auto viaRetransmissor = db::Connection::open(database.conninfo("OPERADOR1", "senha1", true) +
                                                 " port=" + std::to_string(retransmissor.porta()) + " sslmode=disable gssencmode=disable");
    const auto prepara = [](db::Connection& s) { s.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)"); };
    prepara(*viaRetransmissor);
    viaRetransmissor->setSessionSetup(prepara);
    db::connections().add(db::kDataBase, viaRetransmissor);
    std::atomic<bool> gravadaNoCorte{false};
    retransmissor.cortaDepoisDaResposta("INTO zelor_pcp.lote_entrada (", [&] {
        gravadaNoCorte = valor("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE numero_caixa = '000000990005'").toInteger() == 1;
        // The server the station comes back to, as the station finds it.
        if (!r.temCaixa)
            database.superuser()->run("SET session_replication_role = replica;"
                                      " DELETE FROM zelor_pcp.lote_entrada WHERE numero_caixa = '000000990005'");
    });

    auto run = TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("000000990005", "ESTACAO01", impressora.destino()));
    ASSERT_TRUE(test::waitUntil([&] { return run->processoTerminado(); }, 60000));
    ASSERT_TRUE(retransmissor.cortou()) << "the record was never answered";
    EXPECT_TRUE(gravadaNoCorte) << "the server had committed the record when its answer was dropped";
    // Nothing of the box stays recorded; the cancelled box, or the unused number, keeps the reason.
    const std::string motivo = "07-Conexão com o banco de dados perdida antes da impressão da etiqueta";
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada").toInteger(), 0);
    EXPECT_EQ(valor("SELECT string_agg(motivo, ',') FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = '000000990005'")
                  .toString(),
              r.temCaixa ? motivo : "");
    EXPECT_EQ(valor("SELECT string_agg(motivo, ',') FROM zelor_pcp.numero_caixa_descartado WHERE numero_caixa = '000000990005'")
                  .toString(),
              r.temCaixa ? "" : motivo);
    EXPECT_FALSE(run->retornoValidacaoTesteira());
    EXPECT_TRUE(run->numerosCaixa().empty());
    test::waitUntil([] { return false; }, 300);  // whatever else was sent has arrived
    EXPECT_FALSE(impressora.recebido.contains("^XA")) << "no label of a box that is not recorded";
    const auto mensagens = prompts.texts(Kind::Standard);
    ASSERT_EQ(mensagens.size(), 1u) << "one message, no storm";
    EXPECT_NE(mensagens.front().find("A caixa 000000990005 não ficou gravada: sua etiqueta não foi impressa."), std::string::npos)
        << mensagens.front();

    // The station goes on: the next box is recorded and printed.
    ASSERT_TRUE(viaRetransmissor->waitConnected(std::chrono::seconds(20)));
    auto seguinte = TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("000000990006", "ESTACAO01", impressora.destino()));
    ASSERT_TRUE(test::waitUntil([&] { return seguinte->processoTerminado(); }, 20000));
    EXPECT_TRUE(seguinte->retornoValidacaoTesteira());
    EXPECT_TRUE(test::waitUntil([&] { return impressora.recebido.contains("000000990006"); }));
}

INSTANTIATE_TEST_SUITE_P(
    CommitSemResposta, RegistroSemRespostaTest,
    ::testing::Values(RegistroSemResposta{"mesmoServidor", true}, RegistroSemResposta{"servidorSemACaixa", false}),
    [](const ::testing::TestParamInfo<RegistroSemResposta>& info) { return std::string(info.param.servidor); });

INSTANTIATE_TEST_SUITE_P(
    EmCadaEtapa, QuedaConexaoTest,
    ::testing::Values(
        Queda{"validacao", "FROM ZELOR_PCP.PARAMETRO_LOTE", false, false, "", "nenhuma caixa ficou sem etiqueta"},
        Queda{"registro", "INTO zelor_pcp.lote_entrada (", false, false, "", "A caixa 000000990001 não ficou gravada"},
        Queda{"depoisDoRegistro", "SELECT L.ID_LAYOUT_EXP", false, false,
              "07-Conexão com o banco de dados perdida antes da impressão da etiqueta", "A caixa 000000990001 não ficou gravada"},
        Queda{"composicao", "AS \"NUMERO_CAIXA\"", false, false,
              "07-Conexão com o banco de dados perdida antes da impressão da etiqueta", "A caixa 000000990001 não ficou gravada"},
        Queda{"entrega", "pkg_layout_exp_setar_data_utilizacao", true, true, "",
              "A caixa 000000990001 está gravada e sua etiqueta foi impressa"}),
    [](const ::testing::TestParamInfo<Queda>& info) { return std::string(info.param.etapa); });

}  // namespace
