// Finding the box of the number dialog: a typed box number, pre-label id or product code looked
// up in stock, a scanned barcode decoded by the plant's barcode layouts, the box shown with its
// details, and the reversal's check that the box's order is still open.
#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"

#include "core/EAbort.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "devices/PortasDispositivos.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/SoundPlayer.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSerialPort>
#include <QToolButton>

namespace zelor::production {

namespace {

// A box that is still in stock, by its number (PRE_ETIQUETA 0) or by the pre-label of its
// automated production (PRE_ETIQUETA 1). A pre-label whose box link was removed still gives its
// row, without a box, with the automated production's last error.
const char* const kSqlEtiqueta = R"(SELECT /*PRG# 4903*/ L.NUMERO_CAIXA, L.DATA_PRODUCAO, PL.NUMERO_LOTE, L.QUANTIDADE, L.TARA_TOTAL,
       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000000') CODIGO_PRODUTO, P.CODIGO_PRODUTO COD_PRODUTO, P.DESCRICAO,
       L.PESO + L.TARA_TOTAL PESO_BRUTO, L.PESO PESO_LIQUIDO,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' ELSE '' END SEGUNDA_VIA,
       IT.ID_IDIOMA, L.USUARIO_CRIACAO, L.CANCELADO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP,
       COALESCE(PD.PESAGEM_GERADA_PROCESSO_AUTOM, 0) PESAGEM_GERADA_PROCESSO_AUTOM,
       CAST(NULL AS text) MENSAGEM_ERRO, CAST(NULL AS numeric) ID_PRE_ETIQUETA, L.DATA_ETIQUETA,
       EXTRACT(EPOCH FROM (LOCALTIMESTAMP - L.DATA_ETIQUETA)) LIMITE_SEGUNDOS_ETIQUETA
  FROM ZELOR_PCP.LOTE_ENTRADA L
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
  LEFT JOIN ZELOR_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
 WHERE CAST(:PRE_ETIQUETA AS integer) = 0
   AND L.NUMERO_CAIXA = CAST(:numero_caixa AS text)
   AND L.EXPEDIDO = 0
   AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL AND L.ID_ITEM_RECEPCAO_PRODUTO IS NULL AND L.ID_ITEM_PEDIDO_LOTE IS NULL
UNION ALL
SELECT L.NUMERO_CAIXA, L.DATA_PRODUCAO, PL.NUMERO_LOTE, L.QUANTIDADE, L.TARA_TOTAL,
       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000000'), P.CODIGO_PRODUTO, P.DESCRICAO,
       L.PESO + L.TARA_TOTAL, L.PESO,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' ELSE '' END,
       IT.ID_IDIOMA, L.USUARIO_CRIACAO, L.CANCELADO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP,
       COALESCE(PD.PESAGEM_GERADA_PROCESSO_AUTOM, 0),
       A.MENSAGEM_ERRO, A.ID_PRE_ETIQUETA, L.DATA_ETIQUETA,
       EXTRACT(EPOCH FROM (LOCALTIMESTAMP - L.DATA_ETIQUETA))
  FROM ZELOR_PCP.PRODUCAO_AUTOMATICA A
  LEFT JOIN ZELOR_PCP.LOTE_ENTRADA L ON L.ID_LOTE_ENTRADA = A.ID_LOTE_ENTRADA
  LEFT JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP IT ON IT.ID_ITEM_TABELA_PCP = L.ID_ITEM_TABELA_PCP
  LEFT JOIN ZELOR_PEC.PESAGEM_DESOSSA PD ON PD.ID_LOTE_ENTRADA = L.ID_LOTE_ENTRADA
 WHERE CAST(:PRE_ETIQUETA AS integer) = 1
   AND CAST(A.ID_PRE_ETIQUETA AS text) = CAST(:numero_caixa AS text)
   AND (L.ID_LOTE_ENTRADA IS NULL
        OR (L.EXPEDIDO = 0 AND L.ID_ITEM_LOTE_DEVOLUCAO IS NULL AND L.ID_ITEM_RECEPCAO_PRODUTO IS NULL
            AND L.ID_ITEM_PEDIDO_LOTE IS NULL)))";

// The latest box in stock of a product.
const char* const kSqlProduto = R"(SELECT /*PRG# 4903*/ L.NUMERO_CAIXA, L.DATA_PRODUCAO, PL.NUMERO_LOTE, L.QUANTIDADE, L.TARA_TOTAL,
       TO_CHAR(P.CODIGO_PRODUTO, 'FM00000000') CODIGO_PRODUTO, P.CODIGO_PRODUTO COD_PRODUTO, P.DESCRICAO,
       L.PESO + L.TARA_TOTAL PESO_BRUTO, L.PESO PESO_LIQUIDO,
       CASE WHEN L.SEGUNDA_VIA = 1 THEN '2ª VIA' ELSE '' END SEGUNDA_VIA,
       LE.ID_IDIOMA, L.USUARIO_CRIACAO, L.ID_LOTE_ENTRADA, L.ID_TABELA_PCP
  FROM ZELOR_PCP.LOTE_ENTRADA L
  JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  JOIN ZELOR_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL
  LEFT JOIN ZELOR_PCP.PARAMETRO_LOTE PL ON PL.ID_PARAMETRO_LOTE = L.ID_PARAMETRO_LOTE
  LEFT JOIN ZELOR_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = M.ID_LAYOUT_EXP
  JOIN ZELOR_PCP.PARAMETRO_NUMERO_ETIQUETA PNE ON PNE.CODIGO_EMPRESA = LE.CODIGO_EMPRESA
  LEFT JOIN ZELOR_PCP.LINHA_PRODUCAO LP ON LP.ID_LINHA_PRODUCAO = L.ID_LINHA_PRODUCAO
 WHERE P.CODIGO_PRODUTO = CAST(:codigo_produto AS numeric)
   AND L.PRODUCAO = 1
   AND L.NUMERO_CAIXA = (SELECT MAX(L2.NUMERO_CAIXA)
                           FROM ZELOR_PCP.LOTE_ENTRADA L2
                          WHERE L2.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                            AND L2.PRODUCAO = 1 AND L2.EXPEDIDO = 0))";

// Positions of the fields of the barcode layouts of one length; any field when none is named.
const char* const kSqlParametroCodigoBarras = R"(SELECT /*PRG# 4903*/ I.*
  FROM ZELOR_PCP.ITEM_PARAMETRO_CODIGO_BARRAS I
  JOIN ZELOR_PCP.PARAMETRO_CODIGO_BARRAS P ON P.ID_PARAMETRO_CODIGO_BARRAS = I.ID_PARAMETRO_CODIGO_BARRAS
 WHERE P.CAMPO_CHAVE = CAST(:campo_chave AS numeric)
   AND (CAST(:coluna_relacionada AS text) = '' OR I.COLUNA_RELACIONADA = CAST(:coluna_relacionada AS text)))";

const char* const kSqlSituacaoOrdem =
    "SELECT /*PRG# 4902*/ SITUACAO FROM ZELOR_PCP.TABELA_PCP WHERE ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)";
const char* const kSqlImprimeEmpresa =
    "SELECT /*PRG# 4903*/ IMPRIME_EMPRESA FROM ZELOR_PCP.PARAMETRO_NUMERO_ETIQUETA WHERE CODIGO_EMPRESA = :codigo_empresa";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("correcoes/DetalheLocalizacao", {
    {"kSqlEtiqueta", kSqlEtiqueta},
    {"kSqlProduto", kSqlProduto},
    {"kSqlParametroCodigoBarras", kSqlParametroCodigoBarras},
    {"kSqlSituacaoOrdem", kSqlSituacaoOrdem},
    {"kSqlImprimeEmpresa", kSqlImprimeEmpresa}});

}  // namespace

// Sets the SQL of the three member queries. It must run before abreEtiqueta, LocalizaParametros or
// the product lookup opens them.
void TF_ImpressaoEtiquetasDetalhe::preparaConsultas()
{
    Q_Etiqueta.setSql(kSqlEtiqueta);
    Q_Produto.setSql(kSqlProduto);
    Q_ParametoCodigoBarras.setSql(kSqlParametroCodigoBarras);
}

// Drops the found box and disables SpeedButton2, so that button is enabled only while encontrada_
// holds a box.
void TF_ImpressaoEtiquetasDetalhe::naoAchou()
{
    encontrada_.reset();
    SpeedButton2->setEnabled(false);
}

// CheckBox3 picks which half of kSqlEtiqueta's UNION ALL can answer: 0 looks up the box number, 1
// looks up the pre-label id. The entry is always bound as text.
void TF_ImpressaoEtiquetasDetalhe::abreEtiqueta(const QString& numero)
{
    Q_Etiqueta.close();
    Q_Etiqueta.setInteger("PRE_ETIQUETA", CheckBox3->isChecked() ? 1 : 0);
    Q_Etiqueta.setText("numero_caixa", ui::toStd(numero));
    Q_Etiqueta.open();
}

// Besides filling the labels, this sets the screen's default language from the row's ID_IDIOMA, or
// 0 when it is null. Label20 is written only when comUsuario is true, so the scanner and product
// paths leave it unchanged.
void TF_ImpressaoEtiquetasDetalhe::mostraDetalhes(const db::Query& q, bool comUsuario)
{
    Label4->setText(ui::toQString(q.field("CODIGO_PRODUTO")) + " - " + ui::toQString(q.field("DESCRICAO")));
    Label18->setText(ui::toQString(q.field("NUMERO_LOTE")));
    Label6->setText(ui::toQString(q.field("DATA_PRODUCAO")));
    Label8->setText(ui::toQString(q.field("QUANTIDADE")));
    Label10->setText(ui::toQString(q.field("NUMERO_CAIXA")));
    Label14->setText(ui::toQString(q.field("PESO_BRUTO")));
    Label15->setText(ui::toQString(q.field("TARA_TOTAL")));
    Label16->setText(ui::toQString(q.field("PESO_LIQUIDO")));
    tela_.estado.idioma_padrao = q.field("ID_IDIOMA").toDouble().value_or(0);
    if (comUsuario) Label20->setText(ui::toQString(q.field("USUARIO_CRIACAO")));
}

// Records the trimmed box number, the entry id and the product code from q's current row, then
// enables SpeedButton2.
void TF_ImpressaoEtiquetasDetalhe::achou(const db::Query& q)
{
    encontrada_ = CaixaEncontrada{ui::toQString(q.field("NUMERO_CAIXA")).trimmed(), q.field("ID_LOTE_ENTRADA"),
                                  q.field("COD_PRODUTO")};
    SpeedButton2->setEnabled(true);
}

// Checks only reversals. It reads ID_TABELA_PCP from Q_Etiqueta, so it must follow a successful
// abreEtiqueta on the found box. An order that is not found gives an empty status and is treated
// as closed. Any status other than "A" drops the found box.
bool TF_ImpressaoEtiquetasDetalhe::verificaOrdemAberta()
{
    if (origemChamada != "ESTORNO_PRODUCAO") return true;
    const db::Variant ordem = Q_Etiqueta.field("ID_TABELA_PCP");
    db::Query q;
    q.setSql(kSqlSituacaoOrdem);
    q.bind("id_tabela_pcp", ordem);
    q.open();
    const std::string situacao = q.isEmpty() ? std::string() : q.field("SITUACAO").toString();
    if (situacao == "A") return true;
    mensagem(zelor::tr("A Ordem de Produção %1 já foi encerrada.", {ui::toStd(ui::toQString(ordem))}));
    naoAchou();
    return false;
}

// Two lookups. One runs when the entry is manual and either box number (CheckBox1) or pre-label is
// checked; the other looks up the product code in Edit2 otherwise. Nothing happens after a cancel
// or while closing.
void TF_ImpressaoEtiquetasDetalhe::Edit1Exit()
{
    if (cancelou || fechando_) return;
    const bool preEtiqueta = CheckBox3->isChecked();
    QString entrada = (preEtiqueta ? Edit4->text() : Edit1->text()).trimmed();
    if (manual() && (CheckBox1->isChecked() || preEtiqueta)) {
        limpaDetalhes();
        if (entrada.isEmpty()) return;
        // For scanner type "L", the typed text is first tried as a barcode. DataPacketLeitorPacket
        // clears both entries and refills one only when decoding found a box. For example, a
        // scanned code that decodes to box 123456 leaves "123456" in the entry, and that is looked
        // up below; otherwise the original text is used.
        if (parametroPeriferico.TipoLeitor == "L") {
            DataPacketLeitorPacket(entrada);
            // A reading that found its box leaves the box number in the entry.
            const QString lida = (preEtiqueta ? Edit4->text() : Edit1->text()).trimmed();
            if (!lida.isEmpty()) entrada = lida;
        }
        abreEtiqueta(entrada);
        if (Q_Etiqueta.isEmpty()) {
            mensagem(preEtiqueta ? zelor::tr("Pré-etiqueta não possui produção relacionada.!")
                                 : zelor::tr("Número de Etiqueta inexistente ou já expedida!\nCaso a etiqueta for expedida, utilize a reimpressão."));
            naoAchou();
            return;
        }
        // For the last-label reversal, the box's age in seconds must not exceed the screen's
        // limit. Without a parameters row the limit is 0, so only a box 0 seconds old passes. For
        // example, a limit of 60 with a label 75 seconds old gives 60 >= 75 false, so it is
        // refused.
        if (v_OrigemEstorno == "ULTIMA_ETIQUETA") {
            const db::Query& parametros = tela_.Q_Parametros;
            const db::Variant limite = parametros.isOpen() && !parametros.isEmpty()
                                           ? parametros.field("LIMITE_TEMPO_ESTORNO_ETIQUETA")
                                           : db::Variant();
            const double segundos = Q_Etiqueta.field("LIMITE_SEGUNDOS_ETIQUETA").toDouble().value_or(0);
            if (!(limite.toDouble().value_or(0) >= segundos)) {
                operatorPrompts().messageBox(
                    OperatorPrompts::BoxKind::Warning,
                    zelor::tr("ATENÇÃO: Não foi possível estornar a útlima etiqueta produzida.\nA mesma ultrapassou o limite de %1 segundos parametrizados. Data Produção Etiqueta: %2!",
                              {ui::toStd(ui::toQString(limite)), ui::toStd(ui::toQString(Q_Etiqueta.field("DATA_ETIQUETA")))}),
                    OperatorPrompts::BoxButtons::Ok, zelor::tr("Atenção"));
                naoAchou();
                // EAbort ends the whole click after the warning instead of a plain return.
                throw EAbort();
            }
        }
        if (preEtiqueta) {
            // A pre-label whose box link is gone still returns a row, from the second half of the
            // query, with no entry id; the automated production's last error is appended when
            // there is one.
            if (Q_Etiqueta.field("ID_LOTE_ENTRADA").isNull()) {
                std::string texto = zelor::tr("Pré-etiqueta não possui produção relacionada!");
                const db::Variant erro = Q_Etiqueta.field("MENSAGEM_ERRO");
                if (!erro.isNull()) texto += zelor::tr("\nÚltima ocorrência: %1", {erro.toString()});
                mensagem(texto);
                naoAchou();
                return;
            }
            const db::Variant id = Q_Etiqueta.field("ID_PRE_ETIQUETA");
            Label33->setText(ui::toQString(id));
            pnlIDPreEtiqueta->setVisible(!id.isNull());
        }
        mostraDetalhes(Q_Etiqueta, true);
        achou(Q_Etiqueta);
        // The result is not needed here: on refusal verificaOrdemAberta has already cleared the
        // found box and disabled SpeedButton2.
        verificaOrdemAberta();
        return;
    }
    // The product's latest box.
    if (Edit2->text().trimmed().isEmpty()) return;
    // The product's newest box still in stock; the creating user is not shown on this path.
    Q_Produto.close();
    Q_Produto.setText("codigo_produto", ui::toStd(Edit2->text().trimmed()));
    Q_Produto.open();
    if (Q_Produto.isEmpty()) {
        mensagem(zelor::tr("Produto inválido ou com caixas já expedidas!\nCaso as caixas forem expedidas, utilize a reimpressão."));
        naoAchou();
        return;
    }
    mostraDetalhes(Q_Produto, false);
    achou(Q_Produto);
}

// Signals are blocked only while the entries are cleared, so the clearing fires no handlers. A
// reading is decoded only if some barcode layout has its exact length. DadosEntrada holds the
// trimmed reading for DecodificaLeitura and is emptied on every exit, including when an exception
// passes through.
void TF_ImpressaoEtiquetasDetalhe::DataPacketLeitorPacket(const QString& pacote)
{
    {
        const QSignalBlocker b1(Edit1), b4(Edit4);
        Edit1->clear();
        Edit4->clear();
    }
    naoAchou();
    limpaDetalhes();
    Label33->clear();
    DadosEntrada = pacote.trimmed();
    LocalizaParametros(QString(), static_cast<int>(DadosEntrada.size()));
    if (!Q_ParametoCodigoBarras.isEmpty()) {
        try {
            DecodificaLeitura();
        } catch (...) {
            DadosEntrada.clear();
            throw;
        }
        // After a reading of a known length, bytes still waiting on a connected serial scanner are
        // discarded.
        if (parametroPeriferico.TipoLeitor == "S" && ComPortLeitor && ComPortLeitor->conectado())
            ComPortLeitor->porta().clear();
    }
    DadosEntrada.clear();
}

// campo_chave is the barcode's length; an empty field name matches a layout row of any field.
void TF_ImpressaoEtiquetasDetalhe::LocalizaParametros(const QString& campo, int tamanho)
{
    Q_ParametoCodigoBarras.close();
    Q_ParametoCodigoBarras.setInteger("campo_chave", tamanho);
    Q_ParametoCodigoBarras.setText("coluna_relacionada", ui::toStd(campo));
    Q_ParametoCodigoBarras.open();
}

// Cuts the box number out of DadosEntrada. POSICAO is 1-based and QTD_DIGITOS is its length. When
// the line's company prints its factory code, that field's digit count is added to the length.
void TF_ImpressaoEtiquetasDetalhe::DecodificaLeitura()
{
    const int tamanho = static_cast<int>(DadosEntrada.size());
    LocalizaParametros("NUMERO_CAIXA", tamanho);
    if (Q_ParametoCodigoBarras.isEmpty()) return;  // no box number in a barcode of this length
    // p and n come from the NUMERO_CAIXA row, which must be read before LocalizaParametros reopens
    // the query for CODIGO_FABRICA.
    auto n = Q_ParametoCodigoBarras.field("QTD_DIGITOS").toInteger().value_or(0);
    const auto p = Q_ParametoCodigoBarras.field("POSICAO").toInteger().value_or(1);
    db::Query empresa;
    empresa.setSql(kSqlImprimeEmpresa);
    empresa.setInteger("codigo_empresa", empresaLinha);
    empresa.open();
    if (!empresa.isEmpty() && empresa.field("IMPRIME_EMPRESA").toInteger() == 1) {
        LocalizaParametros("CODIGO_FABRICA", tamanho);
        if (!Q_ParametoCodigoBarras.isEmpty()) n += Q_ParametoCodigoBarras.field("QTD_DIGITOS").toInteger().value_or(0);
    }
    // Example: POSICAO 17, QTD_DIGITOS 9 and a 3-digit factory code give mid(16, 12). A
    // 30-character reading with p 25 and n 9 yields only 6 characters, fails the size check below
    // and returns without a message.
    const QString caixa = DadosEntrada.mid(static_cast<qsizetype>(p - 1), static_cast<qsizetype>(n));
    if (p < 1 || n <= 0 || caixa.size() != n) return;
    abreEtiqueta(caixa.trimmed());
    // A box no longer in stock, or a pre-label row without a box, is refused the same way.
    if (Q_Etiqueta.isEmpty() || Q_Etiqueta.field("ID_LOTE_ENTRADA").isNull()) {
        mensagem(zelor::tr("Número de Etiqueta inexistente !"));
        naoAchou();
        return;
    }
    (CheckBox3->isChecked() ? Edit4 : Edit1)->setText(caixa.trimmed());
    mostraDetalhes(Q_Etiqueta, false);
    // The configured sound plays when sound is enabled, a plain beep otherwise.
    if (somHabilitado_) ui::playSoundOrBeep(somOk_);
    else ui::soundPlayer().beep();
    achou(Q_Etiqueta);
    // A box read by the scanner passes the same checks as a typed one.
    verificaOrdemAberta();
}

}  // namespace zelor::production
