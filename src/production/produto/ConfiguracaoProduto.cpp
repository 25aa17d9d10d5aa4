// The setup of a product entered in the product field: preparation and its refusals, the product
// details of the order item, the banner, pieces, lot and weight range they give, and the piece
// control and dates that every product gets again.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/Peso.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "labels/Layouts.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include <optional>

namespace zelor::production {

namespace {

// A product is known by its GTIN-13; the first row says whether it is weighed in advance.
const char* const kSqlProdutoEan =
    "SELECT /*PRG# 4902*/ CODIGO_PRODUTO , UTILIZA_PRE_PESAGEM  FROM ZELOR_VEN.PRODUTO P, ZELOR_VEN.PRODUTO_EAN E  "
    " WHERE P.SEQUENCIAL_PRODUTO = E.SEQUENCIAL_PRODUTO "
    "   AND P.CODIGO_PRODUTO     = :CODIGO_PRODUTO ";

// The material's newest blocking record is a block.
const char* const kSqlMaterialBloqueado = R"(SELECT /*PRG# 4902*/ 1
  FROM ZELOR_MAT.HISTORICO_BLOQUEIO_MATERIAL HB
  JOIN ZELOR_VEN.PRODUTO PR ON PR.CODIGO_MATERIAL = HB.CODIGO_MATERIAL
 WHERE PR.CODIGO_PRODUTO = :CODIGO_PRODUTO
   AND HB.TIPO = 'B'
   AND HB.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)
                                              FROM ZELOR_MAT.HISTORICO_BLOQUEIO_MATERIAL H2
                                             WHERE H2.CODIGO_MATERIAL = HB.CODIGO_MATERIAL))";

// Piece control of the slaughter destination: the domestic one for items without sales order,
// otherwise the sales order's.
const char* const kSqlDestinoMercadoInterno =
    "SELECT /*PRG# 4902*/        UTILIZA_CONTROLE_PECA       ,DATA_PRODUCAO_DATA_ABATE   FROM ZELOR_PEC.DESTINO_ABATE DA "
    " WHERE DA.MERCADO_INTERNO = 1    AND DA.TIPO_DESTINO = 'D' ";
const char* const kSqlDestinoOrdemVenda = R"(SELECT /*PRG# 4902*/ DA.UTILIZA_CONTROLE_PECA, DA.DATA_PRODUCAO_DATA_ABATE
  FROM ZELOR_PEC.DESTINO_ABATE DA
  JOIN ZELOR_VEN.ORDEM_VENDA OV ON OV.ID_DESTINO_ABATE = DA.ID_DESTINO_ABATE
 WHERE OV.ID_ORDEM_VENDA = :ID_ORDEM_VENDA)";

double numero(const db::Variant& v)
{
    return v.toDouble().value_or(0);
}

// The refusal of a product whose label is printed and whose label layout is missing (none for the
// order item or the material, or one that does not exist), as the box's label run would find it.
std::optional<std::string> faltaLayout(const db::Variant& codigoProduto, const db::Variant& ordem)
{
    const labels::LayoutPrimario layout = labels::LocalizaLayoutImpressao(codigoProduto, ordem);
    if (layout.existe) return std::nullopt;
    if (layout.id == 0)
        return zelor::tr("O produto %1 não tem layout de etiqueta no item da ordem nem no material: sua etiqueta não pode ser impressa. Verifique o cadastro!",
                         {codigoProduto.toString()});
    return zelor::tr("O layout de etiqueta %1 do produto %2 não existe: sua etiqueta não pode ser impressa. Verifique o cadastro!",
                     {db::Variant(layout.id).toString(), codigoProduto.toString()});
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("produto/ConfiguracaoProduto", {
    {"kSqlProdutoEan", kSqlProdutoEan},
    {"kSqlMaterialBloqueado", kSqlMaterialBloqueado},
    {"kSqlDestinoMercadoInterno", kSqlDestinoMercadoInterno},
    {"kSqlDestinoOrdemVenda", kSqlDestinoOrdemVenda}});

}  // namespace

void TF_ImpressaoEtiquetas::preparaProduto(const std::optional<TEtiquetaPorcionado>& porcionado)
{
    auto& e = estado;
    // a. Container tare for the product.
    ConfiguraRecipienteIndustrial();
    e.codigoProtudoEtiquetaInternaOLD = e.codigoProtudoEtiquetaInterna;
    SugereRecipienteIndustrial();
    CalculaTaraRecipiente();
    e.qtdePecaLoteOld = 0;
    // b. Automatic weighing from a scale file switches on at once.
    if (CheckBox2->isChecked() && e.parametrizado && !semArquivoBalanca()) {
        b_Liga->setEnabled(true);
        b_Liga->setChecked(true);
        Liga();
    }
    // c.
    B_SaldoProducao->setEnabled(e.Origem != "T");
    // d. The portioned label read (decoded when the field was left).
    e.leituraEtiquetaPorcionado = porcionado.has_value();
    if (porcionado) e.etiquetaPorcionado = *porcionado;
    // e. A product needs its GTIN-13.
    db::Query ean;
    ean.setSql(kSqlProdutoEan);
    ean.setText("CODIGO_PRODUTO", ui::toStd(e.codigo_produto_new));
    ean.open();
    if (ean.isEmpty()) recusaProduto(zelor::tr("É necessário configurar o código EAN no Cadastro de Produto!"), 15, true);
    e.vUtilizaPrePesagem = ean.field("UTILIZA_PRE_PESAGEM").toInteger() == 1;
    // f. A blocked material.
    db::Query bloqueio;
    bloqueio.setSql(kSqlMaterialBloqueado);
    bloqueio.setText("CODIGO_PRODUTO", ui::toStd(e.codigo_produto_new));
    bloqueio.open();
    if (!bloqueio.isEmpty()) recusaProduto(zelor::tr("O Produto informado está bloqueado. Verifique!"), 15, false);
}

void TF_ImpressaoEtiquetas::carregaDetalhesProduto()
{
    auto& e = estado;
    // a. The order item of the product, then its details.
    LocalizaOrdemProducao(e.codigo_produto_new);
    const bool linhaOrdem = Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof();
    abreDetalhesProduto(linhaOrdem ? numero(Q_OrdemProducao.field("ID_TABELA_PCP")) : 0,
                        linhaOrdem ? Q_OrdemProducao.field("ID_ITEM_TABELA_PCP") : db::Variant(), e.codigo_produto_new);
    // b.
    ConfiguraPainelLoteAbate();
    PreparaLotesAbateOP(numero(detalhe("ID_TABELA_PCP")));
    ConfiguraPesoPadrao(true);
    e.idioma_padrao = numero(detalhe("ID_IDIOMA"));
    // c. A workstation without scale connection labels standard weights only.
    if (e.parametroPeriferico.TerminalSemPortaSerial == 1 && detalhe("PERMITE_PESO_PADRAO").toInteger().value_or(0) == 0) {
        Desliga();
        mensagemRotulo(zelor::tr("Este terminal está configurado para não usar porta serial. É necessário informar um produto que permita peso padrão!!!"),
                       10, true);
        limpaLegendasLote();
        Edit2->setFocus(Qt::OtherFocusReason);
        e.codigo_produto_old.clear();
    }
}

void TF_ImpressaoEtiquetas::aplicaDetalhesProduto()
{
    auto& e = estado;
    const QString origem = origemLinha();
    // A product whose label is printed and whose layout is missing is refused here, before its
    // first box is weighed and recorded only to be cancelled for want of its label.
    if (ImprimirEtiqueta(e.codigo_produto_new))
        if (const auto falta = faltaLayout(detalhe("CODIGO_PRODUTO"), detalhe("ID_TABELA_PCP"))) recusaProduto(*falta, 15, true);
    // a. A product without packaging (the setup goes on).
    if ((origem == "D" || origem == "E" || origem == "M" || origem == "I") && detalhe("ID_EMBALAGEM").isNull()) {
        if (!semArquivoBalanca() && e.parametrizado) Desliga();
        mensagemRotulo(zelor::tr("Este produto não possui embalagem! Favor rever o cadastro!"), 13, true);
        limpaLegendasLote();
        Edit2->setFocus(Qt::OtherFocusReason);
    }
    const double pesoBruto = numero(detalhe("PESO_BRUTO"));
    const double quantidadeEmbalagem = numero(detalhe("QUANTIDADE_EMBALAGEM"));
    const bool exigeEtiqueta = detalhe("EXIGE_ETIQUETA_INTERNA").toInteger() == 1;
    const auto pecas = [this](int valor, bool editavel) {
        AdrockSpinEdit1->setValue(valor);
        AdrockSpinEdit1->setReadOnly(!editavel);
        aparenciaCampo(AdrockSpinEdit1, editavel);
    };

    if (e.Origem != "T") {
        // b1. Banner.
        mostraDescricaoProduto(ui::toQString(detalhe("DESCRICAO")), true);
        // b2. Pieces, proposed again only for another code.
        if (e.codigo_produto_new_pecas != e.codigo_produto_old_pecas) {
            const double minimo = numero(detalhe("QTD_MINIMA_PECAS"));
            const double maximo = numero(detalhe("QTD_MAXIMA_PECAS"));
            if (exigeEtiqueta) {
                pecas(1, false);
            } else if (e.leituraEtiquetaPorcionado) {
                pecas(e.etiquetaPorcionado.quantidadePeca, false);
            } else if (detalhe("LOTE_ABATE_ETIQUETA").toInteger() == 1 && !pnlLoteAbate->isHidden()) {
                AdrockSpinEdit1->setValue(0);
                AdrockSpinEdit1->setReadOnly(true);  // the slaughter lots give the pieces
            } else if (linha("INFORMAR_QTDE_PECAS").toInteger() == 0) {
                pecas(1, false);
            } else if (minimo > 0 && maximo > 0 && minimo == maximo) {
                pecas(static_cast<int>(maximo), true);
            } else {
                pecas(static_cast<int>(quantidadeEmbalagem), true);
            }
        }
        // b3. The order item's lot, unless the operator chose one.
        if (!detalhe("ID_PARAMETRO_LOTE").isNull() && !e.gerandoCaixaEmLoteEspecificadoPeloUsuario) {
            e.parametro_lote = numero(detalhe("ID_PARAMETRO_LOTE"));
            e.operacao_lote = ui::toQString(detalhe("OPERACAO_LOTE"));
            const db::Variant numeroLote = detalhe("NUMERO_LOTE");
            Label22->setText(ui::toQString(numeroLote));
            const db::Variant descricao = U_ZELOR::BuscaValor("ZELOR_PCP.PARAMETRO_LOTE", "DESCRICAO", "NUMERO_LOTE", numeroLote,
                                                              " codigo_empresa = " + std::to_string(empresaLinha()));
            if (descricao.isNull()) {
                operatorPrompts().standardMessage(zelor::tr("Parametro Lote Inválido!") + "\n" +
                                                      zelor::tr("Verifique se a Descrição esta informada no Lote: %1",
                                                                {numeroLote.toString()}),
                                                  18, true);
                throw EAbort();
            }
            Label16->setText(ui::toQString(descricao));
        }
        // b4. Weight range.
        const double limiteMaximo = numero(detalhe("LIMITE_MAXIMO_PESO"));
        const double limiteMinimo = numero(detalhe("LIMITE_MINIMO_PESO"));
        e.peso_maximo = limiteMaximo > 0 ? limiteMaximo : limitePesoCaixa(pesoBruto, 1.7);
        e.peso_minimo = limiteMinimo > 0 ? limiteMinimo : limitePesoCaixa(pesoBruto, 0.7);
        // b5.
        DefineDataProducao();
    } else if (detalhe("ORIGEM").toString() != "T") {
        // c1. Hanging carcass lines label bone-in products only (the setup goes on).
        mensagemRotulo(zelor::tr("Este Produto não pertence à Linha de Produto Carne com Osso!"), 11, true);
        Edit2->setFocus(Qt::OtherFocusReason);
    } else {
        // c2.
        Label5->setText(ui::toQString(detalhe("DESCRICAO")));
        if (linha("INFORMAR_QTDE_PECAS").toInteger() != 0) AdrockSpinEdit1->setValue(exigeEtiqueta ? 1 : static_cast<int>(quantidadeEmbalagem));
        else pecas(1, false);
        e.peso_maximo = limitePesoCaixa(pesoBruto, 1.9);
        e.peso_minimo = limitePesoCaixa(pesoBruto, 0.9);
    }
    // d. Products that need internal labels open the conference at once.
    e.vProdutoExigeLeituraEtiqueta = ConfereEtiquetasInternas(true);
}

void TF_ImpressaoEtiquetas::produtoSemDetalhes()
{
    if (!semArquivoBalanca() && estado.parametrizado) Desliga();
    Label5->clear();
    AdrockSpinEdit1->setValue(0);
    B_SaldoProducao->setEnabled(false);
    CheckBox5->setEnabled(false);
    const auto resposta = mensagemRotulo(zelor::tr("Produto Inexistente nesta Ordem de Produção! Deseja substituí-la?"), 13, true, true);
    Q_Prioridade_OP.close();
    Q_OrdemProducaoDefault.close();
    if (resposta == OperatorPrompts::LabelButton::Yes) LocalizaProximaOrdem();
    else Edit2->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetas::controlePecasProduto()
{
    auto& e = estado;
    Atualiza_Tara();
    AtualizaPesoPadrao();
    // Piece control and the slaughter date as production date come from the slaughter destination
    // of production orders; a failure leaves both off.
    e.utilizaControlePC = false;
    e.DataProducaoDataAbate = false;
    if (detalhe("OPERACAO").toString() == "P") {
        try {
            db::Query destino;
            if (detalhe("ID_ORDEM_VENDA").isNull()) {
                destino.setSql(kSqlDestinoMercadoInterno);
            } else {
                destino.setSql(kSqlDestinoOrdemVenda);
                destino.bind("ID_ORDEM_VENDA", detalhe("ID_ORDEM_VENDA"));
            }
            destino.open();
            if (!destino.isEmpty()) {
                e.utilizaControlePC = destino.field("UTILIZA_CONTROLE_PECA").toInteger() == 1 &&
                                      linha("DESATIVAR_CONTROLE_PC_PRODUZ").toInteger().value_or(0) == 0;
                e.DataProducaoDataAbate = destino.field("DATA_PRODUCAO_DATA_ABATE").toInteger() == 1;
            }
        } catch (const std::exception&) {
            e.utilizaControlePC = false;  // the box stays as it was
            e.DataProducaoDataAbate = false;
        }
    }
    AtualizaControleDataImpressao();
    if (e.leituraEtiquetaPorcionado) {
        ndtPesoPadraoExit();
        if (CheckBox2->isChecked()) BitBtn31Click();
    }
    if (semArquivoBalanca()) e.pesagemAtiva = true;
}

}  // namespace zelor::production
