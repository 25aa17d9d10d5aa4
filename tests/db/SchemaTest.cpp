/*
 * Checks the schema scripts and the demonstration data they load. Every .sql file under db/schema
 * is read whole and run on one connection in name order, first on an empty database and then
 * again, to show the scripts can be rerun. A catalogue fixture then lists the tables, sequences
 * and columns the scripts must create. The demonstration plant is checked by row counts and by the
 * check digit of each EAN-13 code, and a label query stored in it is run against a box inserted
 * for the purpose.
 */
#include "db/DbError.h"
#include "db/Query.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zelor::db;
using zelor::test::TestDatabase;

namespace {

std::string readFile(const std::filesystem::path& path)
{
    // Binary mode passes the script's bytes through with no newline translation.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::filesystem::path> schemaFiles()
{
    std::vector<std::filesystem::path> files;
    // Only the folder's direct entries are listed; subfolders are not searched.
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZELOR_SOURCE_DIR) + "/db/schema")) {
        if (entry.path().extension() == ".sql") files.push_back(entry.path());
    }
    // directory_iterator yields entries in no set order, so sorting the paths makes their lexical
    // order the order in which the scripts are applied.
    std::sort(files.begin(), files.end());
    return files;
}

void applySchema(Connection& c)
{
    for (const auto& file : schemaFiles()) {
        SCOPED_TRACE(file.filename().string());
        // Each file goes in one run call, so a script may hold several statements.
        c.run(readFile(file));
    }
}

// Splits on every separator: consecutive separators give an empty part ("a  b" gives a, empty, b),
// while a trailing separator adds no part.
std::vector<std::string> split(const std::string& s, char separator)
{
    std::vector<std::string> parts;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

TEST(SchemaTest, AppliesToAnEmptyDatabaseInOrderAndAgainWithoutHarm)
{
    TestDatabase database(/*empty=*/true);
    auto admin = database.superuser();
    // Guards against an empty folder, where applying nothing would pass trivially.
    ASSERT_FALSE(schemaFiles().empty());
    ASSERT_NO_THROW(applySchema(*admin));
    // The second application must also succeed, so every script has to tolerate objects it already
    // created.
    ASSERT_NO_THROW(applySchema(*admin));
    Query q(admin);
    q.setSql("SELECT count(*) FROM zelor.mensagem_erro");
    q.open();
    // The database started empty, so the error-message rows must come from the scripts themselves.
    EXPECT_GT(*q.result().value(0, 0).toInteger(), 0);
}

TEST(SchemaTest, HoldsEveryTableColumnAndSequenceTheStationUses)
{
    TestDatabase database(/*empty=*/true);
    auto admin = database.superuser();
    applySchema(*admin);

    // Each fixture line is "table SCHEMA.NAME", "sequence SCHEMA.NAME", or three words whose
    // second is one or more SCHEMA.TABLE names joined by | and whose third is a column.
    std::ifstream catalogue(std::string(ZELOR_FIXTURES_DIR) + "/catalogue.txt");
    ASSERT_TRUE(catalogue) << "catalogue fixture missing";
    int checked = 0;
    for (std::string line; std::getline(catalogue, line);) {
        // Blank lines and lines starting with # are skipped and not counted.
        if (line.empty() || line[0] == '#') continue;
        const auto words = split(line, ' ');
        ASSERT_GE(words.size(), 2u) << line;
        Query q(admin);
        if (words[0] == "table") {
            // Schema and name are joined with a dot so that one qualified fixture word can be
            // compared.
            q.setSql("SELECT count(*) FROM information_schema.tables WHERE table_schema || '.' || table_name = :t");
            q.setText("t", words[1]);
        } else if (words[0] == "sequence") {
            q.setSql("SELECT count(*) FROM information_schema.sequences WHERE sequence_schema || '.' || sequence_name = :t");
            q.setText("t", words[1]);
        } else {
            ASSERT_EQ(words.size(), 3u) << line;
            // string_to_array splits the |-joined list, and the line passes if any listed table
            // has the column.
            q.setSql("SELECT count(*) FROM information_schema.columns"
                     " WHERE table_schema || '.' || table_name = ANY (string_to_array(:t, '|')) AND column_name = :c");
            q.setText("t", words[1]);
            q.setText("c", words[2]);
        }
        q.open();
        // A count of at least one means the object exists; a miss reports the fixture line.
        EXPECT_GE(*q.result().value(0, 0).toInteger(), 1) << "missing: " << line;
        ++checked;
    }
    // A floor on the checked lines catches a truncated or wrongly read fixture, which would
    // otherwise pass with few or no checks.
    EXPECT_GT(checked, 400);
}

TEST(SchemaTest, TheDemonstrationPlantIsComplete)
{
    // Without the empty flag the database holds the demonstration plant, unlike the two tests
    // above.
    TestDatabase database;
    auto admin = database.superuser();
    struct Count { const char* sql; long long expected; };
    const Count counts[] = {
        {"SELECT count(*) FROM zelor_fis.empresa WHERE sif IS NOT NULL", 1},
        {"SELECT count(*) FROM zelor_pcp.linha_producao WHERE tipo_processo = 'D' AND possui_etapas_producao = 1", 1},
        // Desossa 1, and Desossa 3 with pallets and slaughter lots.
        {"SELECT count(*) FROM zelor_pcp.linha_producao WHERE tipo_processo = 'D' AND possui_etapas_producao = 0", 2},
        {"SELECT count(*) FROM zelor_pcp.linha_producao WHERE tipo_processo = 'T'", 1},
        {"SELECT count(*) FROM zelor_ven.produto p JOIN zelor_ven.produto_ean e USING (sequencial_produto)"
         " WHERE p.sequencial_linha = 1 AND length(e.codigo_ean) = 13", 12},
        // Orders 1001 and 1002, 1003 of the day on the line with stages, and 1004 with pallets and
        // slaughter lots.
        {"SELECT count(*) FROM zelor_pcp.tabela_pcp t WHERE zelor_pcp.pkg_historico_horas_tabela_pcp_situacao_tabela_pcp(t.id_tabela_pcp) = 'Iniciada'", 4},
        // The box label and the box tracking label.
        {"SELECT count(*) FROM zelor_ven.layout_exp WHERE novo_layout = 1 AND layout_etiqueta LIKE '%<<NUMERO_CAIXA>>%'"
         " AND layout_etiqueta_300dpi LIKE '%<<NUMERO_CAIXA>>%' AND sql LIKE '%:NUMERO_CAIXA%'", 2},
        {"SELECT count(*) FROM zelor_pcp.parametro_balanca_item WHERE comunicacao IN ('S', 'I')", 2},
        {"SELECT count(*) FROM pg_roles WHERE rolname IN ('OPERADOR1', 'OPERADOR2', 'OPERADOR3') AND rolcanlogin", 3},
        // Box weights of 10 to 30 kg, tares under 1.5 kg.
        {"SELECT count(*) FROM zelor_ven.produto WHERE sequencial_linha = 1 AND peso_liquido BETWEEN 10 AND 30"
         " AND peso_bruto - peso_liquido < 1.5", 12},
    };
    // Each count is compared with a 64-bit integer Variant, so count(*) must come back typed as an
    // integer.
    for (const auto& c : counts) {
        Query q(admin);
        q.setSql(c.sql);
        q.open();
        EXPECT_EQ(q.result().value(0, 0), Variant(c.expected)) << c.sql;
    }
    // Every ean-13 code of the plant has a valid check digit.
    Query eans(admin);
    eans.setSql("SELECT codigo_ean FROM zelor_ven.produto_ean");
    eans.open();
    for (; !eans.eof(); eans.next()) {
        const std::string ean = eans.field("codigo_ean").toString();
        int sum = 0;
        // Weights alternate 1 and 3 from the first digit. For 4006381333931 the first twelve
        // digits give 4+0+0+18+3+24+1+9+3+9+9+9 = 89, and (10 - 9) % 10 = 1 matches the last
        // digit; the outer % 10 turns a sum ending in 0 into check digit 0, not 10.
        for (int i = 0; i < 12; ++i) sum += (ean[i] - '0') * (i % 2 ? 3 : 1);
        EXPECT_EQ((10 - sum % 10) % 10, ean[12] - '0') << ean;
    }
}

TEST(SchemaTest, ALayoutQueryOfThePlantPrintsARecordedBox)
{
    TestDatabase database;
    auto session = database.operatorSession();
    // The dates are written day-first, which the operator session's date style must accept.
    session->run("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade,"
                 " sequencial_produto, peso, tara_total, quantidade, id_linha_producao)"
                 " VALUES (1, '000000001001', '15/12/2026', '31/12/2026', 1, 18.35, 0.5, 14, 1)");
    Query layout(session);
    // The label's own SQL is read from the plant's layout and run as given, as a label print would
    // run it.
    layout.setSql("SELECT sql FROM zelor_ven.layout_exp WHERE id_layout_exp = 1");
    layout.open();
    Query label(session);
    label.setSql(layout.field("sql").toString());
    // The stored query's parameters are filled by name; the gross weight bound equals the inserted
    // weight plus its tare.
    label.setText("NUMERO_CAIXA", "000000001001");
    label.setFloat("PESO_BRUTO", 18.85);
    label.open();
    ASSERT_EQ(label.rowCount(), 1);
    // The net weight comes from the inserted box row, while the gross weight echoes the bound
    // value, both with three decimals.
    EXPECT_EQ(label.field("PESO_LIQUIDO").toString(), "18.350");
    EXPECT_EQ(label.field("PESO_BRUTO").toString(), "18.850");
    EXPECT_EQ(label.field("DATA_VALIDADE").toString(), "31/12/2026");
    EXPECT_EQ(label.field("CODIGO_BARRAS").toString(), "(01)07894321010014(3102)001835(11)261215(21)000000001001");
    // The box number must be the query's first column.
    EXPECT_EQ(label.result().columnName(0), "NUMERO_CAIXA");
}

}  // namespace
