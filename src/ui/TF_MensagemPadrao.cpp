/*
 * Builds the red standard message dialog in code: a sunken panel with a centred, word-wrapped
 * plain-text label above three buttons. ExibeMensagemPadrao shows only the Ok button, sets the
 * text and font size before exec, and asks for the error sound, which starts when the window
 * shows.
 */
#include "ui/TF_MensagemPadrao.h"

#include "ui/SoundPlayer.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelor::ui {

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("F_MensagemPadrao");
    setWindowTitle(tr("Mensagem"));
    // The size is fixed, so long text wraps inside the label instead of growing the window.
    setFixedSize(710, 295);

    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName("pnlMsg");
    pnlMsg->setFrameShape(QFrame::Panel);
    pnlMsg->setFrameShadow(QFrame::Sunken);
    pnlMsg->setLineWidth(3);

    lblMsg = new QLabel(pnlMsg);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    // Plain text, so any markup in a message is shown exactly as typed.
    lblMsg->setTextFormat(Qt::PlainText);
    lblMsg->setStyleSheet("color: red; background: transparent;");
    QFont font("Verdana");
    font.setBold(true);
    lblMsg->setFont(font);

    btnOk = new QPushButton(tr("Ok"), pnlMsg);
    btnOk->setObjectName("btnOk");
    btnOk->setDefault(true);
    btnSim = new QPushButton(tr("&Sim"), pnlMsg);
    btnSim->setObjectName("btnSim");
    btnNao = new QPushButton(tr("&Não"), pnlMsg);
    btnNao->setObjectName("btnNao");
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    // Sim closes with Accepted + 1, a result different from Ok's Accepted and Não's Rejected, so a
    // caller of exec can tell all three apart.
    connect(btnSim, &QPushButton::clicked, this, [this] { done(QDialog::Accepted + 1); });
    connect(btnNao, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSim);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnNao);
    buttons->addStretch();
    auto* panelLayout = new QVBoxLayout(pnlMsg);
    panelLayout->addWidget(lblMsg, 1);
    panelLayout->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlMsg);
}

void TF_MensagemPadrao::setMensagem(const QString& texto, int tamanhoFonte)
{
    QFont font = lblMsg->font();
    // A size of zero or less keeps the label's current size, the bold Verdana set in the
    // constructor.
    if (tamanhoFonte > 0) font.setPointSize(tamanhoFonte);
    lblMsg->setFont(font);
    QString text = texto.trimmed();
    // Windows \r\n pairs are replaced before lone \r. In the other order each pair would become
    // two breaks.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    lblMsg->setText(text);
}

void TF_MensagemPadrao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs on every show, after the base handling, so the sound starts together with the visible
    // window.
    if (DisparaSomErro) playSoundOrBeep(stationSoundFile(kErrorSound));
}

void ExibeMensagemPadrao(const QString& texto, int tamanhoFonte, bool disparaSom)
{
    // The dialog lives on the stack with no parent: exec blocks until the operator closes it, and
    // it is destroyed on return.
    TF_MensagemPadrao dialog;
    dialog.setMensagem(texto, tamanhoFonte);
    dialog.DisparaSomErro = disparaSom;
    dialog.btnSim->hide();
    dialog.btnNao->hide();
    dialog.btnOk->show();
    dialog.exec();
}

}  // namespace zelor::ui
