#pragma once

// The scale simulator (tools/scale-sim) as a child process of a test. The line "pronto <address>"
// it prints tells where the station connects: the station's end of a pseudo-terminal pair, or
// host:port of its TCP server. With --interativo the test commands the weight on its input.

#include "support/ModalDriver.h"

#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

namespace zelor::test {

class SimuladorBalanca {
public:
    explicit SimuladorBalanca(const QStringList& args)
    {
        processo.setProgram(ZELOR_SCALE_SIM);
        processo.setArguments(args);
        processo.start();
        EXPECT_TRUE(waitUntil([&] { return processo.canReadLine() || processo.state() == QProcess::NotRunning; }, 5000));
        const QString linha = QString::fromUtf8(processo.readLine()).trimmed();
        EXPECT_TRUE(linha.startsWith("pronto ")) << linha.toStdString() << processo.readAllStandardError().toStdString();
        endereco = linha.mid(7);
    }
    ~SimuladorBalanca() { para(); }
    SimuladorBalanca(const SimuladorBalanca&) = delete;
    SimuladorBalanca& operator=(const SimuladorBalanca&) = delete;

    // An interactive command: "peso 12.345", "estavel", "oscila", "zero", "lixo".
    void comando(const QByteArray& linha)
    {
        processo.write(linha + "\n");
        processo.waitForBytesWritten(1000);
    }
    void para()
    {
        if (processo.state() != QProcess::NotRunning) {
            processo.terminate();
            processo.waitForFinished(3000);
        }
    }

    QProcess processo;
    QString endereco;
};

}  // namespace zelor::test

namespace zelor::test {

// The same tool as a serial barcode scanner on a pseudo-terminal pair in a folder: each scan goes
// out followed by a carriage return. `endereco` is the station's end.
class SimuladorLeitor : public SimuladorBalanca {
public:
    explicit SimuladorLeitor(const QString& pasta) : SimuladorBalanca({"--modelo", "leitor", "--socat", pasta, "--interativo"}) {}
    void le(const QString& codigo) { comando("le " + codigo.toUtf8()); }
};

}  // namespace zelor::test
