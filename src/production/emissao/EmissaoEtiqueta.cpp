// A confirmed box becomes a label job: weights, box number, dates, lot, layouts, movement kind and
// the screen's refreshes, then a label run started without waiting for it; and whether a product
// is printed at all.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "labels/Layouts.h"
#include "production/emissao/EmissaoCalculos.h"
#include "production/emissao/EtiquetaConfirmada.h"
#include "ui/Lampada.h"
#include "ui/TNumEdit.h"
#include "ui/VariantText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>

#include <chrono>
#include <cmath>

namespace zelor::production {

namespace {

const char* const kSqlImprimirEtiquetaProduto = R"(SELECT /*PRG# 4902*/ IMPRIMIR_ETIQUETA_PRODUCAO
  FROM ZELOR_VEN.PRODUTO
 WHERE CODIGO_PRODUTO = CAST(NULLIF(TRIM(:CODIGO_PRODUTO), '') AS numeric))";

// The login's process on its line: grouping, label printing, and how many processes of the line
// share its stage.
const char* const kSqlProcessoLinha = R"(SELECT /*PRG# 4902*/ LP.AGRUPAR, LP.ID_PROCESSO, LP.IMPRIMIR_ETIQUETA,
       (SELECT COUNT(*) FROM ZELOR_PCP.LINHA_PRODUCAO_PROCESSO I
         WHERE I.ID_LINHA_PRODUCAO = LP.ID_LINHA_PRODUCAO AND I.SEQUENCIA = LP.SEQUENCIA) POSSUI_PROCESSO_IRMAO
  FROM ZELOR_PCP.LINHA_PRODUCAO_PROCESSO LP
 WHERE LP.ID_PROCESSO = CAST(:ID_PROCESSO AS numeric)
   AND LP.ID_LINHA_PRODUCAO = CAST(:ID_LINHA_PRODUCAO AS numeric))";

// The reception behind the order, for lines that require one.
const char* const kSqlRecepcaoOrdem = R"(SELECT /*PRG# 4902*/ ID_RECEPCAO_PRODUTO , ID_RECEPCAO_ITEM_RASTREADO
  FROM ZELOR_PCP.ORDEM_PRODUCAO P
 WHERE P.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric)
   AND ID_RECEPCAO_PRODUTO IS NOT NULL)";

db::DateTime somaDias(const db::DateTime& data, double dias)
{
    return data + std::chrono::days(std::llround(dias));
}

// A value of the product details' row, or Null when the row has no such column.
db::Variant campoOpcional(const db::Query& q, std::string_view coluna)
{
    return q.isOpen() && !q.eof() && q.hasField(coluna) ? q.field(coluna) : db::Variant();
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("emissao/EmissaoEtiqueta", {
    {"kSqlImprimirEtiquetaProduto", kSqlImprimirEtiquetaProduto},
    {"kSqlProcessoLinha", kSqlProcessoLinha},
    {"kSqlRecepcaoOrdem", kSqlRecepcaoOrdem}});

}  // namespace

bool TF_ImpressaoEtiquetas::ImprimirEtiqueta(const QString& codigo_produto)
{
    db::Query produto;
    produto.setSql(kSqlImprimirEtiquetaProduto);
    produto.setText("CODIGO_PRODUTO", ui::toStd(codigo_produto));
    produto.open();
    if (produto.isEmpty() || produto.field("IMPRIMIR_ETIQUETA_PRODUCAO").toInteger() != 1) return false;
    if (pnlProcesso->isHidden()) return true;
    db::Query processo;
    processo.setSql(kSqlProcessoLinha);
    processo.setInteger("ID_PROCESSO", processoAtual());
    processo.bind("ID_LINHA_PRODUCAO", linha("ID_LINHA_PRODUCAO"));
    processo.open();
    return processo.isEmpty() || processo.field("IMPRIMIR_ETIQUETA").toInteger() == 1;
}

bool TF_ImpressaoEtiquetas::loteRetornoMateriaPrima()
{
    // No lot on the screen, or a text that is no lot number, is no return lot: the box goes on to
    // the label run, whose lot check tells the operator to give the lot.
    const QString numeroLote = Label22->text().trimmed();
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,18}$"));
    if (!numero.match(numeroLote).hasMatch()) return false;
    Q_ParametroLote.setInteger("codigo_empresa", empresaLinha());
    Q_ParametroLote.setText("numero_lote", ui::toStd(numeroLote));
    Q_ParametroLote.setText("origem", ui::toStd(estado.Origem));
    Q_ParametroLote.open();
    return !Q_ParametroLote.isEmpty() && Q_ParametroLote.field("RETORNO_MATERIA_PRIMA").toInteger() == 1;
}

QString TF_ImpressaoEtiquetas::ImprimeEtiqueta(int qtdEtq, const QString& numeroCaixa, bool somenteImpressao)
{
    // A quantity run prints the box that was confirmed, whatever the screen shows meanwhile.
    if (etiquetaConfirmada_) return iniciaEtiqueta(*etiquetaConfirmada_, qtdEtq, numeroCaixa);
    if (Edit2->text().trimmed().isEmpty()) return {};
    const auto preparada = preparaEtiqueta(somenteImpressao);
    return iniciaEtiqueta(*preparada, qtdEtq, numeroCaixa);
}

std::shared_ptr<EtiquetaConfirmada> TF_ImpressaoEtiquetas::preparaEtiqueta(bool somenteImpressao)
{
    auto& e = estado;
    // 1. Yield setting, read once.
    if (e.utiliza_rendimento.isNull() || e.utiliza_rendimento.toString().empty()) {
        e.utiliza_rendimento = U_ZELOR::BuscaConfiguracao("utiliza_rendimento");
        if (e.utiliza_rendimento.isNull()) e.utiliza_rendimento = db::Variant(0);
    }

    // 2. A new job; what the screen knows of the box goes in as it is now.
    auto preparada = std::make_shared<EtiquetaConfirmada>();
    labels::TEtiqueta& job = preparada->job;
    const std::string codigoProduto = detalhe("CODIGO_PRODUTO").toString();
    const double numeroLote = StrToFloat(ui::toStd(Label22->text().trimmed())).value_or(0);
    const bool loteRetorno = loteRetornoMateriaPrima();
    job.dataProducao = e.data_producao.toDateTime().value_or(db::DateTime{});
    const db::DateTime pData = e.p_data;
    job.dataImpressa = pData;

    // 3. The weights shown (the job's weights follow from them and the label count).
    preparada->pesos = PesosTela{e.Peso_Gravar,        e.p_tara,           e.p_pesoCarretilha,        e.p_pesoGancheira,
                                 e.peso_embalagem_agregado, e.taraAgregada, e.tara_embalagem, e.peso_embalagem_externa,
                                 e.p_quantidade};
    preparada->porPeca = retornoPorPeca(detalhe("RETORNO_MP_ETIQUETA_POR_PECA").toInteger() == 1, loteRetorno, e.p_quantidade);

    // 4. The company's box-number settings (the number itself is taken when the run starts).
    Q_ParametroNumeroEtiqueta.bind("codigo_empresa", linha("CODIGO_EMPRESA").isNull() ? U_ZELOR::EmpresaAtual()
                                                                                      : linha("CODIGO_EMPRESA"));
    Q_ParametroNumeroEtiqueta.open();
    const bool parametroNumero = !Q_ParametroNumeroEtiqueta.isEmpty();
    preparada->imprimeEmpresa = parametroNumero && Q_ParametroNumeroEtiqueta.field("IMPRIME_EMPRESA").toInteger() == 1;
    if (parametroNumero) preparada->formatoNumero = Q_ParametroNumeroEtiqueta.field("FORMATO_NUMERO_CAIXA").toString();

    // 6. Shelf.
    if (!somenteImpressao) {
        const QString tipo = origemLinha();
        const auto parametro = [&](std::string_view coluna) {
            return Q_Parametros.isOpen() && !Q_Parametros.isEmpty() && Q_Parametros.field(coluna).toInteger() == 1;
        };
        job.atualizaPrateleira = e.controla_prateleira && (((tipo == "D" || tipo == "E") && parametro("UTILIZA_ESTOCAGEM_PRODUCAO")) ||
                                                           (tipo == "M" && parametro("UTILIZA_ESTOCAGEM_MIUDOS")));
        job.tipoPrateleira = ui::toStd(e.tipo_prateleira);
    }

    // 7. The remaining fields.
    job.geraLoteEntrada = true;
    if (e.vPreEtiquetasID > 0) {
        job.geraProducaoAutomatica = true;
        job.PreEtiquetaID = e.vPreEtiquetasID;
        job.PreEtiquetasLeitura = ui::toStd(e.vPreEtiquetasEtiqueta);
        job.PreEtiquetaQtdePecas = e.vPreEtiquetasQtdePecas;
    }
    job.validaTesteira = !somenteImpressao;
    // A portioned label in the field names its product: the product is what is asked about.
    job.imprimeTesteira = ImprimirEtiqueta(e.codigo_produto_new.isEmpty() ? Edit2->text().trimmed() : e.codigo_produto_new);
    job.pesoPadraoReal = e.vPesoPadraoReal;
    job.imprimeCodigoFabricaCodBar = preparada->imprimeEmpresa;
    job.codigoFabricaCodBar = linha("CODIGO_FABRICA").toString();
    job.OrdemProducaoGenerica = e.generica == 0;
    job.utilizaRendimento = e.utiliza_rendimento.toInteger() == 1;
    job.origemProcessoLinha = ui::toStd(origemLinha());
    job.operacaoProcessoTela = ui::toStd(e.Operacao);
    job.numeroLote = numeroLote;
    job.validaPeso = job.validaTara = true;
    job.qtdPcMinima = static_cast<int>(detalhe("QTD_MINIMA_PECAS").toInteger().value_or(0));
    job.qtdPcMaxima = static_cast<int>(detalhe("QTD_MAXIMA_PECAS").toInteger().value_or(0));
    job.unidadeMedidaProduto = detalhe("TIPO_UNIDADE_MEDIDA").toString();
    job.idIdioma = db::Variant(e.idioma != 0 ? e.idioma : e.idioma_padrao);
    const db::Variant produtoLayout = detalhesAbertos() ? detalhe("CODIGO_PRODUTO") : db::Variant();
    const db::Variant ordemLayout = detalhesAbertos() ? detalhe("ID_TABELA_PCP") : db::Variant();
    job.idLayoutImpressao = labels::BuscaLayoutImpressao(produtoLayout, ordemLayout);
    job.idLayoutImpressaoSecundaria = labels::buscaLayoutImpressaoSecundario(produtoLayout, ordemLayout);
    job.portaImpressora = ui::toStd(F_ImpressaoEtiquetasLogin.ComboBox1->currentText().trimmed());
    e.validaPesoMinimoMaximo = !Q_ParametroLote.isEmpty() && Q_ParametroLote.field("VALIDA_PESO").toInteger() == 1;
    job.validaPesoMinimoMaximo = e.validaPesoMinimoMaximo;
    job.validaQtdMinima = job.validaQtdMaxima = e.valida_qtde_peca == 1;
    job.pesoMinimo = e.peso_minimo;
    job.pesoMaximo = e.peso_maximo;
    job.codigoSif = parametroNumero ? Q_ParametroNumeroEtiqueta.field("SIF").toString() : std::string();
    job.idParametroLote = e.parametro_lote;
    job.tipoEmbalagem = db::Variant(1);

    // Movement kind.
    if (e.v_especieReprocessamento.isEmpty()) e.v_especieReprocessamento = "REP";
    if (e.v_especieReclassificacao.isEmpty()) e.v_especieReclassificacao = "RCL";
    job.tipoMovimento = e.tipo_movimento;
    const auto tipoParametro = [&](std::string_view coluna) {
        const db::Variant v = Q_Parametros.isOpen() && !Q_Parametros.isEmpty() ? Q_Parametros.field(coluna) : db::Variant();
        if (!v.isNull()) job.tipoMovimento = v.toDouble().value_or(job.tipoMovimento);
    };
    if (e.operacao_lote == "RP") {
        job.especieMovimento = ui::toStd(e.v_especieReprocessamento);
        tipoParametro("REPROCESSAMENTO");
    } else if (e.reclassifica || e.operacao_lote == "RC") {
        job.especieMovimento = ui::toStd(e.v_especieReclassificacao);
        tipoParametro("RECLASSIFICACAO");
    } else {
        job.especieMovimento = ui::toStd(e.v_especieMovimento);
    }

    job.idLinhaProducao = linha("ID_LINHA_PRODUCAO").toDouble().value_or(0);
    job.producao = e.producao || e.Operacao == "PR" ? 1 : 0;
    job.reimpressao = job.reprocessamento = 0;
    job.reclassificacao = e.reclassifica ? 1 : 0;

    // Dates.
    const bool tendal = e.Origem == "T";
    const double diasValidade = detalhe("DIAS_VALIDADE").toDouble().value_or(0);
    if (tendal) {
        job.dataValidade = somaDias(pData, diasValidade);
    } else if (const auto validade = detalhe("DATA_VALIDADE").toDateTime()) {
        job.dataValidade = *validade;
    } else if (diasValidade > 0) {
        job.dataValidade = somaDias(pData, diasValidade);
    } else {
        const db::Variant dias = U_ZELOR::BuscaValor("ZELOR_VEN.PRODUTO", "DIAS_VALIDADE", "CODIGO_PRODUTO", db::Variant(codigoProduto));
        job.dataValidade = somaDias(pData, dias.toDouble().value_or(0));
    }
    job.dataAbate = detalhe("DATA_ABATE");
    const double diasCongelamento = detalhe("DIAS_CONGELAMENTO").toDouble().value_or(0);
    if (!tendal && diasCongelamento > 0) job.dataCongelamento = db::Variant(somaDias(pData, diasCongelamento));
    if (!tendal && !detalhe("SEXO").isNull()) job.sexo = db::Variant(detalhe("SEXO").toString());

    // The order and its item.
    job.idOrdemVenda = campoOpcional(Q_DetalhesProduto, "ID_ORDEM_VENDA");
    job.sequencialPedido = campoOpcional(Q_DetalhesProduto, "SEQUENCIAL_PEDIDO");
    job.idTabelaPcp = campoOpcional(Q_DetalhesProduto, "ID_TABELA_PCP");
    job.idItemTabelaPcp = campoOpcional(Q_DetalhesProduto, "ID_ITEM_TABELA_PCP");
    if (F_ImpressaoEtiquetasLogin.UsandoLocalProducao) job.idLocalProducao = db::Variant(F_ImpressaoEtiquetasLogin.ID_Local_Producao);
    job.sequencialProduto = detalhe("SEQUENCIAL_PRODUTO").toDouble().value_or(0);
    job.codigoProduto = codigoProduto;
    job.validaPcPrdRastreabilidade = e.utilizaControlePC;
    job.nomeTerminal = ui::toStd(e.nomeTerminal);

    // Process, container and rods, internal labels, reception.
    if (!pnlProcesso->isHidden()) {
        db::Query processo;
        processo.setSql(kSqlProcessoLinha);
        processo.setInteger("ID_PROCESSO", processoAtual());
        processo.bind("ID_LINHA_PRODUCAO", linha("ID_LINHA_PRODUCAO"));
        processo.open();
        if (!processo.isEmpty()) {
            job.agruparProcesso = processo.field("AGRUPAR").toString();
            job.idProcesso = processo.field("ID_PROCESSO").toDouble().value_or(0);
            job.utilizaProcessoProducao = processo.field("POSSUI_PROCESSO_IRMAO").toInteger().value_or(0) > 1;
        }
    }
    if (!pnlTaraRecipienteIndustrial->isHidden()) {
        job.idRecipienteIndustrial = cmbRecipienteIndustrial->currentData().toDouble();
        job.pesoRecipiente = StrToFloat(ui::toStd(lblTaraRecipiente->text().trimmed())).value_or(0);
    }
    job.taraTotalVara = e.vTaraTotalVara;
    job.qtdeVara = edtVaras->Value();
    for (const TEtiquetaInterna& interna : qEtq) job.etiquetasInternas.push_back(interna.ID);
    preparada->exigeEtiquetaInterna = detalhe("EXIGE_ETIQUETA_INTERNA").toInteger() == 1;
    if (linha("OBRIGA_ORDEM_RECEBIMENTO_OP").toInteger() == 1) {
        db::Query recepcao;
        recepcao.setSql(kSqlRecepcaoOrdem);
        recepcao.bind("ID_TABELA_PCP", job.idTabelaPcp);
        recepcao.open();
        if (!recepcao.isEmpty()) {
            job.idRecepcaoOrigem = recepcao.field("ID_RECEPCAO_PRODUTO");
            const db::Variant rastreio = recepcao.field("ID_RECEPCAO_ITEM_RASTREADO");
            if (rastreio.toDouble().value_or(0) != 0) job.idRastreioOrigem = rastreio;
        }
    }
    return preparada;
}

QString TF_ImpressaoEtiquetas::iniciaEtiqueta(EtiquetaConfirmada& preparada, int qtdEtq, const QString& numeroCaixa)
{
    auto& e = estado;
    labels::TEtiqueta job = preparada.job;
    job.qtdEtiquetas = qtdEtq;

    // 3. Weights.
    const PesosEtiqueta pesos =
        calculaPesosEtiqueta(preparada.pesos, preparada.porPeca ? static_cast<int>(preparada.pesos.pecas) : 0, qtdEtq);
    job.pesoLiquido = pesos.pesoLiquido;
    job.pesoBruto = pesos.pesoBruto;
    job.tara = pesos.tara;
    job.taraEmbalagem = pesos.taraEmbalagem;
    job.taraCaixa = pesos.taraCaixa;
    job.qtdPC = pesos.qtdPC;
    job.etiquetaRetornoMateriaPrima = pesos.etiquetaRetornoMateriaPrima;
    job.pesoRetornoMateriaPrima = pesos.pesoRetornoMateriaPrima;
    job.qtdeEtiquetaRetorno = pesos.qtdeEtiquetaRetorno;

    // 4. Box number.
    QString numero = numeroCaixa;
    if (numero.isEmpty()) {
        const double n = U_ZELOR::ProximoSequencial("ZELOR_PCP.SQ_NUMERO_CAIXA");
        numero = QString::fromStdString(
            formataNumeroCaixa(n, preparada.formatoNumero, preparada.imprimeEmpresa, ui::toStd(e.vEmpresaEtiqueta)));
    }
    job.numeroCaixa = ui::toStd(numero);

    // 5. The print date of the next box.
    DefineDataProducao();

    // Pallet and slaughter lots, as they stand when the run starts.
    if (Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() && Q_OrdemProducao.field("IMPRIME_ETIQUETA_PALLET").toInteger() == 1 &&
        e.nId_Pallet > 0)
        job.idPallet = db::Variant(e.nId_Pallet);
    if (detalhe("LOTE_ABATE_ETIQUETA").toInteger() == 1 && !pnlLoteAbate->isHidden()) job.listaLoteAbate = ListaLotesAbateCaixa();
    if (!pnlProcesso->isHidden()) edtEtiqueta->clear();
    if (job.geraProducaoAutomatica) Edit2->setReadOnly(false);

    // The run starts; the screen does not wait for it.
    e.v_gera_etiqueta = labels::TGeraEtiquetaTesteira::CriarEtq(std::move(job), observadorExecucao());

    // 8. The run decides the box; the internal labels read were for this one.
    e.validou = false;
    e.vProdutoExigeLeituraEtiqueta = preparada.exigeEtiquetaInterna;
    if (e.vProdutoExigeLeituraEtiqueta) {
        qEtq.clear();
        e.etiquetaInterna.clear();
        e.codigoProtudoEtiquetaInterna.clear();
        e.codigoProtudoEtiquetaInternaOLD.clear();
        preparada.job.etiquetasInternas.clear();
    }
    // The pre-label went with this run (a further run of the same box goes without it).
    preparada.job.geraProducaoAutomatica = false;
    preparada.job.PreEtiquetaID = 0;
    preparada.job.PreEtiquetasLeitura.clear();
    preparada.job.PreEtiquetaQtdePecas = 0;

    // 9. The box at the top of the summary at once; the run replaces it with the recorded box
    // (or drops it when the box is refused). The summary is not read again for it.
    try {
        mostraCaixaProvisoria(numero, pesos.pesoLiquido);
    } catch (const std::exception&) {
        e.validou = false;  // the provisional row is only a courtesy; the run refreshes the summary
    }

    // 10-11.
    e.segunda_via = false;
    e.numero_caixa.clear();
    LedConfirma->setAcesa(false);
    if (e.replicar) clausula_in += (clausula_in.isEmpty() ? QString() : QString(" , ")) + "'" + numero + "'";

    // 12.
    if (isVisible() && Edit2->isEnabled()) Edit2->setFocus(Qt::OtherFocusReason);

    // 13. The traceability panel and the print-date rules (the summary was refreshed above, and a
    // second refresh would only drop the box just shown); the pre-label is used up.
    AtualizaControleDataImpressao();
    e.vPreEtiquetasID = 0;
    // Scans held while the quantity of this box was typed are read now that its run started.
    if (&preparada == etiquetaConfirmada_.get()) liberaLeiturasRetidas();
    return numero;
}

}  // namespace zelor::production
