#pragma once

#include <QString>
#include <QTranslator>

#include <memory>
#include <vector>

namespace zelor::host {

// Installs the host's texts in the station's language (1 Portuguese, 2 Spanish, 3 English): the
// station's own from the module's translations (`pastaModulo`/translations) and Qt's own (the
// buttons of the host's dialogs, "Cancelar", "Mostrar detalhes...") from Qt's translations
// (Debian package qt6-translations-l10n). A file that is missing leaves its texts as written and
// is said in the log. The translators stay installed while the returned objects live.
std::vector<std::unique_ptr<QTranslator>> instalaTraducoesHost(int idioma, const QString& pastaModulo);

}  // namespace zelor::host
