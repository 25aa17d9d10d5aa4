#pragma once

#include <QLineEdit>

#include <functional>

namespace zelor::ui {

// Single-line numeric entry with a fixed number of decimals: accepts only what can form such a
// number, shows the value with thousands separators while it does not have the focus, and can
// hold the focus until the value lies in a range. The decimal separator is the module's.
class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    double Value() const;
    void setValue(double value);
    int Decimals() const { return decimals_; }
    void setDecimals(int decimals);
    Qt::Alignment Alignment() const { return alinhamento_; }
    void setAlignment(Qt::Alignment alignment);
    bool ShowSeparator() const { return mostraSeparador_; }
    void setShowSeparator(bool show);
    double MinValue = 0;
    double MaxValue = 0;
    // Raised when the value is out of range on exit (the focus then stays, and editingFinished is
    // not emitted); without it the control beeps.
    std::function<void(TNumEdit&)> OnOutOfRange;

    // The text without the focus.
    QString textoFormatado() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QChar separador() const;
    QString textoFixo(double value) const;
    bool tudoSelecionado() const;
    bool foraDoIntervalo() const;
    void recusa();

    int decimals_ = 2;
    Qt::Alignment alinhamento_ = Qt::AlignRight;
    bool mostraSeparador_ = true;
};

}  // namespace zelor::ui
