#pragma once

#include "db/Query.h"
#include "login/ConexaoPrivada.h"
#include "ui/TFilter5.h"

class QLabel;
class QLineEdit;

namespace zelor::login {

// Confirms a person's password before a guarded action (a second copy, the last label again).
// Escape never cancels: in either field it tests the password; only "&Cancela" cancels.
class TF_VerificaSenha : public ui::TFilter5 {
    Q_OBJECT
public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);

    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;
    ConexaoPrivada Database_Login{"Database_Senha"};
    db::Query Query1;
    bool Conectou = false;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

private:
    QLabel* texto_ = nullptr;
};

// The release login: a supervisor may type another name over the session user's; the caller
// reads Conected and Username. Nothing is shown either way.
class TF_LoginLiberacaoPesagemDesossa : public ui::TFilter5 {
    Q_OBJECT
public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    ConexaoPrivada Database_Login{"Database_Login"};
    bool Conected = false;
    QString Username;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
};

// A password field that turns every typed letter to lower case.
void senhaEmMinusculas(QLineEdit* campo);

}  // namespace zelor::login
