#pragma once

class QWidget;

namespace zelor::ui {

// Locks or unlocks a whole form area: for each child control, in order, its own children first;
// then single-line text edits become read-only (or editable) and stay enabled, while other text
// edits, buttons, radio groups, check boxes, date and number edits, combo boxes and grids are
// disabled (or enabled). Other controls are left alone.
void HabilitaControles(QWidget* container, bool habilita);

}  // namespace zelor::ui
