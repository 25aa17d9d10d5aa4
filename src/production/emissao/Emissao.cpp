// The confirm button: the screen's checks of a weighed box in their order (lots, internal labels,
// the order item, the order, the print-date window, the weight, the variable standard weight),
// the box handed to the label generator, the scale armed again for the next box, and the weight
// request of scales that weigh on request.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "production/emissao/EmissaoCalculos.h"
#include "production/emissao/EtiquetaConfirmada.h"
#include "ui/Guarded.h"
#include "ui/Periodico.h"
#include "ui/Lampada.h"
#include "ui/TNumEdit.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace zelor::production {

namespace {

// Ends a confirmation that refused the box: the refusal told the operator and armed the scale.
struct FimConfirmacao {};

// The order item the screen worked on before, for a product entered anew.
const char* const kSqlSituacaoItem = R"(SELECT /*PRG# 4902*/ I.SITUACAO, I.QUANTIDADE_PRODUZIDA
  FROM ZELOR_PCP.ITEM_TABELA_PCP I
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.ID_ITEM_TABELA_PCP = CAST(NULLIF(TRIM(:id_item_tabela_pcp), '') AS numeric))";

// Days around the server's date in which a print date is allowed (0: not set up).
const char* const kSqlDiasLimiteProducao = R"(SELECT /*PRG# 4902*/ COALESCE(P.DIAS_LIMITE_PRODUCAO, 0) DIAS_LIMITE_PRODUCAO
  FROM ZELOR_PCP.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)";

// The product's standard net weight.
const char* const kSqlPesoLiquidoProduto = R"(SELECT /*PRG# 4902*/ P.PESO_LIQUIDO
  FROM ZELOR_VEN.PRODUTO P
 WHERE P.CODIGO_PRODUTO = CAST(NULLIF(TRIM(:CODIGO_PRODUTO), '') AS numeric))";

bool podeFocar(const QWidget* w)
{
    return w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

double pesoMostrado(const QLabel* rotulo)
{
    return StrToFloat(ui::toStd(rotulo->text().trimmed())).value_or(0);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("emissao/Emissao", {
    {"kSqlSituacaoItem", kSqlSituacaoItem},
    {"kSqlDiasLimiteProducao", kSqlDiasLimiteProducao},
    {"kSqlPesoLiquidoProduto", kSqlPesoLiquidoProduto}});

}  // namespace

void TF_ImpressaoEtiquetas::BitBtn31Click()
{
    // The operator's own confirmation (the button or F5) with no product says why nothing
    // happens; a reading of the scale without a product only arms the scale again.
    if (!encerrando() && Edit2->text().trimmed().isEmpty()) {
        operatorPrompts().standardMessage(zelor::tr("Operação não permitida!") + "\n" + zelor::tr("Informe o produto que será produzido."),
                                          15, false);
        rearma();
        Edit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    confirma(false);
}

void TF_ImpressaoEtiquetas::BitBtn31ClickPacoteBalanca()
{
    confirma(true);
}

void TF_ImpressaoEtiquetas::confirma(bool doPacoteBalanca)
{
    auto& e = estado;
    // The screen is closing: the runs in progress end, no new box begins.
    if (encerrando()) return;
    // No box is begun while the database session is being restored: the operator hears why.
    if (!ui::bancoConectado()) {
        operatorPrompts().standardMessage(
            zelor::tr("A conexão com o banco de dados foi perdida. A estação está reconectando; tente novamente em instantes."),
            20, true);
        return;
    }
    // 1. A scale that weighs on request: the click asks for the weight, and the scale's answer
    // confirms again. The product stays in its field for that answer, whatever the station's
    // product confirmation says: a cleared field would leave the answer nothing to print.
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && !doPacoteBalanca && !CheckBox5->isChecked()) {
        e.Nova_Pesagem = true;
        if (ComPortBalanca && ComPortBalanca->conectado()) {
            const char comando = static_cast<char>(e.parametroPeriferico.ComandoLeituraPrix);
            ComPortBalanca->porta().write(&comando, 1);
        }
        return;
    }
    try {
        if (!verificaConfirmacao()) {
            rearma();  // 3. nothing to confirm
        } else {
            emiteCaixa();  // 9.
        }
    } catch (const FimConfirmacao&) {
        return;  // refused: its message was shown, the scale armed again
    }
    finalConfirmacao();
}

// Steps 2 to 8: false when there is nothing to confirm; a refusal ends the confirmation.
bool TF_ImpressaoEtiquetas::verificaConfirmacao()
{
    auto& e = estado;
    // 2. The production-stop control hears of the activity once this handler is over.
    if (!pnlParar->isHidden()) {
        QPointer<TF_ImpressaoEtiquetas> tela(this);
        QTimer::singleShot(0, this, [tela] {
            if (tela) ui::guarded([&] { tela->AtividadeEstacao(); });
        });
    }
    e.vPesoPadraoReal = 0;
    if (podeFocar(b_confirmaLote)) BitBtn3->setEnabled(false);

    // 3.
    if (!BitBtn3->isEnabled() || Edit2->text().trimmed().isEmpty()) return false;

    // 4. The order item and the product details as they are now; the selector keeps its order.
    const double selecionada = ordemSelecionada();
    reabreOrdemProducao(e.codigo_produto_new);
    if ((selecionada == 0 || !selecionaOrdem(selecionada)) && !Q_OrdemProducao.isEmpty())
        selecionaOrdem(Q_OrdemProducao.result().value(0, "ID_TABELA_PCP").toDouble().value_or(0));
    const bool temOrdem = Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof();
    if (temOrdem) e.id_item_tabela_pcp_new = ui::toQString(Q_OrdemProducao.field("ID_ITEM_TABELA_PCP"));
    const double ordem = temOrdem ? Q_OrdemProducao.field("ID_TABELA_PCP").toDouble().value_or(0) : 0;
    abreDetalhesProduto(ordem > 0 ? ordem : 0,
                        e.id_item_tabela_pcp_new.isEmpty() ? db::Variant() : db::Variant(ui::toStd(e.id_item_tabela_pcp_new)),
                        e.codigo_produto_new);

    // 5. Internal labels.
    if (detalhe("EXIGE_ETIQUETA_INTERNA").toInteger() == 1 && qEtq.empty())
        recusa(zelor::tr("É necessário informar as etiquetas Internas <F3> "), 18);

    // 6. Slaughter lots.
    if (detalhe("LOTE_ABATE_ETIQUETA").toInteger() == 1 && !pnlLoteAbate->isHidden() && !PreparaLinhasLoteAbate())
        recusa(zelor::tr("É necessário confirmar os Lotes <F3> "), 18);

    // 7. The previous order item, for a product entered anew.
    if (e.id_item_tabela_pcp_new.isEmpty() || e.id_item_tabela_pcp_old.isEmpty()) {
        db::Query item;
        item.setSql(kSqlSituacaoItem);
        item.setText("id_item_tabela_pcp", ui::toStd(e.id_item_tabela_pcp_old));
        item.open();
        if (!item.isEmpty() && item.field("SITUACAO").toString() == "C") recusa(zelor::tr("Item já concluído!"), 18);
    }

    // 8.
    if (e.vIdTabelaPcP <= 0)
        recusa(zelor::tr("Ordem de Produção inválida!\nVerifique se a OP existe e foi iniciada pelo controle de Produção"), 18);
    return true;
}

// Step 9: the weights, then the box's label job (or the quantity dialog), the scale after it.
void TF_ImpressaoEtiquetas::emiteCaixa()
{
    auto& e = estado;
    e.validou = true;
    BitBtn3->setEnabled(false);
    VerificaPrateleira();
    atualizaDiaProducao();

    // 1. A print-date parameter missing stops here, without the end step.
    if (!verificaDataImpressao()) {
        rearma();
        throw FimConfirmacao{};
    }
    // 2.
    e.p_data = dataImpressao();
    e.p_quantidade = AdrockSpinEdit1->value();
    e.Peso_Gravar = pesoMostrado(lblPesoLiq);
    // 3.
    if (gramas(e.Peso_Gravar) < 0) {
        operatorPrompts().standardMessage(zelor::tr("Peso Líquido inválido!\nVerifique o peso para não ser negativo"), 18, true);
        rearma();
        throw FimConfirmacao{};
    }
    // 4.
    if (e.vUtilizaPrePesagem && e.vPreEtiquetasID == 0) {
        operatorPrompts().standardMessage(zelor::tr("É Necessário ler a Pré-Etiqueta!"), 18, true);
        rearma();
        throw FimConfirmacao{};
    }
    // 5.
    e.p_tara = pesoMostrado(lblTara);
    // 6.
    if (cbPesoPadraoVariavel->isChecked()) verificaPesoPadraoVariavel();

    // 7.
    if (e.validou) {
        // The pieces' exit handling ran when the operator left the field; it is not run again
        // here, where it would compute the tare anew between the weights shown and the label.
        if (e.parametrizado) {
            e.leitores.nPeso1 = e.leitores.nPeso2 = e.leitores.nPeso3 = e.leitores.npeso4 = 0;
            e.Nova_Pesagem = false;
        }
        if (origemLinha() == "T") {
            BitBtn3->setEnabled(true);
            LedConfirma->setAcesa(true);
        }
        if (e.replicar) {
            emiteMultiplasEtiquetas();
            rearma();
            throw FimConfirmacao{};
        }
        ConcluiPalletCompleto();
        const int pecas = AdrockSpinEdit1->value();
        const bool porPeca = detalhesAbertos() &&
                             retornoPorPeca(detalhe("RETORNO_MP_ETIQUETA_POR_PECA").toInteger() == 1, loteRetornoMateriaPrima(), pecas);
        ImprimeEtiqueta(porPeca ? pecas : 1, QString(), false);
        balancaAposEtiqueta();
    }

    // 8.
    BuscaLote();
    if (e.leituraEtiquetaPorcionado) {
        Edit2->clear();
        Edit2->setFocus(Qt::OtherFocusReason);
        AdrockSpinEdit1->setValue(0);
        AdrockSpinEdit1->setReadOnly(false);
        aparenciaCampo(AdrockSpinEdit1, true);
        e.codigo_produto_old.clear();
        e.codigo_produto_new.clear();
        e.id_item_tabela_pcp_new.clear();
        Checkbox_Data->setEnabled(true);
        Checkbox_Data->setChecked(false);
        for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiq}) l->setText("0.000");
        BuscaResumoProducao(QString::fromStdString(U_ZELOR::UsuarioBanco()), ordemSelecionada());
        cbDataFixa->setChecked(false);
    }
    // 9.
    rearma();
}

// Step 9.1: false when the window is not set up (the confirmation stops); a date outside it is
// told and clears the verdict.
bool TF_ImpressaoEtiquetas::verificaDataImpressao()
{
    auto& e = estado;
    db::Query parametro;
    parametro.setSql(kSqlDiasLimiteProducao);
    parametro.setInteger("CODIGO_EMPRESA", empresaLinha());
    parametro.open();
    const int dias = parametro.isEmpty() ? 0 : static_cast<int>(parametro.field("DIAS_LIMITE_PRODUCAO").toInteger().value_or(0));
    const auto focaData = [&] {
        if (podeFocar(AdrockDateTimeEdit1)) AdrockDateTimeEdit1->setFocus(Qt::OtherFocusReason);
        e.validou = false;
    };
    if (dias == 0) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                     zelor::tr("É necessário parametrizar \"Dias Limite de Produção\" no cadastro de parâmetro de produção, aba Pesagem Desossa"),
                                     OperatorPrompts::BoxButtons::OkCancel);
        focaData();
        return false;
    }
    const JanelaDataImpressao janela = janelaDataImpressao(U_ZELOR::DataServidor(), dias);
    if (!janela.permite(dataImpressao())) {
        operatorPrompts().messageBox(
            OperatorPrompts::BoxKind::Warning,
            zelor::tr("Data de Impressão não permitida! \nSão válidas apenas datas entre %1 e %2 conforme limite de %3 dias configurado nos parametros de produção, aba Pesagem Desossa!",
                      {DateToStr(janela.inicio), DateToStr(janela.fim), std::to_string(dias)}),
            OperatorPrompts::BoxButtons::OkCancel);
        focaData();
    }
    return true;
}

// Step 9.6: the net weight within the product's standard weight and its variations, compared in
// whole grams; the label then carries the standard weight and the box record the real one.
void TF_ImpressaoEtiquetas::verificaPesoPadraoVariavel()
{
    auto& e = estado;
    const auto valor = [&](std::string_view coluna) { return detalhe(coluna).toDouble().value_or(0); };
    const FaixaPesoPadrao faixa =
        faixaPesoPadrao(valor("PESO_LIQUIDO"), valor("VARIACAO_PESO_PADRAO_MINIMO"), valor("VARIACAO_PESO_PADRAO_MAXIMO"));
    if (!faixa.aceita(e.Peso_Gravar)) {
        operatorPrompts().standardMessage(zelor::tr("Peso Líquido Inválido\nDeve estar entre %1 Kg e %2 Kg !",
                                                    {FormatFloat("###,###,###,##0.000", faixa.minimo),
                                                     FormatFloat("###,###,###,##0.000", faixa.maximo)}),
                                          20, true);
        e.validou = false;
        if (CheckBox5->isEnabled() && CheckBox5->isVisible() && CheckBox5->isChecked()) ndtPesoPadrao->setFocus(Qt::OtherFocusReason);
        return;
    }
    db::Query produto;
    produto.setSql(kSqlPesoLiquidoProduto);
    produto.setText("CODIGO_PRODUTO", ui::toStd(e.codigo_produto_new));
    produto.open();
    e.vPesoPadraoReal = e.Peso_Gravar;
    e.Peso_Gravar = produto.isEmpty() ? 0 : produto.field("PESO_LIQUIDO").toDouble().value_or(0);
}

// Step 9.7.2: the quantity dialog prints the boxes; afterwards the screen is back in single mode.
void TF_ImpressaoEtiquetas::emiteMultiplasEtiquetas()
{
    auto& e = estado;
    b_Liga->setEnabled(false);
    LedConfirma->setAcesa(false);
    Desliga();
    const bool pesagemAtiva = e.pesagemAtiva;
    e.pesagemAtiva = false;
    e.peso_bruto_repl = pesoMostrado(lblPesoBruto);
    e.peso_liq_repl = pesoMostrado(lblPesoLiq);
    e.tara_repl = pesoMostrado(lblTara);
    const auto volta = [&] {
        etiquetaConfirmada_.reset();
        BitBtn3->setEnabled(false);
        LedConfirma->setAcesa(false);
        clausula_in.clear();
        e.replicar = false;
        e.peso_bruto_repl = e.peso_liq_repl = e.tara_repl = 0;
        CheckBox1->setChecked(false);
        e.pesagemAtiva = pesagemAtiva;
        liberaLeiturasRetidas();
    };
    try {
        // The dialog prints this box as it is now: its product, lot and weights stay those of
        // the confirmation, whatever reaches the screen while the quantity is typed.
        etiquetaConfirmada_ = preparaEtiqueta(false);
        ExibeQuantidadeEtiquetas();
    } catch (...) {
        volta();
        throw;
    }
    volta();
    if (!CheckBox2->isChecked() && e.parametrizado && !semArquivoBalanca()) {
        b_Liga->setEnabled(true);
        ligaPesagem(false);
        ligaPesagem(true);
    }
    if (CheckBox5->isChecked() && e.parametrizado) {
        ligaPesagem(true);
        ndtPesoPadraoExit();
    }
}

// Step 9.7.5: the scale after a box was handed over.
void TF_ImpressaoEtiquetas::balancaAposEtiqueta()
{
    auto& e = estado;
    if (!CheckBox2->isChecked() && !CheckBox5->isChecked()) {
        ligaPesagem(false);
        ligaPesagem(true);
    }
    if (modeloBalanca() == "LIDER" && semArquivoBalanca() && !CheckBox5->isChecked()) {
        if (!CheckBox2->isChecked() && ComPortBalanca && ComPortBalanca->conectado())
            ComPortBalanca->porta().clear(QSerialPort::Input);
        BitBtn3->setEnabled(false);
        LedConfirma->setAcesa(false);
    }
    if (CheckBox5->isChecked() && e.parametrizado) {
        ligaPesagem(true);
        AtualizaPesoPadrao();  // the standard weight of the next box
        LedConfirma->setAcesa(true);
        BitBtn3->setEnabled(true);
        ndtPesoPadraoExit();
    } else if (podeFocar(Edit2)) {
        Edit2->setFocus(Qt::OtherFocusReason);
    }
}

// The common end of a confirmation: the scale's input emptied; a scale that weighs on request
// is offered again after the pause that lets the box leave it.
void TF_ImpressaoEtiquetas::rearma()
{
    auto& e = estado;
    if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::Input);
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && !CheckBox5->isChecked() && !Edit2->text().trimmed().isEmpty()) {
        // The pause runs on a timer: the screen never stops while the box leaves the scale.
        QPointer<TF_ImpressaoEtiquetas> tela(this);
        QTimer::singleShot(TimerEtiquetaLida->interval(), this, [tela] {
            if (!tela) return;
            tela->BitBtn3->setEnabled(true);
            tela->LedConfirma->setAcesa(true);
            tela->lblPesoBruto->setText(tr("Aguardando pesagem..."));
            tela->lblPesoLiq->setText("0.000");
        });
    }
    e.pesagemAtiva = true;
    e.vContinuar = true;
}

void TF_ImpressaoEtiquetas::recusa(const std::string& texto, int tamanho)
{
    operatorPrompts().standardMessage(texto, tamanho, true);
    estado.validou = false;
    if (Edit2->isEnabled()) Edit2->setFocus(Qt::OtherFocusReason);
    rearma();
    throw FimConfirmacao{};
}

// Step 10: after a confirmation that went through (or found nothing to confirm).
void TF_ImpressaoEtiquetas::finalConfirmacao()
{
    auto& e = estado;
    if (Q_Parametros.isOpen() && !Q_Parametros.isEmpty() && Q_Parametros.field("CONFIRMAR_PRODUTO_SAIDA_PROD").toInteger() == 1)
        Edit2->clear();
    if (e.vAumomatizarLeituraPreEtiquetaSaidaProducao) btnLerPreEtiquetaClick();
    e.vContinuar = true;
}

}  // namespace zelor::production
