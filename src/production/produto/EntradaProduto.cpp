// The product field: entering it, typing and scanning into it (GTIN-13, internal labels and QR
// codes carrying them, portioned labels), leaving it (the product setup), and the product search.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/Traducao.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "production/produto/EtiquetasLidas.h"
#include "ui/Lampada.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

namespace zelor::production {

namespace {

// The products the operator may pick: the items of the company's default order and of the
// line's orders, open and started, of the process when the line has stages, whose material is
// not blocked. Company, line and process are numbers of the screen written into the text.
std::string sqlPesquisa(int empresa, double linha, std::optional<int> processo)
{
    const std::string filtroProcesso = processo ? "  AND ID_PROCESSO = " + std::to_string(*processo) : std::string();
    const std::string empresaTexto = std::to_string(empresa);
    const std::string linhaTexto = db::Variant(linha).toString();
    const std::string desbloqueado =
        "   AND NOT EXISTS (SELECT 1 FROM ZELOR_MAT.HISTORICO_BLOQUEIO_MATERIAL HB\n"
        "                    WHERE HB.CODIGO_MATERIAL = PR.CODIGO_MATERIAL AND HB.TIPO = 'B'\n"
        "                      AND HB.ID_HISTORICO_BLOQUEIO_MATERIAL = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO_MATERIAL)\n"
        "                             FROM ZELOR_MAT.HISTORICO_BLOQUEIO_MATERIAL H2\n"
        "                            WHERE H2.CODIGO_MATERIAL = HB.CODIGO_MATERIAL))\n";
    const std::string colunas =
        "SELECT PR.CODIGO_PRODUTO \"Código\", PR.DESCRICAO \"Descrição\", E.CODIGO_EAN \"Código de Barra\",\n"
        "       I.PRIORIDADE_PRODUCAO \"Prioridade Produção\"\n";
    return "SELECT /*PRG# 4902*/ DISTINCT Q.* FROM (\n" + colunas +
           "  FROM ZELOR_PCP.PARAMETROS P\n"
           "  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = P.ID_TABELA_PCP\n"
           "  JOIN (SELECT * FROM ZELOR_PCP.ITEM_TABELA_PCP WHERE 1 = 1" + filtroProcesso + ") I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
           "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  JOIN ZELOR_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA\n"
           "  JOIN ZELOR_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA\n"
           " WHERE P.CODIGO_EMPRESA = " + empresaTexto + "\n"
           "   AND I.SITUACAO NOT IN ('C', 'P') AND T.SITUACAO = 'A' AND I.SITUACAO = 'A'\n"
           "   AND (P.UTILIZA_CONTROLE_PRODUCAO = 0 OR (P.UTILIZA_CONTROLE_PRODUCAO = 1\n"
           "        AND ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'))\n" +
           desbloqueado +
           "UNION ALL\n" + colunas +
           "  FROM ZELOR_PCP.TABELA_PCP T\n"
           "  JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = T.ID_LINHA_PRODUCAO\n"
           "  JOIN ZELOR_PCP.PARAMETROS P ON P.CODIGO_EMPRESA = LP.CODIGO_EMPRESA\n"
           "  JOIN (SELECT * FROM ZELOR_PCP.ITEM_TABELA_PCP WHERE 1 = 1" + filtroProcesso + ") I ON I.ID_TABELA_PCP = T.ID_TABELA_PCP\n"
           "  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  JOIN ZELOR_VEN.LINHA LI ON LI.SEQUENCIAL_LINHA = PR.SEQUENCIAL_LINHA\n"
           "  JOIN ZELOR_VEN.PRODUTO_EAN E ON E.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO AND E.CODIGO_EMPRESA = LP.CODIGO_EMPRESA\n"
           " WHERE T.ID_LINHA_PRODUCAO = " + linhaTexto + " AND LP.CODIGO_EMPRESA = " + empresaTexto + "\n"
           "   AND I.SITUACAO NOT IN ('C', 'P') AND T.SITUACAO = 'A' AND I.SITUACAO = 'A'\n"
           "   AND (COALESCE(P.UTILIZA_CONTROLE_PRODUCAO, 0) = 0\n"
           "        OR (ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_TABELA_PCP(T.ID_TABELA_PCP) = 'Iniciada'\n"
           "            AND ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_HISTORICO(T.ID_TABELA_PCP) IN ('A', 'S')))\n" +
           desbloqueado + ") Q\n ORDER BY \"Prioridade Produção\"";
}

bool podeFocar(const QWidget* w)
{
    return w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

// Ends a refused product setup: the product field is left as the refusal put it.
struct RecusaProduto {};

}  // namespace

std::string TF_ImpressaoEtiquetas::sqlPesquisaProduto() const
{
    return sqlPesquisa(empresaLinha(), linha("ID_LINHA_PRODUCAO").toDouble().value_or(0),
                       pnlProcesso->isHidden() ? std::nullopt : std::optional<int>(processoAtual()));
}

QString TF_ImpressaoEtiquetas::produtoDoCampo() const
{
    const QString texto = Edit2->text().trimmed();
    if (texto.startsWith('F'))
        if (const auto porcionado = leEtiquetaPorcionado(texto))
            return QString::fromStdString(db::Variant(porcionado->codigoProduto).toString());
    return texto;
}

void TF_ImpressaoEtiquetas::Edit2Enter()
{
    auto& e = estado;
    reiniciaEntradaProduto();
    if (temDetalhes() && e.Origem != "T") LocalizaOrdemProducao(ui::toQString(detalhe("CODIGO_PRODUTO")));
}

// What the field remembers of the product before the operator types: a QR code left half read
// does not go on, and the product in the field (none when it is empty) is the one a change is
// measured against.
void TF_ImpressaoEtiquetas::reiniciaEntradaProduto()
{
    auto& e = estado;
    e.codigoEAN13Lido.clear();
    e.v_utilizaQRCODE = false;
    e.v_lerQRCODE = false;
    const QString texto = Edit2->text().trimmed();
    e.codigo_produto_old = texto.isEmpty() ? QString("0") : texto;
    e.codigo_produto_old_pecas = e.codigo_produto_old;
}

void TF_ImpressaoEtiquetas::Edit2Change()
{
    estado.pesagemAtiva = false;
    cbDataFixa->setChecked(false);
    if (estado.parametroPeriferico.trocarProdBalancaZerada == 1) {
        BitBtn3->setEnabled(false);
        LedConfirma->setAcesa(false);
        estado.Nova_Pesagem = false;
    }
    if (ComPortBalanca && ComPortBalanca->conectado()) ComPortBalanca->porta().clear(QSerialPort::AllDirections);
}

// Keys typed into the product field in GTIN-13 mode: the burst ends with Enter within 200 ms, or
// is dropped. Text the screen writes into the field itself (the product of a code read) starts
// no burst.
void TF_ImpressaoEtiquetas::Edit2Edited()
{
    if (ProdutoPorCodigoBarras()) TimerLeitorUSB->start();
}

void TF_ImpressaoEtiquetas::Edit2KeyDown(QKeyEvent* event)
{
    estado.teclaPressionada = event->key();
    if (ProdutoPorCodigoBarras() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The burst is complete: its timer must not fire in a dialog of the product setup.
        TimerLeitorUSB->stop();
        BuscaProdutoPorEAN(estado.codigoEAN13Lido);
    }
}

bool TF_ImpressaoEtiquetas::Edit2KeyPress(QChar c)
{
    auto& e = estado;
    const bool digito = c >= '0' && c <= '9';
    // 1. GTIN-13 mode: digits only (Enter acts on key down).
    if (ProdutoPorCodigoBarras()) {
        if (!digito) return false;
        e.codigoEAN13Lido += c;
    }
    // 2-5. QR capture: "=" starts it, "&" ends the label code; outside it every digit is kept.
    if (c == '=' && e.codigoProtudoEtiquetaInterna.trimmed().isEmpty()) {
        e.v_lerQRCODE = true;
        e.v_utilizaQRCODE = true;
    }
    if (c == '&') e.v_lerQRCODE = false;
    if (digito && e.v_lerQRCODE) e.codigoProtudoEtiquetaInterna = e.codigoProtudoEtiquetaInterna.trimmed() + c;
    if (digito && !e.v_utilizaQRCODE) e.codigoProtudoEtiquetaInterna += c;
    if (c != '\r') return true;

    // 6. An internal label.
    if (e.codigoProtudoEtiquetaInterna.size() == 22) {
        const double produto = produtoEtiquetaInterna(e.codigoProtudoEtiquetaInterna);
        if (!e.etiquetaInterna.empty() && produto != e.etiquetaInterna.front().CODIGO_PRODUTO) {
            operatorPrompts().standardMessage(
                zelor::tr("Etiqueta pertence ao produto (%1), diferente do produto da produção!", {db::Variant(produto).toString()}),
                20, false);
            Edit2->setText(QString::fromStdString(db::Variant(e.etiquetaInterna.front().CODIGO_PRODUTO).toString()));
            e.codigoProtudoEtiquetaInterna.clear();
            return true;
        }
        Edit2->setText(QString::fromStdString(db::Variant(produto).toString()));
        Edit2Exit();
        e.codigoProtudoEtiquetaInterna.clear();
        return true;
    }
    // 7. Any other Enter leaves the field for the pieces (or sets the product up at once).
    if (podeFocar(AdrockSpinEdit1)) AdrockSpinEdit1->setFocus(Qt::TabFocusReason);
    else Edit2Exit();
    return true;
}

void TF_ImpressaoEtiquetas::btnProdutoClick()
{
    if (podeFocar(Edit2) && !Edit2->hasFocus()) Edit2->setFocus(Qt::ShortcutFocusReason);
}

void TF_ImpressaoEtiquetas::SpeedButton1Click()
{
    if (estado.vPreEtiquetasID > 0) {
        operatorPrompts().standardMessage(zelor::tr("Produto informado pelo processo de Pré-Etiqueta"), 15, false);
        return;
    }
    Edit2->setFocus(Qt::OtherFocusReason);
    const db::Variant codigo = dialogs::F_PesquisaGlobal5()->Open(QString::fromStdString(sqlPesquisaProduto()), 1, QString(),
                                                                  dialogs::TF_PesquisaGlobal5::pgStyle::pgWordSearch, 3, 2);
    if (codigo.isNull()) return;
    Edit2->setText(ui::toQString(codigo));
    if (TimerLeitorUSB->isActive()) TimerLeitorUSB->stop();
    Edit2Exit();
}

// A refusal of the product setup: automatic weighing off, the message, the lot captions emptied,
// back to the product field, and the next exit validates again.
void TF_ImpressaoEtiquetas::recusaProduto(const std::string& texto, int tamanho, bool zeraOrdem)
{
    Desliga();
    mensagemRotulo(texto, tamanho, true);
    limpaLegendasLote();
    Edit2->setFocus(Qt::OtherFocusReason);
    estado.codigo_produto_old.clear();
    if (zeraOrdem) selecionaOrdem(0);
    throw RecusaProduto{};
}

void TF_ImpressaoEtiquetas::limpaLegendasLote()
{
    Label17->clear();
    Label22->clear();
    Label16->clear();
}

void TF_ImpressaoEtiquetas::Edit2Exit()
{
    try {
        configuraEntradaProduto();
    } catch (const RecusaProduto&) {
        // The refusal told the operator; the field waits for another product.
    }
}

void TF_ImpressaoEtiquetas::configuraEntradaProduto()
{
    auto& e = estado;
    // 1.
    e.codigo_produto_new = Edit2->text().trimmed();
    e.codigo_produto_new_pecas = e.codigo_produto_new;
    const bool vazio = e.codigo_produto_new.isEmpty() || e.codigo_produto_new == "0";
    if (vazio) {
        // 2.
        Label5->clear();
        AdrockSpinEdit1->setValue(0);
        B_SaldoProducao->setEnabled(false);
        CheckBox5->setEnabled(false);
    } else {
        // A portioned label names its product in positions 2-9: the order is searched for that
        // product, not for the label's text.
        std::optional<TEtiquetaPorcionado> porcionado;
        if (e.codigo_produto_new.startsWith('F')) {
            porcionado = leEtiquetaPorcionado(e.codigo_produto_new);
            if (!porcionado) recusaProduto(zelor::tr("Código de Barras de Porcionados inválido!"), 15, true);
            e.codigo_produto_new = QString::fromStdString(db::Variant(porcionado->codigoProduto).toString());
        } else if (!codigoDeProduto(e.codigo_produto_new)) {
            // Letters or signs are no product code and no label this field reads: the product
            // does not exist, as a code without an order, and nothing is asked of the database.
            e.id_tabela_pcp_new.clear();
            paradaSetIdTabelaPCP(0);
            semOrdemParaProduto(e.codigo_produto_new);
            return;
        }

        // 3. Internal labels read for another product.
        if (e.codigo_produto_new != e.codigo_produto_old && e.codigoProtudoEtiquetaInterna.size() != 22 && !qEtq.empty()) {
            if (!operatorPrompts().askYesNo(zelor::tr("Essa operação cancela todas as etiqueta lidas, deseja continuar?"))) {
                e.codigo_produto_new = e.codigo_produto_old;
                Edit2->setText(e.codigo_produto_old);
                return;
            }
            AdrockSpinEdit1->setValue(0);
            e.etiquetaInterna.clear();
            qEtq.clear();
        }

        // 4. The order of the product.
        LocalizaOrdemProducao(e.codigo_produto_new);
        const db::Variant ordem =
            Q_OrdemProducao.isOpen() && !Q_OrdemProducao.eof() ? Q_OrdemProducao.field("ID_TABELA_PCP") : db::Variant();
        e.id_tabela_pcp_new = ui::toQString(ordem);
        paradaSetIdTabelaPCP(ordem.toDouble().value_or(0));
        if (ordem.toDouble().value_or(0) == 0) {
            if (!e.AbortaProcesso)
                operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error,
                                             zelor::tr("Não existe OP ativa ou usuário não tem permissão no turno da linha de produção ! Por Favor verifique!"),
                                             OperatorPrompts::BoxButtons::Ok);
            return;
        }

        // 5. The products column of the order.
        if (!pnlProcesso->isHidden())
            atualizarGridProdutosProcessos(QString::fromStdString(U_ZELOR::BuscaNomeTerminal()),
                                           static_cast<TOrdemProdutosProcesso>(std::max(0, cmbClassificar->currentIndex())),
                                           cmbItens->currentIndex() == 1 ? 1 : 0, processoAtual(), ordem.toDouble().value_or(0));

        // 6-7. The setup runs only for a change. Every portioned label is one: it carries its own
        // weights, pieces and date, which only the setup puts on the screen.
        if (e.codigoEAN13Lido.isEmpty()) e.codigoEAN13Lido = e.codigoEAN13LidoOld;
        const bool mudou = e.codigo_produto_new != e.codigo_produto_old || e.id_item_tabela_pcp_new != e.id_item_tabela_pcp_old ||
                           e.codigoEAN13Lido != e.codigoEAN13LidoOld || e.codigoProtudoEtiquetaInterna.size() == 22 ||
                           porcionado.has_value();
        if (Edit2->isEnabled() && mudou) {
            preparaProduto(porcionado);                     // 8
            carregaDetalhesProduto();                       // 9
            if (temDetalhes()) aplicaDetalhesProduto();     // 10
            else produtoSemDetalhes();                      // 11
            BuscaLote();
        }
        // 12.
        controlePecasProduto();
    }

    // 13. Slaughter lots of the box.
    if (!Edit2->text().trimmed().isEmpty() && detalhe("LOTE_ABATE_ETIQUETA").toInteger() == 1 && !pnlLoteAbate->isHidden())
        focaLoteAbate();
    // 14. Scales that weigh on request wait for the weight.
    if (e.parametroPeriferico.protocoloBalancaPrix == 1 && !CheckBox5->isChecked() && !Edit2->text().trimmed().isEmpty()) {
        BitBtn3->setEnabled(true);
        LedConfirma->setAcesa(true);
        lblPesoBruto->setText(tr("Aguardando pesagem..."));
        lblPesoLiq->setText("0.000");
    }
    // 15.
    e.codigoProtudoEtiquetaInterna.clear();
    reabreGRF();
    // 16. The selector shows the order found.
    if (!Q_OrdemProducao.isEmpty() && cmbPrioridadeOP->currentIndex() < 0 && !Q_OrdemProducao.eof()) {
        selecionaOrdem(Q_OrdemProducao.field("ID_TABELA_PCP").toDouble().value_or(0));
        Atualiza_Tara();
        AtualizaPesoPadrao();
    }
    // 17.
    AtualizaBotaoPreEtiqueta();
}

}  // namespace zelor::production
