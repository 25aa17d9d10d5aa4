/*
 * Sends every Qt message through one handler that stamps it with UTC time, program, process id and
 * level, masks passwords, and writes it to the standard error and an optional file. inicia sets
 * the shared state under its mutex before installing the handler; escreve serialises writes with
 * that mutex.
 */
#include "core/Registro.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace zelor::registro {

namespace {

struct Estado {
    std::mutex mutex;
    QString programa;
    std::unique_ptr<QFile> arquivo;
};

Estado& estado()
{
    static Estado e;
    return e;
}

const char* nivel(QtMsgType tipo)
{
    switch (tipo) {
    case QtDebugMsg: return "depuração";
    case QtInfoMsg: return "info";
    case QtWarningMsg: return "aviso";
    case QtCriticalMsg: return "erro";
    case QtFatalMsg: return "fatal";
    }
    return "?";
}

void escreve(QtMsgType tipo, const QMessageLogContext&, const QString& mensagem)
{
    Estado& e = estado();
    // The line is built outside the lock; only the writes are serialised, so lines from different
    // threads do not interleave.
    const QByteArray linha = (QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + " " + e.programa + "[" +
                              QString::number(::getpid()) + "] " + nivel(tipo) + ": " + semSenha(mensagem) + "\n")
                                 .toUtf8();
    std::lock_guard lock(e.mutex);
    std::fwrite(linha.constData(), 1, static_cast<size_t>(linha.size()), stderr);
    std::fflush(stderr);
    if (e.arquivo) {
        e.arquivo->write(linha);
        e.arquivo->flush();
    }
}

}  // namespace

QString semSenha(const QString& texto)
{
    // The value after password= is masked whether single-quoted (backslash escapes allowed) or a
    // run of non-blanks: "password = 'a b'" becomes "password = ***".
    static const QRegularExpression chave(R"((password\s*=\s*)('(?:[^'\\]|\\.)*'|\S+))",
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uri(R"((://[^:/@\s]*:)[^@\s]*@)");
    QString s = texto;
    s.replace(chave, "\\1***");
    s.replace(uri, "\\1***@");
    return s;
}

bool inicia(const QString& programa, const QString& arquivo, QString* erro)
{
    std::unique_ptr<QFile> f;
    if (!arquivo.isEmpty()) {
        f = std::make_unique<QFile>(arquivo);
        if (!f->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
            if (erro) *erro = f->errorString();
            return false;
        }
    }
    {
        Estado& e = estado();
        std::lock_guard lock(e.mutex);
        e.programa = programa;
        e.arquivo = std::move(f);
    }
    // Installed after the state is set, so the first message already carries the program name and
    // file.
    qInstallMessageHandler(escreve);
    return true;
}

}  // namespace zelor::registro
