#pragma once

#include <QImage>
#include <QLabel>
#include <QPointer>

#include <string>

class QDialog;

namespace zelor::ui {

// The last label, small: the ZPL the station sent (or would have sent, when the print failed)
// rendered as the printer prints it. A click opens it enlarged in a window of its own.
class PreviaEtiqueta : public QLabel {
    Q_OBJECT
public:
    explicit PreviaEtiqueta(QWidget* parent = nullptr);

    // Shows the first label of the ZPL at the printer's resolution (203, 300 or 600 dpi).
    // impressa false: a label that was not printed, shown as what would have printed. A preview
    // that is not showing draws the label when it shows (or when its image is asked for): only
    // the last label given is ever drawn.
    void mostraZpl(const std::string& zpl, int dpi, bool impressa);
    void limpa();

    const QImage& imagem() const;
    bool impressa() const { return impressa_; }
    // The enlarged window while it is open.
    QDialog* ampliacao() const { return ampliacao_; }

    QSize sizeHint() const override { return {160, 240}; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void atualizaMiniatura();
    void desenhaPendente() const;

    // The label given and not drawn yet (while the preview was not showing).
    mutable std::string zplPendente_;
    mutable int dpiPendente_ = 203;
    mutable QImage imagem_;
    bool impressa_ = true;
    QPointer<QDialog> ampliacao_;
};

}  // namespace zelor::ui
