/*
 * Tests how a printer's host status answer is parsed and how the printer's answer history is
 * remembered for each destination. resposta builds a three-string answer with chosen flags.
 * LeEstadoHost must turn only a complete answer into a status, and CondicoesImpressora names that
 * status's flags as text. The status history is cleared, set and read under the exact destination
 * string.
 */
#include "labels/EstadoImpressora.h"

#include <gtest/gtest.h>

using namespace zelor::labels;

namespace {

// A host status answer with the flags given, framed as printers send it.
std::string resposta(char papel, char pausa, const char* formatos, char cheio, char parcial, char cabeca, char fita)
{
    // Each flag argument is a single character at a fixed comma-separated position in the first or
    // second string, and every other field is constant; each string ends with \x03 and CRLF.
    return std::string("\x02" "030,") + papel + "," + pausa + ",0812," + formatos + "," + cheio + ",0," + parcial +
           ",000,0,0,0\x03\r\n\x02" "000,0," + cabeca + "," + fita + ",1,2,6,0,00000000,1,000\x03\r\n\x02" "1234,0\x03\r\n";
}

}  // namespace

TEST(EstadoHostTest, EachConditionIsReadAndNamed)
{
    // One row per answer: the joined condition names expected, the format count expected in the
    // buffer and whether a partial format is reported.
    struct Caso {
        std::string texto;
        const char* condicoes;
        int formatos;
        bool parcial;
    };
    // Each case raises one flag alone, except two: one shows two names joined by a comma, and in
    // the last the format count and the partial flag produce no condition name at all.
    const Caso casos[] = {
        {resposta('0', '0', "000", '0', '0', '0', '0'), "", 0, false},
        {resposta('1', '0', "000", '0', '0', '0', '0'), "sem papel", 0, false},
        {resposta('0', '1', "000", '0', '0', '0', '0'), "pausada", 0, false},
        {resposta('0', '0', "000", '1', '0', '0', '0'), "com o buffer de recepção cheio", 0, false},
        {resposta('0', '0', "000", '0', '0', '1', '0'), "com a cabeça de impressão aberta", 0, false},
        {resposta('0', '0', "000", '0', '0', '0', '1'), "sem fita", 0, false},
        {resposta('1', '1', "000", '0', '0', '0', '0'), "sem papel, pausada", 0, false},
        {resposta('0', '0', "002", '0', '1', '0', '0'), "", 2, true},
    };
    for (const auto& c : casos) {
        const auto e = LeEstadoHost(c.texto);
        // ASSERT stops the loop at the first answer that fails to parse, since e is dereferenced
        // right after.
        ASSERT_TRUE(e) << c.texto;
        EXPECT_EQ(CondicoesImpressora(*e), c.condicoes) << c.texto;
        EXPECT_EQ(e->formatosNoBuffer, c.formatos);
        EXPECT_EQ(e->formatoParcial, c.parcial);
    }
}

TEST(EstadoHostTest, OnlyAWholeAnswerCounts)
{
    const std::string inteira = resposta('0', '0', "000", '0', '0', '0', '0');
    EXPECT_FALSE(LeEstadoHost(""));
    // Dropping the last 10 bytes cuts into the third string, so the first two strings alone must
    // not pass as an answer.
    EXPECT_FALSE(LeEstadoHost(inteira.substr(0, inteira.size() - 10))) << "the third string is not over";
    // Three framed strings are not enough: their contents must hold the status fields.
    EXPECT_FALSE(LeEstadoHost("\x02" "abc\x03\x02" "def\x03\x02" "ghi\x03")) << "not a status";
    // Bytes ahead of the first frame are skipped rather than making the answer invalid.
    EXPECT_TRUE(LeEstadoHost("lixo" + inteira)) << "bytes before the first frame are not the answer";
}

TEST(EstadoHostTest, DestinationsThatAnsweredAreRemembered)
{
    // The history outlives a single test, so it is cleared first; otherwise an earlier entry would
    // replace Desconhecido.
    esqueceHistoricoEstado();
    EXPECT_EQ(historicoEstado("tcp://127.0.0.1:9"), HistoricoEstado::Desconhecido);
    registraHistoricoEstado("tcp://127.0.0.1:9", HistoricoEstado::Responde);
    // Port 10 gets its own entry and leaves port 9's untouched.
    registraHistoricoEstado("tcp://127.0.0.1:10", HistoricoEstado::NaoResponde);
    EXPECT_EQ(historicoEstado("tcp://127.0.0.1:9"), HistoricoEstado::Responde);
    EXPECT_EQ(historicoEstado("tcp://127.0.0.1:10"), HistoricoEstado::NaoResponde);
    esqueceHistoricoEstado();
    EXPECT_EQ(historicoEstado("tcp://127.0.0.1:9"), HistoricoEstado::Desconhecido);
}
