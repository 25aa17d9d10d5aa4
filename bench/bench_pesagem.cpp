// Latency of the weighing panel: from the scale's frame leaving the pseudo terminal to the
// production screen's confirm button enabling, over many weighings.
//
// The bench plays the workstation's serial scale itself (generic frames, as the demonstration
// workstation ESTACAO01 is configured): a socat pair whose station end stands for COM1, the
// production screen of the demonstration operator with picanha (1001), and for each weighing an
// oscillating zero that disarms the confirmation, then stable frames of the box, one at a time,
// each written only after the screen has read the one before. The sample of a weighing is the
// frame after which the button enabled, so the frames the stability rule needs are not counted.
// Needs the cluster prepared by scripts/bench.sh.
#include "ArgumentosBench.h"
#include "core/FormatSettings.h"
#include "core/PromptsConsole.h"
#include "db/ConnectionRegistry.h"
#include "devices/PortasDispositivos.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSerialPort>
#include <QTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::string env(const char* name, const char* fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

template <typename F>
bool ate(F condicao, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condicao()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// A generic frame: the weight in 7 characters from position 2, the stability character at 9.
QByteArray quadro(double peso, bool estavel)
{
    return "\x02" + QByteArray::number(peso, 'f', 3).rightJustified(7, ' ') + (estavel ? "E" : "M") + "\r";
}


double percentil(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_pesagem", "[PESAGENS]", "Latência do painel de pesagem: do quadro da balança no pseudo terminal até o botão de confirmar habilitar.\nBanco: PGHOST/PGPORT e ZELOR_BENCH_DB (scripts/bench.sh).", 1)) return *saida;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    zelor::PromptsConsole prompts("bench_pesagem");  // nobody sits at the bench
    const int pesagens = argc > 1 ? std::atoi(argv[1]) : 1000;

    QTemporaryDir pasta;
    QProcess par;
    par.start("socat", {"pty,raw,echo=0,link=" + pasta.filePath("balanca"), "pty,raw,echo=0,link=" + pasta.filePath("ttyS0")});
    if (!ate([&] { return QFile::exists(pasta.filePath("balanca")) && QFile::exists(pasta.filePath("ttyS0")); }, 5000)) {
        std::fprintf(stderr, "bench_pesagem: socat did not start\n");
        return 1;
    }
    qputenv("ZELOR_DISPOSITIVOS", pasta.path().toUtf8());
    qputenv("ClientName", "ESTACAO01");
    QSerialPort balanca(pasta.filePath("balanca"));
    if (!balanca.open(QIODevice::ReadWrite)) return 1;

    const std::string conninfo = "dbname=" + env("ZELOR_BENCH_DB", "zelor_bench") + " user=OPERADOR1 password=" +
                                 env("ZELOR_BENCH_PASSWORD", "senha1");
    auto sessao = zelor::db::Connection::open(conninfo);
    sessao->run("SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)");  // as the host does
    zelor::db::connections().add(zelor::db::kDataBase, sessao);
    {
        zelor::login::TF_ImpressaoEtiquetasLogin login;
        login.show();
        login.DBLookupComboBox2->setCurrentIndex(login.DBLookupComboBox2->findText("Desossa 1"));
        login.v_origem = QString::fromStdString(login.linha("TIPO_PROCESSO").toString());
        login.Q_DireitosUsuarioEstorno.setInteger("codigo_empresa", login.codigoEmpresaLinha());
        login.Q_DireitosUsuarioEstorno.open();
        auto* tela = new zelor::production::TF_ImpressaoEtiquetas(login);
        login.F_ImpressaoEtiquetas = tela;
        tela->show();
        tela->CheckBox2->setChecked(false);  // the operator confirms: the button stays enabled
        tela->B_ProducaoClick();
        tela->Edit2->setText("1001");
        tela->Edit2Exit();
        if (!tela->ComPortBalanca || !tela->ComPortBalanca->conectado()) {
            std::fprintf(stderr, "bench_pesagem: the screen did not open the scale\n");
            return 1;
        }
        int lidos = 0;
        QObject::connect(tela->ComPortBalanca, &zelor::devices::DispositivoSerial::pacote, [&] { ++lidos; });
        // Writes a frame and waits until the screen has read it; gives the microseconds it took.
        const auto envia = [&](const QByteArray& q) -> double {
            const int antes = lidos;
            QElapsedTimer t;
            t.start();
            balanca.write(q);
            balanca.flush();
            if (!ate([&] { return lidos > antes; }, 3000)) return -1;
            return static_cast<double>(t.nsecsElapsed()) / 1000.0;
        };

        std::vector<double> amostras;
        for (int i = 0; i < pesagens; ++i) {
            if (envia(quadro(0, false)) < 0 || tela->BitBtn3->isEnabled()) {
                std::fprintf(stderr, "bench_pesagem: weighing %d: the zero frame did not disarm\n", i);
                return 1;
            }
            const double peso = 15.0 + (i % 50) * 0.1;
            double us = -1;
            for (int quadros = 0; quadros < 10 && !tela->BitBtn3->isEnabled(); ++quadros) us = envia(quadro(peso, true));
            if (us < 0 || !tela->BitBtn3->isEnabled()) {
                std::fprintf(stderr, "bench_pesagem: weighing %d: no confirmation\n", i);
                return 1;
            }
            amostras.push_back(us);
        }
        std::printf("%d weighings, frame to confirm enabled: median %.0f us, p99 %.0f us, max %.0f us\n", pesagens,
                    percentil(amostras, 0.5), percentil(amostras, 0.99), percentil(amostras, 1.0));

        // The generic routine with a wait before each reading (the workstation's sleep, here
        // 200 ms) and a scale sending every 20 ms: from the newest frame written to the panel
        // showing its weight, and the longest the event loop went without running a 5 ms timer
        // meanwhile (how long keys would wait).
        tela->estado.parametroPeriferico.TempoEspera = 200;
        QElapsedTimer relogio;
        relogio.start();
        qint64 ultimoTique = relogio.elapsed(), maiorPausa = 0;
        QTimer tique;
        tique.setInterval(5);
        QObject::connect(&tique, &QTimer::timeout, [&] {
            maiorPausa = std::max(maiorPausa, relogio.elapsed() - ultimoTique);
            ultimoTique = relogio.elapsed();
        });
        tique.start();
        std::vector<double> espera;
        const int rodadas = std::max(10, pesagens / 20);
        for (int i = 0; i < rodadas; ++i) {
            const double peso = 30.0 + i % 40;
            for (int q = 0; q < 5; ++q) {
                balanca.write(quadro(peso, true));
                balanca.flush();
                ate([] { return false; }, 20);
            }
            QElapsedTimer t;
            t.start();
            const auto mostra = [&] {
                return std::abs(zelor::StrToFloat(tela->lblPesoBruto->text().toStdString()).value_or(-1) - peso) < 0.5;
            };
            if (!ate(mostra, 3000)) {
                std::fprintf(stderr, "bench_pesagem: round %d: the newest reading was not shown\n", i);
                return 1;
            }
            espera.push_back(static_cast<double>(t.nsecsElapsed()) / 1000.0);
        }
        tique.stop();
        std::printf("%d rounds of 5 frames 20 ms apart, wait 200 ms: newest frame to panel median %.0f us, p99 %.0f us;"
                    " longest event-loop pause %lld ms\n",
                    rodadas, percentil(espera, 0.5), percentil(espera, 0.99), static_cast<long long>(maiorPausa));
    }
    zelor::db::connections().clear();
    balanca.close();
    par.terminate();
    par.waitForFinished(3000);
    return 0;
}
