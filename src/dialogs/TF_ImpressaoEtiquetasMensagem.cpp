/*
 * A single frameless message box for the label screens: a sunken panel holding an optional top
 * line, a large caption and the Sim/OK/Não buttons. Each button, and Escape, goes through
 * responder, which stores the choice in the public resultado before closing, so the caller reads
 * it once the dialog has closed. The shared instance lives in a QPointer: the first call of
 * F_ImpressaoEtiquetasMensagem creates it, and after liberaImpressaoEtiquetasMensagem deletes it
 * the next call builds a fresh one with the constructor's defaults.
 */
#include "dialogs/TF_ImpressaoEtiquetasMensagem.h"

#include "ui/SoundPlayer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelor::dialogs {

namespace {
const QColor kDarkRed(191, 0, 0);  // colour 191 of the design
}

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("F_ImpressaoEtiquetasMensagem");
    // The size is fixed, so long texts wrap inside the panel instead of growing the box.
    setFixedSize(896, 130);
    setAutoFillBackground(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setLineWidth(4);
    Panel1->setAutoFillBackground(true);
    // The panel takes the dialog's button colour as its background.
    QPalette background = Panel1->palette();
    background.setColor(QPalette::Window, palette().color(QPalette::Button));
    Panel1->setPalette(background);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setContentsMargins(10, 10, 10, 0);
    QFont topFont = Label1->font();
    topFont.setBold(true);
    topFont.setPixelSize(24);
    Label1->setFont(topFont);

    panelCaption = new QLabel(Panel1);
    panelCaption->setObjectName("Panel1Caption");
    panelCaption->setAlignment(Qt::AlignCenter);
    panelCaption->setWordWrap(true);
    QFont panelFont = panelCaption->font();
    panelFont.setBold(true);
    panelFont.setPixelSize(21);
    panelCaption->setFont(panelFont);
    // Both texts start dark red; setPanelFontColor later changes only the caption.
    for (QLabel* l : {Label1, panelCaption}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kDarkRed);
        l->setPalette(p);
    }

    SpeedButton2 = new QPushButton(tr("&Sim"), Panel1);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton1 = new QPushButton(tr("&OK"), Panel1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton3 = new QPushButton(tr("&Não"), Panel1);
    SpeedButton3->setObjectName("SpeedButton3");
    // Only OK shows by default; callers that ask a question show Sim and Não through the public
    // buttons, and those stay shown for later callers until someone hides them again.
    SpeedButton2->setVisible(false);
    SpeedButton3->setVisible(false);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { responder(Ok); });
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { responder(Sim); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { responder(Nao); });

    auto* buttons = new QHBoxLayout;
    // The stretches on both sides keep the visible buttons centred, in the order Sim, OK, Não.
    buttons->addStretch();
    buttons->addWidget(SpeedButton2);
    buttons->addWidget(SpeedButton1);
    buttons->addWidget(SpeedButton3);
    buttons->addStretch();
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(4, 0, 4, 4);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(Label1);
    // The caption takes all the height left over by the top label and the buttons.
    panelLayout->addWidget(panelCaption, 1);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Panel1);
}

void TF_ImpressaoEtiquetasMensagem::setPanelText(const QString& text)
{
    panelCaption->setText(text);
}

QString TF_ImpressaoEtiquetasMensagem::panelText() const
{
    return panelCaption->text();
}

void TF_ImpressaoEtiquetasMensagem::setTopLabel(const QString& text)
{
    Label1->setText(text);
    // An empty text hides the top label, so the caption gets its space.
    Label1->setVisible(!text.isEmpty());
}

void TF_ImpressaoEtiquetasMensagem::setPanelFontSize(int pixels)
{
    QFont f = panelCaption->font();
    f.setPixelSize(pixels);
    panelCaption->setFont(f);
}

void TF_ImpressaoEtiquetasMensagem::setPanelFontColor(const QColor& color)
{
    QPalette p = panelCaption->palette();
    p.setColor(QPalette::WindowText, color);
    panelCaption->setPalette(p);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The sound plays after the base show, on every showing of the box.
    ui::playSoundOrBeep(ui::stationSoundFile(ui::kErrorSound));
}

void TF_ImpressaoEtiquetasMensagem::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Escape answers Não, so resultado becomes 7 instead of keeping the value from an earlier
        // showing, as the base reject alone would leave it.
        responder(Nao);
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_ImpressaoEtiquetasMensagem::responder(Resultado r)
{
    // resultado is never reset, so it has to be written before accept or reject close the dialog;
    // Ok (1) and Sim (6) accept, Nao (7) rejects.
    resultado = r;
    if (r == Nao) {
        reject();
    } else {
        accept();
    }
}

namespace {
QPointer<TF_ImpressaoEtiquetasMensagem>& instance()
{
    static QPointer<TF_ImpressaoEtiquetasMensagem> dialog;
    return dialog;
}
}  // namespace

TF_ImpressaoEtiquetasMensagem& F_ImpressaoEtiquetasMensagem()
{
    auto& dialog = instance();
    // The instance has no parent, so nothing else deletes it; once the QPointer has turned null a
    // new one is created here.
    if (!dialog) dialog = new TF_ImpressaoEtiquetasMensagem;
    return *dialog;
}

void liberaImpressaoEtiquetasMensagem()
{
    // QPointer clears itself when the dialog is destroyed, so a second call deletes a null
    // pointer, which does nothing.
    delete instance().data();
}

}  // namespace zelor::dialogs
