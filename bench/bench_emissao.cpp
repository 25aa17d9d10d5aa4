// Boxes confirmed on the production screen itself (offscreen), each recorded and its label sent
// to a network printer.
//
// Phase 1: one screen in this process confirms 500 boxes one after another; per box, the time
// from the confirm click to the last byte of its label at a TCP sink in this process (median and
// 99th percentile). Phase 2: one station process (this program with --estacao) for 500 boxes,
// then eight at once for 500 boxes each, all against one cluster and one printer-sink process;
// checks that no box number repeats, every recorded box has exactly one label and every label
// its box; prints the boxes per second, the ratio of eight stations to one, and the CPU time per
// box of the station processes and of the database server together (on a 2-core machine the
// ratio alone measures the machine). The cluster is reached through PGHOST/PGPORT, the database
// through ZELOR_BENCH_DB (scripts/bench.sh).
//
// Every run of a station waits 800 ms after its label while the confirmation banner shows (the
// label generator holds the module's run lock meanwhile), so one station records at most about
// 1.2 boxes per second: the phases take minutes, and can be run one at a time.
//
//   bench_emissao [caixas] [tela|estacao|estacoes]   all phases, or one (500 boxes by default)
//   bench_emissao --estacao NAME --caixas N --impressora D  one station; prints its box numbers
#include "ArgumentosBench.h"
#include "core/FormatSettings.h"
#include "core/PromptsConsole.h"
#include "db/Connection.h"
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "labels/GeradorEtiquetas.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "support/Estacoes.h"
#include "support/ImpressoraRede.h"
#include "ui/Guarded.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>
#include <QEventLoop>

#include <libpq-fe.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace zelor;

namespace {

using Clock = std::chrono::steady_clock;

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::string conninfoOperador()
{
    return "dbname=" + env("ZELOR_BENCH_DB", "zelor_bench") + " user=OPERADOR1 password=" + env("ZELOR_BENCH_PASSWORD", "senha1");
}

double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

// The production screen as the login opens it for the operator on line "Desossa 1", producing
// picanha (1001), its labels going to `impressora`.
class Estacao {
public:
    Estacao(const std::string& estacao, const QString& impressora)
    {
        qputenv("ClientName", QByteArray::fromStdString(estacao));
        ui::setErrorHandler([this](const std::exception& e) {
            ++erros;
            std::fprintf(stderr, "bench_emissao: erro: %s\n", e.what());
        });
        auto conexao = db::Connection::open(conninfoOperador());
        conexao->run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");
        db::connections().add(db::kDataBase, conexao);
        login_ = std::make_unique<login::TF_ImpressaoEtiquetasLogin>();
        login_->show();
        login_->DBLookupComboBox2->setCurrentIndex(login_->DBLookupComboBox2->findText("Desossa 1"));
        login_->v_origem = QString::fromStdString(login_->linha("TIPO_PROCESSO").toString());
        login_->Q_DireitosUsuarioEstorno.setInteger("codigo_empresa", login_->codigoEmpresaLinha());
        login_->Q_DireitosUsuarioEstorno.open();
        login_->ComboBox1->setEditText(impressora);
        tela = new production::TF_ImpressaoEtiquetas(*login_);
        login_->F_ImpressaoEtiquetas = tela;
        tela->show();
        ui::guarded([&] { tela->B_ProducaoClick(); });
        tela->Edit2->setText("1001");
        ui::guarded([&] { tela->Edit2Exit(); });
    }
    ~Estacao()
    {
        labels::TerminaExecucoes();
        ui::setErrorHandler(nullptr);
        login_.reset();
        db::connections().clear();
    }

    // A stable box on the scale as a reader shows it, confirmed with the button; gives the run.
    std::shared_ptr<labels::TGeraEtiquetaTesteira> confirma(int i)
    {
        const double liquido = 15.0 + (i % 300) * 0.01;
        tela->AdrockSpinEdit1->setValue(5);
        tela->lblPesoBruto->setText(QString::fromStdString(FormatFloat("###0.000", liquido + tela->estado.p_tara)));
        tela->lblPesoLiq->setText(QString::fromStdString(FormatFloat("###0.000", liquido)));
        tela->estado.Peso_Gravar = liquido;
        tela->BitBtn3->setEnabled(true);
        tela->estado.v_gera_etiqueta.reset();
        tela->BitBtn3->click();
        return tela->estado.v_gera_etiqueta;
    }
    production::TF_ImpressaoEtiquetas* tela = nullptr;
    int erros = 0;

private:
    std::unique_ptr<login::TF_ImpressaoEtiquetasLogin> login_;
};

// Serves the screen's events while one run goes on, and looks at what it waits for only when
// something it waits for happened: the run ended (a thread blocked on the run's end posts that to
// this thread) or the printer sink received bytes. It has no timer of its own, so the event loop
// sleeps until the station, the sink or the run wakes it, and the CPU per box is the station's
// and the server's alone.
class Vigia {
public:
    Vigia(std::shared_ptr<labels::TGeraEtiquetaTesteira> run, test::ImpressoraRede* impressora = nullptr)
        : run_(std::move(run)), impressora_(impressora)
    {
        if (impressora_) impressora_->aoReceber = [this] { olha(); };
        fim_ = std::thread([this] {
            run_->aguarda();
            QMetaObject::invokeMethod(&contexto_, [this] { olha(); }, Qt::QueuedConnection);
        });
    }
    // Waits for the run's end first: its thread may need this one until then.
    ~Vigia()
    {
        ate([this] { return run_->processoTerminado(); });
        if (impressora_) impressora_->aoReceber = nullptr;
        fim_.join();
    }
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    // Serves events until `pronto`, which is looked at on the run's end and on each arrival at the
    // sink (so it must hold by one of those, as the run's end or a label received).
    void ate(const std::function<bool()>& pronto)
    {
        if (pronto()) return;
        QEventLoop laco;
        pronto_ = pronto;
        laco_ = &laco;
        laco.exec();
        laco_ = nullptr;
        pronto_ = nullptr;
    }
    void ateOFim() { ate([this] { return run_->processoTerminado(); }); }

private:
    void olha()
    {
        if (laco_ && pronto_()) laco_->quit();
    }

    std::shared_ptr<labels::TGeraEtiquetaTesteira> run_;
    test::ImpressoraRede* impressora_;
    QObject contexto_;  // what the run's end is posted to; its pending post goes with it
    QEventLoop* laco_ = nullptr;
    std::function<bool()> pronto_;
    std::thread fim_;
};

double cpuProprio();

// One station process: confirms `caixas` boxes, prints every recorded box number.
int estacao(const std::string& nome, int caixas, const QString& impressora)
{
    PromptsConsole prompts("bench_emissao");
    int falhas = 0;
    {
        Estacao e(nome, impressora);
        // The boxes' window and CPU, apart from the station's start: "# inicio", "# fim" in
        // milliseconds of the wall clock, "# cpu" in seconds.
        const auto agora = [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
        };
        const double cpu0 = cpuProprio();
        std::printf("# inicio %lld\n", static_cast<long long>(agora()));
        for (int i = 0; i < caixas; ++i) {
            auto run = e.confirma(i);
            if (!run) {
                ++falhas;
                continue;
            }
            Vigia(run).ateOFim();
            for (const auto& numero : run->numerosCaixa()) std::printf("%s\n", numero.c_str());
            if (!run->retornoValidacaoTesteira()) ++falhas;
        }
        std::printf("# fim %lld\n# cpu %.6f\n", static_cast<long long>(agora()), cpuProprio() - cpu0);
        falhas += e.erros;
    }
    std::fflush(stdout);
    setOperatorPrompts(nullptr);
    return falhas == 0 && prompts.mensagens() == 0 ? 0 : 1;
}

// CPU seconds of the database server: the postmaster, its live processes and the ones it reaped.
double cpuServidor(int postmaster)
{
    const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
    const auto campos = [](int pid) {
        std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
        std::string linha;
        std::getline(f, linha);
        std::vector<std::string> v;
        const auto fim = linha.rfind(')');
        if (fim == std::string::npos) return v;
        std::istringstream resto(linha.substr(fim + 2));
        for (std::string c; resto >> c;) v.push_back(c);
        return v;  // v[0] is field 3 (state)
    };
    double total = 0;
    const auto p = campos(postmaster);
    if (p.size() > 14) total += std::stod(p[11]) + std::stod(p[12]) + std::stod(p[13]) + std::stod(p[14]);
    for (const QString& nome : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool numero = false;
        const int pid = nome.toInt(&numero);
        if (!numero || pid == postmaster) continue;
        const auto c = campos(pid);
        if (c.size() > 12 && std::stoi(c[1]) == postmaster) total += std::stod(c[11]) + std::stod(c[12]);
    }
    return total / tick;
}

double cpuProprio()
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

long long consulta(db::Connection& c, const std::string& sql)
{
    PGresult* r = PQexec(c.handle(), sql.c_str());
    const long long n = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? std::atoll(PQgetvalue(r, 0, 0)) : -1;
    PQclear(r);
    return n;
}

// Waits until no station's session is left on the server (their backends' CPU is then counted).
void esperaSessoes(db::Connection& admin)
{
    for (int i = 0; i < 200 && consulta(admin, "SELECT count(*) FROM pg_stat_activity WHERE usename = 'OPERADOR1'") > 0; ++i)
        QThread::msleep(25);
}

// Workstations ESTACAO02..08: ESTACAO01's scale settings under their own names.
void preparaEstacoes(db::Connection& admin)
{
    admin.run(
        "INSERT INTO zelor_pcp.parametro_balanca"
        " SELECT (jsonb_populate_record(pb, jsonb_build_object('id_parametro_balanca', 100 + n, 'estacao', 'ESTACAO0' || n))).*"
        "   FROM zelor_pcp.parametro_balanca pb, generate_series(2, 8) n WHERE pb.id_parametro_balanca = 1"
        " ON CONFLICT DO NOTHING;"
        "INSERT INTO zelor_pcp.parametro_balanca_item"
        " SELECT (jsonb_populate_record(i, jsonb_build_object('id_parametro_balanca_item', 100 * n + i.id_parametro_balanca_item,"
        "                                                    'id_parametro_balanca', 100 + n))).*"
        "   FROM zelor_pcp.parametro_balanca_item i, generate_series(2, 8) n WHERE i.id_parametro_balanca = 1"
        " ON CONFLICT DO NOTHING");
}

// Phase 2: `quantas` station processes of `caixas` boxes each; boxes per second and CPU seconds
// per box, or a negative rate when a check failed.
std::pair<double, double> fase(db::Connection& admin, int postmaster, int quantas, int caixas)
{
    QTemporaryDir trabalhos;
    test::SumidouroProcesso sink(ZELOR_TOOLS_DIR, trabalhos.path());
    const long long antes = consulta(admin, "SELECT count(*) FROM zelor_pcp.lote_entrada");
    const double servidor0 = cpuServidor(postmaster);
    std::vector<std::unique_ptr<QProcess>> processos;
    for (int i = 1; i <= quantas; ++i) {
        auto p = std::make_unique<QProcess>();
        p->start(QCoreApplication::applicationFilePath(),
                 {"--estacao", QString("ESTACAO%1").arg(i, 2, 10, QChar('0')), "--caixas", QString::number(caixas), "--impressora",
                  sink.impressora()});
        processos.push_back(std::move(p));
    }
    std::vector<std::string> numeros, falhas;
    long long inicio = 0, fim = 0;
    double cpuEstacoes = 0;
    for (auto& p : processos) {
        if (!p->waitForFinished(1800000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            falhas.push_back(p->readAllStandardError().toStdString());
        for (const QByteArray& bruta : p->readAllStandardOutput().split('\n')) {
            const QByteArray linha = bruta.trimmed();
            if (linha.startsWith("# inicio ")) {
                const long long t = linha.mid(9).toLongLong();
                inicio = inicio == 0 ? t : std::min(inicio, t);
            } else if (linha.startsWith("# fim ")) {
                fim = std::max(fim, linha.mid(6).toLongLong());
            } else if (linha.startsWith("# cpu ")) {
                cpuEstacoes += linha.mid(6).toDouble();
            } else if (!linha.isEmpty()) {
                numeros.push_back(linha.toStdString());
            }
        }
    }
    // From the first station's first box to the last station's last: the stations' start-up
    // (login, screen) is not part of the rate.
    const double segundos = static_cast<double>(std::max(1LL, fim - inicio)) / 1000;
    esperaSessoes(admin);
    // The server's CPU over the whole phase includes the stations' start-up queries.
    const double cpu = cpuEstacoes + (cpuServidor(postmaster) - servidor0);
    const std::size_t total = static_cast<std::size_t>(quantas) * static_cast<std::size_t>(caixas);
    int jobsErrados = 0;
    const auto impressas = test::etiquetasRecebidas(trabalhos.path(), static_cast<int>(total), jobsErrados);
    const std::multiset<std::string> relatadas(numeros.begin(), numeros.end());
    const bool unicos = std::set<std::string>(numeros.begin(), numeros.end()).size() == numeros.size();
    const bool gravadas = consulta(admin, "SELECT count(*) FROM zelor_pcp.lote_entrada") - antes == static_cast<long long>(total);
    const bool ok = falhas.empty() && numeros.size() == total && unicos && gravadas && jobsErrados == 0 &&
                    std::multiset<std::string>(impressas.begin(), impressas.end()) == relatadas;
    std::printf("%d station(s), %zu boxes: %.2f s, %.1f boxes/s, CPU %.2f ms per box (stations and server); "
                "unique numbers %s, every box one label and every label its box %s\n",
                quantas, total, segundos, static_cast<double>(total) / segundos, cpu * 1000 / static_cast<double>(total),
                unicos ? "yes" : "NO", ok ? "yes" : "NO");
    if (!falhas.empty()) std::printf("  first failure: %s\n", falhas.front().c_str());
    return {ok ? static_cast<double>(total) / segundos : -1, cpu / static_cast<double>(total)};
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(
            argc, argv, "bench_emissao", "[CAIXAS] [FASE]", "Caixas confirmadas na própria tela de produção (offscreen), cada uma gravada e com a etiqueta enviada a uma impressora de rede; depois uma e oito estações em processos.\nBanco: PGHOST/PGPORT e ZELOR_BENCH_DB (scripts/bench.sh).", 2,
            {{"estacao", "(interna) um processo de estação com este nome.", "nome"}, {"caixas", "(interna) caixas do processo.", "n"},
             {"impressora", "(interna) impressora do processo.", "destino"}}))
        return *saida;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains("--estacao")) {
        const auto valor = [&](const char* opcao) { return args.value(args.indexOf(opcao) + 1); };
        return estacao(valor("--estacao").toStdString(), valor("--caixas").toInt(), valor("--impressora"));
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each phase's figures as soon as they are known
    const int caixas = argc > 1 ? std::atoi(argv[1]) : 500;
    const std::string so = argc > 2 ? argv[2] : "";
    const auto roda = [&](const char* fase) { return so.empty() || so == fase; };
    auto admin = db::Connection::open("dbname=" + env("ZELOR_BENCH_DB", "zelor_bench") +
                                      " user=postgres options='-c client_min_messages=warning'");
    preparaEstacoes(*admin);
    // The server's postmaster: the parent of this session's backend.
    int postmaster = 0;
    {
        const long long backend = consulta(*admin, "SELECT pg_backend_pid()");
        std::ifstream f("/proc/" + std::to_string(backend) + "/stat");
        std::string linha;
        std::getline(f, linha);
        std::istringstream resto(linha.substr(linha.rfind(')') + 2));
        std::string estado;
        resto >> estado >> postmaster;
    }

    // Phase 1: confirm to last label byte, one screen in this process.
    if (roda("tela")) {
        PromptsConsole prompts("bench_emissao");
        test::ImpressoraRede impressora;
        std::vector<double> tempos;
        double cpu = 0, esperado = 0;
        {
            Estacao e("ESTACAO01", "tcp://" + impressora.endereco());
            const double cpu0 = cpuProprio(), servidor0 = cpuServidor(postmaster);
            const int aquecimento = 20;
            for (int i = 0; i < aquecimento + caixas; ++i) {
                const qsizetype antes = impressora.recebido.count("^XZ");
                const auto t0 = Clock::now();
                auto run = e.confirma(i);
                if (!run) {
                    std::fprintf(stderr, "bench_emissao: box %d was not emitted\n", i);
                    return 1;
                }
                Vigia vigia(run, &impressora);
                vigia.ate([&] { return impressora.recebido.count("^XZ") > antes || run->processoTerminado(); });
                const auto t1 = Clock::now();
                vigia.ateOFim();
                esperado += std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
                if (!run->retornoValidacaoTesteira() || impressora.recebido.count("^XZ") != antes + 1) {
                    std::fprintf(stderr, "bench_emissao: box %d was not recorded and printed once\n", i);
                    return 1;
                }
                if (i >= aquecimento) tempos.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
            }
            cpu = (cpuProprio() - cpu0) + (cpuServidor(postmaster) - servidor0);
        }
        esperaSessoes(*admin);
        setOperatorPrompts(nullptr);
        // The wait covers each run to its end (the confirmation banner's 800 ms included).
        std::printf("one screen, %d boxes: confirm to last label byte median %.2f ms, p99 %.2f ms; CPU %.2f ms per box "
                    "(station and server; the benchmark waits on the run's end and the sink's arrivals, with no timer of "
                    "its own: %.0f ms waited per box)\n",
                    caixas, percentil(tempos, 0.5), percentil(tempos, 0.99), cpu * 1000 / (caixas + 20),
                    esperado / (caixas + 20));
        if (prompts.mensagens() > 0) return 1;
    }

    // Phase 2: station processes.
    const auto um = roda("estacao") ? fase(*admin, postmaster, 1, caixas) : std::pair<double, double>{};
    const auto oito = roda("estacoes") ? fase(*admin, postmaster, 8, caixas) : std::pair<double, double>{};
    if (um.first < 0 || oito.first < 0) return 1;
    if (um.first == 0 || oito.first == 0) return 0;
    std::printf("throughput ratio, 8 stations to 1: %.2f; CPU per box 1 station %.2f ms, 8 stations %.2f ms\n",
                oito.first / um.first, um.second * 1000, oito.second * 1000);
    return 0;
}
