#pragma once

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;

namespace zelor::dialogs {

// The station's large label message box: a big message (the panel text), an optional upper line
// (the top label) and up to three buttons, with the alert sound on every show. One instance
// serves the whole module; each caller sets what it relies on and the rest stays as the previous
// caller left it.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    enum Resultado { Ok = 1, Sim = 6, Nao = 7 };
    int resultado = 0;

    void setPanelText(const QString& text);
    QString panelText() const;
    void setTopLabel(const QString& text);
    void setPanelFontSize(int pixels);
    void setPanelFontColor(const QColor& color);

    QFrame* Panel1 = nullptr;
    QLabel* Label1 = nullptr;          // top label
    QLabel* panelCaption = nullptr;    // the panel's caption
    QPushButton* SpeedButton2 = nullptr;  // "&Sim"
    QPushButton* SpeedButton1 = nullptr;  // "&OK"
    QPushButton* SpeedButton3 = nullptr;  // "&Não"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void responder(Resultado r);
};

// The module-wide instance, created on first use (by the production screen or the lot dialog)
// and released with the module.
TF_ImpressaoEtiquetasMensagem& F_ImpressaoEtiquetasMensagem();
void liberaImpressaoEtiquetasMensagem();

}  // namespace zelor::dialogs
