// The production screen at plant scale: the one-screen phase of bench_emissao (boxes confirmed on
// the screen, confirm to the last byte of the label at a TCP sink; CPU of the station and the
// server per box) on the empty demonstration plant, then on a database holding a plant's history
// (bench/fixtures/planta_historico.sql: 10,000,000 boxes, and the running order 1001 with 20,000
// boxes at ESTACAO01). Prints each run's figures, and last:
//
//   plant scale: median A ms -> B ms (ratio R), p99 C ms -> D ms, CPU per box E ms -> F ms
//
//   bench_planta [caixas]   (200 by default); databases from ZELOR_BENCH_DB_VAZIA and
//                           ZELOR_BENCH_DB_PLANTA (scripts/bench.sh planta prepares both)
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

struct Figuras {
    double mediana = 0, p99 = 0, cpu = 0;
};

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

// One run of bench_emissao's screen phase on a database; its figures, or nothing when it failed.
std::optional<Figuras> tela(const QString& banco, int caixas)
{
    QProcess p;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ZELOR_BENCH_DB", banco);
    p.setProcessEnvironment(ambiente);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QDir(QCoreApplication::applicationDirPath()).filePath("bench_emissao"), {QString::number(caixas), "tela"});
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        std::fprintf(stderr, "bench_planta: bench_emissao on %s failed\n", qPrintable(banco));
        return std::nullopt;
    }
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    std::printf("%s: %s", qPrintable(banco), qPrintable(saida));
    static const QRegularExpression linha(R"(median ([0-9.]+) ms, p99 ([0-9.]+) ms; CPU ([0-9.]+) ms per box)");
    const auto m = linha.match(saida);
    if (!m.hasMatch()) {
        std::fprintf(stderr, "bench_planta: no figures in bench_emissao's output on %s\n", qPrintable(banco));
        return std::nullopt;
    }
    return Figuras{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble()};
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int caixas = argc > 1 ? std::atoi(argv[1]) : 200;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const auto vazia = tela(QString::fromStdString(env("ZELOR_BENCH_DB_VAZIA", "zelor_bench_vazia")), caixas);
    const auto planta = tela(QString::fromStdString(env("ZELOR_BENCH_DB_PLANTA", "zelor_planta")), caixas);
    if (!vazia || !planta) return 1;
    std::printf("plant scale: median %.1f ms -> %.1f ms (ratio %.2f), p99 %.1f ms -> %.1f ms, CPU per box %.1f ms -> %.1f ms\n",
                vazia->mediana, planta->mediana, planta->mediana / vazia->mediana, vazia->p99, planta->p99, vazia->cpu, planta->cpu);
    return 0;
}
