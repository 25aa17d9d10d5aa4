// The piece count of the box and its range.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "core/Traducao.h"
#include "devices/PortasDispositivos.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>

namespace zelor::production {

namespace {

// Formats the range limits for the out-of-range message with the mask "0", as whole numbers.
std::string inteiro(double n)
{
    return FormatFloat("0", n);
}

}  // namespace

// Entering the piece count before a product is given warns the operator and sends the focus back
// to the product field.
void TF_ImpressaoEtiquetas::AdrockSpinEdit1Enter()
{
    if (!Edit2->text().trimmed().isEmpty()) return;
    operatorPrompts().standardMessage(zelor::tr("Operação não permitida!") + "\n" + zelor::tr("Informe o produto que será produzido."),
                                      15, false);
    Edit2->setFocus(Qt::OtherFocusReason);
}

// A new count cancels the weighing under way and drops serial input still pending, so a reading
// taken for the old count is not applied to the new one.
void TF_ImpressaoEtiquetas::AdrockSpinEdit1Change()
{
    auto& e = estado;
    e.pesagemAtiva = false;
    BitBtn3->setEnabled(false);
    if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::Input);
    if (!detalhesAbertos() && !e.codigo_produto_new.isEmpty()) carregaDetalhesProduto();
}

void TF_ImpressaoEtiquetas::AdrockSpinEdit1KeyDown(int tecla)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) Edit2->setFocus(Qt::TabFocusReason);
}

void TF_ImpressaoEtiquetas::AdrockSpinEdit1Exit()
{
    auto& e = estado;
    if (Edit2->text().trimmed().isEmpty()) return;
    const double minimo = temDetalhes() ? detalhe("QTD_MINIMA_PECAS").toDouble().value_or(0) : 0;
    const double maximo = temDetalhes() ? detalhe("QTD_MAXIMA_PECAS").toDouble().value_or(0) : 0;
    Atualiza_Tara();
    // An empty field counts as 0 pieces.
    const int n = AdrockSpinEdit1->cleanText().trimmed().isEmpty() ? 0 : AdrockSpinEdit1->value();
    // With a range of 10 to 20, 15 passes and 25 fails; 0 always passes. Without product details
    // both limits are 0, so only 0 passes.
    if ((minimo <= n && n <= maximo) || n == 0) {
        if (CheckBox5->isChecked()) {
            if (e.leituraEtiquetaPorcionado) {
                mostraPesos(e.etiquetaPorcionado.pesoBruto, e.etiquetaPorcionado.pesoLiquido);
            } else {
                mostraPesos(ndtPesoPadrao->Value(), ndtPesoPadrao->Value() - e.p_tara);
            }
        }
        if (CheckBox2->isChecked() && !e.parametrizado) ligaPesagem(true);
    } else if (e.valida_qtde_peca == 1) {
        mensagemRotulo(zelor::tr("A quantidade de peças informada está fora do intervalo configurado em Programação de Produção - Detalhes Programação de Produção - Aba - Produtos a Produzir (%1 a %2) !",
                                 {inteiro(minimo), inteiro(maximo)}),
                       13, false);
        // A nonzero LOTE_ABATE_ETIQUETA resets the count to 0 instead of keeping the focus on it.
        if (temDetalhes() && detalhe("LOTE_ABATE_ETIQUETA").toDouble().value_or(0) != 0) AdrockSpinEdit1->setValue(0);
        else AdrockSpinEdit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (semArquivoBalanca()) e.pesagemAtiva = true;
}

}  // namespace zelor::production
