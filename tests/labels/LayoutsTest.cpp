/*
 * Tests the printing of ZPL layouts stored in zelor_ven.layout_exp to a test network printer: one
 * label per row of the layout's query, markers filled from the row, the errors that stop a print,
 * marker replacement on its own, the resolution of a workstation and the choice of the layouts for
 * a box.
 */
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "labels/Layouts.h"
#include "labels/SaidaImpressora.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"


#include <gtest/gtest.h>

using namespace zelor;
using namespace zelor::labels;
using test::waitUntil;

namespace {

class LayoutsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        db::connections().add(db::kDataBase, database.operatorSession());
        porta = impressora.destino();
    }
    void TearDown() override { db::connections().clear(); }

    void admin(const std::string& sql) { database.superuser()->run(sql); }
    // Each label ends in ^XZ, so counting them waits for that many labels to arrive.
    std::string aguarda(int etiquetas)
    {
        waitUntil([&] { return impressora.recebido.count("^XZ") >= etiquetas; });
        return impressora.recebido.toStdString();
    }

    test::TestDatabase database;
    test::ImpressoraRede impressora;
    std::string porta;
};

TEST_F(LayoutsTest, TheDemonstrationLayoutPrintsARecordedBox)
{
    admin("INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, data_validade,"
          " sequencial_produto, peso, tara_total, quantidade, id_linha_producao)"
          " VALUES (1, '000000001001', '2026-12-15', '2026-12-31', 1, 18.35, 0.5, 14, 1)");
    TParametrosEtiquetaList lista;
    lista.Add({"NUMERO_CAIXA", db::Variant("000000001001"), ftString});
    lista.Add({"PESO_BRUTO", db::Variant(18.85), ftFloat});
    // Resolution "2" picks the 300 dpi text of layout 1.
    EXPECT_TRUE(ImprimeEtiquetaZPL(lista, porta, "", "2", 1));
    const std::string zpl = aguarda(1);
    EXPECT_NE(zpl.find("^PW1200"), std::string::npos) << "the 300 dpi text";
    EXPECT_NE(zpl.find("Caixa: 000000001001"), std::string::npos);
    EXPECT_NE(zpl.find("PICANHA"), std::string::npos);
    // The net weight is the recorded 18.35 and the gross weight the 18.85 given in the list.
    EXPECT_NE(zpl.find("Peso líquido: 18.350 kg"), std::string::npos);
    EXPECT_NE(zpl.find("Peso bruto: 18.850 kg"), std::string::npos);
    // (3102) holds kilograms with two decimals, so 18.35 is written 001835; (11) holds the
    // production date 2026-12-15 as 261215.
    EXPECT_NE(zpl.find("(01)07894321010014(3102)001835(11)261215(21)000000001001"), std::string::npos);
    EXPECT_EQ(zpl.find("<<"), std::string::npos) << "every marker replaced";
    // Printing stamps the layout with the day it was used.
    db::Query q;
    q.setSql("SELECT data_utilizacao = current_date AS hoje FROM zelor_ven.layout_exp WHERE id_layout_exp = 1");
    q.open();
    EXPECT_EQ(q.field("hoje"), db::Variant(true));
}

TEST_F(LayoutsTest, EachRowOfTheQueryIsOneLabel)
{
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, novo_layout, ativo, sql, layout_etiqueta)"
          " VALUES (50, 'Teste', 1, 1, 'SELECT 1 AS \"N\"', '^XA<<N>>^XZ')");
    TParametrosEtiquetaList lista;
    // The query given here replaces the layout's own SELECT 1, so three rows print 1, 2 and 3,
    // each label followed by CRLF.
    EXPECT_TRUE(ImprimeEtiquetaZPL(lista, porta, "SELECT g AS \"N\" FROM generate_series(1, 3) g", "1", 50));
    EXPECT_EQ(aguarda(3), "^XA1^XZ\r\n^XA2^XZ\r\n^XA3^XZ\r\n");
    impressora.recebido.clear();
    // No rows is still a successful print that sends nothing.
    EXPECT_TRUE(ImprimeEtiquetaZPL(lista, porta, "SELECT 1 AS \"N\" WHERE false", "1", 50)) << "no rows, no labels";
    // A wait that never succeeds gives any late data 200 ms to arrive before the printer is
    // checked.
    waitUntil([] { return false; }, 200);
    EXPECT_TRUE(impressora.recebido.isEmpty());
}

TEST_F(LayoutsTest, LayoutProblemsStopWithTheirMessages)
{
    // Layout 60's SQL and layout 61's 600 dpi text are only blanks and count as empty; 62 has
    // novo_layout 0 and is reported as not found.
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, novo_layout, ativo, sql, layout_etiqueta, layout_etiqueta_600dpi) VALUES"
          " (60, 'Sem SQL', 1, 1, '  ', '^XA^XZ', NULL),"
          " (61, 'Sem 600', 1, 1, 'SELECT :PESO AS \"PESO\"', '^XA^XZ', '   '),"
          " (62, 'Registros', 0, 1, 'SELECT 1', NULL, NULL)");
    TParametrosEtiquetaList lista;
    lista.Add({"PESO", db::Variant("abc"), ftFloat});
    struct Case { double id; std::string resolucao; const char* mensagem; };
    // Resolution "3" is the 600 dpi column; "7" and "" are unknown; with "1", binding "abc" as a
    // float to :PESO fails.
    const Case cases[] = {
        {999, "1", "Layout Etiqueta (999) não localizado. Por favor verifique."},
        {62, "1", "Layout Etiqueta (62) não localizado. Por favor verifique."},
        {60, "1", "O campo Comando SQL do Layout Etiqueta (60) está vazio. Por favor verifique."},
        {61, "3", "O campo Código ZPL 600 dpi do Layout Etiqueta (61) está vazio. Por favor verifique."},
        {61, "1", "Atenção Problemas no parâmetro PESO com valor abc e tipo de dados 6"},
        {61, "7", "Resolução da impressora (7) desconhecida para o Layout Etiqueta (61). Por favor verifique os parâmetros da balança."},
        {61, "", "Resolução da impressora () desconhecida para o Layout Etiqueta (61). Por favor verifique os parâmetros da balança."},
    };
    // The stored printer resolution is cleared before the cases run.
    admin("UPDATE zelor_pcp.parametro_balanca SET resolucao_impressora_zebra = NULL");
    for (const auto& c : cases) {
        try {
            ImprimeEtiquetaZPL(lista, porta, "", c.resolucao, c.id);
            ADD_FAILURE() << c.mensagem;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
    // The query's :PESO has no entry in an empty list, which is refused instead of bound.
    TParametrosEtiquetaList semPeso;
    try {
        ImprimeEtiquetaZPL(semPeso, porta, "", "1", 61);
        ADD_FAILURE() << "a parameter outside the list was bound";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Parâmetro (PESO) informado no SQL do Layout de Etiqueta (61) não previsto na Rotina de Impressão");
    }
}

TEST(MarcadoresTest, AMarkerCountsOnlyWhenWrittenWithTheColumnsName)
{
    using Colunas = std::vector<std::pair<std::string, db::Variant>>;
    // A lowercase marker alone is not replaced.
    EXPECT_EQ(SubstituiMarcadores("^FD<<peso>>^FS", Colunas{{"PESO", db::Variant("18.350")}}), "^FD<<peso>>^FS");
    // Once the exact name appears, the lowercase spelling is replaced along with it.
    EXPECT_EQ(SubstituiMarcadores("<<peso>>/<<PESO>>", Colunas{{"PESO", db::Variant("18.350")}}), "18.350/18.350");
    // With the UNICODE prefix the column's hex value is printed decoded; the plain marker prints
    // it raw.
    EXPECT_EQ(SubstituiMarcadores("<<UNICODE NOME>>|<<NOME>>", Colunas{{"NOME", db::Variant("4F006C00E100")}}), "Olá|4F006C00E100");
    // A replaced value is scanned again, so <<A>> becomes <<B>> and then x.
    EXPECT_EQ(SubstituiMarcadores("<<A>>", Colunas{{"A", db::Variant("<<B>>")}, {"B", db::Variant("x")}}), "x");
    // A marker with no column stays in the text.
    EXPECT_EQ(SubstituiMarcadores("<<FALTA>>", Colunas{{"A", db::Variant("1")}}), "<<FALTA>>");
}

TEST_F(LayoutsTest, ResolutionOfTheWorkstation)
{
    EXPECT_EQ(ResolucaoImpressora(1, "ESTACAO01"), "1");
    // With no stored resolution both stations get "1".
    EXPECT_EQ(ResolucaoImpressora(1, "OUTRA"), "1");
    admin("UPDATE zelor_pcp.parametro_balanca SET resolucao_impressora_zebra = '3'");
    EXPECT_EQ(ResolucaoImpressora(1, "ESTACAO01"), "3");
}

TEST_F(LayoutsTest, TheLayoutsOfANewBox)
{
    test::RecordingOperatorPrompts prompts;
    // The first argument is the material and the second the order item; item 4242 does not exist,
    // so the material's layout is used.
    EXPECT_EQ(BuscaLayoutImpressao(db::Variant("1001"), db::Variant(1001)), 1) << "the order item's";
    EXPECT_EQ(BuscaLayoutImpressao(db::Variant("1001"), db::Variant(4242)), 1) << "no item: the material's";
    EXPECT_TRUE(prompts.prompts().empty());
    admin("UPDATE zelor_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 1");
    // An inactive layout is still returned, but the operator gets a Label prompt about it.
    EXPECT_EQ(BuscaLayoutImpressao(db::Variant("1001"), db::Variant(4242)), 1);
    EXPECT_EQ(prompts.texts(test::RecordingOperatorPrompts::Kind::Label),
              std::vector<std::string>{"Layout (1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!"});

    // 0 means no secondary layout; an inactive one also gives 0, with no prompt checked.
    EXPECT_EQ(buscaLayoutImpressaoSecundario(db::Variant("1001"), db::Variant(1001)), 0);
    admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, novo_layout, ativo, sql) VALUES (70, 'Testeira', 1, 1, 'SELECT 1');"
          "UPDATE zelor_pcp.item_tabela_pcp SET id_layout_exp_secundario = 70 WHERE id_item_tabela_pcp = 10001");
    EXPECT_EQ(buscaLayoutImpressaoSecundario(db::Variant("1001"), db::Variant(1001)), 70);
    admin("UPDATE zelor_ven.layout_exp SET ativo = 0 WHERE id_layout_exp = 70");
    EXPECT_EQ(buscaLayoutImpressaoSecundario(db::Variant("1001"), db::Variant(1001)), 0);
}

}  // namespace
