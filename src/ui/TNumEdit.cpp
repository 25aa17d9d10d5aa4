#include "ui/TNumEdit.h"

#include "core/FormatSettings.h"
#include "ui/SoundPlayer.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTimer>

#include <cmath>

namespace zelor::ui {

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    QLineEdit::setAlignment(alinhamento_ | Qt::AlignVCenter);
    setText(textoFixo(0));
}

QChar TNumEdit::separador() const
{
    return QChar(formatoModulo().decimalSeparator);
}

QString TNumEdit::textoFixo(double value) const
{
    QString t = QString::number(value, 'f', decimals_);
    t.replace('.', separador());
    return t;
}

double TNumEdit::Value() const
{
    const QString t = text();
    QString numero = "0";
    bool separadorVisto = false;
    for (QChar c : t) {
        if (c.isDigit()) numero += c;
        else if (c == separador() && !separadorVisto) {
            numero += '.';
            separadorVisto = true;
        }
    }
    double v = numero.toDouble();
    if (v != 0 && t.startsWith('-')) v = -v;
    return v;
}

void TNumEdit::setValue(double value)
{
    setText(textoFixo(value));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::setDecimals(int decimals)
{
    const double v = Value();
    decimals_ = std::max(0, decimals);
    setValue(v);
}

void TNumEdit::setAlignment(Qt::Alignment alignment)
{
    alinhamento_ = alignment;
    QLineEdit::setAlignment(alignment | Qt::AlignVCenter);
    if (hasFocus()) selectAll();
}

void TNumEdit::setShowSeparator(bool show)
{
    mostraSeparador_ = show;
    update();
}

QString TNumEdit::textoFormatado() const
{
    if (!mostraSeparador_) return textoFixo(Value());
    const std::string mask = decimals_ > 0 ? "#,##0." + std::string(static_cast<std::size_t>(decimals_), '0') : "#,##0";
    return QString::fromStdString(FormatFloat(mask, Value()));
}

bool TNumEdit::tudoSelecionado() const
{
    return hasSelectedText() && selectedText() == text();
}

void TNumEdit::recusa()
{
    soundPlayer().beep();
}

void TNumEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const int key = event->key();
    const bool control = event->modifiers() & Qt::ControlModifier;
    // Navigation, clipboard and editing keys go to the edit; Enter, Escape and Tab go on from
    // there to the dialog or form.
    const bool edicao = key == Qt::Key_Delete || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape ||
                        key == Qt::Key_Tab || key == Qt::Key_Backtab;
    if (typed.isEmpty() || edicao || (control && (key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    QChar c = typed.at(0);
    const bool backspace = key == Qt::Key_Backspace;
    if (c == ',' || c == '.') c = separador();
    const bool digito = c.isDigit();
    const bool sep = c == separador();
    if (!(digito || sep || c == '-' || backspace)) {
        recusa();
        return;
    }
    // Nothing may be typed before the minus sign.
    if ((digito || sep) && Value() < 0 && cursorPosition() == 0 && !hasSelectedText()) {
        recusa();
        return;
    }
    if (sep && decimals_ == 0) {
        recusa();
        return;
    }
    if (c == '-') {
        if (tudoSelecionado()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const double v = Value();
        const int caret = cursorPosition();
        if (v < 0) {
            setText(text().mid(1));
            setCursorPosition(std::max(0, caret - 1));
        } else if (v > 0) {
            setText("-" + text());
            setCursorPosition(caret + 1);
        }
        return;
    }
    const int posSep = text().indexOf(separador());
    if (sep) {
        if (posSep >= 0 && !tudoSelecionado()) {
            setCursorPosition(posSep + 1);
            return;
        }
        if (!tudoSelecionado() && text().size() - cursorPosition() > decimals_) {
            const int caret = cursorPosition();
            setText(text().left(caret + decimals_));
            setCursorPosition(caret);
        }
        insert(QString(separador()));
        return;
    }
    // Typing in a full decimal part overwrites; at its end only Backspace goes through.
    if (posSep >= 0 && cursorPosition() > posSep && !hasSelectedText() && text().size() - posSep - 1 >= decimals_) {
        if (cursorPosition() < text().size()) {
            if (!backspace) {
                const int caret = cursorPosition();
                setText(text().left(text().size() - 1));
                setCursorPosition(caret);
            }
        } else if (!backspace) {
            recusa();
            return;
        }
    }
    if (backspace) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    insert(QString(c));
}

void TNumEdit::focusInEvent(QFocusEvent* event)
{
    setText(textoFixo(Value()));
    QLineEdit::focusInEvent(event);
    selectAll();
    // A click that gives the focus would place the caret; the whole text stays selected.
    if (event->reason() == Qt::MouseFocusReason) QTimer::singleShot(0, this, [this] { selectAll(); });
}

bool TNumEdit::foraDoIntervalo() const
{
    if (MinValue == 0 && MaxValue == 0) return false;  // no range
    const double v = Value();
    return v < MinValue || v > MaxValue;
}

void TNumEdit::focusOutEvent(QFocusEvent* event)
{
    // A control that is hidden or disabled lets the focus go whatever its value.
    if (!foraDoIntervalo() || !isVisible() || !isEnabled()) {
        QLineEdit::focusOutEvent(event);
        update();
        return;
    }
    // Out of range there is no exit: no editingFinished. When the focus was moving to another
    // control, it is taken back at once, so that control never receives it. (Another window
    // becoming active is no exit: the focus comes back here with the window.)
    QWidget::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) return;
    setFocus(Qt::OtherFocusReason);
    selectAll();
    if (OnOutOfRange) OnOutOfRange(*this);
    else recusa();
}

void TNumEdit::paintEvent(QPaintEvent* event)
{
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    // Without the focus: the edit's frame, and the formatted value in place of the text.
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).adjusted(2, 0, -1, 0);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, static_cast<int>(alinhamento_ | Qt::AlignVCenter), textoFormatado());
}

}  // namespace zelor::ui
