// A label station without its screen, for load tests and benchmarks: logs in to the database
// as an operator of the demonstration plant and weighs boxes of picanha one after another, each
// box a label run of its own, printed on the given printer. Prints the number of every box
// recorded, one per line; exits 0 when every box was recorded and printed. A run that failed (a
// refused box, a label not printed, an error that ended it) is reported on the standard error
// with what the operator would have been told; a summary line on the standard error closes the
// report.
//
//   station-load --estacao NAME --caixas N --impressora tcp://host:port     (station-load --help)
//
// The connection comes from ZELOR_CONNINFO (a libpq connection string) or the PG* variables.

#include "core/PromptsConsole.h"
#include "db/Connection.h"
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Result.h"
#include "labels/EtiquetaPendente.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "core/LinhaComando.h"
#include "core/Registro.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QThread>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace zelor;

// Exit codes (listed by --help).
constexpr int kSaidaFalhas = 1;     // some runs failed
constexpr int kSaidaBanco = 2;      // no session, or the workstation is not configured
constexpr int kSaidaSemVolta = 3;   // the database did not come back within 120 s
constexpr int kSaidaNaoVerificadas = 4;  // every run went well, and some labels are unverified

namespace {
// Set by SIGTERM or SIGINT: the station stops after the box in hand, settled as always, and
// reports as it does at the end of its boxes.
volatile std::sig_atomic_t parar = 0;
extern "C" void pedeParada(int) { parar = 1; }
}  // namespace

int main(int argc, char** argv)
{
    zelor::cli::LinhaComando linha(
        {"station-load", "--estacao NOME --caixas N --impressora DESTINO",
         "Uma estação sem tela: pesa N caixas de picanha da planta de demonstração, uma execução de etiqueta por caixa,\n"
         "impressas no destino (tcp://host:porta, GENERIC, um arquivo...). Escreve o número de cada caixa gravada, uma\n"
         "por linha; as mensagens que o operador leria e um resumo vão para a saída de erro.\n"
         "Conexão: ZELOR_CONNINFO (texto libpq ou URI; um par de nós com failover é dado com os dois:\n"
         "host=a,b port=p,q target_session_attrs=read-write) ou as variáveis PG*.\n"
         "SIGTERM ou Ctrl-C: para depois da caixa em andamento, acertada como sempre, e escreve o resumo.",
         "  0   todas as caixas foram gravadas e impressas\n"
         "  1   alguma execução falhou (o resumo diz quantas)\n"
         "  2   o banco de dados não pôde ser conectado ou a estação não está cadastrada\n"
         "  3   o banco de dados caiu e não voltou em 120 s\n"
         "  4   nenhuma execução falhou, mas alguma etiqueta foi enviada sem confirmação da impressora\n"
         " 64   argumento inválido"},
        {{"estacao", "Nome da estação (cadastrada em zelor_pcp.parametro_balanca).", "nome", "ESTACAO01"},
         {"caixas", "Número de caixas a pesar, de 1 a 1000000.", "n", "1"},
         {"impressora", "Destino das etiquetas (obrigatório).", "destino"},
         {"pallet", "Pallet em que as caixas são confirmadas (0: nenhum); o servidor põe cada caixa nele enquanto há saldo,\n"
                    "senão no pallet seguinte do item.", "id", "0"}});
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (const auto saida = linha.analisa(argumentos)) return *saida;
    const auto numeroCaixas = linha.inteiro("caixas", 1, 1000000);
    if (!numeroCaixas) return zelor::cli::kSaidaArgumentos;
    if (linha.value("impressora").trimmed().isEmpty()) return linha.erro("informe --impressora (por exemplo tcp://127.0.0.1:9100)");
    if (linha.value("estacao").trimmed().isEmpty()) return linha.erro("--estacao não pode ser vazia");
    const std::string estacao = linha.value("estacao").toStdString();
    const int caixas = static_cast<int>(*numeroCaixas);
    const std::string impressora = linha.value("impressora").toStdString();
    const auto pallet = linha.inteiro("pallet", 0, 999999999);
    if (!pallet) return zelor::cli::kSaidaArgumentos;

    QCoreApplication app(argc, argv);
    zelor::registro::inicia("station-load");
    qputenv("ClientName", QByteArray::fromStdString(estacao));

    PromptsConsole prompts("station-load");  // no operator answers: messages go to standard error
    std::shared_ptr<db::Connection> conexao;
    try {
        const char* conninfo = std::getenv("ZELOR_CONNINFO");
        conexao = db::Connection::open(conninfo ? conninfo : "");
        const auto prepara = [](db::Connection& sessao) {
            sessao.run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");
        };
        prepara(*conexao);
        conexao->setSessionSetup(prepara);
        // With the wall-clock time (seconds since the epoch), so that a drill can tell how long
        // after a failover the station resumed.
        conexao->setStateListener([](bool conectada) {
            const double agora = QDateTime::currentMSecsSinceEpoch() / 1000.0;
            std::fprintf(stderr, conectada ? "station-load: conexão restabelecida (%.3f)\n" : "station-load: conexão perdida (%.3f)\n", agora);
        });
        db::connections().add(db::kDataBase, conexao);
        if (conexao->execute("SELECT 1 FROM zelor_pcp.parametro_balanca WHERE estacao = $1", {estacao}).rowCount() == 0) {
            std::fprintf(stderr, "station-load: a estação \"%s\" não está cadastrada (zelor_pcp.parametro_balanca)\n", estacao.c_str());
            db::connections().clear();
            setOperatorPrompts(nullptr);
            return kSaidaBanco;
        }
        // What a station that stopped left behind on this workstation, as the screen shows it.
        for (const auto& pendente : labels::CaixasPendentes(estacao, db::kDataBase))
            std::fprintf(stderr, "station-load: caixa pendente %s gravada em %s por %s, sem etiqueta confirmada\n",
                         pendente.numeroCaixa.c_str(), pendente.dataEtiqueta.c_str(), pendente.usuario.c_str());
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "station-load: %s\nstation-load: detalhe: %s\n", e.what(), e.serverText().c_str());
        db::connections().clear();
        setOperatorPrompts(nullptr);
        return kSaidaBanco;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "station-load: %s\n", e.what());
        db::connections().clear();
        setOperatorPrompts(nullptr);
        return kSaidaBanco;
    }

    QElapsedTimer relogio;
    relogio.start();
    int gravadas = 0;
    bool semVolta = false;

    std::signal(SIGTERM, pedeParada);
    std::signal(SIGINT, pedeParada);
    int falhas = 0;
    int naoVerificadas = 0;
    int pedidas = 0;
    for (int i = 1; i <= caixas && !parar; ++i) {
        ++pedidas;
        labels::TEtiqueta caixa = test::caixaDemonstracao("", estacao, impressora);
        if (*pallet > 0) caixa.idPallet = db::Variant(static_cast<double>(*pallet));
        auto run = labels::TGeraEtiquetaTesteira::CriarEtq(std::move(caixa));
        while (!run->processoTerminado()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
        }
        run->aguarda();
        const auto numeros = run->numerosCaixa();
        // Flushed at once: a station killed in the middle loses none of the numbers it printed.
        for (const auto& numero : numeros) std::printf("%s\n", numero.c_str());
        std::fflush(stdout);
        gravadas += static_cast<int>(numeros.size());
        if (const int n = run->etiquetasNaoVerificadas(); n > 0) {
            naoVerificadas += n;
            std::fprintf(stderr, "station-load: a etiqueta da caixa %s foi enviada sem confirmação da impressora (não verificada)\n",
                         numeros.empty() ? "não gravada" : numeros.back().c_str());
        }
        if (!run->retornoValidacaoTesteira()) {
            ++falhas;
            std::fprintf(stderr, "station-load: a execução %d (caixa %s) falhou\n", i, numeros.empty() ? "não gravada" : numeros.back().c_str());
        }
        // While the database is away every box would fail at once: wait for it to come back.
        if (!conexao->isOpen() && !conexao->waitConnected(std::chrono::seconds(120))) {
            std::fprintf(stderr, "station-load: o banco de dados não voltou em 120 s\n");
            semVolta = true;
            break;
        }
    }
    std::fflush(stdout);
    labels::TerminaExecucoes();
    db::connections().clear();
    setOperatorPrompts(nullptr);
    if (falhas > 0) std::fprintf(stderr, "station-load: %d de %d execuções falharam\n", falhas, pedidas);
    if (parar) std::fprintf(stderr, "station-load: parada pedida depois de %d de %d caixas\n", pedidas, caixas);
    if (naoVerificadas > 0) std::fprintf(stderr, "station-load: %d etiquetas não verificadas pela impressora\n", naoVerificadas);
    std::fprintf(stderr,
                 "station-load: resumo: estação %s, %d caixas pedidas, %d gravadas, %d execuções falharam, %d mensagens,"
                 " %d etiquetas não verificadas, %.1f s\n",
                 estacao.c_str(), caixas, gravadas, falhas, prompts.mensagens(), naoVerificadas, relogio.elapsed() / 1000.0);
    if (semVolta) return kSaidaSemVolta;
    if (falhas > 0 || prompts.mensagens() > 0) return kSaidaFalhas;
    return naoVerificadas > 0 ? kSaidaNaoVerificadas : 0;
}
