#pragma once

// Station processes and the network printer sink, shared by the station tests and the station
// benchmark. Header only (Qt Core and Network).

#include "db/Connection.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelor::test {

inline QString ferramenta(const QString& pastaFerramentas, const char* nome)
{
    return QDir(pastaFerramentas).filePath(nome);
}

// station-load works only for a registered workstation: ESTACAO02 to ESTACAOnn are registered
// as copies of the demonstration's ESTACAO01 (its scale and printer settings), once.
inline void cadastraEstacoes(db::Connection& superusuario, int quantas)
{
    for (int i = 2; i <= quantas; ++i) {
        const std::string nome = QString("ESTACAO%1").arg(i, 2, 10, QChar('0')).toStdString();
        superusuario.run("CREATE TEMP TABLE copia_estacao AS SELECT * FROM zelor_pcp.parametro_balanca"
                         " WHERE estacao = 'ESTACAO01' AND NOT EXISTS (SELECT 1 FROM zelor_pcp.parametro_balanca WHERE estacao = '" +
                         nome + "');"
                         " UPDATE copia_estacao SET id_parametro_balanca = id_parametro_balanca + 1000 * " + std::to_string(i) +
                         ", estacao = '" + nome + "';"
                         " INSERT INTO zelor_pcp.parametro_balanca SELECT * FROM copia_estacao;"
                         " DROP TABLE copia_estacao;");
    }
}

// The printer-sink process storing jobs in pasta; impressora() is its tcp:// destination.
class SumidouroProcesso {
public:
    // porta 0: a free one. estado: the condition it reports from the start (see printer-sink).
    SumidouroProcesso(const QString& pastaFerramentas, const QString& pasta, quint16 porta = 0, const QString& estado = "pronta")
    {
        processo_.start(ferramenta(pastaFerramentas, "printer-sink"),
                        {"--pasta", pasta, "--porta", QString::number(porta), "--estado", estado, "--silencioso"});
        if (!processo_.waitForReadyRead(20000))
            throw std::runtime_error("printer-sink did not start: " + processo_.readAllStandardError().toStdString());
        const QString linha = QString::fromUtf8(processo_.readLine()).trimmed();
        if (!linha.startsWith("porta ")) throw std::runtime_error("printer-sink said: " + linha.toStdString());
        impressora_ = "tcp://127.0.0.1:" + linha.mid(6);
    }
    ~SumidouroProcesso()
    {
        processo_.kill();
        processo_.waitForFinished();
    }
    SumidouroProcesso(const SumidouroProcesso&) = delete;
    SumidouroProcesso& operator=(const SumidouroProcesso&) = delete;

    const QString& impressora() const { return impressora_; }
    // Changes the condition the sink reports, for the connections after it.
    void mudaEstado(const QString& estado)
    {
        processo_.write(("estado " + estado + "\n").toUtf8());
        const QString esperado = "estado " + estado;
        QElapsedTimer relogio;
        relogio.start();
        while (relogio.elapsed() < 20000) {
            if (!processo_.canReadLine() && !processo_.waitForReadyRead(1000)) continue;
            if (QString::fromUtf8(processo_.readLine()).trimmed() == esperado) return;
        }
        throw std::runtime_error("printer-sink did not take " + esperado.toStdString());
    }
    quint16 porta() const { return static_cast<quint16>(impressora_.section(':', -1).toUInt()); }

private:
    QProcess processo_;
    QString impressora_;
};

// What the station processes reported: the box numbers, and the error text of every process
// that did not end well.
struct ResultadoEstacoes {
    std::vector<std::string> numeros;
    std::vector<std::string> falhas;
};

// Runs `quantas` station-load processes at once, each weighing `caixas` boxes.
inline ResultadoEstacoes rodaEstacoes(const QString& pastaFerramentas, const std::string& conninfo, int quantas, int caixas,
                                      const QString& impressora, const QStringList& outros = {})
{
    std::vector<std::unique_ptr<QProcess>> processos;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(conninfo));
    for (int i = 1; i <= quantas; ++i) {
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ambiente);
        p->start(ferramenta(pastaFerramentas, "station-load"),
                 QStringList{"--estacao", QString("ESTACAO%1").arg(i, 2, 10, QChar('0')), "--caixas", QString::number(caixas), "--impressora",
                  impressora} + outros);
        processos.push_back(std::move(p));
    }
    ResultadoEstacoes r;
    for (auto& p : processos) {
        if (!p->waitForFinished(900000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0)
            r.falhas.push_back(p->readAllStandardError().toStdString());
        for (const QByteArray& linha : p->readAllStandardOutput().split('\n'))
            if (!linha.trimmed().isEmpty()) r.numeros.push_back(linha.trimmed().toStdString());
    }
    return r;
}

// The box number on every label of every job stored in pasta, once `esperados` jobs are there
// (or after the wait); jobsComOutroNumeroDeEtiquetas counts the jobs not holding exactly one.
inline std::vector<std::string> etiquetasRecebidas(const QString& pasta, int esperados, int& jobsComOutroNumeroDeEtiquetas)
{
    QDir dir(pasta);
    QElapsedTimer relogio;
    relogio.start();
    while (dir.entryList({"job-*.prn"}, QDir::Files).size() < esperados && relogio.elapsed() < 20000) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    static const QRegularExpression caixa("Caixa: ([0-9A-Za-z]+)");
    std::vector<std::string> impressas;
    jobsComOutroNumeroDeEtiquetas = 0;
    for (const QString& nome : dir.entryList({"job-*.prn"}, QDir::Files)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly)) {
            ++jobsComOutroNumeroDeEtiquetas;
            continue;
        }
        auto it = caixa.globalMatch(QString::fromUtf8(f.readAll()));
        int n = 0;
        for (; it.hasNext(); ++n) impressas.push_back(it.next().captured(1).toStdString());
        if (n != 1) ++jobsComOutroNumeroDeEtiquetas;
    }
    return impressas;
}

// Whether the stations' output (what their operators read) names the box as recorded without a
// label that is known to have printed: possibly recorded without one, recorded and pending, a
// label the printer did not confirm, or a pending box listed at a station's start.
inline bool avisadaSemEtiqueta(const QString& saida, const std::string& numero)
{
    const QString n = QString::fromStdString(numero);
    return saida.contains("A caixa " + n + " pode ter ficado gravada sem etiqueta") ||
           saida.contains("A caixa " + n + " ficou gravada sem etiqueta e continua pendente") ||
           saida.contains("A impressora não confirmou a etiqueta da caixa " + n + " ") ||
           saida.contains("caixa pendente " + n + " ");
}

// The lines of the stations' output that name the box, the first one with the lines just
// before it (what the station met before it spoke of the box): what a failed drill shows of it.
inline QString linhasDaCaixa(const QString& saida, const std::string& numero, int contexto = 8)
{
    const QString n = QString::fromStdString(numero);
    // The number itself, not a longer number that holds it.
    const auto nomeia = [&](const QString& linha) {
        for (qsizetype at = linha.indexOf(n); at >= 0; at = linha.indexOf(n, at + 1)) {
            const bool antes = at > 0 && linha.at(at - 1).isDigit();
            const bool depois = at + n.size() < linha.size() && linha.at(at + n.size()).isDigit();
            if (!antes && !depois) return true;
        }
        return false;
    };
    const QStringList todas = saida.split('\n');
    QString linhas;
    bool primeira = true;
    for (qsizetype i = 0; i < todas.size(); ++i) {
        if (!nomeia(todas[i])) continue;
        for (qsizetype j = primeira ? std::max<qsizetype>(0, i - contexto) : i; j <= i; ++j) linhas += "  " + todas[j] + "\n";
        primeira = false;
    }
    return linhas.isEmpty() ? "  (no line of the stations names it)\n" : linhas;
}

}  // namespace zelor::test
