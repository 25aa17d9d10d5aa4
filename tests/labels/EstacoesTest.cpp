#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "support/Estacoes.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"

#include <QFileInfo>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace zelor;
using test::waitUntil;

namespace {

// Station processes weighing boxes against one database and one network printer.
class EstacoesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::cadastraEstacoes(*database.superuser(), 8);
        db::connections().add(db::kDataBase, database.operatorSession());
    }
    void TearDown() override { db::connections().clear(); }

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
    test::SumidouroProcesso sink{ZELOR_TOOLS_DIR, trabalhos.path()};
};

TEST_F(EstacoesTest, FourStationsNumberRecordAndPrintEveryBoxExactlyOnce)
{
    const auto r = test::rodaEstacoes(ZELOR_TOOLS_DIR, database.conninfo("OPERADOR1", "senha1"), 4, 50, sink.impressora());
    EXPECT_TRUE(r.falhas.empty()) << r.falhas.front();
    const std::multiset<std::string> relatadas(r.numeros.begin(), r.numeros.end());
    EXPECT_EQ(relatadas.size(), 200u);
    EXPECT_EQ(std::set<std::string>(r.numeros.begin(), r.numeros.end()).size(), 200u) << "a box number was given twice";
    EXPECT_EQ(caixasGravadas(), relatadas) << "every reported box is recorded, and nothing else";
    int jobsErrados = 0;
    const auto impressas = test::etiquetasRecebidas(trabalhos.path(), 200, jobsErrados);
    EXPECT_EQ(jobsErrados, 0) << "a job holds no label or several";
    EXPECT_EQ(std::multiset<std::string>(impressas.begin(), impressas.end()), relatadas) << "one label per recorded box";
}

// A run that ends on an error counts as failed: the station says so and does not end well. The
// boxes stay recorded, to be reprinted, and nothing reaches the printer.
TEST_F(EstacoesTest, AStationReportsItsFailedRuns)
{
    database.superuser()->run("ALTER TABLE zelor_ven.layout_exp RENAME TO layout_exp_fora");
    const auto r = test::rodaEstacoes(ZELOR_TOOLS_DIR, database.conninfo("OPERADOR1", "senha1"), 1, 2, sink.impressora());
    ASSERT_EQ(r.falhas.size(), 1u);
    EXPECT_NE(r.falhas[0].find("layout_exp"), std::string::npos) << r.falhas[0];
    EXPECT_NE(r.falhas[0].find("2 de 2 execuções falharam"), std::string::npos) << r.falhas[0];
    EXPECT_EQ(caixasGravadas(), std::multiset<std::string>(r.numeros.begin(), r.numeros.end()));
    EXPECT_EQ(r.numeros.size(), 2u);
    waitUntil([] { return false; }, 300);
    EXPECT_TRUE(QDir(trabalhos.path()).entryList({"job-*.prn"}, QDir::Files).isEmpty());
}

TEST_F(EstacoesTest, TheSinkAnswersTheHostStatusQuery)
{
    QTcpSocket c;
    c.connectToHost("127.0.0.1", sink.porta());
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

// A sink started again on a folder that holds jobs numbers on after them and never writes over
// a job: what an earlier run received stays as evidence.
TEST_F(EstacoesTest, ASinkStartedAgainOnTheSameFolderKeepsEarlierJobs)
{
    QTemporaryDir pasta;
    const QDir dir(pasta.path());
    for (const char* nome : {"job-000007.prn", "job-000003.prn"}) {
        QFile anterior(dir.filePath(nome));
        ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
        anterior.write("anterior");
    }
    test::SumidouroProcesso outro{ZELOR_TOOLS_DIR, pasta.path()};
    QTcpSocket c;
    c.connectToHost("127.0.0.1", outro.porta());
    ASSERT_TRUE(c.waitForConnected(5000));
    c.write("^XA^FDnovo^FS^XZ");
    c.waitForBytesWritten(5000);
    c.disconnectFromHost();
    ASSERT_TRUE(waitUntil([&] { return QFileInfo::exists(dir.filePath("job-000008.prn")); }));
    EXPECT_EQ(dir.entryList({"job-*.prn"}, QDir::Files), (QStringList{"job-000003.prn", "job-000007.prn", "job-000008.prn"}));
    QFile setima(dir.filePath("job-000007.prn"));
    ASSERT_TRUE(setima.open(QIODevice::ReadOnly));
    EXPECT_EQ(setima.readAll(), "anterior");
}

}  // namespace

// Two stations fill one order item's pallet of three boxes, each box confirmed on the pallet the
// stations saw first and never refreshed: the server records each box on that pallet while it
// has room and on the item's next pallet after, one pallet with room at a time. No pallet holds
// more than its three boxes, however the two processes interleave.
TEST(EstacoesPalletTest, TwoStationsFillingOneItemNeverOverfillAPalletNorOpenTwo)
{
    test::TestDatabase database;
    test::cadastraEstacoes(*database.superuser(), 2);
    auto su = database.superuser();
    su->run("UPDATE zelor_pcp.item_tabela_pcp SET imprime_etiqueta_pallet = 1, quantidade_produzida_pallet = 3,"
            " unidade_produzida_pallet = 'C', pallet_distinto = 0 WHERE id_item_tabela_pcp = 10001");
    const std::string primeiro =
        su->execute("SELECT zelor_pcp.pkg_pallet_cria_pallet(1, 1, 10001, 'ESTACAO01', 0)", {}).value(0, 0).toString();
    QTemporaryDir trabalhos;
    test::SumidouroProcesso sink{ZELOR_TOOLS_DIR, trabalhos.path()};

    const auto r = test::rodaEstacoes(ZELOR_TOOLS_DIR, database.conninfo("OPERADOR1", "senha1"), 2, 10, sink.impressora(),
                                      {"--pallet", QString::fromStdString(primeiro)});
    EXPECT_TRUE(r.falhas.empty()) << r.falhas.front();
    ASSERT_EQ(r.numeros.size(), 20u);

    const db::Result porPallet = su->execute(
        "SELECT coalesce(le.id_pallet::text, 'nenhum'), count(*) FROM zelor_pcp.lote_entrada le"
        " GROUP BY le.id_pallet ORDER BY le.id_pallet", {});
    int caixas = 0;
    for (int i = 0; i < porPallet.rowCount(); ++i) {
        EXPECT_NE(porPallet.value(i, 0).toString(), "nenhum") << "a box without its pallet";
        EXPECT_LE(porPallet.value(i, 1).toInteger().value_or(0), 3) << "pallet " << porPallet.value(i, 0).toString() << " overfilled";
        caixas += static_cast<int>(porPallet.value(i, 1).toInteger().value_or(0));
    }
    EXPECT_EQ(caixas, 20);
    EXPECT_EQ(porPallet.rowCount(), 7) << "20 boxes fill six pallets of three and start a seventh";
    EXPECT_EQ(su->execute("SELECT count(*) FROM zelor_pcp.pallet WHERE id_item_tabela_pcp = 10001 AND situacao = 'I'"
                          " AND zelor_pcp.pkg_pallet_tem_espaco(id_pallet)", {}).value(0, 0).toInteger().value_or(-1),
              1)
        << "one pallet with room at a time";
}
