#include "ui/HabilitaControles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace zelor::ui {

namespace {
// A group box that holds radio buttons is a radio group; any other group box is a container.
bool isRadioGroup(QWidget* w)
{
    auto* box = qobject_cast<QGroupBox*>(w);
    return box && !box->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).isEmpty();
}
}  // namespace

void HabilitaControles(QWidget* container, bool habilita)
{
    if (!container) return;
    const auto children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        // Composite controls are handled whole: their inner editors are theirs, not the form's.
        const bool composite = qobject_cast<QComboBox*>(child) || qobject_cast<QAbstractSpinBox*>(child) ||
                               qobject_cast<QAbstractItemView*>(child) || qobject_cast<QLineEdit*>(child) ||
                               qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child);
        if (!composite && !child->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty())
            HabilitaControles(child, habilita);

        if (auto* edit = qobject_cast<QLineEdit*>(child)) {
            edit->setReadOnly(!habilita);
        } else if (qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QTextEdit*>(child) ||
                   qobject_cast<QAbstractButton*>(child) || isRadioGroup(child) ||
                   qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child) ||
                   qobject_cast<QAbstractItemView*>(child)) {
            child->setEnabled(habilita);
        }
    }
}

}  // namespace zelor::ui
