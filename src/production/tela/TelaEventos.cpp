// The production screen's events: the key map (the screen sees every key before the focused
// control), the controls' own events wired to their handlers, and the timers.
#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "ui/Guarded.h"
#include "ui/TNumEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace zelor::production {

namespace {

// A field's own events (entering, leaving, keys, clicks on a caption) handed to a function; the
// screen's key map sees keys first, through the application-wide filter of the base form.
class FiltroCampo : public QObject {
public:
    using Tratador = std::function<bool(QEvent*)>;
    FiltroCampo(QObject* campo, Tratador tratador) : QObject(campo), tratador_(std::move(tratador))
    {
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        bool consumido = false;
        ui::guarded([&] { consumido = tratador_(event); });
        return consumido;
    }

private:
    Tratador tratador_;
};

// Entering and leaving a field among the screen's controls; focus that moves to or from another
// window (a dialog, a list's popup) is neither.
bool focoInterno(QEvent* event)
{
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void aoEntrar(QWidget* campo, std::function<void()> f)
{
    new FiltroCampo(campo, [f = std::move(f)](QEvent* e) {
        if (e->type() == QEvent::FocusIn && focoInterno(e)) f();
        return false;
    });
}

void aoSair(QWidget* campo, std::function<void()> f)
{
    new FiltroCampo(campo, [f = std::move(f)](QEvent* e) {
        if (e->type() == QEvent::FocusOut && focoInterno(e)) f();
        return false;
    });
}

void aoClicar(QLabel* rotulo, std::function<void()> f)
{
    new FiltroCampo(rotulo, [f = std::move(f)](QEvent* e) {
        if (e->type() == QEvent::MouseButtonRelease) f();
        return false;
    });
}

bool podeFocar(const QWidget* w)
{
    return w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

bool eEnter(int tecla)
{
    return tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

}  // namespace

void TF_ImpressaoEtiquetas::ligaEventos()
{
    const auto clique = [this](QAbstractButton* b, void (TF_ImpressaoEtiquetas::*handler)()) {
        connect(b, &QAbstractButton::clicked, this, [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); });
    };
    clique(B_Producao, &TF_ImpressaoEtiquetas::B_ProducaoClick);
    clique(btnProduto, &TF_ImpressaoEtiquetas::btnProdutoClick);
    clique(B_UltimaEtiqueta, &TF_ImpressaoEtiquetas::B_UltimaEtiquetaClick);
    clique(B_SegundaVia, &TF_ImpressaoEtiquetas::B_SegundaViaClick);
    clique(B_Estorno, &TF_ImpressaoEtiquetas::B_EstornoClick);
    clique(b_EstornaUltimaEtiqueta, &TF_ImpressaoEtiquetas::b_EstornaUltimaEtiquetaClick);
    clique(B_Tara, &TF_ImpressaoEtiquetas::B_TaraClick);
    clique(B_Lote, &TF_ImpressaoEtiquetas::B_LoteClick);
    clique(b_parar, &TF_ImpressaoEtiquetas::b_pararClick);
    clique(btnLerPreEtiqueta, &TF_ImpressaoEtiquetas::btnLerPreEtiquetaClick);
    clique(B_SaldoProducao, &TF_ImpressaoEtiquetas::B_SaldoProducaoClick);
    clique(btnEtqPallet, &TF_ImpressaoEtiquetas::btnEtqPalletClick);
    clique(btnCarregarGRF, &TF_ImpressaoEtiquetas::btnCarregarGRFClick);
    clique(BitBtn3, &TF_ImpressaoEtiquetas::BitBtn31Click);
    clique(b_pallet, &TF_ImpressaoEtiquetas::b_palletClick);
    clique(b_reabrirpallet, &TF_ImpressaoEtiquetas::b_reabrirpalletClick);
    clique(b_confirmaLote, &TF_ImpressaoEtiquetas::b_confirmaLoteClick);
    clique(SpeedButton1, &TF_ImpressaoEtiquetas::SpeedButton1Click);

    const auto guardado = [this](void (TF_ImpressaoEtiquetas::*handler)()) {
        return [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(Timer1, &QTimer::timeout, this, guardado(&TF_ImpressaoEtiquetas::Timer1Timer));
    connect(TimerLeitorUSB, &QTimer::timeout, this, guardado(&TF_ImpressaoEtiquetas::TimerLeitorUSBTimer));

    // Slaughter-lot rows: every committed change of a cell, whatever the input.
    connect(DBCtrlGrid3, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { ui::guarded([this, item] { DBCtrlGrid3ItemChanged(item); }); });

    // Product field.
    connect(Edit2, &QLineEdit::textChanged, this, guardado(&TF_ImpressaoEtiquetas::Edit2Change));
    connect(Edit2, &QLineEdit::textEdited, this, guardado(&TF_ImpressaoEtiquetas::Edit2Edited));
    aoEntrar(Edit2, guardado(&TF_ImpressaoEtiquetas::Edit2Enter));
    aoSair(Edit2, guardado(&TF_ImpressaoEtiquetas::Edit2Exit));
    new FiltroCampo(Edit2, [this](QEvent* e) {
        if (e->type() != QEvent::KeyPress) return false;
        auto* tecla = static_cast<QKeyEvent*>(e);
        Edit2KeyDown(tecla);
        QChar c;
        if (eEnter(tecla->key())) c = QChar('\r');
        else if (!tecla->text().isEmpty()) c = tecla->text().at(0);
        if (c.isNull()) return false;
        return !Edit2KeyPress(c) || c == QChar('\r');
    });

    // Order label: Enter moves to the product field; leaving reads the label.
    new FiltroCampo(edtEtiqueta, [this](QEvent* e) {
        if (e->type() == QEvent::KeyPress && eEnter(static_cast<QKeyEvent*>(e)->key())) {
            if (podeFocar(Edit2)) Edit2->setFocus(Qt::TabFocusReason);
            else edtEtiquetaExit();
            return true;
        }
        return false;
    });
    aoSair(edtEtiqueta, guardado(&TF_ImpressaoEtiquetas::edtEtiquetaExit));

    // Print date.
    connect(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, guardado(&TF_ImpressaoEtiquetas::AdrockDateTimeEdit1Change));
    aoSair(AdrockDateTimeEdit1, guardado(&TF_ImpressaoEtiquetas::AdrockDateTimeEdit1Exit));
    connect(Checkbox_Data, &QCheckBox::toggled, this, [this](bool marcado) {
        AdrockDateTimeEdit1->setEnabled(marcado);
        cbDataFixa->setEnabled(marcado);
    });
    aoClicar(lblDataImpressao, guardado(&TF_ImpressaoEtiquetas::lblDataImpressaoClick));
    aoClicar(lblFixar, guardado(&TF_ImpressaoEtiquetas::lblFixarClick));

    // Line, process and order selectors.
    aoEntrar(DBLookupComboBox2, guardado(&TF_ImpressaoEtiquetas::DBLookupComboBox2Enter));
    connect(DBLookupComboBox2, &QComboBox::activated, this, [this](int indice) {
        ui::guarded([&] {
            F_ImpressaoEtiquetasLogin.DBLookupComboBox2->setCurrentIndex(indice);  // moves the login's line
            DBLookupComboBox2CloseUp();
        });
    });
    aoEntrar(cmbProcessoDetalhe, guardado(&TF_ImpressaoEtiquetas::cmbProcessoDetalheEnter));
    connect(cmbProcessoDetalhe, &QComboBox::activated, this, [this](int indice) {
        ui::guarded([&] {
            F_ImpressaoEtiquetasLogin.cmbProcessos->setCurrentIndex(indice);
            cmbProcessoDetalheCloseUp();
        });
    });
    connect(cmbPrioridadeOP, &QComboBox::activated, this, [this](int indice) {
        ui::guarded([&] {
            selecionaOrdem(cmbPrioridadeOP->itemData(indice).toDouble());
            cmbPrioridadeOPClick();
        });
        ui::guarded([&] { cmbPrioridadeOPCloseUp(); });
    });

    // Products column and summary.
    connect(cmbItens, &QComboBox::activated, this, guardado(&TF_ImpressaoEtiquetas::atualizaColunaProdutos));
    connect(cmbClassificar, &QComboBox::activated, this, guardado(&TF_ImpressaoEtiquetas::atualizaColunaProdutos));
    connect(ctrlProdutos, &QTableWidget::cellClicked, this,
            [this](int linha, int) { ui::guarded([&] { ctrlProdutosClick(linha); }); });
    connect(gradeResumo, &QTableWidget::currentCellChanged, this, guardado(&TF_ImpressaoEtiquetas::Q_ResumoAfterScroll));

    ligaEventosPesagem();
}

void TF_ImpressaoEtiquetas::ligaEventosPesagem()
{
    const auto guardado = [this](void (TF_ImpressaoEtiquetas::*handler)()) {
        return [this, handler] { ui::guarded([this, handler] { (this->*handler)(); }); };
    };
    // Enter in a field, handed to a handler; the key is consumed.
    const auto aoEnter = [](QWidget* campo, std::function<void()> f) {
        new FiltroCampo(campo, [f = std::move(f)](QEvent* e) {
            if (e->type() != QEvent::KeyPress || !eEnter(static_cast<QKeyEvent*>(e)->key())) return false;
            f();
            return true;
        });
    };

    // The multiple-labels mode is the box's state, whoever changes it.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool marcado) { estado.replicar = marcado; });

    // Standard weight: any change of the box, programmatic ones too, and the variable box's click.
    connect(CheckBox5, &QCheckBox::toggled, this, guardado(&TF_ImpressaoEtiquetas::CheckBox5Click));
    connect(cbPesoPadraoVariavel, &QCheckBox::clicked, this, guardado(&TF_ImpressaoEtiquetas::CheckBox5Click));
    aoEntrar(ndtPesoPadrao, guardado(&TF_ImpressaoEtiquetas::ndtPesoPadraoEnter));
    aoSair(ndtPesoPadrao, guardado(&TF_ImpressaoEtiquetas::ndtPesoPadraoExit));
    aoEnter(ndtPesoPadrao, guardado(&TF_ImpressaoEtiquetas::ndtPesoPadraoExit));

    // Pieces. A change counts when the operator makes it in the field; the screen's own settings
    // of the count belong to the product setup that runs them.
    aoEntrar(AdrockSpinEdit1, guardado(&TF_ImpressaoEtiquetas::AdrockSpinEdit1Enter));
    aoSair(AdrockSpinEdit1, guardado(&TF_ImpressaoEtiquetas::AdrockSpinEdit1Exit));
    connect(AdrockSpinEdit1, &QSpinBox::valueChanged, this, [this] {
        if (AdrockSpinEdit1->hasFocus()) ui::guarded([this] { AdrockSpinEdit1Change(); });
    });
    aoEnter(AdrockSpinEdit1, [this] { AdrockSpinEdit1KeyDown(Qt::Key_Return); });

    // Container and rods.
    aoEntrar(edtVaras, guardado(&TF_ImpressaoEtiquetas::CalculaTaraRecipiente));
    aoSair(edtVaras, guardado(&TF_ImpressaoEtiquetas::CalculaTaraRecipiente));
    aoEnter(edtVaras, [this] { edtVarasKeyDown(Qt::Key_Return); });
    connect(cmbRecipienteIndustrial, &QComboBox::activated, this, guardado(&TF_ImpressaoEtiquetas::CalculaTaraRecipiente));

    // Scale choice, the automatic-weighing switch, the scale file and the network scale. Socket
    // errors are not shown: the lamp tells the connection's state, and choosing the scale again
    // connects it again.
    connect(cmbBalanca, &QComboBox::activated, this, guardado(&TF_ImpressaoEtiquetas::cmbBalancaClick));
    connect(b_Liga, &QToolButton::clicked, this, [this](bool ligada) {
        ui::guarded([&] { ligada ? Liga() : Desliga(); });
    });
    connect(Timer2, &QTimer::timeout, this, guardado(&TF_ImpressaoEtiquetas::Timer2Timer));
    connect(ssClientBalanca, &QTcpSocket::readyRead, this, guardado(&TF_ImpressaoEtiquetas::ssClientBalancaRead));
    // A network scale whose connection ended leaves no weight to confirm.
    connect(ssClientBalanca, &QTcpSocket::disconnected, this, guardado(&TF_ImpressaoEtiquetas::leituraBalancaPerdida));
}

bool TF_ImpressaoEtiquetas::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && isVisible()) {
            bool consumido = false;
            ui::guarded([&] { consumido = FormKeyDown(static_cast<QKeyEvent*>(event)); });
            if (consumido) return true;
        }
    }
    return ui::TF_Single_Form5::eventFilter(watched, event);
}

// Enter has no meaning for the whole screen: the fields handle it themselves.
bool TF_ImpressaoEtiquetas::FormKeyPress(QWidget*)
{
    return false;
}

bool TF_ImpressaoEtiquetas::FormKeyDown(QKeyEvent* event)
{
    const int key = event->key();
    estado.teclaPressionada = key;
    const bool alt = (event->modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
    QWidget* foco = QApplication::focusWidget();
    const bool campoLoteAbate = foco && (foco == DBCtrlGrid3 || DBCtrlGrid3->isAncestorOf(foco));
    const auto visivel = [](const QWidget* w) { return !w->isHidden(); };

    // A key presses its button even when the button is disabled; the action decides.
    const auto pressiona = [](QAbstractButton* b) { emit b->clicked(false); };
    if (key == Qt::Key_F1) {
        pressiona(B_Producao);
        return true;
    }
    if (key == Qt::Key_F2) {
        pressiona(btnProduto);
        return true;
    }
    if (key == Qt::Key_F4 && visivel(PnlPallet) && visivel(b_pallet)) {
        pressiona(b_pallet);
        return true;
    }
    if (key == Qt::Key_F5) {
        pressiona(podeFocar(b_confirmaLote) ? b_confirmaLote : BitBtn3);
        return true;
    }
    if (key == Qt::Key_F6 && alt) {  // never reaches the F6 row below
        if (B_Tara->isEnabled()) pressiona(B_Tara);
        return true;
    }
    if (key == Qt::Key_F11 && alt) {
        if (b_EstornaUltimaEtiqueta->isEnabled()) pressiona(b_EstornaUltimaEtiqueta);
        return true;
    }
    if (key == Qt::Key_F6 && visivel(PnlPallet) && visivel(b_reabrirpallet)) {
        pressiona(b_reabrirpallet);
        return true;
    }
    if (key == Qt::Key_F7 && visivel(pnlEtiqueta)) {
        edtEtiqueta->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (key == Qt::Key_F10) {
        pressiona(B_SegundaVia);
        return true;
    }
    if (key == Qt::Key_F11) {
        pressiona(B_Estorno);
        return true;
    }
    if (key == Qt::Key_F8) {
        B_UltimaEtiquetaClick();
        return true;
    }
    if (key == Qt::Key_F3 && visivel(pnlLoteAbate)) {
        PreencheLotesAbate();
        moveGradeLoteAbate(Qt::Key_F3);
        return true;
    }
    if (key == Qt::Key_F9 && alt) {
        pressiona(B_Lote);
        return true;
    }
    if (key == Qt::Key_F9) {
        btnLerPreEtiquetaClick();
        return true;
    }
    if (key == Qt::Key_F12 && !campoLoteAbate && visivel(pnlParar)) {
        pressiona(b_parar);
        return true;
    }
    if ((key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Return ||
         key == Qt::Key_Enter) &&
        campoLoteAbate) {
        moveGradeLoteAbate(key);
        return true;
    }
    if (key == Qt::Key_Delete && (event->modifiers() & Qt::ControlModifier) && campoLoteAbate) {
        confirmaEdicaoLoteAbate();
        if (DBCtrlGrid3->currentRow() >= 0) DBCtrlGrid3->removeRow(DBCtrlGrid3->currentRow());
        somaPecasLotesAbate();
        return true;
    }
    if (key == Qt::Key_F3) {
        if (!ConfereEtiquetasInternas(true) && podeFocar(AdrockSpinEdit1)) AdrockSpinEdit1->setFocus(Qt::ShortcutFocusReason);
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (B_Sair->isEnabled()) B_Sair->click();
        return true;
    }
    return false;
}

}  // namespace zelor::production
