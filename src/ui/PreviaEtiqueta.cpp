#include "ui/PreviaEtiqueta.h"

#include "core/Traducao.h"
#include "labels/ZplRender.h"

#include <QDialog>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelor::ui {

namespace {

// What each pixel of a reduced line takes from the full one: the source pixels its area covers,
// with the share of each (the shares of one pixel add up to 1).
struct Parcela {
    int origem;
    float peso;
};
std::vector<std::vector<Parcela>> parcelas(int de, int para)
{
    std::vector<std::vector<Parcela>> r(static_cast<std::size_t>(para));
    const double passo = static_cast<double>(de) / para;
    for (int i = 0; i < para; ++i) {
        const double inicio = i * passo, fim = std::min<double>(de, (i + 1) * passo);
        for (int o = static_cast<int>(inicio); o < de && o < fim; ++o) {
            const double cobre = std::min<double>(fim, o + 1) - std::max<double>(inicio, o);
            if (cobre > 0) r[static_cast<std::size_t>(i)].push_back({o, static_cast<float>(cobre / passo)});
        }
    }
    return r;
}

// The grey label reduced to `tamanho` by averaging the area under each pixel, as a smooth scaling
// does, without turning the whole label into colour first (the label is about a million dots and
// the preview a few tens of thousands of pixels).
QImage reduzCinza(const QImage& cinza, QSize tamanho)
{
    const int w = tamanho.width(), h = tamanho.height(), larguraOrigem = cinza.width();
    const auto colunas = parcelas(larguraOrigem, w), linhas = parcelas(cinza.height(), h);
    std::vector<float> linha(static_cast<std::size_t>(w));
    std::vector<float> soma(static_cast<std::size_t>(w));
    QImage r(tamanho, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        std::fill(soma.begin(), soma.end(), 0.0f);
        for (const Parcela& l : linhas[static_cast<std::size_t>(y)]) {
            const uchar* origem = cinza.constScanLine(l.origem);
            for (int x = 0; x < w; ++x) {
                float v = 0;
                for (const Parcela& c : colunas[static_cast<std::size_t>(x)]) v += c.peso * origem[c.origem];
                linha[static_cast<std::size_t>(x)] = v;
            }
            for (int x = 0; x < w; ++x) soma[static_cast<std::size_t>(x)] += l.peso * linha[static_cast<std::size_t>(x)];
        }
        uchar* destino = r.scanLine(y);
        for (int x = 0; x < w; ++x) destino[x] = static_cast<uchar>(std::clamp(std::lround(soma[static_cast<std::size_t>(x)]), 0L, 255L));
    }
    return r;
}

}  // namespace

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
    const QSize tamanho = imagem_.size().scaled(contentsRect().size(), Qt::KeepAspectRatio);
    if (tamanho.isEmpty()) {
        clear();
        return;
    }
    // A label larger than the preview (every label, at printer resolution) is reduced in grey.
    const bool reduz = imagem_.format() == QImage::Format_Grayscale8 && tamanho.width() <= imagem_.width() &&
                       tamanho.height() <= imagem_.height();
    setPixmap(QPixmap::fromImage(reduz ? reduzCinza(imagem_, tamanho) : imagem_.scaled(tamanho, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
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
