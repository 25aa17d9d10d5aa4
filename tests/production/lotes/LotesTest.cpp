// The automatic production lot of the production screen.
#include "production/TelaProducao.h"

#include <QLabel>
#include <QToolButton>

namespace {

using namespace zelor;
using test::TelaProducaoTest;

class LotesTest : public TelaProducaoTest {
protected:
    // Order 1240, programmed for today on line 1: product 1005 with the item lot 2, product 1006
    // without a lot.
    void ordemProgramada()
    {
        // Item 12401 (product 1005) carries lot parameter 2 and item 12402 (product 1006) carries
        // NULL, which gives the two cases the first test checks.
        sql("INSERT INTO zelor_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, descricao, id_linha_producao, data_programacao,"
            " operacao, origem, prioridade, situacao) VALUES (1240, 1, 'Programada hoje', 1, date_trunc('day', localtimestamp),"
            " 'P', 'P', 0, 'A');"
            "INSERT INTO zelor_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, codigo_produto,"
            " codigo_empresa, situacao, quantidade_produzir, tipo_unidade_medida, id_layout_exp, id_parametro_lote,"
            " prioridade_producao) VALUES (12401, 1240, 5, 1005, 1, 'A', 100, 'P', 1, 2, 1),"
            " (12402, 1240, 6, 1006, 1, 'A', 100, 'P', 1, NULL, 2);"
            "INSERT INTO zelor_pcp.historico_horas_tabela_pcp (id_historico_horas_tabela_pcp, id_tabela_pcp, situacao,"
            " data_inicio) VALUES (nextval('zelor_pcp.sq_historico_horas_tabela_pcp'), 1240, 'A', localtimestamp(0))");
    }
    // Top label of the prompt shown when no lot applies: both a missing item lot and a user
    // without granted lots end with it.
    static constexpr const char* kSemLote =
        "Lote não cadastrado nos lotes de produção para este tipo de operação ou usuário sem permissão para o mesmo!";
};

TEST_F(LotesTest, AProgrammedOrderGivesTheItemsLotOrNone)
{
    ordemProgramada();
    auto& t = abre();
    produz("1005");
    ASSERT_EQ(t.ordemSelecionada(), 1240);
    // Lot 2 shows as "Reprocesso" with operation "PR" and turns off the piece check, so no prompt
    // is raised for product 1005.
    EXPECT_EQ(t.Label22->text(), "2");
    EXPECT_EQ(t.Label16->text(), "Reprocesso");
    EXPECT_EQ(t.estado.parametro_lote, 2);
    EXPECT_EQ(t.estado.operacao_lote, "PR");
    EXPECT_EQ(t.estado.valida_qtde_peca, 0) << "lot 2 does not check pieces";
    EXPECT_TRUE(prompts.prompts().empty());

    // Product 1006's item has no lot: the lot label clears and exactly one Label prompt appears,
    // with kSemLote on top and an empty panel text.
    produz("1006");
    ASSERT_EQ(t.ordemSelecionada(), 1240);
    EXPECT_TRUE(t.Label22->text().isEmpty());
    const auto p = prompts.prompts();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].kind, Kind::Label);
    EXPECT_EQ(p[0].topLabel, kSemLote);
    EXPECT_EQ(p[0].text, "") << "an empty panel text";
}

TEST_F(LotesTest, AUserNamedWithAnUnderscoreSeesOnlyTheLotsGrantedToThatName)
{
    criaOperadorComSublinhado();
    auto& t = abre("Desossa 1", "OPER_DOR1", "senha9");
    t.B_ProducaoClick();
    // The underscore is taken literally: lots granted to OPERADOR1 must not reach OPER_DOR1.
    EXPECT_TRUE(t.Label22->text().isEmpty()) << "OPERADOR1's lots are not OPER_DOR1's";
    EXPECT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts().at(0).topLabel, kSemLote);

    // TearDown is called by hand to close the first screen, so that abre opens a fresh one that
    // reads the new grant; prompts are cleared so only that screen's prompts count.
    TearDown();
    prompts.clear();
    sql("INSERT INTO zelor_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (3, 'OPER_DOR1')");
    auto& comLote = abre("Desossa 1", "OPER_DOR1", "senha9");
    comLote.B_ProducaoClick();
    EXPECT_EQ(comLote.Label22->text(), "3");
    EXPECT_EQ(comLote.Label16->text(), "Sobra de produção");
    EXPECT_EQ(comLote.estado.loteSobra, 1);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(LotesTest, TheOperatorsOwnLotStaysAndANumberIsReadForTheScreensOrigin)
{
    auto& t = abre();
    // With a lot the operator chose, BuscaLote keeps the typed number and marks the label and the
    // lot button red.
    t.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = true;
    t.Label22->setText("4");
    t.BuscaLote();
    EXPECT_EQ(t.Label22->text(), "4");
    EXPECT_EQ(t.Label22->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(t.B_Lote->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // Otherwise BuscaLote reads the lot itself: number 1, shown in blue.
    t.estado.gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    t.BuscaLote();
    EXPECT_EQ(t.Label22->text(), "1");
    EXPECT_EQ(t.Label22->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(t.estado.parametro_lote, 1) << "lot number 1 of deboning, not of the hanging carcasses";

    // An unknown lot number raises "Lote inválido!" with an empty top label.
    t.Label22->setText("9");
    t.CarregaParametroLote();
    ASSERT_EQ(prompts.texts(Kind::Label), std::vector<std::string>{"Lote inválido!"});
    EXPECT_EQ(prompts.prompts().back().topLabel, "");

    // The same number 1 on the "Tendal" screen loads parameter 5, because the number is read for
    // the screen's origin.
    TearDown();
    auto& tendal = abre("Tendal");
    tendal.Label22->setText("1");
    tendal.CarregaParametroLote();
    EXPECT_EQ(tendal.estado.parametro_lote, 5);
    EXPECT_EQ(tendal.Label16->text(), "Tendal normal");
}

}  // namespace
