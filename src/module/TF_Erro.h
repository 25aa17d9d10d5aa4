#pragma once

#include <QDialog>

#include <exception>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace zelor::module {

// The module's error dialog: every error that no handler caught ends here. The database turns
// the raw text into the operator's text; the raw text stays available as technical information
// that the operator can copy for support. Errors of the online accounting posting
// ("CTB_ONLINE") are listed as accounting inconsistencies instead.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);

    // The handler of unhandled errors. Never throws on the error it is showing.
    void Translate(const std::exception& error);

    // The text put on the clipboard by "Copiar informações técnicas".
    QString informacoesTecnicas() const;
    void Copiarinformaestcnicas1Click();

    QString sMensagemTecnica;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QAction* Copiarinformaestcnicas1 = nullptr;
    QAction* Fechar1 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void mostraMensagem(const QString& texto);
    // The operator text of an error, from the database, shown in the dialog.
    void mostraErro(const std::exception& error);
    // The accounting path; throws the first failure after its clean-up has run.
    void processaContabilizacao();
    bool mostrando_ = false;
};

// The module-wide instance, created with the module's other objects and released by LibExit.
TF_Erro* F_Erro();
void criaErro();
void liberaErro();

}  // namespace zelor::module
