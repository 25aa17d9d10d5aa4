#include "module/TDataModule_Library.h"

#include "core/FormatSettings.h"
#include "core/Traducao.h"
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/ParameterText.h"
#include "db/Query.h"
#include "db/Servidor.h"
#include "db/SqlParameters.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zelor::module {

namespace {

std::string setting(const char* name)
{
    const char* v = std::getenv(name);
    return v ? v : "";
}

std::string trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return std::string(s);
}

QString moduleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleFolder), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QCoreApplication::applicationDirPath();
}

QString hostFolder()
{
    char path[4096] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    return n > 0 ? QFileInfo(QString::fromLocal8Bit(path, static_cast<int>(n))).absolutePath() : QString();
}

// A libpq value in single quotes.
std::string quoted(const std::string& value)
{
    std::string out = "'";
    for (char c : value) {
        if (c == '\'' || c == '\\') out += '\\';
        out += c;
    }
    return out + "'";
}

}  // namespace

TDatabase::TDatabase()
{
    // The defaults for a connection the module opens by itself. Server, user and password are
    // settings of the workstation: no value is built in, and the password is never logged.
    params_ = {{"SERVER NAME", setting("ZELOR_SERVER_NAME")},
               {"USER NAME", setting("ZELOR_USER_NAME")},
               {"NET PROTOCOL", "TNS"},
               {"OPEN MODE", "READ/WRITE"},
               {"SCHEMA CACHE SIZE", "8"},
               {"LANGDRIVER", "BLLT1PT0"},
               {"SQLQRYMODE", "SERVER"},
               {"SQLPASSTHRU MODE", "SHARED AUTOCOMMIT"},
               {"SCHEMA CACHE TIME", "-1"},
               {"MAX ROWS", "-1"},
               {"BATCH COUNT", "200"},
               {"ENABLE SCHEMA CACHE", "FALSE"},
               {"SCHEMA CACHE DIR", ""},
               {"ENABLE BCD", "FALSE"},
               {"ENABLE INTEGERS", "FALSE"},
               {"LIST SYNONYMS", "NONE"},
               {"ROWSET SIZE", "20"},
               {"BLOBS TO CACHE", "6144"},
               {"BLOB SIZE", "8192"},
               {"PASSWORD", setting("ZELOR_PASSWORD")},
               {"DEFAULT COMPANY", "1"}};
}

std::string TDatabase::paramsText() const
{
    std::string text;
    for (const auto& [k, v] : params_) {
        if (!text.empty()) text += '\n';
        text += k + "=" + v;
    }
    return text;
}

void TDatabase::setParamsText(std::string_view text)
{
    params_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) {
            const std::size_t eq = line.find('=');
            params_.emplace_back(std::string(line.substr(0, eq)),
                                 eq == std::string_view::npos ? std::string{} : std::string(line.substr(eq + 1)));
        }
        start = end + 1;
    }
}

std::string TDatabase::param(std::string_view key) const
{
    for (const auto& [k, v] : params_) {
        if (db::sameName(k, key)) return v;
    }
    return {};
}

void TDatabase::setParam(std::string_view key, std::string_view value)
{
    for (auto& [k, v] : params_) {
        if (db::sameName(k, key)) {
            v = value;
            return;
        }
    }
    params_.emplace_back(std::string(key), std::string(value));
}

void TDatabase::bindHandle(pg_conn* handle)
{
    auto connection = db::Connection::borrow(handle);
    // After a reconnection the host's session is set up again as the host set it (formats and
    // company); the working role belongs to the module's own connection only.
    const std::string empresa = db::formatFloating(companyFromParameter(param("DEFAULT COMPANY")));
    connection->setSessionSetup([empresa](db::Connection& sessao) {
        sessao.run("SELECT zelor.set_nls_parameters()");
        sessao.execute("SELECT zelor.pkg_zelor_set_empresa($1)", {empresa});
    });
    db::connections().add(DatabaseName, std::move(connection));
    bound_ = true;
}

void TDatabase::close()
{
    // Unbinding never closes the host's session; a connection of the module's own closes when
    // the last statement using it lets go.
    db::connections().remove(DatabaseName);
    bound_ = false;
}

bool TDatabase::Connected() const
{
    auto c = db::connections().find(DatabaseName);
    return c && c->isOpen();
}

std::shared_ptr<db::Connection> TDatabase::openOwn() const
{
    const std::string server = param("SERVER NAME");
    std::string conninfo;
    if (server.find('=') != std::string::npos || server.find("://") != std::string::npos) {
        // A connection string or URI, possibly listing every node of a pair: taken whole, in
        // keyword form so that the user and password can follow it (a URI cannot be extended).
        try {
            conninfo = db::conninfoEmPalavrasChave(server);
        } catch (const std::invalid_argument& erro) {
            throw db::DbError(tr("A conexão configurada para o banco de dados não pôde ser lida. Confira a configuração da estação; se continuar, chame o TI."),
                              "08001", std::string("SERVER NAME: ") + erro.what());
        }
    } else if (!server.empty()) {
        conninfo = "host=" + quoted(server);
    }
    if (!param("USER NAME").empty()) conninfo += " user=" + quoted(param("USER NAME"));
    if (!param("PASSWORD").empty()) conninfo += " password=" + quoted(param("PASSWORD"));
    auto connection = db::Connection::open(conninfo);
    const std::string empresa = param("DEFAULT COMPANY");
    Database1AfterConnect(*connection, empresa);
    connection->setSessionSetup([empresa](db::Connection& sessao) { Database1AfterConnect(sessao, empresa); });
    return connection;
}

void TDatabase::Database1AfterConnect(db::Connection& connection, std::string_view defaultCompany)
{
    // The working role. PostgreSQL roles have no role password: the setting
    // ZELOR_ROLE_PASSWORD is kept for the suite's configuration but not used here.
    connection.run("SET ROLE zelor_user");
    connection.run("SELECT zelor.set_nls_parameters()");
    const std::vector<std::optional<std::string>> empresa{db::formatFloating(companyFromParameter(defaultCompany))};
    connection.execute("SELECT zelor.pkg_zelor_set_empresa($1)", empresa);
}

LanguageDispatcher::~LanguageDispatcher()
{
    removeTranslators();
}

void LanguageDispatcher::removeTranslators()
{
    for (QTranslator* t : translators_) {
        if (QCoreApplication::instance()) QCoreApplication::removeTranslator(t);
        delete t;
    }
    translators_.clear();
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3) language = 1;
    removeTranslators();
    active_ = language;
    if (!QCoreApplication::instance()) return;
    // Portuguese is the language of the station's own texts; Qt's texts (the buttons of its
    // dialogs) come from Qt's translations in every language.
    const QString suffix = language == 1 ? "pt_BR" : language == 2 ? "es" : "en";
    struct Arquivo {
        QString file;
        QString folder;
    };
    std::vector<Arquivo> files{{"qtbase_" + suffix, QLibraryInfo::path(QLibraryInfo::TranslationsPath)}};
    if (language != 1) files.push_back({"zelor_" + suffix, QDir(moduleFolder()).filePath("translations")});
    for (const auto& f : files) {
        auto* translator = new QTranslator;
        if (translator->load(f.file, f.folder) && QCoreApplication::installTranslator(translator)) {
            translators_.push_back(translator);
        } else {
            delete translator;  // a missing file leaves the texts as written
        }
    }
}

TDataModule_Library::TDataModule_Library()
{
    DataModuleCreate();
    // A statement that runs before the host binds its session opens the module's own connection.
    db::connections().setConnector(TDatabase::DatabaseName, [this] { return Database1.openOwn(); });
}

TDataModule_Library::~TDataModule_Library()
{
    db::connections().setConnector(TDatabase::DatabaseName, nullptr);
    Database1.close();
}

void TDataModule_Library::DataModuleCreate()
{
    // The grid toolkit's translation file beside the host's executable. Qt's own widgets take
    // their texts from Qt's translations, which the language dispatcher loads; the file is
    // noted so that the toolkit's texts follow it where the station has such texts.
    const QString file = QDir(hostFolder()).filePath("traducaodevexpress.ini");
    if (!QFileInfo::exists(file)) return;
    cxLocalizerFile = file.toStdString();
    cxLocalizerActive = true;
}

int languageFromParameter(std::string_view value)
{
    const std::string v = trim(value);
    if (v.empty()) return 1;
    char* end = nullptr;
    const long n = std::strtol(v.c_str(), &end, 10);
    return (end && *end == '\0') ? static_cast<int>(n) : 1;
}

double companyFromParameter(std::string_view value)
{
    return StrToFloat(trim(value)).value_or(1.0);
}

}  // namespace zelor::module
