/*
 * Shows, for the order and product of the production screen's current product-detail row, how much
 * the order asks for, how much was produced and how much is still missing. The constructor builds
 * the labels, sets the query's SQL and creates a 2-second timer. showEvent and hideEvent start and
 * stop that timer. Each tick, and the screen's balance button right after it shows the window,
 * runs TimerSaldoTimer. TimerSaldoTimer rebinds the query to the screen's current detail row,
 * reopens it and rewrites every label. The window keeps a reference to the screen, so it depends
 * on that screen staying alive.
 */
#include "production/saldo/TF_ImpressaoEtiquetaSaldoProducao.h"

#include "core/FormatSettings.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"
#include "ui/Texto.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace zelor::production {

namespace {

// The order's items of the product with the contract and its customer: the quantity asked for,
// and what was produced (boxes for items counted in units, their net weight for items by weight).
const char* const kSqlSaldoProducao = R"(SELECT /*+ rule*/ T.ID_TABELA_PCP,
       CONCAT(C.ID_CONTRATO, ' - ', C.DESCRICAO) CONTRATO,
       CONCAT(CL.CODIGO_CLIENTE, ' - ', CL.RAZAO_SOCIAL) CLIENTE,
       SUM(I.QUANTIDADE_PRODUZIR) QUANTIDADE_PRODUZIR,
       SUM(P.CAIXAS) + SUM(P.PESO) QUANTIDADE_PRODUZIDA,
       SUM(I.QUANTIDADE_PRODUZIR) - (SUM(P.CAIXAS) + SUM(P.PESO)) FALTA_PRODUZIR
  FROM ZELOR_PCP.ITEM_TABELA_PCP I
  JOIN ZELOR_PCP.TABELA_PCP T ON T.ID_TABELA_PCP = I.ID_TABELA_PCP
  LEFT JOIN ZELOR_PCP.CONTRATO C ON C.ID_CONTRATO = T.ID_CONTRATO
  LEFT JOIN ZELOR_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE
  CROSS JOIN LATERAL (
       SELECT CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN COUNT(*) ELSE 0 END CAIXAS,
              CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(SUM(LE.PESO), 0) ELSE 0 END PESO
         FROM ZELOR_PCP.LOTE_ENTRADA LE
        WHERE LE.PRODUCAO = 1
          AND LE.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
          AND LE.ID_TABELA_PCP = I.ID_TABELA_PCP
          AND LE.ID_ITEM_TABELA_PCP = I.ID_ITEM_TABELA_PCP) P
 WHERE I.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
   AND I.SEQUENCIAL_PRODUTO = CAST(:sequencial_produto AS numeric)
 GROUP BY T.ID_TABELA_PCP, C.ID_CONTRATO, C.DESCRICAO, CL.CODIGO_CLIENTE, CL.RAZAO_SOCIAL)";

using ui::texto;

// A bordered read-only value label with at least 200 pixels of width; the object name lets the
// value be found by name.
QLabel* valor(QWidget* pai, const char* nome)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(200);
    return l;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("saldo/TF_ImpressaoEtiquetaSaldoProducao", {
    {"kSqlSaldoProducao", kSqlSaldoProducao}});

}  // namespace

TF_ImpressaoEtiquetaSaldoProducao::TF_ImpressaoEtiquetaSaldoProducao(TF_ImpressaoEtiquetas& tela)
    : QDialog(&tela), tela_(tela)
{
    setObjectName("F_ImpressaoEtiquetaSaldoProducao");
    setWindowTitle(texto("Saldo Produção"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* dados = new QFormLayout;
    ID_TABELA_PCP = valor(this, "ID_TABELA_PCP");
    CONTRATO = valor(this, "CONTRATO");
    CLIENTE = valor(this, "CLIENTE");
    QUANTIDADE_PRODUZIR = valor(this, "QUANTIDADE_PRODUZIR");
    dados->addRow(texto("Ordem de Produção"), ID_TABELA_PCP);
    dados->addRow(texto("Contrato"), CONTRATO);
    dados->addRow(texto("Cliente"), CLIENTE);
    dados->addRow(texto("Quantidade Estimada"), QUANTIDADE_PRODUZIR);
    layout->addLayout(dados);
    // campo points at the member pointer, so the assignment inside the loop sets
    // QUANTIDADE_PRODUZIDA or FALTA_PRODUZIR. Each of the two gets its own titled group with a
    // bold 16-point, right-aligned figure.
    for (auto [titulo, campo, nome] : {std::tuple{"Produzida", &QUANTIDADE_PRODUZIDA, "QUANTIDADE_PRODUZIDA"},
                                       std::tuple{"Falta Produzir", &FALTA_PRODUZIR, "FALTA_PRODUZIR"}}) {
        auto* grupo = new QGroupBox(texto(titulo), this);
        auto* g = new QVBoxLayout(grupo);
        *campo = valor(grupo, nome);
        QFont f = (*campo)->font();
        f.setBold(true);
        f.setPointSize(16);
        (*campo)->setFont(f);
        (*campo)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(*campo);
        layout->addWidget(grupo);
    }
    // The estimated quantity is a number too, so it is aligned right like the two figures below
    // it.
    QUANTIDADE_PRODUZIR->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Q_SaldoProducao.setSql(kSqlSaldoProducao);
    TimerSaldo = new QTimer(this);
    TimerSaldo->setInterval(2000);
    // Each timeout goes through tickSaldo_, which decides when TimerSaldoTimer actually runs.
    connect(TimerSaldo, &QTimer::timeout, this, [this] { tickSaldo_([&] { TimerSaldoTimer(); }); });
}

void TF_ImpressaoEtiquetaSaldoProducao::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The query is polled only while the window shows; hideEvent stops the timer before the base
    // class hides the window.
    TimerSaldo->start();
}

void TF_ImpressaoEtiquetaSaldoProducao::hideEvent(QHideEvent* event)
{
    TimerSaldo->stop();
    QDialog::hideEvent(event);
}

void TF_ImpressaoEtiquetaSaldoProducao::TimerSaldoTimer()
{
    // The query is closed before its parameters are rebound and it is reopened with the screen's
    // current product.
    Q_SaldoProducao.close();
    const bool produto = tela_.temDetalhes();
    // Without a detail row, both parameters are Null, so the WHERE clause matches nothing and
    // every label is cleared.
    Q_SaldoProducao.bind("id_tabela_pcp", produto ? tela_.detalhe("ID_TABELA_PCP") : db::Variant());
    Q_SaldoProducao.bind("sequencial_produto", produto ? tela_.detalhe("SEQUENCIAL_PRODUTO") : db::Variant());
    Q_SaldoProducao.open();
    // Only the first row is read. Example: an item counted in units that asks for 10 and has 3
    // production entries shows 10.000, 3.000 and 7.000.
    const bool linha = !Q_SaldoProducao.isEmpty();
    const auto quantidade = [&](std::string_view coluna) {
        // A Null column reads as 0 through value_or; without a row, the figure is left empty
        // rather than zero.
        return linha ? QString::fromStdString(FormatFloat("###,###,###,##0.000", Q_SaldoProducao.field(coluna).toDouble().value_or(0)))
                     : QString();
    };
    ID_TABELA_PCP->setText(linha ? ui::toQString(Q_SaldoProducao.field("ID_TABELA_PCP")) : QString());
    CONTRATO->setText(linha ? ui::toQString(Q_SaldoProducao.field("CONTRATO")) : QString());
    CLIENTE->setText(linha ? ui::toQString(Q_SaldoProducao.field("CLIENTE")) : QString());
    QUANTIDADE_PRODUZIR->setText(quantidade("QUANTIDADE_PRODUZIR"));
    QUANTIDADE_PRODUZIDA->setText(quantidade("QUANTIDADE_PRODUZIDA"));
    FALTA_PRODUZIR->setText(quantidade("FALTA_PRODUZIR"));
}

}  // namespace zelor::production
