#pragma once

#include "db/Variant.h"

#include <QDateTime>

#include <functional>

struct pg_conn;

namespace zelor::module {

class TDataModule_Library;

// The module's life, behind its three exports.
//   Loaded: nothing bound; Portuguese.
//   Bound: DBSync has shared the host's session and taken the host's parameters.
//   Station open: login forms (and, from them, production screens) are open.
//   Released: LibExit has run.

// Binds the module to the host's session and takes the host's parameters. Failures of the
// session hand-over propagate to the host, with the module left bound to the handle.
void DBSync(pg_conn* handle);
// Opens the station login; modal opens check the clocks first.
void ExFImpressaoEtiquetasLogin(bool modal);
// Releases the module-wide objects; safe to call twice. Gives the toolkit's finalisation result.
int LibExit();

// The load-time block: the module-wide format and the data module (widgets wait for the first
// DBSync, when an application surely exists). Runs once; every export runs it first.
void BlocoCarga();

TDataModule_Library* DataModule_Library();

// The clock check of the modal open: true when server and workstation differ by at most
// 0.125 day (3 hours) either way.
bool relogiosCompativeis(const db::DateTime& servidor, const QDateTime& local);
// The workstation's clock (the system clock unless a test sets another); nullptr restores it.
void setRelogioLocal(std::function<QDateTime()> relogio);

}  // namespace zelor::module
