/*
 * Tests how peripheral settings are loaded. It covers the free functions that map parity and
 * flow-control texts to enums, and BuscaParametrizacaoPeriferico, which reads a workstation's row
 * and, optionally, one of its item rows. The fixture registers the operator session under
 * db::kDataBase before each test and clears the registry afterwards, so the loader finds a
 * connection only inside these tests. Tests that need other data add or change rows through the
 * superuser session before calling the loader.
 */
#include "db/ConnectionRegistry.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace zelor;
using namespace zelor::devices;

namespace {

TEST(PerifericoMappingTest, ParityAndFlowControlTexts)
{
    EXPECT_EQ(paridadeDoTexto("Nenhum"), TParidadePeriferico::ppNenhum);
    EXPECT_EQ(paridadeDoTexto("par"), TParidadePeriferico::ppPar);
    EXPECT_EQ(paridadeDoTexto("ímpar"), TParidadePeriferico::ppImpar);
    EXPECT_EQ(paridadeDoTexto("Ímpar"), TParidadePeriferico::ppImpar);
    EXPECT_EQ(paridadeDoTexto("Marca"), TParidadePeriferico::ppMarca);
    EXPECT_EQ(paridadeDoTexto("Espaço"), TParidadePeriferico::ppEspaco);
    // Any text not recognised, including an empty one or "impar" without the accent, falls to
    // ppEspaco, while the accented spelling matches in either case.
    EXPECT_EQ(paridadeDoTexto(""), TParidadePeriferico::ppEspaco);
    EXPECT_EQ(paridadeDoTexto("impar"), TParidadePeriferico::ppEspaco);
    EXPECT_EQ(controleFluxoDoTexto("hardware"), TControleFluxo::cfHardware);
    EXPECT_EQ(controleFluxoDoTexto("Software"), TControleFluxo::cfSoftware);
    // A flow-control text that is neither hardware nor software gives cfNenhum.
    EXPECT_EQ(controleFluxoDoTexto("RTS"), TControleFluxo::cfNenhum);
}

class PerifericoLoadTest : public ::testing::Test {
protected:
    void SetUp() override { db::connections().add(db::kDataBase, database.operatorSession()); }
    // The registry is cleared before the member database is destroyed, so it never keeps a session
    // of a finished test.
    void TearDown() override { db::connections().clear(); }
    test::TestDatabase database;
};

TEST_F(PerifericoLoadTest, TheDefaultItemOfTheDemonstrationWorkstation)
{
    // With no item argument, the workstation's item 1 is merged in, as both ids checked at the end
    // show.
    const auto p = BuscaParametrizacaoPeriferico(1, "ESTACAO01");
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.Balanca, "GENÉRICA CONTÍNUA");
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
    EXPECT_EQ(p.PortaComunicacao, "COM1");
    EXPECT_EQ(p.balancaComunicacao, "S");
    EXPECT_EQ(p.CaracterInicio, 2);
    EXPECT_EQ(p.CaracterFim, 13);
    EXPECT_EQ(p.PosicoesInicioPeso, 2);
    EXPECT_EQ(p.TamanhoString, 7);
    EXPECT_EQ(p.CaracterEstab, "E");
    EXPECT_EQ(p.Paridade, TParidadePeriferico::ppNenhum);
    EXPECT_EQ(p.portaImpressora1, "tcp://127.0.0.1:9100");
    EXPECT_EQ(p.id_parametro_balanca_item.toInteger(), 1);
    EXPECT_EQ(p.id_parametro_balanca.toInteger(), 1);
}

TEST_F(PerifericoLoadTest, AnItemOverridesTheWorkstationWhereItIsFilled)
{
    // The third argument selects item 2. Its filled fields replace the workstation's, and its
    // empty ones, such as the port, fall back to the workstation.
    const auto p = BuscaParametrizacaoPeriferico(1, "ESTACAO01", 2);
    EXPECT_EQ(p.Balanca, "TOLEDO");
    EXPECT_EQ(p.TipoRotinaBalanca, "T");
    EXPECT_EQ(p.balancaComunicacao, "I");
    EXPECT_EQ(p.balancaIP, "127.0.0.1");
    EXPECT_EQ(p.balancaIpPorta, 4001);
    EXPECT_EQ(p.PortaComunicacao, "COM1") << "empty on the item: the workstation's";
    EXPECT_EQ(p.BitsSegundos, 9600);
}

TEST_F(PerifericoLoadTest, WithoutARowTheDefaultsAreReturned)
{
    // A station with no row gives a default-constructed result: not Parametrizado, both
    // stabilisation flags at 1, an item id holding 0.0 and an empty port.
    const auto p = BuscaParametrizacaoPeriferico(1, "OUTRA");
    EXPECT_FALSE(p.Parametrizado);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
    EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
    EXPECT_EQ(p.id_parametro_balanca_item, db::Variant(0.0));
    EXPECT_TRUE(p.PortaComunicacao.empty());
}

TEST_F(PerifericoLoadTest, AWorkstationWithoutItemsIsLoadedAlone)
{
    // Station SOZINHA gets a workstation row but no item. It has a lower-case port, accented
    // parity, a two-character stability text and no routine type.
    database.superuser()->run("INSERT INTO zelor_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, porta,"
                              " paridade, controle_fluxo, caracter_estab) VALUES (9, 1, 'SOZINHA', 'com3', 'ímpar', 'Software', 'ST')");
    const auto p = BuscaParametrizacaoPeriferico(1, "SOZINHA");
    EXPECT_TRUE(p.Parametrizado);
    EXPECT_EQ(p.PortaComunicacao, "COM3");
    EXPECT_EQ(p.Paridade, TParidadePeriferico::ppImpar);
    EXPECT_EQ(p.ControleFluxo, TControleFluxo::cfSoftware);
    EXPECT_EQ(p.CaracterEstab, "S") << "first character only";
    // With neither item nor value, the routine type is "G".
    EXPECT_EQ(p.TipoRotinaBalanca, "G");
}

// Port names the station compares are upper case; device names and paths keep their case.
TEST_F(PerifericoLoadTest, PortNamesKeepTheirCaseUnlessTheStationComparesThem)
{
    struct Case { const char* configurada; const char* carregada; };
    // Only names such as COM, LPT and PRN are upper-cased; device paths and bare device names come
    // back exactly as configured.
    const Case cases[] = {
        {"/dev/ttyUSB0", "/dev/ttyUSB0"}, {"ttyUSB0", "ttyUSB0"}, {"/dev/serial/by-id/usb-Balanca_01", "/dev/serial/by-id/usb-Balanca_01"},
        {"com3", "COM3"}, {"Lpt1", "LPT1"}, {"prn", "PRN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configurada);
        const std::string v = std::string("'") + c.configurada + "'";
        // The same value goes to the four reader and classification ports of workstation row 1 and
        // to the port of item 1, so one load checks every port field for each case.
        database.superuser()->run("UPDATE zelor_pcp.parametro_balanca SET porta_leitor = " + v + ", porta_leitor_2 = " + v +
                                  ", porta_leitor_ph = " + v + ", equip_clas_porta = " + v + " WHERE id_parametro_balanca = 1");
        database.superuser()->run("UPDATE zelor_pcp.parametro_balanca_item SET porta = " + v + " WHERE id_parametro_balanca_item = 1");
        const auto p = BuscaParametrizacaoPeriferico(1, "ESTACAO01");
        EXPECT_EQ(p.PortaComunicacao, c.carregada);
        EXPECT_EQ(p.PortaComunicacaoLeitor, c.carregada);
        EXPECT_EQ(p.PortaComunicacaoLeitor2, c.carregada);
        EXPECT_EQ(p.PortaComunicacaoLeitorPH, c.carregada);
        EXPECT_EQ(p.EquipClasPortaComunicacao, c.carregada);
    }
}

}  // namespace
