// Slaughter lots of a box: the panel shown for products that carry them on their labels, the
// operator's rows (the lot's sequence and its pieces, checked against the order's raw material),
// the box's pieces as the sum of the rows, the rows handed to the box's job, and the lot summary of
// the box selected in the production summary. The rows live in memory only; the label run stores
// them with the box.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/HabilitaControles.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <stdexcept>

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFrame>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace zelor::production {

namespace {

// The slaughter lots of the order's raw material (every sequence with 0).
const char* const kSqlLoteAbateOrdemProducao = R"(SELECT /*PRG# 4902*/ LO.NUMERO_LOTE, OPL.ID_LOTE_ABATE
  FROM ZELOR_PCP.ORDEM_PRODUCAO OP
  JOIN ZELOR_PCP.ORDEM_PRODUCAO_LOTE OPL ON OPL.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
  JOIN ZELOR_PEC.LOTE_ABATE LO ON LO.ID_LOTE_ABATE = OPL.ID_LOTE_ABATE
 WHERE OP.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
   AND (LO.SEQUENCIA = CAST(:sequencia AS numeric) OR CAST(:sequencia AS numeric) = 0)
 GROUP BY LO.NUMERO_LOTE, OPL.ID_LOTE_ABATE
 ORDER BY LO.NUMERO_LOTE DESC)";

// The slaughter lots of the last box of the product in the order.
const char* const kSqlUltimoLoteInformado = R"(SELECT /*PRG# 4902*/ LA.NUMERO_LOTE, LA.ID_LOTE_ABATE, LA.SEQUENCIA, LELA.QUANTIDADE_PECA
  FROM ZELOR_PCP.LOTE_ENTRADA_LOTE_ABATE LELA
  JOIN ZELOR_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = LELA.ID_LOTE_ABATE
 WHERE LELA.ID_LOTE_ENTRADA = (SELECT MAX(LE.ID_LOTE_ENTRADA)
                                 FROM ZELOR_PCP.LOTE_ENTRADA LE
                                 JOIN ZELOR_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
                                WHERE P.CODIGO_PRODUTO = CAST(NULLIF(TRIM(:codigo_produto), '') AS numeric)
                                  AND LE.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric))
 ORDER BY LELA.ID_LOTE_ENTRADA_LOTE_ABATE)";

// The slaughter lots of a recorded box, newest link first.
const char* const kSqlResumoLote = R"(SELECT /*PRG# 4902*/ LA.NUMERO_LOTE, LELA.QUANTIDADE_PECA, LELA.ID_LOTE_ENTRADA_LOTE_ABATE,
       LELA.ID_LOTE_ENTRADA, LELA.ID_LOTE_ABATE, LA.SEQUENCIA
  FROM ZELOR_PCP.LOTE_ENTRADA_LOTE_ABATE LELA
  JOIN ZELOR_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = LELA.ID_LOTE_ABATE
 WHERE LELA.ID_LOTE_ENTRADA = CAST(:id_lote_entrada AS numeric)
 ORDER BY LELA.ID_LOTE_ENTRADA_LOTE_ABATE DESC)";

// Whether the sales order's destination wants slaughter lots on its labels (the home-market
// destination's setting for a sales order without a destination).
const char* const kSqlDestinoExigeLoteAbate = R"(SELECT /*PRG# 4902*/ COALESCE(
       (SELECT D.LOTE_ABATE_TESTEIRA FROM ZELOR_PEC.DESTINO_ABATE D
          JOIN ZELOR_VEN.ORDEM_VENDA O ON O.ID_DESTINO_ABATE = D.ID_DESTINO_ABATE
         WHERE O.ID_ORDEM_VENDA = CAST(:id_ordem_venda AS numeric)),
       (SELECT D.LOTE_ABATE_TESTEIRA FROM ZELOR_PEC.DESTINO_ABATE D
         WHERE D.MERCADO_INTERNO = 1 AND D.TIPO_DESTINO = 'D' ORDER BY D.ID_DESTINO_ABATE LIMIT 1)) LOTE_ABATE_TESTEIRA)";

constexpr int kColunaLote = 0;
constexpr int kColunaPecas = 1;
// On a row's lot cell: the lot found for the row, and the text it was found (or refused) for. A
// row whose text is not the one its lot was found for has no lot until it is checked again.
constexpr int kIdLoteAbate = Qt::UserRole;
constexpr int kNumeroLote = Qt::UserRole + 1;
constexpr int kSequenciaValidada = Qt::UserRole + 2;
constexpr int kSequenciaRecusada = Qt::UserRole + 3;

QString texto(const QTableWidget* g, int linha, int coluna)
{
    const QTableWidgetItem* item = g->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

QTableWidgetItem* celula(QTableWidget* g, int linha, int coluna)
{
    if (!g->item(linha, coluna)) g->setItem(linha, coluna, new QTableWidgetItem);
    return g->item(linha, coluna);
}

int pecas(const QTableWidget* g, int linha)
{
    return texto(g, linha, kColunaPecas).toInt();
}

// Whether the row's lot was found for the text the row shows now.
bool loteConfere(const QTableWidget* g, int linha)
{
    const QTableWidgetItem* lote = g->item(linha, kColunaLote);
    return lote && lote->data(kIdLoteAbate).toDouble() > 0 && lote->data(kSequenciaValidada).toString() == lote->text().trimmed();
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("lotes/LotesAbate", {
    {"kSqlLoteAbateOrdemProducao", kSqlLoteAbateOrdemProducao},
    {"kSqlUltimoLoteInformado", kSqlUltimoLoteInformado},
    {"kSqlResumoLote", kSqlResumoLote},
    {"kSqlDestinoExigeLoteAbate", kSqlDestinoExigeLoteAbate}});

}  // namespace

bool TF_ImpressaoEtiquetas::DestinoExigeLoteAbate(const db::Variant& idOrdemVenda)
{
    db::Query destino;
    destino.setSql(kSqlDestinoExigeLoteAbate);
    destino.bind("id_ordem_venda", idOrdemVenda);
    destino.open();
    return destino.field("LOTE_ABATE_TESTEIRA").toInteger() == 1;
}

void TF_ImpressaoEtiquetas::ConfiguraPainelLoteAbate()
{
    // 1-2.
    bool quer = temDetalhes() && detalhe("LOTE_ABATE_ETIQUETA").toInteger() == 1;
    if (quer && linha("LOTE_ABATE_ETIQUETA_OP_DESTINO").toInteger() == 1) quer = DestinoExigeLoteAbate(detalhe("ID_ORDEM_VENDA"));
    // 3.
    pnlLoteAbate->setVisible(quer);
    pnlResumoLote->setVisible(quer);
    if (quer) {
        AdrockSpinEdit1->setReadOnly(true);
        aparenciaCampo(AdrockSpinEdit1, false);
        Q_ResumoAfterScroll();
        return;
    }
    const bool editavel = linha("INFORMAR_QTDE_PECAS").toInteger() == 1 && !estado.vProdutoExigeLeituraEtiqueta;
    AdrockSpinEdit1->setReadOnly(!editavel);
    aparenciaCampo(AdrockSpinEdit1, editavel);
}

void TF_ImpressaoEtiquetas::PreparaLotesAbateOP(double)
{
    if (pnlLoteAbate->isHidden()) return;
    DBCtrlGrid3->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // The list starts empty; the order's lots are looked up as rows are stored.
    DBCtrlGrid3->setRowCount(0);
    estado.qtdePecaLoteOld = 0;
    AdrockSpinEdit1->setValue(0);
}

void TF_ImpressaoEtiquetas::PreencheLotesAbate()
{
    const int atual = DBCtrlGrid3->currentRow();
    if (atual >= 0 && texto(DBCtrlGrid3, atual, kColunaLote).isEmpty()) DBCtrlGrid3->removeRow(atual);
    if (DBCtrlGrid3->rowCount() > 0) return;
    try {
        db::Query ultimo;
        ultimo.setSql(kSqlUltimoLoteInformado);
        ultimo.setText("codigo_produto", ui::toStd(estado.codigo_produto_new));
        ultimo.setFloat("id_tabela_pcp", ordemSelecionada());
        ultimo.open();
        const QSignalBlocker preenchendo(DBCtrlGrid3);  // the last box's rows come with their lots
        for (; !ultimo.eof(); ultimo.next()) {
            const int r = DBCtrlGrid3->rowCount();
            DBCtrlGrid3->insertRow(r);
            const QString sequencia = ui::toQString(ultimo.field("SEQUENCIA")).trimmed();
            celula(DBCtrlGrid3, r, kColunaLote)->setText(sequencia);
            celula(DBCtrlGrid3, r, kColunaLote)->setData(kIdLoteAbate, ultimo.field("ID_LOTE_ABATE").toDouble().value_or(0));
            celula(DBCtrlGrid3, r, kColunaLote)->setData(kNumeroLote, ui::toQString(ultimo.field("NUMERO_LOTE")));
            celula(DBCtrlGrid3, r, kColunaLote)->setData(kSequenciaValidada, sequencia);
            celula(DBCtrlGrid3, r, kColunaPecas)->setText(ui::toQString(ultimo.field("QUANTIDADE_PECA")));
        }
    } catch (const std::exception&) {
        // The last box's lots are only a suggestion: without them the operator types the rows.
    }
    somaPecasLotesAbate();
}

// Entering the lot group: the weights wait until the lots are confirmed.
void TF_ImpressaoEtiquetas::focaLoteAbate()
{
    PreencheLotesAbate();
    ui::HabilitaControles(PnlPesos, false);
    estado.pesagemAtiva = false;
    b_confirmaLote->setEnabled(true);
    BitBtn3->setEnabled(false);
    if (DBCtrlGrid3->rowCount() == 0) novaLinhaLoteAbate();
    DBCtrlGrid3->setFocus(Qt::OtherFocusReason);
    DBCtrlGrid3->setCurrentCell(std::max(0, DBCtrlGrid3->currentRow()), kColunaLote);
    estado.qtdePecaLoteOld = pecas(DBCtrlGrid3, DBCtrlGrid3->currentRow());
}

void TF_ImpressaoEtiquetas::novaLinhaLoteAbate()
{
    const int r = DBCtrlGrid3->rowCount();
    DBCtrlGrid3->insertRow(r);
    DBCtrlGrid3->setCurrentCell(r, kColunaLote);
    estado.qtdePecaLoteOld = 0;
}

int TF_ImpressaoEtiquetas::somaPecasLotesAbate()
{
    int soma = 0;
    // Only rows whose lot was found for the text they show count: never a refused row's pieces.
    for (int r = 0; r < DBCtrlGrid3->rowCount(); ++r)
        if (loteConfere(DBCtrlGrid3, r)) soma += pecas(DBCtrlGrid3, r);
    AdrockSpinEdit1->setValue(soma);
    return soma;
}

// The row's lot among the order's raw material and its pieces; a refusal says why, puts the
// focus on the offending column and leaves the row unstored.
bool TF_ImpressaoEtiquetas::ValidaLoteOP(int linhaGrade)
{
    if (texto(DBCtrlGrid3, linhaGrade, kColunaPecas) == "0") return true;
    if (!validaLoteDaLinha(linhaGrade)) return false;
    if (pecas(DBCtrlGrid3, linhaGrade) <= 0) {
        operatorPrompts().standardMessage(zelor::tr("É necessário Informar a Quantidade de Peças!"), 15, false);
        DBCtrlGrid3->setCurrentCell(linhaGrade, kColunaPecas);
        return false;
    }
    return true;
}

// The lot of a row looked up among the order's raw material (the pieces may still be coming):
// the row keeps what the lookup found for its text, or nothing, and a refusal says why.
bool TF_ImpressaoEtiquetas::validaLoteDaLinha(int linhaGrade)
{
    const QString sequencia = texto(DBCtrlGrid3, linhaGrade, kColunaLote);
    bool numerica = false;
    const double numero = sequencia.toDouble(&numerica);
    db::Query lote;
    lote.setSql(kSqlLoteAbateOrdemProducao);
    if (numerica && numero != 0) {
        lote.setFloat("id_tabela_pcp", ordemSelecionada());
        lote.setFloat("sequencia", numero);
        lote.open();
    }
    const bool achou = lote.isOpen() && !lote.isEmpty();
    {
        const QSignalBlocker marcando(DBCtrlGrid3);
        QTableWidgetItem* item = celula(DBCtrlGrid3, linhaGrade, kColunaLote);
        item->setData(kIdLoteAbate, achou ? lote.field("ID_LOTE_ABATE").toDouble().value_or(0) : 0.0);
        item->setData(kNumeroLote, achou ? ui::toQString(lote.field("NUMERO_LOTE")) : QString());
        item->setData(kSequenciaValidada, achou ? sequencia : QString());
        item->setData(kSequenciaRecusada, achou ? QString() : sequencia);
    }
    somaPecasLotesAbate();
    if (!achou) {
        operatorPrompts().standardMessage(zelor::tr("Lote de Abate %1 não informado na Matéria-Prima da OP!", {ui::toStd(sequencia)}), 15,
                                          false);
        DBCtrlGrid3->setCurrentCell(linhaGrade, kColunaLote);
    }
    return achou;
}

// A cell's committed text changed, by whatever input (keys, mouse, touch, a paste): a new lot
// text takes the row's lot away until it is checked, which happens as soon as the edit is over;
// new pieces change the box's count.
void TF_ImpressaoEtiquetas::DBCtrlGrid3ItemChanged(QTableWidgetItem* item)
{
    if (!item) return;
    if (item->column() == kColunaPecas) {
        somaPecasLotesAbate();
        return;
    }
    if (loteConfere(DBCtrlGrid3, item->row()) || item->data(kSequenciaRecusada).toString() == item->text().trimmed()) return;
    {
        const QSignalBlocker marcando(DBCtrlGrid3);
        item->setData(kIdLoteAbate, 0.0);
        item->setData(kNumeroLote, QString());
        item->setData(kSequenciaValidada, QString());
    }
    const QPersistentModelIndex celulaLote(DBCtrlGrid3->model()->index(item->row(), kColunaLote));
    QMetaObject::invokeMethod(
        this,
        [this, celulaLote] {
            ui::guarded([&] {
                if (!celulaLote.isValid()) return;
                const int r = celulaLote.row();
                const QTableWidgetItem* lote = DBCtrlGrid3->item(r, kColunaLote);
                // Checked meanwhile (a key that stores the row), or emptied: nothing to say again.
                if (!lote || lote->text().trimmed().isEmpty() || loteConfere(DBCtrlGrid3, r) ||
                    lote->data(kSequenciaRecusada).toString() == lote->text().trimmed())
                    return;
                validaLoteDaLinha(r);
            });
        },
        Qt::QueuedConnection);
}

// An open cell editor hands its text to the row before a key acts on the rows: the screen's keys
// are seen before the editor would commit.
void TF_ImpressaoEtiquetas::confirmaEdicaoLoteAbate()
{
    QWidget* editor = QApplication::focusWidget();
    if (!editor || editor == DBCtrlGrid3 || !DBCtrlGrid3->isAncestorOf(editor) || editor->parentWidget() != DBCtrlGrid3->viewport())
        return;
    QAbstractItemDelegate* delegado = DBCtrlGrid3->itemDelegate();
    emit delegado->commitData(editor);
    emit delegado->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// Stores the row being edited: a row with a lot and pieces is checked first; a row with neither
// is dropped. False when the row was refused (it stays in edit).
bool TF_ImpressaoEtiquetas::gravaLinhaLoteAbate()
{
    const int r = DBCtrlGrid3->currentRow();
    if (r < 0) return true;
    const bool temLote = !texto(DBCtrlGrid3, r, kColunaLote).isEmpty();
    const bool temPecas = !texto(DBCtrlGrid3, r, kColunaPecas).isEmpty();
    if (!temLote && !temPecas) {
        DBCtrlGrid3->removeRow(r);
        somaPecasLotesAbate();
        return true;
    }
    if (!temLote || !ValidaLoteOP(r)) {
        if (!temLote) DBCtrlGrid3->setCurrentCell(r, kColunaLote);
        return false;
    }
    estado.qtdePecaLoteOld = pecas(DBCtrlGrid3, r);
    somaPecasLotesAbate();
    return true;
}

void TF_ImpressaoEtiquetas::moveGradeLoteAbate(int tecla)
{
    confirmaEdicaoLoteAbate();
    if (DBCtrlGrid3->rowCount() == 0) novaLinhaLoteAbate();
    const int r = std::max(0, DBCtrlGrid3->currentRow());
    const int c = DBCtrlGrid3->currentColumn();
    switch (tecla) {
    case Qt::Key_F3:
    case Qt::Key_Left:
    case Qt::Key_Right:
        DBCtrlGrid3->setCurrentCell(r, c == kColunaLote ? kColunaPecas : kColunaLote);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (c == kColunaLote) {
            DBCtrlGrid3->setCurrentCell(r, kColunaPecas);
            return;
        }
        if (!texto(DBCtrlGrid3, r, kColunaLote).isEmpty() && !texto(DBCtrlGrid3, r, kColunaPecas).isEmpty()) {
            if (!gravaLinhaLoteAbate()) return;
            novaLinhaLoteAbate();
            return;
        }
        DBCtrlGrid3->setCurrentCell(r, kColunaLote);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (!texto(DBCtrlGrid3, r, kColunaLote).isEmpty() && texto(DBCtrlGrid3, r, kColunaPecas).isEmpty()) {
            DBCtrlGrid3->removeRow(r);  // a row without pieces is dropped
            somaPecasLotesAbate();
        } else if (!gravaLinhaLoteAbate()) {
            return;
        }
        const int atual = std::max(0, std::min(DBCtrlGrid3->currentRow(), DBCtrlGrid3->rowCount() - 1));
        if (tecla == Qt::Key_Down && atual >= DBCtrlGrid3->rowCount() - 1) novaLinhaLoteAbate();
        else DBCtrlGrid3->setCurrentCell(std::max(0, tecla == Qt::Key_Up ? atual - 1 : atual + 1), kColunaLote);
        estado.qtdePecaLoteOld = pecas(DBCtrlGrid3, DBCtrlGrid3->currentRow());
        return;
    }
    default:
        return;
    }
}

void TF_ImpressaoEtiquetas::b_confirmaLoteClick()
{
    confirmaEdicaoLoteAbate();
    if (DBCtrlGrid3->rowCount() == 0 ||
        (DBCtrlGrid3->rowCount() == 1 && texto(DBCtrlGrid3, 0, kColunaLote).isEmpty() && texto(DBCtrlGrid3, 0, kColunaPecas).isEmpty())) {
        operatorPrompts().standardMessage(zelor::tr("É necessário Informar Lote Abate e a Quantidade de Peças!"), 15, false);
        return;
    }
    if (!gravaLinhaLoteAbate()) return;
    somaPecasLotesAbate();
    ui::HabilitaControles(PnlPesos, true);
    estado.pesagemAtiva = true;
    BitBtn3->setFocus(Qt::OtherFocusReason);
    b_confirmaLote->setEnabled(false);
}

// Before a box: rows without pieces are dropped, and every other row must carry the lot found
// for the text it shows (a row changed and never checked is checked now, and refuses the box
// when its lot is not the order's).
bool TF_ImpressaoEtiquetas::PreparaLinhasLoteAbate()
{
    confirmaEdicaoLoteAbate();
    estado.qtdePecaLoteOld = 0;
    if (DBCtrlGrid3->rowCount() == 0) return false;
    for (int r = DBCtrlGrid3->rowCount() - 1; r >= 0; --r)
        if (pecas(DBCtrlGrid3, r) == 0) DBCtrlGrid3->removeRow(r);
    for (int r = 0; r < DBCtrlGrid3->rowCount(); ++r)
        if (!loteConfere(DBCtrlGrid3, r) && !ValidaLoteOP(r)) return false;
    somaPecasLotesAbate();
    return true;
}

std::shared_ptr<std::vector<labels::TLoteAbate>> TF_ImpressaoEtiquetas::ListaLotesAbateCaixa()
{
    auto lista = std::make_shared<std::vector<labels::TLoteAbate>>();
    for (int r = 0; r < DBCtrlGrid3->rowCount(); ++r) {
        const QTableWidgetItem* lote = DBCtrlGrid3->item(r, kColunaLote);
        if (!lote || pecas(DBCtrlGrid3, r) == 0) continue;
        // Never a lot other than the one found for the row's text (checked just before).
        if (!loteConfere(DBCtrlGrid3, r))
            throw std::runtime_error(zelor::tr("O Lote de Abate %1 da caixa não foi conferido!", {ui::toStd(lote->text().trimmed())}));
        lista->push_back({db::Variant(lote->data(kIdLoteAbate).toDouble()), db::Variant(static_cast<long long>(pecas(DBCtrlGrid3, r)))});
        // Shown in the lot summary at once; only the label run records it.
        const int s = gradeResumoLote->rowCount();
        gradeResumoLote->insertRow(s);
        gradeResumoLote->setItem(s, 0, new QTableWidgetItem(lote->data(kNumeroLote).toString()));
        gradeResumoLote->setItem(s, 1, new QTableWidgetItem(QString::number(pecas(DBCtrlGrid3, r))));
    }
    // The rows were this box's: the next box starts from an empty list.
    DBCtrlGrid3->setRowCount(0);
    AdrockSpinEdit1->setValue(0);
    return lista;
}

// The slaughter lots of the box selected in the production summary.
void TF_ImpressaoEtiquetas::Q_ResumoAfterScroll()
{
    if (pnlResumoLote->isHidden()) return;
    gradeResumoLote->setRowCount(0);
    const auto caixa = caixaDoResumo(gradeResumo->currentRow());
    if (!caixa) return;  // no row, or the provisional row of a box not recorded yet
    db::Query lotes;
    lotes.setSql(kSqlResumoLote);
    lotes.setText("id_lote_entrada", ui::toStd(caixa->id));
    lotes.open();
    for (int i = 0; i < lotes.rowCount(); ++i) {
        gradeResumoLote->insertRow(i);
        gradeResumoLote->setItem(i, 0, new QTableWidgetItem(ui::toQString(lotes.result().value(i, "NUMERO_LOTE"))));
        gradeResumoLote->setItem(i, 1, new QTableWidgetItem(ui::toQString(lotes.result().value(i, "QUANTIDADE_PECA"))));
    }
}

}  // namespace zelor::production
