// zelor-host: the suite's host for the label station module. Opens the database session, hands
// the host's parameters over in the session table, loads the module and opens the station.
// `zelor-host --help` lists the options and the exit codes.
//
// --conexao is a libpq connection string or URI; without it the PG* environment variables are
// used. --captura saves a picture of the first window shown and closes it (for documentation).
// --demonstracao logs in as the connection's user (the password of PGPASSWORD, typed into the
// login as a person would), starts production with a product, saves pictures of the login and
// of the production screen in the folder, and closes the station.
#include "core/CodigosSaida.h"
#include "core/LinhaComando.h"
#include "core/Registro.h"
#include "core/Traducao.h"
#include "db/AbreSessao.h"
#include "db/ErroConexao.h"
#include "db/Servidor.h"
#include "host/Demonstracao.h"
#include "host/EntradaSessao.h"
#include "host/TraducoesHost.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <libpq-fe.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using LoginFn = void (*)(void*, bool);
using LibExitFn = int (*)();

// Exit codes (listed by --help and in the README).
constexpr int kSaidaBanco = zelor::saida::kBanco;
constexpr int kSaidaModulo = zelor::saida::kModulo;
constexpr int kSaidaFalha = zelor::saida::kFalha;
constexpr int kSaidaCaptura = zelor::saida::kCaptura;
constexpr int kSaidaSemTela = zelor::saida::kSemTela;

// Errors that escape an event handler are reported here instead of ending the host.
class HostApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            qCritical("erro não tratado: %s", e.what());
        } catch (...) {
            qCritical("erro não tratado");
        }
        return false;
    }
};

// A failure before the station opens: the operator's text (in the station's language, saying
// what to do) in a message box, with the raw detail for IT under "Show Details"; both in the log.
int fail(int code, const std::string& operador, const std::string& detalhe = {})
{
    qCritical("%s%s%s", operador.c_str(), detalhe.empty() ? "" : " | detalhe: ", detalhe.c_str());
    if (!qEnvironmentVariableIsSet("ZELOR_HOST_SEM_DIALOGO") && QApplication::instance()) {
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), QString::fromStdString(operador));
        if (!detalhe.empty()) box.setDetailedText(QString::fromStdString(detalhe));
        box.exec();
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

// Runs one statement; its failure, told for the operator and for IT.
std::optional<zelor::db::ErroSessao> exec(PGconn* c, const char* sql, const std::vector<std::string>& params,
                                          int* linhas = nullptr)
{
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p.c_str());
    PGresult* r = PQexecParams(c, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
    std::optional<zelor::db::ErroSessao> erro;
    if (PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK) {
        if (linhas) *linhas = PQntuples(r);
    } else {
        erro = zelor::db::erroPreparo(c, r);
    }
    PQclear(r);
    return erro;
}

QString pastaDoPrograma()
{
    return QFileInfo(QFileInfo("/proc/self/exe").canonicalFilePath()).absolutePath();
}

}  // namespace

int main(int argc, char** argv)
{
    using zelor::cli::kSaidaArgumentos;
    const QCommandLineOption conexao("conexao", "Conexão libpq (texto ou URI, sem a senha); sem ela, as variáveis PG*.", "texto");
    const QCommandLineOption empresa("empresa", "Empresa da sessão (cadastrada no banco).", "n", "1");
    const QCommandLineOption idioma("idioma", "Idioma da estação: 1 português, 2 espanhol, 3 inglês.", "n", "1");
    const QCommandLineOption modulo("modulo", "Arquivo do módulo.", "arquivo", QDir(pastaDoPrograma()).filePath("libzelor_etiquetas.so"));
    const QCommandLineOption naoModal("nao-modal", "Abre a estação sem esperar.");
    const QCommandLineOption captura("captura", "Grava a primeira janela em PNG e a fecha.", "arquivo");
    const QCommandLineOption demonstracao("demonstracao", "Entra como o usuário da conexão, inicia a produção e grava as telas na pasta.", "pasta");
    const QCommandLineOption produto("produto", "Produto da demonstração (com --demonstracao).", "codigo", "1001");
    const QCommandLineOption caixas("caixas", "Caixas que a balança da demonstração confirma antes de fechar (com --demonstracao).", "n", "0");
    const QCommandLineOption registro("registro", "Acrescenta o registro (log) também a este arquivo; sempre vai para a saída de erro.", "arquivo");
    const QCommandLineOption pedeOperador("pede-operador", "Pede o nome do operador e a senha antes de conectar (o quiosque).");
    const QCommandLineOption ultimoOperador("ultimo-operador", "Arquivo do nome do último operador, que o pedido já mostra (com --pede-operador).", "arquivo");
    zelor::cli::LinhaComando linha(
        {"zelor-host", "[opções]",
         "Abre a estação de etiquetas de saída da produção: conecta ao banco de dados, carrega o módulo e mostra o "
         "login.\nVariáveis: ClientName (nome da estação), ZELOR_SOUND_DIR (pasta de Erro.wav e Ok.wav), PG* (conexão).",
         "  0   o operador fechou a estação (o login ou a tela de produção)\n"
         "  2   o banco de dados não pôde ser conectado ou a sessão não pôde ser preparada\n"
         "  3   o módulo não pôde ser carregado\n"
         "  4   o módulo falhou\n"
         "  5   --captura: a imagem não pôde ser gravada\n"
         "  6   não há tela (DISPLAY) para abrir a estação\n"
         "  7   o usuário ou a senha foram recusados três vezes\n"
         " 10   o operador fez o Logoff (ou cancelou o pedido de senha)\n"
         " 64   argumento inválido (também uma empresa que não está cadastrada)"},
        {conexao, empresa, idioma, modulo, naoModal, captura, demonstracao, produto, caixas, registro, pedeOperador, ultimoOperador});
    QStringList argumentos;
    for (int i = 0; i < argc; ++i) argumentos << QString::fromLocal8Bit(argv[i]);
    if (const auto saida = linha.analisa(argumentos)) return *saida;
    const auto numeroIdioma = linha.inteiro("idioma", 1, 3);
    const auto numeroEmpresa = linha.inteiro("empresa", 1, 999999999);
    if (!numeroIdioma || !numeroEmpresa) return kSaidaArgumentos;
    if (linha.isSet("produto") && !linha.isSet("demonstracao")) return linha.erro("--produto só vale com --demonstracao");
    if (linha.isSet("caixas") && !linha.isSet("demonstracao")) return linha.erro("--caixas só vale com --demonstracao");
    const auto numeroCaixas = linha.inteiro("caixas", 0, 10000);
    if (!numeroCaixas) return zelor::cli::kSaidaArgumentos;
    if (linha.isSet("captura") && linha.isSet("demonstracao"))
        return linha.erro("--captura e --demonstracao não podem ser usadas juntas");
    if (linha.isSet("ultimo-operador") && !linha.isSet("pede-operador"))
        return linha.erro("--ultimo-operador só vale com --pede-operador");
    const QString modulePath = QFileInfo(linha.value("modulo")).absoluteFilePath();
    if (!QFileInfo(modulePath).isFile()) return linha.erro("--modulo: o arquivo " + modulePath + " não existe");

    QString erroRegistro;
    if (!zelor::registro::inicia("zelor-host", linha.value("registro"), &erroRegistro))
        return linha.erro("--registro: o arquivo " + linha.value("registro") + " não pôde ser aberto: " + erroRegistro);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qCritical("não há tela: defina DISPLAY (ou rode sob xvfb-run); --help e --version funcionam sem tela");
        return kSaidaSemTela;
    }

    HostApplication app(argc, argv);
    QApplication::setApplicationName("zelor-host");
    QApplication::setApplicationDisplayName("Saída da Produção");
    QApplication::setApplicationVersion(zelor::cli::versao());
    const std::string estacao = qEnvironmentVariable("ClientName").toStdString();
    qInfo("zelor-host %s: estação \"%s\", empresa %lld, idioma %lld", qPrintable(zelor::cli::versao()), estacao.c_str(),
          *numeroEmpresa, *numeroIdioma);
    auto traducoes = zelor::host::instalaTraducoesHost(static_cast<int>(*numeroIdioma), QFileInfo(modulePath).absolutePath());

    // The password is typed by the person at the station, never kept in a file or variable; a
    // refused one is asked again, up to three times.
    PgConnection session;
    zelor::host::PedidoSessao pedido;
    pedido.conninfo = linha.value("conexao").toStdString();
    pedido.pedeUsuario = linha.isSet("pede-operador");
    pedido.arquivoUltimoUsuario = linha.value("ultimo-operador");
    pedido.dialogo = !qEnvironmentVariableIsSet("ZELOR_HOST_SEM_DIALOGO");
    const auto aberta = zelor::host::abreSessaoComPrompt(pedido);
    session.handle = aberta.sessao;
    if (aberta.cancelada) {
        qInfo("o operador cancelou o pedido de senha");
        return zelor::saida::kLogoff;
    }
    if (PQstatus(session.handle) != CONNECTION_OK) {
        const auto erro = zelor::db::erroConexao(session.handle);
        if (aberta.senhaRecusada) {
            return fail(zelor::saida::kSenhaRecusada,
                        zelor::tr("Usuário ou senha não conferem (usuário \"%1\") pela terceira vez; chame o TI.",
                                  {PQuser(session.handle) ? PQuser(session.handle) : ""}),
                        erro.detalhe);
        }
        return fail(kSaidaBanco, erro.operador, erro.detalhe);
    }
    // The server as the connection string names it (every node of a pair and
    // target_session_attrs), so that a connection the module opens from it reaches the node that
    // is primary then, not the one reached now.
    const std::string server = zelor::db::emPalavrasChave(zelor::db::opcoesServidor(session.handle));
    qInfo("conectado: %s (nó %s:%s) user=%s", server.c_str(), PQhost(session.handle), PQport(session.handle),
          PQuser(session.handle));

    // The session as every session of the suite: formats, company, and the parameters for the
    // module. The password is not handed over: the module never needs the host's secret.
    const std::string company = std::to_string(*numeroEmpresa);
    if (auto erro = exec(session.handle, "SELECT zelor.set_nls_parameters()", {})) {
        return fail(kSaidaBanco, erro->operador, erro->detalhe);
    }
    int empresas = 0;
    if (auto erro = exec(session.handle, "SELECT 1 FROM zelor_fis.empresa WHERE codigo_empresa = $1", {company}, &empresas)) {
        return fail(kSaidaBanco, erro->operador, erro->detalhe);
    }
    if (empresas == 0) {
        return fail(kSaidaArgumentos,
                    zelor::tr("A empresa %1 não está cadastrada neste banco de dados. Confira a empresa na configuração da estação; se continuar, chame o TI.", {company}));
    }
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"SERVER NAME", server},
        {"USER NAME", PQuser(session.handle) ? PQuser(session.handle) : ""},
        {"DEFAULT COMPANY", company},
        {"LANGUAGE", std::to_string(*numeroIdioma)},
    };
    if (auto erro = exec(session.handle, "SELECT zelor.pkg_zelor_set_empresa($1)", {company})) {
        return fail(kSaidaBanco, erro->operador, erro->detalhe);
    }
    int order = 1;
    for (const auto& [key, value] : rows) {
        if (auto erro = exec(session.handle, "INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                             {"*BDE*" + key, value, std::to_string(order++)})) {
            return fail(kSaidaBanco, erro->operador, erro->detalhe);
        }
    }

    void* library = dlopen(modulePath.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        return fail(kSaidaModulo, zelor::tr("O programa da estação está incompleto ou danificado; chame o TI."),
                    "dlopen " + modulePath.toStdString() + ": " + dlerror());
    }
    auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
    auto login = reinterpret_cast<LoginFn>(dlsym(library, "Ex_F_ImpressaoEtiquetasLogin"));
    auto libExit = reinterpret_cast<LibExitFn>(dlsym(library, "LibExit"));
    if (!dbSync || !login || !libExit) {
        dlclose(library);
        return fail(kSaidaModulo, zelor::tr("O programa da estação está incompleto ou danificado; chame o TI."),
                    "o módulo " + modulePath.toStdString() + " não exporta DBSync, Ex_F_ImpressaoEtiquetasLogin e LibExit");
    }

    int result = 0;
    QString falhaCaptura;  // why the picture could not be saved, when it could not
    try {
        // From here the module's own translations speak for the station.
        for (const auto& t : traducoes) QCoreApplication::removeTranslator(t.get());
        dbSync(nullptr, session.handle, nullptr);
        if (linha.isSet("captura")) {
            const QString file = linha.value("captura");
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
                    std::fflush(stdout);
                } else {
                    falhaCaptura = "a janela \"" + window->windowTitle() + "\" não pôde ser gravada em " + file;
                }
                window->close();
            });
        }
        std::unique_ptr<zelor::host::Demonstracao> demo;
        if (linha.isSet("demonstracao")) {
            const QStringList idiomas{"pt", "es", "en"};
            demo = std::make_unique<zelor::host::Demonstracao>(linha.value("demonstracao"), idiomas[*numeroIdioma - 1],
                                                               linha.value("produto"), static_cast<int>(*numeroCaixas));
        }
        const bool modal = !linha.isSet("nao-modal");
        login(nullptr, modal);
        if (!modal) app.exec();
        // An end the module chose (the operator's logoff) is the host's exit code.
        if (const QVariant codigo = app.property(zelor::saida::kPropriedadeCodigo); codigo.isValid()) result = codigo.toInt();
    } catch (const std::exception& e) {
        result = fail(kSaidaFalha, zelor::tr("A estação falhou; chame o TI."), e.what());
    }
    if (!falhaCaptura.isEmpty()) {
        // The picture is the reason of a run with --captura: its failure is the run's failure,
        // reported in the log only (the station has closed; no dialog waits for anyone).
        qCritical("%s", qPrintable(falhaCaptura));
        if (result == 0) result = kSaidaCaptura;
    }
    libExit();
    dlclose(library);
    qInfo("zelor-host terminou (código %d)", result);
    return result;
}
