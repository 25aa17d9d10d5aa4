// The Debian package as IT installs it: it declares every library its binaries link (as
// dpkg-shlibdeps finds them), its binaries are stripped, and the host answers --version from the
// package unpacked into an empty root.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Result of one process run; codigo stays -1 when the process timed out or crashed, so any check
// for 0 fails.
struct Fim {
    int codigo = -1;
    QString saida, erros;
};

// Waits up to ms milliseconds (five minutes by default). On timeout it kills the process, records
// a test failure and returns a default Fim with empty output.
Fim executa(const QString& programa, const QStringList& argumentos, const QString& pasta = {}, int ms = 300000)
{
    QProcess p;
    if (!pasta.isEmpty()) p.setWorkingDirectory(pasta);
    p.start(programa, argumentos);
    Fim f;
    if (!p.waitForFinished(ms)) {
        p.kill();
        // Waits again after the kill, so QProcess is not destroyed while the process is still
        // running.
        p.waitForFinished();
        ADD_FAILURE() << programa.toStdString() << " did not end";
        return f;
    }
    // A crash is reported as -1 instead of whatever exit code Qt holds.
    f.codigo = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.saida = QString::fromUtf8(p.readAllStandardOutput());
    f.erros = QString::fromUtf8(p.readAllStandardError());
    return f;
}

bool elf(const QString& arquivo)
{
    QFile f(arquivo);
    // True only for a readable file whose first four bytes are the ELF magic; unreadable or
    // shorter files give false.
    return f.open(QIODevice::ReadOnly) && f.read(4) == QByteArray("\x7f" "ELF", 4);
}

// The names in a Depends field, without versions.
QStringList pacotes(const QString& depends)
{
    QStringList nomes;
    // For example "libc6 (>= 2.34), liba | libb" gives libc6, liba and libb: each alternative is
    // trimmed and cut at its first space.
    for (const QString& item : depends.split(',', Qt::SkipEmptyParts)) {
        for (const QString& alternativa : item.split('|')) nomes << alternativa.trimmed().section(' ', 0, 0);
    }
    return nomes;
}

TEST(PacoteTest, ThePackageDeclaresEveryLinkedLibraryIsStrippedAndRunsFromACleanRoot)
{
    QTemporaryDir saida;
    // No compression: the test reads the package, nobody downloads it.
    const Fim cpack = executa("cpack", {"--config", QString(ZELOR_BUILD_DIR) + "/CPackConfig.cmake", "-B", saida.path(), "-D",
                                        "CPACK_DEBIAN_COMPRESSION_TYPE=none"});
    ASSERT_EQ(cpack.codigo, 0) << cpack.saida.toStdString() << cpack.erros.toStdString();
    // The output folder starts empty, so exactly one package must be there.
    const QStringList debs = QDir(saida.path()).entryList({"*.deb"});
    ASSERT_EQ(debs.size(), 1) << debs.join(' ').toStdString();
    const QString deb = QDir(saida.path()).filePath(debs.first());

    const Fim campo = executa("dpkg-deb", {"-f", deb, "Depends"});
    ASSERT_EQ(campo.codigo, 0) << campo.erros.toStdString();
    const QString depends = campo.saida.trimmed();
    const QStringList declarados = pacotes(depends);
    // These are checked by name only, apart from the dpkg-shlibdeps comparison below.
    for (const char* semLigacao : {"qt6-qpa-plugins", "qt6-translations-l10n", "postgresql-client-15"})
        EXPECT_TRUE(declarados.contains(semLigacao)) << semLigacao << " in " << depends.toStdString();

    QTemporaryDir raiz;
    const Fim extrai = executa("dpkg-deb", {"-x", deb, raiz.path()});
    ASSERT_EQ(extrai.codigo, 0) << extrai.erros.toStdString();
    QStringList binarios;
    for (QDirIterator it(raiz.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString arquivo = it.next();
        // Symbolic links are skipped, so a library reachable under several names is listed once.
        if (!QFileInfo(arquivo).isSymLink() && elf(arquivo)) binarios << arquivo;
    }
    for (const char* esperado : {"usr/lib/zelor-etiquetas/zelor-host", "usr/lib/zelor-etiquetas/libzelor_etiquetas.so",
                                 "usr/lib/zelor-etiquetas/ferramentas/label-render"})
        EXPECT_TRUE(binarios.contains(QDir(raiz.path()).filePath(esperado))) << esperado;

    // What dpkg-shlibdeps finds for every binary of the package is declared, versions included.
    QTemporaryDir fonte;
    // dpkg-shlibdeps needs debian/control in its working directory; a minimal source and binary
    // stanza is enough.
    ASSERT_TRUE(QDir(fonte.path()).mkpath("debian"));
    QFile control(QDir(fonte.path()).filePath("debian/control"));
    ASSERT_TRUE(control.open(QIODevice::WriteOnly));
    control.write("Source: zelor-etiquetas\n\nPackage: zelor-etiquetas\nArchitecture: any\n");
    control.close();
    // -O prints the substitution variable on standard output instead of writing a substvars file.
    const Fim shlibs = executa("dpkg-shlibdeps", QStringList{"-O"} + binarios, fonte.path());
    ASSERT_EQ(shlibs.codigo, 0) << shlibs.erros.toStdString();
    // The output reads like "shlibs:Depends=libc6 (>= 2.34), ..."; the text after the first '=' is
    // the list itself.
    const QString encontrados = shlibs.saida.trimmed().section('=', 1);
    ASSERT_FALSE(encontrados.isEmpty()) << shlibs.saida.toStdString();
    QStringList itens;
    // Items are compared whole, version constraints included, after simplified() evens out the
    // spacing.
    for (const QString& item : depends.split(',')) itens << item.simplified();
    for (const QString& item : encontrados.split(',')) EXPECT_TRUE(itens.contains(item.simplified())) << item.toStdString();
    // Exactly one declared package name may start with libzint.
    EXPECT_TRUE(declarados.filter(QRegularExpression("^libzint")).size() == 1) << "the label renderer's barcodes: " << depends.toStdString();

    // Stripped: no symbol table and no debugging sections.
    for (const QString& b : binarios) {
        const Fim secoes = executa("readelf", {"-S", "-W", b});
        // The whitespace on both sides makes only whole section names match, so a section such as
        // .debug_info_dwo does not count.
        EXPECT_FALSE(secoes.saida.contains(QRegularExpression("\\s\\.(symtab|debug_info)\\s"))) << b.toStdString();
    }

    // Unpacked into an empty root: the host answers, and the module and the tools find every library.
    const Fim versao = executa(QDir(raiz.path()).filePath("usr/lib/zelor-etiquetas/zelor-host"), {"--version"});
    EXPECT_EQ(versao.codigo, 0) << versao.erros.toStdString();
    // Without multiline mode, ^ anchors at the start of the output, so it must begin with
    // something like "zelor-host 1.4".
    EXPECT_TRUE(versao.saida.contains(QRegularExpression("^zelor-host \\d+\\.\\d+"))) << versao.saida.toStdString();
    for (const QString& b : binarios) {
        // ldd prints "not found" next to each library it cannot resolve.
        const Fim ldd = executa("ldd", {b});
        EXPECT_FALSE(ldd.saida.contains("not found")) << b.toStdString() << "\n" << ldd.saida.toStdString();
    }
}

}  // namespace
