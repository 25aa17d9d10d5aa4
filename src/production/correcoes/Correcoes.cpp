// What the corrections of the production screen share: the box query, the operator rights, the
// scale paused and resumed around them, the screen restored after them and the print of a box
// that already exists.
#include "production/correcoes/Correcoes.h"

#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "labels/GeradorEtiquetas.h"
#include "labels/Layouts.h"
#include "ui/VariantText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTcpSocket>
#include <QToolButton>

namespace zelor::production {

namespace {

// A recorded box with its layouts (the order item's, else the material's), its flags, the
// origin of its order (else of its lot) and whether an automated production points to it.
const char* const kSqlProduto = R"(SELECT /*PRG# 4902*/ L.ID_LOTE_ENTRADA, L.NUMERO_CAIXA, L.SEGUNDA_VIA, L.ESTORNO, L.EXPEDIDO,
       COALESCE(LI.ID_LAYOUT_EXP, LM.ID_LAYOUT_EXP) ID_LAYOUT_EXP, IT.ID_LAYOUT_EXP_SECUNDARIO,
       COALESCE(L.ID_IDIOMA, IT.ID_IDIOMA) ID_IDIOMA, P.CODIGO_PRODUTO,
       CASE WHEN LI.ID_LAYOUT_EXP IS NOT NULL THEN LI.ATIVO ELSE LM.ATIVO END ATIVO,
       P.UTILIZA_PRE_PESAGEM, COALESCE(T.ORIGEM, PL.ORIGEM) ORIGEM, L.ID_TABELA_PCP, L.ID_PALLET,
       L.PESO, COALESCE(L.PESO_BRUTO, L.PESO + COALESCE(L.TARA_TOTAL, 0)) PESO_BRUTO, L.TARA_TOTAL, L.TARA_CAIXA,
       L.TARA_EMBALAGEM, L.QUANTIDADE, L.DATA_PRODUCAO, L.DATA_VALIDADE, L.DATA_IMPRESSA, L.DATA_ABATE,
       L.SEQUENCIAL_PRODUTO, L.ID_ITEM_TABELA_PCP, L.ID_PARAMETRO_LOTE, PL.NUMERO_LOTE, L.ID_LINHA_PRODUCAO,
       CASE WHEN EXISTS (SELECT 1 FROM ZELOR_PCP.PRODUCAO_AUTOMATICA A WHERE A.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA)
            THEN 1 ELSE 0 END POSSUI_PRE_ETIQUETA
  FROM ZELOR_PCP.LOTE_ENTRADA L
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = L.ID_TABELA_PCP
  LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_VEN.LAYOUT_EXP LI ON LI.ID_LAYOUT_EXP = IT.ID_LAYOUT_EXP
  LEFT JOIN ZELOR_VEN.LAYOUT_EXP LM ON LM.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
 WHERE L.NUMERO_CAIXA = CAST(:numero_caixa AS text))";

// One right of an employee, granted only when it is 1.
bool direitoFuncionario(const char* sql, const QString& usuario)
{
    db::Query q;
    q.setSql(sql);
    q.setText("usuario", ui::toStd(usuario.trimmed().toUpper()));
    q.open();
    return !q.isEmpty() && q.field("DIREITO").toInteger() == 1;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("correcoes/Correcoes", {
    {"kSqlProduto", kSqlProduto}});

}  // namespace

PausaPacotesBalanca::PausaPacotesBalanca(TF_ImpressaoEtiquetas& tela) : tela_(tela)
{
    if (tela_.ComPortBalanca) bloqueadoAntes_ = tela_.ComPortBalanca->blockSignals(true);
}

PausaPacotesBalanca::~PausaPacotesBalanca()
{
    tela_.BitBtn3->setEnabled(false);
    if (tela_.ComPortBalanca) tela_.ComPortBalanca->blockSignals(bloqueadoAntes_);
}

std::unique_ptr<TF_ImpressaoEtiquetasDetalhe> criaDialogoEtiqueta(TF_ImpressaoEtiquetas& tela, const QString& titulo,
                                                                  const QString& origemChamada)
{
    auto dialogo = std::make_unique<TF_ImpressaoEtiquetasDetalhe>(tela);
    dialogo->setWindowTitle(titulo);
    dialogo->origemChamada = origemChamada;
    dialogo->empresaLinha = tela.empresaLinha();
    return dialogo;
}

bool TF_ImpressaoEtiquetas::PermiteImpressao2Via(const QString& usuario)
{
    return direitoFuncionario("SELECT /*PRG #6312*/ PERMITE_IMPRESSAO_2_VIA DIREITO FROM ZELOR_RH.FUNCIONARIO"
                              " WHERE USERNAME = :usuario",
                              usuario);
}

bool TF_ImpressaoEtiquetas::PermiteReimpressaoEtiquetas(const QString& usuario)
{
    return direitoFuncionario("SELECT /*PRG #6312*/ PERMITE_REIMPRESSAO_ETIQUETAS DIREITO FROM ZELOR_RH.FUNCIONARIO"
                              " WHERE USERNAME = :usuario",
                              usuario);
}

void TF_ImpressaoEtiquetas::abreCaixa(const QString& numeroCaixa)
{
    Q_Produto.close();
    Q_Produto.setSql(kSqlProduto);
    Q_Produto.setText("numero_caixa", ui::toStd(numeroCaixa));
    Q_Produto.open();
}

void TF_ImpressaoEtiquetas::pausaPesagem()
{
    const bool serial = ComPortBalanca && ComPortBalanca->conectado();
    const bool rede = ssClientBalanca && ssClientBalanca->state() == QAbstractSocket::ConnectedState;
    if (serial || rede) estado.pesagemAtiva = false;
}

void TF_ImpressaoEtiquetas::retomaPesagem()
{
    if (!semArquivoBalanca()) return;
    estado.pesagemAtiva = true;
    if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::AllDirections);
}

void TF_ImpressaoEtiquetas::fechaLeitorTela()
{
    if (ComPortLeitor && ComPortLeitor->conectado()) ComPortLeitor->fecha();
}

void TF_ImpressaoEtiquetas::restauraAposCorrecao()
{
    retomaAtivacao();
    Habilita_Desabilita_Botoes(true);
    Edit2->setEnabled(false);
    aparenciaCampo(Edit2, false);
    SpeedButton1->setEnabled(false);
    AdrockSpinEdit1->setEnabled(false);
    aparenciaCampo(AdrockSpinEdit1, false);
    const QString origem = origemLinha();
    if (!estado.replicar && origem != "D" && origem != "E") confirmacao(false);
}

// The dialogs of a correction are gone: the screen takes back the activation they had, so that
// its fields get their focus events again (without a window manager nobody gives it back, and
// keys would reach the product field while leaving it and entering it went unnoticed).
void TF_ImpressaoEtiquetas::retomaAtivacao()
{
    if (isVisible() && !isActiveWindow() && !QApplication::activeModalWidget()) activateWindow();
}

void TF_ImpressaoEtiquetas::reimprimeCaixa(const db::Variant& idMotivoSegundaVia)
{
    auto& e = estado;
    labels::TEtiqueta job;
    job.geraLoteEntrada = job.validaTesteira = job.atualizaPrateleira = false;
    // Every copy is marked and recorded with its box and station (the last-label reprint without
    // a reason), so that the box's count of copies sees it.
    job.seta2ViaImpressa = true;
    job.qtdEtiquetas = 1;
    const db::Variant codigoProduto = Q_Produto.field("CODIGO_PRODUTO");
    job.imprimeTesteira = ImprimirEtiqueta(ui::toQString(codigoProduto));
    job.numeroCaixa = ui::toStd(e.numero_caixa);
    job.portaImpressora = ui::toStd(F_ImpressaoEtiquetasLogin.ComboBox1->currentText().trimmed());
    const db::Variant layout = Q_Produto.field("ID_LAYOUT_EXP");
    if (e.layout_padrao && !layout.isNull()) {
        job.idLayoutImpressao = layout.toDouble().value_or(0);
        job.idLayoutImpressaoSecundaria = Q_Produto.field("ID_LAYOUT_EXP_SECUNDARIO").toDouble().value_or(0);
    } else {
        job.idLayoutImpressao = e.layout_impressao;
        const db::Variant produtoLayout = detalhesAbertos() ? detalhe("CODIGO_PRODUTO") : db::Variant();
        const db::Variant ordemLayout = detalhesAbertos() ? detalhe("ID_TABELA_PCP") : db::Variant();
        job.idLayoutImpressaoSecundaria = labels::buscaLayoutImpressaoSecundario(produtoLayout, ordemLayout);
    }
    const db::Variant idiomaCaixa = Q_Produto.field("ID_IDIOMA");
    job.idIdioma = db::Variant(e.idioma != 0 || idiomaCaixa.isNull() ? e.idioma : idiomaCaixa.toDouble().value_or(e.idioma));
    job.codigoProduto = codigoProduto.toString();
    job.idLoteEntrada = Q_Produto.field("ID_LOTE_ENTRADA");
    job.idMotivoSegundaVia = idMotivoSegundaVia;
    job.nomeTerminal = ui::toStd(e.nomeTerminal);
    preencheValoresCaixa(job);
    e.v_gera_etiqueta = labels::TGeraEtiquetaTesteira::CriarEtq(std::move(job), observadorExecucao());
}

// What the layouts take from the job, as the box's record keeps it: a copy prints what the
// original printed (weights, tares, pieces, dates, lot, order and pallet).
void TF_ImpressaoEtiquetas::preencheValoresCaixa(labels::TEtiqueta& job) const
{
    const auto numero = [this](std::string_view coluna) { return Q_Produto.field(coluna).toDouble().value_or(0); };
    const auto data = [this](std::string_view coluna) { return Q_Produto.field(coluna).toDateTime().value_or(db::DateTime{}); };
    job.pesoLiquido = numero("PESO");
    job.pesoBruto = numero("PESO_BRUTO");
    job.tara = numero("TARA_TOTAL");
    job.taraCaixa = numero("TARA_CAIXA");
    job.taraEmbalagem = numero("TARA_EMBALAGEM");
    job.qtdPC = static_cast<int>(numero("QUANTIDADE"));
    job.dataProducao = data("DATA_PRODUCAO");
    job.dataValidade = data("DATA_VALIDADE");
    job.dataImpressa = data("DATA_IMPRESSA");
    job.dataAbate = Q_Produto.field("DATA_ABATE");
    job.sequencialProduto = numero("SEQUENCIAL_PRODUTO");
    job.idParametroLote = numero("ID_PARAMETRO_LOTE");
    job.numeroLote = numero("NUMERO_LOTE");
    job.idTabelaPcp = Q_Produto.field("ID_TABELA_PCP");
    job.idItemTabelaPcp = Q_Produto.field("ID_ITEM_TABELA_PCP");
    job.idPallet = Q_Produto.field("ID_PALLET");
    job.idLinhaProducao = numero("ID_LINHA_PRODUCAO");
}

bool TF_ImpressaoEtiquetas::verificaArea(const QString& numeroCaixa)
{
    const db::Variant origemCaixa = Q_Produto.field("ORIGEM");
    const QString caixa = ui::toQString(origemCaixa).trimmed();
    if (origemCaixa.isNull() || caixa == estado.Origem) return true;
    static const std::pair<const char*, const char*> areas[] = {
        {"M", "A Etiqueta %1 deverá ser estornada pelo Miúdos!"},
        {"P", "A Etiqueta %1 deverá ser estornada pela Desossa!"},
        {"E", "A Etiqueta %1 deverá ser estornada pelo Embutidos!"},
        {"I", "A Etiqueta %1 deverá ser estornada pelo Industrializados!"},
        {"T", "A Etiqueta %1 deverá ser estornada pelo Tendal!"},
    };
    // An origin outside the five still refuses the box, naming the letter that must reverse it.
    std::string texto = zelor::tr("A Etiqueta %1 deverá ser estornada pela origem %2!",
                                  {ui::toStd(numeroCaixa.trimmed()), ui::toStd(caixa)});
    for (const auto& [letra, frase] : areas)
        if (caixa == letra) texto = zelor::tr(frase, {ui::toStd(numeroCaixa.trimmed())});
    mensagemRotulo(texto, 20, true);
    return false;
}

bool TF_ImpressaoEtiquetas::recusaEstornada(const QString& numeroCaixa)
{
    if (Q_Produto.field("ESTORNO").toInteger().value_or(0) == 0) return false;
    OperatorPrompts::LabelMessage m;
    m.panelText = zelor::tr("A Etiqueta %1 já passou pelo Estorno!", {ui::toStd(numeroCaixa.trimmed())});
    m.topLabel = std::string();
    m.panelFontSize = 20;
    m.panelFontColor = 0xFF0000;
    operatorPrompts().labelMessage(m);
    return true;
}

}  // namespace zelor::production
