/*
 * Checks the label preview widget, which turns ZPL into a full-size image (imagem) and shows a
 * reduced pixmap fitted inside its contents rect. A left click opens an enlargement dialog with
 * the label in a scroll area. An unprinted label is marked red with a tooltip. A hidden preview
 * draws nothing until it shows. Each test feeds labels through mostraZpl and then inspects imagem,
 * pixmap, styleSheet, toolTip and ampliacao.
 */
#include "ui/PreviaEtiqueta.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

using zelor::ui::PreviaEtiqueta;

namespace {

// The first test requires this label's image to be 400x600, so any miniature of it must keep a 2:3
// ratio.
const std::string kEtiqueta = "^XA^PW400^LL600^FO20,20^GB360,560,10^FS^FO40,40^A0N,40,40^FDCaixa 00000042^FS^XZ";

// Only a press is sent, at (5,5) inside the widget, with no release, so the preview must react to
// the press alone.
void clica(QWidget& w)
{
    QMouseEvent aperta(QEvent::MouseButtonPress, QPointF(5, 5), w.mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QApplication::sendEvent(&w, &aperta);
}

}  // namespace

TEST(PreviaEtiquetaTest, ShowsTheLabelSmallAndEnlargedOnAClick)
{
    PreviaEtiqueta previa;
    previa.resize(120, 120);
    // Shown before mostraZpl, because a hidden preview defers drawing and pixmap would still be
    // null.
    previa.show();
    previa.mostraZpl(kEtiqueta, 203, true);
    ASSERT_EQ(previa.imagem().size(), QSize(400, 600));
    const QPixmap miniatura = previa.pixmap();
    ASSERT_FALSE(miniatura.isNull());
    // In a 120x120 widget the tall 400x600 label is bounded by the height, so it is about 80x120
    // less the frame margins.
    EXPECT_LE(miniatura.height(), previa.contentsRect().height());
    EXPECT_NEAR(double(miniatura.width()) / miniatura.height(), 400.0 / 600, 0.03) << "the label keeps its proportions";
    // A printed label gets no style sheet; only an unprinted one is styled red.
    EXPECT_TRUE(previa.styleSheet().isEmpty());

    clica(previa);
    QDialog* janela = previa.ampliacao();
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->isVisible());
    const auto* area = janela->findChild<QScrollArea*>();
    ASSERT_NE(area, nullptr);
    const auto* grande = qobject_cast<QLabel*>(area->widget());
    ASSERT_NE(grande, nullptr);
    EXPECT_GT(grande->pixmap().height(), miniatura.height() * 2) << "enlarged";
    janela->close();
}

TEST(PreviaEtiquetaTest, ALabelNotPrintedIsMarkedAsWhatWouldHavePrinted)
{
    PreviaEtiqueta previa;
    // The preview is never shown, yet the red marking and tooltip are set: marking does not wait
    // for drawing the way the pixmap does.
    previa.mostraZpl(kEtiqueta, 203, false);
    EXPECT_FALSE(previa.impressa());
    EXPECT_TRUE(previa.styleSheet().contains("red"));
    EXPECT_TRUE(previa.toolTip().startsWith("Etiqueta não impressa")) << previa.toolTip().toStdString();
    previa.limpa();
    EXPECT_TRUE(previa.imagem().isNull());
    // After limpa the image is null, so a click must not open a dialog.
    clica(previa);
    EXPECT_EQ(previa.ampliacao(), nullptr) << "nothing to enlarge";
}

// While the preview is not showing, the labels given are not drawn: it draws the last one when it
// shows, at its size then.
TEST(PreviaEtiquetaTest, AHiddenPreviewDrawsOnlyTheLastLabelWhenItShows)
{
    QWidget janela;
    janela.resize(200, 300);
    // As a child of janela, the preview becomes visible only when janela is shown further down.
    PreviaEtiqueta previa(&janela);
    previa.resize(120, 180);
    previa.mostraZpl(kEtiqueta, 203, true);
    previa.mostraZpl("^XA^PW300^LL300^FO20,20^GB260,260,10^FS^XZ", 203, true);
    EXPECT_TRUE(previa.pixmap().isNull()) << "drawn while hidden";

    janela.show();
    const QPixmap miniatura = previa.pixmap();
    ASSERT_FALSE(miniatura.isNull());
    // Only the second, 300x300 label is drawn, so the miniature must be square.
    EXPECT_EQ(previa.imagem().size(), QSize(300, 300)) << "the last label given";
    EXPECT_NEAR(double(miniatura.width()) / miniatura.height(), 1.0, 0.03);
}

// The preview reduces the label at printer resolution to its size: what it shows is the label
// scaled smoothly, its lines and text greyed where they are thinner than a pixel, and nothing moved.
TEST(PreviaEtiquetaTest, TheMiniatureIsTheLabelScaledSmoothlyToThePreview)
{
    // A larger label with a 3-dot rule, a 6-dot box and a barcode, whose thin strokes fall below a
    // pixel once reduced.
    const std::string etiqueta =
        "^XA^PW812^LL1218^FO20,20^GB772,1178,6^FS^FO60,80^A0N,60,60^FDCaixa 00000042^FS"
        "^FO60,200^GB3,600,3^FS^FO100,900^BY2^BCN,120,Y,N,N^FD0123456789^FS^XZ";
    // Sizes of different proportions, including odd ones, so that the fit and rounding are
    // exercised both ways.
    for (const QSize tamanho : {QSize(160, 240), QSize(97, 151), QSize(300, 200)}) {
        PreviaEtiqueta previa;
        previa.resize(tamanho);
        previa.show();
        previa.mostraZpl(etiqueta, 203, true);
        // The reference is the full image scaled smoothly to the contents rect, keeping its
        // aspect, and compared in grey.
        const QImage esperado = previa.imagem()
                                    .scaled(previa.contentsRect().size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_Grayscale8);
        const QImage mostrado = previa.pixmap().toImage().convertToFormat(QImage::Format_Grayscale8);
        ASSERT_EQ(mostrado.size(), esperado.size()) << tamanho.width() << "x" << tamanho.height();
        double soma = 0;
        int maior = 0;
        for (int y = 0; y < esperado.height(); ++y)
            for (int x = 0; x < esperado.width(); ++x) {
                const int d = std::abs(int(mostrado.constScanLine(y)[x]) - int(esperado.constScanLine(y)[x]));
                soma += d;
                maior = std::max(maior, d);
            }
        const double media = soma / (esperado.width() * esperado.height());
        // Small resampling differences pass, but the mean below 2 and the largest difference of 48
        // fail a miniature that has been moved or scaled without smoothing.
        EXPECT_LT(media, 2.0) << tamanho.width() << "x" << tamanho.height() << ": mean difference " << media;
        EXPECT_LE(maior, 48) << tamanho.width() << "x" << tamanho.height() << ": largest difference " << maior;
    }
}
