// The products column: what the order still has to produce in the process, with its filter and
// its three sorts. It is read whole when its choices, line, process or order change and when
// production starts; in between, each box a label run records adds to the figures of its item's
// row.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <string>

namespace zelor::production {

namespace {

// The produced share of a product's row, from what its boxes hold (Q.PESO_PRODUZIDO), what its
// items are to produce (Q.PESO_PRODUZIR) and the item's state (Q.SITUACAO_ITEM).
const std::string kColunasPercentual = R"(       CASE WHEN Q.SITUACAO_ITEM = 'C' THEN 100
            ELSE ROUND(Q.PESO_PRODUZIDO / CASE WHEN Q.PESO_PRODUZIR = 0 THEN 1 ELSE Q.PESO_PRODUZIR END * 100, 2)
       END PERCENTUAL_PRODUZIDO,
       TO_CHAR(Q.PESO_PRODUZIDO, 'FM999G990D0') || ' / ' || TO_CHAR(Q.PESO_PRODUZIR, 'FM999G990D0') || ' KG'
         DESCRICAO_PERCENTUAL
)";

// What the order has to produce per product of the process, with what its boxes hold so far
// (each item's boxes summed through the item index) and the items of each row (ITENS). The
// three ordering blocks are switched on and off by name.
const std::string kSqlSaldoProducao = "SELECT /*PRG# 4902*/ Q.*,\n" + kColunasPercentual + R"(  FROM (SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, IT.QUANTIDADE_PRODUZIR,
               COALESCE(SUM(LE.PESO), 0) PESO_PRODUZIDO, CAST(COALESCE(SUM(LE.CAIXAS), 0) AS bigint) CAIXAS,
               ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(IT.QUANTIDADE_PRODUZIR, 0)
                          ELSE COALESCE(IT.QUANTIDADE_PRODUZIR, 0) * COALESCE(PR.PESO_BRUTO, 0) END, 3) PESO_PRODUZIR,
               CASE WHEN COALESCE(PR.PESO_BRUTO, 0) = 0 THEN 0
                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(IT.QUANTIDADE_PRODUZIR, 0)
                    ELSE ROUND(COALESCE(IT.QUANTIDADE_PRODUZIR, 0) / PR.PESO_BRUTO) END PECAS_PRODUZIR,
               IT.ID_TABELA_PCP, IT.SITUACAO SITUACAO_ITEM,
               STRING_AGG(CAST(IT.ID_ITEM_TABELA_PCP AS text), ',') ITENS
          FROM ZELOR_PCP.ITEM_TABELA_PCP IT
          JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = IT.ID_TABELA_PCP AND T.SITUACAO = 'A'
          JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
          CROSS JOIN LATERAL (SELECT SUM(X.PESO) PESO, COUNT(*) CAIXAS
                                FROM ZELOR_PCP.LOTE_ENTRADA X
                               WHERE X.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP) LE
         WHERE IT.ID_PROCESSO = CAST(:ID_PROCESSO AS numeric)
           AND IT.ID_TABELA_PCP = CAST(:ID_TABELA_PCP AS numeric)
           AND ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_TABELA_PCP(IT.ID_TABELA_PCP) = 'Iniciada'
           AND ZELOR_PCP.PKG_HISTORICO_HORAS_TABELA_PCP_SITUACAO_HISTORICO(IT.ID_TABELA_PCP) IN ('A', 'S')
           AND (CAST(:FILTRO_MINHA_ESTACAO AS integer) = 0
                OR PR.SEQUENCIAL_PRODUTO IN (
                     SELECT TP.SEQUENCIAL_PRODUTO
                       FROM ZELOR_PCP.LINHA_PROC_TERMINAL_PRODUTO TP
                       JOIN ZELOR_PCP.LINHA_PRODUCAO_PROC_TERMINAL PT
                         ON PT.ID_LINHA_PRODUCAO_PROC_TERM = TP.ID_LINHA_PRODUCAO_PROC_TERM AND PT.TIPO = 'S'
                       JOIN ZELOR_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PT.ID_PARAMETRO_BALANCA
                      WHERE PB.ESTACAO = :NOME_COMPUTADOR))
         GROUP BY PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, IT.QUANTIDADE_PRODUZIR,
                  IT.TIPO_UNIDADE_MEDIDA, PR.PESO_BRUTO, IT.ID_TABELA_PCP, IT.SITUACAO) Q
 ORDER BY
 /*DESCRICAO(I)*/ Q.DESCRICAO, /*DESCRICAO(F)*/
 /*CODIGO_PRODUTO(I)*/ Q.CODIGO_PRODUTO, /*CODIGO_PRODUTO(F)*/
 /*MAIS_PRODUZIDO(I)*/ Q.PESO_PRODUZIDO DESC, /*MAIS_PRODUZIDO(F)*/
 Q.CODIGO_PRODUTO)";

// A row's produced share once a box added to its figures: the same columns, on no table.
const std::string kSqlPercentualProduzido = "SELECT /*PRG# 4902*/\n" + kColunasPercentual +
    R"(  FROM (SELECT CAST(:PESO_PRODUZIDO AS numeric) PESO_PRODUZIDO, CAST(:PESO_PRODUZIR AS numeric) PESO_PRODUZIR,
               CAST(:SITUACAO_ITEM AS text) SITUACAO_ITEM) Q)";

// The workstation's own products on some line process.
const char* const kSqlProdutosEstacao = R"(SELECT /*PRG# 4902*/ COUNT(*) QUANTIDADE
  FROM ZELOR_PCP.LINHA_PROC_TERMINAL_PRODUTO TP
  JOIN ZELOR_PCP.LINHA_PRODUCAO_PROC_TERMINAL PT
    ON PT.ID_LINHA_PRODUCAO_PROC_TERM = TP.ID_LINHA_PRODUCAO_PROC_TERM AND PT.TIPO = 'S'
  JOIN ZELOR_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PT.ID_PARAMETRO_BALANCA
 WHERE PB.ESTACAO = :NOME_COMPUTADOR)";

const std::vector<std::string> kBlocosOrdem{"DESCRICAO", "CODIGO_PRODUTO", "MAIS_PRODUZIDO"};

// What a row of the column keeps beside its product code (Qt::UserRole): its items, and the
// figures that the boxes of those items add to.
constexpr int kPapelItens = Qt::UserRole + 1;          // QStringList of ID_ITEM_TABELA_PCP
constexpr int kPapelGramasProduzidos = Qt::UserRole + 2;
constexpr int kPapelCaixas = Qt::UserRole + 3;
constexpr int kPapelGramasProduzir = Qt::UserRole + 4;
constexpr int kPapelSituacaoItem = Qt::UserRole + 5;

qint64 gramas(const db::Variant& kg)
{
    return std::llround(kg.toDouble().value_or(0) * 1000);
}

// Whole grams as kilograms with three decimals, as a statement parameter.
std::string quilos(qint64 g)
{
    const qint64 a = g < 0 ? -g : g;
    return (g < 0 ? "-" : "") + std::to_string(a / 1000) + "." + QString::number(a % 1000).rightJustified(3, '0').toStdString();
}

QString textoCodigo(const QString& codigo, qint64 caixas)
{
    return codigo + "   " + QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Caixas: ") +
           QString::number(caixas);
}

int percentual(const db::Variant& v)
{
    return static_cast<int>(std::min(100.0, v.toDouble().value_or(0)));
}

// One row of the products column: description, code and boxes, and the produced share.
QWidget* linhaProduto(QWidget* pai, const db::Query& q, int r)
{
    auto* w = new QWidget(pai);
    auto* v = new QVBoxLayout(w);
    v->setContentsMargins(3, 1, 3, 1);
    v->setSpacing(0);
    auto* descricao = new QLabel(ui::toQString(q.result().value(r, "DESCRICAO")), w);
    QFont negrito = descricao->font();
    negrito.setBold(true);
    descricao->setFont(negrito);
    auto* codigo = new QLabel(textoCodigo(ui::toQString(q.result().value(r, "CODIGO_PRODUTO")),
                                          q.result().value(r, "CAIXAS").toInteger().value_or(0)),
                              w);
    codigo->setObjectName("codigoCaixas");
    auto* barra = new QProgressBar(w);
    barra->setObjectName("percentualProduzido");
    barra->setRange(0, 100);
    barra->setValue(percentual(q.result().value(r, "PERCENTUAL_PRODUZIDO")));
    barra->setFormat(ui::toQString(q.result().value(r, "DESCRICAO_PERCENTUAL")));
    barra->setAlignment(Qt::AlignCenter);
    barra->setMaximumHeight(16);
    v->addWidget(descricao);
    v->addWidget(codigo);
    v->addWidget(barra);
    return w;
}

QString chaveColuna(const QString& nomeComputador, TOrdemProdutosProcesso ordem, int filtroMinhaEstacao, int idProcesso,
                    double idTabelaPcp)
{
    return nomeComputador + '|' + QString::number(static_cast<int>(ordem)) + '|' + QString::number(filtroMinhaEstacao) + '|' +
           QString::number(idProcesso) + '|' + QString::number(idTabelaPcp, 'f', 0);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("ordens/ProdutosResumo", {
    {"kSqlSaldoProducao", kSqlSaldoProducao},
    {"kSqlPercentualProduzido", kSqlPercentualProduzido},
    {"kSqlProdutosEstacao", kSqlProdutosEstacao}});

}  // namespace

void TF_ImpressaoEtiquetas::preparaConsultasProdutos()
{
    Q_SaldoProducao.setSql(kSqlSaldoProducao);
    connect(gradeResumo->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int valor) { ui::guarded([this, valor] { resumoRolado(valor); }); });
}

bool TF_ImpressaoEtiquetas::estacaoTemProdutos()
{
    db::Query q;
    q.setSql(kSqlProdutosEstacao);
    q.setText("NOME_COMPUTADOR", U_ZELOR::BuscaNomeTerminal());
    q.open();
    return q.field("QUANTIDADE").toInteger().value_or(0) > 0;
}

void TF_ImpressaoEtiquetas::atualizaColunaProdutos()
{
    atualizarGridProdutosProcessos(QString::fromStdString(U_ZELOR::BuscaNomeTerminal()),
                                   static_cast<TOrdemProdutosProcesso>(std::max(0, cmbClassificar->currentIndex())),
                                   cmbItens->currentIndex() == 1 ? 1 : 0, processoAtual(), ordemSelecionada());
}

QString TF_ImpressaoEtiquetas::filtroColunaAtual()
{
    return chaveColuna(QString::fromStdString(U_ZELOR::BuscaNomeTerminal()),
                       static_cast<TOrdemProdutosProcesso>(std::max(0, cmbClassificar->currentIndex())),
                       cmbItens->currentIndex() == 1 ? 1 : 0, processoAtual(), ordemSelecionada());
}

void TF_ImpressaoEtiquetas::atualizarGridProdutosProcessos(const QString& nomeComputador, TOrdemProdutosProcesso ordem,
                                                           int filtroMinhaEstacao, int idProcesso, double idTabelaPcp)
{
    // 1. The product the column is on.
    QString lembrado;
    if (const QTableWidgetItem* atual = ctrlProdutos->currentRow() >= 0 ? ctrlProdutos->item(ctrlProdutos->currentRow(), 0) : nullptr)
        lembrado = atual->data(Qt::UserRole).toString();
    Q_SaldoProducao.close();
    filtroColuna_.clear();
    ctrlProdutos->setUpdatesEnabled(false);
    ctrlProdutos->setRowCount(0);

    // 2. The chosen sort (switching blocks rewrites the statement, so the values come after).
    U_ZELOR::AtivaBlocoSQL(Q_SaldoProducao, kBlocosOrdem, false);
    U_ZELOR::AtivaBlocoSQL(Q_SaldoProducao, {kBlocosOrdem.at(static_cast<std::size_t>(ordem))}, true);
    Q_SaldoProducao.setFloat("ID_TABELA_PCP", idTabelaPcp);
    Q_SaldoProducao.setInteger("ID_PROCESSO", idProcesso);
    Q_SaldoProducao.setInteger("FILTRO_MINHA_ESTACAO", filtroMinhaEstacao);
    Q_SaldoProducao.setText("NOME_COMPUTADOR", ui::toStd(nomeComputador));

    // 3. The rows, back on the remembered product.
    Q_SaldoProducao.open();
    ctrlProdutos->setRowCount(Q_SaldoProducao.rowCount());
    const db::Result& linhas = Q_SaldoProducao.result();
    for (int r = 0; r < Q_SaldoProducao.rowCount(); ++r) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::UserRole, ui::toQString(linhas.value(r, "CODIGO_PRODUTO")));
        item->setData(kPapelItens, ui::toQString(linhas.value(r, "ITENS")).split(','));
        item->setData(kPapelGramasProduzidos, gramas(linhas.value(r, "PESO_PRODUZIDO")));
        item->setData(kPapelCaixas, static_cast<qint64>(linhas.value(r, "CAIXAS").toInteger().value_or(0)));
        item->setData(kPapelGramasProduzir, gramas(linhas.value(r, "PESO_PRODUZIR")));
        item->setData(kPapelSituacaoItem, ui::toQString(linhas.value(r, "SITUACAO_ITEM")));
        ctrlProdutos->setItem(r, 0, item);
        ctrlProdutos->setCellWidget(r, 0, linhaProduto(ctrlProdutos, Q_SaldoProducao, r));
        if (item->data(Qt::UserRole).toString() == lembrado) ctrlProdutos->setCurrentCell(r, 0);
    }
    if (Q_SaldoProducao.isEmpty()) Q_SaldoProducao.close();
    ctrlProdutos->setUpdatesEnabled(true);
    filtroColuna_ = chaveColuna(nomeComputador, ordem, filtroMinhaEstacao, idProcesso, idTabelaPcp);
    colunaIncompleta_ = false;
    FormResize();
}

void TF_ImpressaoEtiquetas::saldoAposEtiqueta(const db::Variant& idCaixa)
{
    // A hidden column is not kept: it is read when it shows again (its line or process is
    // chosen), like every other refresh of it.
    if (pnlProcesso->isHidden()) return;
    if (colunaIncompleta_ || filtroColuna_.isEmpty() || filtroColuna_ != filtroColunaAtual()) {
        atualizaColunaProdutos();
        return;
    }
    if (idCaixa.isNull()) return;  // no box was left: no figure changed
    colunaIncompleta_ = true;
    const auto caixa = caixaLida(idCaixa);
    const bool emOrdem = !caixa || somaNaColunaProdutos(*caixa);
    colunaIncompleta_ = false;
    if (!emOrdem) atualizaColunaProdutos();
}

bool TF_ImpressaoEtiquetas::somaNaColunaProdutos(const CaixaProduzida& caixa)
{
    int linha = 0;
    for (; linha < ctrlProdutos->rowCount(); ++linha)
        if (const QTableWidgetItem* item = ctrlProdutos->item(linha, 0);
            item && item->data(kPapelItens).toStringList().contains(caixa.idItemTabelaPcp))
            break;
    if (linha == ctrlProdutos->rowCount()) return true;  // its item is not listed here
    QTableWidgetItem* item = ctrlProdutos->item(linha, 0);
    const qint64 produzidos = item->data(kPapelGramasProduzidos).toLongLong() + caixa.gramas;
    const qint64 caixas = item->data(kPapelCaixas).toLongLong() + 1;

    // Sorted by the most produced (then by code), a row that passes the one above moves: the
    // column is then read again in its new order.
    if (linha > 0 && cmbClassificar->currentIndex() == static_cast<int>(TOrdemProdutosProcesso::MAIS_PRODUZIDO)) {
        const QTableWidgetItem* acima = ctrlProdutos->item(linha - 1, 0);
        const qint64 acimaProduzidos = acima->data(kPapelGramasProduzidos).toLongLong();
        if (produzidos > acimaProduzidos ||
            (produzidos == acimaProduzidos && item->data(Qt::UserRole).toString().toDouble() < acima->data(Qt::UserRole).toString().toDouble()))
            return false;
    }

    db::Query parte;
    parte.setSql(kSqlPercentualProduzido);
    parte.setText("PESO_PRODUZIDO", quilos(produzidos));
    parte.setText("PESO_PRODUZIR", quilos(item->data(kPapelGramasProduzir).toLongLong()));
    parte.setText("SITUACAO_ITEM", ui::toStd(item->data(kPapelSituacaoItem).toString()));
    parte.open();
    item->setData(kPapelGramasProduzidos, produzidos);
    item->setData(kPapelCaixas, caixas);
    // Only what changed is set again: a label or bar whose text stays is not repainted.
    QWidget* w = ctrlProdutos->cellWidget(linha, 0);
    if (auto* codigo = w ? w->findChild<QLabel*>("codigoCaixas") : nullptr) {
        const QString texto = textoCodigo(item->data(Qt::UserRole).toString(), caixas);
        if (codigo->text() != texto) codigo->setText(texto);
    }
    if (auto* barra = w ? w->findChild<QProgressBar*>("percentualProduzido") : nullptr) {
        const int valor = percentual(parte.field("PERCENTUAL_PRODUZIDO"));
        if (barra->value() != valor) barra->setValue(valor);
        const QString descricao = ui::toQString(parte.field("DESCRICAO_PERCENTUAL"));
        if (barra->format() != descricao) barra->setFormat(descricao);
    }
    return true;
}

void TF_ImpressaoEtiquetas::ctrlProdutosClick(int linha)
{
    if (!Edit2->isEnabled() || linha < 0 || !ctrlProdutos->item(linha, 0)) return;
    Edit2->setText(ctrlProdutos->item(linha, 0)->data(Qt::UserRole).toString());
    Edit2Exit();
}

}  // namespace zelor::production
