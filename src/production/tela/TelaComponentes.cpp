// The production screen's areas and controls: top tool bar, products column, upper panel,
// product group, slaughter-lot panel, weights panel, summary column and bottom tool bar. The
// captions and hints are set by retranslate (TelaTextos.cpp).
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "ui/BotaoBarra.h"
#include "ui/Lampada.h"
#include "ui/PreviaEtiqueta.h"
#include "ui/TNumEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelor::production {

namespace {

// Sets the object name and hands back the same pointer, so a widget is made, named and stored in
// one expression. W keeps the created type, so BotaoBarra, Lampada and TNumEdit pointers come back
// typed as they were built.
template <class W>
W* nomeado(W* widget, const char* nome)
{
    // Labels that no member holds, such as the caption labels made by rotulo, keep only this name
    // as a handle.
    widget->setObjectName(nome);
    return widget;
}

QFont fonte(const QWidget* base, int pontos, bool negrito = true)
{
    // Starts from the base widget's font so the family follows the screen, then changes only size
    // and weight; fonte(pai, 26) gives a 26-point bold copy.
    QFont f = base->font();
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

QLabel* rotulo(QWidget* pai, const char* nome = "")
{
    auto* l = new QLabel(pai);
    // Only the first character is tested, so the default "" leaves the label without an object
    // name.
    if (*nome) l->setObjectName(nome);
    return l;
}

// A row of the order panel that the screen shows or hides whole: its caption, 100 pixels wide,
// then its field.
QFrame* painelRotulado(QWidget* pai, const char* nomePainel, const char* nomeRotulo, QWidget* campo)
{
    // The caption's width of 100 matches the minimum width of column 0 in criaPainelSuperior's
    // grid. Such a panel spans all four grid columns, so its caption still lines up with the
    // grid's own captions.
    auto* painel = nomeado(new QFrame(pai), nomePainel);
    // The fixed height keeps the row at 28 pixels whatever its field asks for, so hiding or
    // showing the panel moves the rows below it by that amount.
    painel->setFixedHeight(28);
    auto* h = new QHBoxLayout(painel);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(6);
    auto* legenda = rotulo(painel, nomeRotulo);
    legenda->setFixedWidth(100);
    h->addWidget(legenda);
    // Stretch 1 gives the field every pixel the fixed caption leaves.
    h->addWidget(campo, 1);
    return painel;
}

// A weight display: a caption above a large right-aligned value.
QLabel* valorPeso(QWidget* pai, const char* nome)
{
    // Starts at "0.000", three decimals, the same format ndtPesoPadrao uses with setDecimals(3).
    auto* l = nomeado(new QLabel("0.000", pai), nome);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFont(fonte(pai, 26));  // seven characters ("018.800") fit the narrow screen's panel
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    // A QLabel paints no background unless it auto-fills, so without this the black Window colour
    // set below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, QColor(0, 230, 0));
    l->setPalette(p);
    // The fixed height of 70 and minimum width of 120 keep the three weight cells the same size in
    // the weights grid.
    l->setFixedHeight(70);
    l->setMinimumWidth(120);
    return l;
}

QTableWidget* grade(QWidget* pai, const char* nome, int colunas)
{
    // Starts with zero rows; callers fill rows later, and the column count is fixed here.
    auto* g = nomeado(new QTableWidget(0, colunas, pai), nome);
    // Read-only by default; DBCtrlGrid3 is the one grid here that turns editing back on.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->verticalHeader()->setVisible(false);
    // Rows are 20 pixels high and have no row-number header; clicking selects one whole row at a
    // time.
    g->verticalHeader()->setDefaultSectionSize(20);
    g->horizontalHeader()->setHighlightSections(false);
    return g;
}

// A button of the bottom tool bar: its key above its action, so that the bar holds every caption.
QToolButton* botaoBarra(QWidget* pai, const char* nome, QStyle::StandardPixmap icone)
{
    // Built as ui::BotaoBarra but returned as QToolButton*, the type the bottom-bar members hold.
    auto* b = nomeado(new ui::BotaoBarra(pai), nome);
    b->setIcon(pai->style()->standardIcon(icone));
    b->setAutoRaise(true);
    // A minimum height of 46 leaves room for the icon and the two caption lines the bar's comment
    // describes.
    b->setMinimumHeight(46);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);  // never narrower than its caption
    QFont f = b->font();
    f.setPointSize(8);
    b->setFont(f);
    // Only ButtonText changes to navy, so the button's background keeps the style's colours.
    QPalette navy = b->palette();
    navy.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(navy);
    return b;
}

}  // namespace

// Builds the whole screen: the top bar, then a body row with the products column, a centre stack
// and the summary column, then the bottom bar. Each cria* call sets the member that the next line
// adds, so every call must come before its addWidget. In the body row only the centre stretches.
// The two side columns have fixed widths (211 and 204). In the centre stack, Panel3 (195) and
// pnlLoteAbate (120) are fixed high, so PnlPesos takes the height left over.
void TF_ImpressaoEtiquetas::criaComponentes()
{
    criaBarraSuperior();

    // Created without a parent; corpo takes it over when it is added just below.
    auto* principal = new QHBoxLayout;
    principal->setSpacing(4);
    // Stretch 1 lets the body row take all the height the bottom bar does not need.
    corpo->addLayout(principal, 1);

    criaColunaProdutos();
    principal->addWidget(pnlProdutosProcessos);

    auto* centro = new QVBoxLayout;
    centro->setSpacing(3);
    principal->addLayout(centro, 1);
    criaPainelSuperior();
    centro->addWidget(Panel3);
    criaGrupoProduto();
    centro->addWidget(GroupBox1);
    criaPainelLoteAbate();
    centro->addWidget(pnlLoteAbate);
    criaPainelPesos();
    centro->addWidget(PnlPesos, 1);

    criaColunaResumo();
    principal->addWidget(PnlResumo);

    criaBarraInferior();
    corpo->addWidget(ToolBar2);
}

void TF_ImpressaoEtiquetas::criaBarraSuperior()
{
    // Made with no icon and no text; the icon is set on the next line and the caption comes from
    // retranslate.
    B_SaldoProducao = nomeado(addToolButton({}, {}), "B_SaldoProducao");
    B_SaldoProducao->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    // B_SaldoProducao and btnLerPreEtiqueta start disabled, while btnEtqPallet and btnCarregarGRF
    // start hidden; something outside this method must turn them on.
    B_SaldoProducao->setEnabled(false);
    btnEtqPallet = nomeado(addToolButton({}, {}), "btnEtqPallet");
    btnEtqPallet->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    btnEtqPallet->setVisible(false);
    btnCarregarGRF = nomeado(addToolButton({}, {}), "btnCarregarGRF");
    btnCarregarGRF->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    btnCarregarGRF->setVisible(false);
    btnLerPreEtiqueta = nomeado(addToolButton({}, {}), "btnLerPreEtiqueta");
    btnLerPreEtiqueta->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    btnLerPreEtiqueta->setEnabled(false);
}

void TF_ImpressaoEtiquetas::criaColunaProdutos()
{
    pnlProdutosProcessos = nomeado(new QFrame(this), "pnlProdutosProcessos");
    pnlProdutosProcessos->setFixedWidth(211);
    pnlProdutosProcessos->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(pnlProdutosProcessos);
    v->setContentsMargins(3, 3, 3, 3);
    v->setSpacing(3);
    cmbItens = nomeado(new QComboBox(pnlProdutosProcessos), "cmbItens");
    // Gives the combo exactly two entries with empty text. The entries are created here, and their
    // texts are left to fill in later.
    cmbItens->addItems({QString(), QString()});
    cmbClassificar = nomeado(new QComboBox(pnlProdutosProcessos), "cmbClassificar");
    // Three entries, again created here with empty text.
    cmbClassificar->addItems({QString(), QString(), QString()});
    v->addWidget(cmbItens);
    v->addWidget(cmbClassificar);
    ctrlProdutos = grade(pnlProdutosProcessos, "ctrlProdutos", 1);
    // A single column without a header, stretched to the grid's width and with no horizontal
    // scroll bar, makes the product grid act as a plain list.
    ctrlProdutos->horizontalHeader()->setVisible(false);
    ctrlProdutos->horizontalHeader()->setStretchLastSection(true);
    // Scrolls one whole row at a time, so the top row is never cut in half.
    ctrlProdutos->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    ctrlProdutos->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    v->addWidget(ctrlProdutos, 1);
}

void TF_ImpressaoEtiquetas::criaPainelSuperior()
{
    Panel3 = nomeado(new QFrame(this), "Panel3");
    Panel3->setFrameShape(QFrame::StyledPanel);
    Panel3->setFixedHeight(195);
    auto* h = new QHBoxLayout(Panel3);
    h->setContentsMargins(4, 2, 4, 2);
    auto* g = new QGridLayout;
    g->setVerticalSpacing(2);
    g->setHorizontalSpacing(6);
    // Column 0 holds the captions of rows 0 to 6; the 100 minimum keeps them level with
    // painelRotulado's 100-pixel captions.
    g->setColumnMinimumWidth(0, 100);
    h->addLayout(g, 1);

    DBLookupComboBox2 = nomeado(new QComboBox(Panel3), "DBLookupComboBox2");
    g->addWidget(rotulo(Panel3, "lblLinha"), 0, 0);
    // The line combo spans columns 1 to 3, the full width right of the caption.
    g->addWidget(DBLookupComboBox2, 0, 1, 1, 3);

    cmbProcessoDetalhe = nomeado(new QComboBox(Panel3), "cmbProcessoDetalhe");
    pnlProcesso = painelRotulado(Panel3, "pnlProcesso", "lblProcessoDetalhe", cmbProcessoDetalhe);
    // pnlProcesso carries its own caption, so it spans all four columns starting at column 0.
    g->addWidget(pnlProcesso, 1, 0, 1, 4);

    cmbPrioridadeOP = nomeado(new QComboBox(Panel3), "cmbPrioridadeOP");
    // The production-order combo starts disabled.
    cmbPrioridadeOP->setEnabled(false);
    g->addWidget(rotulo(Panel3, "lblOrdemProducao"), 2, 0);
    g->addWidget(cmbPrioridadeOP, 2, 1, 1, 3);

    lblBalanca = rotulo(Panel3, "lblBalanca");
    cmbBalanca = nomeado(new QComboBox(Panel3), "cmbBalanca");
    StatusBalanca = nomeado(new ui::Lampada(QColor(0, 200, 0), Panel3), "StatusBalanca");
    g->addWidget(lblBalanca, 3, 0);
    // The scale combo takes columns 1 and 2 only, leaving column 3 for the three lamps.
    g->addWidget(cmbBalanca, 3, 1, 1, 2);
    // The scale's lamp, then the database's and the label printer's.
    StatusBanco = nomeado(new ui::Lampada(QColor(0, 200, 0), Panel3), "StatusBanco");
    StatusImpressora = nomeado(new ui::Lampada(QColor(0, 200, 0), Panel3), "StatusImpressora");
    auto* lampadas = new QHBoxLayout;
    lampadas->setSpacing(3);
    lampadas->addWidget(StatusBalanca);
    lampadas->addWidget(StatusBanco);
    lampadas->addWidget(StatusImpressora);
    // The lamps sit left to right in the order scale, database, printer.
    g->addLayout(lampadas, 3, 3);

    edtEtiqueta = nomeado(new QLineEdit(Panel3), "edtEtiqueta");
    pnlEtiqueta = painelRotulado(Panel3, "pnlEtiqueta", "lblEtiquetaOP", edtEtiqueta);
    // Row 4 works like row 1: a painelRotulado spanning the whole grid, so it can be hidden with
    // its caption.
    g->addWidget(pnlEtiqueta, 4, 0, 1, 4);

    Label22 = rotulo(Panel3, "Label22");
    Label22->setFont(fonte(Panel3, 12));
    Label22->setMinimumWidth(40);
    Label16 = rotulo(Panel3, "Label16");
    Label16->setFont(fonte(Panel3, 10));
    Label17 = rotulo(Panel3, "Label17");
    // Row 5 holds a fixed caption and then Label22, Label16 and Label17 in columns 1 to 3, in
    // 12-point, 10-point and plain type.
    g->addWidget(rotulo(Panel3, "lblLote"), 5, 0);
    g->addWidget(Label22, 5, 1);
    g->addWidget(Label16, 5, 2);
    g->addWidget(Label17, 5, 3);

    Label14 = rotulo(Panel3, "Label14");
    Label14->setFont(fonte(Panel3, 10));
    Label15 = rotulo(Panel3, "Label15");
    Label15->setFont(fonte(Panel3, 10));
    g->addWidget(rotulo(Panel3, "lblUsuario"), 6, 0);
    g->addWidget(Label14, 6, 1);
    auto* origem = new QHBoxLayout;
    origem->setSpacing(8);
    origem->addWidget(rotulo(Panel3, "lblOrigem"));
    origem->addWidget(Label15, 1);
    // The origin caption and Label15 share one layout in columns 2 and 3, and Label15 takes the
    // rest of the width.
    g->addLayout(origem, 6, 2, 1, 2);
    // Only column 2 stretches, so columns 1 and 3 keep their natural widths as the panel widens.
    g->setColumnStretch(2, 1);
    // Row 7 stays empty and takes all spare height, which keeps rows 0 to 6 packed at the top of
    // the 195-pixel panel.
    g->setRowStretch(7, 1);

    // Sits beside the grid in the same horizontal layout and is fixed at 150 wide, so showing it
    // narrows the grid rather than the panel.
    gbRastreabilidadePc = nomeado(new QGroupBox(Panel3), "gbRastreabilidadePc");
    gbRastreabilidadePc->setFixedWidth(150);
    gbRastreabilidadePc->setVisible(false);
    auto* gr = new QGridLayout(gbRastreabilidadePc);
    lblPcProduzidas = rotulo(gbRastreabilidadePc, "lblPcProduzidas");
    lblPcRestante = rotulo(gbRastreabilidadePc, "lblPcRestante");
    lblPcTotais = rotulo(gbRastreabilidadePc, "lblPcTotais");
    // titulos and valores are matched by index, so both arrays and the loop count of 3 must keep
    // the same length and order.
    const char* titulos[] = {"lblTituloProduzidas", "lblTituloRestante", "lblTituloTotais"};
    QLabel* valores[] = {lblPcProduzidas, lblPcRestante, lblPcTotais};
    for (int i = 0; i < 3; ++i) {
        gr->addWidget(rotulo(gbRastreabilidadePc, titulos[i]), i, 0);
        valores[i]->setFont(fonte(gbRastreabilidadePc, 11));
        valores[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gr->addWidget(valores[i], i, 1);
    }
    h->addWidget(gbRastreabilidadePc);
}

void TF_ImpressaoEtiquetas::criaGrupoProduto()
{
    GroupBox1 = nomeado(new QGroupBox(this), "GroupBox1");
    // A grid on the left with stretch 1, then GroupBox2 at a fixed 132 pixels on the right.
    auto* h = new QHBoxLayout(GroupBox1);
    h->setContentsMargins(6, 4, 6, 4);
    auto* g = new QGridLayout;
    h->addLayout(g, 1);

    AdrockSpinEdit1 = nomeado(new QSpinBox(GroupBox1), "AdrockSpinEdit1");
    // The piece count accepts 0 to 99999.
    AdrockSpinEdit1->setRange(0, 99999);
    AdrockSpinEdit1->setFont(fonte(GroupBox1, 16));
    AdrockSpinEdit1->setMinimumWidth(72);
    g->addWidget(rotulo(GroupBox1, "lblPecas"), 0, 0);
    g->addWidget(AdrockSpinEdit1, 1, 0);

    Edit2 = nomeado(new QLineEdit(GroupBox1), "Edit2");
    Edit2->setFont(fonte(GroupBox1, 16));
    Edit2->setMinimumWidth(72);
    SpeedButton1 = nomeado(new QToolButton(GroupBox1), "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButton1->setFixedSize(34, 34);
    auto* produto = new QHBoxLayout;
    produto->addWidget(Edit2, 1);
    produto->addWidget(SpeedButton1);
    g->addWidget(rotulo(GroupBox1, "lblProduto"), 0, 1);
    g->addLayout(produto, 1, 1);

    Checkbox_Data = nomeado(new QCheckBox(GroupBox1), "Checkbox_Data");
    lblDataImpressao = rotulo(GroupBox1, "lblDataImpressao");
    lblDataImpressao->setBuddy(Checkbox_Data);  // "&D" underlines and focuses the box
    // Minimum lets the caption grow but never shrink below its text, so the check box and its
    // caption stay readable in the packed row.
    lblDataImpressao->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    cbDataFixa = nomeado(new QCheckBox(GroupBox1), "cbDataFixa");
    lblFixar = rotulo(GroupBox1, "lblFixar");
    lblFixar->setBuddy(cbDataFixa);
    lblFixar->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    auto* data = new QHBoxLayout;
    data->setSpacing(2);
    data->addWidget(Checkbox_Data);
    data->addWidget(lblDataImpressao);
    data->addSpacing(8);
    data->addWidget(cbDataFixa);
    data->addWidget(lblFixar);
    // The trailing stretch keeps both check boxes and their captions packed at the left of column
    // 2.
    data->addStretch();
    AdrockDateTimeEdit1 = nomeado(new QDateEdit(GroupBox1), "AdrockDateTimeEdit1");
    AdrockDateTimeEdit1->setDisplayFormat("dd/MM/yyyy");
    AdrockDateTimeEdit1->setFont(fonte(GroupBox1, 16));
    AdrockDateTimeEdit1->setButtonSymbols(QAbstractSpinBox::NoButtons);
    AdrockDateTimeEdit1->setMinimumWidth(150);
    AdrockDateTimeEdit1->setEnabled(false);  // enabled only while Checkbox_Data is checked
    g->addLayout(data, 0, 2);
    g->addWidget(AdrockDateTimeEdit1, 1, 2);

    Label5 = rotulo(GroupBox1, "Label5");
    Label5->setFont(fonte(GroupBox1, 24));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setMinimumHeight(44);
    QPalette azul = Label5->palette();
    azul.setColor(QPalette::WindowText, QColor(0, 0, 160));
    Label5->setPalette(azul);
    Label5->setWordWrap(true);
    // Label5 spans row 2 across all three columns. It wraps words, so a long text grows the row
    // down instead of widening the group.
    g->addWidget(Label5, 2, 0, 1, 3);
    // Column 1, which holds the product field and its button, takes the spare width.
    g->setColumnStretch(1, 1);

    GroupBox2 = nomeado(new QGroupBox(GroupBox1), "GroupBox2");
    GroupBox2->setFixedWidth(132);
    auto* t = new QGridLayout(GroupBox2);
    t->setVerticalSpacing(0);
    t->setContentsMargins(4, 2, 4, 2);
    // Row counter shared by reference with valorTara and bumped once more for the industrial
    // panel. This gives Embalagem row 0, Plastico 1, the panel 2, Individual 3, Coletiva 4,
    // Carretilha 5 and Gancheira 6.
    int linha = 0;
    // Adds a caption in column 0 and a right-aligned "0.000" value in column 1 on the current row,
    // moves to the next row and returns the value label.
    const auto valorTara = [&](const char* titulo, const char* nome) {
        auto* v = rotulo(GroupBox2, nome);
        v->setText("0.000");
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        t->addWidget(rotulo(GroupBox2, titulo), linha, 0);
        t->addWidget(v, linha++, 1);
        return v;
    };
    lblEmbalagem = valorTara("lblTituloEmbalagem", "lblEmbalagem");
    lblPlastico = valorTara("lblTituloPlastico", "lblPlastico");
    // Starts hidden, and its row is reserved anyway, so showing it pushes the four taras below it
    // down inside the fixed-width box.
    pnlTaraRecipienteIndustrial = nomeado(new QFrame(GroupBox2), "pnlTaraRecipienteIndustrial");
    pnlTaraRecipienteIndustrial->setVisible(false);
    auto* r = new QGridLayout(pnlTaraRecipienteIndustrial);
    r->setContentsMargins(0, 0, 0, 0);
    cmbRecipienteIndustrial = nomeado(new QComboBox(pnlTaraRecipienteIndustrial), "cmbRecipienteIndustrial");
    lblTaraRecipiente = rotulo(pnlTaraRecipienteIndustrial, "lblTaraRecipiente");
    edtVaras = nomeado(new ui::TNumEdit(pnlTaraRecipienteIndustrial), "edtVaras");
    // Zero decimals means whole counts only.
    edtVaras->setDecimals(0);
    lblTaraVara = rotulo(pnlTaraRecipienteIndustrial, "lblTaraVara");
    r->addWidget(rotulo(pnlTaraRecipienteIndustrial, "lblTituloRecipiente"), 0, 0);
    r->addWidget(cmbRecipienteIndustrial, 0, 1);
    r->addWidget(lblTaraRecipiente, 0, 2);
    r->addWidget(rotulo(pnlTaraRecipienteIndustrial, "lblTituloVara"), 1, 0);
    r->addWidget(edtVaras, 1, 1);
    r->addWidget(lblTaraVara, 1, 2);
    t->addWidget(pnlTaraRecipienteIndustrial, linha++, 0, 1, 2);
    lblIndividual = valorTara("lblTituloIndividual", "lblIndividual");
    lblColetiva = valorTara("lblTituloColetiva", "lblColetiva");
    lblCarretilha = valorTara("lblTituloCarretilha", "lblCarretilha");
    lblGancheira = valorTara("lblTituloGancheira", "lblGancheira");
    h->addWidget(GroupBox2);
}

void TF_ImpressaoEtiquetas::criaPainelLoteAbate()
{
    pnlLoteAbate = nomeado(new QFrame(this), "pnlLoteAbate");
    pnlLoteAbate->setFrameShape(QFrame::StyledPanel);
    pnlLoteAbate->setFixedHeight(120);
    // Starts hidden; criaComponentes still gives it its place in the centre stack.
    pnlLoteAbate->setVisible(false);
    auto* h = new QHBoxLayout(pnlLoteAbate);
    auto* v = new QVBoxLayout;
    v->addWidget(rotulo(pnlLoteAbate, "lblLoteAbate"));
    DBCtrlGrid3 = grade(pnlLoteAbate, "DBCtrlGrid3", 2);
    // Overrides grade's NoEditTriggers, so this two-column grid accepts editing by any trigger.
    DBCtrlGrid3->setEditTriggers(QAbstractItemView::AllEditTriggers);
    DBCtrlGrid3->horizontalHeader()->setStretchLastSection(true);
    v->addWidget(DBCtrlGrid3, 1);
    h->addLayout(v, 1);
    b_confirmaLote = nomeado(new QPushButton(pnlLoteAbate), "b_confirmaLote");
    b_confirmaLote->setMinimumHeight(40);
    // Turning off auto-default keeps focus from making this an auto-default button, so Enter in a
    // dialog does not press it. b_pallet, b_reabrirpallet and BitBtn3 are set the same way.
    b_confirmaLote->setAutoDefault(false);
    h->addWidget(b_confirmaLote);
}

void TF_ImpressaoEtiquetas::criaPainelPesos()
{
    PnlPesos = nomeado(new QFrame(this), "PnlPesos");
    PnlPesos->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(PnlPesos);
    v->setContentsMargins(6, 4, 6, 4);

    // The three weights across the panel, the standard weight entry under the gross weight.
    auto* pesos = new QGridLayout;
    pesos->setVerticalSpacing(1);
    pesos->setHorizontalSpacing(6);
    lblPesoBruto = valorPeso(PnlPesos, "lblPesoBruto");
    lblTara = valorPeso(PnlPesos, "lblTara");
    lblPesoLiq = valorPeso(PnlPesos, "lblPesoLiq");
    ndtPesoPadrao = nomeado(new ui::TNumEdit(PnlPesos), "ndtPesoPadrao");
    // Three decimals, the same format as the "0.000" weight values.
    ndtPesoPadrao->setDecimals(3);
    ndtPesoPadrao->setAlignment(Qt::AlignRight);
    ndtPesoPadrao->setFont(fonte(PnlPesos, 22));
    // Starts hidden, so the gross weight value shows until the entry replaces it.
    ndtPesoPadrao->setVisible(false);
    const char* titulos[] = {"lblTituloPesoBruto", "lblTituloTara", "lblTituloPesoLiq"};
    const char* unidades[] = {"lblUnidadePesoBruto", "lblUnidadeTara", "lblUnidadePesoLiq"};
    QLabel* valores[] = {lblPesoBruto, lblTara, lblPesoLiq};
    for (int i = 0; i < 3; ++i) {
        // The caption, and the unit at the right of the caption's line, above the value's end.
        auto* titulo = rotulo(PnlPesos, titulos[i]);
        titulo->setFont(fonte(PnlPesos, 10));
        auto* unidade = rotulo(PnlPesos, unidades[i]);
        unidade->setText("kg");
        unidade->setFont(fonte(PnlPesos, 11));
        // The unit is aligned right and to the bottom of the caption line, so it sits just above
        // the right end of the value.
        unidade->setAlignment(Qt::AlignRight | Qt::AlignBottom);
        auto* linhaTitulo = new QHBoxLayout;
        linhaTitulo->addWidget(titulo, 1);
        linhaTitulo->addWidget(unidade);
        pesos->addLayout(linhaTitulo, 0, i);
        pesos->addWidget(valores[i], 1, i);
        // Equal stretch makes the gross, tare and net columns share the panel's width evenly.
        pesos->setColumnStretch(i, 1);
    }
    // Uses the same cell (1, 0) as lblPesoBruto, so both widgets occupy one place.
    pesos->addWidget(ndtPesoPadrao, 1, 0);  // over the gross weight while shown
    v->addLayout(pesos);

    // What the scale says of its weight (stable, moving, zero), and why a stable weight is not
    // confirmed when the scale must return to zero first.
    auto* situacao = new QHBoxLayout;
    situacao->setSpacing(8);
    lblEstadoBalanca = rotulo(PnlPesos, "lblEstadoBalanca");
    lblEstadoBalanca->setFont(fonte(PnlPesos, 11));
    lblEstadoBalanca->setFixedWidth(150);
    // Auto-fill lets a Window colour on this label's palette paint its background. Nothing here
    // sets one, so it shows the default.
    lblEstadoBalanca->setAutoFillBackground(true);
    lblEstadoBalanca->setAlignment(Qt::AlignCenter);
    lblEstadoBalanca->setMargin(2);
    lblAguardaZero = rotulo(PnlPesos, "lblAguardaZero");
    lblAguardaZero->setFont(fonte(PnlPesos, 11));
    lblAguardaZero->setWordWrap(true);
    QPalette vermelho = lblAguardaZero->palette();
    vermelho.setColor(QPalette::WindowText, QColor(190, 0, 0));
    lblAguardaZero->setPalette(vermelho);
    // Hidden at first; when shown, its stretch of 1 lets the wrapped red text take the row's width
    // beside the fixed 150-pixel state label.
    lblAguardaZero->setVisible(false);
    situacao->addWidget(lblEstadoBalanca);
    situacao->addWidget(lblAguardaZero, 1);
    v->addLayout(situacao);

    // The weighing options, then the confirm button with its lamp and the scale switch.
    auto* baixo = new QHBoxLayout;
    auto* opcoes = new QVBoxLayout;
    opcoes->setSpacing(1);
    CheckBox5 = nomeado(new QCheckBox(PnlPesos), "CheckBox5");
    cbPesoPadraoVariavel = nomeado(new QCheckBox(PnlPesos), "cbPesoPadraoVariavel");
    cbPesoPadraoVariavel->setVisible(false);
    CheckBox2 = nomeado(new QCheckBox(PnlPesos), "CheckBox2");
    CheckBox1 = nomeado(new QCheckBox(PnlPesos), "CheckBox1");
    // The list order is the top-to-bottom order of the options.
    for (QCheckBox* c : {CheckBox5, cbPesoPadraoVariavel, CheckBox2, CheckBox1}) opcoes->addWidget(c);
    baixo->addLayout(opcoes);
    // The stretch pushes b_Liga, LedConfirma and BitBtn3 to the right edge, in that order from
    // left to right.
    baixo->addStretch();
    LedConfirma = nomeado(new ui::Lampada(QColor(0, 220, 0), PnlPesos), "LedConfirma");
    b_Liga = nomeado(new QToolButton(PnlPesos), "b_Liga");
    // b_Liga is a checkable switch that starts hidden.
    b_Liga->setCheckable(true);
    b_Liga->setVisible(false);
    baixo->addWidget(b_Liga);
    baixo->addWidget(LedConfirma);
    BitBtn3 = nomeado(new QPushButton(PnlPesos), "BitBtn3");
    BitBtn3->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    BitBtn3->setIconSize(QSize(32, 32));
    BitBtn3->setMinimumSize(110, 56);
    BitBtn3->setAutoDefault(false);
    baixo->addWidget(BitBtn3);
    v->addLayout(baixo);
    // The last stretch leaves spare height below the controls, so the rows above stay at the top.
    v->addStretch();

    // A child of PnlPesos but never added to its layout, so it floats in its own geometry instead
    // of taking a layout slot.
    pnlEtiquetaExpedida = nomeado(new QFrame(PnlPesos), "pnlEtiquetaExpedida");
    pnlEtiquetaExpedida->setAutoFillBackground(true);
    QPalette verde = pnlEtiquetaExpedida->palette();
    verde.setColor(QPalette::Window, QColor(0, 160, 0));
    verde.setColor(QPalette::WindowText, Qt::white);
    pnlEtiquetaExpedida->setPalette(verde);
    auto* banner = new QVBoxLayout(pnlEtiquetaExpedida);
    lblConfirmaPesagem = rotulo(pnlEtiquetaExpedida, "lblConfirmaPesagem");
    lblConfirmaPesagem->setFont(fonte(PnlPesos, 20));
    lblConfirmaPesagem->setAlignment(Qt::AlignCenter);
    banner->addWidget(lblConfirmaPesagem);
    pnlEtiquetaExpedida->setVisible(false);
    // Once shown, it covers 260 by 90 pixels at the top-left corner of PnlPesos, over the weights.
    pnlEtiquetaExpedida->setGeometry(0, 0, 260, 90);
}

void TF_ImpressaoEtiquetas::criaColunaResumo()
{
    PnlResumo = nomeado(new QFrame(this), "PnlResumo");
    PnlResumo->setFixedWidth(204);
    PnlResumo->setFrameShape(QFrame::StyledPanel);
    auto* v = new QVBoxLayout(PnlResumo);
    v->setContentsMargins(2, 2, 2, 2);
    // Creates pnlNumerosEstacao, which must exist before the next line adds it at the top of the
    // column.
    criaNumerosEstacao();
    v->addWidget(pnlNumerosEstacao);

    // The four columns are box number, weight, time and product.
    gradeResumo = grade(PnlResumo, "gradeResumo", 4);
    gradeResumo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gradeResumo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);  // its width is counted in the column's
    QFont pequena = gradeResumo->font();
    pequena.setPointSize(8);
    gradeResumo->setFont(pequena);
    gradeResumo->horizontalHeader()->setFont(pequena);
    // A minimum of 20 lets the fixed columns narrow to what ajustaColunasResumo measures, below
    // the header's default minimum.
    gradeResumo->horizontalHeader()->setMinimumSectionSize(20);
    // Box number, weight and time as wide as what they show (ajustaColunasResumo), the product
    // in the rest.
    for (int c = 0; c < 3; ++c) gradeResumo->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    gradeResumo->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    v->addWidget(gradeResumo, 1);

    pnlResumoLote = nomeado(new QFrame(PnlResumo), "pnlResumoLote");
    pnlResumoLote->setVisible(false);
    auto* vl = new QVBoxLayout(pnlResumoLote);
    vl->setContentsMargins(0, 0, 0, 0);
    gradeResumoLote = grade(pnlResumoLote, "gradeResumoLote", 2);
    // The lot summary can grow to at most 100 pixels, so gradeResumo above keeps the column's
    // spare height.
    gradeResumoLote->setMaximumHeight(100);
    vl->addWidget(gradeResumoLote);
    v->addWidget(pnlResumoLote);

    PnlPallet = nomeado(new QFrame(PnlResumo), "PnlPallet");
    PnlPallet->setFrameShape(QFrame::StyledPanel);
    PnlPallet->setVisible(false);
    auto* p = new QGridLayout(PnlPallet);
    lblPalletProgramado = rotulo(PnlPallet, "lblPalletProgramado");
    lblPalletProduzido = rotulo(PnlPallet, "lblPalletProduzido");
    lblPalletSaldo = rotulo(PnlPallet, "lblPalletSaldo");
    lb_UndProgramado = rotulo(PnlPallet, "lb_UndProgramado");
    lb_UndProduzido = rotulo(PnlPallet, "lb_UndProduzido");
    lb_UndSaldo = rotulo(PnlPallet, "lb_UndSaldo");
    // The three unit labels are set to "Cx" here.
    for (QLabel* l : {lb_UndProgramado, lb_UndProduzido, lb_UndSaldo}) l->setText("Cx");
    lb_Pallet = rotulo(PnlPallet, "lb_Pallet");
    // Rows 0 to 2 are caption, value and unit; row 3 shows the pallet in columns 0 and 1 only.
    p->addWidget(rotulo(PnlPallet, "lblTituloProgramado"), 0, 0);
    p->addWidget(lblPalletProgramado, 0, 1);
    p->addWidget(lb_UndProgramado, 0, 2);
    p->addWidget(rotulo(PnlPallet, "lblTituloProduzido"), 1, 0);
    p->addWidget(lblPalletProduzido, 1, 1);
    p->addWidget(lb_UndProduzido, 1, 2);
    p->addWidget(rotulo(PnlPallet, "lblTituloSaldo"), 2, 0);
    p->addWidget(lblPalletSaldo, 2, 1);
    p->addWidget(lb_UndSaldo, 2, 2);
    p->addWidget(rotulo(PnlPallet, "lblTituloPallet"), 3, 0);
    p->addWidget(lb_Pallet, 3, 1);
    b_pallet = nomeado(new QPushButton(PnlPallet), "b_pallet");
    b_reabrirpallet = nomeado(new QPushButton(PnlPallet), "b_reabrirpallet");
    for (QPushButton* b : {b_pallet, b_reabrirpallet}) b->setAutoDefault(false);
    // Both pallet buttons span all three columns, one under the other.
    p->addWidget(b_pallet, 4, 0, 1, 3);
    p->addWidget(b_reabrirpallet, 5, 0, 1, 3);
    v->addWidget(PnlPallet);

    previaEtiqueta = nomeado(new ui::PreviaEtiqueta(PnlResumo), "previaEtiqueta");
    // The label preview is fixed at 160 by 240, centred in the 204-pixel column under the pallet
    // panel.
    previaEtiqueta->setFixedSize(160, 240);
    v->addWidget(previaEtiqueta, 0, Qt::AlignHCenter);
}

void TF_ImpressaoEtiquetas::criaBarraInferior()
{
    ToolBar2 = nomeado(new QFrame(this), "ToolBar2");
    ToolBar2->setFrameShape(QFrame::StyledPanel);
    auto* h = new QHBoxLayout(ToolBar2);
    h->setContentsMargins(0, 1, 0, 1);
    // Zero spacing and zero side margins put the buttons edge to edge across the bar.
    h->setSpacing(0);
    B_Producao = botaoBarra(ToolBar2, "B_Producao", QStyle::SP_MediaPlay);
    btnProduto = botaoBarra(ToolBar2, "btnProduto", QStyle::SP_FileDialogContentsView);
    B_UltimaEtiqueta = botaoBarra(ToolBar2, "B_UltimaEtiqueta", QStyle::SP_BrowserReload);
    B_SegundaVia = botaoBarra(ToolBar2, "B_SegundaVia", QStyle::SP_FileDialogNewFolder);
    B_Estorno = botaoBarra(ToolBar2, "B_Estorno", QStyle::SP_DialogDiscardButton);
    b_EstornaUltimaEtiqueta = botaoBarra(ToolBar2, "b_EstornaUltimaEtiqueta", QStyle::SP_TrashIcon);
    B_Tara = botaoBarra(ToolBar2, "B_Tara", QStyle::SP_ArrowDown);
    B_Lote = botaoBarra(ToolBar2, "B_Lote", QStyle::SP_FileDialogListView);
    // The list order is the left-to-right order of the buttons.
    for (QToolButton* b : {B_Producao, btnProduto, B_UltimaEtiqueta, B_SegundaVia, B_Estorno, b_EstornaUltimaEtiqueta,
                           B_Tara, B_Lote})
        h->addWidget(b);
    // The stretch pushes pnlParar to the far right.
    h->addStretch();
    pnlParar = nomeado(new QFrame(ToolBar2), "pnlParar");
    auto* hp = new QHBoxLayout(pnlParar);
    hp->setContentsMargins(0, 0, 0, 0);
    b_parar = botaoBarra(pnlParar, "b_parar", QStyle::SP_MediaStop);
    hp->addWidget(b_parar);
    // b_parar lives inside pnlParar, so showing or hiding that frame shows or hides the stop
    // button with it.
    pnlParar->setVisible(false);
    h->addWidget(pnlParar);
}

}  // namespace zelor::production
