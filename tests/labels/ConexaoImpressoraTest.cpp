// The connection a label run opens to a network printer: the status query right behind the label
// is sent at once, not held back until the printer acknowledges the label's last segment.
#include "db/ConnectionRegistry.h"
#include "labels/EstadoImpressora.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/ConexoesProprias.h"
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zelor;
using test::waitUntil;

namespace {

// A printer that answers its status but leaves the label unread keeps the run asking, on the same
// connection, for two seconds: the connection is looked at meanwhile.
TEST(ConexaoImpressoraTest, TheConnectionToANetworkPrinterSendsWithoutDelay)
{
    qputenv("ClientName", "ESTACAO01");
    test::TestDatabase database;
    test::RecordingOperatorPrompts prompts;
    db::connections().add(db::kDataBase, database.operatorSession());
    labels::esqueceHistoricoEstado();
    QTemporaryDir pasta;
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, pasta.path(), 0, "nao-le");
    // The printer is heard once first, so that the station asks it again after the label.
    sink.mudaEstado("pronta");
    auto primeira = labels::TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("", "ESTACAO01", sink.impressora().toStdString()));
    ASSERT_TRUE(waitUntil([&] { return primeira->processoTerminado(); }, 60000));
    sink.mudaEstado("nao-le");

    auto run = labels::TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("", "ESTACAO01", sink.impressora().toStdString()));
    // The option is set right after the connection opens: a look in between may still see it off,
    // so the connection is looked at until it shows the option or the run ends.
    std::optional<bool> semEspera;
    EXPECT_TRUE(waitUntil([&] {
        if (const auto agora = test::semEsperaDeNagle(sink.porta())) semEspera = *agora;
        return semEspera.value_or(false) || run->processoTerminado();
    }, 60000));
    ASSERT_TRUE(semEspera.has_value()) << "the run's connection to the printer was never seen open";
    EXPECT_TRUE(*semEspera) << "the connection kept the delayed-acknowledgement wait while the run asked the printer";
    EXPECT_TRUE(waitUntil([&] { return run->processoTerminado(); }, 60000));
    db::connections().clear();
}

}  // namespace
