#pragma once

#include <QString>

namespace zelor::registro {

// The log of a program of the station: every Qt message of the process (qInfo, qWarning,
// qCritical, qFatal and qDebug, from the host, the module and the tools alike) becomes one line
//
//   2026-12-15T10:14:14.123Z zelor-host[4242] aviso: the text
//
// on the standard error (which the journal keeps when the program runs as a service) and, when a
// file is given, appended to that file too. A password written as password=… or in a URI's
// user:password@ is masked before the line is written anywhere.
// Returns false, with the reason in `erro`, when the file cannot be opened (nothing changes then).
bool inicia(const QString& programa, const QString& arquivo = {}, QString* erro = nullptr);

// The line as it is written, without the time and program (for tests of the masking).
QString semSenha(const QString& texto);

}  // namespace zelor::registro
