#include "db/Query.h"
#include "db/ConnectionRegistry.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTcpSocket>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

using namespace zelor;
using test::waitUntil;

namespace {

QString ferramenta(const char* nome)
{
    return QDir(ZELOR_TOOLS_DIR).filePath(nome);
}

// Station processes weighing boxes against one database and one network printer.
class EstacoesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(trabalhos.isValid());
        sink.start(ferramenta("printer-sink"), {"--pasta", trabalhos.path()});
        ASSERT_TRUE(sink.waitForReadyRead(20000)) << sink.readAllStandardError().toStdString();
        const QString linha = QString::fromUtf8(sink.readLine()).trimmed();
        ASSERT_TRUE(linha.startsWith("porta ")) << linha.toStdString();
        impressora = "tcp://127.0.0.1:" + linha.mid(6);
        db::connections().add(db::kDataBase, database.operatorSession());
    }
    void TearDown() override
    {
        db::connections().clear();
        sink.kill();
        sink.waitForFinished();
    }

    // Runs the stations at once; gives every box number they report.
    std::vector<std::string> estacoes(int quantas, int caixas)
    {
        std::vector<std::unique_ptr<QProcess>> processos;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert("ZELOR_CONNINFO", QString::fromStdString(database.conninfo("OPERADOR1", "senha1")));
        for (int i = 1; i <= quantas; ++i) {
            auto p = std::make_unique<QProcess>();
            p->setProcessEnvironment(ambiente);
            p->start(ferramenta("station-load"), {"--estacao", QString("ESTACAO%1").arg(i, 2, 10, QChar('0')), "--caixas",
                                                  QString::number(caixas), "--impressora", impressora});
            processos.push_back(std::move(p));
        }
        std::vector<std::string> numeros;
        for (auto& p : processos) {
            EXPECT_TRUE(p->waitForFinished(600000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
            for (const QByteArray& linha : p->readAllStandardOutput().split('\n'))
                if (!linha.trimmed().isEmpty()) numeros.push_back(linha.trimmed().toStdString());
        }
        return numeros;
    }
    // The box number printed on each job the printer received.
    std::vector<std::string> etiquetasImpressas(std::size_t esperadas)
    {
        QDir pasta(trabalhos.path());
        waitUntil([&] { return pasta.entryList({"job-*.prn"}, QDir::Files).size() >= static_cast<qsizetype>(esperadas); }, 20000);
        std::vector<std::string> impressas;
        static const QRegularExpression caixa("Caixa: ([0-9A-Za-z]+)");
        for (const QString& nome : pasta.entryList({"job-*.prn"}, QDir::Files)) {
            QFile f(pasta.filePath(nome));
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            const QString zpl = QString::fromUtf8(f.readAll());
            auto it = caixa.globalMatch(zpl);
            int n = 0;
            while (it.hasNext()) {
                impressas.push_back(it.next().captured(1).toStdString());
                ++n;
            }
            EXPECT_EQ(n, 1) << nome.toStdString() << " holds " << n << " labels";
        }
        return impressas;
    }
    std::multiset<std::string> caixasGravadas()
    {
        db::Query q;
        q.setSql("SELECT numero_caixa FROM zelor_pcp.lote_entrada");
        q.open();
        std::multiset<std::string> out;
        for (; !q.eof(); q.next()) out.insert(q.field("numero_caixa").toString());
        return out;
    }

    test::TestDatabase database;
    QTemporaryDir trabalhos;
    QProcess sink;
    QString impressora;
};

TEST_F(EstacoesTest, FourStationsNumberRecordAndPrintEveryBoxExactlyOnce)
{
    const auto numeros = estacoes(4, 50);
    const std::multiset<std::string> relatadas(numeros.begin(), numeros.end());
    EXPECT_EQ(relatadas.size(), 200u);
    EXPECT_EQ(std::set<std::string>(numeros.begin(), numeros.end()).size(), 200u) << "a box number was given twice";
    EXPECT_EQ(caixasGravadas(), relatadas) << "every reported box is recorded, and nothing else";
    const auto impressas = etiquetasImpressas(200);
    EXPECT_EQ(std::multiset<std::string>(impressas.begin(), impressas.end()), relatadas) << "one label per recorded box";
}

TEST_F(EstacoesTest, TheSinkAnswersTheHostStatusQuery)
{
    QTcpSocket c;
    c.connectToHost("127.0.0.1", static_cast<quint16>(impressora.section(':', -1).toUInt()));
    ASSERT_TRUE(c.waitForConnected(5000));
    c.write("~HS");
    QByteArray resposta;
    ASSERT_TRUE(waitUntil([&] {
        c.waitForReadyRead(50);
        resposta += c.readAll();
        return resposta.count('\x03') >= 3;
    }));
    EXPECT_EQ(resposta.count("\r\n"), 3);
    EXPECT_TRUE(resposta.startsWith('\x02'));
    c.disconnectFromHost();
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(QDir(trabalhos.path()).entryList({"job-*.prn"}, QDir::Files).isEmpty()) << "a status query is not a job";
}

}  // namespace
