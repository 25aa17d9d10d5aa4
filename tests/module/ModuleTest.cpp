/*
 * Drives the module in process, without dlopen. ModuleTest gives each test a database and an
 * operator session whose handle DBSync binds into the module. TearDown resets the local clock
 * override, releases the module with LibExit and clears the connection registry, so the next test
 * starts unbound. ErrorDialogTest binds in SetUp so its tests can use F_Erro at once. The tests
 * cover the hand-over of session parameters, the clock check before the modal login, what LibExit
 * releases, the module's own connection when unbound, error translation and the
 * accounting-inconsistency path, plus two form helpers tried on plain widgets.
 */
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "labels/GeradorEtiquetas.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "module/Modulo.h"
#include "module/TDataModule_Library.h"
#include "module/TF_Erro.h"
#include "module/TF_ProcessarContabilizacaoInconsistencia.h"
#include "support/CaixaDemonstracao.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"
#include "ui/Guarded.h"
#include "ui/HabilitaControles.h"
#include "ui/SoundPlayer.h"
#include "core/OperatorPrompts.h"
#include "ui/TF_Single_Form5.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QToolButton>

#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace zelor;
using zelor::test::onNextModal;
using zelor::test::pressKey;
using zelor::test::TestDatabase;

namespace {

class ModuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A registered workstation: its login opens without the not-configured warning.
        qputenv("ClientName", "ESTACAO01");
        // This session plays the host's session; its handle is what DBSync binds.
        host = database.operatorSession();
    }
    void TearDown() override
    {
        // The clock override is reset so a replaced local clock cannot reach the next test.
        module::setRelogioLocal(nullptr);
        module::LibExit();
        // Cleared after LibExit so that connections registered during a test do not carry over.
        db::connections().clear();
    }

    // Runs a one-value query on the host's session and reads the first cell as an integer; the
    // query must return one non-null integer.
    long long count(const std::string& sql)
    {
        db::Query q(host);
        q.setSql(sql);
        q.open();
        return *q.result().value(0, 0).toInteger();
    }

    TestDatabase database;
    std::shared_ptr<db::Connection> host;  // the host's session, whose handle the module shares
};

TEST_F(ModuleTest, DBSyncTakesTheHostsParametersInOrderAndDeletesTheRows)
{
    // n_value sets the order: SERVER NAME (1), LANGUAGE (2), DEFAULT COMPANY (3). That is the
    // order paramsText must show, not the insert order.
    host->run("INSERT INTO zelor.zelor_session (name, c_value, n_value) VALUES"
              " ('*BDE*LANGUAGE', '3', 2), ('*BDE*SERVER NAME', 'PROD', 1), ('*BDE*DEFAULT COMPANY', '1', 3)");
    module::DBSync(host->handle());
    auto* dm = module::DataModule_Library();
    EXPECT_EQ(dm->Database1.paramsText(), "SERVER NAME=PROD\nLANGUAGE=3\nDEFAULT COMPANY=1");
    EXPECT_EQ(dm->siLangDispatcher_Main.activeLanguage(), 3);
    EXPECT_EQ(count("SELECT count(*) FROM zelor.zelor_session WHERE name LIKE '*BDE*%'"), 0);
    // Database1 counts as connected once it is bound to the host's handle.
    EXPECT_TRUE(dm->Database1.Connected());
    EXPECT_NE(dialogs::F_PesquisaGlobal5(), nullptr);
    EXPECT_NE(module::F_Erro(), nullptr);

    // A second DBSync finds no rows: the list empties and the language goes back to 1.
    module::DBSync(host->handle());
    EXPECT_EQ(dm->Database1.paramsText(), "");
    EXPECT_EQ(dm->siLangDispatcher_Main.activeLanguage(), 1);
    // The host's session is shared, never closed.
    EXPECT_EQ(PQstatus(host->handle()), CONNECTION_OK);
}

TEST_F(ModuleTest, LanguageParameterFallsBackToPortuguese)
{
    struct Case { const char* value; int language; };
    // Spaces around the number are ignored, so " 2 " gives 2. Empty text, other text or trailing
    // characters such as "2x" give 1. companyFromParameter also falls back to 1 for empty or
    // non-numeric text.
    for (const Case c : {Case{"3", 3}, Case{"2", 2}, Case{"abc", 1}, Case{"", 1}, Case{" 2 ", 2}, Case{"2x", 1}})
        EXPECT_EQ(module::languageFromParameter(c.value), c.language) << c.value;
    EXPECT_EQ(module::companyFromParameter(""), 1);
    EXPECT_EQ(module::companyFromParameter("abc"), 1);
    EXPECT_EQ(module::companyFromParameter("7"), 7);
}

TEST_F(ModuleTest, AFailingHandOverReachesTheHostAndLeavesTheModuleBound)
{
    // Renaming the view makes DBSync's read of the session rows fail. The DbError must reach the
    // caller, and Database1 must stay bound to the host's handle.
    database.superuser()->run("ALTER VIEW zelor.zelor_session RENAME TO zelor_session_fora");
    EXPECT_THROW(module::DBSync(host->handle()), db::DbError);
    EXPECT_TRUE(module::DataModule_Library()->Database1.Connected());
}

TEST_F(ModuleTest, TheClockCheckAllowsThreeHoursEitherWay)
{
    const db::DateTime server = db::makeDateTime(2026, 12, 15, 12, 0, 0);
    const QDateTime noon(QDate(2026, 12, 15), QTime(12, 0));
    struct Case { int minutesOfLocalAfterServer; bool ok; };
    // The limit is inclusive: exactly 180 minutes either way passes, 181 fails, and a full day
    // fails.
    for (const Case c : {Case{0, true}, Case{-179, true}, Case{179, true}, Case{-180, true}, Case{180, true},
                         Case{-181, false}, Case{181, false}, Case{-24 * 60, false}}) {
        EXPECT_EQ(module::relogiosCompativeis(server, noon.addSecs(c.minutesOfLocalAfterServer * 60)), c.ok)
            << c.minutesOfLocalAfterServer;
    }
}

TEST_F(ModuleTest, ModalOpenShowsTheLoginWhenTheServerIsTwoHoursFiftyNineAhead)
{
    module::DBSync(host->handle());
    // The local clock is set 179 minutes behind, so the server is 179 minutes ahead: inside the
    // limit, and the login opens.
    module::setRelogioLocal([] { return QDateTime::currentDateTime().addSecs(-(2 * 3600 + 59 * 60)); });
    QString title;
    onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    module::ExFImpressaoEtiquetasLogin(true);
    EXPECT_EQ(title, "Login");
}

TEST_F(ModuleTest, ModalOpenWarnsAndShowsNoLoginWhenTheServerIsThreeHoursOneBehind)
{
    module::DBSync(host->handle());
    // The local clock is set 181 minutes ahead, outside the limit: a message box appears and the
    // login form never does.
    module::setRelogioLocal([] { return QDateTime::currentDateTime().addSecs(3 * 3600 + 60); });
    QString text;
    bool login = false;
    onNextModal([&](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
        // login becomes true only if the modal seen is the login form itself.
        login = qobject_cast<login::TF_ImpressaoEtiquetasLogin*>(w) != nullptr;
        w->close();
    });
    module::ExFImpressaoEtiquetasLogin(true);
    EXPECT_EQ(text, "Data/hora do servidor é muito diferente do computador local.");
    EXPECT_FALSE(login);
}

TEST_F(ModuleTest, NonModalOpenNeverChecksTheClocks)
{
    module::DBSync(host->handle());
    // Two days apart would fail the check, so the form opening shows that the non-modal path skips
    // it.
    module::setRelogioLocal([] { return QDateTime::currentDateTime().addDays(2); });
    module::ExFImpressaoEtiquetasLogin(false);
    login::TF_ImpressaoEtiquetasLogin* form = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<login::TF_ImpressaoEtiquetasLogin*>(w); f && f->isVisible()) form = f;
    }
    ASSERT_NE(form, nullptr);
    // No active modal widget means the form was shown non-modally.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    form->close();
}

TEST_F(ModuleTest, LibExitReleasesEachObjectOnce)
{
    module::DBSync(host->handle());
    // After LibExit the three accessors return null. The second call finds nothing to release and
    // still returns 0.
    EXPECT_EQ(module::LibExit(), 0);
    EXPECT_EQ(dialogs::F_PesquisaGlobal5(), nullptr);
    EXPECT_EQ(module::F_Erro(), nullptr);
    EXPECT_EQ(module::DataModule_Library(), nullptr);
    EXPECT_EQ(module::LibExit(), 0);
}

// The module's sounds belong to the module: after LibExit nothing of them is left in the host's
// application (their slots are the module's code, gone once the host unloads it).
TEST_F(ModuleTest, LibExitReleasesTheModulesSounds)
{
    module::DBSync(host->handle());
    QTemporaryDir pasta;
    // The WAV file gets the module's error-sound name in a temporary folder that ZELOR_SOUND_DIR
    // points to, so the sound loads without installed files.
    QFile wav(pasta.filePath(ui::kErrorSound));
    ASSERT_TRUE(wav.open(QIODevice::WriteOnly));
    // A valid 8 kHz, 8-bit mono WAV file with 800 samples.
    QByteArray dados(800, char(0x80));
    QByteArray cabecalho;
    auto u32 = [&](quint32 v) { for (int i = 0; i < 4; ++i) cabecalho.append(char((v >> (8 * i)) & 0xFF)); };
    auto u16 = [&](quint16 v) { cabecalho.append(char(v & 0xFF)).append(char(v >> 8)); };
    cabecalho.append("RIFF");
    // The RIFF size counts the bytes after this field: 36 more header bytes plus 800 samples, so
    // 836.
    u32(36 + static_cast<quint32>(dados.size()));
    cabecalho.append("WAVEfmt ");
    u32(16);    // format block size
    u16(1);     // PCM
    u16(1);     // mono
    u32(8000);  // samples per second
    u32(8000);  // bytes per second
    u16(1);     // bytes per sample
    u16(8);     // bits per sample
    cabecalho.append("data");
    u32(static_cast<quint32>(dados.size()));
    wav.write(cabecalho + dados);
    wav.close();
    qputenv("ZELOR_SOUND_DIR", pasta.path().toUtf8());

    operatorPrompts().playSound(OperatorPrompts::Sound::Error);
    // Unset as soon as the sound exists, so the folder does not reach later tests.
    qunsetenv("ZELOR_SOUND_DIR");
    QPointer<QObject> dono = ui::soundEffectsOwner();
    ASSERT_NE(dono, nullptr);
    // The owner has no parent, so it is not a child of the application and can be deleted along
    // with the module.
    EXPECT_EQ(dono->parent(), nullptr) << "not the host's application";
    const QList<QSoundEffect*> efeitos = dono->findChildren<QSoundEffect*>();
    ASSERT_EQ(efeitos.size(), 1);
    // The QPointers turn null when their objects are deleted, which lets the test see that LibExit
    // destroyed both.
    QPointer<QSoundEffect> efeito = efeitos.front();

    EXPECT_EQ(module::LibExit(), 0);
    EXPECT_TRUE(dono.isNull());
    EXPECT_TRUE(efeito.isNull());
    EXPECT_EQ(ui::soundEffectsOwner(), nullptr);
    EXPECT_TRUE(qApp->findChildren<QSoundEffect*>().isEmpty());
}

// The host unloads the module while a label run is printing: LibExit lets the run finish the
// label in hand (serving its calls to the screen meanwhile), stops it there, and only then
// releases the module's objects.
TEST_F(ModuleTest, LibExitStopsARunningLabelRunAfterItsLabelAndWaitsForIt)
{
    qputenv("ClientName", "ESTACAO01");
    module::DBSync(host->handle());
    test::ImpressoraRede impressora;
    // The counters are atomic because the test reads them while the run updates them.
    struct Contador : labels::ObservadorExecucao {
        void etiquetaConcluida(int, int) override { ++concluidas; }
        void fim() override { ++fins; }
        std::atomic<int> concluidas{0};
        std::atomic<int> fins{0};
    };
    auto observador = std::make_shared<Contador>();
    labels::TEtiqueta e = test::caixaDemonstracao("000000777400", "ESTACAO01", impressora.destino());
    // Fifty labels keep the run going long enough for LibExit to arrive in the middle of it.
    e.qtdEtiquetas = 50;
    auto run = labels::TGeraEtiquetaTesteira::CriarEtq(e, observador);
    // Waits for the first finished label so that LibExit falls during printing.
    ASSERT_TRUE(test::waitUntil([&] { return observador->concluidas >= 1; }, 20000));
    EXPECT_EQ(module::LibExit(), 0);
    EXPECT_TRUE(run->processoTerminado()) << "the run outlived the module";
    EXPECT_EQ(observador->fins, 1);
    const int feitas = observador->concluidas;
    EXPECT_LT(feitas, 50);
    // Each finished label must have a box number, and the printer must receive one ^XZ per
    // finished label.
    EXPECT_EQ(run->numerosCaixa().size(), static_cast<std::size_t>(feitas)) << "every label started was finished";
    EXPECT_TRUE(test::waitUntil([&] { return impressora.recebido.count("^XZ") == feitas; }));
}

// In the module, an error that ends a label run opens the error dialog, while the run waits.
TEST_F(ModuleTest, AnErrorThatEndsALabelRunOpensTheErrorDialog)
{
    qputenv("ClientName", "ESTACAO01");
    module::DBSync(host->handle());
    // Renaming the layout table makes the run fail. The modal handler waits up to 20 s because the
    // error comes from inside the run.
    database.superuser()->run("ALTER TABLE zelor_ven.layout_exp RENAME TO layout_exp_fora");
    test::ImpressoraRede impressora;
    QString shown, technical;
    onNextModal([&](QWidget* modal) {
        if (modal == module::F_Erro()) {
            shown = module::F_Erro()->Memo1->toPlainText();
            technical = module::F_Erro()->sMensagemTecnica;
        }
        modal->close();
    }, 20000);
    auto run = labels::TGeraEtiquetaTesteira::CriarEtq(test::caixaDemonstracao("000000777410", "ESTACAO01", impressora.destino()));
    ASSERT_TRUE(test::waitUntil([&] { return run->processoTerminado(); }, 20000));
    EXPECT_FALSE(shown.isEmpty()) << "the error dialog showed the error";
    EXPECT_TRUE(technical.contains("layout_exp")) << technical.toStdString();
    // A run ended by an error reports a false validation result.
    EXPECT_FALSE(run->retornoValidacaoTesteira());
}

TEST_F(ModuleTest, BeforeTheHostBindsItAStatementOpensTheModulesOwnPreparedConnection)
{
    // Undoes SetUp's binding. BlocoCarga then creates the module's objects with no host session,
    // so Database1 starts unconnected.
    module::LibExit();
    db::connections().clear();
    module::BlocoCarga();  // loaded, not bound
    auto& database1 = module::DataModule_Library()->Database1;
    EXPECT_FALSE(database1.Connected());
    // SERVER NAME holds a connection string, and the user and password come from their own
    // parameters.
    database1.setParam("SERVER NAME", database.conninfo("OPERADOR2", ""));
    database1.setParam("USER NAME", "OPERADOR2");
    database1.setParam("PASSWORD", "senha2");
    database1.setParam("DEFAULT COMPANY", "1");
    // This query is given no connection, so it opens the module's own connection from Database1's
    // parameters on first use.
    db::Query q;
    q.setSql("SELECT session_user AS u, current_user AS r, zelor.pkg_zelor_get_empresa() AS e, current_setting('datestyle') AS d");
    q.open();
    EXPECT_EQ(q.field("u").toString(), "OPERADOR2");
    // session_user is the operator and current_user is the working role, so the connection changed
    // role after login. The company must be 1 and the date style "ISO, DMY".
    EXPECT_EQ(q.field("r").toString(), "zelor_user");
    EXPECT_EQ(q.field("e").toInteger(), 1);
    EXPECT_EQ(q.field("d").toString(), "ISO, DMY");

    // The working role no longer sees the session's own start time; the session rows work.
    db::Query lista;
    // The statement is written in upper case, and the column reads back under its lower-case name.
    lista.setSql("INSERT INTO ZELOR.CLAUSULA_IN ( CHAVE , CARACTER ) VALUES ( 7 , 'D' )");
    lista.execute();
    db::Query le;
    le.setSql("SELECT CARACTER FROM ZELOR.CLAUSULA_IN WHERE CHAVE = 7");
    le.open();
    EXPECT_EQ(le.field("caracter").toString(), "D");
}

// The server named as a URI (as a pair's stations are configured, every node listed): the user and
// password of the module's settings go with it, and the connection is the URI's.
TEST_F(ModuleTest, TheModulesOwnConnectionTakesAServerNamedAsAUriWithTheUserOfItsSettings)
{
    module::LibExit();
    db::connections().clear();
    module::BlocoCarga();
    auto& database1 = module::DataModule_Library()->Database1;
    // The URI lists the same node twice; target_session_attrs=read-write asks libpq for a node
    // that accepts writes.
    database1.setParam("SERVER NAME", "postgresql://127.0.0.1:" + test::TestDatabase::port() + "," + "127.0.0.1:" +
                                          test::TestDatabase::port() + "/" + database.name() + "?target_session_attrs=read-write");
    database1.setParam("USER NAME", "OPERADOR2");
    database1.setParam("PASSWORD", "senha2");
    database1.setParam("DEFAULT COMPANY", "1");
    db::Query q;
    q.setSql("SELECT session_user AS u, current_database() AS b, CASE WHEN inet_server_addr() IS NULL THEN 'socket' ELSE 'tcp' END AS via");
    q.open();
    EXPECT_EQ(q.field("u").toString(), "OPERADOR2");
    EXPECT_EQ(q.field("b").toString(), database.name());
    // "tcp" shows the URI's host was used rather than a local socket.
    EXPECT_EQ(q.field("via").toString(), "tcp");
    // The registry entry for the module's database must keep the host and port lists exactly as
    // the URI gave them.
    const auto conexao = db::connections().get(db::kDataBase);
    EXPECT_EQ(conexao->host(), "127.0.0.1,127.0.0.1") << "the whole list, not the node reached";
    EXPECT_EQ(conexao->port(), test::TestDatabase::port() + "," + test::TestDatabase::port());
}

class ErrorDialogTest : public ModuleTest {
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // Bound here so that F_Erro and the database lookups it uses exist in every test of this
        // fixture.
        module::DBSync(host->handle());
    }
};

TEST_F(ErrorDialogTest, ShowsTheDatabasesOperatorTextAndCopiesTheTechnicalInformation)
{
    QString shown;
    onNextModal([&](QWidget*) {
        shown = module::F_Erro()->Memo1->toPlainText();
        // Clicking SpeedButton1 must end the modal, or Translate would not return.
        module::F_Erro()->SpeedButton1->click();
    });
    // A duplicate-key error on this constraint must be shown to the operator as the database's
    // matching message.
    module::F_Erro()->Translate(db::DbError("duplicate key value violates unique constraint \"lote_entrada_numero_caixa\""));
    EXPECT_EQ(shown, "Registro já cadastrado. Verifique se a operação já foi realizada.");

    module::F_Erro()->Memo1->setPlainText("Primeira linha\nSegunda linha");
    module::F_Erro()->sMensagemTecnica = "ERRO TÉCNICO";
    module::F_Erro()->Copiarinformaestcnicas1Click();
    // The copy puts the shown and the technical text under their headers, with a blank line
    // between them and a newline at the end.
    EXPECT_EQ(QApplication::clipboard()->text(),
              "****** Mensagem Exibida ******\nPrimeira linha\nSegunda linha\n\n****** Mensagem Técnica ******\nERRO TÉCNICO\n");
}

TEST_F(ErrorDialogTest, WhenTheTranslationFailsTheRawTextIsShown)
{
    // With Database1 closed and no connector registered, the operator text cannot be looked up, so
    // the raw message must be shown.
    module::DataModule_Library()->Database1.close();
    db::connections().setConnector(db::kDataBase, nullptr);
    QString shown;
    onNextModal([&](QWidget*) {
        shown = module::F_Erro()->Memo1->toPlainText();
        module::F_Erro()->accept();
    });
    module::F_Erro()->Translate(std::runtime_error("server closed the connection unexpectedly"));
    EXPECT_EQ(shown, "server closed the connection unexpectedly");
}

TEST_F(ErrorDialogTest, AccountingErrorsListTheInconsistenciesAndLeaveTheTableEmpty)
{
    db::Query add(host);
    // One inconsistency is added in this session so the accounting path has a row to list.
    add.setSql("SELECT zelor_fis.pkg_inconsistencia_contabil_adiciona(1, localtimestamp(0), 'NF 123', 'NFE', '4567', 'Conta não parametrizada')");
    add.open();
    int rows = -1;
    bool errorDialog = false;
    onNextModal([&](QWidget* w) {
        auto* form = qobject_cast<module::TF_ProcessarContabilizacaoInconsistencia*>(w);
        errorDialog = w == module::F_Erro();
        if (form) rows = form->grid->rowCount();
        w->close();
    });
    // An error holding CTB_ONLINE in upper case opens the inconsistency form instead of the error
    // dialog. The form must list one row, and the table must be empty afterwards.
    module::F_Erro()->Translate(std::runtime_error("ORA-20001: CTB_ONLINE erro na contabilização"));
    EXPECT_EQ(rows, 1);
    EXPECT_FALSE(errorDialog);
    EXPECT_EQ(count("SELECT count(*) FROM zelor_fis.inconsistencia_contabilizacao"), 0);

    // Lower case is an ordinary error.
    QString shown;
    onNextModal([&](QWidget*) {
        shown = module::F_Erro()->Memo1->toPlainText();
        module::F_Erro()->accept();
    });
    module::F_Erro()->Translate(std::runtime_error("ctb_online"));
    EXPECT_EQ(shown, "ctb_online");
}

// The accounting path runs inside the handler of a caught error: when it fails itself, its error
// is shown like any other, the clean-up still runs and nothing escapes into the event loop.
TEST_F(ErrorDialogTest, AFailingAccountingPathIsShownAndNothingEscapes)
{
    db::Query add(host);
    add.setSql("SELECT zelor_fis.pkg_inconsistencia_contabil_adiciona(1, localtimestamp(0), 'NF 123', 'NFE', '4567', 'Conta não parametrizada')");
    add.open();
    // Without execute permission on this function, the accounting path fails inside the handler
    // that is already handling an error.
    database.superuser()->run(
        "REVOKE EXECUTE ON FUNCTION zelor_fis.pkg_inconsistencia_contabil_grava_inconsistencia() FROM PUBLIC, zelor_user");
    QString shown;
    bool errorDialog = false;
    onNextModal([&](QWidget* w) {
        errorDialog = w == module::F_Erro();
        shown = module::F_Erro()->Memo1->toPlainText();
        w->close();
    });
    // guarded runs the lambda and handles what it throws; the test requires that nothing escapes
    // it.
    EXPECT_NO_THROW(ui::guarded([] { throw std::runtime_error("ORA-20001: CTB_ONLINE erro na contabilização"); }));
    EXPECT_TRUE(errorDialog);
    // The permission error is translated for the operator, and the raw text is kept as the
    // technical message.
    EXPECT_EQ(shown, "Usuário sem permissão para esta operação.");
    EXPECT_TRUE(module::F_Erro()->sMensagemTecnica.contains("permission denied")) << module::F_Erro()->sMensagemTecnica.toStdString();
    db::Query pendentes(host);
    // current_setting with missing_ok returns null for a setting never made, and coalesce turns
    // that into "". So an empty result means no pending value was left behind.
    pendentes.setSql("SELECT coalesce(current_setting('pkg_inconsistencia_contabil.v_pendentes', true), '') AS v");
    pendentes.open();
    EXPECT_EQ(pendentes.field("v").toString(), "") << "the clean-up ran";
}

TEST_F(ErrorDialogTest, AnEmptyInconsistencyListShowsNothing)
{
    bool anything = false;
    // failIfNone is false: no modal within 300 ms is the expected outcome.
    onNextModal([&](QWidget* w) { anything = true; w->close(); }, 300, /*failIfNone=*/false);
    module::F_Erro()->Translate(std::runtime_error("CTB_ONLINE"));
    // Waits 400 ms, past the watcher's 300 ms, so that a dialog appearing late would have been
    // seen.
    zelor::test::waitUntil([] { return false; }, 400);
    EXPECT_FALSE(anything);
}

TEST_F(ErrorDialogTest, TheInconsistencyListPrintsToAPdfWithoutAPrinter)
{
    db::Query add(host);
    // The row is added and written in the same statement, so reabreInconsistencias finds exactly
    // one.
    add.setSql("SELECT zelor_fis.pkg_inconsistencia_contabil_adiciona(1, '15/12/2026', 'NF 9', 'NFE', '77', 'Centro de custo inválido <x>'),"
               " zelor_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
    add.open();
    module::TF_ProcessarContabilizacaoInconsistencia form;
    ASSERT_EQ(form.reabreInconsistencias(), 1);
    EXPECT_EQ(form.sEmpresaContabil, "FRIGORÍFICO VALE VERDE LTDA");
    EXPECT_TRUE(form.sPeriodoContabil.contains(" a "));
    const QString html = form.RelatorioHtml();
    EXPECT_TRUE(html.contains("Relação Inconsistências Contabilização"));
    // The description must be HTML-escaped in the report.
    EXPECT_TRUE(html.contains("Centro de custo inválido &lt;x&gt;"));
    EXPECT_TRUE(html.contains("15/12/2026"));
    // B_ImprimeClick returns the path of the PDF it wrote; more than 1000 bytes shows that it has
    // content.
    const QString pdf = form.B_ImprimeClick();
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    QFile::remove(pdf);
}

TEST(BaseFormTest, EnterMovesOnEscapeFollowsSairAndGridsWrap)
{
    ui::TF_Single_Form5 form;
    auto* first = new QLineEdit(&form);
    auto* second = new QLineEdit(&form);
    auto* memo = new QPlainTextEdit(&form);
    auto* grid = new QTableView(&form);
    QStandardItemModel model(2, 3);
    grid->setModel(&model);
    for (QWidget* w : {static_cast<QWidget*>(first), static_cast<QWidget*>(second), static_cast<QWidget*>(memo),
                       static_cast<QWidget*>(grid)})
        form.corpo->addWidget(w);
    form.show();
    QApplication::setActiveWindow(&form);

    first->setFocus();
    // Return in a line edit moves the focus to the next widget.
    pressKey(first, Qt::Key_Return);
    EXPECT_TRUE(second->hasFocus());

    memo->setFocus();
    // In a multi-line editor, Return stays as typed text and the focus does not move.
    pressKey(memo, Qt::Key_Return);
    EXPECT_TRUE(memo->hasFocus());
    EXPECT_EQ(memo->toPlainText(), "\n");

    grid->setFocus();
    grid->setCurrentIndex(model.index(1, 2));
    // Return on the last column of a grid wraps to column 0 of the same row.
    pressKey(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex(), model.index(1, 0));

    form.B_Sair->setEnabled(false);
    // Sair1 is the action that Escape triggers. It does nothing while B_Sair is disabled and
    // closes the form once B_Sair is enabled.
    form.Sair1->trigger();
    EXPECT_TRUE(form.isVisible()) << "Esc must do what the disabled Sair does: nothing";
    form.B_Sair->setEnabled(true);
    form.Sair1->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST(HabilitaControlesTest, LocksTextEditsReadOnlyAndDisablesTheRest)
{
    QWidget area;
    auto* edit = new QLineEdit(&area);
    auto* button = new QPushButton("x", &area);
    auto* inner = new QWidget(&area);
    auto* innerEdit = new QLineEdit(inner);
    auto* combo = new QComboBox(inner);
    combo->setEditable(true);
    auto* spin = new QSpinBox(inner);
    auto* label = new QLabel("rótulo", &area);

    // With false, text edits become read-only but stay enabled. Buttons, combo boxes and spin
    // boxes are disabled, nested ones included, and labels stay enabled.
    ui::HabilitaControles(&area, false);
    EXPECT_TRUE(edit->isEnabled());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(innerEdit->isReadOnly());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    // An editable combo's own line edit is left writable; the combo is disabled as a whole
    // instead.
    EXPECT_FALSE(combo->lineEdit()->isReadOnly()) << "a combo box's own editor is not the form's";
    EXPECT_FALSE(spin->isEnabled());
    EXPECT_TRUE(label->isEnabled());

    // With true, every change made by the false call is undone.
    ui::HabilitaControles(&area, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(innerEdit->isReadOnly());
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(spin->isEnabled());
}

}  // namespace
