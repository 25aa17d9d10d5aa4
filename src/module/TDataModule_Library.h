#pragma once

#include "db/Connection.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct pg_conn;
class QTranslator;

namespace zelor::module {

// The module's database component "Data_Base": bound to the host's session handle, or, when a
// statement runs before the host bound it, a connection of its own opened from its parameter list.
class TDatabase {
public:
    TDatabase();

    static constexpr std::string_view DatabaseName = "Data_Base";

    // The parameter list, one "KEY=VALUE" line each.
    std::string paramsText() const;
    void setParamsText(std::string_view text);
    // The value of a key (case ignored), empty when absent.
    std::string param(std::string_view key) const;
    void setParam(std::string_view key, std::string_view value);

    void bindHandle(pg_conn* handle);
    void close();
    bool Connected() const;
    bool boundToHost() const { return bound_; }

    // Opens a connection of its own from the parameter list and prepares it (Database1AfterConnect).
    std::shared_ptr<db::Connection> openOwn() const;
    // Database1AfterConnect: the working role, the session's formats, the company.
    static void Database1AfterConnect(db::Connection& connection, std::string_view defaultCompany);

private:
    std::vector<std::pair<std::string, std::string>> params_;
    bool bound_ = false;
};

// The translation dispatcher: 1 Portuguese (the texts as written), 2 Spanish, 3 English.
class LanguageDispatcher {
public:
    ~LanguageDispatcher();
    int activeLanguage() const { return active_; }
    // Installs the translations of the language; a missing translation file leaves the texts
    // as written. Unknown numbers count as 1.
    void setActiveLanguage(int language);

private:
    void removeTranslators();
    int active_ = 1;
    std::vector<QTranslator*> translators_;
};

// The data module: the database component, the translation dispatcher and the grid toolkit's
// translation file.
class TDataModule_Library {
public:
    TDataModule_Library();
    ~TDataModule_Library();

    TDatabase Database1;
    LanguageDispatcher siLangDispatcher_Main;
    // Whether the toolkit's translation file "traducaodevexpress.ini" was found beside the host.
    bool cxLocalizerActive = false;
    std::string cxLocalizerFile;

private:
    void DataModuleCreate();
};

// Reads the "LANGUAGE" parameter: a number, 1 when absent or not a number.
int languageFromParameter(std::string_view value);
// Reads "DEFAULT COMPANY" with the module's number format; 1 when absent or invalid.
double companyFromParameter(std::string_view value);

}  // namespace zelor::module
