/*
 * Drives the station login screens as an operator would: each test registers an operator's session
 * with `entra`, builds a form, shows it, then picks lines, types keys and clicks buttons through
 * Qt widgets. The fixture's `TestDatabase` supplies the users and tables, and
 * `RecordingOperatorPrompts` collects every message shown, so tests compare the exact texts
 * instead of closing boxes. `entra` also sets the workstation name, and every test calls it before
 * building a form. `TearDown` empties the connection registry, so no session carries over into the
 * next test.
 */
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "login/ConexaoPrivada.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "login/TF_VerificaSenha.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace zelor;
using login::TF_ImpressaoEtiquetasLogin;
using Kind = test::RecordingOperatorPrompts::Kind;

namespace {

// Sets an environment variable for one test and puts back what was there.
class AmbienteTemporario {
public:
    // `qgetenv` returns an empty array both for an unset variable and for one set to empty.
    // `tinha_` keeps the two cases apart, so the destructor can bring back either one.
    AmbienteTemporario(const char* nome, const QByteArray& valor)
        : nome_(nome), tinha_(qEnvironmentVariableIsSet(nome)), anterior_(qgetenv(nome))
    {
        qputenv(nome, valor);
    }
    ~AmbienteTemporario()
    {
        // An unset variable is unset again rather than left set to empty. Otherwise a later test
        // would read an empty workstation name or password where there was none.
        if (tinha_) qputenv(nome_, anterior_);
        else qunsetenv(nome_);
    }
    // Copying is blocked so that each variable is restored exactly once.
    AmbienteTemporario(const AmbienteTemporario&) = delete;
    AmbienteTemporario& operator=(const AmbienteTemporario&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object. Every use here passes a
    // string literal.
    const char* nome_;
    bool tinha_;
    QByteArray anterior_;
};

class LoginTest : public ::testing::Test {
protected:
    // `ClientName` is set directly and is not restored, so every later form reads ESTACAO01 unless
    // an `AmbienteTemporario` overrides it.
    void entra(const std::string& usuario, const std::string& senha)
    {
        qputenv("ClientName", "ESTACAO01");
        db::connections().add(db::kDataBase, database.operatorSession(usuario, senha));
    }
    // Clearing here keeps one test's sessions and registered connections from being found by the
    // next.
    void TearDown() override { db::connections().clear(); }

    // Collects the production lines offered to the operator, in the order the combo holds them.
    QStringList linhas(TF_ImpressaoEtiquetasLogin& form)
    {
        QStringList l;
        for (int i = 0; i < form.DBLookupComboBox2->count(); ++i) l << form.DBLookupComboBox2->itemText(i);
        return l;
    }
    void escolhe(TF_ImpressaoEtiquetasLogin& form, const QString& linha)
    {
        // `ASSERT_GE` in a void helper returns only from the helper. The test goes on, but it is
        // already marked failed, with the missing line's name in the message.
        const int i = form.DBLookupComboBox2->findText(linha);
        ASSERT_GE(i, 0) << linha.toStdString();
        form.DBLookupComboBox2->setCurrentIndex(i);
    }
    // Sends one key press per character with key code 0 and the character as text. The input
    // passes through the widget's key handling, unlike `setText`, so filters such as lowercasing
    // apply: typing "SENHA1" leaves "senha1".
    void digita(QWidget* campo, const QString& texto)
    {
        campo->setFocus();
        for (QChar c : texto) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(campo, &press);
        }
    }
    // Runs the query on the registered connection and returns row 0, column 0 as text, for example
    // "0" for an empty `count(*)`.
    std::string valor(const std::string& sql)
    {
        db::Query q;
        q.setSql(sql);
        q.open();
        return q.result().value(0, 0).toString();
    }

    test::TestDatabase database;
    // Records each message as it is shown, with its kind, text, font size and sound, instead of
    // showing it.
    test::RecordingOperatorPrompts prompts;
};

TEST_F(LoginTest, TheDeboningOnlyOperatorSeesOnlyDeboningLines)
{
    entra("OPERADOR2", "senha2");
    TF_ImpressaoEtiquetasLogin form;
    form.show();
    EXPECT_EQ(linhas(form), (QStringList{"Desossa 1", "Desossa 2 - Etapas"}));
    EXPECT_EQ(form.Edit1->text(), "OPERADOR2");
    // `v_origem` "D" and the deboning lines follow from OPERADOR2's line rights. The printer port
    // comes from ESTACAO01's device settings.
    EXPECT_EQ(form.v_origem, "D");
    EXPECT_EQ(form.ComboBox1->currentText(), "tcp://127.0.0.1:9100") << "the workstation's printer port";
    EXPECT_TRUE(form.parametroPeriferico.Parametrizado);

    // With a second operator's session registered, a new form offers all four lines.
    entra("OPERADOR1", "senha1");
    TF_ImpressaoEtiquetasLogin all;
    all.show();
    EXPECT_EQ(linhas(all), (QStringList{"Desossa 1", "Desossa 2 - Etapas", "Desossa 3 - Pallets e lotes", "Tendal"}));
}

// A workstation name without device settings would open with a blank printer port: the operator
// is told that the workstation is not configured; a registered one opens without a word.
TEST_F(LoginTest, AWorkstationWithoutSettingsIsReportedAsNotConfigured)
{
    entra("OPERADOR1", "senha1");
    {
        // Only the form inside this block sees ESTACAO99. After the block ESTACAO01 is back, so
        // `registrada` loads its settings.
        AmbienteTemporario nome("ClientName", "ESTACAO99");
        TF_ImpressaoEtiquetasLogin form;
        form.show();
        EXPECT_EQ(prompts.texts(Kind::Box),
                  std::vector<std::string>{"A estação \"ESTACAO99\" não está configurada: não há parâmetros de balança e impressora para ela nesta empresa. Chame o TI."});
    }
    TF_ImpressaoEtiquetasLogin registrada;
    registrada.show();
    // Still one box: the registered workstation added no message to the one from ESTACAO99.
    EXPECT_EQ(prompts.texts(Kind::Box).size(), 1u);
    EXPECT_EQ(registrada.ComboBox1->currentText(), "tcp://127.0.0.1:9100");
}

// The port typed is stored only once the password is confirmed.
TEST_F(LoginTest, AWrongPasswordKeepsTheFormOpenAndThePrinterPortAsItWas)
{
    entra("OPERADOR1", "senha1");
    TF_ImpressaoEtiquetasLogin form;
    form.show();
    form.ComboBox1->setEditText("LPT2");
    digita(form.Edit2, "errada");
    form.SpeedButton2->click();
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{"Senha e usuário não combinam !"});
    EXPECT_TRUE(form.isVisible());
    // Row 1 still holds the old port and the change table has no rows, so the edited "LPT2" was
    // neither saved nor logged.
    EXPECT_EQ(valor("SELECT porta_impressora_1 FROM zelor_pcp.parametro_balanca WHERE id_parametro_balanca = 1"),
              "tcp://127.0.0.1:9100");
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.parametro_balanca_porta_alteracao"), "0");
}

TEST_F(LoginTest, AnUpperCasePasswordIsTestedInLowerCaseAndOpensTheProductionWindow)
{
    entra("OPERADOR1", "senha1");
    TF_ImpressaoEtiquetasLogin form;
    form.show();
    escolhe(form, "Desossa 1");
    digita(form.Edit2, "SENHA1");
    EXPECT_EQ(form.Edit2->text(), "senha1");
    QString title;
    // The handler is armed before the click because the production window opens modally and the
    // click does not return until it is closed.
    test::onNextModal([&](QWidget* w) {
        title = w->windowTitle();
        w->close();
    });
    form.SpeedButton2->click();
    EXPECT_EQ(title, "Saída da Produção");
    EXPECT_TRUE(prompts.prompts().empty());
    EXPECT_FALSE(form.isVisible()) << "closing the screen closes the login";
    // Once the production window closes, the form's reference to it is null and the form itself is
    // hidden.
    EXPECT_TRUE(form.F_ImpressaoEtiquetas.isNull());
    EXPECT_TRUE(form.Q_DireitosUsuarioEstorno.isOpen());
    EXPECT_EQ(form.Q_DireitosUsuarioEstorno.field("tipo_permissao_estorno").toString(), "T");
}

TEST_F(LoginTest, ALineWithoutAnActiveOrderShowsTheLargeMessage)
{
    entra("OPERADOR1", "senha1");
    TF_ImpressaoEtiquetasLogin form;
    form.show();
    escolhe(form, "Tendal");
    digita(form.Edit2, "senha1");
    form.SpeedButton2->click();
    const auto p = prompts.prompts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::Standard);
    EXPECT_EQ(p[0].text, "Não é possível iniciar a pesagem! \nNão existe Ordem de Produção ativa  para a linha 3 - Tendal !");
    EXPECT_EQ(p[0].fontSize, 27);
    EXPECT_TRUE(p[0].errorSound);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(LoginTest, ALineWithStagesShowsTheProcessSelectorWithItsFirstProcess)
{
    entra("OPERADOR1", "senha1");
    TF_ImpressaoEtiquetasLogin form;
    form.show();
    escolhe(form, "Desossa 2 - Etapas");
    EXPECT_TRUE(form.cmbProcessos->isVisible());
    // A line with stages shows the process combo with its 3 processes and the first one selected.
    // Choosing a line without stages hides the combo again.
    EXPECT_EQ(form.cmbProcessos->currentText(), "Desossa primária");
    EXPECT_EQ(form.cmbProcessos->count(), 3);
    escolhe(form, "Desossa 1");
    EXPECT_FALSE(form.cmbProcessos->isVisible());
}

TEST_F(LoginTest, WithoutLinesOrWithoutAProductionPlaceTheLoginStops)
{
    entra("OPERADOR3", "senha3");
    // The links are removed after the session exists but before the form is built, so the form
    // finds no line for OPERADOR3.
    database.superuser()->run("DELETE FROM zelor_pcp.usuario_linha_producao WHERE usuario = 'OPERADOR3'");
    TF_ImpressaoEtiquetasLogin semLinha;
    semLinha.show();
    digita(semLinha.Edit2, "senha3");
    semLinha.SpeedButton2->click();
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{"O Usuário sem permissão para esta operação ! "});
    EXPECT_TRUE(semLinha.isVisible());

    entra("OPERADOR1", "senha1");
    // With production by place switched on, choosing a line sets `UsandoLocalProducao`. OPERADOR1
    // has no place, so the login closes. `back()` is used because the earlier half of this test
    // already left a box.
    database.superuser()->run("UPDATE zelor_pcp.parametros SET producao_por_local = 1");
    TF_ImpressaoEtiquetasLogin semLocal;
    semLocal.show();
    escolhe(semLocal, "Desossa 1");
    EXPECT_TRUE(semLocal.UsandoLocalProducao);
    digita(semLocal.Edit2, "senha1");
    semLocal.SpeedButton2->click();
    EXPECT_EQ(prompts.texts(Kind::Box).back(),
              "Nenhhum \"Local de Produção\" cadastrado para o usuário OPERADOR1.\n Informe o Local de Produção nos Parâmetros para continuar !");
    EXPECT_FALSE(semLocal.isVisible());
}

TEST_F(LoginTest, EscapeInThePasswordFieldTestsThePassword)
{
    entra("OPERADOR1", "senha1");
    login::TF_VerificaSenha dialog;
    dialog.show();
    EXPECT_EQ(dialog.Usuario->text(), "OPERADOR1");
    digita(dialog.Senha, "ERRADA");
    // Escape submits the password instead of cancelling the dialog. A wrong password leaves
    // `Conectou` false and adds one box.
    test::pressKey(dialog.Senha, Qt::Key_Escape);
    EXPECT_FALSE(dialog.Conectou);
    EXPECT_TRUE(dialog.isVisible()) << "a wrong password leaves the dialog open";
    EXPECT_EQ(prompts.texts(Kind::Box), std::vector<std::string>{"Senha e usuário não combinam !"});

    dialog.Senha->clear();
    digita(dialog.Senha, "SENHA1");
    test::pressKey(dialog.Senha, Qt::Key_Escape);
    EXPECT_TRUE(dialog.Conectou);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(dialog.Database_Login.conectado()) << "kept until the dialog is released";
}

TEST_F(LoginTest, TheSupervisorReleaseReturnsTheSupervisorsName)
{
    entra("OPERADOR3", "senha3");
    // The release dialog starts with the session user's name. The supervisor's name is typed over
    // it, and Return submits like the button.
    login::TF_LoginLiberacaoPesagemDesossa dialog;
    dialog.show();
    EXPECT_EQ(dialog.Edit1->text(), "OPERADOR3");
    dialog.Edit1->setText("OPERADOR1");
    digita(dialog.Edit2, "senha1");
    test::pressKey(dialog.Edit2, Qt::Key_Return);
    EXPECT_TRUE(dialog.Conected);
    EXPECT_EQ(dialog.Username, "OPERADOR1");

    // A wrong release password closes the dialog without `Conected` and without any prompt.
    login::TF_LoginLiberacaoPesagemDesossa wrong;
    wrong.show();
    digita(wrong.Edit2, "nada");
    wrong.SpeedButton2->click();
    EXPECT_FALSE(wrong.Conected);
    EXPECT_FALSE(wrong.isVisible());
    EXPECT_TRUE(prompts.prompts().empty()) << "no message either way";
}

// libpq fills a password that is not given from PGPASSWORD or the password file; a person who
// types nothing must not pass any of the three password checks on their strength.
TEST_F(LoginTest, AnEmptyPasswordNeverPassesEvenWithPasswordsInTheEnvironment)
{
    entra("OPERADOR1", "senha1");
    QTemporaryFile arquivoSenhas;
    ASSERT_TRUE(arquivoSenhas.open());
    // The wildcard line offers senha1 for any host, database and user. Access is limited to the
    // owner because libpq ignores a password file that others can read.
    arquivoSenhas.write("*:*:*:*:senha1\n");
    arquivoSenhas.flush();
    arquivoSenhas.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    AmbienteTemporario pgpassword("PGPASSWORD", "senha1");
    AmbienteTemporario pgpassfile("PGPASSFILE", arquivoSenhas.fileName().toUtf8());

    TF_ImpressaoEtiquetasLogin form;
    form.show();
    escolhe(form, "Desossa 1");
    // Clicked with the password field left empty.
    form.SpeedButton2->click();
    EXPECT_TRUE(form.isVisible()) << "the station login stays open";
    EXPECT_TRUE(form.F_ImpressaoEtiquetas.isNull());

    login::TF_VerificaSenha verifica;
    verifica.show();
    verifica.SpeedButton2->click();
    EXPECT_FALSE(verifica.Conectou);
    EXPECT_TRUE(verifica.isVisible());
    // One box from the station login and one from `TF_VerificaSenha`; the release dialog adds
    // none.
    EXPECT_EQ(prompts.texts(Kind::Box),
              (std::vector<std::string>{"Senha e usuário não combinam !", "Senha e usuário não combinam !"}));

    login::TF_LoginLiberacaoPesagemDesossa liberacao;
    liberacao.show();
    liberacao.SpeedButton2->click();
    EXPECT_FALSE(liberacao.Conected);
    EXPECT_TRUE(liberacao.Username.isEmpty());

    // A typed password is the only one tried: the environment's right one does not rescue it.
    login::ConexaoPrivada errada("Database_Teste");
    // The right password in PGPASSWORD and in the file does not make a wrong typed one succeed.
    EXPECT_FALSE(errada.conecta("OPERADOR1", "errada"));
    login::ConexaoPrivada certa("Database_Teste2");
    EXPECT_TRUE(certa.conecta("OPERADOR2", "senha2"));
}

TEST_F(LoginTest, TheSupervisorReleaseAcceptsANameTypedInLowerCase)
{
    entra("OPERADOR3", "senha3");
    login::TF_LoginLiberacaoPesagemDesossa dialog;
    dialog.show();
    dialog.Edit1->setText("operador1");
    digita(dialog.Edit2, "senha1");
    dialog.SpeedButton2->click();
    EXPECT_TRUE(dialog.Conected);
    // The name typed in lowercase is confirmed and returned in uppercase.
    EXPECT_EQ(dialog.Username, "OPERADOR1") << "the confirmed user, as the rights tables name it";
}

// The postgres superuser may connect over the socket without a password: such a connection
// opens, but the password was never checked, so it confirms nothing.
TEST_F(LoginTest, AServerThatTrustsTheUserNeverConfirmsAPassword)
{
    entra("OPERADOR1", "senha1");
    login::ConexaoPrivada trust("Database_Teste");
    // The postgres user connects without a password check, so `conecta` returns false and the
    // connection is not left open.
    EXPECT_FALSE(trust.conecta("postgres", "qualquer"));
    EXPECT_FALSE(trust.conectado());
    {
        // While the object lives, its connection is registered under its name; destroying it at
        // the end of the block removes the registration.
        login::ConexaoPrivada certa("Database_Teste");
        EXPECT_TRUE(certa.conecta("OPERADOR2", "senha2"));
        EXPECT_NE(db::connections().find("Database_Teste"), nullptr);
    }
    EXPECT_EQ(db::connections().find("Database_Teste"), nullptr) << "closed when released";
}

}  // namespace
