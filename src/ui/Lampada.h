#pragma once

#include <QColor>
#include <QWidget>

namespace zelor::ui {

// A round signal lamp: lit in its colour, or dark grey when off.
class Lampada : public QWidget {
    Q_OBJECT
public:
    explicit Lampada(QColor cor = QColor(0, 200, 0), QWidget* parent = nullptr);

    bool acesa() const { return acesa_; }
    void setAcesa(bool acesa);
    QColor cor() const { return cor_; }
    // Lit in another colour (a lamp with more than one state).
    void setCor(QColor cor);

    QSize sizeHint() const override { return {18, 18}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor cor_;
    bool acesa_ = false;
};

}  // namespace zelor::ui
