/*
 * A dialog that reads one pre-label, checks it against the database, and hands its product, ID and
 * pieces to the calling screen. A pre-label arrives when the focus leaves a field or when a serial
 * scan comes in through leitura. Both paths pass through saiCampo, which runs edtEtiquetaExit or
 * edtQtdePecasExit under a re-entry flag. A refusal shows its message and throws EAbort; saiCampo
 * then puts the focus back in the field. The fields FNumeroCaixa, FProduto, FQtdePecas and
 * vID_PreEtiqueta are shared by the exits, AtualizaBotaoConfirmar and btnConfirmarClick. Accepting
 * sets the dialog's result to Accepted, which the caller uses to go on.
 */
#include "production/produto/TF_LeituraPreEtiqueta.h"

#include "core/EAbort.h"
#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/Query.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace zelor::production {

namespace {

// Looks up an alphanumeric ID and returns the product code and the pre-label ID it belongs to.
const char* const kSqlIdAlfa =
    "SELECT /*PRG# 4902*/ p.codigo_produto, e.id_pre_etiqueta"
    "  FROM zelor_pcp.pre_etiqueta e JOIN zelor_ven.produto p ON p.sequencial_produto = e.sequencial_produto"
    " WHERE e.id_alfa = :id_alfa";

// A row is found only when the pre-label number and the product code both match the same
// pre-label.
const char* const kSqlPreEtiqueta =
    "SELECT /*PRG# 4902*/ PE.ID_PRE_ETIQUETA, PE.ID_LINHA_PRODUCAO, PE.PECAS, PE.AMOSTRA, PE.DATA_COLETA_AMOSTRA,"
    "       PE.ID_TABELA_PCP, PR.CODIGO_PRODUTO, PR.UTILIZA_PRE_PESAGEM"
    "  FROM ZELOR_PCP.PRE_ETIQUETA PE JOIN ZELOR_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = PE.SEQUENCIAL_PRODUTO"
    " WHERE PE.ID_PRE_ETIQUETA = :id_pre_etiqueta AND PR.CODIGO_PRODUTO = :codigo_produto";

// A pre-label counts as used once automatic production has a row for it that carries an entry lot.
const char* const kSqlPreEtiquetaUsada =
    "SELECT /*PRG# 4902*/ ID_LOTE_ENTRADA FROM zelor_pcp.producao_automatica"
    " WHERE ID_PRE_ETIQUETA = :id_pre_etiqueta AND ID_LOTE_ENTRADA IS NOT NULL";

// A text read as a whole number; 0 when it is not one.
double numeroOuZero(const QString& texto)
{
    bool ok = false;
    // Worked values: " 000123 " gives 123, while "12a" and "" give 0.
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok ? static_cast<double>(n) : 0;
}

bool positivo(const QString& texto)
{
    // Worked values: "2" is positive; "0", "00" and "abc" are not.
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    return ok && n > 0;
}

[[noreturn]] void recusa(const std::string& texto)
{
    operatorPrompts().standardMessage(texto, 15, false);
    throw EAbort();
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("produto/TF_LeituraPreEtiqueta", {
    {"kSqlIdAlfa", kSqlIdAlfa},
    {"kSqlPreEtiqueta", kSqlPreEtiqueta},
    {"kSqlPreEtiquetaUsada", kSqlPreEtiquetaUsada}});

}  // namespace

TF_LeituraPreEtiqueta::TF_LeituraPreEtiqueta(TF_ImpressaoEtiquetas& tela) : QDialog(&tela), tela_(tela)
{
    setObjectName("TF_LeituraPreEtiqueta");
    setWindowTitle(QString::fromStdString(zelor::tr("Leitura de Pré-Etiqueta")));
    // These flags show a title bar without the system close button, so the dialog closes only
    // through Confirm or Cancel.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    edtEtiqueta = new QLineEdit(this);
    edtEtiqueta->setObjectName("edtEtiqueta");
    edtQtdePecas = new QLineEdit(this);
    edtQtdePecas->setObjectName("edtQtdePecas");
    btnConfirmar = new QPushButton(QString::fromStdString(zelor::tr("&Confirmar")), this);
    btnConfirmar->setObjectName("btnConfirmar");
    btnConfirmar->setEnabled(false);
    btnCancelar = new QPushButton(QString::fromStdString(zelor::tr("Cancela&r")), this);
    btnCancelar->setObjectName("btnCancelar");
    // With autoDefault off, Enter never clicks a button. keyPressEvent turns Enter into a move to
    // the next field instead.
    for (QPushButton* b : {btnConfirmar, btnCancelar}) b->setAutoDefault(false);

    auto* campos = new QFormLayout;
    campos->addRow(QString::fromStdString(zelor::tr("Pré-Etiqueta")), edtEtiqueta);
    campos->addRow(QString::fromStdString(zelor::tr("Quantidade Peças")), edtQtdePecas);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnConfirmar);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(campos);
    layout->addLayout(botoes);

    edtEtiqueta->installEventFilter(this);
    edtQtdePecas->installEventFilter(this);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnConfirmarClick(); }); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { ui::guarded([this] { btnCancelarClick(); }); });
}

void TF_LeituraPreEtiqueta::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_LeituraPreEtiqueta::FormShow()
{
    edtEtiqueta->setFocus(Qt::OtherFocusReason);
    // The pieces field is enabled only when UTILIZA_PRE_ETQ_QUANTIDADE is non-zero; a missing
    // value counts as 0.
    const bool pecas = tela_.linha("UTILIZA_PRE_ETQ_QUANTIDADE").toInteger().value_or(0) != 0;
    edtQtdePecas->setEnabled(pecas);
    TF_ImpressaoEtiquetas::aparenciaCampo(edtQtdePecas, pecas);
}

void TF_LeituraPreEtiqueta::habilitaCamposPrePesagem(bool ligado)
{
    // When ligado is set, the pieces are read-only and edtEtiquetaExit fills them from the
    // pre-label's PECAS.
    edtQtdePecas->setReadOnly(ligado);
    TF_ImpressaoEtiquetas::aparenciaCampo(edtQtdePecas, !ligado);
}

void TF_LeituraPreEtiqueta::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Moving the focus makes the field lose it, and eventFilter then runs that field's exit.
        focusNextChild();
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        ui::guarded([this] { btnCancelarClick(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TF_LeituraPreEtiqueta::eventFilter(QObject* watched, QEvent* event)
{
    // The fields take Enter through the form's own key handling (next control).
    if (event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == edtEtiqueta) saiCampo(edtEtiqueta, &TF_LeituraPreEtiqueta::edtEtiquetaExit);
            else if (watched == edtQtdePecas) saiCampo(edtQtdePecas, &TF_LeituraPreEtiqueta::edtQtdePecasExit);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_LeituraPreEtiqueta::saiCampo(QLineEdit* campo, void (TF_LeituraPreEtiqueta::*saida)())
{
    // The flag stops a focus change made by a running exit, such as the move to the pieces field,
    // from starting the exit again.
    if (saindo_) return;
    struct Saida {
        bool& saindo;
        explicit Saida(bool& s) : saindo(s) { saindo = true; }
        ~Saida() { saindo = false; }
    } saida_{saindo_};
    // recusado stays true unless the exit returns normally, so an exit left by EAbort counts as
    // refused.
    bool recusado = true;
    ui::guarded([&] {
        (this->*saida)();
        recusado = false;
    });
    if (!recusado || !isVisible()) return;
    // The operator stays in the field, its text selected so that the next scan replaces it.
    QTimer::singleShot(0, campo, [campo] {
        campo->setFocus(Qt::OtherFocusReason);
        campo->selectAll();
    });
}

void TF_LeituraPreEtiqueta::leitura(const QString& texto)
{
    edtEtiqueta->setText(texto);
    saiCampo(edtEtiqueta, &TF_LeituraPreEtiqueta::edtEtiquetaExit);
}

void TF_LeituraPreEtiqueta::edtEtiquetaExit()
{
    const QString texto = edtEtiqueta->text();
    // Blank text returns before any reset, so an earlier reading's values are kept.
    if (texto.trimmed().isEmpty()) return;
    auto& e = tela_.estado;
    // Whatever an earlier reading found is dropped: a refused pre-label cannot be confirmed.
    vID_PreEtiqueta = 0;
    FNumeroCaixa.clear();
    FProduto.clear();
    FQtdePecas.clear();
    AtualizaBotaoConfirmar();
    // Unless lida is set after the used check, unwinding clears the ID and box number and disables
    // Confirm. FProduto and FQtdePecas keep the values cut from the text.
    struct Recusa {
        TF_LeituraPreEtiqueta& d;
        bool lida = false;
        ~Recusa()
        {
            if (lida) return;
            d.vID_PreEtiqueta = 0;
            d.FNumeroCaixa.clear();
            d.AtualizaBotaoConfirmar();
        }
    } recusaLeitura{*this};

    // 1.
    QString produto = texto.mid(0, 9);
    QString numero = texto.mid(9, 10);
    const QString pecas = texto.mid(22, 2);
    // 2.
    if (tela_.linha("PRE_ETIQUETA_IDALFANUMERICO").toInteger() == 1) {
        db::Query alfa;
        alfa.setSql(kSqlIdAlfa);
        // For the alphanumeric lookup, characters 2-8 of the number part are used, trimmed. With
        // no match, the cut values stay as they are.
        alfa.setText("id_alfa", ui::toStd(numero.mid(2, 7).trimmed()));
        alfa.open();
        if (!alfa.isEmpty()) {
            produto = ui::toQString(alfa.field("CODIGO_PRODUTO"));
            numero = ui::toQString(alfa.field("ID_PRE_ETIQUETA"));
        }
    }
    FProduto = produto;
    FNumeroCaixa = numero;
    FQtdePecas = pecas;
    // 3-4.
    db::Query pre;
    // A blank product or number leaves the query unopened, and the isOpen test then refuses it
    // like a missing pre-label.
    if (!produto.trimmed().isEmpty() && !numero.trimmed().isEmpty()) {
        pre.setSql(kSqlPreEtiqueta);
        pre.setFloat("id_pre_etiqueta", numeroOuZero(numero));
        pre.setFloat("codigo_produto", numeroOuZero(produto));
        pre.open();
    }
    if (!pre.isOpen() || pre.isEmpty()) recusa(zelor::tr("ERROR_0004: Código não gerado no encaixotamento (Caixa não existe)"));
    // 5.
    const db::Variant amostra = pre.field("AMOSTRA");
    // AMOSTRA marks a sample pre-label either as "S" or as 1.
    const bool deAmostra = amostra.toString() == "S" || amostra.toInteger() == 1;
    if (tela_.Q_Parametros.isOpen() && !tela_.Q_Parametros.isEmpty() &&
        tela_.Q_Parametros.field("UTILIZA_COLETA_AMOSTRA_LOTE").toInteger() == 1 && deAmostra &&
        pre.field("DATA_COLETA_AMOSTRA").isNull())
        recusa(zelor::tr("Operação não permitida! Essa etiqueta ainda não foi apontada no Controle de Coleta de Amostra!"));
    // 6.
    e.vUtilizaPrePesagem = pre.field("UTILIZA_PRE_PESAGEM").toInteger() == 1;
    // The screen's product is set here, before the order and used checks, so a pre-label refused
    // at those steps has already changed the screen's product.
    habilitaCamposPrePesagem(e.vUtilizaPrePesagem);
    tela_.Edit2->setText(ui::toQString(pre.field("CODIGO_PRODUTO")));
    tela_.Edit2Exit();
    // 7.
    const double ordem = pre.field("ID_TABELA_PCP").toDouble().value_or(0);
    // The order check applies only when PRE_ETIQUETA_ID_TABELA_PCP is 0 or missing. When it is 1,
    // btnLerPreEtiquetaClick selects the pre-label's order instead. A pre-label with no order (0)
    // passes.
    if (tela_.linha("PRE_ETIQUETA_ID_TABELA_PCP").toInteger().value_or(0) == 0 && ordem != 0 && ordem != tela_.ordemSelecionada())
        recusa(zelor::tr("Operação não permitida! Pré Etiqueta pertente a OP ") + db::Variant(ordem).toString());
    // 8.
    vID_PreEtiqueta = pre.field("ID_PRE_ETIQUETA").toDouble().value_or(0);
    // Under pre-weighing, the read-only pieces field takes PECAS from the database rather than
    // from the text.
    if (edtQtdePecas->isReadOnly()) edtQtdePecas->setText(ui::toQString(pre.field("PECAS")));
    // 9.
    db::Query usada;
    usada.setSql(kSqlPreEtiquetaUsada);
    // FNumeroCaixa holds the number after the alphanumeric lookup, so the lookup's pre-label ID is
    // the one checked here.
    usada.setFloat("id_pre_etiqueta", numeroOuZero(FNumeroCaixa));
    usada.open();
    if (!usada.isEmpty()) recusa(zelor::tr("ERROR_0005: Código com etiqueta de caixa gerada (Caixa já utilizada)"));
    recusaLeitura.lida = true;
    // 10.
    if (tela_.linha("UTILIZA_PRE_ETQ_QUANTIDADE").toInteger().value_or(0) != 1) {
        edtQtdePecas->setText(FQtdePecas);
        btnConfirmarClick();
        return;
    }
    edtQtdePecas->setFocus(Qt::OtherFocusReason);
    AtualizaBotaoConfirmar();
}

void TF_LeituraPreEtiqueta::edtQtdePecasExit()
{
    const QString texto = edtQtdePecas->text().trimmed();
    // Zero is refused only when the field can be typed in. "00" gets past this check, but positivo
    // keeps Confirm disabled for it.
    if (edtQtdePecas->isEnabled() && !edtQtdePecas->isReadOnly() && (texto.isEmpty() || texto == "0"))
        recusa(zelor::tr("A quantidade de peças não pode ser zero."));
    FQtdePecas = edtQtdePecas->text();
    AtualizaBotaoConfirmar();
    // Under pre-weighing, leaving the pieces field confirms at once.
    if (tela_.estado.vUtilizaPrePesagem) btnConfirmarClick();
}

void TF_LeituraPreEtiqueta::AtualizaBotaoConfirmar()
{
    // Example: product "000012345" with pieces "12" enables the button, while pieces "00" or ""
    // disable it.
    btnConfirmar->setEnabled(!FNumeroCaixa.trimmed().isEmpty() && positivo(FProduto) && positivo(FQtdePecas));
}

void TF_LeituraPreEtiqueta::btnConfirmarClick()
{
    // Confirming needs a database ID above 0, not only a box number cut from the text.
    if (FNumeroCaixa.trimmed().isEmpty() || vID_PreEtiqueta <= 0) recusa(zelor::tr("A leitura da Pré-Etiqueta não foi realizada."));
    if (FQtdePecas.trimmed().isEmpty()) recusa(zelor::tr("A leitura da etiqueta de quantidade de peças não foi realizada."));
    accept();
}

void TF_LeituraPreEtiqueta::btnCancelarClick()
{
    // Cancelling also turns off the automatic pre-label reading and sets vContinuar on the
    // screen's state.
    tela_.estado.vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
    tela_.estado.vContinuar = true;
    reject();
}

}  // namespace zelor::production
