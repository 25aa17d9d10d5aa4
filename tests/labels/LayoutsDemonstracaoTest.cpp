// The demonstration plant's label layouts, printed for a recorded box as the station prints them,
// rendered at each resolution they have, their barcodes read back with zbarimg and each image
// compared with its reference (tests/fixtures/etiquetas; ZELOR_ATUALIZA_REFERENCIAS=1 writes them
// again after a deliberate change). And the label-render command on files and layouts.
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "core/FormatSettings.h"
#include "labels/DestinoArquivo.h"
#include "labels/Gs1.h"
#include "labels/Layouts.h"
#include "labels/ZplRender.h"
#include "support/TestDatabase.h"
#include "support/Zbar.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace zelor;
using namespace zelor::labels;

namespace {

const QString kReferencias = QStringLiteral(ZELOR_FIXTURES_DIR "/etiquetas");

// What a scanner gives back for a barcode of the label: GS1 data without its parentheses, as
// zbarimg reads it back into the human-readable form; anything else as it is.
std::string comoLido(const std::string& lido)
{
    try {
        const auto elementos = LeGs1Concatenado(lido, "\x1d");
        VerificaGs1(elementos);
        return Gs1Parenteses(elementos);
    } catch (const ErroGs1&) {
        return lido;  // not an element string
    }
}

// The fraction of dots that differ between two labels of the same size.
double diferenca(const QImage& a, const QImage& b)
{
    long diferentes = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar* la = a.constScanLine(y);
        const uchar* lb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x) diferentes += (la[x] < 128) != (lb[x] < 128);
    }
    return double(diferentes) / (double(a.width()) * a.height());
}

class LayoutsDemonstracaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        db::connections().add(db::kDataBase, database.operatorSession());
        // A box of picanha as a label run records it.
        database.superuser()->run(
            "INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade, sequencial_produto,"
            " peso, tara_total, quantidade, id_linha_producao, segunda_via) VALUES (900042, '00000042', '2026-12-15', '2027-01-14', 1,"
            " 18.35, 0.5, 14, 1, 0)");
    }
    void TearDown() override { db::connections().clear(); }

    // The label of the box on the layout, as the station sends it to a printer.
    std::string zplDaCaixa(double id, const std::string& resolucao)
    {
        TParametrosEtiquetaList lista;
        lista.Add({"NUMERO_CAIXA", db::Variant(std::string("00000042")), ftString});
        lista.Add({"PESO_BRUTO", db::Variant(18.85), ftFloat});
        // A file destination of the label folder, of this process alone (tests run side by side).
        const std::string destino = "layout-" + std::to_string(::getpid()) + "-" + FormatFloat("0", id) + "-" + resolucao + ".zpl";
        EXPECT_EQ(EnviaEtiquetasZPL(lista, destino, "", resolucao, id), 1);
        const std::filesystem::path arquivo = CaminhoArquivoDestino(destino);
        QFile f(QString::fromStdString(arquivo.string()));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
        std::string zpl = f.readAll().toStdString();
        std::filesystem::remove(arquivo);
        return zpl;
    }

    QProcess& rodaFerramenta(const QStringList& argumentos)
    {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")));
        ferramenta.setProcessEnvironment(ambiente);
        ferramenta.start(QStringLiteral(ZELOR_TOOLS_DIR "/label-render"), argumentos);
        EXPECT_TRUE(ferramenta.waitForFinished(120000));
        saida = QString::fromUtf8(ferramenta.readAllStandardOutput());
        return ferramenta;
    }

    test::TestDatabase database;
    QTemporaryDir pasta;
    QProcess ferramenta;
    QString saida;
};

}  // namespace

TEST_F(LayoutsDemonstracaoTest, EveryLayoutRendersAndItsBarcodesReadBackAsPrinted)
{
    db::Query layouts;
    // The box layouts ("E"): the pallet layout's query takes a pallet, not a box.
    layouts.setSql("SELECT id_layout_exp, layout_etiqueta, layout_etiqueta_300dpi, layout_etiqueta_600dpi"
                   " FROM zelor_ven.layout_exp WHERE novo_layout = 1 AND tipo = 'E' ORDER BY id_layout_exp");
    layouts.open();
    const bool atualiza = qEnvironmentVariableIsSet("ZELOR_ATUALIZA_REFERENCIAS");
    const struct { const char* codigo; const char* coluna; int dpi; } resolucoes[] = {
        {"1", "layout_etiqueta", 203}, {"2", "layout_etiqueta_300dpi", 300}, {"3", "layout_etiqueta_600dpi", 600}};
    std::set<std::string> tipos;
    int renderizadas = 0;
    for (; !layouts.eof(); layouts.next()) {
        const double id = layouts.field("id_layout_exp").toDouble().value_or(0);
        for (const auto& r : resolucoes) {
            if (layouts.field(r.coluna).toString().empty()) continue;
            const std::string nome = "layout " + db::Variant(id).toString() + " at " + std::to_string(r.dpi) + " dpi";
            const RenderZpl render = RenderizaZpl(zplDaCaixa(id, r.codigo), r.dpi);
            ASSERT_EQ(render.etiquetas.size(), 1u) << nome;
            ++renderizadas;
            for (const auto& c : render.desconhecidos) ADD_FAILURE() << nome << ": unknown command " << DescreveComando(c);
            for (const auto& p : render.problemas) ADD_FAILURE() << nome << ": " << p;

            std::vector<std::string> esperados, lidos;
            for (const auto& c : render.codigos) {
                esperados.push_back(c.dados);
                tipos.insert(c.comando.nome + (c.gs1 ? " GS1" : ""));
            }
            for (const auto& l : test::lidosPeloZbar(render.etiquetas[0])) lidos.push_back(comoLido(l));
            std::sort(esperados.begin(), esperados.end());
            std::sort(lidos.begin(), lidos.end());
            EXPECT_EQ(lidos, esperados) << nome;

            const QString referencia = QString("%1/layout-%2-%3.png").arg(kReferencias).arg(id).arg(r.dpi);
            if (atualiza) {
                QDir().mkpath(kReferencias);
                ASSERT_TRUE(render.etiquetas[0].save(referencia, "PNG")) << referencia.toStdString();
                continue;
            }
            const QImage esperada = QImage(referencia).convertToFormat(QImage::Format_Grayscale8);
            ASSERT_FALSE(esperada.isNull()) << "no reference " << referencia.toStdString();
            ASSERT_EQ(esperada.size(), render.etiquetas[0].size()) << nome;
            EXPECT_LT(diferenca(esperada, render.etiquetas[0]), 0.005) << nome << " differs from " << referencia.toStdString();
        }
    }
    EXPECT_GE(renderizadas, 5);
    // Beside the GS1-128 of the box label: an EAN-13, a Code 128 box number and a QR code.
    EXPECT_EQ(tipos, (std::set<std::string>{"BC", "BC GS1", "BE", "BQ"}));
}

TEST_F(LayoutsDemonstracaoTest, TheBarcodesCarryTheBoxAndTheProduct)
{
    std::map<std::string, std::string> dados;
    for (const auto& c : CodigosZpl(zplDaCaixa(1, "1") + zplDaCaixa(2, "1"))) dados[c.comando.nome + (c.gs1 ? " GS1" : "")] = c.dados;
    EXPECT_EQ(dados["BC"], "00000042");
    EXPECT_EQ(dados["BE"], "7894321010014");
    EXPECT_EQ(dados["BC GS1"], "(01)07894321010014(3102)001835(11)261215(21)00000042");
    EXPECT_EQ(dados["BQ"], "https://rastreio.valeverde.example/caixa/00000042");
}

TEST_F(LayoutsDemonstracaoTest, TheCommandRendersAFileAndListsWhatItDoesNotKnow)
{
    const QString zpl = pasta.filePath("teste.zpl");
    QFile f(zpl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("^XA^PW400^LL200\n^FO10,10^A0N,30,30^FDCaixa^FS\n^FO10,60^ZZ9^BCN,60,Y,N,N,N^FD00000042^FS^XZ");
    f.close();
    const QString png = pasta.filePath("teste.png");
    QProcess& p = rodaFerramenta({"--saida", png, zpl});
    EXPECT_EQ(p.exitCode(), 3) << saida.toStdString() << p.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.contains("desconhecido ^ZZ (3:9)")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("codigo ^BC (3:13) 00000042")) << saida.toStdString();
    const QImage img(png);
    EXPECT_EQ(img.size(), QSize(400, 200));
    EXPECT_EQ(test::lidosPeloZbar(img), std::vector<std::string>{"00000042"});

    // A text without a label renders nothing.
    QFile vazio(pasta.filePath("vazio.zpl"));
    ASSERT_TRUE(vazio.open(QIODevice::WriteOnly));
    vazio.write("^FDnada^FS");
    vazio.close();
    EXPECT_EQ(rodaFerramenta({"--saida", pasta.filePath("vazio.png"), vazio.fileName()}).exitCode(), 1);
}

TEST_F(LayoutsDemonstracaoTest, TheCommandRendersALayoutWithSampleValues)
{
    // Every parameter of the layout's query given: its row fills the markers.
    const QString png = pasta.filePath("layout2.png");
    QProcess& p = rodaFerramenta({"--layout", "2", "--dpi", "300", "--valor", "NUMERO_CAIXA=00000042", "--saida", png});
    EXPECT_EQ(p.exitCode(), 0) << saida.toStdString() << p.readAllStandardError().toStdString();
    EXPECT_TRUE(saida.contains(" 00000042\n")) << saida.toStdString();
    EXPECT_EQ(QImage(png).size(), QSize(1200, 1800));

    // Values only: the markers without one are listed and print their names.
    QProcess& q = rodaFerramenta({"--layout", "1", "--valor", "NUMERO_CAIXA=00000099", "--valor",
                                  "CODIGO_BARRAS=(01)07894321010014(21)00000099", "--saida", pasta.filePath("layout1.png")});
    EXPECT_EQ(q.exitCode(), 3) << saida.toStdString();
    EXPECT_TRUE(saida.contains("marcador <<EMPRESA>>")) << saida.toStdString();
    EXPECT_FALSE(saida.contains("marcador <<NUMERO_CAIXA>>")) << saida.toStdString();
    EXPECT_TRUE(saida.contains("(01)07894321010014(21)00000099")) << saida.toStdString();
}
