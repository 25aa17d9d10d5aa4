#pragma once

#include <QDialog>

class QAction;
class QFrame;
class QToolButton;
class QHBoxLayout;
class QVBoxLayout;

namespace zelor::ui {

// The suite's frame: single border, centred, a white tool band at the top (a 5-pixel white
// strip, the tool bar with 26-pixel-high buttons, a bottom rule). Descendants set the caption,
// put their tool buttons in ToolBar1 and their controls in corpo.
class TF_Global_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* parent = nullptr);

    QFrame* faixaFerramentas = nullptr;
    QHBoxLayout* ToolBar1 = nullptr;
    QVBoxLayout* corpo = nullptr;

    // A tool button of the band: caption, hint; the glyph above the caption, navy bold.
    QToolButton* addToolButton(const QString& caption, const QString& hint);
};

// The station's full-size form: resizable, "&Sair" (hint "Fechar a tela") closes it and Esc
// presses "&Sair" (so a descendant that disables it disables Esc too); Enter moves to the next
// control, except in a data grid (next column, wrapping) and in memos and other grids, which
// keep the key. The form sees every key before its controls do.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);
    ~TF_Single_Form5() override;

    QToolButton* B_Sair = nullptr;
    QAction* Sair1 = nullptr;

protected:
    virtual void B_SairClick();
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter in a control of the form; true when the form consumed the key.
    virtual bool FormKeyPress(QWidget* focused);
};

}  // namespace zelor::ui
