/*
 * Builds the station's small OK/Cancel dialog: a white-filled frame holds two flat buttons that
 * accept or reject the dialog, and below it sits a padded body layout for the descendants'
 * controls. Enter is taken over in keyPressEvent, so it moves the focus instead of closing the
 * dialog.
 */
#include "ui/TFilter5.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zelor::ui {

TFilter5::TFilter5(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Filter5");
    toolbar = new QFrame(this);
    toolbar->setObjectName("toolbar");
    toolbar->setAutoFillBackground(true);
    QPalette white = toolbar->palette();
    white.setColor(QPalette::Window, Qt::white);
    toolbar->setPalette(white);
    SpeedButton2 = new QPushButton(tr("&OK"), toolbar);
    SpeedButton2->setObjectName("SpeedButton2");
    SpeedButton1 = new QPushButton(tr("&Cancela"), toolbar);
    SpeedButton1->setObjectName("SpeedButton1");
    for (QPushButton* b : {SpeedButton2, SpeedButton1}) {
        // Neither button becomes the default, so Enter never presses OK by itself. Enter is
        // handled in keyPressEvent instead.
        b->setAutoDefault(false);
        b->setFlat(true);
    }
    connect(SpeedButton2, &QPushButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { SpeedButton1Click(); });
    auto* bar = new QHBoxLayout(toolbar);
    bar->addWidget(SpeedButton2);
    bar->addWidget(SpeedButton1);
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolbar);
    body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(body, 1);
}

void TFilter5::SpeedButton2Click()
{
    // The focus is taken away first so that the focused control's focus-out handling runs before
    // the dialog closes.
    if (QWidget* w = focusWidget()) w->clearFocus();
    accept();
}

void TFilter5::SpeedButton1Click()
{
    if (QWidget* w = focusWidget()) w->clearFocus();
    reject();
}

// Example: with 4 columns, column 3 hidden and the current cell at (5, 2), the loop skips 3, wraps
// to 0 and selects (5, 0). With no current index it starts at (0, 0).
void moveToNextColumn(QTableView* grid)
{
    auto* model = grid->model();
    if (!model || model->columnCount() == 0) return;
    QModelIndex current = grid->currentIndex();
    const int row = current.isValid() ? current.row() : 0;
    int column = current.isValid() ? current.column() + 1 : 0;
    // Skip hidden columns; wrap from the last to the first.
    for (int tries = 0; tries < model->columnCount(); ++tries, ++column) {
        // The wrap comes before the hidden check, so column 0 is tested in the same pass as the
        // one that ran past the end.
        if (column >= model->columnCount()) column = 0;
        if (!grid->isColumnHidden(column)) break;
    }
    grid->setCurrentIndex(model->index(row, column));
}

void TFilter5::keyPressEvent(QKeyEvent* event)
{
    // Return and the keypad's Enter are treated alike. Returning without calling QDialog keeps
    // Enter from accepting the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* grid = qobject_cast<QTableView*>(focusWidget())) {
            moveToNextColumn(grid);
        } else {
            // Follows the dialog's tab order.
            focusNextChild();
        }
        return;
    }
    // Every other key, Esc included, gets QDialog's own handling.
    QDialog::keyPressEvent(event);
}

}  // namespace zelor::ui
