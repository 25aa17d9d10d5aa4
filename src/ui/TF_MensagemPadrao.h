#pragma once

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;

namespace zelor::ui {

// The large red standard message: one window per call, modal, always on top.
class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    void setMensagem(const QString& texto, int tamanhoFonte);
    bool DisparaSomErro = false;

    QLabel* lblMsg = nullptr;
    QFrame* pnlMsg = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows texto (trimmed; its inner line breaks break the lines) in font size tamanhoFonte, with
// the error sound when disparaSom is set, and returns when the operator closes the window.
void ExibeMensagemPadrao(const QString& texto, int tamanhoFonte, bool disparaSom);

}  // namespace zelor::ui
