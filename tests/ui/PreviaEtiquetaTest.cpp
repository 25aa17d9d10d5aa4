#include "ui/PreviaEtiqueta.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QScrollArea>

#include <gtest/gtest.h>

using zelor::ui::PreviaEtiqueta;

namespace {

const std::string kEtiqueta = "^XA^PW400^LL600^FO20,20^GB360,560,10^FS^FO40,40^A0N,40,40^FDCaixa 00000042^FS^XZ";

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
    previa.show();
    previa.mostraZpl(kEtiqueta, 203, true);
    ASSERT_EQ(previa.imagem().size(), QSize(400, 600));
    const QPixmap miniatura = previa.pixmap();
    ASSERT_FALSE(miniatura.isNull());
    EXPECT_LE(miniatura.height(), previa.contentsRect().height());
    EXPECT_NEAR(double(miniatura.width()) / miniatura.height(), 400.0 / 600, 0.03) << "the label keeps its proportions";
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
    previa.mostraZpl(kEtiqueta, 203, false);
    EXPECT_FALSE(previa.impressa());
    EXPECT_TRUE(previa.styleSheet().contains("red"));
    EXPECT_TRUE(previa.toolTip().startsWith("Etiqueta não impressa")) << previa.toolTip().toStdString();
    previa.limpa();
    EXPECT_TRUE(previa.imagem().isNull());
    clica(previa);
    EXPECT_EQ(previa.ampliacao(), nullptr) << "nothing to enlarge";
}

// While the preview is not showing, the labels given are not drawn: it draws the last one when it
// shows, at its size then.
TEST(PreviaEtiquetaTest, AHiddenPreviewDrawsOnlyTheLastLabelWhenItShows)
{
    QWidget janela;
    janela.resize(200, 300);
    PreviaEtiqueta previa(&janela);
    previa.resize(120, 180);
    previa.mostraZpl(kEtiqueta, 203, true);
    previa.mostraZpl("^XA^PW300^LL300^FO20,20^GB260,260,10^FS^XZ", 203, true);
    EXPECT_TRUE(previa.pixmap().isNull()) << "drawn while hidden";

    janela.show();
    const QPixmap miniatura = previa.pixmap();
    ASSERT_FALSE(miniatura.isNull());
    EXPECT_EQ(previa.imagem().size(), QSize(300, 300)) << "the last label given";
    EXPECT_NEAR(double(miniatura.width()) / miniatura.height(), 1.0, 0.03);
}
