// The workstation's boxes that a station which stopped (killed, its computer off) left recorded
// with their label pending, in the dialog the screen opens at its start: each box is printed
// again as a copy of the box, or cancelled with a reason (the operator's own box leaves
// production as its run would have cancelled it; a colleague's box is reversed, with the right).
#include "production/LeitorTela.h"

#include "production/correcoes/TF_CaixasPendentes.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace zelor;
using test::waitUntil;
using Dialogo = production::TF_CaixasPendentes;

class CaixasPendentesTest : public test::LeitorTelaTest {
protected:
    // Boxes weighed and labelled on the screen as the operator works, then left as a station
    // killed before their labels would have left them: pending, recorded by a session that ended
    // ('1@1' names no running session). The last one is a colleague's. Gives their numbers, oldest
    // first.
    std::vector<std::string> caixasDeUmaEstacaoQueParou(int quantas)
    {
        abre();
        impressoraDaTela();
        produz("1001");
        for (int i = 0; i < quantas; ++i) EXPECT_TRUE(pesaEConfirma(18.0 + i));
        std::vector<std::string> numeros;
        for (int i = 0; i < quantas; ++i)
            numeros.push_back(valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE nome_terminal = 'ESTACAO01'"
                                    " ORDER BY id_lote_entrada OFFSET " + std::to_string(i) + " LIMIT 1"));
        sql("UPDATE zelor_pcp.lote_entrada SET etiqueta_pendente = 1, sessao_criacao = '1@1' WHERE nome_terminal = 'ESTACAO01'");
        sql("UPDATE zelor_pcp.lote_entrada SET usuario_criacao = 'OPERADOR2' WHERE numero_caixa = '" + numeros.back() + "'");
        // The station starts again.
        labels::TerminaExecucoes();
        TelaProducaoTest::TearDown();
        return numeros;
    }
    std::string caixa(const std::string& coluna, const std::string& numero)
    {
        return valor("SELECT " + coluna + " FROM zelor_pcp.lote_entrada WHERE numero_caixa = '" + numero + "'");
    }
};

// The boxes that a station which stopped left recorded with their label pending are listed, oldest
// first, in the dialog the workstation's screen opens; a labelled box, another workstation's box
// and a box whose recording session still runs are not.
TEST_F(CaixasPendentesTest, TheBoxesAStoppedStationLeftPendingAreListedWhenTheScreenOpens)
{
    sql("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, nome_terminal,"
        " etiqueta_pendente, sessao_criacao, data_etiqueta, usuario_criacao) VALUES"
        " (9301, '000000009301', 1, 10, 'ESTACAO01', 1, '1@1', '2026-12-15 10:14:00', 'OPERADOR1'),"
        " (9302, '000000009302', 1, 10, 'ESTACAO01', 0, '1@1', '2026-12-15 10:15:00', 'OPERADOR1'),"
        " (9303, '000000009303', 1, 10, 'ESTACAO02', 1, '1@1', '2026-12-15 10:16:00', 'OPERADOR1'),"
        " (9304, '000000009304', 1, 10, 'ESTACAO01', 1, NULL, '2026-12-15 10:13:00', 'OPERADOR2')");
    auto outraEstacao = database.operatorSession("OPERADOR2", "senha2");  // still running its label
    outraEstacao->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, nome_terminal,"
                      " etiqueta_pendente) VALUES (9305, '000000009305', 1, 10, 'ESTACAO01', 1)");
    std::vector<std::vector<std::string>> linhas;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<production::TF_CaixasPendentes*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        for (int r = 0; r < d->gradeCaixas->rowCount(); ++r)
            linhas.push_back({d->gradeCaixas->item(r, 0)->text().toStdString(), d->gradeCaixas->item(r, 1)->text().toStdString(),
                              d->gradeCaixas->item(r, 2)->text().toStdString()});
        QTest::mouseClick(d->B_Fechar, Qt::LeftButton);
    });
    auto& t = abre();
    EXPECT_EQ(t.estado.nomeTerminal.toStdString(), "ESTACAO01");
    ASSERT_TRUE(test::waitUntil([&] { return !linhas.empty(); })) << "the dialog opened";
    EXPECT_EQ(linhas, (std::vector<std::vector<std::string>>{{"000000009304", "15/12/2026 10:13:00", "OPERADOR2"},
                                                            {"000000009301", "15/12/2026 10:14:00", "OPERADOR1"}}));
    EXPECT_TRUE(prompts.texts(Kind::Box).empty());
    EXPECT_TRUE(erros.empty()) << erros.front();
}


// In the dialog the operator prints the first box again (the printer receives its label, the copy
// is recorded and the box is no longer pending), cancels his own box with a reason (it leaves
// production, its trace keeping the reason) and cancels a colleague's box (reversed with the
// reason); the dialog closes with the last box.
TEST_F(CaixasPendentesTest, EachPendingBoxIsPrintedAgainOrCancelledWithAReasonInTheDialog)
{
    const auto numeros = caixasDeUmaEstacaoQueParou(3);
    std::vector<std::string> listadas;
    bool fechou = false;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Dialogo*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        for (int r = 0; r < d->gradeCaixas->rowCount(); ++r) listadas.push_back(d->gradeCaixas->item(r, 0)->text().toStdString());
        d->gradeCaixas->selectRow(0);
        QTest::mouseClick(d->B_Reimprimir, Qt::LeftButton);
        EXPECT_EQ(d->gradeCaixas->rowCount(), 2) << "the box printed again leaves the list";
        d->gradeCaixas->selectRow(0);
        d->cmbMotivo->setCurrentIndex(d->cmbMotivo->findText("Etiqueta danificada"));
        QTest::mouseClick(d->B_Cancelar, Qt::LeftButton);
        d->cmbMotivo->setCurrentIndex(d->cmbMotivo->findText("Produto trocado"));
        QTest::mouseClick(d->B_Cancelar, Qt::LeftButton);
        fechou = !d->isVisible();
    }, 10000);
    impressora.recebido.clear();
    auto& t = abre();
    impressoraDaTela();
    ASSERT_TRUE(waitUntil([&] { return !listadas.empty(); }, 10000)) << "the dialog opened";
    EXPECT_EQ(listadas, numeros);
    EXPECT_TRUE(fechou) << "the dialog closes with the last box";

    const auto run = t.estado.v_gera_etiqueta;
    ASSERT_TRUE(run && waitUntil([&] { return run->processoTerminado(); }, 30000));
    EXPECT_TRUE(waitUntil([&] { return impressora.recebido.contains(QByteArray::fromStdString(numeros[0])); }, 10000))
        << impressora.recebido.toStdString();
    EXPECT_FALSE(impressora.recebido.contains(QByteArray::fromStdString(numeros[1])));
    EXPECT_EQ(caixa("etiqueta_pendente", numeros[0]), "0") << "its label was taken";
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via s JOIN zelor_pcp.lote_entrada l USING (id_lote_entrada)"
                    " WHERE l.numero_caixa = '" + numeros[0] + "' AND s.estacao = 'ESTACAO01'"),
              "1")
        << "the label printed again is recorded as a copy of the box";

    EXPECT_EQ(caixa("count(*)", numeros[1]), "0") << "the operator's own box left production";
    EXPECT_EQ(valor("SELECT motivo FROM zelor_pcp.lote_entrada_excluida WHERE numero_caixa = '" + numeros[1] + "'"),
              "08-Etiqueta pendente cancelada na abertura da estação: Etiqueta danificada");

    EXPECT_EQ(caixa("estorno", numeros[2]), "1") << "the colleague's box is reversed";
    EXPECT_EQ(caixa("etiqueta_pendente", numeros[2]), "0");
    EXPECT_EQ(caixa("id_motivo_estorno", numeros[2]), "2");
    EXPECT_EQ(labels::CaixasPendentes("ESTACAO01", db::kDataBase).size(), 0u) << "nothing is left pending";
    EXPECT_TRUE(erros.empty()) << erros.front();
}

// An operator who may neither print second copies nor reverse a colleague's box is told why, and
// both boxes stay pending and listed.
TEST_F(CaixasPendentesTest, WithoutTheRightsTheBoxesStayPendingAndTheOperatorIsToldWhy)
{
    const auto numeros = caixasDeUmaEstacaoQueParou(2);
    sql("UPDATE zelor_rh.funcionario SET permite_impressao_2_via = 0 WHERE username = 'OPERADOR3';"
        "UPDATE zelor_pcp.lote_entrada SET usuario_criacao = 'OPERADOR1' WHERE nome_terminal = 'ESTACAO01'");
    int restantes = -1;
    test::onNextModal([&](QWidget* w) {
        auto* d = qobject_cast<Dialogo*>(w);
        ASSERT_TRUE(d) << w->metaObject()->className();
        d->gradeCaixas->selectRow(0);
        QTest::mouseClick(d->B_Reimprimir, Qt::LeftButton);
        QTest::mouseClick(d->B_Cancelar, Qt::LeftButton);
        restantes = d->gradeCaixas->rowCount();
        QTest::mouseClick(d->B_Fechar, Qt::LeftButton);
    }, 10000);
    abre("Desossa 1", "OPERADOR3", "senha3");
    ASSERT_TRUE(waitUntil([&] { return restantes >= 0; }, 10000)) << "the dialog opened";
    EXPECT_EQ(restantes, 2);
    EXPECT_EQ(prompts.texts(Kind::Label),
              (std::vector<std::string>{
                  "Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de funcionário!",
                  "O estorno da etiqueta " + numeros[0] + " foi recusado: o usuário OPERADOR3 não tem permissão para estorná-la."}));
    EXPECT_EQ(labels::CaixasPendentes("ESTACAO01", db::kDataBase).size(), 2u);
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via"), "0") << "no copy was printed";
}

}  // namespace
