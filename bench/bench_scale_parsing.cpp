// Cost of turning one scale message into a weight, for each model reader and for the generic
// parser, and throughput of the serial framer on a continuous stream. The TempoEspera wait and
// the scale-file read are not part of it. After the timings, a million messages per reader
// check that memory does not grow.
#include "ArgumentosBench.h"
#include "devices/LeitoresBalanca.h"
#include "devices/PacketFramer.h"
#include "devices/TBalanca.h"
#include "support/ScaleFixtures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

using namespace zelor::devices;

namespace {

const std::string STX = "\x02", ETX = "\x03", CR = "\r";

// Builds one model's reader settings: the frame's first and last byte codes (2 and 3 are STX and
// ETX, 13 is CR) and its stable and oscillating markers. Every model shares three decimals,
// positions 2 and 3 and length 6.
TParametrizacaoPeriferico config(int inicio, int fim, const char* estab, const char* osc)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.CaracterInicio = inicio;
    p.CaracterFim = fim;
    p.CaracterEstab = estab;
    p.CaracterOsc = osc;
    p.NumeroDecimais = 3;
    p.PosicoesInicioEstab = 2;
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 6;
    return p;
}

// One named benchmark and the single-message call it times.
struct Caso {
    const char* nome;
    std::function<void()> uma;
};

// Every object here is static and the lambdas capture nothing, so each call of casos() returns
// closures over the same reader, scale and weighing state. The memory loop in main therefore runs
// on the state the timings left behind.
std::vector<Caso> casos()
{
    static LeitoresBalanca leitores;
    static TBalanca balanca = zelor::test::balancaGenerica();
    static EstadoPesagem e = zelor::test::pesagemArmada();
    static const auto lider = config(2, 3, "", "I");
    static const auto toledo = config(2, 13, "E", "M");
    static const auto libratek = config(2, 3, "S", "");
    static const auto digitron = config(2, 3, "E", "");
    // One framed message per model, each closed by the end byte its config names, e.g. Toledo's
    // config ends at 13 and its message ends in CR.
    static const std::string mLider = STX + "  12.345S" + ETX;
    static const std::string mToledo = STX + "0E 012345" + CR;
    static const std::string mLibraTek = STX + "S" + std::string(17, ' ') + " 12.345" + ETX;
    static const std::string mDigitron = STX + "E012345" + ETX;
    static const std::string mGenerica = STX + " 12.345E" + CR;
    return {
        {"TBalanca", [] { balanca.processarString(mGenerica); benchmark::DoNotOptimize(balanca.Peso()); }},
        {"LeituraGenerica", [] { benchmark::DoNotOptimize(leitores.LeituraGenerica(mGenerica, balanca, e)); }},
        {"LeituraLider", [] { benchmark::DoNotOptimize(leitores.LeituraLider(mLider, lider, e)); }},
        {"LeituraToledo", [] { benchmark::DoNotOptimize(leitores.LeituraToledo(mToledo, toledo, e)); }},
        {"LeituraLibraTek", [] { benchmark::DoNotOptimize(leitores.LeituraLibraTek(mLibraTek, libratek, e)); }},
        {"LeituraDigitron", [] { benchmark::DoNotOptimize(leitores.LeituraDigitron(mDigitron, digitron, e)); }},
    };
}

// Counting one item per iteration makes the report show messages per second.
void BM_Mensagem(benchmark::State& state, std::function<void()> uma)
{
    for (auto _ : state) uma();
    state.SetItemsProcessed(state.iterations());
}

void BM_Framer(benchmark::State& state)
{
    std::string stream;
    // 1,000 copies of a 9-byte message make a 9,000-byte stream.
    for (int i = 0; i < 1000; ++i) stream += STX + " 12.345E" + CR;
    PacketFramer framer(STX, CR, true);
    for (auto _ : state) {
        // At 64-byte slices, 141 feeds per pass, and 64 is not a multiple of 9. Messages are
        // therefore split across feeds, so the framer's carry-over between calls is timed too.
        for (std::size_t at = 0; at < stream.size(); at += 64) benchmark::DoNotOptimize(framer.feed(std::string_view(stream).substr(at, 64)));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
}
BENCHMARK(BM_Framer);

// Reads the second field of /proc/self/statm (resident pages) and counts each page as 4 KiB. It
// yields 0 when the file cannot be read.
long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_scale_parsing", "[--benchmark_...]", "Custo de transformar uma mensagem da balança em peso, por modelo, e vazão do enquadrador serial; as opções --benchmark_ vão para a biblioteca Google Benchmark.", 0, {}, true))
        return *saida;
    // Registered before Initialize, so --benchmark_filter and the other options see these cases.
    for (const auto& c : casos()) benchmark::RegisterBenchmark(c.nome, BM_Mensagem, c.uma);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::printf("\nmemory over 1,000,000 messages per reader (KiB of resident memory before -> after)\n");
    for (const auto& c : casos()) {
        // A thousand warm-up calls first, so one-time allocations fall before the reading taken as
        // "before".
        for (int i = 0; i < 1000; ++i) c.uma();
        const long before = residentKiB();
        for (int i = 0; i < 1000000; ++i) c.uma();
        std::printf("  %-16s %ld -> %ld\n", c.nome, before, residentKiB());
    }
    return 0;
}
