/*
 * Tests label composition from database layouts. ComposicaoLayoutCampos runs a base query with the
 * label's parameters, turns each record and field of layout 50 into one line of a print file, and
 * reports the outcome as a ResultadoComposicao holding a Situacao and an operator message. Unicode
 * fields instead send the text to the printer port, here the destination of the
 * test::ImpressoraRede the fixture owns. The fixture registers the operator session, takes that
 * port and a temporary file path, and inserts layout 50; each test adds its records through
 * registro before composing. ArquivoImpressaoTest separately checks how print-file names are
 * reserved and released.
 */
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "labels/ArquivoImpressao.h"
#include "labels/ComposicaoLayout.h"
#include "support/ImpressoraRede.h"
#include "support/ModalDriver.h"
#include "support/TestDatabase.h"


#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace zelor;
using namespace zelor::labels;
using test::waitUntil;
using Situacao = ResultadoComposicao::Situacao;

namespace {

// Base query of the field-record layouts below: one box, or none for box "NENHUMA".
constexpr const char* kBase =
    "SELECT CAST(:NUMERO_CAIXA AS text) numero, CAST(1234.5 AS numeric) peso, CAST(3 AS integer) pecas,"
    " TIMESTAMP '2026-12-15 08:30' producao, 'Acém' descricao, '41004300E900' nome_hex"
    " WHERE :NUMERO_CAIXA <> 'NENHUMA'";

class ComposicaoLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db::connections().add(db::kDataBase, database.operatorSession());
        porta = impressora.destino();
        // One fixed path under the test temporary directory; TearDown removes it, so a test never
        // reads a file left by another.
        arquivo = (std::filesystem::path(testing::TempDir()) / "etiqueta_teste").string();
        // Layout 50 starts with no records, and each test adds the ones it needs.
        admin("INSERT INTO zelor_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout) VALUES (50, 'Caixa em registros', 1, 0)");
    }
    void TearDown() override
    {
        db::connections().clear();
        std::filesystem::remove(arquivo);
    }
    void admin(const std::string& sql) { database.superuser()->run(sql); }
    // Record ordem (fixed or free) with its fields: tipo, formato, tamanho, conteudo, elimina.
    void registro(int ordem, bool fixo, const std::vector<std::tuple<const char*, const char*, int, const char*, int>>& campos)
    {
        // The record's id and its ordem are the same number, which keeps the field ids ordem*100+n
        // unique: the third field of record 2 is 203.
        admin("INSERT INTO zelor_ven.layout_exp_registro VALUES (" + std::to_string(ordem) + ", 50, " + std::to_string(ordem) + ", " +
              (fixo ? "1" : "0") + ")");
        int n = 0;
        // n numbers the fields from 1 in list order, and that number becomes their ordem within
        // the record.
        for (const auto& [tipo, formato, tamanho, conteudo, elimina] : campos) {
            ++n;
            admin("INSERT INTO zelor_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,"
                  " conteudo, elimina_espaco_vazio) VALUES (" + std::to_string(ordem * 100 + n) + ", " + std::to_string(ordem) + ", " +
                  std::to_string(n) + ", '" + tipo + "', '" + formato + "', " + std::to_string(tamanho) + ", '" + conteudo + "', " +
                  std::to_string(elimina) + ")");
        }
    }
    ResultadoComposicao compoe(const std::string& caixa, const std::string& sqlFixa = "")
    {
        TParametrosEtiquetaList parametros;
        parametros.Add({"NUMERO_CAIXA", db::Variant(caixa), ftString});
        // With sqlFixa empty, the layout's records are used; a non-empty sqlFixa replaces them, as
        // the next test shows.
        return ComposicaoLayoutCampos(50, "Caixa em registros", kBase, sqlFixa, parametros, arquivo, porta, db::kDataBase);
    }
    std::string conteudoArquivo()
    {
        std::ifstream in(arquivo, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    test::TestDatabase database;
    test::ImpressoraRede impressora;
    std::string porta;
    std::string arquivo;
};

TEST_F(ComposicaoLayoutTest, RecordsBecomeLinesOfThePrintFile)
{
    // Record 1 is fixed, so its fields take their sizes; record 2 is free, and its fields, with
    // size 0, follow one another.
    registro(1, true, {{"C", "", 4, "CX", 0}, {"V", "", 14, "numero", 0}, {"V", "FM9G990D00", 10, "peso", 1}});
    registro(2, false, {{"V", "DD/MM/YYYY HH24:MI", 0, "producao", 0}, {"C", "", 0, " - ", 0}, {"V", "", 0, "descricao", 1},
                        {"V", "FM000", 0, "pecas", 0}});
    const ResultadoComposicao r = compoe("000000777001");
    ASSERT_EQ(r.situacao, Situacao::Composta) << r.mensagem;
    EXPECT_EQ(conteudoArquivo(), "CX  000000777001  1.234,50\r\n"
                                 "15/12/2026 08:30 - Ac\xE9m003\r\n")
        << "fixed records padded, numbers with decimal comma, free records as they come, Latin-1 lines ended by CR LF";
}

TEST_F(ComposicaoLayoutTest, TheJobsQueryReplacesTheLayoutsAndALayoutWithoutFieldsGivesEmptyLines)
{
    // The job's query, spaces around it included, gives two rows and no fields, so two empty CR LF
    // lines are written.
    const ResultadoComposicao r = compoe("000000777001", "  SELECT 1 um UNION ALL SELECT 2 WHERE :NUMERO_CAIXA <> ''  ");
    ASSERT_EQ(r.situacao, Situacao::Composta) << r.mensagem;
    EXPECT_EQ(conteudoArquivo(), "\r\n\r\n");
}

TEST_F(ComposicaoLayoutTest, FailuresCarryTheOperatorsMessage)
{
    registro(1, true, {{"V", "", 10, "numero", 0}});
    // The box "NENHUMA" makes the base query return no rows. That gives SemLinhas and a message
    // that lists each parameter and their count.
    const ResultadoComposicao semLinhas = compoe("NENHUMA");
    EXPECT_EQ(semLinhas.situacao, Situacao::SemLinhas);
    EXPECT_EQ(semLinhas.mensagem, "Etiqueta não impressa, faça a pesagem novamente.Layout (50) ! Parametros: NUMERO_CAIXA = NENHUMA\n"
                                  "Total parametros: 1");

    // The upper-case NUMERO does not match the base query's lower-case column numero, and the test
    // expects that to give Erro with the layout named in the message.
    registro(2, false, {{"V", "", 0, "NUMERO", 0}});
    const ResultadoComposicao erro = compoe("000000777001");
    EXPECT_EQ(erro.situacao, Situacao::Erro);
    EXPECT_EQ(erro.mensagem.rfind("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n50 - Caixa em registros!\n\n", 0), 0u)
        << erro.mensagem;
}

TEST_F(ComposicaoLayoutTest, UnicodeFieldsSendTheTextAtOnce)
{
    // A U field takes the value of the nome_hex column. The line goes straight to the printer port
    // and no print file is written.
    registro(1, false, {{"C", "", 0, "<", 0}, {"U", "", 0, "nome_hex", 0}, {"C", "", 0, ">", 0}});
    const ResultadoComposicao r = compoe("000000777001");
    ASSERT_EQ(r.situacao, Situacao::EnviadaUnicode) << r.mensagem;
    // The test waits until the printer has received the line ending before comparing what arrived.
    ASSERT_TRUE(waitUntil([&] { return impressora.recebido.contains("\r\n"); }));
    EXPECT_EQ(impressora.recebido.toStdString(), "<ACé>\r\n") << "one line, as any text the station sends";
    EXPECT_EQ(conteudoArquivo(), "") << "no print file in Unicode mode";

    // A port that cannot be opened gives NaoEnviada and a message naming the port.
    porta = "LPT9";
    const ResultadoComposicao naoEnviada = compoe("000000777001");
    EXPECT_EQ(naoEnviada.situacao, Situacao::NaoEnviada);
    EXPECT_EQ(naoEnviada.mensagem, "Problemas ao abrir a porta LPT9 da impressora !");
}

TEST(ArquivoImpressaoTest, TakesAFreeNameAndRemovesItsFile)
{
    // The process id in the box name keeps separate test runs from reserving the same file name.
    const std::string caixa = "T" + std::to_string(::getpid());
    std::string primeiro;
    {
        auto a = ArquivoImpressao::Reserva(caixa);
        ASSERT_TRUE(a);
        primeiro = a->caminho();
        EXPECT_EQ(primeiro, (ArquivoImpressao::Pasta() / ("etiqueta_" + caixa)).string());
        int tique = 0;
        // tique++ / 2 makes each suffix come twice (00, 00, 01, ...). So b gets 00, and d meets
        // b's 00 again before reaching a free later suffix.
        auto b = ArquivoImpressao::Reserva(caixa, [&] { return "151226_08_30_0" + std::to_string(tique++ / 2); });
        ASSERT_TRUE(b);
        EXPECT_EQ(b->caminho(), primeiro + "151226_08_30_00");
        auto c = ArquivoImpressao::Reserva(caixa, [&] { return "151226_08_30_00"; });
        EXPECT_FALSE(c) << "the name stays taken for the eleven tries";
        auto d = ArquivoImpressao::Reserva(caixa, [&] { return "151226_08_30_0" + std::to_string(tique++ / 2); });
        ASSERT_TRUE(d) << "a later second gives a free name";
        EXPECT_TRUE(std::filesystem::exists(d->caminho()));
    }
    EXPECT_FALSE(std::filesystem::exists(primeiro));
    // A box name that would point outside the print folder gets no reservation.
    EXPECT_FALSE(ArquivoImpressao::Reserva("../fora"));
}

}  // namespace
