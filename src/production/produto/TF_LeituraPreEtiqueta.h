#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace zelor::production {

class TF_ImpressaoEtiquetas;

// "Leitura de Pré-Etiqueta": reads a pre-label printed at the boxing stage (product, pre-label
// number and pieces), checks it against the plant's pre-labels and sets the screen's product from
// it. Closed with OK when the pre-label and its pieces were read; nothing is written here.
//
// Pre-label text, by 1-based position: 1-9 product code, 10-19 pre-label number, 20-22 unused,
// 23-24 pieces. Fields are cut from the text as it came, without trimming first.
class TF_LeituraPreEtiqueta : public QDialog {
    Q_OBJECT
public:
    explicit TF_LeituraPreEtiqueta(TF_ImpressaoEtiquetas& tela);

    QLineEdit* edtEtiqueta = nullptr;   // "Pré-Etiqueta"
    QLineEdit* edtQtdePecas = nullptr;  // "Quantidade Peças"
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnCancelar = nullptr;

    QString FNumeroCaixa;
    QString FProduto;
    QString FQtdePecas;
    double vID_PreEtiqueta = 0;

    void FormShow();
    // The pieces come from the pre-label (read-only) or are typed.
    void habilitaCamposPrePesagem(bool ligado);
    // Leaving the pre-label field reads it; a refusal stops silently after its message.
    void edtEtiquetaExit();
    void edtQtdePecasExit();
    void btnConfirmarClick();
    void btnCancelarClick();
    void AtualizaBotaoConfirmar();
    // A scan from the serial scanner: the field takes the text and is read at once.
    void leitura(const QString& texto);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs a field's exit; a refusal leaves the pre-label unread and the field ready for another scan.
    void saiCampo(QLineEdit* campo, void (TF_LeituraPreEtiqueta::*saida)());
    TF_ImpressaoEtiquetas& tela_;
    // A field's exit is running: the focus it moves itself (to the pieces) is no operator leaving
    // a field, and does not start the reading again inside itself.
    bool saindo_ = false;
};

}  // namespace zelor::production
