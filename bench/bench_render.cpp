// Renders one 4x6-inch label at 203 dpi (the demonstration plant's tracking layout with its
// values: text, boxes, a graphic, EAN-13, Code 128 and QR) again and again, and prints the median
// and the 99th percentile of one rendering, PNG encoding left out.
//
//   bench_render [rounds] [file.zpl]
#include "ArgumentosBench.h"
#include "labels/ZplRender.h"

#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_render", "[RODADAS] [ARQUIVO.zpl]", "Desenha uma etiqueta de 4x6 polegadas a 203 dpi muitas vezes e mostra a mediana e o percentil 99 de um desenho.", 2)) return *saida;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int rodadas = argc > 1 ? std::max(1, std::atoi(argv[1])) : 500;
    QFile arquivo(argc > 2 ? argv[2] : ZELOR_BENCH_FIXTURES "/etiqueta_4x6_203dpi.zpl");
    if (!arquivo.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_render: %s: %s\n", qPrintable(arquivo.fileName()), qPrintable(arquivo.errorString()));
        return 1;
    }
    const std::string zpl = arquivo.readAll().toStdString();
    const auto primeira = zelor::labels::RenderizaZpl(zpl, 203);  // fonts and caches warmed up
    if (primeira.etiquetas.size() != 1 || !primeira.problemas.empty() || !primeira.desconhecidos.empty()) {
        std::fprintf(stderr, "bench_render: the label does not render cleanly\n");
        return 1;
    }
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(rodadas));
    for (int i = 0; i < rodadas; ++i) {
        const auto inicio = std::chrono::steady_clock::now();
        const auto r = zelor::labels::RenderizaZpl(zpl, 203);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
        if (r.etiquetas.empty()) return 1;
    }
    std::sort(ms.begin(), ms.end());
    auto percentil = [&](double p) { return ms[std::min(ms.size() - 1, static_cast<std::size_t>(p * double(ms.size() - 1) + 0.5))]; };
    std::printf("label 4x6 in, 203 dpi (%dx%d dots), %d rounds: median %.2f ms, p99 %.2f ms (target: median under 20 ms)\n",
                primeira.etiquetas[0].width(), primeira.etiquetas[0].height(), rodadas, percentil(0.5), percentil(0.99));
    return 0;
}
