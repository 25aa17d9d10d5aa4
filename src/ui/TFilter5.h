#pragma once

#include <QDialog>

class QFrame;
class QPushButton;
class QVBoxLayout;
class QTableView;

namespace zelor::ui {

// The small OK/Cancel dialog base of the station: a white tool bar with "&OK" and "&Cancela",
// and Enter moving to the next control (in a grid, to the next column, wrapping to the first).
class TFilter5 : public QDialog {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    QFrame* toolbar = nullptr;
    QPushButton* SpeedButton2 = nullptr;  // "&OK"
    QPushButton* SpeedButton1 = nullptr;  // "&Cancela"
    // Where descendants put their controls, below the tool bar.
    QVBoxLayout* body = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();
};

// Enter in a grid: the next column of the current row, wrapping from the last to the first.
void moveToNextColumn(QTableView* grid);

}  // namespace zelor::ui
