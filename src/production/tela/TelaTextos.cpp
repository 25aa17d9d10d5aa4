// The production screen's captions and hints, in the module's language.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace zelor::production {

namespace {

// Looks the label up by object name among all descendants of raiz. If no QLabel has that name,
// nothing happens, so a misspelled name fails silently.
void texto(QWidget* raiz, const char* nome, const QString& t)
{
    if (auto* l = raiz->findChild<QLabel*>(nome)) l->setText(t);
}

// Caption and tooltip are always set together. A call without a hint sets an empty tooltip, which
// clears any earlier one.
void botao(QAbstractButton* b, const QString& caption, const QString& hint = {})
{
    b->setText(caption);
    b->setToolTip(hint);
}

}  // namespace

// Sets every caption from tr() again, so it can run repeatedly and pick up a new language each
// time. It changes only texts, never which controls exist or their state.
void TF_ImpressaoEtiquetas::retranslate()
{
    setWindowTitle(tr("Saída da Produção"));

    botao(B_SaldoProducao, tr("Saldo &Produção"));
    botao(btnEtqPallet, tr("Etq. Pallet"), tr("Segunda via etiqueta pallet"));
    botao(btnCarregarGRF, tr("&Carregar GRF"), tr("Carregar GRF"));
    botao(btnLerPreEtiqueta, tr("<F9> &Ler Pré-Etiqueta"), tr("Ler Pré-Etiqueta"));

    // Combo items are renamed by index, so the combos must already hold these items in this order.
    // An index with no item leaves that combo's texts unchanged.
    cmbItens->setItemText(0, tr("Todos"));
    cmbItens->setItemText(1, tr("Minha Estação"));
    cmbClassificar->setItemText(0, tr("Descrição"));
    cmbClassificar->setItemText(1, tr("Código Produto"));
    cmbClassificar->setItemText(2, tr("Mais Produzido"));

    // The grid headers are replaced as a whole list, one label per column, in column order.
    gradeResumo->setHorizontalHeaderLabels({tr("Caixa"), tr("Peso"), tr("Hora"), tr("Produto")});
    ajustaColunasResumo();
    texto(this, "lblTituloNumerosEstacao", tr("Nesta estação"));
    texto(this, "lblTituloNumerosCaixas", tr("Caixas"));
    texto(this, "lblTituloNumerosOrdem", tr("Ordem"));
    texto(this, "lblTituloNumerosTurno", tr("Turno"));
    gradeResumoLote->setHorizontalHeaderLabels({tr("Lote Abate"), tr("Quantidade")});
    texto(this, "lblTituloProgramado", tr("Programado"));
    texto(this, "lblTituloProduzido", tr("Produzido"));
    texto(this, "lblTituloSaldo", tr("Saldo"));
    texto(this, "lblTituloPallet", tr("Pallet"));
    botao(b_pallet, tr("<F4>Encerrar"));
    botao(b_reabrirpallet, tr("<F6> Reabrir 9999999"));

    texto(this, "lblLinha", tr("Linha"));
    texto(this, "lblProcessoDetalhe", tr("Processo"));
    texto(this, "lblOrdemProducao", tr("Ordem Produção"));
    lblBalanca->setText(tr("Balança"));
    texto(this, "lblEtiquetaOP", tr("Etiqueta O.P(F7)"));
    texto(this, "lblLote", tr("Lote"));
    texto(this, "lblUsuario", tr("Usuário"));
    texto(this, "lblOrigem", tr("Origem"));
    gbRastreabilidadePc->setTitle(tr("Rastreabilidade Peças"));
    texto(this, "lblTituloProduzidas", tr("Produzidas"));
    texto(this, "lblTituloRestante", tr("Restante"));
    texto(this, "lblTituloTotais", tr("Peças Totais"));

    texto(this, "lblPecas", tr("Peças (F3)"));
    texto(this, "lblProduto", tr("Produto"));
    SpeedButton1->setToolTip(tr("Pesquisa Produto"));
    lblDataImpressao->setText(tr("&Data Impressão"));
    lblFixar->setText(tr("&Fixar"));
    GroupBox2->setTitle(tr("Taras"));
    texto(this, "lblTituloEmbalagem", tr("Embalagem"));
    texto(this, "lblTituloPlastico", tr("Plástico"));
    texto(this, "lblTituloRecipiente", tr("Recipiente"));
    texto(this, "lblTituloVara", tr("Vara"));
    texto(this, "lblTituloIndividual", tr("Individual"));
    texto(this, "lblTituloColetiva", tr("Coletiva"));
    texto(this, "lblTituloCarretilha", tr("Carretilha"));
    texto(this, "lblTituloGancheira", tr("Gancheira"));

    texto(this, "lblLoteAbate", tr("Lote Abate (F3)"));
    DBCtrlGrid3->setHorizontalHeaderLabels({tr("Número Lote"), tr("Qtd de peças")});
    botao(b_confirmaLote, tr("Confirma (F5)"));

    texto(this, "lblTituloPesoBruto", tr("Peso Bruto"));
    texto(this, "lblTituloTara", tr("Tara"));
    texto(this, "lblTituloPesoLiq", tr("Peso Líquido"));
    CheckBox5->setText(tr("Peso Padrão"));
    cbPesoPadraoVariavel->setText(tr("&Peso Padrão Variável"));
    botao(CheckBox2, tr("&Pesagem Automática"), tr("Registra a pesagem automaticamente assim que a balança é estabilizada"));
    CheckBox1->setText(tr("&Múltiplas Etiquetas"));
    BitBtn3->setToolTip(tr("Confirma Impressão da Etiqueta"));
    b_Liga->setText(tr("Liga"));
    // The two words are translated separately and joined by a line break, so the label always
    // shows them on two lines.
    lblConfirmaPesagem->setText(tr("Pesagem") + "\n" + tr("Realizada"));

    // The start button keeps the caption of its origin (sausages have their own).
    const bool embutidos = estado.Origem == "E";
    // Only the caption depends on the origin; the hint is the same for both.
    botao(B_Producao, embutidos ? tr("F1-Embutidos") : tr("<F1> Pr&odução"), tr("Iniciar a Produção"));
    botao(btnProduto, tr("<F2> Produto"), tr("Produto"));
    botao(B_UltimaEtiqueta, tr("<F8> Última Etq"), tr("Última Etiqueta"));
    botao(B_SegundaVia, tr("<F10>2ª &Via"), tr("Imprime a Segunda Via da Etiqueta"));
    botao(B_Estorno, tr("<F11>&Estorno"), tr("Estornar Etiqueta"));
    botao(b_EstornaUltimaEtiqueta, tr("<Alt+F11>&Est. Última"), tr("Estornar Última Etiqueta"));
    botao(B_Tara, tr("<Alt+F6>Tara"), tr("Alterar Tara Recipiente"));
    // The caption and its key (F9 or Alt+F9) follow the flag as it is when retranslate runs, so
    // the button's caption changes only when retranslate is called again.
    botao(B_Lote, estado.gerandoCaixaEmLoteEspecificadoPeloUsuario ? tr("<F9>&Voltar Lote") : tr("<Alt+F9>&Lote"),
          tr("Alterar o Lote"));
    botao(b_parar, tr("<F12> Parar"), tr("Parar Produção"));
}

void TF_ImpressaoEtiquetas::changeEvent(QEvent* event)
{
    // Captions are redone only once criado_ is set. Every event, including LanguageChange, still
    // reaches the base class.
    if (event->type() == QEvent::LanguageChange && criado_) retranslate();
    ui::TF_Single_Form5::changeEvent(event);
}

}  // namespace zelor::production
