/*
 * A single frameless error dialog, created by criaErro, reached through F_Erro and freed by
 * liberaErro. Translate receives each caught exception: it logs it and refuses to nest inside an
 * error already on screen. It then either runs the accounting-inconsistency path, for messages
 * containing CTB_ONLINE, or calls mostraErro. mostraErro asks the database to turn the raw text
 * into an operator message and keeps the full technical text. The context menu's copy action puts
 * that technical text on the clipboard.
 */
#include "module/TF_Erro.h"

#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "module/TF_ProcessarContabilizacaoInconsistencia.h"
#include "ui/VariantText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>
#include <stdexcept>

namespace zelor::module {

namespace {
// The same navy as the #000080 border of the background frame.
const QColor kNavy(0, 0, 128);
}

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("F_Erro");
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // Background artwork: a navy frame around the white box.
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    // Spans the whole fixed-size dialog; lower() below keeps it behind the laid-out widgets.
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setStyleSheet("border: 3px solid #000080; background: white;");
    Image2 = new QLabel(this);
    Image2->setObjectName("Image2");
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(53, 57));
    Image2->setFixedSize(53, 57);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFixedSize(305, 90);
    QPalette navy = Memo1->palette();
    navy.setColor(QPalette::Text, kNavy);
    Memo1->setPalette(navy);
    // Right-clicking the memo shows exactly the actions added to it, copy and close.
    Memo1->setContextMenuPolicy(Qt::ActionsContextMenu);

    SpeedButton1 = new QPushButton(this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setFlat(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setDefault(true);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    QPalette navyButton = SpeedButton1->palette();
    navyButton.setColor(QPalette::ButtonText, kNavy);
    SpeedButton1->setPalette(navyButton);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::accept);

    Copiarinformaestcnicas1 = new QAction(this);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
    Fechar1 = new QAction(this);
    // Return closes the dialog through this action even while focus is in the memo.
    Fechar1->setShortcut(Qt::Key_Return);
    connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
    Memo1->addAction(Copiarinformaestcnicas1);
    Memo1->addAction(Fechar1);

    auto* text = new QHBoxLayout;
    text->addWidget(Image2, 0, Qt::AlignTop);
    text->addWidget(Memo1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 30, 40, 16);
    layout->addLayout(text);
    layout->addWidget(SpeedButton1, 0, Qt::AlignRight);
    Image1->lower();
    // The texts are set here and again on every LanguageChange, so the dialog follows translators
    // that are installed later.
    retranslate();
}

void TF_Erro::retranslate()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton1->setText(tr("&OK"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* event)
{
    // Installing or removing a translator sends LanguageChange, which re-applies the texts.
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void TF_Erro::mostraMensagem(const QString& texto)
{
    Memo1->setPlainText(texto);
    // Blocks until the operator closes the dialog.
    exec();
}

void TF_Erro::Translate(const std::exception& error)
{
    // Reports an error that has already been caught, showing it once and never letting a new
    // exception escape.
    const QString texto = QString::fromUtf8(error.what());
    // For IT: the error with what the server said in full.
    if (const auto* db = dynamic_cast<const db::DbError*>(&error))
        qWarning("erro: %s | servidor: %s", error.what(), db->serverText().c_str());
    else
        qWarning("erro: %s", error.what());
    // Any error raised while an error is already being shown, including one from the database
    // lookup below, ends up here.
    if (mostrando_) {
        // An error raised while this dialog is already showing one: show it plainly, never
        // through the dialog again.
        QMessageBox::critical(QApplication::activeWindow(), windowTitle(), texto);
        return;
    }
    mostrando_ = true;
    // The guard clears mostrando_ on every exit, including exceptions, so the next error can use
    // the dialog again.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{mostrando_};

    // Any message containing this marker is sent to the accounting path instead of the plain
    // dialog.
    if (!texto.contains("CTB_ONLINE")) {
        mostraErro(error);
        return;
    }
    // This handler runs where an error was caught: nothing may leave it. A failure of the
    // accounting path is shown as any other error.
    try {
        processaContabilizacao();
    } catch (const std::exception& falha) {
        mostraErro(falha);
    } catch (...) {
        mostraErro(std::runtime_error("Erro desconhecido."));
    }
}

void TF_Erro::mostraErro(const std::exception& error)
{
    const QString texto = QString::fromUtf8(error.what());
    sMensagemTecnica = texto;
    // The technical text joins what(), the server's text when it differs, and the statement, one
    // per line. For what() "X", server text "Y" and statement "S" it becomes "X\nY\nS".
    if (auto* dbError = dynamic_cast<const db::DbError*>(&error)) {
        if (QString::fromStdString(dbError->serverText()) != texto)
            sMensagemTecnica += "\n" + QString::fromStdString(dbError->serverText());
        if (!dbError->statement().empty()) sMensagemTecnica += "\n" + QString::fromStdString(dbError->statement());
    }
    QString operador = texto;
    try {
        db::Query q;
        // The database maps the raw error text to the message shown to the operator.
        q.setSql("select zelor.pkg_erro_mensagem_erro(:1) mensagem from dual");
        q.setText("1", error.what());
        q.open();
        operador = ui::toQString(q.field("mensagem"));
    } catch (const std::exception&) {
        // The database cannot translate (connection lost, module not bound): the operator sees
        // the raw text, which is also the technical information.
        operador = texto;
    }
    mostraMensagem(operador);
}

// Records the accounting inconsistencies and, when reabreInconsistencias finds any, shows them in
// a modal form.
void TF_Erro::processaContabilizacao()
{
    // The clean-up runs whatever happened before it; the first failure goes on to the caller.
    std::exception_ptr falha;
    try {
        db::Query grava;
        grava.setSql("SELECT zelor_fis.pkg_inconsistencia_contabil_grava_inconsistencia()");
        grava.open();
        TF_ProcessarContabilizacaoInconsistencia form(QApplication::activeWindow());
        if (form.reabreInconsistencias() > 0) form.exec();
    } catch (...) {
        falha = std::current_exception();
    }
    try {
        // Both statements go to the Data_Base connection in a single call.
        db::connections().get(db::kDataBase)->run(
            "SELECT zelor_fis.pkg_inconsistencia_contabil_zera_inconsistencia();"
            " DELETE FROM ZELOR_FIS.INCONSISTENCIA_CONTABILIZACAO;");
    } catch (const std::exception& e) {
        // If the clean-up is the only failure, it is rethrown. If an earlier step failed, the
        // clean-up failure is only logged and the earlier one goes on.
        if (!falha) throw;
        qWarning("Limpeza das inconsistências contábeis falhou: %s", e.what());
    }
    if (falha) std::rethrow_exception(falha);
}

// Gives what the operator saw and the technical text under fixed headers, each line ending in a
// newline.
QString TF_Erro::informacoesTecnicas() const
{
    const QStringList lines{"****** Mensagem Exibida ******", Memo1->toPlainText(), "",
                            "****** Mensagem Técnica ******", sMensagemTecnica};
    QString text;
    for (const QString& line : lines) text += line + "\n";
    return text;
}

void TF_Erro::Copiarinformaestcnicas1Click()
{
    QApplication::clipboard()->setText(informacoesTecnicas());
}

namespace {
QPointer<TF_Erro>& instance()
{
    static QPointer<TF_Erro> dialog;
    return dialog;
}
}  // namespace

TF_Erro* F_Erro()
{
    return instance().data();
}

void criaErro()
{
    // Creates the dialog only when none exists, so repeated DBSync calls share one instance.
    if (!instance()) instance() = new TF_Erro;
}

void liberaErro()
{
    // Deleting a null pointer does nothing, and the QPointer clears itself, so a second call has
    // nothing left to free.
    delete instance().data();
}

}  // namespace zelor::module
