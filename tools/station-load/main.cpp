// A label station without its screen, for load tests and benchmarks: logs in to the database
// as an operator of the demonstration plant and weighs boxes of picanha one after another, each
// box a label run of its own, printed on the given printer. Prints the number of every box
// recorded, one per line; exits 0 when every box was recorded and printed. A run that failed (a
// refused box, a label not printed, an error that ended it) is reported on the standard error
// with what the operator would have been told, and the count of failed runs closes the report.
//
//   station-load --estacao NAME --caixas N --impressora tcp://host:port
//
// The connection comes from ZELOR_CONNINFO (a libpq connection string) or the PG* variables.

#include "core/OperatorPrompts.h"
#include "db/Connection.h"
#include "db/ConnectionRegistry.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <cstdlib>

using namespace zelor;

namespace {

// Messages go to the standard error: there is no operator to answer them.
class PromptsConsole : public OperatorPrompts {
public:
    void standardMessage(std::string_view text, int, bool) override { avisa(text); }
    LabelButton labelMessage(const LabelMessage& m) override
    {
        avisa(m.panelText.value_or(""));
        return LabelButton::Ok;
    }
    BoxAnswer messageBox(BoxKind, std::string_view text, BoxButtons, std::string_view) override
    {
        avisa(text);
        return BoxAnswer::Ok;
    }
    bool askYesNo(std::string_view text) override
    {
        avisa(text);
        return false;
    }
    void playSound(Sound) override {}

    std::atomic<int> mensagens{0};

private:
    void avisa(std::string_view text)
    {
        ++mensagens;
        std::fprintf(stderr, "station-load: %.*s\n", static_cast<int>(text.size()), text.data());
    }
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    opcoes.addOption({"estacao", "Nome da estação.", "nome", "ESTACAO01"});
    opcoes.addOption({"caixas", "Número de caixas a pesar.", "n", "1"});
    opcoes.addOption({"impressora", "Destino das etiquetas.", "destino"});
    opcoes.process(app);
    const std::string estacao = opcoes.value("estacao").toStdString();
    const int caixas = opcoes.value("caixas").toInt();
    const std::string impressora = opcoes.value("impressora").toStdString();
    if (impressora.empty() || caixas <= 0) {
        std::fprintf(stderr, "station-load: informe --impressora e um número de caixas positivo\n");
        return 2;
    }
    qputenv("ClientName", QByteArray::fromStdString(estacao));

    PromptsConsole prompts;
    setOperatorPrompts(&prompts);
    std::shared_ptr<db::Connection> conexao;
    try {
        const char* conninfo = std::getenv("ZELOR_CONNINFO");
        conexao = db::Connection::open(conninfo ? conninfo : "");
        const auto prepara = [](db::Connection& sessao) {
            sessao.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");
        };
        prepara(*conexao);
        conexao->setSessionSetup(prepara);
        conexao->setStateListener([](bool conectada) {
            std::fprintf(stderr, conectada ? "station-load: conexão restabelecida\n" : "station-load: conexão perdida\n");
        });
        db::connections().add(db::kDataBase, conexao);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "station-load: %s\n", e.what());
        return 1;
    }

    int falhas = 0;
    for (int i = 1; i <= caixas; ++i) {
        auto run = labels::TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("", estacao, impressora));
        while (!run->processoTerminado()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        run->aguarda();
        const auto numeros = run->numerosCaixa();
        for (const auto& numero : numeros) std::printf("%s\n", numero.c_str());
        if (!run->retornoValidacaoTesteira()) {
            ++falhas;
            std::fprintf(stderr, "station-load: a execução %d (caixa %s) falhou\n", i, numeros.empty() ? "não gravada" : numeros.back().c_str());
        }
        // While the database is away every box would fail at once: wait for it to come back.
        if (!conexao->isOpen() && !conexao->waitConnected(std::chrono::seconds(120))) {
            std::fprintf(stderr, "station-load: o banco de dados não voltou em 120 s\n");
            break;
        }
    }
    std::fflush(stdout);
    labels::TerminaExecucoes();
    db::connections().clear();
    setOperatorPrompts(nullptr);
    if (falhas > 0) std::fprintf(stderr, "station-load: %d de %d execuções falharam\n", falhas, caixas);
    return falhas == 0 && prompts.mensagens == 0 ? 0 : 1;
}
