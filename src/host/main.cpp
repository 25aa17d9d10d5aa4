// zelor-host: the suite's host for the label station module. Opens the database session, hands
// the host's parameters over in the session table, loads the module and opens the station.
//
//   zelor-host [--conexao TEXTO] [--empresa N] [--idioma N] [--modulo ARQUIVO] [--nao-modal]
//              [--captura ARQUIVO.png] [--demonstracao PASTA [--produto CODIGO]]
//
// --conexao is a libpq connection string or URI; without it the PG* environment variables are
// used. --captura saves a picture of the first window shown and closes it (for documentation); a
// picture that cannot be saved ends the run with exit code 5.
// --demonstracao logs in as the connection's user (the password of PGPASSWORD, typed into the
// login as a person would), starts production with a product, saves pictures of the login and
// of the production screen in the folder, and closes the station.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <libpq-fe.h>
#include <dlfcn.h>

#include <algorithm>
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

// The demonstration run: the login, then the production screen with a product, each saved as a
// picture; every step waits for its window and gives up after a while instead of hanging.
class Demonstracao : public QObject {
public:
    Demonstracao(QString pasta, QString sufixo, QString produto, int caixas)
        : pasta_(std::move(pasta)), sufixo_(std::move(sufixo)), produto_(std::move(produto)), caixas_(caixas)
    {
        QDir().mkpath(pasta_);
        relogio_.start();
        connect(&timer_, &QTimer::timeout, this, [this] { passo(); });
        timer_.start(250);
    }
    bool concluida() const { return etapa_ == Etapa::Fim; }

private:
    enum class Etapa { Login, Senha, Tela, Produto, Turno, Captura, Fim };

    static QWidget* janela(const char* nome)
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == nome && w->isVisible()) return w;
        return nullptr;
    }
    void grava(QWidget* w, const QString& nome)
    {
        const QString arquivo = QDir(pasta_).filePath(nome + "-" + sufixo_ + ".png");
        w->grab().save(arquivo);
        std::printf("zelor-host: \"%s\" gravada em %s\n", w->windowTitle().toUtf8().constData(), arquivo.toUtf8().constData());
    }
    void iniciaTurno()
    {
        QWidget* tela = janela("F_ImpressaoEtiquetas");
        auto* confirma = tela ? tela->findChild<QAbstractButton*>("BitBtn3") : nullptr;
        if (confirma) {
            connect(confirma, &QAbstractButton::clicked, this, [this] {
                ++confirmadas_;
                relogio_.restart();
            });
        }
        avanca(Etapa::Turno);
    }
    static bool pesoNaTela()
    {
        QWidget* tela = janela("F_ImpressaoEtiquetas");
        auto* liquido = tela ? tela->findChild<QLabel*>("lblPesoLiq") : nullptr;
        return liquido && liquido->text().toDouble() > 0;
    }
    static void tecla(QWidget* w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Return ? "\r" : QString());
        QApplication::sendEvent(w, &press);
    }
    void avanca(Etapa e)
    {
        etapa_ = e;
        relogio_.restart();
    }
    void passo()
    {
        if (relogio_.elapsed() > 30000) {
            std::fprintf(stderr, "zelor-host: a demonstração não avançou; a estação é fechada\n");
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            etapa_ = Etapa::Fim;
            timer_.stop();
            return;
        }
        switch (etapa_) {
        case Etapa::Login:
            if (QWidget* login = janela("F_ImpressaoEtiquetasLogin"); login && relogio_.elapsed() > 1000) {
                grava(login, "login");
                avanca(Etapa::Senha);
            }
            break;
        case Etapa::Senha:
            if (QWidget* login = janela("F_ImpressaoEtiquetasLogin")) {
                auto* senha = login->findChild<QLineEdit*>("Edit2");
                auto* ok = login->findChild<QAbstractButton*>("SpeedButton2");
                if (!senha || !ok) break;
                senha->setText(QString::fromLocal8Bit(qgetenv("PGPASSWORD")).toLower());
                avanca(Etapa::Tela);
                // The click opens the production screen modally: it runs after this step returns,
                // so that the timer goes on inside the screen's loop.
                QTimer::singleShot(0, ok, &QAbstractButton::click);
            }
            break;
        case Etapa::Tela:
            if (QWidget* tela = janela("F_ImpressaoEtiquetas"); tela && relogio_.elapsed() > 1000) {
                QApplication::setActiveWindow(tela);
                // F1, then the product typed and Enter (the field is left for the pieces and the
                // product is set up); later, as messages may open modally.
                QTimer::singleShot(0, tela, [tela, produto = produto_] {
                    if (auto* f1 = tela->findChild<QAbstractButton*>("B_Producao")) f1->click();
                    auto* campo = tela->findChild<QLineEdit*>("Edit2");
                    if (!campo || !campo->isEnabled() || produto.isEmpty()) return;
                    campo->setFocus();
                    campo->setText(produto);
                    tecla(campo, Qt::Key_Return);
                });
                avanca(Etapa::Produto);
            }
            break;
        case Etapa::Produto:
            // The picture waits for the scale's weight on the screen (at most 10 s).
            if (relogio_.elapsed() > 10000 || (relogio_.elapsed() > 1500 && pesoNaTela())) {
                if (caixas_ > 0) iniciaTurno();
                else avanca(Etapa::Captura);
            }
            break;
        case Etapa::Turno:
            // The scale confirms the boxes by itself; the shift ends some seconds after the last
            // one, when its label has gone out. No box for 30 s ends it as well.
            if (confirmadas_ >= caixas_ && relogio_.elapsed() > 4000) {
                std::printf("zelor-host: %d caixas confirmadas pela balança\n", confirmadas_);
                avanca(Etapa::Captura);
            } else if (relogio_.elapsed() > 28000) {
                std::fprintf(stderr, "zelor-host: a balança confirmou %d de %d caixas\n", confirmadas_, caixas_);
                avanca(Etapa::Captura);
            }
            break;
        case Etapa::Captura:
            if (QWidget* tela = janela("F_ImpressaoEtiquetas")) {
                grava(tela, "producao");
                QTimer::singleShot(0, tela, &QWidget::close);
            }
            etapa_ = Etapa::Fim;
            timer_.stop();
            break;
        case Etapa::Fim:
            break;
        }
    }

    QString pasta_, sufixo_, produto_;
    int caixas_ = 0;
    int confirmadas_ = 0;
    QTimer timer_;
    QElapsedTimer relogio_;
    Etapa etapa_ = Etapa::Login;
};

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
    const QCommandLineOption demonstracao("demonstracao", "Entra como o usuário da conexão, inicia a produção e grava as telas na pasta.", "pasta");
    const QCommandLineOption produto("produto", "Produto da demonstração.", "codigo", "1001");
    const QCommandLineOption caixas("caixas", "Caixas que a balança da demonstração confirma antes de fechar.", "n", "0");
    parser.addOptions({conexao, empresa, idioma, modulo, naoModal, captura, demonstracao, produto, caixas});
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
        std::unique_ptr<Demonstracao> demo;
        if (parser.isSet(demonstracao)) {
            const QStringList idiomas{"pt", "es", "en"};
            const int i = std::clamp(parser.value(idioma).toInt(), 1, 3) - 1;
            demo = std::make_unique<Demonstracao>(parser.value(demonstracao), idiomas[i], parser.value(produto),
                                                  std::max(0, parser.value(caixas).toInt()));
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
