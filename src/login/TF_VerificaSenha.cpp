/*
 * Two login dialogs that check a typed user name and password against the database through a
 * private connection's conecta. Each fills the user field from U_ZELOR::UsuarioBanco whenever it
 * is shown, lower-cases the password as it is typed and upper-cases the name before sending it.
 * TF_VerificaSenha accepts only when the connection succeeds; otherwise it shows an error and
 * waits for another try. TF_LoginLiberacaoPesagemDesossa accepts either way and leaves the outcome
 * in Conected and Username for its caller.
 */
#include "login/TF_VerificaSenha.h"

#include "core/OperatorPrompts.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace zelor::login {

// textEdited fires only for the user's own edits, not for setText, so the setText inside the
// handler does not call it again. The caret is saved because setText moves it to the end: typing
// "A" at position 2 of "abc" gives "abAc", stored as "abac" with the caret at 3.
void senhaEmMinusculas(QLineEdit* campo)
{
    campo->setEchoMode(QLineEdit::Password);
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString& t) {
        const int caret = campo->cursorPosition();
        campo->setText(t.toLower());
        campo->setCursorPosition(caret);
    });
}

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : ui::TFilter5(parent)
{
    setObjectName("F_VerificaSenha");
    setWindowTitle(tr("Login"));
    Query1.setSql("SELECT /*PRG #4760*/ * FROM DUAL");
    texto_ = new QLabel(tr("Digite o nome do usuário e a senha"), this);
    Usuario = new QLineEdit(this);
    Usuario->setObjectName("Usuario");
    Senha = new QLineEdit(this);
    Senha->setObjectName("Senha");
    senhaEmMinusculas(Senha);
    auto* form = new QFormLayout;
    form->addRow(texto_);
    form->addRow(tr("Usuário"), Usuario);
    form->addRow(tr("Senha"), Senha);
    body->addLayout(form);
    // Filters the two fields so that Enter and Escape are caught before the line edits handle
    // them.
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    // Leaving the user field upper-cases it.
    connect(Usuario, &QLineEdit::editingFinished, this, [this] { Usuario->setText(Usuario->text().toUpper()); });
}

void TF_VerificaSenha::showEvent(QShowEvent* event)
{
    ui::TFilter5::showEvent(event);
    // The name is read on every show, so a dialog that is opened again picks up the current
    // session user.
    ui::guarded([this] { Usuario->setText(QString::fromStdString(U_ZELOR::UsuarioBanco())); });
    // Cleared on each show so that a success from an earlier opening is not carried into this one.
    Conectou = false;
    if (Senha->isEnabled()) Senha->setFocus();
}

// Enter in Usuario moves to Senha. Escape in either field, or Enter in Senha, clicks SpeedButton2,
// which runs the password test. Returning true consumes the key; every other event goes to the
// base filter.
bool TF_VerificaSenha::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == Usuario || watched == Senha)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (watched == Usuario && enter) {
            Senha->setFocus();
            return true;
        }
        if (enter || key == Qt::Key_Escape) {
            SpeedButton2->click();
            return true;
        }
    }
    return ui::TFilter5::eventFilter(watched, event);
}

void TF_VerificaSenha::SpeedButton2Click()
{
    bool conectou = false;
    try {
        Query1.open();  // the module's database is connected before its server is used
        // The name is upper-cased here as well, because the editingFinished handler may not have
        // run yet when Enter triggers the test.
        conectou = Database_Login.conecta(Usuario->text().toUpper(), Senha->text());
    } catch (const std::exception&) {
        conectou = false;  // any failure leaves the password unconfirmed
    }
    // The member is set only after the attempt, so a thrown failure leaves it false.
    Conectou = conectou;
    if (Conectou) {
        accept();
        return;
    }
    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, tr("Senha e usuário não combinam !").toStdString(),
                                 OperatorPrompts::BoxButtons::Ok);
    // Focus goes back to the password so the operator can retype it without reaching for the
    // mouse.
    Senha->setFocus();
}

void TF_VerificaSenha::SpeedButton1Click()
{
    Conectou = false;
    reject();
}

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : ui::TFilter5(parent)
{
    setObjectName("F_LoginLiberacaoPesagemDesossa");
    setWindowTitle(tr("Login para Liberação"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName("Edit2");
    senhaEmMinusculas(Edit2);
    auto* form = new QFormLayout;
    form->addRow(new QLabel(tr("Digite o nome e a Senha do Usuário"), this));
    form->addRow(tr("Usuário"), Edit1);
    form->addRow(tr("Senha"), Edit2);
    body->addLayout(form);
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* event)
{
    ui::TFilter5::showEvent(event);
    // The field is only filled in. A supervisor may type another name over it before confirming.
    ui::guarded([this] { Edit1->setText(QString::fromStdString(U_ZELOR::UsuarioBanco())); });
    Edit2->setFocus();
}

// This dialog has no event filter, so Enter and Escape act only when the focused field passes the
// key up to the dialog.
void TF_LoginLiberacaoPesagemDesossa::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        SpeedButton2->click();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        SpeedButton1->click();
        return;
    }
    ui::TFilter5::keyPressEvent(event);
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click()
{
    // Database users are upper case, as the password check and the station login send them.
    const QString usuario = Edit1->text().toUpper();
    Conected = Database_Login.conecta(usuario, Edit2->text());
    // Username stays empty on failure, so a caller that checks only Username still sees no login.
    Username = Conected ? usuario : QString();
    // The dialog accepts whatever the result; the caller reads Conected to tell success from
    // failure.
    accept();
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click()
{
    // Cancelling drops any connection an earlier confirm may have opened.
    Database_Login.desconecta();
    reject();
}

}  // namespace zelor::login
