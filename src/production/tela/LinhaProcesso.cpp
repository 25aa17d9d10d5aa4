// Changing the production line or the process on the screen: both return the screen to the state
// before production starts, with the new line's parameters, scales and rights.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "ui/Lampada.h"
#include "ui/TNumEdit.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

namespace zelor::production {

namespace {
// The description of the line last chosen on the screen (module-wide).
QString vDescricaoLinhaAnterior;
}  // namespace

void TF_ImpressaoEtiquetas::preencheSeletoresLinhaProcesso()
{
    const auto& login = F_ImpressaoEtiquetasLogin;
    {
        const QSignalBlocker bloqueio(DBLookupComboBox2);
        DBLookupComboBox2->clear();
        for (int i = 0; i < login.DBLookupComboBox2->count(); ++i)
            DBLookupComboBox2->addItem(login.DBLookupComboBox2->itemText(i), login.DBLookupComboBox2->itemData(i));
        DBLookupComboBox2->setCurrentIndex(login.Q_Linha.isOpen() && !login.Q_Linha.eof() ? login.Q_Linha.row() : -1);
    }
    const QSignalBlocker bloqueio(cmbProcessoDetalhe);
    cmbProcessoDetalhe->clear();
    for (int i = 0; i < login.cmbProcessos->count(); ++i)
        cmbProcessoDetalhe->addItem(login.cmbProcessos->itemText(i), login.cmbProcessos->itemData(i));
    cmbProcessoDetalhe->setCurrentIndex(login.cmbProcessos->currentIndex());
}

// The order list of the new line or process: none chosen, the choice disabled.
void TF_ImpressaoEtiquetas::reiniciaListaOrdens()
{
    {
        const QSignalBlocker bloqueio(cmbPrioridadeOP);
        cmbPrioridadeOP->setCurrentIndex(-1);
    }
    cmbPrioridadeOP->setEnabled(false);
    U_ZELOR::LimpaClausulaIn(9);
    reabreOrdemProducao(estado.codigo_produto_new);
    if (!Q_OrdemProducao.isEmpty()) estado.id_item_tabela_pcp_new = ui::toQString(Q_OrdemProducao.field("ID_ITEM_TABELA_PCP"));
    vDescricaoLinhaAnterior = ui::toQString(linha("DESCRICAO"));
}

// What a line or process change resets: modes, lot, product, dates and product entry.
void TF_ImpressaoEtiquetas::reiniciaSelecao(bool desligaConfirmacao)
{
    auto& e = estado;
    e.idioma = 0;
    CheckBox1->setChecked(false);  // and with it the multiple-labels mode
    e.replicar = false;
    Label22->clear();
    Edit2->clear();
    B_SaldoProducao->setEnabled(false);
    setDataImpressao(U_ZELOR::DataServidor());
    Label5->clear();
    Label14->setText(QString::fromStdString(U_ZELOR::UsuarioBanco()));
    e.Operacao = "PR";
    e.numero_caixa.clear();
    e.producao = e.segunda_via = e.ultima_etiqueta = e.Estorno = false;
    e.layout_padrao = true;
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(SpeedButton1),
                       static_cast<QWidget*>(AdrockSpinEdit1)}) {
        w->setEnabled(false);
        aparenciaCampo(w, false);
    }
    if (linha("INFORMAR_QTDE_PECAS").toInteger() == 0) AdrockSpinEdit1->setValue(1);
    e.pesagemAtiva = false;
    e.verifica_tara = false;
    if (desligaConfirmacao && origemLinha() != "D" && origemLinha() != "E") {
        BitBtn3->setEnabled(false);
        LedConfirma->setAcesa(false);
    }
}

void TF_ImpressaoEtiquetas::DBLookupComboBox2Enter()
{
    Edit2->clear();
}

void TF_ImpressaoEtiquetas::DBLookupComboBox2CloseUp()
{
    auto& e = estado;
    auto& login = F_ImpressaoEtiquetasLogin;
    // 1-2. The stop control and the company parameters follow the line.
    if (!pnlParar->isHidden()) paradaAtualizaLinha();
    reabreParametros();
    // 3. Another line: its own orders.
    if (ui::toQString(linha("DESCRICAO")) != vDescricaoLinhaAnterior) reiniciaListaOrdens();
    // 4. Origin and automatic weighing.
    login.v_origem = ui::toQString(linha("TIPO_PROCESSO"));
    if (e.parametroPeriferico.protocoloBalancaPrix == 0) aplicaPesagemAutomaticaPadrao();
    // 5. Back to the state before production.
    reiniciaSelecao(true);
    // 6. Standard weight off.
    if (CheckBox5->isChecked()) {
        b_Liga->setChecked(false);
        Desliga();
        LedConfirma->setAcesa(false);
        BitBtn3->setEnabled(false);
        ndtPesoPadrao->clear();
        ndtPesoPadraoExit();
        for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiq}) l->setText("0.000");
        CheckBox5->setChecked(false);
    }
    // 7-8. Origin, buttons and movement type.
    aplicaOrigem();
    e.tipo_movimento = Q_Parametros.field("PRODUCAO").toDouble().value_or(0);
    e.pesagemAtiva = false;
    // 9. The scales of the new company: its workstation's ports make a new scale list.
    if (qryBalanca.isEmpty() || qryBalanca.field("CODIGO_EMPRESA").toInteger() != empresaLinha()) {
        ComPortBalanca = nullptr;
        for (auto& balanca : e.FListaDeBalanca)
            if (balanca && balanca->conectado()) balanca->fecha();
        e.FListaDeBalanca.clear();
        devices::FechaPorta(*ssClientBalanca);
        if (ComPortLeitor) ComPortLeitor->fecha();
        abreBalancas();
        configuraDispositivos();
    } else {
        B_Producao->setEnabled(true);
    }
    // 10-11. Standard weight, factory code, reversal rights.
    configuraPesoPadraoUsuario();
    verificaCodigoFabrica();
    aplicaDireitosEstorno();
    // 12.
    ConfiguraPainelLoteAbate();
    edtEtiqueta->setEnabled(false);
    aparenciaCampo(edtEtiqueta, false);
    if (!pnlProcesso->isHidden()) atualizaColunaProdutos();
    btnCarregarGRF->setVisible(false);
    AtualizaBotaoPreEtiqueta();
}

void TF_ImpressaoEtiquetas::cmbProcessoDetalheEnter()
{
    Edit2->clear();
}

void TF_ImpressaoEtiquetas::cmbProcessoDetalheCloseUp()
{
    reiniciaListaOrdens();
    F_ImpressaoEtiquetasLogin.v_origem = ui::toQString(linha("TIPO_PROCESSO"));
    if (estado.parametroPeriferico.protocoloBalancaPrix == 0) aplicaPesagemAutomaticaPadrao();
    reiniciaSelecao(false);
    B_Producao->setEnabled(true);
    Q_DetalhesProduto.close();
    edtEtiqueta->setEnabled(false);
    aparenciaCampo(edtEtiqueta, false);
    if (!pnlProcesso->isHidden()) atualizaColunaProdutos();
}

}  // namespace zelor::production
