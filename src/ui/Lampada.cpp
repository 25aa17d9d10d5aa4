/*
 * Paints the lamp as a shaded disc, and repaints it only when its lit state or its colour really
 * changes.
 */
#include "ui/Lampada.h"

#include <QPainter>

namespace zelor::ui {

Lampada::Lampada(QColor cor, QWidget* parent) : QWidget(parent), cor_(cor)
{
    setFixedSize(sizeHint());
}

void Lampada::setAcesa(bool acesa)
{
    if (acesa_ == acesa) return;
    acesa_ = acesa;
    update();
}

void Lampada::setCor(QColor cor)
{
    if (cor_ == cor) return;
    cor_ = cor;
    update();
}

void Lampada::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor fill = acesa_ ? cor_ : QColor(90, 90, 90);
    // The highlight sits up and left, at 35% of each side. A lit lamp gets a stronger highlight
    // (170%) than a dark one (130%).
    QRadialGradient g(width() * 0.35, height() * 0.35, width() * 0.6);
    g.setColorAt(0, fill.lighter(acesa_ ? 170 : 130));
    g.setColorAt(1, fill);
    p.setBrush(g);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.drawEllipse(rect().adjusted(1, 1, -1, -1));
}

}  // namespace zelor::ui
