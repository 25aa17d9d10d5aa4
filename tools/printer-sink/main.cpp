// A raw network label printer for tests and the demonstration: listens on a TCP port (9100
// style), stores every job it receives (one connection = one job) as a file of its own, and
// answers the host-status query (~HS) as a ready printer does.
//
//   printer-sink [--porta N] [--pasta DIR]
//
// Port 0 (the default) takes a free port; the port in use is printed as "porta N" once the sink
// listens. Jobs are written as DIR/job-NNNNNN.prn, complete files only (written aside, then
// renamed), so a reader never sees half a job.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <cstdio>

namespace {

// Host status: three framed lines of a ready, idle printer with paper and ribbon.
const QByteArray kEstadoHost = "\x02" "030,0,0,0812,000,0,0,0,000,0,0,0\x03\r\n"
                               "\x02" "000,0,0,0,1,2,6,0,00000000,1,000\x03\r\n"
                               "\x02" "1234,0\x03\r\n";

class Sumidouro : public QObject {
public:
    Sumidouro(QString pasta) : pasta_(std::move(pasta)), trabalhos_(ultimoTrabalho(pasta_))
    {
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* c = servidor_.nextPendingConnection()) recebe(c);
        });
    }
    bool escuta(quint16 porta) { return servidor_.listen(QHostAddress::Any, porta); }
    quint16 porta() const { return servidor_.serverPort(); }
    QString erro() const { return servidor_.errorString(); }

private:
    void recebe(QTcpSocket* c)
    {
        auto* trabalho = new QByteArray;
        connect(c, &QTcpSocket::readyRead, c, [c, trabalho] {
            *trabalho += c->readAll();
            while (trabalho->contains("~HS")) {
                trabalho->replace(trabalho->indexOf("~HS"), 3, QByteArray());
                c->write(kEstadoHost);
            }
        });
        connect(c, &QTcpSocket::disconnected, c, [this, c, trabalho] {
            *trabalho += c->readAll();
            trabalho->replace("~HS", QByteArray());
            if (!trabalho->trimmed().isEmpty()) grava(*trabalho);
            delete trabalho;
            c->deleteLater();
        });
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
    void grava(const QByteArray& dados)
    {
        const QString nome = proximoNome();
        QSaveFile arquivo(nome);
        if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(dados) != dados.size() || !arquivo.commit())
            std::fprintf(stderr, "printer-sink: não foi possível gravar %s: %s\n", qPrintable(nome), qPrintable(arquivo.errorString()));
    }

    QTcpServer servidor_;
    QString pasta_;
    int trabalhos_;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    opcoes.addOption({"porta", "Porta TCP (0: uma livre).", "porta", "0"});
    opcoes.addOption({"pasta", "Pasta dos trabalhos recebidos.", "pasta", "."});
    opcoes.process(app);
    const QString pasta = opcoes.value("pasta");
    if (!QDir().mkpath(pasta)) {
        std::fprintf(stderr, "printer-sink: não foi possível criar a pasta %s\n", qPrintable(pasta));
        return 1;
    }
    Sumidouro sumidouro(pasta);
    if (!sumidouro.escuta(static_cast<quint16>(opcoes.value("porta").toUInt()))) {
        std::fprintf(stderr, "printer-sink: %s\n", qPrintable(sumidouro.erro()));
        return 1;
    }
    std::printf("porta %u\n", static_cast<unsigned>(sumidouro.porta()));
    std::fflush(stdout);
    return app.exec();
}
