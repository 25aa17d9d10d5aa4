// The products column (what the order still has to produce in the process, with its filter and
// its three sorts) and the production summary of the workstation.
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

namespace zelor::production {

namespace {

// What the order has to produce per product of the process, with what its boxes hold so far.
// The three ordering blocks are switched on and off by name.
const char* const kSqlSaldoProducao = R"(SELECT /*PRG# 4902*/ Q.*,
       CASE WHEN Q.SITUACAO_ITEM = 'C' THEN 100
            ELSE ROUND(Q.PESO_PRODUZIDO / CASE WHEN Q.PESO_PRODUZIR = 0 THEN 1 ELSE Q.PESO_PRODUZIR END * 100, 2)
       END PERCENTUAL_PRODUZIDO,
       TO_CHAR(Q.PESO_PRODUZIDO, 'FM999G990D0') || ' / ' || TO_CHAR(Q.PESO_PRODUZIR, 'FM999G990D0') || ' KG'
         DESCRICAO_PERCENTUAL
  FROM (SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, PR.CODIGO_UNIDADE_MEDIDA, IT.QUANTIDADE_PRODUZIR,
               COALESCE(SUM(LE.PESO), 0) PESO_PRODUZIDO, COUNT(LE.ID_LOTE_ENTRADA) CAIXAS,
               ROUND(CASE WHEN IT.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(IT.QUANTIDADE_PRODUZIR, 0)
                          ELSE COALESCE(IT.QUANTIDADE_PRODUZIR, 0) * COALESCE(PR.PESO_BRUTO, 0) END, 3) PESO_PRODUZIR,
               CASE WHEN COALESCE(PR.PESO_BRUTO, 0) = 0 THEN 0
                    WHEN IT.TIPO_UNIDADE_MEDIDA = 'U' THEN COALESCE(IT.QUANTIDADE_PRODUZIR, 0)
                    ELSE ROUND(COALESCE(IT.QUANTIDADE_PRODUZIR, 0) / PR.PESO_BRUTO) END PECAS_PRODUZIR,
               IT.ID_TABELA_PCP, IT.SITUACAO SITUACAO_ITEM
          FROM ZELOR_PCP.ITEM_TABELA_PCP IT
          JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = IT.ID_TABELA_PCP AND T.SITUACAO = 'A'
          JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IT.SEQUENCIAL_PRODUTO
          LEFT JOIN ZELOR_PCP.LOTE_ENTRADA LE ON LE.ID_ITEM_TABELA_PCP = IT.ID_ITEM_TABELA_PCP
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

// The workstation's own products on some line process.
const char* const kSqlProdutosEstacao = R"(SELECT /*PRG# 4902*/ COUNT(*) QUANTIDADE
  FROM ZELOR_PCP.LINHA_PROC_TERMINAL_PRODUTO TP
  JOIN ZELOR_PCP.LINHA_PRODUCAO_PROC_TERMINAL PT
    ON PT.ID_LINHA_PRODUCAO_PROC_TERM = TP.ID_LINHA_PRODUCAO_PROC_TERM AND PT.TIPO = 'S'
  JOIN ZELOR_PCP.PARAMETRO_BALANCA PB ON PB.ID_PARAMETRO_BALANCA = PT.ID_PARAMETRO_BALANCA
 WHERE PB.ESTACAO = :NOME_COMPUTADOR)";

// The boxes of the order printed at this workstation (and process), newest first, as many as the
// grid has fetched.
const char* const kSqlResumo = R"(SELECT /*PRG# 4902*/ LE.ID_LOTE_ENTRADA, PR.CODIGO_PRODUTO,
       TO_CHAR(LE.DATA_ETIQUETA, 'HH24:MI') HORA, LE.NUMERO_CAIXA, LE.PESO, LE.ESTORNO
  FROM ZELOR_PCP.LOTE_ENTRADA LE
  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
 WHERE LE.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
   AND LE.NOME_TERMINAL = :nome_terminal
   AND (CAST(:filtra_processo AS integer) = 0 OR LE.ID_PROCESSO = CAST(:id_processo AS numeric))
 ORDER BY LE.DATA_ETIQUETA DESC, LE.ID_LOTE_ENTRADA DESC
 LIMIT CAST(:limite AS integer))";

// The summary holds the newest boxes a page at a time; scrolling to its end fetches the next.
constexpr int kPaginaResumo = 200;

const std::vector<std::string> kBlocosOrdem{"DESCRICAO", "CODIGO_PRODUTO", "MAIS_PRODUZIDO"};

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
    auto* codigo = new QLabel(ui::toQString(q.result().value(r, "CODIGO_PRODUTO")) + "   " +
                                  QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Caixas: ") +
                                  ui::toQString(q.result().value(r, "CAIXAS")),
                              w);
    auto* barra = new QProgressBar(w);
    barra->setRange(0, 100);
    barra->setValue(static_cast<int>(std::min(100.0, q.result().value(r, "PERCENTUAL_PRODUZIDO").toDouble().value_or(0))));
    barra->setFormat(ui::toQString(q.result().value(r, "DESCRICAO_PERCENTUAL")));
    barra->setAlignment(Qt::AlignCenter);
    barra->setMaximumHeight(16);
    v->addWidget(descricao);
    v->addWidget(codigo);
    v->addWidget(barra);
    return w;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("ordens/ProdutosResumo", {
    {"kSqlSaldoProducao", kSqlSaldoProducao},
    {"kSqlProdutosEstacao", kSqlProdutosEstacao},
    {"kSqlResumo", kSqlResumo}});

}  // namespace

void TF_ImpressaoEtiquetas::preparaConsultasProdutos()
{
    Q_SaldoProducao.setSql(kSqlSaldoProducao);
    Q_Resumo.setSql(kSqlResumo);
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

void TF_ImpressaoEtiquetas::atualizarGridProdutosProcessos(const QString& nomeComputador, TOrdemProdutosProcesso ordem,
                                                           int filtroMinhaEstacao, int idProcesso, double idTabelaPcp)
{
    // 1. The product the column is on.
    QString lembrado;
    if (Q_SaldoProducao.isOpen() && ctrlProdutos->currentRow() >= 0 && ctrlProdutos->currentRow() < Q_SaldoProducao.rowCount())
        lembrado = ui::toQString(Q_SaldoProducao.result().value(ctrlProdutos->currentRow(), "CODIGO_PRODUTO"));
    Q_SaldoProducao.close();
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
    for (int r = 0; r < Q_SaldoProducao.rowCount(); ++r) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::UserRole, ui::toQString(Q_SaldoProducao.result().value(r, "CODIGO_PRODUTO")));
        ctrlProdutos->setItem(r, 0, item);
        ctrlProdutos->setCellWidget(r, 0, linhaProduto(ctrlProdutos, Q_SaldoProducao, r));
        if (item->data(Qt::UserRole).toString() == lembrado) ctrlProdutos->setCurrentCell(r, 0);
    }
    if (Q_SaldoProducao.isEmpty()) Q_SaldoProducao.close();
    ctrlProdutos->setUpdatesEnabled(true);
    FormResize();
}

void TF_ImpressaoEtiquetas::ctrlProdutosClick(int linha)
{
    if (!Edit2->isEnabled() || linha < 0 || !ctrlProdutos->item(linha, 0)) return;
    Edit2->setText(ctrlProdutos->item(linha, 0)->data(Qt::UserRole).toString());
    Edit2Exit();
}

void TF_ImpressaoEtiquetas::BuscaResumoProducao(const QString&, double idTabelaPcp)
{
    // The summary is by workstation: the user is not used.
    const QString terminal =
        estado.nomeTerminal.isEmpty() ? QString::fromStdString(U_ZELOR::BuscaNomeTerminal()) : estado.nomeTerminal;
    const int filtraProcesso = pnlProcesso->isHidden() ? 0 : 1;
    // Another order, workstation or process starts again from the newest page.
    const QString chave = QString::number(idTabelaPcp, 'f', 0) + '|' + terminal + '|' + QString::number(filtraProcesso) + '|' +
                          QString::number(processoAtual());
    if (chave != chaveResumo_) {
        chaveResumo_ = chave;
        linhasResumo_ = kPaginaResumo;
    }
    Q_Resumo.setFloat("id_tabela_pcp", idTabelaPcp);
    Q_Resumo.setText("nome_terminal", ui::toStd(terminal));
    Q_Resumo.setInteger("filtra_processo", filtraProcesso);
    Q_Resumo.setInteger("id_processo", processoAtual());
    Q_Resumo.setInteger("limite", linhasResumo_);
    Q_Resumo.open();
    {
        const QSignalBlocker bloqueio(gradeResumo);
        const QSignalBlocker rolagem(gradeResumo->verticalScrollBar());
        preencheResumo();
        if (!Q_Resumo.isEmpty()) gradeResumo->setCurrentCell(0, 0);
    }
    Q_ResumoAfterScroll();
    atualizaNumerosEstacao(idTabelaPcp, terminal);
}

void TF_ImpressaoEtiquetas::preencheResumo()
{
    gradeResumo->setRowCount(Q_Resumo.rowCount());
    for (int r = 0; r < Q_Resumo.rowCount(); ++r) {
        const auto& res = Q_Resumo.result();
        const QString peso = QString::fromStdString(
            FormatFloat("###,###,###,##0.000", res.value(r, "PESO").toDouble().value_or(0)));
        const QString valores[] = {ui::toQString(res.value(r, "NUMERO_CAIXA")), peso, ui::toQString(res.value(r, "HORA")),
                                   ui::toQString(res.value(r, "CODIGO_PRODUTO"))};
        const bool estornada = res.value(r, "ESTORNO").toInteger().value_or(0) != 0;
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(valores[c]);
            if (c == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            if (estornada) {
                // A reversed box stays in the list, struck through, so that nobody picks it
                // for a copy or a reversal by mistake.
                QFont riscada = item->font();
                riscada.setStrikeOut(true);
                item->setFont(riscada);
                item->setForeground(Qt::gray);
                item->setToolTip(QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Caixa estornada"));
            }
            gradeResumo->setItem(r, c, item);
        }
        // The record behind the row: a row added before its box is recorded has none.
        gradeResumo->item(r, 0)->setData(kPapelIdCaixaResumo, ui::toQString(res.value(r, "ID_LOTE_ENTRADA")));
        gradeResumo->item(r, 0)->setData(kPapelCaixaEstornada, estornada);
    }
    ajustaColunasResumo();
}

void TF_ImpressaoEtiquetas::resumoRolado(int valor)
{
    // Only at the end of what is shown, and only when the last page came full (older boxes may
    // follow); the row the operator is on and the scrolling stay where they are.
    QScrollBar* barra = gradeResumo->verticalScrollBar();
    if (valor < barra->maximum() || !Q_Resumo.isOpen() || Q_Resumo.rowCount() < linhasResumo_ ||
        gradeResumo->rowCount() != Q_Resumo.rowCount())
        return;
    const int linha = gradeResumo->currentRow();
    linhasResumo_ += kPaginaResumo;
    Q_Resumo.setInteger("limite", linhasResumo_);
    Q_Resumo.open();
    const QSignalBlocker bloqueio(gradeResumo);
    const QSignalBlocker rolagem(barra);
    preencheResumo();
    if (linha >= 0 && linha < gradeResumo->rowCount()) gradeResumo->setCurrentCell(linha, 0);
    barra->setValue(valor);
}

std::optional<TF_ImpressaoEtiquetas::CaixaResumo> TF_ImpressaoEtiquetas::caixaDoResumo(int linha) const
{
    const QTableWidgetItem* item = linha >= 0 && linha < gradeResumo->rowCount() ? gradeResumo->item(linha, 0) : nullptr;
    if (!item || !item->data(kPapelIdCaixaResumo).isValid()) return std::nullopt;
    return CaixaResumo{item->text().trimmed(), item->data(kPapelIdCaixaResumo).toString(),
                       item->data(kPapelCaixaEstornada).toBool()};
}

}  // namespace zelor::production
