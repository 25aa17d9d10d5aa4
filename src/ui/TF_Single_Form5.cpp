/*
 * Builds the base forms. TF_Global_Form5 lays out a white tool band above a body layout.
 * TF_Single_Form5 adds an exit button, an Escape shortcut and Enter moving focus like Tab. While
 * the form is shown it filters every event of the application, and asks FormKeyPress what to do
 * with Return or Enter on its own focused control. The filter is installed on show and removed on
 * hide and on destruction.
 */
#include "ui/TF_Single_Form5.h"

#include "ui/Guarded.h"
#include "ui/TFilter5.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelor::ui {

TF_Global_Form5::TF_Global_Form5(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
{
    faixaFerramentas = new QFrame(this);
    faixaFerramentas->setObjectName("faixaFerramentas");
    faixaFerramentas->setFixedHeight(37);
    faixaFerramentas->setAutoFillBackground(true);
    QPalette white = faixaFerramentas->palette();
    white.setColor(QPalette::Window, Qt::white);
    faixaFerramentas->setPalette(white);
    auto* band = new QVBoxLayout(faixaFerramentas);
    band->setContentsMargins(0, 5, 0, 0);
    band->setSpacing(0);
    ToolBar1 = new QHBoxLayout;
    ToolBar1->setContentsMargins(4, 0, 4, 0);
    // This stretch stays the toolbar's last item; addToolButton inserts before it, so buttons line
    // up on the left in the order added.
    ToolBar1->addStretch();
    band->addLayout(ToolBar1);
    auto* rule = new QFrame(faixaFerramentas);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    band->addWidget(rule);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(faixaFerramentas);
    corpo = new QVBoxLayout;
    corpo->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(corpo, 1);
}

QToolButton* TF_Global_Form5::addToolButton(const QString& caption, const QString& hint)
{
    auto* button = new QToolButton(faixaFerramentas);
    button->setText(caption);
    button->setToolTip(hint);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(true);
    button->setFixedHeight(26);
    QFont f = button->font();
    f.setBold(true);
    button->setFont(f);
    QPalette navy = button->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    button->setPalette(navy);
    // count() - 1 is the stretch's index: the first button goes at 0 and the second at 1, with the
    // stretch still last.
    ToolBar1->insertWidget(ToolBar1->count() - 1, button);
    return button;
}

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent)
{
    // This replaces the dialog flags set in the base constructor with those of a normal window
    // that has a minimise button.
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint |
                   Qt::CustomizeWindowHint);
    setSizeGripEnabled(true);
    B_Sair = addToolButton(tr("&Sair"), tr("Fechar a tela"));
    B_Sair->setObjectName("B_Sair");
    B_Sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // guarded sends an exception raised while handling the click to the error handler instead of
    // letting it leave the slot.
    connect(B_Sair, &QToolButton::clicked, this, [this] { guarded([this] { B_SairClick(); }); });

    Sair1 = new QAction(tr("&Sair"), this);
    Sair1->setObjectName("Sair1");
    Sair1->setShortcut(Qt::Key_Escape);
    // Window context: Escape works from any control in this window, not only when the action's own
    // widget has focus.
    Sair1->setShortcutContext(Qt::WindowShortcut);
    // Escape clicks B_Sair instead of closing directly, so both paths run the same guarded
    // handler.
    connect(Sair1, &QAction::triggered, this, [this] { B_Sair->click(); });
    addAction(Sair1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // Nothing is run from the event loop here: a form is often built in the middle of a handler
    // (the stop form in the product setup), which must not see other events meanwhile.
}

TF_Single_Form5::~TF_Single_Form5()
{
    // Removing a filter that is not installed does nothing, so this also covers a form destroyed
    // while it is shown.
    qApp->removeEventFilter(this);
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::showEvent(QShowEvent* event)
{
    TF_Global_Form5::showEvent(event);
    // On the application, the filter sees each key press before the focused widget does.
    qApp->installEventFilter(this);
}

void TF_Single_Form5::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    TF_Global_Form5::hideEvent(event);
}

bool TF_Single_Form5::FormKeyPress(QWidget* focused)
{
    // In a table view, Enter moves to the next column and is consumed.
    if (auto* grid = qobject_cast<QTableView*>(focused)) {
        moveToNextColumn(grid);
        return true;
    }
    // Item views are checked after QTableView, so only tables get column moves. Multi-line edits
    // and other views receive Enter as usual.
    if (qobject_cast<QPlainTextEdit*>(focused) || qobject_cast<QTextEdit*>(focused) ||
        qobject_cast<QAbstractItemView*>(focused))
        return false;  // memos and other grids keep Enter
    // Any other control, such as a line edit or a button, treats Enter as Tab: focus moves to the
    // next control in tab order and the key is consumed.
    focusNextChild();
    return true;
}

bool TF_Single_Form5::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter sees events for every widget in the application. Only a key on the focused
        // control of this window is handled, so other windows and copies of the key sent to parent
        // widgets pass on.
        if (widget && widget->window() == this && widget == QApplication::focusWidget() &&
            (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            bool consumed = false;
            // If FormKeyPress throws, guarded reports the error and consumed stays false, so the
            // key still reaches the widget.
            guarded([&] { consumed = FormKeyPress(widget); });
            if (consumed) return true;
        }
    }
    // Anything not consumed goes to the base filter and is then delivered normally.
    return TF_Global_Form5::eventFilter(watched, event);
}

}  // namespace zelor::ui
