// The box-number dialog itself: its controls, keys and focus, the kind of entry (box, pre-label or
// product), the reason panels of a reversal and of a second copy with their searches, and OK and
// Cancel. Finding the box lives in DetalheLocalizacao.cpp, the serial scanner in
// DetalheLeitorSerial.cpp.
#include "production/correcoes/TF_ImpressaoEtiquetasDetalhe.h"

#include "core/Traducao.h"
#include "db/U_ZELOR.h"
#include "devices/PortasDispositivos.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/Lampada.h"
#include "ui/SoundPlayer.h"
#include "ui/VariantText.h"
#include "ui/Texto.h"

#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>

namespace zelor::production {

namespace {

// Search statement for reversal reasons. Its code column is what pesquisa returns and
// btnMotivoEstornoClick writes into edtMotivoEstorno.
const char* const kPesquisaMotivoEstorno =
    "SELECT /*PRG# 4903*/ M.ID_MOTIVO_ESTORNO \"Código\", M.DESCRICAO \"Descrição\" FROM ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO M ";
const char* const kPesquisaMotivoSegundaVia =
    "SELECT /*PRG# 4903*/ M.ID_MOTIVO_SEGUNDA_VIA \"Código\", M.DESCRICAO \"Descrição\" FROM ZELOR_PCP.MOTIVO_SEGUNDA_VIA M ";
// Product search used by SpeedButton5 and by F3 in Edit2 while that edit is editable.
const char* const kPesquisaProduto =
    "SELECT /*PRG# 4903*/ p.codigo_produto \"Código\", p.descricao \"Descrição\" FROM zelor_ven.produto p ";

using ui::texto;

// Read-only fields look the same in white; a grey one is also out of the tab order.
void campo(QLineEdit* e, bool editavel, bool branco)
{
    e->setReadOnly(!editavel);
    QPalette p = e->palette();
    // The background is white, or the style's standard button colour for a greyed field.
    p.setColor(QPalette::Base, branco ? QColor(Qt::white) : e->style()->standardPalette().color(QPalette::Button));
    e->setPalette(p);
}

bool focoInterno(QEvent* event)
{
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // Focus lost because the window was deactivated or a popup opened does not count. Switching
    // windows or opening a search therefore does not fire the exit lookups.
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

TF_ImpressaoEtiquetasDetalhe::TF_ImpressaoEtiquetasDetalhe(TF_ImpressaoEtiquetas& tela) : ui::TFilter5(&tela), tela_(tela)
{
    setObjectName("F_ImpressaoEtiquetasDetalhe");
    setWindowTitle(texto("Informe o Número da Etiqueta...."));
    // The queries are prepared before the controls are built. The company and sound file are read
    // afterwards.
    preparaConsultas();
    criaComponentes();
    // Creation: the second copy's origin, the session's company, the normal reversal.
    const db::Variant empresa = U_ZELOR::EmpresaAtual();
    // A null session company becomes 0.
    empresaLinha = static_cast<int>(empresa.toInteger().value_or(0));
    somOk_ = ui::stationSoundFile(ui::kConfirmationSound);
}

TF_ImpressaoEtiquetasDetalhe::~TF_ImpressaoEtiquetasDetalhe()
{
    // Closing the dialog closes its scanner port; a release without closing does too.
    try {
        // A destructor must not throw, so a failure to close the port is only logged.
        fechaPortaLeitor();
    } catch (const std::exception& e) {
        qWarning("A porta do leitor não pôde ser fechada: %s", e.what());
    }
}

void TF_ImpressaoEtiquetasDetalhe::criaComponentes()
{
    // The texts match keyPressEvent, where F5 clicks OK and F4 clicks Cancel.
    SpeedButton2->setText(texto("<F5> &OK"));
    SpeedButton1->setText(texto("<F4> &Cancel"));
    B_ConfigScanner = new QToolButton(toolbar);
    B_ConfigScanner->setObjectName("B_ConfigScanner");
    B_ConfigScanner->setText(texto("<F8> Configurar"));
    B_ConfigScanner->setAutoRaise(true);
    // The setup button goes into the tool bar's layout at position 2, and that layout is cast to
    // QHBoxLayout.
    static_cast<QHBoxLayout*>(toolbar->layout())->insertWidget(2, B_ConfigScanner);
    connect(B_ConfigScanner, &QToolButton::clicked, this, [this] { ui::guarded([this] { B_ConfigScannerClick(); }); });

    auto* grade = new QGridLayout;
    int r = 0;
    grade->addWidget(new QLabel(texto("Forma de Entrada"), this), r, 0);
    AdrockRadioButton1 = new QRadioButton(texto("Leitor"), this);
    AdrockRadioButton2 = new QRadioButton(texto("Manual"), this);
    // Auto-exclusion is off, so FormShow can set or clear both buttons by hand. Exclusion on a
    // click is done in the handler below.
    for (QRadioButton* b : {AdrockRadioButton1, AdrockRadioButton2}) b->setAutoExclusive(false);
    AdrockRadioButton1->setObjectName("AdrockRadioButton1");
    AdrockRadioButton2->setObjectName("AdrockRadioButton2");
    AdrockRadioButton1->setChecked(true);
    grade->addWidget(AdrockRadioButton1, r, 1);
    grade->addWidget(AdrockRadioButton2, r++, 2);

    // Builds one entry row: a check box choosing the kind of entry, its edit and a "..." search
    // button, placed in columns 0 to 2 of the given grid.
    auto linhaEntrada = [&](QCheckBox*& caixa, const QString& rotulo, QLineEdit*& edit, QToolButton*& busca, QWidget* pai,
                            QGridLayout* g, int linha) {
        caixa = new QCheckBox(rotulo, pai);
        edit = new QLineEdit(pai);
        busca = new QToolButton(pai);
        busca->setText("...");
        g->addWidget(caixa, linha, 0);
        g->addWidget(edit, linha, 1);
        g->addWidget(busca, linha, 2);
    };
    linhaEntrada(CheckBox1, texto("Etiqueta"), Edit1, SpeedButton4, this, grade, r++);
    CheckBox1->setChecked(true);
    Edit1->setObjectName("Edit1");

    pnlPreEtiqueta = new QFrame(this);
    auto* gPre = new QGridLayout(pnlPreEtiqueta);
    gPre->setContentsMargins(0, 0, 0, 0);
    // The pre-label row lives in its own frame. FormShow shows it only when pre-weighing or the
    // automated conveyor is in use.
    linhaEntrada(CheckBox3, texto("Pré-Etiqueta"), Edit4, SpeedButton3, pnlPreEtiqueta, gPre, 0);
    Edit4->setObjectName("Edit4");
    pnlPreEtiqueta->hide();
    grade->addWidget(pnlPreEtiqueta, r++, 0, 1, 3);

    pnlProduto = new QFrame(this);
    auto* gProd = new QGridLayout(pnlProduto);
    gProd->setContentsMargins(0, 0, 0, 0);
    linhaEntrada(CheckBox2, texto("Produto"), Edit2, SpeedButton5, pnlProduto, gProd, 0);
    Edit2->setObjectName("Edit2");
    Label1 = new QLabel(pnlProduto);
    gProd->addWidget(Label1, 1, 1, 1, 2);
    grade->addWidget(pnlProduto, r++, 0, 1, 3);

    // One validator is shared by both reason edits and the product edit. It accepts 0 to 15
    // digits, so the field can be left empty.
    const auto soDigitos = new QRegularExpressionValidator(QRegularExpression("[0-9]{0,15}"), this);
    auto painelMotivo = [&](QFrame*& painel, const QString& rotulo, QLineEdit*& edit, QToolButton*& busca, QLabel*& descricao) {
        painel = new QFrame(this);
        auto* g = new QGridLayout(painel);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(new QLabel(rotulo, painel), 0, 0);
        edit = new QLineEdit(painel);
        edit->setValidator(soDigitos);
        busca = new QToolButton(painel);
        busca->setText("...");
        descricao = new QLabel(painel);
        g->addWidget(edit, 0, 1);
        g->addWidget(busca, 0, 2);
        g->addWidget(descricao, 1, 1, 1, 2);
        grade->addWidget(painel, r++, 0, 1, 3);
    };
    painelMotivo(pnlMotivoEstorno, texto("Motivo Estorno"), edtMotivoEstorno, btnMotivoEstorno, lblMotivoEstorno);
    edtMotivoEstorno->setObjectName("edtMotivoEstorno");
    // The second-copy panel names its widgets Edit3, SpeedButton6 and Label21.
    painelMotivo(pnlMotivoSegundaVia, texto("Motivo"), Edit3, SpeedButton6, Label21);
    Edit3->setObjectName("Edit3");
    Edit2->setValidator(soDigitos);
    body->addLayout(grade);

    auto* detalhes = new QGroupBox(texto("Detalhes da Etiqueta"), this);
    auto* gd = new QGridLayout(detalhes);
    int d = 0;
    auto detalhe = [&](const QString& rotulo, QLabel*& valor) {
        gd->addWidget(new QLabel(rotulo, detalhes), d, 0);
        valor = new QLabel(detalhes);
        gd->addWidget(valor, d++, 1);
    };
    detalhe(texto("Produto"), Label4);
    detalhe(texto("Lote"), Label18);
    detalhe(texto("Data de Produção"), Label6);
    detalhe(texto("Quantidade"), Label8);
    detalhe(texto("Número de Série"), Label10);
    detalhe(texto("Peso Bruto"), Label14);
    detalhe(texto("Tara"), Label15);
    detalhe(texto("Peso Líquido"), Label16);
    detalhe(texto("Usuário"), Label20);
    pnlIDPreEtiqueta = new QFrame(detalhes);
    auto* gId = new QHBoxLayout(pnlIDPreEtiqueta);
    gId->setContentsMargins(0, 0, 0, 0);
    gId->addWidget(new QLabel(texto("ID Pré-Etiqueta"), pnlIDPreEtiqueta));
    Label33 = new QLabel(pnlIDPreEtiqueta);
    gId->addWidget(Label33);
    pnlIDPreEtiqueta->hide();
    gd->addWidget(pnlIDPreEtiqueta, d++, 0, 1, 2);
    ComLed3 = new ui::Lampada(QColor(0, 200, 0), detalhes);
    gd->addWidget(ComLed3, d++, 1, Qt::AlignRight);
    body->addWidget(detalhes);

    // Connects a button to a member function that runs inside ui::guarded.
    auto clique = [this](QAbstractButton* b, void (TF_ImpressaoEtiquetasDetalhe::*f)()) {
        connect(b, &QAbstractButton::clicked, this, [this, f] { ui::guarded([this, f] { (this->*f)(); }); });
    };
    // The two ways of input exclude each other; a click on either selects it.
    for (QRadioButton* b : {AdrockRadioButton1, AdrockRadioButton2}) {
        connect(b, &QRadioButton::clicked, this, [this, b] {
            AdrockRadioButton1->setChecked(b == AdrockRadioButton1);
            AdrockRadioButton2->setChecked(b == AdrockRadioButton2);
            ui::guarded([this, b] { b == AdrockRadioButton1 ? AdrockRadioButton1Click() : AdrockRadioButton2Click(); });
        });
    }
    clique(CheckBox1, &TF_ImpressaoEtiquetasDetalhe::CheckBox1Click);
    clique(CheckBox2, &TF_ImpressaoEtiquetasDetalhe::CheckBox2Click);
    clique(CheckBox3, &TF_ImpressaoEtiquetasDetalhe::CheckBox3Click);
    // The search buttons of both the box and pre-label rows run the same lookup as leaving either
    // edit.
    clique(SpeedButton4, &TF_ImpressaoEtiquetasDetalhe::Edit1Exit);
    clique(SpeedButton3, &TF_ImpressaoEtiquetasDetalhe::Edit1Exit);
    clique(SpeedButton5, &TF_ImpressaoEtiquetasDetalhe::SpeedButton5Click);
    clique(btnMotivoEstorno, &TF_ImpressaoEtiquetasDetalhe::btnMotivoEstornoClick);
    clique(SpeedButton6, &TF_ImpressaoEtiquetasDetalhe::SpeedButton6Click);
    // A box shown belongs to the entry that found it: any change of the entry takes OK back.
    for (QLineEdit* e : {Edit1, Edit4, Edit2}) {
        connect(e, &QLineEdit::textChanged, this, [this] {
            encontrada_.reset();
            SpeedButton2->setEnabled(false);
        });
    }
    // One filter covers these five edits: focus-out runs their lookups and F3 opens their
    // searches.
    for (QLineEdit* e : {Edit1, Edit4, Edit2, edtMotivoEstorno, Edit3}) e->installEventFilter(this);
}

bool TF_ImpressaoEtiquetasDetalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && focoInterno(event)) {
        // Both the box and the pre-label entries go through Edit1Exit.
        if (watched == Edit1 || watched == Edit4) ui::guarded([this] { Edit1Exit(); });
        else if (watched == edtMotivoEstorno) ui::guarded([this] { edtMotivoEstornoExit(); });
        else if (watched == Edit3) ui::guarded([this] { Edit3Exit(); });
        else if (watched == Edit2) ui::guarded([this] { Edit2Exit(); });
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (watched == edtMotivoEstorno) {
            ui::guarded([this] { btnMotivoEstornoClick(); });
            // Returning true consumes F3 so the edit does not receive it as well.
            return true;
        }
        if (watched == Edit3) {
            ui::guarded([this] { SpeedButton6Click(); });
            return true;
        }
        // F3 searches products only while Edit2 is editable, that is, in product mode.
        if (watched == Edit2 && !Edit2->isReadOnly()) {
            ui::guarded([this] { SpeedButton5Click(); });
            return true;
        }
    }
    return ui::TFilter5::eventFilter(watched, event);
}

void TF_ImpressaoEtiquetasDetalhe::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F5:
        // F5 respects the disabled OK, just as a mouse click would.
        if (SpeedButton2->isEnabled()) SpeedButton2->click();
        return;
    case Qt::Key_F4:
        SpeedButton1->click();
        return;
    case Qt::Key_F9:
        ui::guarded([this] { Edit1Exit(); });
        return;
    case Qt::Key_F8:
        // F8 is the scanner setup of the tool bar; OK stays on F5 with its own checks.
        ui::guarded([this] { B_ConfigScannerClick(); });
        return;
    default:
        ui::TFilter5::keyPressEvent(event);
    }
}

void TF_ImpressaoEtiquetasDetalhe::showEvent(QShowEvent* event)
{
    ui::TFilter5::showEvent(event);
    // FormShow runs after the base show, each time the dialog is shown, and resets its state for
    // that showing.
    ui::guarded([this] { FormShow(); });
}

void TF_ImpressaoEtiquetasDetalhe::FormShow()
{
    cancelou = false;
    fechando_ = false;
    // The peripheral settings are read per showing, for this company and this terminal name.
    parametroPeriferico = devices::BuscaParametrizacaoPeriferico(empresaLinha, U_ZELOR::BuscaNomeTerminal());
    // Any origin other than the two named shows neither reason panel, and SpeedButton2Click then
    // checks no reason.
    pnlMotivoEstorno->setVisible(origemChamada == "ESTORNO_PRODUCAO");
    pnlMotivoSegundaVia->setVisible(origemChamada == "NORMAL");
    const db::Variant esteira = tela_.linha("UTILIZA_ESTEIRA_AUTOMATIZADA");
    pnlPreEtiqueta->setVisible(tela_.estado.vUtilizaPrePesagem || esteira.toInteger() == 1);
    const bool serial = parametroPeriferico.TipoLeitor == "S";
    // A terminal without serial ports never opens the scanner port. A serial reader (TipoLeitor
    // "S") opens it here and shows the setup button.
    if (parametroPeriferico.TerminalSemPortaSerial != 0) {
        B_ConfigScanner->hide();
    } else if (serial) {
        abrePortaLeitor();
        B_ConfigScanner->show();
    }
    somHabilitado_ = QFile::exists(somOk_);
    limpaDetalhes();
    // Reader mode is set first, which clears all entries. The branches below then switch to manual
    // when needed.
    AdrockRadioButton1Click();
    // Without a serial reader, the Leitor button is disabled and Manual selected. CheckBox1Click
    // then makes Edit1 editable because manual() is now true.
    if (!serial) {
        if (AdrockRadioButton1->isEnabled()) {
            AdrockRadioButton1->setEnabled(false);
            AdrockRadioButton1->setChecked(false);
            AdrockRadioButton2->setEnabled(true);
            AdrockRadioButton2->setChecked(true);
            AdrockRadioButton2->setFocus();
        }
        CheckBox1Click();
        Edit1->setFocus();
    } else if (AdrockRadioButton1->isEnabled()) {
        AdrockRadioButton1->setChecked(true);
        AdrockRadioButton2->setChecked(false);
        AdrockRadioButton1->setFocus();
    } else if (AdrockRadioButton2->isEnabled()) {
        AdrockRadioButton2->setChecked(true);
        AdrockRadioButton2->setFocus();
        CheckBox1Click();
        Edit1->setFocus();
    }
    // OK starts disabled on every showing, and any later edit of an entry disables it again.
    SpeedButton2->setEnabled(false);
}

bool TF_ImpressaoEtiquetasDetalhe::manual() const
{
    // The check-box handlers change which field is editable only when manual() is true.
    return AdrockRadioButton2->isChecked();
}

void TF_ImpressaoEtiquetasDetalhe::limpaDetalhes()
{
    for (QLabel* l : {Label4, Label18, Label6, Label8, Label10, Label20}) l->clear();
    // Text details are cleared, while the three weights show "0.0".
    for (QLabel* l : {Label14, Label15, Label16}) l->setText("0.0");
}

// Reader mode: the box entry is chosen, the box and pre-label edits are cleared and read-only, the
// product edit is greyed with click-only focus, and product search is off.
void TF_ImpressaoEtiquetasDetalhe::AdrockRadioButton1Click()
{
    CheckBox1->setChecked(true);
    CheckBox2->setChecked(false);
    CheckBox3->setChecked(false);
    for (QLineEdit* e : {Edit1, Edit4}) {
        e->clear();
        campo(e, false, true);
    }
    Edit2->clear();
    campo(Edit2, false, false);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    SpeedButton5->setEnabled(false);
    limpaDetalhes();
}

void TF_ImpressaoEtiquetasDetalhe::AdrockRadioButton2Click()
{
    CheckBox1Click();
    // Product entry is refused while a second copy or a reversal is in progress.
    CheckBox2->setEnabled(!tela_.estado.segunda_via && !tela_.estado.Estorno);
    limpaDetalhes();
    if (isActiveWindow()) Edit1->setFocus();
    CheckBox1Click();
}

void TF_ImpressaoEtiquetasDetalhe::CheckBox1Click()
{
    // The three check boxes are not grouped, so checking one unchecks the others by hand.
    // Unchecking leaves none checked.
    if (CheckBox1->isChecked()) {
        CheckBox2->setChecked(false);
        CheckBox3->setChecked(false);
    }
    if (!manual()) return;
    campo(Edit1, true, true);
    campo(Edit4, false, true);
    Edit4->clear();
    // In box mode the pre-label edit is cleared and the ID Pré-Etiqueta line hidden. The product
    // edit is greyed but keeps its text.
    campo(Edit2, false, false);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    pnlIDPreEtiqueta->hide();
    SpeedButton5->setEnabled(false);
}

void TF_ImpressaoEtiquetasDetalhe::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox3->setChecked(false);
    }
    if (!manual()) return;
    // In product mode the box and pre-label edits are greyed but not cleared, and Edit2 takes tab
    // focus again.
    campo(Edit1, false, false);
    campo(Edit4, false, false);
    campo(Edit2, true, true);
    Edit2->setFocusPolicy(Qt::StrongFocus);
    pnlIDPreEtiqueta->hide();
    SpeedButton5->setEnabled(true);
}

void TF_ImpressaoEtiquetasDetalhe::CheckBox3Click()
{
    if (CheckBox3->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox2->setChecked(false);
    }
    if (!manual()) return;
    // In pre-label mode the box edit is cleared and only Edit4 can be typed into. Unlike the other
    // two modes, the ID Pré-Etiqueta line is left as it is.
    campo(Edit1, false, true);
    Edit1->clear();
    campo(Edit4, true, true);
    campo(Edit2, false, false);
    Edit2->setFocusPolicy(Qt::ClickFocus);
    SpeedButton5->setEnabled(false);
}

void TF_ImpressaoEtiquetasDetalhe::mensagem(const std::string& texto)
{
    // The dialog's messages appear on the main screen's label, not in a box of their own.
    tela_.mensagemRotulo(texto, std::nullopt, true);
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton2Click()
{
    // Without a found box, OK does nothing. F5 reaches this method only through the button.
    if (!encontrada_) return;
    // Returns true after telling the operator and refocusing the edit when the code is not found
    // in the table, that is, when BuscaValor gives null.
    const auto motivoInexistente = [this](QLineEdit* edit, const char* tabela, const char* chave, const std::string& motivo) {
        if (!U_ZELOR::BuscaValor(tabela, chave, chave, db::Variant(motivo)).isNull()) return false;
        mensagem(zelor::tr("O Motivo de Estorno informado(%1) não foi encontrado!", {motivo}));
        edit->setFocus();
        return true;
    };
    if (origemChamada == "ESTORNO_PRODUCAO") {
        // A cancelled label is refused unless its weighing was generated by the automatic process.
        // For example, CANCELADO 1 with PESAGEM_GERADA_PROCESSO_AUTOM 0 is refused.
        if (Q_Etiqueta.isOpen() && !Q_Etiqueta.isEmpty() && Q_Etiqueta.field("CANCELADO").toInteger() == 1 &&
            Q_Etiqueta.field("PESAGEM_GERADA_PROCESSO_AUTOM").toInteger() == 0) {
            mensagem(zelor::tr("Etiqueta está Cancelada!"));
            return;
        }
        const std::string motivo = ui::toStd(edtMotivoEstorno->text().trimmed());
        if (motivo.empty()) {
            mensagem(zelor::tr("É necessário informar o motivo do Estorno!"));
            edtMotivoEstorno->setFocus();
            return;
        }
        if (motivoInexistente(edtMotivoEstorno, "ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO", "ID_MOTIVO_ESTORNO", motivo)) return;
    } else if (origemChamada == "NORMAL") {
        const std::string motivo = ui::toStd(Edit3->text().trimmed());
        if (motivo.empty()) {
            mensagem(zelor::tr("É necessário informar o motivo!"));
            Edit3->setFocus();
            return;
        }
        if (motivoInexistente(Edit3, "ZELOR_PCP.MOTIVO_SEGUNDA_VIA", "ID_MOTIVO_SEGUNDA_VIA", motivo)) return;
    }
    // OK closes without one more lookup from the focus leaving the entry.
    fechando_ = true;
    accept();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton1Click()
{
    // The flag is set before the base handler closes the dialog.
    cancelou = true;
    ui::TFilter5::SpeedButton1Click();
}

void TF_ImpressaoEtiquetasDetalhe::reject()
{
    // Esc and the window's close button also count as a cancel.
    cancelou = true;
    ui::TFilter5::reject();
}

void TF_ImpressaoEtiquetasDetalhe::done(int resultado)
{
    // Every way of closing passes here, so the scanner port is closed before the result is set.
    // Being guarded, a failure does not stop the dialog from closing.
    ui::guarded([this] { fechaPortaLeitor(); });
    ui::TFilter5::done(resultado);
}

void TF_ImpressaoEtiquetasDetalhe::edtMotivoEstornoExit()
{
    const db::Variant d = U_ZELOR::BuscaValor("ZELOR_PCP.MOTIVO_ESTORNO_PRODUCAO", "DESCRICAO", "ID_MOTIVO_ESTORNO",
                                              db::Variant(ui::toStd(edtMotivoEstorno->text().trimmed())));
    // The label shows whatever BuscaValor returned for the typed code.
    lblMotivoEstorno->setText(ui::toQString(d));
}

void TF_ImpressaoEtiquetasDetalhe::Edit3Exit()
{
    const db::Variant d = U_ZELOR::BuscaValor("ZELOR_PCP.MOTIVO_SEGUNDA_VIA", "DESCRICAO", "ID_MOTIVO_SEGUNDA_VIA",
                                              db::Variant(ui::toStd(Edit3->text().trimmed())));
    Label21->setText(ui::toQString(d));
}

void TF_ImpressaoEtiquetasDetalhe::Edit2Exit()
{
    // An empty, read-only Edit2 (any mode but product) skips the lookup.
    if (Edit2->text().trimmed().isEmpty() && Edit2->isReadOnly()) return;
    const db::Variant d = U_ZELOR::BuscaValor("ZELOR_VEN.PRODUTO", "DESCRICAO", "CODIGO_PRODUTO",
                                              db::Variant(ui::toStd(Edit2->text().trimmed())));
    Label1->setText(ui::toQString(d));
}

QString TF_ImpressaoEtiquetasDetalhe::pesquisa(const QString& sql)
{
    const db::Variant codigo =
        dialogs::F_PesquisaGlobal5()->Open(sql, 1, QString(), dialogs::TF_PesquisaGlobal5::pgStyle::pgWordSearch, 3, 2);
    // A null result from the search means nothing was chosen. The empty QString then makes the
    // callers leave their field untouched.
    return codigo.isNull() ? QString() : ui::toQString(codigo);
}

void TF_ImpressaoEtiquetasDetalhe::btnMotivoEstornoClick()
{
    const QString codigo = pesquisa(kPesquisaMotivoEstorno);
    if (codigo.isEmpty()) return;
    edtMotivoEstorno->setText(codigo);
    edtMotivoEstornoExit();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton6Click()
{
    const QString codigo = pesquisa(kPesquisaMotivoSegundaVia);
    if (codigo.isEmpty()) return;
    Edit3->setText(codigo);
    Edit3Exit();
}

void TF_ImpressaoEtiquetasDetalhe::SpeedButton5Click()
{
    const QString codigo = pesquisa(kPesquisaProduto);
    if (codigo.isEmpty()) return;
    Edit2->setText(codigo);
    Edit2Exit();
    // Choosing a product fills its description and then runs the box lookup for that product right
    // away.
    Edit1Exit();
}

}  // namespace zelor::production
