#include "ui/PreviaEtiqueta.h"

#include "core/Traducao.h"
#include "labels/ZplRender.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace zelor::ui {

PreviaEtiqueta::PreviaEtiqueta(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setMinimumSize(80, 80);
    setFrameShape(QFrame::Box);
    setCursor(Qt::PointingHandCursor);
}

void PreviaEtiqueta::mostraZpl(const std::string& zpl, int dpi, bool impressa)
{
    zplPendente_ = zpl;
    dpiPendente_ = dpi;
    // A label that did not print is framed in red and says so. The frame and the hint change only
    // with that: setting a style sheet again restyles the widget even when it is the same.
    if (impressa != impressa_ || toolTip().isEmpty()) {
        impressa_ = impressa;
        setStyleSheet(impressa ? QString() : QStringLiteral("QLabel { border: 3px solid red; }"));
        setToolTip(QString::fromStdString(impressa ? zelor::tr("Última etiqueta impressa. Clique para ampliar.")
                                                   : zelor::tr("Etiqueta não impressa: o que seria impresso. Clique para ampliar.")));
    }
    if (isVisible()) atualizaMiniatura();
}

const QImage& PreviaEtiqueta::imagem() const
{
    desenhaPendente();
    return imagem_;
}

void PreviaEtiqueta::desenhaPendente() const
{
    if (zplPendente_.empty()) return;
    const labels::RenderZpl r = labels::RenderizaZpl(zplPendente_, dpiPendente_);
    imagem_ = r.etiquetas.empty() ? QImage() : r.etiquetas.front();
    zplPendente_.clear();
}

void PreviaEtiqueta::limpa()
{
    zplPendente_.clear();
    imagem_ = QImage();
    impressa_ = true;
    setStyleSheet(QString());
    setToolTip(QString());
    clear();
}

void PreviaEtiqueta::atualizaMiniatura()
{
    desenhaPendente();
    if (imagem_.isNull()) {
        clear();
        return;
    }
    setPixmap(QPixmap::fromImage(imagem_.scaled(contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

void PreviaEtiqueta::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    if (!zplPendente_.empty() || !imagem_.isNull()) atualizaMiniatura();
}

void PreviaEtiqueta::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (isVisible()) atualizaMiniatura();
}

void PreviaEtiqueta::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || imagem().isNull()) return QLabel::mousePressEvent(event);
    delete ampliacao_;
    ampliacao_ = new QDialog(window());
    ampliacao_->setAttribute(Qt::WA_DeleteOnClose);
    ampliacao_->setWindowTitle(QString::fromStdString(impressa_ ? zelor::tr("Última etiqueta impressa")
                                                                : zelor::tr("Etiqueta não impressa: o que seria impresso")));
    auto* area = new QScrollArea(ampliacao_);
    auto* etiqueta = new QLabel;
    // Enlarged to most of the screen's height; a label larger than that scrolls.
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const int altura = tela ? tela->availableGeometry().height() * 8 / 10 : imagem_.height();
    etiqueta->setPixmap(QPixmap::fromImage(imagem_.height() > altura ? imagem_.scaledToHeight(altura, Qt::SmoothTransformation) : imagem_));
    area->setWidget(etiqueta);
    area->setWidgetResizable(false);
    auto* layout = new QVBoxLayout(ampliacao_);
    layout->addWidget(area);
    ampliacao_->resize(etiqueta->pixmap().width() + 40, etiqueta->pixmap().height() + 40);
    ampliacao_->show();
}

}  // namespace zelor::ui
