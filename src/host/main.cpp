// zelor-host: the suite's host for the label station module. Opens the database session, hands
// the host's parameters over in the session table, loads the module and opens the station.
//
//   zelor-host [--conexao TEXTO] [--empresa N] [--idioma N] [--modulo ARQUIVO] [--nao-modal]
//              [--captura ARQUIVO.png]
//
// --conexao is a libpq connection string or URI; without it the PG* environment variables are
// used. --captura saves a picture of the first window shown and closes it (for documentation); a
// picture that cannot be saved ends the run with exit code 5.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <libpq-fe.h>
#include <dlfcn.h>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using LoginFn = void (*)(void*, bool);
using LibExitFn = int (*)();

// Errors that escape an event handler are reported here instead of ending the host.
class HostApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "zelor-host: erro não tratado: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "zelor-host: erro não tratado\n");
        }
        return false;
    }
};

int fail(int code, const QString& message)
{
    std::fprintf(stderr, "zelor-host: %s\n", message.toLocal8Bit().constData());
    if (!qEnvironmentVariableIsSet("ZELOR_HOST_SEM_DIALOGO") && QApplication::instance()) {
        QMessageBox::critical(nullptr, "zelor-host", message);
    }
    return code;
}

struct PgConnection {
    PGconn* handle = nullptr;
    ~PgConnection()
    {
        if (handle) PQfinish(handle);
    }
};

bool exec(PGconn* c, const char* sql, const std::vector<std::string>& params, QString& error)
{
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p.c_str());
    PGresult* r = PQexecParams(c, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    if (!ok) error = QString::fromUtf8(PQresultErrorMessage(r)).trimmed();
    PQclear(r);
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    HostApplication app(argc, argv);
    QApplication::setApplicationName("zelor-host");
    QApplication::setApplicationDisplayName("Saída da Produção");

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption conexao("conexao", "Conexão libpq (texto ou URI); sem ela, as variáveis PG*.", "texto");
    const QCommandLineOption empresa("empresa", "Empresa da sessão.", "n", "1");
    const QCommandLineOption idioma("idioma", "1 português, 2 espanhol, 3 inglês.", "n", "1");
    const QCommandLineOption modulo("modulo", "Arquivo do módulo.", "arquivo",
                                    QDir(QCoreApplication::applicationDirPath()).filePath("libzelor_etiquetas.so"));
    const QCommandLineOption naoModal("nao-modal", "Abre a estação sem esperar.");
    const QCommandLineOption captura("captura", "Grava a primeira janela em PNG e a fecha.", "arquivo");
    parser.addOptions({conexao, empresa, idioma, modulo, naoModal, captura});
    parser.process(app);

    PgConnection session;
    session.handle = PQconnectdb(parser.value(conexao).toUtf8().constData());
    if (!session.handle || PQstatus(session.handle) != CONNECTION_OK) {
        return fail(2, "Não foi possível conectar ao banco de dados: " +
                           QString::fromUtf8(session.handle ? PQerrorMessage(session.handle) : "sem memória").trimmed());
    }

    // The session as every session of the suite: formats, company, and the parameters for the
    // module. The password is not handed over: the module never needs the host's secret.
    QString error;
    const std::string company = parser.value(empresa).toStdString();
    const std::string server = std::string("host=") + (PQhost(session.handle) ? PQhost(session.handle) : "") +
                               " port=" + (PQport(session.handle) ? PQport(session.handle) : "") +
                               " dbname=" + (PQdb(session.handle) ? PQdb(session.handle) : "");
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"SERVER NAME", server},
        {"USER NAME", PQuser(session.handle) ? PQuser(session.handle) : ""},
        {"DEFAULT COMPANY", company},
        {"LANGUAGE", parser.value(idioma).toStdString()},
    };
    if (!exec(session.handle, "SELECT zelor.set_nls_parameters()", {}, error) ||
        !exec(session.handle, "SELECT zelor.pkg_zelor_set_empresa($1)", {company}, error)) {
        return fail(2, "A sessão não pôde ser preparada: " + error);
    }
    int order = 1;
    for (const auto& [key, value] : rows) {
        if (!exec(session.handle, "INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                  {"*BDE*" + key, value, std::to_string(order++)}, error)) {
            return fail(2, "Os parâmetros da sessão não puderam ser gravados: " + error);
        }
    }

    const QString modulePath = QFileInfo(parser.value(modulo)).absoluteFilePath();
    void* library = dlopen(modulePath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) return fail(3, "O módulo não pôde ser carregado: " + QString::fromLocal8Bit(dlerror()));
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    auto login = reinterpret_cast<LoginFn>(dlsym(library, "Ex_F_ImpressaoEtiquetasLogin"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
    if (!dbSync || !login || !libExit) {
        dlclose(library);
        return fail(3, "O módulo " + modulePath + " não exporta DBSync, Ex_F_ImpressaoEtiquetasLogin e LibExit.");
    }

    int result = 0;
    QString falhaCaptura;  // why the picture could not be saved, when it could not
    try {
        dbSync(nullptr, session.handle, nullptr);
        if (parser.isSet(captura)) {
            const QString file = parser.value(captura);
            QTimer::singleShot(1500, [file, &falhaCaptura] {
                QWidget* window = QApplication::activeModalWidget();
                if (!window) window = QApplication::activeWindow();
                if (!window && !QApplication::topLevelWidgets().isEmpty()) window = QApplication::topLevelWidgets().first();
                if (!window) {
                    falhaCaptura = "nenhuma janela aberta para gravar";
                    return;
                }
                if (window->grab().save(file)) {
                    std::printf("zelor-host: janela \"%s\" gravada em %s\n", window->windowTitle().toUtf8().constData(),
                                file.toUtf8().constData());
                } else {
                    falhaCaptura = "a janela \"" + window->windowTitle() + "\" não pôde ser gravada em " + file;
                }
                window->close();
            });
        }
        const bool modal = !parser.isSet(naoModal);
        login(nullptr, modal);
        if (!modal) app.exec();
    } catch (const std::exception& e) {
        result = fail(4, QString("O módulo falhou: ") + e.what());
    }
    if (!falhaCaptura.isEmpty()) {
        // The picture is the reason of a run with --captura: its failure is the run's failure,
        // reported on the error output only (the station has closed; no dialog waits for anyone).
        std::fprintf(stderr, "zelor-host: %s\n", falhaCaptura.toLocal8Bit().constData());
        if (result == 0) result = 5;
    }
    libExit();
    dlclose(library);
    return result;
}
