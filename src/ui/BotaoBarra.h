#pragma once

#include <QToolButton>

namespace zelor::ui {

// A button of the screen's bottom tool bar: its icon above its caption, and a caption that starts
// with its key ("<Alt+F11>&Est. Última") shown on two lines, the key above the action, so that
// every caption fits the bar in every language. The caption itself (text()) is left as it is set.
class BotaoBarra : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QString legendaMostrada READ legendaMostrada)
public:
    explicit BotaoBarra(QWidget* parent = nullptr);

    // The caption as the button shows it: the key, a line break and the action.
    QString legendaMostrada() const;
    static QString emDuasLinhas(const QString& legenda);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zelor::ui
