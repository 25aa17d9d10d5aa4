// The production summary of the workstation: the boxes of the order printed here, newest first.
// The grid holds the newest boxes a page at a time, as a fresh read of that many would; a box a
// label run records goes into its place, a reversal marks its row, and scrolling to the end of the
// grid fetches the next page of older boxes. It is read whole only when it opens, when its order,
// workstation or process changes, and after a change that could not be completed.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/FormatSettings.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QCoreApplication>
#include <QFrame>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>

#include <cmath>
#include <string>

namespace zelor::production {

namespace {

// The columns of a box in the summary, with what places it (the label's time to the microsecond)
// and what decides where else it counts (its order, item, process and workstation).
const std::string kColunasCaixa = R"(SELECT /*PRG# 4902*/ LE.ID_LOTE_ENTRADA, PR.CODIGO_PRODUTO,
       TO_CHAR(LE.DATA_ETIQUETA, 'HH24:MI') HORA, LE.NUMERO_CAIXA, LE.PESO, LE.ESTORNO,
       TO_CHAR(LE.DATA_ETIQUETA, 'YYYY-MM-DD HH24:MI:SS.US') DATA_ETIQUETA, LE.ID_TABELA_PCP,
       LE.ID_ITEM_TABELA_PCP, LE.ID_PROCESSO, LE.NOME_TERMINAL
  FROM ZELOR_PCP.LOTE_ENTRADA LE
  JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = LE.SEQUENCIAL_PRODUTO
)";

// The boxes of the order printed at this workstation (and process).
const std::string kFiltroResumo = R"( WHERE LE.ID_TABELA_PCP = CAST(:id_tabela_pcp AS numeric)
   AND LE.NOME_TERMINAL = :nome_terminal
   AND (CAST(:filtra_processo AS integer) = 0 OR LE.ID_PROCESSO = CAST(:id_processo AS numeric))
)";

const std::string kOrdemResumo = R"( ORDER BY LE.DATA_ETIQUETA DESC, LE.ID_LOTE_ENTRADA DESC
 LIMIT CAST(:limite AS integer))";

// The newest boxes, as many as the grid has fetched.
const std::string kSqlResumo = kColunasCaixa + kFiltroResumo + kOrdemResumo;

// The next page: the boxes older than the grid's last one.
const std::string kSqlResumoAnteriores =
    kColunasCaixa + kFiltroResumo +
    "   AND (LE.DATA_ETIQUETA, LE.ID_LOTE_ENTRADA) < (CAST(:data_etiqueta AS timestamp), CAST(:id_lote_entrada AS numeric))\n" +
    kOrdemResumo;

// One box by its record.
const std::string kSqlCaixaResumo = kColunasCaixa + " WHERE LE.ID_LOTE_ENTRADA = CAST(:id_lote_entrada AS numeric)";

// The summary holds the newest boxes a page at a time; scrolling to its end fetches the next.
constexpr int kPaginaResumo = 200;

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("ordens/ResumoProducao", {
    {"kSqlResumo", kSqlResumo},
    {"kSqlResumoAnteriores", kSqlResumoAnteriores},
    {"kSqlCaixaResumo", kSqlCaixaResumo}});

TF_ImpressaoEtiquetas::CaixaProduzida caixaDe(const db::Result& res, int r)
{
    TF_ImpressaoEtiquetas::CaixaProduzida c;
    c.id = ui::toQString(res.value(r, "ID_LOTE_ENTRADA"));
    c.numero = ui::toQString(res.value(r, "NUMERO_CAIXA"));
    c.codigoProduto = ui::toQString(res.value(r, "CODIGO_PRODUTO"));
    c.hora = ui::toQString(res.value(r, "HORA"));
    c.dataEtiqueta = ui::toQString(res.value(r, "DATA_ETIQUETA"));
    c.gramas = std::llround(res.value(r, "PESO").toDouble().value_or(0) * 1000);
    c.estornada = res.value(r, "ESTORNO").toInteger().value_or(0) != 0;
    c.idTabelaPcp = res.value(r, "ID_TABELA_PCP").toDouble().value_or(0);
    c.idItemTabelaPcp = ui::toQString(res.value(r, "ID_ITEM_TABELA_PCP"));
    c.idProcesso = res.value(r, "ID_PROCESSO").toDouble();
    c.nomeTerminal = ui::toQString(res.value(r, "NOME_TERMINAL"));
    return c;
}

// Where a box sorts in the summary: newest label first, the later record first within a moment.
// Negative when a sorts before b, zero for the same box.
int ordemNoResumo(const QString& dataA, double idA, const QString& dataB, double idB)
{
    if (const int d = QString::compare(dataA, dataB); d != 0) return d > 0 ? -1 : 1;
    return idA > idB ? -1 : (idA < idB ? 1 : 0);
}

bool provisoria(const QTableWidget* grade, int linha)
{
    const QTableWidgetItem* item = grade->item(linha, 0);
    return !item || !item->data(TF_ImpressaoEtiquetas::kPapelIdCaixaResumo).isValid();
}

}  // namespace

TF_ImpressaoEtiquetas::FiltroResumo TF_ImpressaoEtiquetas::filtroResumoDe(double idTabelaPcp)
{
    // The summary is by workstation: the user is not used.
    FiltroResumo f;
    f.idTabelaPcp = idTabelaPcp;
    f.nomeTerminal = estado.nomeTerminal.isEmpty() ? QString::fromStdString(U_ZELOR::BuscaNomeTerminal()) : estado.nomeTerminal;
    f.filtraProcesso = pnlProcesso->isHidden() ? 0 : 1;
    f.idProcesso = processoAtual();
    return f;
}

void TF_ImpressaoEtiquetas::BuscaResumoProducao(const QString&, double idTabelaPcp)
{
    const FiltroResumo filtro = filtroResumoDe(idTabelaPcp);
    // Another order, workstation or process starts again from the newest page.
    if (filtroResumo_ != filtro) linhasResumo_ = kPaginaResumo;
    filtroResumo_.reset();
    if (Q_Resumo.sqlLines().empty()) Q_Resumo.setSql(kSqlResumo);
    Q_Resumo.setFloat("id_tabela_pcp", filtro.idTabelaPcp);
    Q_Resumo.setText("nome_terminal", ui::toStd(filtro.nomeTerminal));
    Q_Resumo.setInteger("filtra_processo", filtro.filtraProcesso);
    Q_Resumo.setInteger("id_processo", filtro.idProcesso);
    Q_Resumo.setInteger("limite", linhasResumo_);
    Q_Resumo.open();
    {
        const QSignalBlocker bloqueio(gradeResumo);
        const QSignalBlocker rolagem(gradeResumo->verticalScrollBar());
        gradeResumo->setRowCount(Q_Resumo.rowCount());
        for (int r = 0; r < Q_Resumo.rowCount(); ++r) preencheLinhaResumo(r, caixaDe(Q_Resumo.result(), r));
        if (!Q_Resumo.isEmpty()) gradeResumo->setCurrentCell(0, 0);
    }
    ajustaColunasResumo();
    filtroResumo_ = filtro;
    resumoIncompleto_ = false;
    Q_ResumoAfterScroll();
    atualizaNumerosEstacao(filtro.idTabelaPcp, filtro.nomeTerminal);
}

void TF_ImpressaoEtiquetas::preencheLinhaResumo(int linha, const CaixaProduzida& caixa)
{
    const QString peso = QString::fromStdString(FormatFloat("###,###,###,##0.000", static_cast<double>(caixa.gramas) / 1000));
    const QString valores[] = {caixa.numero, peso, caixa.hora, caixa.codigoProduto};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(valores[c]);
        if (c == 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (caixa.estornada) {
            // A reversed box stays in the list, struck through, so that nobody picks it
            // for a copy or a reversal by mistake.
            QFont riscada = item->font();
            riscada.setStrikeOut(true);
            item->setFont(riscada);
            item->setForeground(Qt::gray);
            item->setToolTip(QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Caixa estornada"));
        }
        gradeResumo->setItem(linha, c, item);
    }
    // The record behind the row: a row added before its box is recorded has none.
    QTableWidgetItem* primeira = gradeResumo->item(linha, 0);
    primeira->setData(kPapelIdCaixaResumo, caixa.id);
    primeira->setData(kPapelCaixaEstornada, caixa.estornada);
    primeira->setData(kPapelDataEtiquetaResumo, caixa.dataEtiqueta);
}

void TF_ImpressaoEtiquetas::mostraCaixaProvisoria(const QString& numero, double pesoLiquido)
{
    gradeResumo->insertRow(0);
    auto* caixa = new QTableWidgetItem(numero);
    auto* peso = new QTableWidgetItem(QString::fromStdString(FormatFloat("###,###,###,##0.000", pesoLiquido)));
    peso->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gradeResumo->setItem(0, 0, caixa);
    gradeResumo->setItem(0, 1, peso);
    gradeResumo->setCurrentCell(0, 0);
}

void TF_ImpressaoEtiquetas::removeLinhasProvisorias()
{
    while (gradeResumo->rowCount() > 0 && provisoria(gradeResumo, 0)) gradeResumo->removeRow(0);
}

void TF_ImpressaoEtiquetas::incluiNoResumo(const CaixaProduzida& caixa)
{
    const double id = caixa.id.toDouble();
    int linha = 0, provisorias = 0;
    for (; linha < gradeResumo->rowCount(); ++linha) {
        if (provisoria(gradeResumo, linha)) {
            ++provisorias;  // a box still printing, shown above the recorded ones
            continue;
        }
        const QTableWidgetItem* item = gradeResumo->item(linha, 0);
        const int ordem = ordemNoResumo(item->data(kPapelDataEtiquetaResumo).toString(),
                                        item->data(kPapelIdCaixaResumo).toString().toDouble(), caixa.dataEtiqueta, id);
        if (ordem == 0) {
            preencheLinhaResumo(linha, caixa);  // the box shown already: as it is now
            return;
        }
        if (ordem > 0) break;
    }
    // Past the last row fetched, a box belongs to a page not fetched yet.
    if (linha == gradeResumo->rowCount() && linha - provisorias >= linhasResumo_) return;
    gradeResumo->insertRow(linha);
    preencheLinhaResumo(linha, caixa);
    // The grid holds as many boxes as it fetched: the oldest leaves for the page that follows.
    if (gradeResumo->rowCount() - provisorias > linhasResumo_) gradeResumo->removeRow(gradeResumo->rowCount() - 1);
}

std::optional<TF_ImpressaoEtiquetas::CaixaProduzida> TF_ImpressaoEtiquetas::caixaLida(const db::Variant& id)
{
    if (caixaDaEtiqueta_ && caixaDaEtiqueta_->id == ui::toQString(id)) return caixaDaEtiqueta_;
    caixaDaEtiqueta_.reset();
    db::Query q;
    q.setSql(kSqlCaixaResumo);
    q.bind("id_lote_entrada", id);
    q.open();
    if (q.isEmpty()) return std::nullopt;  // no longer recorded (cancelled since)
    caixaDaEtiqueta_ = caixaDe(q.result(), 0);
    return caixaDaEtiqueta_;
}

void TF_ImpressaoEtiquetas::resumoAposEtiqueta(const db::Variant& idCaixa)
{
    caixaDaEtiqueta_.reset();
    const std::optional<CaixaProduzida> caixa = idCaixa.isNull() ? std::nullopt : caixaLida(idCaixa);
    const FiltroResumo filtro = filtroResumoDe(ordemSelecionada());
    if (resumoIncompleto_ || filtroResumo_ != filtro) {
        BuscaResumoProducao(QString(), filtro.idTabelaPcp);
    } else {
        resumoIncompleto_ = true;
        {
            const QSignalBlocker bloqueio(gradeResumo);
            const QSignalBlocker rolagem(gradeResumo->verticalScrollBar());
            removeLinhasProvisorias();
            if (caixa && pertenceAoResumo(*caixa, filtro)) incluiNoResumo(*caixa);
            if (gradeResumo->rowCount() > 0) gradeResumo->setCurrentCell(0, 0);
        }
        ajustaColunasResumo();  // a longer box number widens its column
        resumoIncompleto_ = false;
        Q_ResumoAfterScroll();
        atualizaNumerosEstacao(filtro.idTabelaPcp, filtro.nomeTerminal);
    }
    if (caixa) emit caixaGravada(*caixa);
}

void TF_ImpressaoEtiquetas::mostraEstornoNoResumo(const db::Variant& idLoteEntrada)
{
    caixaDaEtiqueta_.reset();  // the box read before its reversal is not the box now
    const std::optional<CaixaProduzida> caixa = caixaLida(idLoteEntrada);
    caixaDaEtiqueta_.reset();
    const FiltroResumo filtro = filtroResumoDe(ordemSelecionada());
    if (resumoIncompleto_ || filtroResumo_ != filtro) {
        BuscaResumoProducao(QString(), filtro.idTabelaPcp);
    } else {
        if (caixa && pertenceAoResumo(*caixa, filtro)) {
            resumoIncompleto_ = true;
            {
                const QSignalBlocker bloqueio(gradeResumo);
                const QSignalBlocker rolagem(gradeResumo->verticalScrollBar());
                incluiNoResumo(*caixa);
                gradeResumo->setCurrentCell(0, 0);
            }
            resumoIncompleto_ = false;
            Q_ResumoAfterScroll();
        }
        // The station's figures count the boxes not reversed, whichever order the box was of.
        atualizaNumerosEstacao(filtro.idTabelaPcp, filtro.nomeTerminal);
    }
    if (caixa) emit caixaEstornada(*caixa);
}

bool TF_ImpressaoEtiquetas::pertenceAoResumo(const CaixaProduzida& caixa, const FiltroResumo& filtro) const
{
    return caixa.idTabelaPcp == filtro.idTabelaPcp && caixa.nomeTerminal == filtro.nomeTerminal &&
           (filtro.filtraProcesso == 0 || caixa.idProcesso == std::optional<double>(filtro.idProcesso));
}

void TF_ImpressaoEtiquetas::resumoRolado(int valor)
{
    // Only at the end of what is shown, and only when the grid holds every box it fetched (older
    // boxes may follow); the row the operator is on and the scrolling stay where they are.
    QScrollBar* barra = gradeResumo->verticalScrollBar();
    const int linhas = gradeResumo->rowCount();
    if (valor < barra->maximum() || !filtroResumo_ || resumoIncompleto_ || linhas == 0 || provisoria(gradeResumo, linhas - 1))
        return;
    int provisorias = 0;
    while (provisorias < linhas && provisoria(gradeResumo, provisorias)) ++provisorias;
    if (linhas - provisorias < linhasResumo_) return;
    const QTableWidgetItem* ultima = gradeResumo->item(linhas - 1, 0);
    db::Query anteriores;
    anteriores.setSql(kSqlResumoAnteriores);
    anteriores.setFloat("id_tabela_pcp", filtroResumo_->idTabelaPcp);
    anteriores.setText("nome_terminal", ui::toStd(filtroResumo_->nomeTerminal));
    anteriores.setInteger("filtra_processo", filtroResumo_->filtraProcesso);
    anteriores.setInteger("id_processo", filtroResumo_->idProcesso);
    anteriores.setText("data_etiqueta", ui::toStd(ultima->data(kPapelDataEtiquetaResumo).toString()));
    anteriores.setText("id_lote_entrada", ui::toStd(ultima->data(kPapelIdCaixaResumo).toString()));
    anteriores.setInteger("limite", kPaginaResumo);
    anteriores.open();
    linhasResumo_ += kPaginaResumo;
    const QSignalBlocker bloqueio(gradeResumo);
    const QSignalBlocker rolagem(barra);
    gradeResumo->setRowCount(linhas + anteriores.rowCount());
    for (int r = 0; r < anteriores.rowCount(); ++r) preencheLinhaResumo(linhas + r, caixaDe(anteriores.result(), r));
    ajustaColunasResumo();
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
