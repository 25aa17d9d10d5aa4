/*
 * Implements the operator prompts with Qt dialogs. Each method logs the text and converts it to
 * QString on the calling thread. It then gives runOnGuiThread a lambda that captures locals by
 * reference, and reads the answer from those locals once the call returns. The captures rely on
 * runOnGuiThread having run the lambda before it returns, since the caller waits.
 */
#include "ui/QtOperatorPrompts.h"

#include "dialogs/TF_ImpressaoEtiquetasMensagem.h"
#include "core/GuiThread.h"
#include "ui/Guarded.h"
#include "ui/SoundPlayer.h"
#include "ui/TF_MensagemPadrao.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace zelor::ui {

namespace {
// The bytes are copied by length, so the view need not end in a null; they are read as UTF-8.
QString q(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every message the operator is shown goes to the log too: IT reads there what the station said
// (a printer that refused, a database error) after the operator closed the box.
void registra(const char* tipo, std::string_view text)
{
    // %.*s prints exactly text.size() bytes, because a string_view may not be null-terminated.
    qInfo("mensagem ao operador (%s): %.*s", tipo, static_cast<int>(text.size()), text.data());
}
}  // namespace

void QtOperatorPrompts::standardMessage(std::string_view text, int fontSize, bool errorSound)
{
    registra("padrão", text);
    const QString t = q(text);
    runOnGuiThread([&] { ExibeMensagemPadrao(t, fontSize, errorSound); });
}

OperatorPrompts::LabelButton QtOperatorPrompts::labelMessage(const LabelMessage& message)
{
    // Only the panel text is logged; a label message without one leaves no log line.
    if (message.panelText) registra("etiqueta", *message.panelText);
    LabelButton answer = LabelButton::Ok;
    runOnGuiThread([&] {
        // The dialog comes back by reference and only the optional fields present are set. An
        // absent top label, text, font size or colour keeps whatever the dialog already holds. The
        // three buttons and resultado are set on every call.
        auto& dialog = dialogs::F_ImpressaoEtiquetasMensagem();
        if (message.topLabel) dialog.setTopLabel(q(*message.topLabel));
        if (message.panelText) dialog.setPanelText(q(*message.panelText));
        if (message.panelFontSize) dialog.setPanelFontSize(*message.panelFontSize);
        if (message.panelFontColor) dialog.setPanelFontColor(QColor::fromRgb(*message.panelFontColor));
        dialog.SpeedButton1->setVisible(message.showOk);
        dialog.SpeedButton2->setVisible(message.showYes);
        dialog.SpeedButton3->setVisible(message.showNo);
        // Reset so the answer reflects only this showing. Any value that is neither Sim nor Ok is
        // read as No.
        dialog.resultado = 0;
        dialog.exec();
        answer = dialog.resultado == dialogs::TF_ImpressaoEtiquetasMensagem::Sim ? LabelButton::Yes
                 : dialog.resultado == dialogs::TF_ImpressaoEtiquetasMensagem::Ok ? LabelButton::Ok
                                                                                 : LabelButton::No;
    });
    return answer;
}

OperatorPrompts::BoxAnswer QtOperatorPrompts::messageBox(BoxKind kind, std::string_view text, BoxButtons buttons,
                                                         std::string_view caption)
{
    registra(kind == BoxKind::Error ? "erro" : kind == BoxKind::Warning ? "aviso" : "informação", text);
    BoxAnswer answer = BoxAnswer::Ok;
    const QString t = q(text);
    // An empty caption falls back to the application's display name.
    const QString title = caption.empty() ? QApplication::applicationDisplayName() : q(caption);
    runOnGuiThread([&] {
        QMessageBox box(kind == BoxKind::Error     ? QMessageBox::Critical
                        : kind == BoxKind::Warning ? QMessageBox::Warning
                                                   : QMessageBox::Information,
                        title, t, QMessageBox::NoButton, QApplication::activeWindow());
        // The buttons are added by hand with translated captions, and the answer compares the
        // clicked button pointer, not its role.
        QPushButton* ok = box.addButton(QCoreApplication::translate("zelor::ui::QtOperatorPrompts", "OK"), QMessageBox::AcceptRole);
        QPushButton* cancel = nullptr;
        if (buttons == BoxButtons::OkCancel) cancel = box.addButton(QCoreApplication::translate("zelor::ui::QtOperatorPrompts", "Cancelar"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        // Escape or closing the window clicks Cancel when it exists, else OK. So with OK alone,
        // every way of closing answers Ok.
        box.setEscapeButton(cancel ? cancel : ok);
        box.exec();
        // Anything other than the OK button, Cancel included, gives Cancel.
        answer = box.clickedButton() == ok ? BoxAnswer::Ok : BoxAnswer::Cancel;
    });
    return answer;
}

bool QtOperatorPrompts::askYesNo(std::string_view text)
{
    registra("pergunta", text);
    bool yes = false;
    const QString t = q(text);
    runOnGuiThread([&] {
        QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), t, QMessageBox::NoButton,
                        QApplication::activeWindow());
        QPushButton* sim = box.addButton(QCoreApplication::translate("zelor::ui::QtOperatorPrompts", "&Sim"), QMessageBox::YesRole);
        QPushButton* nao = box.addButton(QCoreApplication::translate("zelor::ui::QtOperatorPrompts", "&Não"), QMessageBox::NoRole);
        box.setDefaultButton(sim);
        // Escape or closing answers No; yes is true only when Sim was clicked.
        box.setEscapeButton(nao);
        box.exec();
        yes = box.clickedButton() == sim;
    });
    return yes;
}

void QtOperatorPrompts::unexpectedError(const std::exception& error)
{
    // With no error handler installed, the base class's handling runs directly, without switching
    // threads.
    if (!hasErrorHandler()) {
        OperatorPrompts::unexpectedError(error);
        return;
    }
    // The caller waits, so the error it holds stays alive while the dialog shows it.
    runOnGuiThread([&] { handleUnexpectedError(error); });
}

void QtOperatorPrompts::playSound(Sound sound)
{
    runOnGuiThread([&] {
        // Error and Alert share the error sound. playSoundOrBeep beeps when the file is missing or
        // cannot play, so making a sound never fails the caller.
        switch (sound) {
        case Sound::Error:
        case Sound::Alert:
            playSoundOrBeep(stationSoundFile(kErrorSound));
            break;
        case Sound::Confirmation:
            playSoundOrBeep(stationSoundFile(kConfirmationSound));
            break;
        case Sound::Beep:
            soundPlayer().beep();
            break;
        }
    });
}

}  // namespace zelor::ui
