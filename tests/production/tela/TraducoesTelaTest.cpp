// Every operator text of the production screen has its Spanish and English translation.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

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
// module's messages.
Textos textosDasFontes()
{
    Textos textos;
    const QString pasta = QString(ZELOR_SOURCE_DIR) + "/src/production";
    const QRegularExpression chamada(R"re((zelor::tr|(?<![:\w])tr|QT_TR_NOOP|translate\("zelor::production::TF_ImpressaoEtiquetas",)\(?\s*"((?:[^"\\]|\\.)*)")re");
    for (QDirIterator arquivos(pasta, {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories); arquivos.hasNext();) {
        const QString nome = arquivos.next();
        QFile f(nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        const QString fonte = QString::fromUtf8(f.readAll());
        for (auto it = chamada.globalMatch(fonte); it.hasNext();) {
            const auto m = it.next();
            textos[m.captured(1) == "zelor::tr" ? kMensagens : kTela].insert(desfazEscapes(m.captured(2)));
        }
    }
    return textos;
}

// context -> source -> translation
std::map<QString, std::map<QString, QString>> traducoes(const QString& arquivo)
{
    std::map<QString, std::map<QString, QString>> t;
    QFile f(arquivo);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    QXmlStreamReader xml(&f);
    QString contexto, fonte;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"name") contexto = xml.readElementText();
        else if (xml.name() == u"source") fonte = xml.readElementText();
        else if (xml.name() == u"translation") t[contexto][fonte] = xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return t;
}

TEST(TraducoesTelaTest, EveryTextOfTheScreenHasSpanishAndEnglish)
{
    const Textos textos = textosDasFontes();
    ASSERT_GT(textos.at(kTela).size(), 50u) << "the screen's captions were found";
    ASSERT_GT(textos.at(kMensagens).size(), 20u) << "the screen's messages were found";
    for (const char* idioma : {"es", "en"}) {
        const auto t = traducoes(QString(ZELOR_SOURCE_DIR) + "/translations/zelor_" + idioma + ".ts");
        for (const auto& [contexto, fontes] : textos) {
            for (const QString& fonte : fontes) {
                const auto c = t.find(contexto);
                const bool traduzido = c != t.end() && c->second.count(fonte) && !c->second.at(fonte).isEmpty();
                EXPECT_TRUE(traduzido) << idioma << " " << contexto.toStdString() << ": \"" << fonte.toStdString() << "\"";
            }
        }
    }
}

}  // namespace
