/*
 * Measures and paints a tool button whose caption, when it opens with a key in angle brackets, is
 * shown split onto two lines. sizeHint and paintEvent each fill a style option from the button and
 * then swap in the split caption from legendaMostrada, so the size measured and the text drawn
 * always agree, while text() keeps the caption exactly as it was set.
 */
#include "ui/BotaoBarra.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>

#include <algorithm>

namespace zelor::ui {

BotaoBarra::BotaoBarra(QWidget* parent) : QToolButton(parent)
{
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

QString BotaoBarra::emDuasLinhas(const QString& legenda)
{
    // "<F8> Última Etq" -> "<F8>" and "Última Etq"; a caption without a leading key stays whole.
    if (!legenda.startsWith('<')) return legenda;
    const qsizetype fim = legenda.indexOf('>');
    // A caption with no '>' or with nothing after it stays whole: for "<F8>", fim is 3 and the
    // size is 4, so it is returned unchanged.
    if (fim < 0 || fim + 1 >= legenda.size()) return legenda;
    // For "<F8> Última Etq", fim is 3: left(4) gives "<F8>", and mid(4) gives " Última Etq", which
    // trimmed() turns into "Última Etq".
    return legenda.left(fim + 1) + '\n' + legenda.mid(fim + 1).trimmed();
}

QString BotaoBarra::legendaMostrada() const
{
    return emDuasLinhas(text());
}

QSize BotaoBarra::sizeHint() const
{
    // As QToolButton measures its caption, on the caption as shown.
    ensurePolished();
    QStyleOptionToolButton opcao;
    initStyleOption(&opcao);
    opcao.text = legendaMostrada();
    const QFontMetrics fm = fontMetrics();
    int largura = 0;
    int altura = 0;
    // The icon's size counts in every style except text only.
    if (opcao.toolButtonStyle != Qt::ToolButtonTextOnly) {
        largura = opcao.iconSize.width();
        altura = opcao.iconSize.height();
    }
    if (opcao.toolButtonStyle != Qt::ToolButtonIconOnly) {
        QSize texto = fm.size(Qt::TextShowMnemonic, opcao.text);
        // One space's advance is added on each side of the measured text.
        texto.setWidth(texto.width() + fm.horizontalAdvance(QLatin1Char(' ')) * 2);
        if (opcao.toolButtonStyle == Qt::ToolButtonTextUnderIcon) {
            altura += 4 + texto.height();
            largura = std::max(largura, texto.width());
        } else if (opcao.toolButtonStyle == Qt::ToolButtonTextBesideIcon) {
            largura += 4 + texto.width();
            altura = std::max(altura, texto.height());
        } else {
            largura = texto.width();
            altura = texto.height();
        }
    }
    opcao.rect.setSize(QSize(largura, altura));
    // The style adds its own frame and margins around the content size.
    return style()->sizeFromContents(QStyle::CT_ToolButton, &opcao, QSize(largura, altura), this);
}

QSize BotaoBarra::minimumSizeHint() const
{
    // The minimum equals the hint, so a layout cannot squeeze the button below its two-line
    // caption.
    return sizeHint();
}

void BotaoBarra::paintEvent(QPaintEvent*)
{
    QStylePainter pintor(this);
    QStyleOptionToolButton opcao;
    initStyleOption(&opcao);
    // The same split caption that sizeHint measured is the one drawn.
    opcao.text = legendaMostrada();
    pintor.drawComplexControl(QStyle::CC_ToolButton, opcao);
}

}  // namespace zelor::ui
