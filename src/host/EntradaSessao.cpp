/*
 * Opens the database session for the host, asking for a name and password in a modal prompt when
 * the server wants a password, or always when the operator must be asked. abreSessaoComPrompt
 * starts either from the last saved operator name or from one plain attempt with the connection
 * string. It then runs up to kTentativasSenha prompts, each closing the previous connection and
 * reconnecting with the typed password, which is zeroed right after. Only a refusal that involves
 * a password leads to another prompt. ultimoUsuario and guardaUltimoUsuario read and replace the
 * file that pre-fills the name.
 */
#include "host/EntradaSessao.h"

#include "core/Traducao.h"
#include "db/AbreSessao.h"
#include "db/ErroConexao.h"
#include "ui/Texto.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <libpq-fe.h>

#include <algorithm>

namespace zelor::host {

namespace {

using ui::texto;

std::string usuarioDe(const pg_conn* sessao)
{
    // PQuser takes a non-const connection; a null result becomes an empty name.
    const char* u = PQuser(const_cast<pg_conn*>(sessao));
    return u ? u : "";
}

// The server asked for the password and refused it (or the user): the one failure worth another
// attempt.
bool senhaRecusada(const pg_conn* sessao)
{
    auto* c = const_cast<pg_conn*>(sessao);
    // A failure counts as a refusal only if a password was asked for or sent; an unreachable
    // server, for example, involves neither and ends the attempts.
    return PQstatus(c) != CONNECTION_OK && (PQconnectionNeedsPassword(c) || PQconnectionUsedPassword(c));
}

}  // namespace

TF_EntradaSessao::TF_EntradaSessao(const QString& usuario, bool usuarioEditavel, const QString& aviso, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("TF_EntradaSessao");
    setWindowTitle(QApplication::applicationDisplayName());
    auto* corpo = new QVBoxLayout(this);
    auto* titulo = new QLabel(usuarioEditavel ? texto("Informe o operador e a senha do banco de dados:")
                                              : texto("Senha do usuário \"%1\" no banco de dados:", {usuario.toStdString()}),
                              this);
    corpo->addWidget(titulo);
    lblAviso = new QLabel(aviso, this);
    lblAviso->setObjectName("lblAviso");
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet("color: #b00000; font-weight: bold;");
    lblAviso->setVisible(!aviso.isEmpty());
    corpo->addWidget(lblAviso);
    auto* campos = new QFormLayout;
    edtUsuario = new QLineEdit(usuario, this);
    edtUsuario->setObjectName("edtUsuario");
    edtUsuario->setReadOnly(!usuarioEditavel);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName("edtSenha");
    edtSenha->setEchoMode(QLineEdit::Password);
    campos->addRow(texto("Operador:"), edtUsuario);
    campos->addRow(texto("Senha:"), edtSenha);
    corpo->addLayout(campos);
    botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    corpo->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The password goes first unless there is no name yet.
    if (usuarioEditavel && usuario.isEmpty()) edtUsuario->setFocus();
    else edtSenha->setFocus();
}

TF_EntradaSessao::~TF_EntradaSessao()
{
    // The typed password is not left in the field once the prompt goes away.
    edtSenha->clear();
}

QString TF_EntradaSessao::usuario() const
{
    return edtUsuario->text().trimmed();
}

std::string TF_EntradaSessao::tiraSenha()
{
    QString s = edtSenha->text();
    std::string senha = s.toStdString();
    // The returned copy is the caller's to wipe, as abreSessaoComPrompt does right after
    // connecting.
    s.fill(QChar('\0'));
    edtSenha->clear();
    return senha;
}

QString ultimoUsuario(const QString& arquivo)
{
    QFile f(arquivo);
    if (arquivo.isEmpty() || !f.open(QIODevice::ReadOnly)) return {};  // none kept yet
    // Only the first line is read, bounded in length and trimmed of its newline.
    return QString::fromUtf8(f.readLine(200)).trimmed();
}

void guardaUltimoUsuario(const QString& arquivo, const QString& usuario)
{
    if (arquivo.isEmpty()) return;
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // QSaveFile replaces the file only on commit, so a failed write keeps the previous name.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(usuario.toUtf8() + "\n") < 0 || !f.commit()) {
        // Only the next prompt's pre-filled name depends on it: the login goes on, IT reads why.
        qWarning("o nome do último operador não pôde ser guardado em %s: %s", qPrintable(arquivo), qPrintable(f.errorString()));
    }
}

SessaoAberta abreSessaoComPrompt(const PedidoSessao& pedido)
{
    SessaoAberta r;
    QString usuario;
    QString aviso;
    // With pedeUsuario no connection is tried before the prompt, which shows the saved name.
    if (pedido.pedeUsuario && pedido.dialogo) {
        usuario = ultimoUsuario(pedido.arquivoUltimoUsuario);
    } else {
        r.sessao = db::abreSessao(pedido.conninfo);
        // There is no prompt when the session is open, when the failure is not a missing password,
        // or when dialogs are off; the caller reads PQstatus.
        if (PQstatus(r.sessao) == CONNECTION_OK || !PQconnectionNeedsPassword(r.sessao) || !pedido.dialogo) return r;
        usuario = QString::fromStdString(usuarioDe(r.sessao));
    }
    for (int tentativa = 1; tentativa <= kTentativasSenha; ++tentativa) {
        TF_EntradaSessao prompt(usuario, pedido.pedeUsuario, aviso);
        if (prompt.exec() != QDialog::Accepted) {
            r.cancelada = true;
            return r;
        }
        usuario = prompt.usuario();
        std::string senha = prompt.tiraSenha();
        const std::string nome = usuario.toStdString();
        // Closing the earlier attempt first keeps r.sessao holding only the last connection.
        if (r.sessao) PQfinish(r.sessao);
        // An empty name passes null, so the user from the connection string or PG* applies.
        r.sessao = db::abreSessao(pedido.conninfo, senha.c_str(), nome.empty() ? nullptr : nome.c_str());
        std::fill(senha.begin(), senha.end(), '\0');
        if (PQstatus(r.sessao) == CONNECTION_OK) {
            // The name saved is the one the server accepted, not the raw text typed.
            if (pedido.pedeUsuario) guardaUltimoUsuario(pedido.arquivoUltimoUsuario, QString::fromStdString(usuarioDe(r.sessao)));
            return r;
        }
        if (!senhaRecusada(r.sessao)) return r;  // not the password: another attempt would not help
        const auto erro = db::erroConexao(r.sessao);
        qWarning("entrada recusada (tentativa %d de %d): %s | detalhe: %s", tentativa, kTentativasSenha, erro.operador.c_str(),
                 erro.detalhe.c_str());
        // The refusal's operator text becomes the warning shown in the next prompt.
        aviso = QString::fromStdString(erro.operador);
    }
    // After the last refusal r.sessao still holds the failed connection, so the caller can report
    // it.
    r.senhaRecusada = true;
    return r;
}

}  // namespace zelor::host
