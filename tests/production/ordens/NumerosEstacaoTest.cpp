// The station's figures beside the summary: the boxes and net kilograms this workstation has
// recorded for the running order and in the shift since the login, following each box the
// operator confirms and each reversal, and nothing of another workstation.
#include "production/LeitorTela.h"

#include <QLabel>
#include <QTest>

namespace {

using namespace zelor;
using test::waitUntil;

class NumerosEstacaoTest : public test::LeitorTelaTest {
protected:
    // A stable box of that net weight on the scale, confirmed with F5; waits for its label.
    bool pesaEApertaF5(double liquido)
    {
        caixaNaBalanca(liquido);
        test::pressKey(tela, Qt::Key_F5);
        const auto run = tela->estado.v_gera_etiqueta;
        const bool terminou = run && waitUntil([&] { return run->processoTerminado(); }, 30000);
        waitUntil([] { return false; }, 300);  // the run's end reaches the screen
        return terminou;
    }
    // The figures as the screen shows them: order boxes, order kg, shift boxes, shift kg.
    std::vector<std::string> numeros() const
    {
        std::vector<std::string> v;
        for (QLabel* l : {tela->lblCaixasOrdem, tela->lblPesoOrdem, tela->lblCaixasTurno, tela->lblPesoTurno})
            v.push_back(l->text().toStdString());
        return v;
    }
    using Numeros = std::vector<std::string>;
};

TEST_F(NumerosEstacaoTest, TheOrderAndShiftFiguresFollowEachBoxAndEachReversalOfThisStation)
{
    // Before the login: a box of order 1001 at this workstation (10.5 kg), one reversed, and one
    // of another workstation.
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
        " id_linha_producao, nome_terminal, data_producao, producao, estorno) VALUES"
        " (900001, '000000900001', 1, 10.5, 1001, 1, 'ESTACAO01', date_trunc('day', localtimestamp), 1, 0),"
        " (900002, '000000900002', 1, 7.25, 1001, 1, 'ESTACAO01', date_trunc('day', localtimestamp), 1, 1),"
        " (900003, '000000900003', 1, 9.75, 1001, 1, 'ESTACAO02', date_trunc('day', localtimestamp), 1, 0)");
    auto& t = abre();
    impressoraDaTela();
    produz("1001");
    ASSERT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(numeros(), (Numeros{"1", "10.500", "0", "0.000"})) << "the shift starts at the login";

    ASSERT_TRUE(pesaEApertaF5(18.350));
    EXPECT_EQ(numeros(), (Numeros{"2", "28.850", "1", "18.350"}));
    ASSERT_TRUE(pesaEApertaF5(17.200));
    EXPECT_EQ(numeros(), (Numeros{"3", "46.050", "2", "35.550"}));

    // Another workstation's box changes nothing here.
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, id_tabela_pcp,"
        " id_linha_producao, nome_terminal, data_producao, producao) VALUES"
        " (900004, '000000900004', 1, 12, 1001, 1, 'ESTACAO02', date_trunc('day', localtimestamp), 1)");

    // Alt+F11 reverses the last box: it leaves both figures.
    test::pressKey(&t, Qt::Key_F11, Qt::AltModifier);
    EXPECT_TRUE(erros.empty()) << erros.front();
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.lote_entrada WHERE estorno = 1"), "2");
    EXPECT_EQ(numeros(), (Numeros{"2", "28.850", "1", "18.350"}));

    // What the server keeps agrees with the boxes themselves.
    EXPECT_EQ(valor("SELECT caixas || ' ' || peso FROM zelor_pcp.producao_estacao_ordem"
                    " WHERE id_tabela_pcp = 1001 AND nome_terminal = 'ESTACAO01'"),
              valor("SELECT count(*) || ' ' || sum(peso) FROM zelor_pcp.lote_entrada"
                    " WHERE id_tabela_pcp = 1001 AND nome_terminal = 'ESTACAO01' AND estorno = 0"));
}

}  // namespace
