// The three functions the host calls. Arguments as the host passes them to its plug-ins: three
// pointer-sized arguments for DBSync and two for the login export, of which only the second is
// read.
#include "module/Modulo.h"

#include <libpq-fe.h>

#define ZELOR_EXPORT extern "C" __attribute__((visibility("default")))

// The host's open session handle (a PGconn*), shared and never closed by the module. A failure
// of the session hand-over propagates to the host.
ZELOR_EXPORT void DBSync(void* /*host*/, void* handle, void* /*reserved*/)
{
    zelor::module::DBSync(static_cast<PGconn*>(handle));
}

// Opens the station login, modally (waiting until it closes) or not.
ZELOR_EXPORT void Ex_F_ImpressaoEtiquetasLogin(void* /*host*/, bool modal)
{
    zelor::module::ExFImpressaoEtiquetasLogin(modal);
}

ZELOR_EXPORT int LibExit()
{
    try {
        return zelor::module::LibExit();
    } catch (...) {
        // The host ignores the result and is unloading the module: nothing may escape here.
        return 1;
    }
}
