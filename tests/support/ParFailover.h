#pragma once

// The failover tests' PostgreSQL pair (scripts/ha.sh through tests/support/par-teste.sh): a
// monitor and two nodes on 127.0.0.1. Header only (Qt Core).

#include "db/Connection.h"

#include <QProcess>
#include <QString>

#include <memory>
#include <stdexcept>
#include <string>

namespace zelor::test {

class ParFailover {
public:
    // The monitor's port; the nodes take the next two.
    static int portaMonitor() { return qEnvironmentVariableIntValue("ZELOR_TEST_HA_PORT") > 0 ? qEnvironmentVariableIntValue("ZELOR_TEST_HA_PORT") : 55452; }
    static int porta(int no) { return portaMonitor() + no; }

    // Runs one command of the pair's script; throws with its output when it fails.
    static QString comando(const QStringList& argumentos, int limiteMs = 300000)
    {
        QProcess p;
        p.start("bash", QStringList{ZELOR_SOURCE_DIR "/tests/support/par-teste.sh"} + argumentos);
        if (!p.waitForFinished(limiteMs)) {
            p.kill();
            p.waitForFinished();
            throw std::runtime_error("ha.sh " + argumentos.join(' ').toStdString() + " did not end in time");
        }
        const QString saida = QString::fromUtf8(p.readAllStandardOutput());
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw std::runtime_error("ha.sh " + argumentos.join(' ').toStdString() + " failed: " + saida.toStdString() +
                                     QString::fromUtf8(p.readAllStandardError()).toStdString());
        return saida;
    }

    // Both nodes running, one primary and its secondary (a node killed or stopped by a drill is
    // started again and rejoins as the secondary).
    static void prepara() { comando({"start"}); }
    static int portaPrimaria() { return comando({"primary"}).trimmed().toInt(); }

    // The stations' connection string: the script's own (its last line) with an operator.
    static std::string conninfoEstacoes(const std::string& usuario = "OPERADOR1", const std::string& senha = "senha1")
    {
        const QStringList linhas = comando({"conninfo"}).trimmed().split('\n');
        return linhas.last().toStdString() + " user=" + usuario + " password=" + senha;
    }
    // The same pair as a URI listing both nodes.
    static std::string uriEstacoes(const std::string& usuario = "OPERADOR1", const std::string& senha = "senha1")
    {
        return "postgresql://" + usuario + ":" + senha + "@127.0.0.1:" + std::to_string(porta(1)) + ",127.0.0.1:" +
               std::to_string(porta(2)) + "/zelor?target_session_attrs=read-write";
    }
    // The superuser on whichever node is primary now (local socket, no password).
    static std::shared_ptr<db::Connection> superusuario()
    {
        return db::Connection::open("host=/var/run/postgresql,/var/run/postgresql port=" + std::to_string(porta(1)) + "," +
                                    std::to_string(porta(2)) +
                                    " dbname=zelor user=postgres target_session_attrs=read-write connect_timeout=2"
                                    " options='-c client_min_messages=warning'");
    }
};

}  // namespace zelor::test
