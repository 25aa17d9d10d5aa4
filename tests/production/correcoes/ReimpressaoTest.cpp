// Copies of a weighed box: the last-label reprint (F8) and the second copy (F10) print the bytes
// the original printed, each copy is recorded with its box, and the box's copy limit counts them
// all.
#include "production/LeitorTela.h"

#include "login/TF_VerificaSenha.h"
#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <functional>

namespace {

using namespace zelor;
using test::waitUntil;
using Detalhe = production::TF_ImpressaoEtiquetasDetalhe;

class ReimpressaoTest : public test::LeitorTelaTest {
protected:
    // The password dialog answered with the operator's password, then the next modal step.
    void senha(std::function<void(Detalhe&)> depois = {})
    {
        test::onNextModal([depois](QWidget* w) {
            auto* d = qobject_cast<login::TF_VerificaSenha*>(w);
            ASSERT_TRUE(d) << w->metaObject()->className();
            d->Usuario->setText("OPERADOR1");
            d->Senha->setText("senha1");
            if (depois)
                test::onNextModal([depois](QWidget* w2) {
                    auto* n = qobject_cast<Detalhe*>(w2);
                    ASSERT_TRUE(n) << w2->metaObject()->className();
                    depois(*n);
                    if (n->isVisible()) n->SpeedButton1->click();
                });
            d->SpeedButton2->click();
        });
    }
    // What the printer received from the call on, once a job has arrived.
    QByteArray imprime(const std::function<void()>& acao)
    {
        impressora.recebido.clear();
        acao();
        const auto run = tela->estado.v_gera_etiqueta;
        EXPECT_TRUE(run && waitUntil([&] { return run->processoTerminado(); }, 30000));
        waitUntil([&] { return !impressora.recebido.isEmpty(); }, 10000);
        waitUntil([] { return false; }, 200);
        return impressora.recebido;
    }
    void ultimaEtiqueta()
    {
        senha();
        ui::guarded([&] { tela->B_UltimaEtiquetaClick(); });
    }
    // A box weighed and labelled, then reprinted with F8 and copied with F10: both copies are the
    // original's bytes, and the original printed a real gross weight (never the text given).
    void comparaCopias(const char* brutoZero)
    {
        sql("UPDATE zelor_pcp.parametros SET quantidade_segunda_via = 5");
        abre();
        impressoraDaTela();
        produz("1001");
        const QByteArray original = imprime([&] { pesaEConfirma(18.350); });
        ASSERT_FALSE(original.isEmpty());
        EXPECT_EQ(original.indexOf(brutoZero), -1) << original.toStdString();
        const std::string id = valor("SELECT max(id_lote_entrada) FROM zelor_pcp.lote_entrada");
        const QString numero =
            QString::fromStdString(valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + id));

        const QByteArray ultima = imprime([&] { ultimaEtiqueta(); });
        EXPECT_EQ(ultima.toStdString(), original.toStdString()) << "the last-label reprint";
        const QByteArray via = imprime([&] { segundaVia(numero); });
        EXPECT_EQ(via.toStdString(), original.toStdString()) << "the second copy";
        EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via WHERE id_lote_entrada = " + id), "2");
        EXPECT_TRUE(erros.empty()) << erros.front();
    }
    void segundaVia(const QString& numero)
    {
        senha([numero](Detalhe& d) {
            d.Edit1->setText(numero);
            d.Edit1Exit();
            d.Edit3->setText("1");
            d.SpeedButton2->click();
        });
        ui::guarded([&] { tela->B_SegundaViaClick(); });
    }
};

// A layout of field records reading what the job carries (gross weight, box id, pieces).
constexpr const char* kLayoutRegistros =
    "INSERT INTO zelor_ven.layout_exp (id_layout_exp, codigo_empresa, descricao, tipo, ativo, novo_layout, sql)"
    " VALUES (66, 1, 'Caixa em registros', 'E', 1, 0, 'SELECT le.numero_caixa, CAST(:PESO_BRUTO AS numeric) bruto,"
    " CAST(:ID_LOTE_ENTRADA AS numeric) id_caixa, CAST(:QUANTIDADE AS numeric) pecas FROM zelor_pcp.lote_entrada le"
    " WHERE le.numero_caixa = :NUMERO_CAIXA');"
    "INSERT INTO zelor_ven.layout_exp_registro VALUES (67, 66, 1, 0);"
    "INSERT INTO zelor_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, conteudo) VALUES"
    " (1, 67, 1, 'V', '', 'numero_caixa'), (2, 67, 2, 'C', '', ' '), (3, 67, 3, 'V', 'FM990D000', 'bruto'),"
    " (4, 67, 4, 'C', '', ' '), (5, 67, 5, 'V', '', 'id_caixa'), (6, 67, 6, 'C', '', ' '), (7, 67, 7, 'V', '', 'pecas');"
    "UPDATE zelor_mat.material SET id_layout_exp = 66 WHERE id_layout_exp = 1;"
    "UPDATE zelor_pcp.item_tabela_pcp SET id_layout_exp = 66 WHERE id_layout_exp = 1";

// The demonstration's box layout prints the gross weight the job carries.
TEST_F(ReimpressaoTest, CopiesWithTheDemonstrationLayoutPrintTheOriginalsBytes)
{
    comparaCopias("Peso bruto: 0.000");
}

// A field-record layout reads the job's gross weight, box id and pieces.
TEST_F(ReimpressaoTest, CopiesWithAFieldRecordLayoutPrintTheOriginalsBytes)
{
    sql(kLayoutRegistros);
    comparaCopias(" 0,000 ");
}

// The last-label reprint is a copy: the box is marked and the copy recorded with the station (no
// reason), so that the second copy's limit per box counts it.
TEST_F(ReimpressaoTest, TheLastLabelReprintIsRecordedAndCountsTowardsTheCopyLimit)
{
    sql("UPDATE zelor_pcp.parametros SET quantidade_segunda_via = 1");
    abre();
    impressoraDaTela();
    produz("1001");
    ASSERT_TRUE(pesaEConfirma(18.350));
    const std::string id = valor("SELECT max(id_lote_entrada) FROM zelor_pcp.lote_entrada");
    const QString numero = QString::fromStdString(valor("SELECT numero_caixa FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + id));
    ASSERT_FALSE(imprime([&] { ultimaEtiqueta(); }).isEmpty());
    EXPECT_EQ(valor("SELECT id_lote_entrada || '/' || coalesce(id_motivo_segunda_via::text, '-') || '/' || estacao FROM zelor_pcp.segunda_via"),
              id + "/-/ESTACAO01");
    EXPECT_EQ(valor("SELECT segunda_via FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = " + id), "1");

    prompts.clear();
    tela->estado.v_gera_etiqueta.reset();
    impressora.recebido.clear();
    segundaVia(numero);
    EXPECT_EQ(prompts.texts(Kind::Label),
              std::vector<std::string>{"A quantidade permitida de 2° Via para etiqueta \"" + numero.toStdString() + "\" foi atingida. Limite: 1"});
    EXPECT_FALSE(tela->estado.v_gera_etiqueta) << "the limit let a further copy print";
    EXPECT_EQ(valor("SELECT count(*) FROM zelor_pcp.segunda_via"), "1");
}

}  // namespace
