#pragma once

#include <QDialog>

namespace zelor::login {

// The station login: the operator's line, process, printer port and password. The window is
// created by the module's login export; its controls and checks come with the login itself.
class TF_ImpressaoEtiquetasLogin : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasLogin(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
};

}  // namespace zelor::login
