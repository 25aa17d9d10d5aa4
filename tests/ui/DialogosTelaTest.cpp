// The station's dialogs on a real display server (run under xvfb-run on the xcb platform): what
// the server shows of each dialog is read back from the screen and must be the dialog as Qt
// painted it, text included, not a rectangle of one colour.
#include "core/OperatorPrompts.h"
#include "db/ConnectionRegistry.h"
#include "login/TF_ImpressaoEtiquetasLogin.h"
#include "module/TF_Erro.h"
#include "support/ModalDriver.h"
#include "support/RecordingSoundPlayer.h"
#include "support/TestDatabase.h"
#include "ui/Guarded.h"
#include "ui/QtOperatorPrompts.h"
#include "ui/TF_MensagemPadrao.h"
#include "dialogs/TF_ImpressaoEtiquetasMensagem.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace zelor;

namespace {

// The pixels the display server holds for a widget's area.
QImage naTela(QWidget* w)
{
    // grabWindow with window id 0 reads the whole screen at global coordinates, so the widget's
    // top-left is mapped to the screen first.
    const QPoint origem = w->mapToGlobal(QPoint(0, 0));
    return w->screen()->grabWindow(0, origem.x(), origem.y(), w->width(), w->height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The same area as Qt paints it, rendered from the window (a transparent label shows the
// window's background, as on the screen).
QImage desenhado(QWidget* janela, QWidget* w)
{
    // The window itself is rendered from its own origin; a child is rendered at its position
    // inside the window, so both images cover the same area as the screen grab.
    const QRect area(w == janela ? QPoint(0, 0) : w->mapTo(janela, QPoint(0, 0)), w->size());
    return janela->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
}

int cores(const QImage& imagem)
{
    // The number of distinct colours: a plain rectangle of one colour gives 1, so the tests
    // require more than 2.
    QSet<QRgb> vistas;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x) vistas.insert(imagem.pixel(x, y));
    return static_cast<int>(vistas.size());
}

double iguais(const QImage& a, const QImage& b)
{
    // Different sizes or an empty grab count as no match at all.
    if (a.size() != b.size() || a.isNull()) return 0;
    qint64 n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) == b.pixel(x, y);
    // The share of pixels that are exactly equal: a 100 by 20 area with 40 differing pixels gives
    // 1960 / 2000 = 0.98, which passes the 0.97 threshold.
    return double(n) / (double(a.width()) * a.height());
}

struct Visto {
    bool aberto = false;
    QString titulo;
    int coresNaTela = 0;
    int coresDesenhadas = 0;
    double semelhanca = 0;
};

// Waits until the dialog is on the screen and its text area there matches what Qt painted.
Visto confere(QWidget* janela, QWidget* texto)
{
    Visto v;
    // Set before waiting, so the caller can tell the modal handler ran even when the comparison
    // never reaches the threshold.
    v.aberto = true;
    v.titulo = janela->windowTitle();
    test::waitUntil([&] { return janela->windowHandle() && janela->windowHandle()->isExposed(); }, 5000);
    // The screen can lag behind Qt's painting, so both images are taken again on each try until
    // they agree or five seconds pass; v keeps the last try's numbers for the failure messages.
    test::waitUntil([&] {
        const QImage tela = naTela(texto);
        const QImage pintado = desenhado(janela, texto);
        v.coresNaTela = cores(tela);
        v.coresDesenhadas = cores(pintado);
        v.semelhanca = iguais(tela, pintado);
        return v.semelhanca > 0.97;
    }, 5000);
    return v;
}

// One dialog to check: how to open it, and how to find the widget whose pixels are compared inside
// the modal window.
struct Caso {
    const char* nome;
    std::function<void()> abre;                         // shows the dialog modally
    std::function<QWidget*(QWidget* modal)> comTexto;   // the part of it that holds the text
};

QWidget* rotuloDaCaixa(QWidget* modal)
{
    // The text label of a QMessageBox, found by the object name Qt gives it; null when the modal
    // is not such a box.
    return modal->findChild<QLabel*>("qt_msgbox_label");
}

class DialogosTelaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reading pixels back needs a real display server, so any other platform fails the test
        // here rather than comparing blank grabs.
        ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "this test reads pixels back from a display server";
        // The prompts are installed globally for the test; TearDown puts back null so no later
        // test reaches this destroyed fixture.
        setOperatorPrompts(&prompts);
        // The station's windows are opened over the login, as in the station.
        janelaPrincipal.setWindowTitle("Login");
        janelaPrincipal.resize(400, 300);
        janelaPrincipal.show();
        janelaPrincipal.activateWindow();
        test::waitUntil([&] { return janelaPrincipal.windowHandle() && janelaPrincipal.windowHandle()->isExposed(); });
    }
    void TearDown() override
    {
        setOperatorPrompts(nullptr);
        ui::setErrorHandler(nullptr);
    }

    void mostra(const Caso& c)
    {
        SCOPED_TRACE(c.nome);
        Visto v;
        // The handler runs inside the modal loop that c.abre() starts: it compares the dialog
        // while it is shown, then closes it so c.abre() can return.
        test::onNextModal([&](QWidget* modal) {
            QWidget* texto = c.comTexto(modal);
            if (texto) v = confere(modal, texto);
            else ADD_FAILURE() << "the dialog has no text widget";
            modal->close();
        });
        c.abre();
        // Fails when no modal window ever opened, since v is only filled in by the handler.
        ASSERT_TRUE(v.aberto);
        EXPECT_GT(v.coresDesenhadas, 2) << "Qt painted the text";
        EXPECT_GT(v.coresNaTela, 2) << "the screen shows more than one colour";
        EXPECT_GT(v.semelhanca, 0.97) << v.titulo.toStdString() << ": the screen differs from what Qt painted";
    }

    // Constructing the recording player installs it as the sound player, so dialogs that sound
    // make no real noise during the test.
    test::RecordingSoundPlayer player;
    ui::QtOperatorPrompts prompts;
    QWidget janelaPrincipal;
};

TEST_F(DialogosTelaTest, EveryMessageDialogShowsItsTextOnTheScreen)
{
    const Caso casos[] = {
        {"wrong password box",
         [] { operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, "Senha e usuário não combinam !", OperatorPrompts::BoxButtons::Ok); },
         rotuloDaCaixa},
        {"no permission box",
         [] { operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, "O Usuário sem permissão para esta operação ! ", OperatorPrompts::BoxButtons::Ok); },
         rotuloDaCaixa},
        {"information box with Cancel",
         [] { operatorPrompts().messageBox(OperatorPrompts::BoxKind::Information, "Etiqueta impressa.", OperatorPrompts::BoxButtons::OkCancel); },
         rotuloDaCaixa},
        {"yes/no question", [] { operatorPrompts().askYesNo("Deseja estornar a caixa?"); }, rotuloDaCaixa},
        {"standard message", [] { operatorPrompts().standardMessage("Operação não permitida!", 20, false); },
         [](QWidget* modal) -> QWidget* {
             auto* d = qobject_cast<ui::TF_MensagemPadrao*>(modal);
             return d ? d->lblMsg : nullptr;
         }},
        {"label message",
         [] {
             OperatorPrompts::LabelMessage m;
             m.panelText = "A Ordem de Produção está Inativa!";
             m.panelFontSize = 13;
             operatorPrompts().labelMessage(m);
         },
         [](QWidget* modal) -> QWidget* {
             auto* d = qobject_cast<dialogs::TF_ImpressaoEtiquetasMensagem*>(modal);
             return d ? d->Panel1 : nullptr;
         }},
        {"plain error box", [] { ui::handleUnexpectedError(std::runtime_error("Falha ao gravar a caixa.")); }, rotuloDaCaixa},
    };
    // Each case opens, is compared and is closed before the next one opens.
    for (const Caso& c : casos) mostra(c);
}

TEST_F(DialogosTelaTest, TheErrorDialogShowsItsTextOnTheScreen)
{
    // The module's error dialog is created and installed as the error handler, so
    // handleUnexpectedError opens it instead of the plain box; it is freed after the check, and
    // TearDown removes the handler.
    module::criaErro();
    ui::setErrorHandler([](const std::exception& e) { module::F_Erro()->Translate(e); });
    mostra({"error dialog", [] { ui::handleUnexpectedError(std::runtime_error("Falha ao gravar a caixa.")); },
            [](QWidget* modal) -> QWidget* {
                auto* d = qobject_cast<module::TF_Erro*>(modal);
                return d ? d->Memo1 : nullptr;
            }});
    module::liberaErro();
}

// The boxes as the operator meets them: over the login form, after OK with a wrong password and
// for an operator without lines.
TEST_F(DialogosTelaTest, TheLoginsBoxesShowTheirTextOverTheLogin)
{
    test::TestDatabase database;
    // The environment variable is set before any login form is created.
    qputenv("ClientName", "ESTACAO01");
    // With its rows here deleted, OPERADOR3 has no production lines in this database.
    database.superuser()->run("DELETE FROM zelor_pcp.usuario_linha_producao WHERE usuario = 'OPERADOR3'");
    struct Entrada {
        const char* nome;
        const char* usuario;
        const char* senhaDaSessao;
        const char* senhaDigitada;
    };
    for (const Entrada& e : {Entrada{"wrong password over the login", "OPERADOR1", "senha1", "errada"},
                             Entrada{"no permission over the login", "OPERADOR3", "senha3", "senha3"}}) {
        // A session for the operator is registered before the form is built and cleared after each
        // entry, so each entry starts with only its own session.
        db::connections().add(db::kDataBase, database.operatorSession(e.usuario, e.senhaDaSessao));
        login::TF_ImpressaoEtiquetasLogin form;
        form.show();
        form.activateWindow();
        test::waitUntil([&] { return form.windowHandle() && form.windowHandle()->isExposed(); });
        // In the first entry the typed password differs from the session's, in the second they
        // match, so each click leads to a different box.
        form.Edit2->setText(e.senhaDigitada);
        mostra({e.nome, [&] { form.SpeedButton2->click(); }, rotuloDaCaixa});
        db::connections().clear();
    }
}

}  // namespace
