#include "production/paradas/DetectorOciosidade.h"

#include "ui/Periodico.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

namespace zelor::production {

DetectorOciosidade::DetectorOciosidade(QObject* parent)
    : QObject(parent), relogio_([] { return std::chrono::steady_clock::now(); })
{
    ultimaAtividade_ = relogio_();
    poll_ = new QTimer(this);
    poll_->setInterval(1000);
    connect(poll_, &QTimer::timeout, this, [this] { tick_([&] { verifica(); }); });
}

DetectorOciosidade::~DetectorOciosidade()
{
    if (instalado_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void DetectorOciosidade::setRelogio(Relogio relogio)
{
    relogio_ = std::move(relogio);
    ultimaAtividade_ = relogio_();
}

void DetectorOciosidade::setOcupado(std::function<bool()> ocupado)
{
    ocupado_ = std::move(ocupado);
}

void DetectorOciosidade::setIntervalo(std::chrono::milliseconds intervalo)
{
    intervalo_ = intervalo;
}

void DetectorOciosidade::instala(std::function<void()> aoFicarOcioso)
{
    aoFicarOcioso_ = std::move(aoFicarOcioso);
    if (!instalado_ && QCoreApplication::instance()) {
        QCoreApplication::instance()->installEventFilter(this);
        instalado_ = true;
    }
    atividade();
    poll_->start();
}

void DetectorOciosidade::atividade()
{
    ultimaAtividade_ = relogio_();
}

void DetectorOciosidade::verifica()
{
    if (ocupado_ && ocupado_()) {
        atividade();  // the station is working by itself: that is activity
        return;
    }
    if (disparando_ || !aoFicarOcioso_ || relogio_() - ultimaAtividade_ < intervalo_) return;
    // The action may open a modal window: the poll does not come back into it meanwhile.
    // The screen that owns the detector may close while that window is open (a logoff): the
    // action runs from a copy, and the detector is touched afterwards only while it still exists.
    disparando_ = true;
    struct Fim {
        QPointer<DetectorOciosidade> d;
        ~Fim()
        {
            if (!d) return;
            d->disparando_ = false;
            d->atividade();
        }
    } fim{this};
    atividade();
    const auto acao = aoFicarOcioso_;
    acao();
}

bool DetectorOciosidade::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        atividade();
        break;
    case QEvent::MouseButtonPress: {
        const auto botao = static_cast<QMouseEvent*>(event)->button();
        if (botao == Qt::LeftButton || botao == Qt::RightButton) atividade();
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace zelor::production
