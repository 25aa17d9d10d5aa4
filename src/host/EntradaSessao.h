#pragma once

// The host's own prompt for the database session: the operator's name and password, typed at the
// station (never kept in a file or a variable). A wrong password is told in the prompt and asked
// again, up to three attempts.

#include <QDialog>
#include <QString>

#include <string>

class QLabel;
class QLineEdit;
class QDialogButtonBox;
struct pg_conn;

namespace zelor::host {

// The prompt: the message of the last attempt (empty at first), the user name and the password.
class TF_EntradaSessao : public QDialog {
public:
    // `usuarioEditavel` false shows the connection's user without letting it change.
    TF_EntradaSessao(const QString& usuario, bool usuarioEditavel, const QString& aviso, QWidget* parent = nullptr);
    ~TF_EntradaSessao() override;

    QString usuario() const;
    // The password typed; the field is emptied as it is read.
    std::string tiraSenha();

    QLabel* lblAviso = nullptr;
    QLineEdit* edtUsuario = nullptr;
    QLineEdit* edtSenha = nullptr;
    QDialogButtonBox* botoes = nullptr;
};

// How the session is opened.
struct PedidoSessao {
    std::string conninfo;         // libpq connection string or URI (empty: the PG* variables)
    bool pedeUsuario = false;     // always ask the name and the password (the kiosk)
    QString arquivoUltimoUsuario; // with pedeUsuario: the name of the last operator, read and kept here
    bool dialogo = true;          // false: never ask (tests and scripts), the first attempt is the answer
};

constexpr int kTentativasSenha = 3;

struct SessaoAberta {
    pg_conn* sessao = nullptr;  // the last attempt (null when cancelled before any); the caller checks PQstatus and calls PQfinish
    bool cancelada = false;     // the operator cancelled the prompt
    bool senhaRecusada = false; // the user or the password was refused kTentativasSenha times
};

// Opens the session: connects, and when the server asks for a password (or always, with
// pedeUsuario) asks for it, telling a refused one in the prompt and asking again up to
// kTentativasSenha times. Any other failure ends the attempts at once.
SessaoAberta abreSessaoComPrompt(const PedidoSessao& pedido);

// The name kept by the last operator who logged in (empty when none), and keeping it.
QString ultimoUsuario(const QString& arquivo);
void guardaUltimoUsuario(const QString& arquivo, const QString& usuario);

}  // namespace zelor::host
