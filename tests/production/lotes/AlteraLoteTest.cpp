// The operator's own production lot: who may change it (the release's confirmed person), the lot
// dialog's checks, its search statement, and the screen's lot changed only by OK.
#include "production/TelaProducao.h"

#include "login/TF_VerificaSenha.h"
#include "production/lotes/TF_ImpressaoEtiquetasAlteraLote.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <set>

namespace {

using namespace zelor;
using test::TelaProducaoTest;

class AlteraLoteTest : public TelaProducaoTest {
protected:
    std::vector<std::string> rotulos()
    {
        std::vector<std::string> out;
        for (const auto& p : prompts.prompts())
            if (p.kind == Kind::Label) out.push_back(p.text);
        return out;
    }
};

// Leaving the number shows its description and nothing else; Cancel leaves the screen's lot as
// it was; only OK writes it.
TEST_F(AlteraLoteTest, TheDialogChangesTheScreensLotOnlyOnOk)
{
    auto& t = abre();
    produz("1001");
    ASSERT_EQ(t.Label22->text(), "1");
    ASSERT_EQ(t.estado.parametro_lote, 1);

    {
        production::TF_ImpressaoEtiquetasAlteraLote cancelado(t, &t);
        cancelado.show();
        cancelado.Edit1->setText("2");
        EXPECT_TRUE(cancelado.ValidaLoteInformado(false));  // as when the field is left
        EXPECT_EQ(cancelado.Label16->text(), "Reprocesso");
        EXPECT_EQ(t.Label22->text(), "1") << "the screen's lot changed before OK";
        cancelado.SpeedButton1->click();
        EXPECT_EQ(cancelado.botaoSaida, 2);
        EXPECT_EQ(t.Label22->text(), "1");
        EXPECT_EQ(t.estado.parametro_lote, 1) << "a cancelled lot reached the next box";
    }
    production::TF_ImpressaoEtiquetasAlteraLote ok(t, &t);
    ok.show();
    ok.Edit1->setText("2");
    ok.SpeedButton2->click();
    EXPECT_EQ(ok.result(), QDialog::Accepted);
    EXPECT_EQ(t.Label22->text(), "2");
    EXPECT_EQ(t.Label16->text(), "Reprocesso");
    EXPECT_EQ(t.estado.parametro_lote, 2);
    EXPECT_TRUE(rotulos().empty());
}

// A lot of another origin or operation, one the user has no row for, and an empty number (lot
// "0") are refused: the dialog stays open and the screen's lot is unchanged.
TEST_F(AlteraLoteTest, LotsOfAnotherOriginOrOperationOrUserAreRefused)
{
    sql("INSERT INTO zelor_pcp.parametro_lote (id_parametro_lote, codigo_empresa, descricao, numero_lote, operacao, origem,"
        " amostra, retorno_materia_prima, sobra_producao, valida_peso, valida_qtde_peca) VALUES"
        " (70, 1, 'Outra origem', 70, 'PR', 'T', 0, 0, 0, 0, 0), (71, 1, 'Outra operação', 71, 'RP', 'P', 0, 0, 0, 0, 0),"
        " (72, 1, 'Sem usuário', 72, 'PR', 'P', 0, 0, 0, 0, 0);"
        "INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (70, 'OPERADOR1'), (71, 'OPERADOR1')");
    auto& t = abre();
    produz("1001");
    for (const char* numero : {"70", "71", "72", ""}) {
        SCOPED_TRACE(numero);
        prompts.clear();
        production::TF_ImpressaoEtiquetasAlteraLote d(t, &t);
        d.show();
        d.Edit1->setText(numero);
        d.SpeedButton2->click();
        EXPECT_NE(d.result(), QDialog::Accepted);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(rotulos(), std::vector<std::string>{"Lote inválido ou não permitido para o usuário!"});
        EXPECT_EQ(t.Label22->text(), "1");
        EXPECT_EQ(t.estado.parametro_lote, 1);
    }
}

// The search lists the lots of the user's own name: "_" in a name is a letter, not a pattern.
TEST_F(AlteraLoteTest, TheLotSearchComparesTheUserAsAWholeName)
{
    criaOperadorComSublinhado();
    sql("INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (3, 'OPER_DOR1'), (2, 'OPERXDOR1')");
    auto& t = abre("Desossa 1", "OPER_DOR1", "senha9");
    production::TF_ImpressaoEtiquetasAlteraLote d(t, &t);
    const std::string pesquisa = d.sqlPesquisaLote();
    db::Query q(database.superuser());
    q.setSql(pesquisa);
    q.open();
    std::set<std::string> lotes;
    for (; !q.eof(); q.next()) lotes.insert(q.result().value(q.row(), 0).toString());
    EXPECT_EQ(lotes, std::set<std::string>{"3"}) << pesquisa;
}

// The lot button: only a right of 1 grants the change, and where a release is asked, the right
// is the confirmed person's.
TEST_F(AlteraLoteTest, TheLotChangeNeedsTheRightOfThePersonWhoConfirmedIt)
{
    struct Caso {
        const char* nome;
        std::string usuario, senha, preparo;
        QString liberaComo, senhaLiberacao;  // empty: no release asked
        bool abreDialogo;
        std::string recusa;
    };
    const Caso casos[] = {
        {"liberado por quem não pode", "OPERADOR3", "senha3", "", "OPERADOR2", "senha2", false,
         "O usuário \"OPERADOR2\" não possui permissão para alterar o lote!"},
        {"liberado por quem pode", "OPERADOR3", "senha3", "", "OPERADOR1", "senha1", true, ""},
        {"direito nulo", "OPERADOR1", "senha1",
         "UPDATE zelor_rh.funcionario SET permite_alterar_lote_imp_eqta = NULL WHERE username = 'OPERADOR1'", {}, {}, false,
         "O usuário \"OPERADOR1\" não possui permissão para alterar o lote!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (!c.preparo.empty()) sql(c.preparo);
        auto& t = abre("Desossa 1", c.usuario, c.senha);
        produz("1001");
        ASSERT_TRUE(t.B_Lote->isEnabled());
        prompts.clear();
        bool dialogoAberto = false;
        const auto fechaDialogoLote = [&] {
            test::onNextModal([&](QWidget* w) {
                if (auto* d = qobject_cast<production::TF_ImpressaoEtiquetasAlteraLote*>(w)) {
                    dialogoAberto = true;
                    d->SpeedButton1->click();
                }
            }, 1000, false);
        };
        if (!c.liberaComo.isEmpty()) {
            test::onNextModal([&](QWidget* w) {
                auto* liberacao = qobject_cast<login::TF_LoginLiberacaoPesagemDesossa*>(w);
                ASSERT_TRUE(liberacao);
                liberacao->Edit1->setText(c.liberaComo);
                liberacao->Edit2->setText(c.senhaLiberacao);
                fechaDialogoLote();
                liberacao->SpeedButton2->click();
            });
        } else {
            fechaDialogoLote();
        }
        ui::guarded([&] { t.B_LoteClick(); });
        test::waitUntil([] { return false; }, 1200);  // every watch for a dialog is over
        EXPECT_EQ(dialogoAberto, c.abreDialogo);
        if (c.recusa.empty()) EXPECT_TRUE(rotulos().empty()) << rotulos().front();
        else EXPECT_EQ(rotulos(), std::vector<std::string>{c.recusa});
        EXPECT_FALSE(t.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario);
        TearDown();
    }
}

// Alt+F9 opens the lot dialog; closing it from its title bar counts as OK through the whole OK
// path: the lot is checked, the screen takes the lot with its switches, the lot is fixed for the
// boxes and the button says so. A lot that does not validate keeps the dialog open and leaves
// the screen's lot exactly as it was.
TEST_F(AlteraLoteTest, ClosingTheLotDialogFromItsTitleBarIsOk)
{
    sql("INSERT INTO zelor_pcp.parametro_lote (id_parametro_lote, codigo_empresa, descricao, numero_lote, operacao, origem,"
        " amostra, retorno_materia_prima, sobra_producao, valida_peso, valida_qtde_peca) VALUES"
        " (70, 1, 'Outra origem', 70, 'PR', 'T', 0, 0, 0, 0, 0);"
        "INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (70, 'OPERADOR1')");
    auto& t = abre();
    produz("1001");
    ASSERT_EQ(t.estado.parametro_lote, 1);
    const QString legenda = t.B_Lote->text();
    bool recusadoAberto = false;
    QDialog::DialogCode resultado = QDialog::Rejected;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<production::TF_ImpressaoEtiquetasAlteraLote*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        // A lot of another origin: the close is refused and nothing reaches the screen.
        d->Edit1->clear();
        QTest::keyClicks(d->Edit1, "70");
        d->close();
        recusadoAberto = d->isVisible();
        EXPECT_EQ(t.estado.parametro_lote, 1) << "a refused lot reached the screen";
        EXPECT_EQ(t.Label22->text(), "1");
        d->Edit1->clear();
        QTest::keyClicks(d->Edit1, "2");
        d->close();
        resultado = static_cast<QDialog::DialogCode>(d->result());
    });
    test::pressKey(&t, Qt::Key_F9, Qt::AltModifier);
    EXPECT_TRUE(recusadoAberto);
    EXPECT_EQ(resultado, QDialog::Accepted);
    EXPECT_EQ(t.estado.parametro_lote, 2);
    EXPECT_EQ(t.Label22->text(), "2");
    EXPECT_EQ(t.Label16->text(), "Reprocesso");
    EXPECT_TRUE(t.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario) << "the lot is not fixed for the next boxes";
    EXPECT_NE(t.B_Lote->text(), legenda);
    EXPECT_EQ(t.B_Lote->text(), "<F9>&Voltar Lote");
}

// "Alterar Definitivo" with an order but no product fixes nothing, and says so.
TEST_F(AlteraLoteTest, ADefinitiveLotWithoutAProductSaysWhy)
{
    auto& t = abre();
    produz("1001");
    ASSERT_EQ(t.ordemSelecionada(), 1001);
    t.Q_DetalhesProduto.close();  // the order stays chosen, no product is set up
    prompts.clear();
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<production::TF_ImpressaoEtiquetasAlteraLote*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->Edit1->setText("2");
        d->CheckBox1->setChecked(true);
        d->SpeedButton2->click();
    });
    test::pressKey(&t, Qt::Key_F9, Qt::AltModifier);
    EXPECT_EQ(rotulos(), std::vector<std::string>{"O Lote não pode ser definitivo porque ainda não foi informado o Produto!"});
    EXPECT_EQ(valor("SELECT string_agg(DISTINCT coalesce(id_parametro_lote::text, '-'), ',') FROM zelor_pcp.item_tabela_pcp"
                    " WHERE id_tabela_pcp = 1001 AND id_parametro_lote = 2"),
              "");
}

}  // namespace
