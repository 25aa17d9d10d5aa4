/*
 * Drives the station's message dialogs and operator prompts offscreen and checks what each shows,
 * which buttons answer what, and what sounds they make. Each test installs a recording sound
 * player and points the sound folder at a temporary directory, with or without an error sound
 * file. onNextModal arms a handler that inspects and dismisses the next modal window while the
 * call under test is blocked in it. Prompts called from a worker thread are checked to open their
 * windows on the user-interface thread while the main thread waits.
 */
#include "core/OperatorPrompts.h"
#include "dialogs/TF_ImpressaoEtiquetasMensagem.h"
#include "support/ModalDriver.h"
#include "support/RecordingSoundPlayer.h"
#include "ui/Guarded.h"
#include "ui/QtOperatorPrompts.h"
#include "ui/TF_MensagemPadrao.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace zelor;
using zelor::test::onNextModal;
using zelor::test::pressKey;
using zelor::test::RecordingSoundPlayer;

namespace {

// A sound folder of its own for each test: empty (the sound file is missing) or with the file.
class SoundFolder {
public:
    explicit SoundFolder(bool withErrorSound)
    {
        if (withErrorSound) {
            // Four bytes are enough: the recording player only checks that the file exists, not
            // what it holds.
            QFile f(dir.filePath("Erro.wav"));
            f.open(QIODevice::WriteOnly);
            f.write("RIFF");
        }
        // The variable stays set until the folder object is destroyed, and the temporary directory
        // is removed with it.
        qputenv("ZELOR_SOUND_DIR", dir.path().toUtf8());
    }
    ~SoundFolder() { qunsetenv("ZELOR_SOUND_DIR"); }
    QString errorSound() const { return dir.filePath("Erro.wav"); }

private:
    QTemporaryDir dir;
};

struct Seen {
    QString text;
    int pointSize = 0;
    // Sim and Nao default to visible, so a modal that is not the standard message fails the tests
    // that expect them hidden.
    bool okVisible = false, simVisible = true, naoVisible = true, okDefault = false;
    bool onGuiThread = false;
};

Seen inspectStandardMessage(QWidget* modal)
{
    Seen s;
    auto* dialog = qobject_cast<ui::TF_MensagemPadrao*>(modal);
    // Any other modal leaves every field at its default, including an empty text.
    if (!dialog) return s;
    s.text = dialog->lblMsg->text();
    s.pointSize = dialog->lblMsg->font().pointSize();
    s.okVisible = dialog->btnOk->isVisible();
    s.simVisible = dialog->btnSim->isVisible();
    s.naoVisible = dialog->btnNao->isVisible();
    s.okDefault = dialog->btnOk->isDefault();
    s.onGuiThread = QThread::currentThread() == qApp->thread();
    return s;
}

TEST(StandardMessageTest, ShowsTheTrimmedTextWithItsInnerLineBreaksAndEnterClosesIt)
{
    SoundFolder sounds(false);
    RecordingSoundPlayer player;
    Seen seen;
    onNextModal([&](QWidget* modal) {
        seen = inspectStandardMessage(modal);
        pressKey(modal, Qt::Key_Return);
    });
    // Leading and trailing spaces and line breaks are trimmed, and the inner CR LF reaches the
    // label as a single line feed; false asks for no sound, so the player sees neither a beep nor
    // a file.
    ui::ExibeMensagemPadrao("  \r\n Operação não permitida!\r\nInforme o produto que será produzido.  \n", 15, false);
    EXPECT_EQ(seen.text, "Operação não permitida!\nInforme o produto que será produzido.");
    EXPECT_EQ(seen.pointSize, 15);
    EXPECT_TRUE(seen.okVisible);
    EXPECT_TRUE(seen.okDefault);
    EXPECT_FALSE(seen.simVisible);
    EXPECT_FALSE(seen.naoVisible);
    EXPECT_EQ(player.beeps, 0);
    EXPECT_TRUE(player.filesTried.isEmpty());
    // After the call returns, no standard message window may stay among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<ui::TF_MensagemPadrao*>(w), nullptr) << "the message window was left behind";
}

TEST(StandardMessageTest, WithoutTheSoundFileTheMessageStillShowsAndBeeps)
{
    SoundFolder sounds(false);
    RecordingSoundPlayer player;
    bool shown = false;
    onNextModal([&](QWidget* modal) {
        shown = qobject_cast<ui::TF_MensagemPadrao*>(modal) != nullptr;
        pressKey(modal, Qt::Key_Return);
    });
    // With sound asked for and no Erro.wav in the folder, the file is tried, fails, and one beep
    // takes its place.
    ui::ExibeMensagemPadrao("Informe o Lote!", 35, true);
    EXPECT_TRUE(shown);
    EXPECT_EQ(player.filesTried, QStringList{sounds.errorSound()});
    EXPECT_EQ(player.beeps, 1);
}

TEST(StandardMessageTest, WithTheSoundFileItPlaysTheFileInsteadOfBeeping)
{
    SoundFolder sounds(true);
    RecordingSoundPlayer player;
    onNextModal([](QWidget* modal) { pressKey(modal, Qt::Key_Return); });
    // Here the file exists, so it plays and nothing beeps.
    ui::ExibeMensagemPadrao("Informe o Lote!", 35, true);
    EXPECT_EQ(player.filesPlayed, QStringList{sounds.errorSound()});
    EXPECT_EQ(player.beeps, 0);
}

TEST(LabelMessageTest, IsOneSharedDialogThatKeepsWhatTheLastCallerSet)
{
    SoundFolder sounds(false);
    RecordingSoundPlayer player;
    ui::QtOperatorPrompts prompts;
    OperatorPrompts::LabelMessage first;
    first.panelText = "Item já concluído!";
    first.topLabel = "";
    first.panelFontSize = 30;
    // The colour is given as 0xRRGGBB: 0x0000FF is read back below as QColor(0, 0, 255).
    first.panelFontColor = 0x0000FF;
    // SpeedButton1 answers Ok.
    onNextModal([](QWidget* modal) { qobject_cast<dialogs::TF_ImpressaoEtiquetasMensagem*>(modal)->SpeedButton1->click(); });
    EXPECT_EQ(prompts.labelMessage(first), OperatorPrompts::LabelButton::Ok);

    // The next caller sets only its text: size and colour stay as the first caller left them.
    OperatorPrompts::LabelMessage second;
    second.panelText = "O Lote não pode ser definitivo porque ainda não foi localizada a Ordem de Produção!";
    int pixelSize = 0;
    QColor color;
    QString text;
    onNextModal([&](QWidget* modal) {
        auto* d = qobject_cast<dialogs::TF_ImpressaoEtiquetasMensagem*>(modal);
        ASSERT_NE(d, nullptr);
        pixelSize = d->panelCaption->font().pixelSize();
        color = d->panelCaption->palette().color(QPalette::WindowText);
        text = d->panelText();
        d->SpeedButton1->click();
    });
    EXPECT_EQ(prompts.labelMessage(second), OperatorPrompts::LabelButton::Ok);
    // The second message set no size or colour, yet the caption keeps a pixel size of 30 and blue
    // from the first call.
    EXPECT_EQ(pixelSize, 30);
    EXPECT_EQ(color, QColor(0, 0, 255));
    EXPECT_EQ(text.toStdString(), *second.panelText);
    // Each call to the accessor hands back the same dialog object.
    EXPECT_EQ(&dialogs::F_ImpressaoEtiquetasMensagem(), &dialogs::F_ImpressaoEtiquetasMensagem());
    // Without the sound file, each appearance beeps once.
    EXPECT_EQ(player.beeps, 2);
}

TEST(LabelMessageTest, AnswersSimOkAndNaoAndEscapeMeansNao)
{
    SoundFolder sounds(false);
    RecordingSoundPlayer player;
    auto& dialog = dialogs::F_ImpressaoEtiquetasMensagem();
    dialog.setPanelText("Atenção! Essa etiqueta pertence a um Pallet já finalizado.");
    // Only the second and third buttons are shown, and the shared dialog is run directly with exec
    // rather than through the prompts.
    dialog.SpeedButton1->setVisible(false);
    dialog.SpeedButton2->setVisible(true);
    dialog.SpeedButton3->setVisible(true);

    struct Case { std::function<void(dialogs::TF_ImpressaoEtiquetasMensagem*)> act; int resultado; int modal; };
    // SpeedButton2 accepts with resultado 6, while SpeedButton3 and Escape both reject with
    // resultado 7.
    const Case cases[] = {
        {[](auto* d) { d->SpeedButton2->click(); }, 6, QDialog::Accepted},
        {[](auto* d) { d->SpeedButton3->click(); }, 7, QDialog::Rejected},
        {[](auto* d) { pressKey(d, Qt::Key_Escape); }, 7, QDialog::Rejected},
    };
    for (const auto& c : cases) {
        onNextModal([&](QWidget* modal) { c.act(qobject_cast<dialogs::TF_ImpressaoEtiquetasMensagem*>(modal)); });
        EXPECT_EQ(dialog.exec(), c.modal);
        EXPECT_EQ(dialog.resultado, c.resultado);
    }
}

// The label generator's thread reaches the operator through the prompts: the window must open
// on the user-interface thread while the worker waits for it.
TEST(QtOperatorPromptsTest, AMessageFromAWorkerThreadShowsOnTheUserInterfaceThread)
{
    SoundFolder sounds(false);
    RecordingSoundPlayer player;
    ui::QtOperatorPrompts prompts;
    Seen seen;
    onNextModal([&](QWidget* modal) {
        seen = inspectStandardMessage(modal);
        pressKey(modal, Qt::Key_Return);
    });
    std::atomic<bool> done{false};
    // The worker blocks in standardMessage until the dialog is dismissed; the handler sets done's
    // precondition by pressing Return.
    std::thread worker([&] {
        prompts.standardMessage("Falha na impressão da etiqueta", 20, true);
        done = true;
    });
    // Waiting on the main thread keeps its event loop running, which lets the window the worker
    // asked for open here.
    EXPECT_TRUE(zelor::test::waitUntil([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(seen.text, "Falha na impressão da etiqueta");
    EXPECT_EQ(seen.pointSize, 20);
    // The modal handler ran on the user-interface thread, so the dialog was opened there and not
    // on the worker.
    EXPECT_TRUE(seen.onGuiThread);
    // Sound was asked for and the folder has no file, so it beeps once.
    EXPECT_EQ(player.beeps, 1);
}

// An error that ended a label run reaches the module's error dialog (the error handler it
// installs) on the user-interface thread; where there is none, the standard message at size 20
// with the error sound.
TEST(QtOperatorPromptsTest, AnUnexpectedErrorGoesToTheErrorDialogOrTheStandardMessage)
{
    SoundFolder sounds(true);
    RecordingSoundPlayer player;
    ui::QtOperatorPrompts prompts;
    // Runs unexpectedError on a worker and spins the main thread's events until it returns, as a
    // label run's thread would.
    auto doWorker = [&] {
        std::atomic<bool> done{false};
        std::thread worker([&] {
            prompts.unexpectedError(std::runtime_error("conexão com o servidor perdida"));
            done = true;
        });
        EXPECT_TRUE(zelor::test::waitUntil([&] { return done.load(); }));
        worker.join();
    };

    QString handled;
    bool handledOnGuiThread = false;
    // While a handler is installed, the error goes to it on the user-interface thread, no modal
    // opens, and no sound is tried.
    ui::setErrorHandler([&](const std::exception& e) {
        handled = QString::fromUtf8(e.what());
        handledOnGuiThread = QThread::currentThread() == qApp->thread();
    });
    doWorker();
    // With the handler removed, the same error falls back to the standard message at size 20, and
    // the error sound file present in the folder is played.
    ui::setErrorHandler(nullptr);
    EXPECT_EQ(handled, "conexão com o servidor perdida");
    EXPECT_TRUE(handledOnGuiThread);
    EXPECT_TRUE(player.filesTried.isEmpty()) << "the error dialog plays no sound of its own";

    Seen seen;
    onNextModal([&](QWidget* modal) {
        seen = inspectStandardMessage(modal);
        pressKey(modal, Qt::Key_Return);
    });
    doWorker();
    EXPECT_EQ(seen.text, "conexão com o servidor perdida");
    EXPECT_EQ(seen.pointSize, 20);
    EXPECT_TRUE(seen.onGuiThread);
    EXPECT_EQ(player.filesPlayed, QStringList{sounds.errorSound()});
}

TEST(QtOperatorPromptsTest, BoxesAndQuestionsGiveTheButtonPressed)
{
    ui::QtOperatorPrompts prompts;
    // Escape on an OK / Cancel box answers Cancel.
    onNextModal([](QWidget* modal) { pressKey(modal, Qt::Key_Escape); });
    EXPECT_EQ(prompts.messageBox(OperatorPrompts::BoxKind::Warning, "Data de Impressão não permitida!",
                                 OperatorPrompts::BoxButtons::OkCancel),
              OperatorPrompts::BoxAnswer::Cancel);
    // Return presses the default button: Ok on an Ok box, and yes for askYesNo.
    onNextModal([](QWidget* modal) { pressKey(modal, Qt::Key_Return); });
    EXPECT_EQ(prompts.messageBox(OperatorPrompts::BoxKind::Error, "Erro", OperatorPrompts::BoxButtons::Ok),
              OperatorPrompts::BoxAnswer::Ok);
    onNextModal([](QWidget* modal) { pressKey(modal, Qt::Key_Return); });
    EXPECT_TRUE(prompts.askYesNo("Confirma?"));
    // Escape on the yes/no question answers no.
    onNextModal([](QWidget* modal) { pressKey(modal, Qt::Key_Escape); });
    EXPECT_FALSE(prompts.askYesNo("Confirma?"));
}

}  // namespace
