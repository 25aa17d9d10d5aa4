// The summary column's layout: the station's figures above the summary grid, and the grid's
// columns as wide as what they show (box number, weight and time whole), the column itself
// widened when they need more than its 204 pixels.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

namespace zelor::production {

namespace {

// The widest texts each column holds before any box is shown: a box number of twelve digits
// (nine of the number and three of the factory), a weight under a tonne and a time of day.
const QString kAmostrasResumo[] = {"000000000000", "999.999", "00:00", "000000"};
// Room around a cell's text and a header's caption: the item's text margins (3 pixels a side)
// and the header's (4 a side), and a pixel or two to spare.
constexpr int kFolgaCelula = 8;
constexpr int kFolgaCabecalho = 10;
constexpr int kLarguraColunaResumo = 204;

QLabel* figura(QWidget* pai, const char* nome, Qt::Alignment alinhamento)
{
    auto* l = new QLabel(pai);
    l->setObjectName(nome);
    l->setAlignment(alinhamento | Qt::AlignVCenter);
    return l;
}

}  // namespace

void TF_ImpressaoEtiquetas::criaNumerosEstacao()
{
    pnlNumerosEstacao = new QFrame(PnlResumo);
    pnlNumerosEstacao->setObjectName("pnlNumerosEstacao");
    pnlNumerosEstacao->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(pnlNumerosEstacao);
    g->setContentsMargins(4, 2, 4, 2);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(0);
    QFont negrito = pnlNumerosEstacao->font();
    negrito.setBold(true);
    auto* titulo = figura(pnlNumerosEstacao, "lblTituloNumerosEstacao", Qt::AlignLeft);
    titulo->setFont(negrito);
    g->addWidget(titulo, 0, 0);
    g->addWidget(figura(pnlNumerosEstacao, "lblTituloNumerosCaixas", Qt::AlignRight), 0, 1);
    auto* quilos = figura(pnlNumerosEstacao, "lblTituloNumerosPeso", Qt::AlignRight);
    quilos->setText("kg");
    g->addWidget(quilos, 0, 2);
    g->addWidget(figura(pnlNumerosEstacao, "lblTituloNumerosOrdem", Qt::AlignLeft), 1, 0);
    g->addWidget(figura(pnlNumerosEstacao, "lblTituloNumerosTurno", Qt::AlignLeft), 2, 0);
    lblCaixasOrdem = figura(pnlNumerosEstacao, "lblCaixasOrdem", Qt::AlignRight);
    lblPesoOrdem = figura(pnlNumerosEstacao, "lblPesoOrdem", Qt::AlignRight);
    lblCaixasTurno = figura(pnlNumerosEstacao, "lblCaixasTurno", Qt::AlignRight);
    lblPesoTurno = figura(pnlNumerosEstacao, "lblPesoTurno", Qt::AlignRight);
    for (QLabel* l : {lblCaixasOrdem, lblPesoOrdem, lblCaixasTurno, lblPesoTurno}) l->setFont(negrito);
    g->addWidget(lblCaixasOrdem, 1, 1);
    g->addWidget(lblPesoOrdem, 1, 2);
    g->addWidget(lblCaixasTurno, 2, 1);
    g->addWidget(lblPesoTurno, 2, 2);
    g->setColumnStretch(2, 1);
}

void TF_ImpressaoEtiquetas::ajustaColunasResumo()
{
    const QFontMetrics celula(gradeResumo->font());
    const QFontMetrics cabecalho(gradeResumo->horizontalHeader()->font());
    int larguraColunas = 0;
    for (int c = 0; c < 4; ++c) {
        // A plant's longer box numbers or heavier boxes widen their column. Their characters are
        // digits and separators of one width or less: the longest text is the widest, and only it
        // is measured (the grid is sized again with every box).
        QString maisLongo = kAmostrasResumo[c];
        for (int r = 0; c < 3 && r < gradeResumo->rowCount(); ++r) {
            const QTableWidgetItem* item = gradeResumo->item(r, c);
            if (item && item->text().size() > maisLongo.size()) maisLongo = item->text();
        }
        const int texto = std::max(celula.horizontalAdvance(kAmostrasResumo[c]), celula.horizontalAdvance(maisLongo));
        const QTableWidgetItem* titulo = gradeResumo->horizontalHeaderItem(c);
        const int largura = std::max(texto + kFolgaCelula, (titulo ? cabecalho.horizontalAdvance(titulo->text()) : 0) + kFolgaCabecalho);
        if (c < 3 && gradeResumo->columnWidth(c) != largura) gradeResumo->setColumnWidth(c, largura);
        larguraColunas += largura;
    }
    // The column holds the grid's columns, its frame and scroll bar, and the panel's margins.
    const int moldura = 2 * gradeResumo->frameWidth() + 2 * PnlResumo->frameWidth() + 4;
    const int largura = std::max(kLarguraColunaResumo, larguraColunas + gradeResumo->verticalScrollBar()->sizeHint().width() + moldura);
    if (PnlResumo->minimumWidth() != largura || PnlResumo->maximumWidth() != largura) PnlResumo->setFixedWidth(largura);
}

}  // namespace zelor::production
