#pragma once

// A network label printer inside the test: listens on a free local port and keeps every byte it
// receives, from any number of connections, in arrival order (a status query taken out).
// Header only (Qt Network).

#include <QByteArray>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <string>

namespace zelor::test {

class ImpressoraRede {
public:
    ImpressoraRede()
    {
        servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* c = servidor.nextPendingConnection()) {
                // The host-status query is taken up and never answered, as by a printer without
                // status: the label's bytes are what it keeps.
                QObject::connect(c, &QTcpSocket::readyRead, [this, c] {
                    recebido += c->readAll().replace("~HS", "");
                    if (aoReceber) aoReceber();
                });
                QObject::connect(c, &QTcpSocket::disconnected, c, &QObject::deleteLater);
            }
        });
    }
    // host:port, as a CUPS socket:// URI wants it.
    QString endereco() const { return "127.0.0.1:" + QString::number(servidor.serverPort()); }
    // The station's printer destination for it.
    std::string destino() const { return "tcp://" + endereco().toStdString(); }

    QTcpServer servidor;
    QByteArray recebido;
    // Called after each arrival of bytes, once they are in `recebido` (for a wait without polling).
    std::function<void()> aoReceber;
};

}  // namespace zelor::test
