// The generic routine's wait before it reads a scale message (the workstation's "sleep"): a scale
// that sends faster than the wait never makes the screen show a reading older than one the scale
// has already sent, and the newest reading is shown once the wait is over. The frames come from
// the workstation's serial scale port (a pseudo terminal) written by the test.
#include "production/TelaProducao.h"

#include "core/FormatSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <thread>

namespace {

using namespace zelor;
using test::TelaProducaoTest;
using test::waitUntil;

// A stable generic frame: the weight in 7 characters after the start character.
std::string quadro(double peso)
{
    QByteArray q = "\x02" + QByteArray::number(peso, 'f', 3).rightJustified(7, ' ') + "E\r";
    return q.toStdString();
}

class EsperaBalancaTest : public TelaProducaoTest {};

TEST_F(EsperaBalancaTest, AScaleFasterThanTheWaitNeverShowsAReadingAfterANewerOne)
{
    sql("UPDATE zelor_pcp.parametro_balanca SET sleep = 1000");
    auto& t = abre();
    t.CheckBox2->setChecked(false);
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    ASSERT_TRUE(t.estado.pesagemAtiva);
    ASSERT_EQ(t.estado.parametroPeriferico.TempoEspera, 1000);

    // What the panel shows, looked at every few milliseconds, with whether the scale had sent its
    // last frame by then.
    std::atomic<bool> todosEnviados{false};
    std::vector<std::pair<double, bool>> mostrados;
    QTimer olho;
    olho.setInterval(2);
    QObject::connect(&olho, &QTimer::timeout, [&] {
        const double peso = StrToFloat(t.lblPesoBruto->text().toStdString()).value_or(-1);
        if (mostrados.empty() || mostrados.back().first != peso || mostrados.back().second != todosEnviados)
            mostrados.emplace_back(peso, todosEnviados.load());
    });
    olho.start();

    const int fd = ::open(dispositivos_.filePath("balanca").toLocal8Bit().constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    std::thread balanca([&] {
        for (int i = 1; i <= 10; ++i) {
            const std::string q = quadro(10.0 * i);
            if (::write(fd, q.data(), q.size()) != static_cast<ssize_t>(q.size())) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        todosEnviados = true;
    });
    const bool mostrouUltimo = waitUntil([&] {
        return todosEnviados && !mostrados.empty() && std::abs(mostrados.back().first - 100.0) < 1.0;
    }, 15000);
    balanca.join();
    ::close(fd);
    olho.stop();
    ASSERT_TRUE(mostrouUltimo) << "the newest reading is shown once the wait is over";

    // Once the scale had sent its newest frame, the panel showed only what it showed at that
    // moment, and then the newest reading: never one of the older frames.
    double antes = 0;
    for (const auto& [peso, enviados] : mostrados)
        if (!enviados) antes = peso;
    for (const auto& [peso, enviados] : mostrados) {
        if (enviados) {
            EXPECT_TRUE(peso == antes || std::abs(peso - 100.0) < 1.0) << "a reading older than the newest frame: " << peso;
        }
    }
    // The readings shown in all came in the scale's order.
    for (std::size_t i = 1; i < mostrados.size(); ++i)
        EXPECT_GE(mostrados[i].first, mostrados[i - 1].first) << "reading " << i;
}

}  // namespace
