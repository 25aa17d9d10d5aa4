// The standard weight: the operator (or a portioned label) gives the gross weight in place of
// the scale.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "core/Peso.h"
#include "db/ConsultasNomeadas.h"
#include "devices/PortasDispositivos.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QSerialPort>
#include <QToolButton>

namespace zelor::production {

namespace {

const char* const kSqlPesoLiquido =
    "SELECT /*PRG# 4902*/ P.PESO_LIQUIDO        FROM ZELOR_VEN.PRODUTO P  WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pesagem/PesoPadrao", {
    {"kSqlPesoLiquido", kSqlPesoLiquido}});

}  // namespace

void TF_ImpressaoEtiquetas::CheckBox5Click()
{
    auto& e = estado;
    Atualiza_Tara();
    if (CheckBox5->isChecked()) {
        ndtPesoPadrao->setVisible(true);
        confirmacao(false);
        ligaPesagem(false);
        b_Liga->setEnabled(false);
        CheckBox2->setEnabled(false);
        CheckBox2->setChecked(false);
        AtualizaPesoPadrao();
        if (semArquivoBalanca()) e.pesagemAtiva = false;
        if (ndtPesoPadrao->isVisible() && ndtPesoPadrao->isEnabled()) ndtPesoPadrao->setFocus(Qt::OtherFocusReason);
        return;
    }
    lblPesoBruto->setVisible(true);
    ndtPesoPadrao->setVisible(false);
    ndtPesoPadrao->clear();
    lblPesoBruto->setText("0.000");
    lblPesoLiq->setText("0.000");
    ligaPesagem(true);
    b_Liga->setEnabled(true);
    const bool prt1 = e.parametroPeriferico.protocoloBalancaPrix == 1;
    CheckBox2->setEnabled(!prt1);
    confirmacao(false);
    if (semArquivoBalanca()) {
        e.pesagemAtiva = true;
        if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::Input);
    }
    if (prt1) CheckBox2->setChecked(false);
    else aplicaPesagemAutomaticaPadrao();
}

void TF_ImpressaoEtiquetas::AtualizaPesoPadrao()
{
    auto& e = estado;
    if (!CheckBox5->isChecked() || !detalhesAbertos()) return;
    if (e.leituraEtiquetaPorcionado) {
        const double bruto = e.etiquetaPorcionado.pesoLiquido + e.p_tara;
        ndtPesoPadrao->setValue(bruto);
        ndtPesoPadrao->setVisible(false);
        mostraPesos(bruto, e.etiquetaPorcionado.pesoLiquido);
        return;
    }
    db::Query produto;
    produto.setSql(kSqlPesoLiquido);
    produto.bind("CODIGO_PRODUTO", detalhe("CODIGO_PRODUTO"));
    produto.open();
    const double liquido = produto.isEmpty() ? 0.0 : produto.field("PESO_LIQUIDO").toDouble().value_or(0);
    ndtPesoPadrao->setVisible(true);
    ndtPesoPadrao->setValue(liquido + e.p_tara);
    mostraPesos(liquido + e.p_tara, liquido);
}

void TF_ImpressaoEtiquetas::ndtPesoPadraoEnter()
{
    confirmacao(false);
}

void TF_ImpressaoEtiquetas::ndtPesoPadraoExit()
{
    auto& e = estado;
    const double v = ndtPesoPadrao->Value();
    // The box can be confirmed only with a weight that is applied: above zero. A negative entry
    // would leave the previous weights on the screen and let them be recorded.
    const bool aplica = gramas(v) > 0;
    confirmacao(aplica);
    if (!aplica || !CheckBox5->isChecked()) return;
    e.Peso_Gravar = v - e.p_tara;
    mostraPesos(e.vUtilizaEmbalagemPlastica == 1 ? v - e.peso_embalagem_agregado + e.taraAgregada : v, e.Peso_Gravar);
}

}  // namespace zelor::production
