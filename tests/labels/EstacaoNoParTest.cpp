// A station on a PostgreSQL pair with automatic failover, configured with the URI that lists
// both nodes: it works when the first node listed is the standby, and it follows the primary
// when the node it works on fails (its session, the password check of the login).

#include "db/AbreSessao.h"
#include "db/ConnectionRegistry.h"
#include "labels/GeradorEtiquetas.h"
#include "login/ConexaoPrivada.h"
#include "support/CaixaDemonstracao.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"
#include "support/ParFailover.h"
#include "support/RecordingOperatorPrompts.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

using namespace zelor;
using test::ParFailover;

namespace {

struct FechaSessao {
    void operator()(PGconn* c) const { PQfinish(c); }
};

class EstacaoNoParTest : public ::testing::Test {
protected:
    void SetUp() override { qputenv("ClientName", "ESTACAO01"); }
    void TearDown() override
    {
        labels::TerminaExecucoes();
        db::connections().clear();
        ParFailover::prepara();  // the node killed here rejoins as the secondary
    }

    // One box weighed and labelled on the station's session; true when recorded and printed.
    bool pesaUmaCaixa()
    {
        auto run = labels::TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("", "ESTACAO01", impressora.destino()));
        EXPECT_TRUE(test::waitUntil([&] { return run->processoTerminado(); }, 180000));
        return run->processoTerminado() && run->retornoValidacaoTesteira();
    }

    // The host's session: closed after the station lets go of it (TearDown).
    std::unique_ptr<PGconn, FechaSessao> host;
    test::ImpressoraRede impressora;
    test::RecordingOperatorPrompts prompts;
};

TEST_F(EstacaoNoParTest, AStationStartedWithTheTwoNodeUriWhileTheFirstNodeIsAStandbyWorks)
{
    ParFailover::prepara();
    if (ParFailover::portaPrimaria() == ParFailover::porta(1)) ParFailover::comando({"failover"});
    ASSERT_EQ(ParFailover::portaPrimaria(), ParFailover::porta(2)) << "the first node listed is the standby";

    // The session as the host opens it from its --conexao, handed to the station.
    host.reset(db::abreSessao(ParFailover::uriEstacoes()));
    ASSERT_EQ(PQstatus(host.get()), CONNECTION_OK) << PQerrorMessage(host.get());
    auto sessao = db::Connection::borrow(host.get());
    const auto prepara = [](db::Connection& s) { s.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)"); };
    prepara(*sessao);
    sessao->setSessionSetup(prepara);
    db::connections().add(db::kDataBase, sessao);
    EXPECT_EQ(sessao->port(), std::to_string(ParFailover::porta(1)) + "," + std::to_string(ParFailover::porta(2)));

    login::ConexaoPrivada senha("Database_Login_Etiqueta");
    EXPECT_TRUE(senha.conecta("OPERADOR1", "senha1")) << "the login's password check";
    senha.desconecta();
    EXPECT_TRUE(pesaUmaCaixa()) << "a box recorded and labelled";

    // The node the station works on dies; the standby is promoted and the station follows it.
    ParFailover::comando({"kill-primary"});
    ASSERT_TRUE(test::waitUntil([] {
        try {
            return ParFailover::portaPrimaria() == ParFailover::porta(1);
        } catch (const std::exception&) {
            return false;
        }
    }, 120000)) << "the standby was not promoted";
    if (!pesaUmaCaixa()) {
        // The box that met the lost session was settled; the station waits for its session.
        ASSERT_TRUE(sessao->waitConnected(std::chrono::seconds(60)));
        EXPECT_TRUE(pesaUmaCaixa()) << "a box on the new primary";
    }
    EXPECT_EQ(sessao->execute("SELECT inet_server_port()", {}).value(0, 0).toString(), std::to_string(ParFailover::porta(1)));
    EXPECT_TRUE(senha.conecta("OPERADOR1", "senha1")) << "the password check reaches the new primary, not the dead node";
    senha.desconecta();
    EXPECT_FALSE(senha.conecta("OPERADOR1", "errada")) << "and still checks the password";
}

}  // namespace
