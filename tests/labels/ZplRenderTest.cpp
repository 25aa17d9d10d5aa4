/*
 * Renders ZPL programs to images with RenderizaZpl and checks the result dot by dot. renderiza
 * asks for exactly one label and no problems, preto tests one dot's grey level, and tinta finds
 * the bounding box of all ink. The tests cover label size from width, length and resolution,
 * reporting of unknown commands, box graphics under home, reverse and orientation, graphic-field
 * decoding, text geometry, and barcodes. The barcodes are both decoded by the renderer and read
 * back from the image with zbar.
 */
#include "labels/ZplRender.h"
#include "support/Zbar.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zelor::labels;
using zelor::test::lidosPeloZbar;

namespace {

RenderZpl renderiza(const std::string& zpl, int dpi = 203)
{
    RenderZpl r = RenderizaZpl(zpl, dpi);
    EXPECT_EQ(r.etiquetas.size(), 1u) << zpl;
    // The streamed message is evaluated only when the expectation fails, so front() is called only
    // when there is a problem to show.
    EXPECT_TRUE(r.problemas.empty()) << r.problemas.front();
    return r;
}

bool preto(const QImage& img, int x, int y)
{
    // Grey below 128 counts as black, so anti-aliased edges count only when darker than mid-grey.
    return qGray(img.pixel(x, y)) < 128;
}

// The smallest rectangle holding every black dot.
QRect tinta(const QImage& img)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y) {
        // Each byte of a scan line is taken as one dot's grey level.
        const uchar* linha = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (linha[x] < 128) r = r.united(QRect(x, y, 1, 1));
    }
    return r;
}

}  // namespace

TEST(ZplRenderTest, LabelSizeFollowsWidthLengthAndResolution)
{
    struct Caso {
        std::string zpl;
        int dpi;
        QSize tamanho;
    };
    // With no ^PW or ^LL the label is 4 by 6 inches: 812/203 = 4 and 1218/203 = 6, and likewise
    // 1200 by 1800 at 300 dpi and 2400 by 3600 at 600 dpi.
    const Caso casos[] = {
        {"^XA^XZ", 203, {812, 1218}},
        {"^XA^XZ", 300, {1200, 1800}},
        {"^XA^XZ", 600, {2400, 3600}},
        {"^XA^PW400^LL300^XZ", 203, {400, 300}},
    };
    for (const auto& c : casos) {
        const auto r = renderiza(c.zpl, c.dpi);
        ASSERT_EQ(r.etiquetas.size(), 1u);
        EXPECT_EQ(r.etiquetas[0].size(), c.tamanho) << c.zpl << " at " << c.dpi;
        // dots per metre times 0.0254 m per inch gives back dots per inch.
        EXPECT_NEAR(r.etiquetas[0].dotsPerMeterX() * 0.0254, c.dpi, 0.5);
    }
    EXPECT_EQ(RenderizaZpl("^XA^FDa^FS^XZ^XA^FDb^FS^XZ").etiquetas.size(), 2u) << "one image per label";
}

TEST(ZplRenderTest, UnknownCommandsAreListedWithTheirPosition)
{
    const auto r = RenderizaZpl("^XA^PW100^LL100\n^FO10,10^ZZ1,2^FDx^FS\n~JA^MMT^FX a comment, known^XZ");
    ASSERT_EQ(r.desconhecidos.size(), 2u);
    EXPECT_EQ(DescreveComando(r.desconhecidos[0]), "^ZZ (2:9)");
    EXPECT_EQ(r.desconhecidos[0].parametros, "1,2");
    EXPECT_EQ(DescreveComando(r.desconhecidos[1]), "~JA (3:1)");
    EXPECT_EQ(r.etiquetas.size(), 1u) << "the label still renders";
}

TEST(ZplRenderTest, BoxesLandOnTheirDotsWithHomeReverseAndInversion)
{
    // A 30x40 frame of 3 dots at (10,20).
    auto r = renderiza("^XA^PW100^LL100^FO10,20^GB30,40,3^FS^XZ");
    const QImage& a = r.etiquetas[0];
    EXPECT_EQ(tinta(a), QRect(10, 20, 30, 40));
    // A thickness of 3 makes columns 10 to 12 black, so column 13 is the first white dot inside
    // the frame.
    EXPECT_TRUE(preto(a, 12, 40));
    EXPECT_FALSE(preto(a, 13, 40)) << "inside the frame";
    EXPECT_FALSE(preto(a, 25, 40));

    // The label home moves every field; ^FR inverts what is under the field.
    r = renderiza("^XA^PW100^LL100^LH5,5^FO0,0^GB50,50,50^FS^FO10,10^GB10,10,10^FR^FS^XZ");
    const QImage& b = r.etiquetas[0];
    EXPECT_TRUE(preto(b, 5, 5));
    EXPECT_FALSE(preto(b, 4, 4));
    EXPECT_FALSE(preto(b, 16, 16)) << "reversed over black";
    EXPECT_TRUE(preto(b, 26, 26));

    // A white box clears; ^PO I turns the whole label.
    r = renderiza("^XA^PW100^LL100^POI^FO0,0^GB20,10,10^FS^FO0,0^GB5,5,5,W^FS^XZ");
    const QImage& c = r.etiquetas[0];
    EXPECT_EQ(tinta(c), QRect(80, 90, 20, 10));
    EXPECT_FALSE(preto(c, 99, 99)) << "the white box, turned with the label";
}

TEST(ZplRenderTest, GraphicFieldsDecodeHexAndItsCompression)
{
    // 2 bytes a row: F00F, then ',' (zeros), then '!' (ones), then ':' (the row before again),
    // then G-Y/g-z repeat counts: "H0HF" is 00FF.
    const auto r = renderiza("^XA^PW20^LL10^FO2,1^GFA,10,10,2,F00F,!:H0HF^FS^XZ");
    const QImage& img = r.etiquetas[0];
    auto linha = [&](int y) {
        std::string s;
        for (int x = 2; x < 18; ++x) s += preto(img, x, y) ? '1' : '0';
        return s;
    };
    // The field starts at 2,1, so row y = 1 is the first data row and x from 2 to 17 covers its 16
    // dots, two bytes.
    EXPECT_EQ(linha(1), "1111000000001111");
    EXPECT_EQ(linha(2), "0000000000000000");
    EXPECT_EQ(linha(3), "1111111111111111");
    EXPECT_EQ(linha(4), "1111111111111111");
    EXPECT_EQ(linha(5), "0000000011111111");
    // Z64 data is not decoded; it must appear among the problems instead.
    EXPECT_FALSE(RenderizaZpl("^XA^FO0,0^GFA,8,8,1,:Z64:eJzT0ZAK:1234^FS^XZ").problemas.empty()) << "compressed data is reported";
}

TEST(ZplRenderTest, TextScalesRotatesAndWrapsInBlocks)
{
    const auto normal = tinta(renderiza("^XA^PW600^LL600^FO50,50^A0N,40,40^FDCaixa 123^FS^XZ").etiquetas[0]);
    EXPECT_GE(normal.left(), 50);
    EXPECT_GE(normal.top(), 50);
    // 48 allows some room below the 40-dot height.
    EXPECT_LE(normal.bottom(), 50 + 48);
    EXPECT_GT(normal.width(), normal.height() * 2) << "a line of text is wide";

    const auto largo = tinta(renderiza("^XA^PW600^LL600^FO50,50^A0N,40,80^FDCaixa 123^FS^XZ").etiquetas[0]);
    // Doubling the width parameter from 40 to 80 must widen the text by more than half.
    EXPECT_GT(largo.width(), normal.width() * 3 / 2) << "the width parameter stretches the characters";

    const auto girado = tinta(renderiza("^XA^PW600^LL600^FO50,50^A0R,40,40^FDCaixa 123^FS^XZ").etiquetas[0]);
    EXPECT_GT(girado.height(), girado.width() * 2) << "rotated 90 degrees";
    // Turned 90 degrees, the text's height matches the plain line's width to within 3 dots.
    EXPECT_NEAR(girado.height(), normal.width(), 3);

    // ^FT puts the baseline on the origin: the text ends above it (no descenders here).
    const auto base = tinta(renderiza("^XA^PW600^LL600^FT50,200^A0N,40,40^FDCAIXA^FS^XZ").etiquetas[0]);
    EXPECT_LE(base.bottom(), 200);
    EXPECT_GE(base.bottom(), 195);

    // A block of 300 dots wraps the words and centres each line.
    const auto bloco = tinta(renderiza("^XA^PW600^LL600^FO100,50^A0N,40,40^FB300,3,0,C^FDPICANHA BOVINA RESFRIADA EMBALADA^FS^XZ")
                                 .etiquetas[0]);
    EXPECT_GE(bloco.left(), 100);
    EXPECT_LE(bloco.right(), 400);
    EXPECT_GT(bloco.height(), 80) << "more than one line";
    // The block spans 100..400, so centred lines must be centred around 250.
    EXPECT_NEAR((bloco.left() + bloco.right()) / 2.0, 250, 12) << "centred in the block";

    // ^FH: _C3_A7 is the UTF-8 of "ç" under ^CI28.
    const auto r = RenderizaZpl("^XA^CI28^FO0,0^FH^FDA_C3_A7o^FS^XZ");
    EXPECT_TRUE(r.problemas.empty());
}

TEST(ZplRenderTest, EveryBarcodeReadsBackAtEveryResolution)
{
    for (int dpi : {203, 300, 600}) {
        // The module width grows with resolution: 2 dots at 203, 3 at 300 and 6 at 600.
        const int m = dpi / 100;
        const std::string zpl = "^XA^BY" + std::to_string(m) +
                                ",3,100"
                                "^FO50,50^BCN,100,Y,N,N,N^FD00012345^FS"
                                "^FO50,300^BEN,100,Y,N^FD789432101001^FS"
                                "^FO50,550^BCN,100,Y,N,N,D^FD(01)07894321010014(3102)001835(21)00000001^FS"
                                "^FO50,900^BQN,2," + std::to_string(m * 3) + "^FDQA,https://rastreio.valeverde.example/caixa/1^FS"
                                "^XZ";
        const auto r = renderiza(zpl, dpi);
        ASSERT_EQ(r.codigos.size(), 4u);
        // Twelve digits are given and the thirteenth, the check digit, is added.
        EXPECT_EQ(r.codigos[1].dados, "7894321010014") << "EAN-13 with its check digit";
        EXPECT_EQ(r.codigos[2].dados, "(01)07894321010014(3102)001835(21)00000001");
        EXPECT_EQ(r.codigos[3].dados, "https://rastreio.valeverde.example/caixa/1");
        auto lidos = lidosPeloZbar(r.etiquetas[0]);
        std::sort(lidos.begin(), lidos.end());
        // zbar reads the GS1-128 data without the parentheses around the application identifiers,
        // so its expected text is the bare digits.
        std::vector<std::string> esperados = {"00012345", "7894321010014", "010789432101001431020018352100000001",
                                              "https://rastreio.valeverde.example/caixa/1"};
        std::sort(esperados.begin(), esperados.end());
        EXPECT_EQ(lidos, esperados) << dpi << " dpi";
    }
}

TEST(ZplRenderTest, DataMatrixModulesHaveTheSizeAsked)
{
    // "12345678" is a 12x12 symbol; 4 dots a module.
    const auto r = renderiza("^XA^PW200^LL200^FO20,30^BXN,4,200^FD12345678^FS^XZ");
    // 12 modules of 4 dots make a 48-dot square starting at the field origin.
    EXPECT_EQ(tinta(r.etiquetas[0]), QRect(20, 30, 48, 48));
    EXPECT_EQ(r.codigos.at(0).dados, "12345678");
}

TEST(ZplRenderTest, InvalidBarcodeDataIsAProblemNamingTheField)
{
    const auto r = RenderizaZpl("^XA^FO0,0^BEN,100^FDABC^FS^XZ");
    ASSERT_EQ(r.problemas.size(), 1u);
    EXPECT_EQ(r.problemas[0].rfind("^BE (1:10): ", 0), 0u) << r.problemas[0];
}
