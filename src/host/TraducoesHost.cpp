/*
 * Chooses a file suffix from the language number (1 pt_BR, 2 es, any other en), then loads Qt's
 * own texts and, except for Portuguese, the module's.
 */
#include "host/TraducoesHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <utility>

namespace zelor::host {

std::vector<std::unique_ptr<QTranslator>> instalaTraducoesHost(int idioma, const QString& pastaModulo)
{
    const QString sufixo = idioma == 1 ? "pt_BR" : idioma == 2 ? "es" : "en";
    std::vector<std::pair<QString, QString>> arquivos{{"qtbase_" + sufixo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
    if (idioma != 1) arquivos.emplace_back("zelor_" + sufixo, QDir(pastaModulo).filePath("translations"));
    std::vector<std::unique_ptr<QTranslator>> traducoes;
    for (const auto& [arquivo, pasta] : arquivos) {
        auto t = std::make_unique<QTranslator>();
        // A file that fails to load is logged and skipped; only loaded translators are installed
        // and returned.
        if (!t->load(arquivo, pasta)) {
            qWarning("tradução %s não encontrada em %s", qPrintable(arquivo), qPrintable(pasta));
            continue;
        }
        QCoreApplication::installTranslator(t.get());
        traducoes.push_back(std::move(t));
    }
    return traducoes;
}

}  // namespace zelor::host
