// The host's own prompt for the session, as the operator meets it: a refused password is told in
// the prompt and asked again, three refusals end the attempts, the kiosk's prompt asks the name
// too (pre-filled with the last operator's, kept after a login), and Qt's own buttons speak the
// station's language.
#include "host/EntradaSessao.h"
#include "host/TraducoesHost.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using zelor::host::PedidoSessao;
using zelor::host::SessaoAberta;

// What the operator saw in each prompt.
struct Visto {
    QString aviso;
    QString usuario;
    // Taken as the opposite of read-only: true only when the prompt lets the operator change the
    // name.
    bool usuarioEditavel = false;
};

// Answers the prompts in order: each answer is the name to type (empty: leave it) and the
// password; the answer "" with cancelar true presses Cancel.
struct Resposta {
    QString usuario;
    QString senha;
    bool cancelar = false;
};

// Arms a handler for one prompt. After answering, it arms the next handler only while answers
// remain, so handlers chain one per prompt. Shared pointers let the caller read both vectors after
// the modal calls return.
void respondeEmOrdem(std::shared_ptr<std::vector<Resposta>> respostas, std::shared_ptr<std::vector<Visto>> vistos)
{
    zelor::test::onNextModal([respostas, vistos](QWidget* w) {
        auto* aviso = w->findChild<QLabel*>("lblAviso");
        auto* usuario = w->findChild<QLineEdit*>("edtUsuario");
        auto* senha = w->findChild<QLineEdit*>("edtSenha");
        // A failed `ASSERT` returns only from the lambda, leaving the prompt unanswered.
        ASSERT_TRUE(aviso && usuario && senha) << "not the session prompt";
        // What the prompt shows is recorded before the answer changes it. A hidden warning label
        // counts as empty.
        vistos->push_back({aviso->isVisible() ? aviso->text() : QString(), usuario->text(), !usuario->isReadOnly()});
        const Resposta r = respostas->front();
        respostas->erase(respostas->begin());
        // Cancel ends the chain: no handler is armed for a later prompt.
        if (r.cancelar) {
            QTest::mouseClick(w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            return;
        }
        if (!r.usuario.isEmpty()) {
            // Selecting all first makes the typed name replace the pre-filled one.
            usuario->selectAll();
            QTest::keyClicks(usuario, r.usuario);
        }
        QTest::keyClicks(senha, r.senha);
        // Return submits the prompt; the session code then either connects or shows the prompt
        // again.
        QTest::keyClick(senha, Qt::Key_Return);
        if (!respostas->empty()) respondeEmOrdem(respostas, vistos);
    });
}

// `PQfinish` is called for any returned session, failed or not, since libpq needs it to free a
// failed connection too.
struct Entrada {
    SessaoAberta aberta;
    std::vector<Visto> vistos;
    ~Entrada()
    {
        if (aberta.sessao) PQfinish(aberta.sessao);
    }
};

// Handlers must be armed before `abreSessaoComPrompt`, which shows the prompts modally and returns
// only when the attempts end. Leftover answers mean fewer prompts appeared than the test planned.
void entra(Entrada& e, const PedidoSessao& pedido, std::vector<Resposta> respostas)
{
    auto r = std::make_shared<std::vector<Resposta>>(std::move(respostas));
    auto v = std::make_shared<std::vector<Visto>>();
    respondeEmOrdem(r, v);
    e.aberta = zelor::host::abreSessaoComPrompt(pedido);
    e.vistos = *v;
    EXPECT_TRUE(r->empty()) << r->size() << " answers left: fewer prompts than expected";
}

TEST(EntradaSessaoTest, ARefusedPasswordIsToldInThePromptAndAskedAgain)
{
    zelor::test::TestDatabase database;
    PedidoSessao pedido;
    pedido.conninfo = database.conninfo("OPERADOR1", "", true);
    Entrada e;
    // First answer wrong, second right: prompt 1 has no warning, prompt 2 names the refused user,
    // and the session opens.
    entra(e, pedido, {{"", "errada"}, {"", "senha1"}});
    ASSERT_EQ(PQstatus(e.aberta.sessao), CONNECTION_OK) << PQerrorMessage(e.aberta.sessao);
    EXPECT_FALSE(e.aberta.senhaRecusada);
    ASSERT_EQ(e.vistos.size(), 2u);
    EXPECT_TRUE(e.vistos[0].aviso.isEmpty());
    EXPECT_TRUE(e.vistos[1].aviso.startsWith("Usuário ou senha não conferem (usuário \"OPERADOR1\")")) << e.vistos[1].aviso.toStdString();
    for (const Visto& v : e.vistos) {
        EXPECT_EQ(v.usuario, "OPERADOR1");
        EXPECT_FALSE(v.usuarioEditavel) << "the host's prompt of a connection with its user only asks the password";
    }
}

TEST(EntradaSessaoTest, ThreeRefusalsEndTheAttemptsAndCancelIsToldApart)
{
    zelor::test::TestDatabase database;
    PedidoSessao pedido;
    pedido.conninfo = database.conninfo("OPERADOR1", "", true);
    {
        Entrada e;
        // Three wrong answers give three prompts and then stop with `senhaRecusada` set and no
        // open session.
        entra(e, pedido, {{"", "um"}, {"", "dois"}, {"", "tres"}});
        EXPECT_TRUE(e.aberta.senhaRecusada);
        EXPECT_FALSE(e.aberta.cancelada);
        EXPECT_NE(PQstatus(e.aberta.sessao), CONNECTION_OK);
        EXPECT_EQ(e.vistos.size(), 3u);
    }
    {
        Entrada e;
        // A refusal followed by Cancel reports a cancel, not a refused password.
        entra(e, pedido, {{"", "errada"}, {"", "", true}});
        EXPECT_TRUE(e.aberta.cancelada);
        EXPECT_FALSE(e.aberta.senhaRecusada);
    }
}

// The kiosk's prompt: the name is asked too, pre-filled with the last operator's; the operator of
// the next shift types another name, which the prompt after shows.
TEST(EntradaSessaoTest, TheKioskAsksTheNameFilledWithTheLastOperatorAndKeepsTheNew)
{
    zelor::test::TestDatabase database;
    QTemporaryDir pasta;
    PedidoSessao pedido;
    pedido.conninfo = "host=127.0.0.1 port=" + zelor::test::TestDatabase::port() + " dbname=" + database.name() + " user=OPERADOR1";
    pedido.pedeUsuario = true;
    // The folder "estado" does not exist in the fresh temporary directory. The later blocks read
    // the name stored there.
    pedido.arquivoUltimoUsuario = pasta.filePath("estado/ultimo-operador");
    {
        Entrada e;
        // An empty name answer keeps the user from the connection string.
        entra(e, pedido, {{"", "senha1"}});
        ASSERT_EQ(PQstatus(e.aberta.sessao), CONNECTION_OK) << PQerrorMessage(e.aberta.sessao);
        ASSERT_EQ(e.vistos.size(), 1u);
        EXPECT_TRUE(e.vistos[0].usuario.isEmpty()) << "nobody logged in yet";
        EXPECT_TRUE(e.vistos[0].usuarioEditavel);
        EXPECT_STREQ(PQuser(e.aberta.sessao), "OPERADOR1") << "an empty name keeps the connection's user";
    }
    {
        Entrada e;
        entra(e, pedido, {{"OPERADOR2", "senha2"}});
        ASSERT_EQ(PQstatus(e.aberta.sessao), CONNECTION_OK) << PQerrorMessage(e.aberta.sessao);
        EXPECT_STREQ(PQuser(e.aberta.sessao), "OPERADOR2");
        // The name shown comes from the first block's login.
        EXPECT_EQ(e.vistos.at(0).usuario, "OPERADOR1") << "the last operator's name";
    }
    {
        Entrada e;
        // The prompt is pre-filled with OPERADOR2, and the name survives a refused password into
        // the second prompt.
        entra(e, pedido, {{"", "errada"}, {"", "senha2"}});
        ASSERT_EQ(e.vistos.size(), 2u);
        EXPECT_EQ(e.vistos[0].usuario, "OPERADOR2");
        EXPECT_EQ(e.vistos[1].usuario, "OPERADOR2") << "a refused password keeps the name typed";
        EXPECT_EQ(PQstatus(e.aberta.sessao), CONNECTION_OK);
    }
}

// Qt's own texts (the buttons of the host's message boxes) in the station's language.
TEST(EntradaSessaoTest, QtsOwnButtonsSpeakTheStationsLanguage)
{
    struct Caso {
        int idioma;
        const char* cancelar;
        const char* detalhes;
    };
    for (const Caso& c : {Caso{1, "Cancelar", "Mostrar detalhes..."}, Caso{2, "Cancelar", "Mostrar los detalles..."},
                          Caso{3, "Cancel", "Show Details..."}}) {
        SCOPED_TRACE(c.idioma);
        // Installs the host's translations for each `idioma`: 1 file for language 1, 2 for the
        // others.
        const auto traducoes = zelor::host::instalaTraducoesHost(c.idioma, ZELOR_MODULE_DIR);
        EXPECT_EQ(traducoes.size(), c.idioma == 1 ? 1u : 2u) << "every translation file found";
        QMessageBox box(QMessageBox::Critical, "t", "m", QMessageBox::Cancel);
        box.setDetailedText("detalhe");
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.cancelar));
        QString detalhes;
        // The details button is picked by its ActionRole, the role `QMessageBox` gives the button
        // that `setDetailedText` adds.
        for (auto* b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::ActionRole) detalhes = b->text();
        EXPECT_EQ(detalhes, QString::fromUtf8(c.detalhes));
    }
}

}  // namespace
