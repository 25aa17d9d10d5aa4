// Every operator text of the production screen has its Spanish and English translation in the
// catalogs the station loads (the compiled ones: a text the compiler drops from a malformed
// source catalog is shown in Portuguese).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using Textos = std::map<QString, std::set<QString>>;  // context -> sources

const QString kTela = "zelor::production::TF_ImpressaoEtiquetas";
const QString kMensagens = "zelor::mensagens";

QString desfazEscapes(const QString& literal)
{
    QString s;
    for (int i = 0; i < literal.size(); ++i) {
        if (literal[i] == '\\' && i + 1 < literal.size()) {
            const QChar c = literal[++i];
            s += c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c;
        } else {
            s += literal[i];
        }
    }
    return s;
}

// The texts the screen's sources hand to the translator: the screen's tr and QT_TR_NOOP, and the
// module's messages (zelor::tr, and the files' own texto/txt, which pass their text to it).
Textos textosDasFontes()
{
    Textos textos;
    const QString pasta = QString(ZELOR_SOURCE_DIR) + "/src/production";
    const QRegularExpression chamada(R"re((zelor::tr|(?<![:\w])(?:tr|texto|txt)|QT_TR_NOOP|translate\("zelor::production::TF_ImpressaoEtiquetas",)\(?\s*"((?:[^"\\]|\\.)*)")re");
    for (QDirIterator arquivos(pasta, {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories); arquivos.hasNext();) {
        const QString nome = arquivos.next();
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString fonte = QString::fromUtf8(f.readAll());
        for (auto it = chamada.globalMatch(fonte); it.hasNext();) {
            const auto m = it.next();
            const QString funcao = m.captured(1);
            const bool mensagem = funcao == "zelor::tr" || funcao == "texto" || funcao == "txt";
            textos[mensagem ? kMensagens : kTela].insert(desfazEscapes(m.captured(2)));
        }
    }
    return textos;
}

TEST(TraducoesTelaTest, EveryTextOfTheScreenHasSpanishAndEnglish)
{
    const Textos textos = textosDasFontes();
    ASSERT_GT(textos.at(kTela).size(), 50u) << "the screen's captions were found";
    ASSERT_GT(textos.at(kMensagens).size(), 20u) << "the screen's messages were found";
    for (const char* idioma : {"es", "en"}) {
        QTranslator catalogo;
        ASSERT_TRUE(catalogo.load(QString("zelor_") + idioma, QString(ZELOR_BINARY_DIR) + "/modulo/translations")) << idioma;
        for (const auto& [contexto, fontes] : textos) {
            for (const QString& fonte : fontes) {
                const bool traduzido = !catalogo.translate(contexto.toUtf8().constData(), fonte.toUtf8().constData()).isEmpty();
                EXPECT_TRUE(traduzido) << idioma << " " << contexto.toStdString() << ": \"" << fonte.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
