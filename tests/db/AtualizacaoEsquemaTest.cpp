// Schema versions and upgrades as IT runs them: scripts/install-schema.sh on a database the install
// scripts of before versions left (a frozen dump of one, with the demonstration plant's data),
// against a fresh install of the same release.
#include "support/TestDatabase.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using zelor::test::TestDatabase;

namespace {

struct Saida {
    // Stays -1 when the program did not finish in time or did not exit normally.
    int codigo = -1;
    std::string saida;
    std::string erros;
};

Saida executa(const QString& programa, const QStringList& argumentos)
{
    QProcess processo;
    processo.start(programa, argumentos);
    Saida s;
    // Five minutes at most. On timeout the process is killed and then waited for, so QProcess is
    // not destroyed while it is still running.
    if (!processo.waitForFinished(300000)) {
        processo.kill();
        processo.waitForFinished();
        s.erros = "did not finish";
        return s;
    }
    // A crash counts as -1, never as an exit code, so it cannot pass as success.
    s.codigo = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    s.saida = processo.readAllStandardOutput().toStdString();
    s.erros = processo.readAllStandardError().toStdString();
    return s;
}

Saida instalaEsquema(const TestDatabase& banco, bool demo = false)
{
    // Runs the release's install script through bash with a superuser connection string.
    QStringList argumentos{QString(ZELOR_SOURCE_DIR) + "/scripts/install-schema.sh",
                           QString::fromStdString(banco.conninfo("postgres", ""))};
    // The "demo" argument asks the script for the demonstration plant. An upgraded dump that
    // already has it reports that it is already loaded.
    if (demo) argumentos << "demo";
    return executa("bash", argumentos);
}

// An empty database made into one that the install scripts of before versions left.
void restauraVersaoBase(const TestDatabase& banco)
{
    // -X skips any psqlrc and -q quiets output. ON_ERROR_STOP=1 makes the first failing statement
    // end psql with a nonzero code, so a broken fixture stops the test here.
    const Saida s = executa("psql", {"-X", "-q", "-v", "ON_ERROR_STOP=1", "-d", QString::fromStdString(banco.conninfo("postgres", "")),
                                     "-f", QString(ZELOR_FIXTURES_DIR) + "/banco_versao_base.sql"});
    ASSERT_EQ(s.codigo, 0) << s.erros;
}

std::vector<std::string> etapasDoRelease()
{
    std::vector<std::string> etapas;
    // Only the .sql files in db/upgrade count as steps of the release.
    for (const auto& e : std::filesystem::directory_iterator(std::string(ZELOR_SOURCE_DIR) + "/db/upgrade")) {
        if (e.path().extension() == ".sql") etapas.push_back(e.path().filename().string());
    }
    // Sorted so the list can be compared with the rows of etapa_esquema read in etapa order.
    std::sort(etapas.begin(), etapas.end());
    return etapas;
}

std::vector<std::string> linhas(const TestDatabase& banco, const std::string& sql)
{
    const auto r = banco.superuser()->execute(sql, {});
    std::vector<std::string> out;
    // Only the first column of each row is kept, as text.
    for (int i = 0; i < r.rowCount(); ++i) out.emplace_back(r.text(i, 0));
    return out;
}

// What the database is made of, one line an object and order-free (columns by name, not by
// their place): schemas, tables, views and sequences with their owners and grants, columns with
// type, default, nullability and grants, indexes (valid or not), constraints, routines' whole
// definitions with owners and grants, views' queries, triggers, sequences' settings, default
// grants, extensions, and the error texts the routines install.
const char* const kCatalogo = R"SQL(
WITH ns AS (
  SELECT oid, nspname FROM pg_namespace
   WHERE nspname IN ('public', 'zelor', 'zelor_pcp', 'zelor_ven', 'zelor_mat', 'zelor_pec', 'zelor_fis', 'zelor_fin', 'zelor_rh')
)
SELECT l FROM (
  SELECT format('schema %s owner %s acl %s', n.nspname, pg_get_userbyid(n.nspowner),
                (SELECT string_agg(a::text, ',' ORDER BY a::text) FROM unnest(n.nspacl) a)) AS l
    FROM pg_namespace n JOIN ns USING (oid)
  UNION ALL
  SELECT format('relation %I.%I kind %s persistence %s owner %s options %s acl %s', ns.nspname, c.relname, c.relkind,
                c.relpersistence, pg_get_userbyid(c.relowner), c.reloptions,
                (SELECT string_agg(a::text, ',' ORDER BY a::text) FROM unnest(c.relacl) a))
    FROM pg_class c JOIN ns ON ns.oid = c.relnamespace
   WHERE c.relkind IN ('r', 'p', 'v', 'm', 'S', 'f', 'c')
  UNION ALL
  SELECT format('column %I.%I.%I type %s notnull %s default %s identity %s generated %s collation %s acl %s',
                ns.nspname, c.relname, a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull,
                pg_get_expr(d.adbin, d.adrelid), a.attidentity, a.attgenerated,
                CASE WHEN a.attcollation <> 0 THEN (SELECT collname FROM pg_collation WHERE oid = a.attcollation) END,
                (SELECT string_agg(x::text, ',' ORDER BY x::text) FROM unnest(a.attacl) x))
    FROM pg_attribute a
    JOIN pg_class c ON c.oid = a.attrelid
    JOIN ns ON ns.oid = c.relnamespace
    LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum
   WHERE c.relkind IN ('r', 'p', 'v', 'm', 'f', 'c') AND a.attnum > 0 AND NOT a.attisdropped
  UNION ALL
  SELECT format('index %s valid %s', pg_get_indexdef(i.indexrelid), i.indisvalid)
    FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid JOIN ns ON ns.oid = c.relnamespace
  UNION ALL
  SELECT format('constraint %s on %s: %s deferrable %s', co.conname, co.conrelid::regclass, pg_get_constraintdef(co.oid),
                co.condeferrable)
    FROM pg_constraint co JOIN ns ON ns.oid = co.connamespace
  UNION ALL
  SELECT format('routine %I.%I(%s) owner %s acl %s: %s', ns.nspname, p.proname, pg_get_function_identity_arguments(p.oid),
                pg_get_userbyid(p.proowner), (SELECT string_agg(a::text, ',' ORDER BY a::text) FROM unnest(p.proacl) a),
                CASE WHEN p.prokind IN ('f', 'p') THEN pg_get_functiondef(p.oid) ELSE p.prokind::text END)
    FROM pg_proc p JOIN ns ON ns.oid = p.pronamespace
  UNION ALL
  SELECT format('view %I.%I: %s', ns.nspname, c.relname, pg_get_viewdef(c.oid))
    FROM pg_class c JOIN ns ON ns.oid = c.relnamespace WHERE c.relkind IN ('v', 'm')
  UNION ALL
  SELECT format('trigger %s enabled %s', pg_get_triggerdef(t.oid), t.tgenabled)
    FROM pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid JOIN ns ON ns.oid = c.relnamespace
   WHERE NOT t.tgisinternal
  UNION ALL
  SELECT format('sequence %I.%I type %s start %s increment %s min %s max %s cache %s cycle %s', ns.nspname, c.relname,
                format_type(s.seqtypid, NULL), s.seqstart, s.seqincrement, s.seqmin, s.seqmax, s.seqcache, s.seqcycle)
    FROM pg_sequence s JOIN pg_class c ON c.oid = s.seqrelid JOIN ns ON ns.oid = c.relnamespace
  UNION ALL
  SELECT format('type %I.%I kind %s', ns.nspname, t.typname, t.typtype)
    FROM pg_type t JOIN ns ON ns.oid = t.typnamespace
   WHERE t.typtype IN ('d', 'e', 'r', 'm')
  UNION ALL
  SELECT format('default acl %s %s %s', pg_get_userbyid(d.defaclrole), d.defaclobjtype,
                (SELECT string_agg(a::text, ',' ORDER BY a::text) FROM unnest(d.defaclacl) a))
    FROM pg_default_acl d
  UNION ALL
  SELECT format('extension %s', extname) FROM pg_extension
  UNION ALL
  SELECT format('error text %s %s: %s', ordem, padrao, mensagem) FROM zelor.mensagem_erro
) linhas
ORDER BY l
)SQL";

// The lines of one catalogue that the other lacks, for the failure message.
std::string diferencas(const std::vector<std::string>& esperado, const std::vector<std::string>& obtido)
{
    // Turned into sets because set_difference needs sorted ranges. Duplicate lines collapse, so
    // only presence differs in the report.
    const std::set<std::string> a(esperado.begin(), esperado.end()), b(obtido.begin(), obtido.end());
    std::vector<std::string> faltam, sobram;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(faltam));
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(sobram));
    std::string texto;
    // Lines the upgraded database lacks come first, then lines it has that the fresh install does
    // not.
    for (const auto& l : faltam) texto += "\n  only in the fresh install: " + l;
    for (const auto& l : sobram) texto += "\n  only in the upgraded database: " + l;
    return texto;
}

// The application time is included, so a rerun that rewrote a step's record would change these
// lines even if the set of steps stayed the same.
const char* const kEtapasGravadas = "SELECT etapa || ' ' || forma || ' ' || aplicada_em FROM zelor.etapa_esquema ORDER BY etapa";

class AtualizacaoEsquemaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fresh install of an empty database is the reference. Its catalogue is what every
        // upgraded database must equal.
        const Saida s = instalaEsquema(novo_);
        ASSERT_EQ(s.codigo, 0) << s.erros;
        catalogoNovo_ = linhas(novo_, kCatalogo);
    }

    TestDatabase novo_{/*empty=*/true};
    std::vector<std::string> catalogoNovo_;
};

TEST_F(AtualizacaoEsquemaTest, AFreshInstallRecordsEveryStepOfTheReleaseAndARunAgainAppliesNone)
{
    std::vector<std::string> esperado;
    // On a fresh install every release step is recorded with the form "instalação".
    for (const auto& etapa : etapasDoRelease()) esperado.push_back(etapa + " instalação");
    EXPECT_EQ(linhas(novo_, "SELECT etapa || ' ' || forma FROM zelor.etapa_esquema ORDER BY etapa"), esperado);

    const auto gravadas = linhas(novo_, kEtapasGravadas);
    // Running the script again on the installed database must find nothing to do.
    const Saida s = instalaEsquema(novo_);
    ASSERT_EQ(s.codigo, 0) << s.erros;
    EXPECT_NE(s.saida.find("upgraded: 0 step(s) applied, 0 left for a later run"), std::string::npos) << s.saida;
    EXPECT_EQ(linhas(novo_, kEtapasGravadas), gravadas);
    // The catalogue is read twice: once to compare and once for the difference report.
    EXPECT_EQ(linhas(novo_, kCatalogo), catalogoNovo_) << diferencas(catalogoNovo_, linhas(novo_, kCatalogo));
}

TEST_F(AtualizacaoEsquemaTest, ADatabaseOfTheBaseVersionUpgradedEqualsAFreshInstallAndASecondUpgradeChangesNothing)
{
    // A second empty database, filled below from the frozen dump of the base version.
    TestDatabase antigo(/*empty=*/true);
    restauraVersaoBase(antigo);
    // to_regclass gives NULL when the table does not exist. An empty first line therefore shows
    // that the dump predates schema versions.
    ASSERT_TRUE(linhas(antigo, "SELECT to_regclass('zelor.etapa_esquema')::text").at(0).empty());
    // The box count is kept so the upgrade can be shown to leave the data alone.
    const auto caixas = linhas(antigo, "SELECT count(*) FROM zelor_pcp.lote_entrada");

    const Saida primeira = instalaEsquema(antigo, /*demo=*/true);
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
    EXPECT_NE(primeira.saida.find("was installed before schema versions: taken as the base version"), std::string::npos)
        << primeira.saida;
    // On a base-version database every step of the release is expected to apply in one run.
    const std::string aplicadas = std::to_string(etapasDoRelease().size()) + " step(s) applied, 0 left for a later run";
    EXPECT_NE(primeira.saida.find(aplicadas), std::string::npos) << primeira.saida;
    EXPECT_NE(primeira.saida.find("the demonstration plant is already loaded"), std::string::npos) << primeira.saida;

    std::vector<std::string> esperado;
    // Upgraded steps are recorded with the form "atualização" and not "instalação".
    for (const auto& etapa : etapasDoRelease()) esperado.push_back(etapa + " atualização");
    EXPECT_EQ(linhas(antigo, "SELECT etapa || ' ' || forma FROM zelor.etapa_esquema ORDER BY etapa"), esperado);
    const auto catalogo = linhas(antigo, kCatalogo);
    EXPECT_EQ(catalogo, catalogoNovo_) << diferencas(catalogoNovo_, catalogo);
    // Same number of boxes as before the upgrade.
    EXPECT_EQ(linhas(antigo, "SELECT count(*) FROM zelor_pcp.lote_entrada"), caixas);

    const auto gravadas = linhas(antigo, kEtapasGravadas);
    // A second upgrade must leave both the step records, with their times, and the catalogue
    // unchanged.
    const Saida segunda = instalaEsquema(antigo, /*demo=*/true);
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    EXPECT_NE(segunda.saida.find("upgraded: 0 step(s) applied, 0 left for a later run"), std::string::npos) << segunda.saida;
    EXPECT_EQ(linhas(antigo, kEtapasGravadas), gravadas);
    EXPECT_EQ(linhas(antigo, kCatalogo), catalogo) << diferencas(catalogo, linhas(antigo, kCatalogo));
}

// A base-version database where one pre-label is on two boxes (a double scan before pre-labels
// were claimed by the box record): the upgrade names the pre-label and its boxes, leaves that step
// for later and ends well, the station's data untouched; once the plant has cancelled the extra
// box, the next run applies the step and the database equals a fresh install.
TEST_F(AtualizacaoEsquemaTest, APreLabelOnTwoBoxesIsReportedAndItsStepWaitsForTheNextRun)
{
    TestDatabase antigo(/*empty=*/true);
    restauraVersaoBase(antigo);
    // Two boxes of the same product share pre-label 5001, which is the duplicate the first step
    // cannot accept.
    antigo.superuser()->run(
        "INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso)"
        " VALUES (900001, '000000900001', 1, 18.35), (900002, '000000900002', 1, 18.35);"
        "INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_pre_etiqueta, id_lote_entrada)"
        " VALUES (900001, 5001, 900001), (900002, 5001, 900002)");

    const Saida primeira = instalaEsquema(antigo);
    ASSERT_EQ(primeira.codigo, 0) << primeira.erros;
    // The conflict is reported on standard error, yet the script still exits with 0.
    EXPECT_NE(primeira.erros.find("pre-label 5001: boxes 000000900001, 000000900002"), std::string::npos) << primeira.erros;
    EXPECT_NE(primeira.erros.find("step 001_pre_etiqueta_uma_caixa.notx.sql was not applied"), std::string::npos) << primeira.erros;
    EXPECT_NE(primeira.saida.find("1 left for a later run"), std::string::npos) << primeira.saida;
    // The held-back step is not recorded, so the next run tries it again.
    EXPECT_EQ(linhas(antigo, "SELECT count(*) FROM zelor.etapa_esquema WHERE etapa = '001_pre_etiqueta_uma_caixa.notx.sql'").at(0), "0");
    // Both rows that use the pre-label are still there after the run.
    EXPECT_EQ(linhas(antigo, "SELECT count(*) FROM zelor_pcp.producao_automatica WHERE id_pre_etiqueta = 5001").at(0), "2");

    // Removes the second box, leaving the pre-label on one box only.
    antigo.superuser()->run("DELETE FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = 900002");
    const Saida segunda = instalaEsquema(antigo);
    ASSERT_EQ(segunda.codigo, 0) << segunda.erros;
    // Only the step that waited applies. The others are already recorded.
    EXPECT_NE(segunda.saida.find("1 step(s) applied, 0 left for a later run"), std::string::npos) << segunda.saida;
    const auto catalogo = linhas(antigo, kCatalogo);
    // After the late step, the database must equal the fresh install.
    EXPECT_EQ(catalogo, catalogoNovo_) << diferencas(catalogoNovo_, catalogo);
}

}  // namespace
