/*
 * A dialog for choosing graphic packages to store in the label printer. Each time it is shown it
 * reads every package, the layouts listed under key 99 and the packages linked to those layouts,
 * which start checked. The caller must fill key 99 before showing it. "&Arquivos" needs a port,
 * puts the checked package ids under key 1 and opens the send form modally, which reads that key.
 * "&Sair" empties key 99.
 */
#include "production/pacotes/TF_ImpressaoEtiquetaInternaGRF.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "production/pacotes/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"
#include "production/pacotes/TF_PortaImpressao.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"
#include "ui/Texto.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <set>

namespace zelor::production {

namespace {

// Must match the literal 99 in kSqlLayout and kSqlExpGRF, which do not bind the key.
constexpr int kChaveLayouts = 99;  // the current order's layouts
// The send form's file query reads key 1, so it sees exactly the ids stored here.
constexpr int kChavePacotes = 1;   // the packages chosen

// SELECIONADO is always 0 here and is not read; the check state comes from kSqlExpGRF instead.
const char* const kSqlGrf = R"(SELECT 0 SELECIONADO, P.*
  FROM ZELOR_PCP.PACOTE_GRF P
 ORDER BY P.ID_PACOTE_GRF)";

const char* const kSqlLayout = R"(SELECT L.ID_LAYOUT_EXP, L.DESCRICAO
  FROM ZELOR_VEN.LAYOUT_EXP L
 WHERE L.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ZELOR.CLAUSULA_IN C WHERE C.CHAVE = 99)
 ORDER BY L.ID_LAYOUT_EXP)";

// A package linked to several of the order's layouts comes back once per link; the set in
// showEvent collapses the repeats.
const char* const kSqlExpGRF = R"(SELECT G.ID_PACOTE_GRF
  FROM ZELOR_VEN.LAYOUT_EXP_GRF G
 WHERE G.ID_LAYOUT_EXP IN (SELECT C.NUMERO FROM ZELOR.CLAUSULA_IN C WHERE C.CHAVE = 99)
 ORDER BY G.ID_PACOTE_GRF)";

using ui::texto;

// A read-only grid with one column per title and the last column stretched, owned by pai.
QTableWidget* grade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, static_cast<int>(titulos.size()), pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels(titulos);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pacotes/TF_ImpressaoEtiquetaInternaGRF", {
    {"kSqlGrf", kSqlGrf},
    {"kSqlLayout", kSqlLayout},
    {"kSqlExpGRF", kSqlExpGRF}});

}  // namespace

// The SQL is set here but nothing is opened until showEvent, so building the dialog reads no data.
TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(QWidget* parent) : ui::TF_Single_Form5(parent)
{
    setObjectName("F_ImpressaoEtiquetaInternaGRF");
    setWindowTitle(texto("Selecionar Pacotes GRF"));
    B_Arquivos = addToolButton(texto("&Arquivos"), texto("Envia .GRF para a Impressora"));
    B_Arquivos->setObjectName("B_Arquivos");
    B_Porta = addToolButton(texto("&Porta"), texto("Porta Impressora"));
    B_Porta->setObjectName("B_Porta");
    // Clicks run through ui::guarded, so an exception from a handler stays inside that handler
    // instead of leaving the slot.
    connect(B_Arquivos, &QToolButton::clicked, this, [this] { ui::guarded([&] { B_ArquivosClick(); }); });
    connect(B_Porta, &QToolButton::clicked, this, [this] { ui::guarded([&] { B_PortaClick(); }); });

    paginas = new QTabWidget(this);
    auto* pacotes = new QWidget(paginas);
    auto* lp = new QVBoxLayout(pacotes);
    gradePacotes = grade(pacotes, "gradePacotes", {QString(), texto("Código Pacote"), texto("Descrição Pacote")});
    lp->addWidget(gradePacotes, 1);
    auto* botoes = new QHBoxLayout;
    B_SelecionarTodos = new QPushButton(texto("Selecionar Todos"), pacotes);
    B_DesmarcarTodos = new QPushButton(texto("Desmarcar Todos"), pacotes);
    B_InverterSelecao = new QPushButton(texto("Inverter Seleção"), pacotes);
    for (QPushButton* b : {B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao}) botoes->addWidget(b);
    botoes->addStretch();
    lp->addLayout(botoes);
    // marca maps a row's current state to its new one: true always checks, false always clears,
    // and !m inverts, so a checked row in rows 0 to 2 becomes unchecked and the others checked.
    const auto todos = [this](auto marca) {
        for (int r = 0; r < gradePacotes->rowCount(); ++r) seleciona(r, marca(selecionado(r)));
    };
    connect(B_SelecionarTodos, &QPushButton::clicked, this, [todos] { todos([](bool) { return true; }); });
    connect(B_DesmarcarTodos, &QPushButton::clicked, this, [todos] { todos([](bool) { return false; }); });
    connect(B_InverterSelecao, &QPushButton::clicked, this, [todos] { todos([](bool m) { return !m; }); });
    paginas->addTab(pacotes, texto("Pacotes"));
    gradeLayouts = grade(paginas, "gradeLayouts", {texto("Layout"), texto("Descrição")});
    paginas->addTab(gradeLayouts, texto("Layouts Utilizados"));
    corpo->addWidget(paginas, 1);

    Q_Grf.setSql(kSqlGrf);
    Q_Layout.setSql(kSqlLayout);
    Q_ExpGRF.setSql(kSqlExpGRF);
    resize(640, 420);
}

// Relies on showEvent having put a check item in column SELECIONADO of each row.
bool TF_ImpressaoEtiquetaInternaGRF::selecionado(int linha) const
{
    return gradePacotes->item(linha, SELECIONADO)->checkState() == Qt::Checked;
}

void TF_ImpressaoEtiquetaInternaGRF::seleciona(int linha, bool marcado)
{
    gradePacotes->item(linha, SELECIONADO)->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Rereads everything on every show, so checks made in an earlier showing are replaced by the
// defaults from the linked packages.
void TF_ImpressaoEtiquetaInternaGRF::showEvent(QShowEvent* event)
{
    ui::TF_Single_Form5::showEvent(event);
    ui::guarded([&] {
        Q_Grf.open();
        Q_Layout.open();
        // With no packages there is nothing to send, so "&Arquivos" is disabled.
        B_Arquivos->setEnabled(!Q_Grf.isEmpty());
        // The packages linked to the order's layouts start checked.
        Q_ExpGRF.open();
        std::set<QString> ligados;
        for (Q_ExpGRF.first(); !Q_ExpGRF.eof(); Q_ExpGRF.next()) ligados.insert(ui::toQString(Q_ExpGRF.field("ID_PACOTE_GRF")));
        // setRowCount replaces the rows from any earlier showing before they are filled again.
        gradePacotes->setRowCount(Q_Grf.rowCount());
        for (int r = 0; r < Q_Grf.rowCount(); ++r) {
            const QString id = ui::toQString(Q_Grf.result().value(r, "ID_PACOTE_GRF"));
            auto* marca = new QTableWidgetItem;
            marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Ids are compared as text: if kSqlExpGRF returns "3", only the row whose
            // ID_PACOTE_GRF reads "3" starts checked.
            marca->setCheckState(ligados.count(id) ? Qt::Checked : Qt::Unchecked);
            gradePacotes->setItem(r, SELECIONADO, marca);
            gradePacotes->setItem(r, ID_PACOTE_GRF, new QTableWidgetItem(id));
            gradePacotes->setItem(r, DESCRICAO, new QTableWidgetItem(ui::toQString(Q_Grf.result().value(r, "DESCRICAO"))));
        }
        gradeLayouts->setRowCount(Q_Layout.rowCount());
        for (int r = 0; r < Q_Layout.rowCount(); ++r) {
            gradeLayouts->setItem(r, 0, new QTableWidgetItem(ui::toQString(Q_Layout.result().value(r, "ID_LAYOUT_EXP"))));
            gradeLayouts->setItem(r, 1, new QTableWidgetItem(ui::toQString(Q_Layout.result().value(r, "DESCRICAO"))));
        }
        paginas->setCurrentIndex(0);
    });
}

void TF_ImpressaoEtiquetaInternaGRF::B_PortaClick()
{
    TF_PortaImpressao porta(this);
    porta.exec();
}

void TF_ImpressaoEtiquetaInternaGRF::B_SairClick()
{
    // Only this close path empties key 99; the base class then closes the dialog.
    U_ZELOR::LimpaClausulaIn(kChaveLayouts);
    ui::TF_Single_Form5::B_SairClick();
}

void TF_ImpressaoEtiquetaInternaGRF::B_ArquivosClick()
{
    // Emptied before the port check, so a failed attempt leaves no earlier choice of packages
    // under key 1.
    U_ZELOR::LimpaClausulaIn(kChavePacotes);
    const auto porta = lePortaImpressao();
    // Without a port nothing is stored and no send form opens.
    if (!porta) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, zelor::tr("A porta de impressão não foi selecionada!"),
                                     OperatorPrompts::BoxButtons::Ok);
        return;
    }
    for (int r = 0; r < gradePacotes->rowCount(); ++r)
        if (selecionado(r)) U_ZELOR::InsereClausulaIn(kChavePacotes, db::Variant(gradePacotes->item(r, ID_PACOTE_GRF)->text().toDouble()));
    mostraEnvio(*porta);
}

void TF_ImpressaoEtiquetaInternaGRF::mostraEnvio(const QString& porta)
{
    // Lives only for this call: exec is modal, and the form is destroyed when it returns.
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(this);
    // False when the checked packages have no files, or when none is checked, because the file
    // query then finds no rows.
    if (!envio.abreArquivos()) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                     zelor::tr("É Necessário selecionar ao menos um pacote com arquivo!"), OperatorPrompts::BoxButtons::Ok);
        return;
    }
    envio.sPorta = porta;
    envio.exec();
}

}  // namespace zelor::production
