// A raw network label printer for tests and the demonstration: listens on a TCP port (9100
// style), stores every job it receives (one connection = one job) as a file of its own, and
// answers the host-status query (~HS) as a ready printer does, or as a printer in the condition
// it is told to report.
//
//   printer-sink [--porta N] [--endereco IP] [--pasta DIR] [--estado CONDIÇÃO] [--silencioso]
//                                                               (printer-sink --help)
//
// Conditions: pronta (the default), sem-papel, sem-fita, cabeca-aberta, pausada, buffer-cheio
// (each reported by ~HS), nao-le (answers ~HS with a label still unread in its buffer),
// sem-estado (never answers ~HS; stores its jobs), parada (takes connections and never reads
// them: nothing is answered, nothing is stored). A line "estado CONDIÇÃO" on the standard input
// changes the condition for the connections that come after it; the sink answers
// "estado CONDIÇÃO" on its standard output once it holds.
//
// Port 0 (the default) takes a free port; the port in use is printed as "porta N" once the sink
// listens, on 127.0.0.1 unless another address is given. Jobs are written as
// DIR/job-NNNNNN.prn, complete files only (written aside, then renamed), so a reader never sees
// half a job; each job stored is reported as "trabalho DIR/job-NNNNNN.prn N bytes". A connection
// reset by the sender (a station killed in the middle of a label) still stores what arrived, as
// a job cut short (so is a ZPL job whose last label has no ^XZ): reported with " cortado" and
// marked by DIR/job-NNNNNN.cortado.

#include "core/LinhaComando.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <memory>
#include <cstdio>
#include <unistd.h>

namespace {

const QStringList kEstados = {"pronta",       "sem-papel", "sem-fita", "cabeca-aberta", "pausada",
                              "buffer-cheio", "nao-le",    "sem-estado", "parada"};

// Host status: three framed lines; a ready, idle printer with paper and ribbon unless the
// condition says otherwise.
QByteArray estadoHost(const QString& estado)
{
    auto bit = [&](const char* nome) { return estado == nome ? '1' : '0'; };
    const QByteArray formatos = estado == "nao-le" ? "001" : "000";
    return QByteArray("\x02" "030,") + bit("sem-papel") + "," + bit("pausada") + ",0812," + formatos + "," + bit("buffer-cheio") +
           ",0,0,000,0,0,0\x03\r\n" "\x02" "000,0," + bit("cabeca-aberta") + "," + bit("sem-fita") +
           ",1,2,6,0,00000000,1,000\x03\r\n" "\x02" "1234,0\x03\r\n";
}

class Sumidouro : public QObject {
public:
    Sumidouro(QString pasta, bool relata) : pasta_(std::move(pasta)), relata_(relata), trabalhos_(ultimoTrabalho(pasta_))
    {
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* c = servidor_.nextPendingConnection()) recebe(c);
        });
    }
    bool escuta(const QHostAddress& endereco, quint16 porta) { return servidor_.listen(endereco, porta); }
    void mudaEstado(const QString& estado) { estado_ = estado; }
    quint16 porta() const { return servidor_.serverPort(); }
    QString erro() const { return servidor_.errorString(); }

private:
    void recebe(QTcpSocket* c)
    {
        if (estado_ == "parada") {
            // Never read: what the station writes stays in the network buffers.
            connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
            return;
        }
        // Read as it arrives, and stored whenever the connection ends: closed in order, or reset
        // by a station that died in the middle (a job cut short, marked as such).
        auto trabalho = std::make_shared<QByteArray>();
        auto guardado = std::make_shared<bool>(false);
        const QString estado = estado_;
        connect(c, &QTcpSocket::readyRead, c, [c, trabalho, estado] {
            *trabalho += c->readAll();
            while (trabalho->contains("~HS")) {
                trabalho->replace(trabalho->indexOf("~HS"), 3, QByteArray());
                if (estado != "sem-estado") c->write(estadoHost(estado));
            }
        });
        auto termina = [this, c, trabalho, guardado](bool cortado) {
            if (*guardado) return;
            *guardado = true;
            *trabalho += c->readAll();
            trabalho->replace("~HS", QByteArray());
            // Cut short: ended by a failure of the connection, or a ZPL job whose last label is
            // not closed by ^XZ (the kernel reports a reset like a close).
            const QByteArray dados = trabalho->trimmed();
            cortado = cortado || (dados.contains("^XA") && dados.lastIndexOf("^XA") > dados.lastIndexOf("^XZ"));
            if (!dados.isEmpty()) grava(*trabalho, cortado);
            c->deleteLater();
        };
        connect(c, &QTcpSocket::errorOccurred, c, [termina](QAbstractSocket::SocketError erro) {
            termina(erro != QAbstractSocket::RemoteHostClosedError);
        });
        connect(c, &QTcpSocket::disconnected, c, [termina] { termina(false); });
    }
    // A sink started again on the same folder numbers on after the jobs already there, and never
    // writes over a file: earlier jobs stay as evidence.
    static int ultimoTrabalho(const QString& pasta)
    {
        int ultimo = 0;
        const QRegularExpression nome("^job-(\\d+)\\.prn$");
        for (const QString& arquivo : QDir(pasta).entryList({"job-*.prn"}, QDir::Files)) {
            const auto m = nome.match(arquivo);
            if (m.hasMatch()) ultimo = std::max(ultimo, m.captured(1).toInt());
        }
        return ultimo;
    }
    QString proximoNome()
    {
        QString nome;
        do {
            nome = QDir(pasta_).filePath(QStringLiteral("job-%1.prn").arg(++trabalhos_, 6, 10, QLatin1Char('0')));
        } while (QFileInfo::exists(nome));
        return nome;
    }
    // A job cut short also leaves DIR/job-NNNNNN.cortado beside it, once the job is there.
    void grava(const QByteArray& dados, bool cortado)
    {
        const QString nome = proximoNome();
        QSaveFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() || !arquivo.commit()) {
            std::fprintf(stderr, "printer-sink: não foi possível gravar %s: %s\n", qPrintable(nome), qPrintable(arquivo.errorString()));
            return;
        }
        if (cortado) {
            QFile marca(QString(nome).replace(QRegularExpression("\\.prn$"), ".cortado"));
            if (!marca.open(QIODevice::WriteOnly))
                std::fprintf(stderr, "printer-sink: não foi possível marcar %s como cortado: %s\n", qPrintable(nome),
                             qPrintable(marca.errorString()));
        }
        if (relata_) {
            std::printf("trabalho %s %lld bytes%s\n", qPrintable(nome), static_cast<long long>(dados.size()), cortado ? " cortado" : "");
            std::fflush(stdout);
        }
    }

    QTcpServer servidor_;
    QString estado_ = "pronta";
    QString pasta_;
    bool relata_;
    int trabalhos_;
};

}  // namespace

int main(int argc, char** argv)
{
    zelor::cli::LinhaComando linha(
        {"printer-sink", "[--porta N] [--endereco IP] [--pasta PASTA] [--estado CONDIÇÃO] [--silencioso]",
         "Uma impressora de etiquetas de rede para testes e demonstração: guarda cada trabalho recebido (uma conexão,\n"
         "um trabalho) como PASTA/job-NNNNNN.prn e responde à consulta de estado ~HS. Escreve \"porta N\" quando escuta\n"
         "e \"trabalho ARQUIVO N bytes\" a cada trabalho gravado.",
         "  0   terminou normalmente\n"
         "  1   a pasta não pôde ser criada ou a porta não pôde ser aberta\n"
         " 64   argumento inválido"},
        {{"porta", "Porta TCP, de 0 a 65535 (0: uma livre).", "porta", "0"},
         {"estado", "Condição informada: pronta, sem-papel, sem-fita, cabeca-aberta, pausada, buffer-cheio, nao-le, sem-estado ou parada.", "estado", "pronta"},
         {"endereco", "Endereço IP em que escuta (0.0.0.0: todas as interfaces).", "ip", "127.0.0.1"},
         {"pasta", "Pasta dos trabalhos recebidos.", "pasta", "."},
         {"silencioso", "Não escreve uma linha por trabalho (para quem não lê a saída)."}});
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (const auto saida = linha.analisa(argumentos)) return *saida;
    const auto porta = linha.inteiro("porta", 0, 65535);
    if (!porta) return zelor::cli::kSaidaArgumentos;
    const QHostAddress endereco(linha.value("endereco"));
    if (endereco.isNull()) return linha.erro("--endereco espera um endereço IP, não \"" + linha.value("endereco") + "\"");

    QCoreApplication app(argc, argv);
    if (!kEstados.contains(linha.value("estado")))
        return linha.erro("--estado espera uma destas condições: " + kEstados.join(", ") + ", não \"" + linha.value("estado") + "\"");
    const QString pasta = linha.value("pasta");
    if (!QDir().mkpath(pasta)) {
        std::fprintf(stderr, "printer-sink: não foi possível criar a pasta %s\n", qPrintable(pasta));
        return 1;
    }
    Sumidouro sumidouro(pasta, !linha.isSet("silencioso"));
    sumidouro.mudaEstado(linha.value("estado"));
    if (!sumidouro.escuta(endereco, static_cast<quint16>(*porta))) {
        std::fprintf(stderr, "printer-sink: %s:%lld: %s\n", qPrintable(endereco.toString()), *porta, qPrintable(sumidouro.erro()));
        return 1;
    }
    std::printf("porta %u\n", static_cast<unsigned>(sumidouro.porta()));
    std::fflush(stdout);
    // "estado CONDIÇÃO" lines on the standard input.
    QSocketNotifier entrada(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray linhas;
    QObject::connect(&entrada, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            entrada.setEnabled(false);  // the input closed: the condition stays as it is
            return;
        }
        linhas.append(buffer, n);
        for (int fim = linhas.indexOf('\n'); fim >= 0; fim = linhas.indexOf('\n')) {
            const QString linha = QString::fromUtf8(linhas.left(fim)).trimmed();
            linhas.remove(0, fim + 1);
            const QString estado = linha.section(' ', 1);
            if (linha.startsWith("estado ") && kEstados.contains(estado)) {
                sumidouro.mudaEstado(estado);
                std::printf("estado %s\n", qPrintable(estado));
            } else {
                std::fprintf(stderr, "printer-sink: linha desconhecida: %s\n", qPrintable(linha));
            }
            std::fflush(stdout);
        }
    });
    return app.exec();
}
