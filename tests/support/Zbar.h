#pragma once

// Reads the barcodes of an image with zbarimg (zbar-tools), as a scanner at the line would.
// Header only (Qt Core and Gui).

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace zelor::test {

// Every symbol zbarimg finds in the image, its data as given (GS1 data without its leading FNC1,
// a GS character for each FNC1 after it); throws when zbarimg cannot run.
inline std::vector<std::string> lidosPeloZbar(const QImage& imagem)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath("etiqueta.png");
    if (!imagem.save(arquivo, "PNG")) throw std::runtime_error("could not save the image for zbarimg");
    QProcess zbar;
    zbar.start("zbarimg", {"-q", "--raw", arquivo});
    if (!zbar.waitForFinished(60000)) throw std::runtime_error("zbarimg did not finish");
    // Exit status 4: no symbol found; the empty list says it.
    if (zbar.exitStatus() != QProcess::NormalExit || (zbar.exitCode() != 0 && zbar.exitCode() != 4))
        throw std::runtime_error("zbarimg failed: " + zbar.readAllStandardError().toStdString());
    std::vector<std::string> lidos;
    for (const QByteArray& linha : zbar.readAllStandardOutput().split('\n'))
        if (!linha.isEmpty()) lidos.push_back(linha.toStdString());
    return lidos;
}

}  // namespace zelor::test
