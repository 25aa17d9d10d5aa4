/*
 * Lists the pending boxes it is given in a three-column table and runs one of two caller-supplied
 * actions on the selected row: print again, or cancel with a reason chosen in the combo. Each
 * action is a std::function that returns true when it took the box. Only then does retira drop the
 * box from caixas_ and the table together, so a row index and a vector index always name the same
 * box. When the last box goes, the dialog is accepted. Fechar rejects it, leaving the remaining
 * boxes readable through caixas().
 */
#include "production/correcoes/TF_CaixasPendentes.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "ui/Guarded.h"
#include "ui/Texto.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace zelor::production {

namespace {

using ui::texto;

}  // namespace

TF_CaixasPendentes::TF_CaixasPendentes(QWidget* parent, std::vector<labels::CaixaPendente> caixas, std::vector<Motivo> motivos,
                                       Reimpressao reimprime, Cancelamento cancela)
    : QDialog(parent), caixas_(std::move(caixas)), motivos_(std::move(motivos)), reimprime_(std::move(reimprime)),
      cancela_(std::move(cancela))
{
    setObjectName("F_CaixasPendentes");
    setWindowTitle(texto("Caixas sem etiqueta"));
    setModal(true);
    auto* aviso = new QLabel(texto("Estas caixas foram gravadas nesta estação e a impressora não confirmou suas etiquetas. Imprima a etiqueta de cada uma de novo, ou cancele a caixa com um motivo."),
                             this);
    aviso->setWordWrap(true);

    // The table gets one row per box, in vector order. Single-row selection and no editing keep
    // currentRow a plain index into caixas_.
    gradeCaixas = new QTableWidget(static_cast<int>(caixas_.size()), 3, this);
    gradeCaixas->setObjectName("gradeCaixas");
    gradeCaixas->setHorizontalHeaderLabels({texto("Caixa"), texto("Gravada em"), texto("Usuário")});
    gradeCaixas->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradeCaixas->setSelectionMode(QAbstractItemView::SingleSelection);
    gradeCaixas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradeCaixas->horizontalHeader()->setStretchLastSection(true);
    gradeCaixas->verticalHeader()->hide();
    for (int r = 0; r < static_cast<int>(caixas_.size()); ++r) {
        const auto& c = caixas_[static_cast<std::size_t>(r)];
        gradeCaixas->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(c.numeroCaixa)));
        gradeCaixas->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(c.dataEtiqueta)));
        gradeCaixas->setItem(r, 2, new QTableWidgetItem(QString::fromStdString(c.usuario)));
    }
    // The first box is preselected so both buttons work without a click. An empty list leaves
    // nothing selected.
    if (!caixas_.empty()) gradeCaixas->selectRow(0);

    cmbMotivo = new QComboBox(this);
    cmbMotivo->setObjectName("cmbMotivo");
    // Combo entries follow motivos_ order, so currentIndex indexes motivos_ directly.
    for (const auto& m : motivos_) cmbMotivo->addItem(m.descricao);
    auto* linhaMotivo = new QHBoxLayout;
    linhaMotivo->addWidget(new QLabel(texto("Motivo do cancelamento"), this));
    linhaMotivo->addWidget(cmbMotivo, 1);

    B_Reimprimir = new QPushButton(texto("Imprimir de novo"), this);
    B_Reimprimir->setObjectName("B_Reimprimir");
    B_Cancelar = new QPushButton(texto("Cancelar a caixa"), this);
    B_Cancelar->setObjectName("B_Cancelar");
    B_Fechar = new QPushButton(texto("Fechar"), this);
    B_Fechar->setObjectName("B_Fechar");
    // With auto-default off, pressing Enter in the dialog does not fire a reprint or a cancel.
    B_Reimprimir->setAutoDefault(false);
    B_Cancelar->setAutoDefault(false);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(B_Reimprimir);
    botoes->addWidget(B_Cancelar);
    botoes->addStretch(1);
    botoes->addWidget(B_Fechar);

    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(aviso);
    corpo->addWidget(gradeCaixas, 1);
    corpo->addLayout(linhaMotivo);
    corpo->addLayout(botoes);
    resize(640, 360);

    // The actions run inside ui::guarded.
    connect(B_Reimprimir, &QPushButton::clicked, this, [this] { ui::guarded([&] { reimprimeClick(); }); });
    connect(B_Cancelar, &QPushButton::clicked, this, [this] { ui::guarded([&] { cancelaClick(); }); });
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::reject);
    atualizaBotoes();
}

int TF_CaixasPendentes::linhaEscolhida()
{
    const int linha = gradeCaixas->currentRow();
    // currentRow is -1 when no row is current, and the range check also covers a row count that
    // changed.
    if (linha >= 0 && linha < static_cast<int>(caixas_.size())) return linha;
    operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, zelor::tr("Escolha a caixa na lista."), OperatorPrompts::BoxButtons::Ok);
    return -1;
}

void TF_CaixasPendentes::reimprimeClick()
{
    const int linha = linhaEscolhida();
    if (linha < 0) return;
    if (reimprime_(caixas_[static_cast<std::size_t>(linha)])) retira(linha);
}

void TF_CaixasPendentes::cancelaClick()
{
    const int linha = linhaEscolhida();
    if (linha < 0) return;
    // currentIndex is -1 when the combo is empty. In that case atualizaBotoes has already disabled
    // B_Cancelar.
    const int motivo = cmbMotivo->currentIndex();
    if (motivo < 0 || motivo >= static_cast<int>(motivos_.size())) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, zelor::tr("Escolha o motivo do cancelamento."),
                                     OperatorPrompts::BoxButtons::Ok);
        return;
    }
    if (cancela_(caixas_[static_cast<std::size_t>(linha)], motivos_[static_cast<std::size_t>(motivo)])) retira(linha);
}

// A box taken by its action leaves the list; the dialog closes with the last one.
void TF_CaixasPendentes::retira(int linha)
{
    // The vector and the table lose the same index, which keeps them aligned.
    caixas_.erase(caixas_.begin() + linha);
    gradeCaixas->removeRow(linha);
    if (caixas_.empty()) {
        accept();
        return;
    }
    // The next box takes the freed row, or the previous one when the last row went. For example,
    // with 3 boxes, removing row 2 leaves size 2 and min(2, 1) selects row 1.
    gradeCaixas->selectRow(std::min(linha, static_cast<int>(caixas_.size()) - 1));
    atualizaBotoes();
}

void TF_CaixasPendentes::atualizaBotoes()
{
    // Cancelling needs at least one reason. motivos_ never changes, so this result never changes
    // either.
    B_Cancelar->setEnabled(!motivos_.empty());
}

}  // namespace zelor::production
