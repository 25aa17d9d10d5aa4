#include "production/emissao/TF_ImpressaoEtiquetaQuantidade.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "production/tela/TF_ImpressaoEtiquetas.h"
#include "ui/Guarded.h"
#include "ui/TNumEdit.h"
#include "ui/Texto.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace zelor::production {

namespace {

// The company's maximum of labels per quantity run.
const char* const kSqlMaximoEtiquetas = R"(SELECT /* 6447 */ QUANTIDADE_MAX_ETIQ_MULTIPLA
  FROM ZELOR_PCP.PARAMETROS
 WHERE CODIGO_EMPRESA = :codigo_empresa)";

using ui::texto;

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("emissao/TF_ImpressaoEtiquetaQuantidade", {
    {"kSqlMaximoEtiquetas", kSqlMaximoEtiquetas}});

}  // namespace

// The observer of a run started by the dialog: everything the screen shows of a run, plus the
// progress and count in the dialog, and the end handed back to the dialog after the call returns.
class TF_ImpressaoEtiquetaQuantidade::Observador : public labels::ObservadorExecucao {
public:
    Observador(TF_ImpressaoEtiquetaQuantidade* dialogo, std::shared_ptr<labels::ObservadorExecucao> tela)
        : dialogo_(dialogo), tela_(std::move(tela))
    {
    }
    void inicio(int total) override
    {
        tela_->inicio(total);
        if (auto* d = dialogo_.data()) {
            d->BarEtiquetas->setText(texto("Etiquetas : 1 de %1", {std::to_string(total)}));
            d->Gauge1->setRange(0, total);
            d->Gauge1->setValue(0);
        }
    }
    void etiquetaConcluida(int numero, int total) override
    {
        tela_->etiquetaConcluida(numero, total);
        if (auto* d = dialogo_.data()) {
            d->Gauge1->setValue(numero);
            d->BarEtiquetas->setText(texto("Etiquetas Impressas: %1 de %2", {std::to_string(numero), std::to_string(total)}));
        }
    }
    void atualizaRastreabilidade() override { tela_->atualizaRastreabilidade(); }
    void atualizaResumo() override { tela_->atualizaResumo(); }
    bool atualizaPallet() override { return tela_->atualizaPallet(); }
    void atualizaSaldoProducao() override { tela_->atualizaSaldoProducao(); }
    void resumoAposEtiqueta(const db::Variant& caixa) override { tela_->resumoAposEtiqueta(caixa); }
    void saldoAposEtiqueta(const db::Variant& caixa) override { tela_->saldoAposEtiqueta(caixa); }
    void mostraConfirmacao(bool visivel) override { tela_->mostraConfirmacao(visivel); }
    void etiquetaZpl(const std::string& zpl, int dpi, bool impressa) override { tela_->etiquetaZpl(zpl, dpi, impressa); }
    void situacaoImpressora(const labels::SituacaoImpressora& s) override { tela_->situacaoImpressora(s); }
    void fim() override
    {
        tela_->fim();
        // The run waits for this call; the dialog acts on the end once the call returned.
        if (auto* d = dialogo_.data())
            QMetaObject::invokeMethod(d, [dialogo = dialogo_] {
                if (dialogo) ui::guarded([&] { dialogo->execucaoTerminou(); });
            }, Qt::QueuedConnection);
    }

private:
    QPointer<TF_ImpressaoEtiquetaQuantidade> dialogo_;
    std::shared_ptr<labels::ObservadorExecucao> tela_;
};

TF_ImpressaoEtiquetaQuantidade::TF_ImpressaoEtiquetaQuantidade(TF_ImpressaoEtiquetas& tela)
    : ui::TFilter5(&tela), tela_(tela)
{
    setObjectName("F_ImpressaoEtiquetaQuantidade");
    setWindowTitle(texto("Informe a Quantidade de Etiquetas....."));
    SpeedButton2->setText(texto("&Imprimir"));
    SpeedButton1->setText(texto("&Cancela"));
    B_Sair = new QPushButton(texto("&Sair"), toolbar);
    B_Sair->setObjectName("B_Sair");
    B_Sair->setToolTip(texto("Sair do programa"));
    B_Sair->setAutoDefault(false);
    B_Sair->setFlat(true);
    static_cast<QHBoxLayout*>(toolbar->layout())->insertWidget(2, B_Sair);
    // Tool bar buttons take no focus: a click on "&Imprimir" does not leave the quantity field
    // first, so a quantity out of range is refused once, by the print itself.
    for (QPushButton* b : {SpeedButton2, SpeedButton1, B_Sair}) b->setFocusPolicy(Qt::NoFocus);
    connect(B_Sair, &QPushButton::clicked, this, [this] { ui::guarded([&] { Sair(); }); });

    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(texto("Quantidade"), this);
    nedQtdEtq = new ui::TNumEdit(this);
    nedQtdEtq->setObjectName("nedQtdEtq");
    nedQtdEtq->setDecimals(0);
    nedQtdEtq->setShowSeparator(false);
    rotulo->setBuddy(nedQtdEtq);
    linha->addWidget(rotulo);
    linha->addWidget(nedQtdEtq, 1);
    body->addLayout(linha);
    // Above the maximum the quantity field keeps the focus, with the message.
    nedQtdEtq->OnOutOfRange = [this](ui::TNumEdit&) { verificaMaximo(); };

    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName("Gauge1");
    Gauge1->setRange(0, 1);
    Gauge1->setValue(0);
    body->addWidget(Gauge1);
    Label2 = new QLabel(this);
    Label2->setObjectName("Label2");
    body->addWidget(Label2);
    BarEtiquetas = new QLabel(this);
    BarEtiquetas->setObjectName("BarEtiquetas");
    BarEtiquetas->setFrameShape(QFrame::StyledPanel);
    body->addWidget(BarEtiquetas);
}

TF_ImpressaoEtiquetaQuantidade::~TF_ImpressaoEtiquetaQuantidade()
{
    // A run still going outlives the dialog: it is asked to stop, and its observer holds the
    // dialog weakly.
    if (execucao_) execucao_->termina();
}

void TF_ImpressaoEtiquetaQuantidade::showEvent(QShowEvent* event)
{
    // Nothing of the showing escapes into the event loop; without the company's maximum the
    // dialog cannot check a quantity, so it closes after the error was shown.
    bool preparado = false;
    ui::guarded([&] {
        preparaExibicao();
        preparado = true;
    });
    ui::TFilter5::showEvent(event);
    if (!preparado) {
        QMetaObject::invokeMethod(this, [this] { ui::TFilter5::done(QDialog::Rejected); }, Qt::QueuedConnection);
        return;
    }
    nedQtdEtq->setFocus(Qt::OtherFocusReason);
}

void TF_ImpressaoEtiquetaQuantidade::preparaExibicao()
{
    Gauge1->setValue(0);
    B_Sair->setEnabled(true);
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(true);
    fechaAoTerminar_ = false;
    tela_.estado.multiplas_etiquetas = true;
    db::Query parametro;
    parametro.setSql(kSqlMaximoEtiquetas);
    parametro.setInteger("codigo_empresa", tela_.empresaLinha());
    parametro.open();
    const std::int64_t maximo = parametro.isEmpty() ? 0 : parametro.field("QUANTIDADE_MAX_ETIQ_MULTIPLA").toInteger().value_or(0);
    maximo_ = static_cast<int>(std::clamp<std::int64_t>(maximo, 0, std::numeric_limits<int>::max()));
    // Without a company maximum the quantity is still held to what a run can count.
    nedQtdEtq->MinValue = std::numeric_limits<int>::min();
    nedQtdEtq->MaxValue = limiteQuantidade();
    if (maximo_ != 0) nedQtdEtq->setValue(maximo_);
}

void TF_ImpressaoEtiquetaQuantidade::keyPressEvent(QKeyEvent* event)
{
    // Enter prints and Esc cancels, as the dialog's hidden menu entries do.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (SpeedButton2->isEnabled()) ui::guarded([&] { Imprimir(); });
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        if (SpeedButton1->isEnabled()) ui::guarded([&] { Cancela(); });
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_ImpressaoEtiquetaQuantidade::SpeedButton2Click()
{
    ui::guarded([&] { Imprimir(); });
}

void TF_ImpressaoEtiquetaQuantidade::SpeedButton1Click()
{
    ui::guarded([&] { Cancela(); });
}

int TF_ImpressaoEtiquetaQuantidade::limiteQuantidade() const
{
    return maximo_ != 0 ? maximo_ : std::numeric_limits<int>::max();
}

bool TF_ImpressaoEtiquetaQuantidade::verificaMaximo()
{
    if (nedQtdEtq->Value() <= limiteQuantidade()) return true;
    operatorPrompts().standardMessage(
        maximo_ != 0
            ? zelor::tr("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!\nEste parâmetro está definido na guia Etiquetas.",
                        {std::to_string(maximo_)})
            : zelor::tr("A quantidade máxima de etiquetas múltiplas não pode exceder o valor de %1!", {std::to_string(limiteQuantidade())}),
        15, true);
    return false;
}

bool TF_ImpressaoEtiquetaQuantidade::execucaoEmAndamento() const
{
    if (execucao_) return true;
    // A run that the screen started before; the one whose end this dialog already heard of
    // counts as ended even in the moment between its last call to the screen and its end.
    const auto& anterior = tela_.estado.v_gera_etiqueta;
    return anterior && anterior != encerrada_ && !anterior->processoTerminado();
}

void TF_ImpressaoEtiquetaQuantidade::Imprimir()
{
    if (!verificaMaximo()) {
        nedQtdEtq->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (execucaoEmAndamento()) {
        operatorPrompts().standardMessage(zelor::tr("Processo em andamento !!!\n\nAguarde o encerramento"), 25, true);
        return;
    }
    if (nedQtdEtq->Value() <= 0) {
        operatorPrompts().standardMessage(zelor::tr("Informe a quantidade de Etiquetas!"), 25, true);
        return;
    }
    Label2->setText(texto("Processando Impressão de Etiquetas..."));
    qtde_etiquetas = static_cast<int>(std::trunc(nedQtdEtq->Value()));  // within int: checked above
    B_Sair->setEnabled(true);
    SpeedButton1->setEnabled(true);
    BarEtiquetas->clear();
    Gauge1->setValue(0);
    // The run that the screen starts now reports to this dialog as well.
    const auto antes = tela_.estado.v_gera_etiqueta;
    tela_.observadorProximaExecucao = std::make_shared<Observador>(this, tela_.observadorExecucao());
    // A run that started is this dialog's until its end, also when the screen failed after
    // starting it: it can be cancelled, and leaving waits for it.
    const auto tomaExecucao = [&] {
        tela_.observadorProximaExecucao.reset();
        if (tela_.estado.v_gera_etiqueta && tela_.estado.v_gera_etiqueta != antes) {
            execucao_ = tela_.estado.v_gera_etiqueta;
            return;
        }
        SpeedButton1->setEnabled(false);  // nothing was started
        Label2->clear();
    };
    try {
        tela_.ImprimeEtiqueta(qtde_etiquetas, QString(), false);
    } catch (...) {
        tomaExecucao();
        throw;
    }
    tomaExecucao();
}

void TF_ImpressaoEtiquetaQuantidade::Cancela()
{
    B_Sair->setEnabled(true);
    SpeedButton1->setEnabled(false);
    const auto run = execucao_ ? execucao_ : tela_.estado.v_gera_etiqueta;
    if (run) {
        run->termina();
        Label2->setText(texto("Processo Cancelado"));
    }
}

void TF_ImpressaoEtiquetaQuantidade::Sair()
{
    done(QDialog::Rejected);
}

void TF_ImpressaoEtiquetaQuantidade::done(int resultado)
{
    if (execucao_) {
        // After the label in hand; a run still waiting for its turn prints its first label.
        execucao_->encerra();
        fechaAoTerminar_ = true;
        SpeedButton1->setEnabled(false);
        SpeedButton2->setEnabled(false);
        B_Sair->setEnabled(false);
        return;
    }
    tela_.estado.v_gera_etiqueta.reset();
    tela_.estado.multiplas_etiquetas = false;
    encerrada_.reset();
    ui::TFilter5::done(resultado);
}

void TF_ImpressaoEtiquetaQuantidade::execucaoTerminou()
{
    if (!execucao_) return;
    encerrada_ = std::move(execucao_);
    execucao_.reset();
    SpeedButton1->setEnabled(false);
    // A run that failed is no longer being processed.
    if (!encerrada_->retornoValidacaoTesteira() && Label2->text() == texto("Processando Impressão de Etiquetas..."))
        Label2->clear();
    if (fechaAoTerminar_) {
        fechaAoTerminar_ = false;
        done(QDialog::Rejected);
    }
}

}  // namespace zelor::production
