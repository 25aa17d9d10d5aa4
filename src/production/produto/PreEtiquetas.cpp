// Reading a pre-label for the next box: the reading dialog, and what its pre-label gives the
// screen (the order of the pre-label, the pieces, the product locked).
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/Traducao.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"
#include "production/produto/TF_LeituraPreEtiqueta.h"
#include "ui/VariantText.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>

namespace zelor::production {

// Without active weighing, the message is shown and nothing else changes: the pre-label values are
// not reset and the dialog never opens.
void TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick()
{
    auto& e = estado;
    // 1-2.
    e.vAumomatizarLeituraPreEtiquetaSaidaProducao = linha("PRE_ETIQUETA_SAIDA_PRODUCAO").toInteger() == 1;
    if (!e.pesagemAtiva) {
        operatorPrompts().standardMessage(zelor::tr("Atenção! Pesagem não esta ativa! "), 15, false);
        return;
    }
    // 3.
    e.vPreEtiquetasID = 0;
    e.vPreEtiquetasQtdePecas = 0;
    e.vPreEtiquetasEtiqueta.clear();
    TF_LeituraPreEtiqueta dialogo(*this);
    dialogo.edtEtiqueta->clear();
    dialogo.edtQtdePecas->clear();
    dialogo.habilitaCamposPrePesagem(e.vUtilizaPrePesagem);
    // Leitura points the screen's leituraPreEtiqueta at this stack dialog only while the method
    // runs. Its destructor sets it back to nullptr on every exit, including the early return and
    // exception unwinding, so the pointer never outlives the dialog.
    struct Leitura {
        TF_LeituraPreEtiqueta*& aberta;
        Leitura(TF_LeituraPreEtiqueta*& a, TF_LeituraPreEtiqueta* d) : aberta(a) { aberta = d; }
        ~Leitura() { aberta = nullptr; }
    } leitura(leituraPreEtiqueta, &dialogo);
    if (dialogo.exec() != QDialog::Accepted) {
        // 5.
        e.vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
        return;
    }
    // 4.
    e.vPreEtiquetasID = dialogo.vID_PreEtiqueta;
    e.vPreEtiquetasEtiqueta = dialogo.edtEtiqueta->text();
    // With this setting at 1, the order comes from the pre-label itself. The old item and product
    // are kept, IN-clause slot 9 is filled with the pre-label's ID_TABELA_PCP, and the order query
    // is reopened. Its first row then selects the order and locks the priority combo.
    if (linha("PRE_ETIQUETA_ID_TABELA_PCP").toInteger() == 1) {
        e.id_item_tabela_pcp_old = e.id_item_tabela_pcp_new;
        e.codigo_produto_old = e.codigo_produto_new;
        U_ZELOR::LimpaClausulaIn(9);
        db::Query ordem;
        ordem.setSql("SELECT /*PRG# 4902*/ ID_TABELA_PCP FROM ZELOR_PCP.PRE_ETIQUETA WHERE ID_PRE_ETIQUETA = :ID_PRE_ETIQUETA");
        ordem.setFloat("ID_PRE_ETIQUETA", e.vPreEtiquetasID);
        ordem.open();
        if (!ordem.isEmpty()) {
            U_ZELOR::InsereClausulaIn(9, ordem.field("ID_TABELA_PCP"));
            reabreOrdemProducao(e.codigo_produto_new);
            if (!Q_OrdemProducao.isEmpty()) {
                Q_OrdemProducao.setRow(0);
                e.id_item_tabela_pcp_new = ui::toQString(Q_OrdemProducao.field("ID_ITEM_TABELA_PCP"));
                selecionaOrdem(Q_OrdemProducao.field("ID_TABELA_PCP").toDouble().value_or(0));
                cmbPrioridadeOP->setEnabled(false);
            }
        }
    }
    TimerLeitorUSB->stop();
    // Text that is not a number gives 0 from toInt. The count is then read back from the spin box,
    // so the stored value is whatever the spin box kept.
    AdrockSpinEdit1->setValue(dialogo.FQtdePecas.trimmed().toInt());
    e.vPreEtiquetasQtdePecas = AdrockSpinEdit1->value();
    AdrockSpinEdit1Exit();
    // Pieces and product are left read-only once the pre-label has set them.
    AdrockSpinEdit1->setReadOnly(true);
    Edit2->setReadOnly(true);
}

}  // namespace zelor::production
