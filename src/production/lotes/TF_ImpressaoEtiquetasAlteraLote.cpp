/*
 * Asks the operator for a production lot number and checks it against the lots of the current
 * company that match the screen's origin and operation and are linked to the database user. The
 * number can be typed, or picked from a search opened by the button or by F3. Leaving the field
 * checks the number and shows the lot's description only. OK checks it again and then copies the
 * lot's id, piece-count rule, weight rule, number and description into the label screen. A close
 * through the window frame takes the same OK path, and Cancel sets botaoSaida to 2 and rejects.
 */
#include "production/lotes/TF_ImpressaoEtiquetasAlteraLote.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/Identifier.h"
#include "db/U_ZELOR.h"
#include "dialogs/TF_PesquisaGlobal5.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace zelor::production {

namespace {

// The lot by its number, for the company, origin and operation, when the user may use it.
const char* const kSqlParametroLote = R"(SELECT /*PRG# 4902*/ T.ID_PARAMETRO_LOTE, T.DESCRICAO, T.VALIDA_QTDE_PECA, T.NUMERO_LOTE,
       T.VALIDA_PESO
  FROM ZELOR_PCP.PARAMETRO_LOTE T
  JOIN ZELOR_PCP.PARAMETRO_LOTE_USUARIO U ON U.ID_PARAMETRO_LOTE = T.ID_PARAMETRO_LOTE
 WHERE T.CODIGO_EMPRESA = CAST(:codigo_empresa AS numeric)
   AND T.NUMERO_LOTE = CAST(:numero_lote AS numeric)
   AND T.ORIGEM = :origem
   AND T.OPERACAO = :operacao
   AND U.USUARIO = TRIM(:usuario))";

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("lotes/TF_ImpressaoEtiquetasAlteraLote", {
    {"kSqlParametroLote", kSqlParametroLote}});

}  // namespace

// The widgets are built in code. The event filter installed on Edit1 is what gives F3 and
// focus-out their behaviour in this dialog.
TF_ImpressaoEtiquetasAlteraLote::TF_ImpressaoEtiquetasAlteraLote(TF_ImpressaoEtiquetas& tela, QWidget* parent)
    : ui::TFilter5(parent), tela_(tela)
{
    setObjectName("F_ImpressaoEtiquetasAlteraLote");
    setWindowTitle(QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Informe o Lote"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName("Edit1");
    Edit1->installEventFilter(this);
    SpeedButton3 = new QToolButton(this);
    SpeedButton3->setObjectName("SpeedButton3");
    SpeedButton3->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButton3->setToolTip(QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Pesquisa Produto"));
    Label16 = new QLabel("-", this);
    Label16->setObjectName("Label16");
    CheckBox1 = new QCheckBox(QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Alterar Definitivo"), this);
    CheckBox1->setObjectName("CheckBox1");
    auto* numero = new QHBoxLayout;
    numero->addWidget(Edit1);
    numero->addWidget(SpeedButton3);
    auto* form = new QFormLayout;
    form->addRow(QCoreApplication::translate("zelor::production::TF_ImpressaoEtiquetas", "Lote"), numero);
    form->addRow(Label16);
    form->addRow(CheckBox1);
    body->addLayout(form);
    // The statement is set only once here; ValidaLoteInformado closes, rebinds and reopens it on
    // every check.
    Q_ParametroLote.setSql(kSqlParametroLote);
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { ui::guarded([this] { SpeedButton3Click(); }); });
}

// An empty field is rewritten as "0" in the field itself, so the number that is checked is the one
// the operator sees.
bool TF_ImpressaoEtiquetasAlteraLote::ValidaLoteInformado(bool aplicaNaTela)
{
    // 1.
    if (Edit1->text().trimmed().isEmpty()) Edit1->setText("0");
    // 2.
    bool numerico = false;
    // Only the parse flag is used. The number goes to the statement as text and is cast there, so
    // "12" and "12.0" both reach the CAST.
    Edit1->text().trimmed().toDouble(&numerico);
    // The query is closed before the numeric test. Text that does not parse, such as "12a", leaves
    // the query closed and lands in the invalid-lot branch without any database call.
    Q_ParametroLote.close();
    if (numerico) {
        Q_ParametroLote.bind("codigo_empresa", U_ZELOR::EmpresaAtual());
        Q_ParametroLote.setText("numero_lote", ui::toStd(Edit1->text().trimmed()));
        Q_ParametroLote.setText("origem", ui::toStd(tela_.estado.Origem));
        Q_ParametroLote.setText("operacao", ui::toStd(tela_.estado.Operacao));
        Q_ParametroLote.setText("usuario", U_ZELOR::UsuarioBanco());
        Q_ParametroLote.open();
    }
    // 4.
    if (!Q_ParametroLote.isOpen() || Q_ParametroLote.isEmpty()) {
        // Two cases end here: a non-numeric entry, and a number with no lot for this company,
        // origin, operation and user. The screen's lot is left untouched, and focus goes back to
        // the number only when the field can take it.
        OperatorPrompts::LabelMessage m;
        m.panelFontColor = 0xFF0000;
        m.panelText = zelor::tr("Lote inválido ou não permitido para o usuário!");
        operatorPrompts().labelMessage(m);
        if (Edit1->isEnabled() && Edit1->isVisible()) Edit1->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // 3. The description at once; the screen's lot only when the dialog closes with OK.
    Label16->setText(ui::toQString(Q_ParametroLote.field("DESCRICAO")));
    // Only the OK path passes true. Focus-out and the search pass false, so an unconfirmed lot
    // never replaces the one in use. A null id or piece-count value becomes 0, and weight
    // validation is switched on only by a stored 1.
    if (aplicaNaTela) {
        auto& e = tela_.estado;
        e.parametro_lote = Q_ParametroLote.field("ID_PARAMETRO_LOTE").toDouble().value_or(0);
        e.valida_qtde_peca = Q_ParametroLote.field("VALIDA_QTDE_PECA").toDouble().value_or(0);
        e.validaPesoMinimoMaximo = Q_ParametroLote.field("VALIDA_PESO").toInteger() == 1;
        tela_.Label22->setText(ui::toQString(Q_ParametroLote.field("NUMERO_LOTE")));
        tela_.Label16->setText(Label16->text());
    }
    return true;
}

// The company code is added as its own text, while origin, operation and user go through
// quotedLiteral. This statement has no lot-number filter, so the search lists every lot the user
// may pick.
std::string TF_ImpressaoEtiquetasAlteraLote::sqlPesquisaLote() const
{
    // The user is compared as a whole name: "_" and "%" in a user name are letters.
    return "select t.Numero_Lote \"Número do Lote\", T.DESCRICAO \"Descrição\" from zelor_pcp.parametro_lote t, "
           "zelor_pcp.parametro_lote_usuario u  WHERE T.CODIGO_EMPRESA = " +
           U_ZELOR::EmpresaAtual().toString() + " AND t.Origem = " + db::quotedLiteral(ui::toStd(tela_.estado.Origem)) +
           " AND t.operacao = " + db::quotedLiteral(ui::toStd(tela_.estado.Operacao)) +
           " AND t.id_parametro_lote = u.id_parametro_lote AND u.usuario = " + db::quotedLiteral(U_ZELOR::UsuarioBanco());
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton3Click()
{
    // This method is reached from the button and from F3, so this check also blocks F3 while the
    // button is disabled.
    if (!SpeedButton3->isEnabled()) return;
    const db::Variant lote = dialogs::F_PesquisaGlobal5()->Open(QString::fromStdString(sqlPesquisaLote()), 1, QString(),
                                                                 dialogs::TF_PesquisaGlobal5::pgStyle::pgWordSearch, 1, 1);
    // A null result from the search leaves the field as it was. A chosen lot is written into the
    // field and checked without being applied to the screen.
    if (lote.isNull()) return;
    Edit1->setText(ui::toQString(lote));
    ValidaLoteInformado(false);
}

void TF_ImpressaoEtiquetasAlteraLote::showEvent(QShowEvent* event)
{
    ui::TFilter5::showEvent(event);
    // Each showing starts as OK with no close in progress, because an earlier Cancel leaves
    // botaoSaida at 2 and fechando_ raised.
    botaoSaida = 1;
    fechando_ = false;
    Edit1->setFocus(Qt::OtherFocusReason);
}

bool TF_ImpressaoEtiquetasAlteraLote::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::guarded([this] { SpeedButton3Click(); });
        // F3 is consumed here, so the line edit never receives it.
        return true;
    }
    // Leaving the number checks it and shows its description; the screen stays as it is.
    if (watched == Edit1 && event->type() == QEvent::FocusOut && !fechando_ && isVisible())
        ui::guarded([this] { ValidaLoteInformado(false); });
    return ui::TFilter5::eventFilter(watched, event);
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton2Click()
{
    botaoSaida = 1;
    // fechando_ is raised during the check so that a focus-out on Edit1 meanwhile does not run a
    // second, non-applying check. It is lowered afterwards so that a failed check leaves the
    // dialog working as before.
    fechando_ = true;
    bool valido = false;
    ui::guarded([&] { valido = ValidaLoteInformado(true); });
    fechando_ = false;
    if (valido) accept();
}

void TF_ImpressaoEtiquetasAlteraLote::SpeedButton1Click()
{
    botaoSaida = 2;
    // fechando_ stays raised, so Edit1 losing focus as the dialog goes away does not check the
    // number. A value of 2 in botaoSaida also lets closeEvent pass the close through.
    fechando_ = true;
    reject();
}

void TF_ImpressaoEtiquetasAlteraLote::closeEvent(QCloseEvent* event)
{
    // Closed by other means than the buttons (the title bar, the window manager): it counts as
    // OK, through the whole OK path, so that the dialog is accepted with the lot it applied. A
    // lot that does not validate keeps the dialog open and the screen's lot as it was.
    if (botaoSaida != 2 && result() != QDialog::Accepted && isVisible()) {
        // The close is ignored first. If the check passes, accept closes the dialog; if it fails,
        // the dialog stays open.
        event->ignore();
        SpeedButton2Click();
        return;
    }
    ui::TFilter5::closeEvent(event);
}

}  // namespace zelor::production
