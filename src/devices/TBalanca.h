#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelor::devices {

// The characters "0" to "9" of the text, in order.
std::string SomenteDigitos(std::string_view texto);

// Reads a number written as an optional minus sign, digits and at most one "." (blanks around
// it allowed); std::nullopt for anything else.
std::optional<double> leNumero(std::string_view texto);

// The configurable parser of the generic scale routine: one raw message in, a weight and a
// stability flag out. Stability comes from the stability character, or from a number of
// consecutive equal readings; a message that cannot be read repeats the last good reading and
// does not count as one more equal reading.
class TBalanca {
public:
    TBalanca() = default;

    std::int16_t PosicaoCaracterEstabilizacao = 0;
    std::string CaracterPesoEstavel;
    std::int16_t PosicaoInicioPeso = 0;
    std::int16_t TamanhoPeso = 0;
    std::int16_t CasasDecimaisPeso = 0;
    std::int16_t UtilizaEstabilizacaoBalanca = 0;
    std::int16_t QuantidadeVerificacoesPeso = 0;
    bool UtilizaProtocoloPrt1 = false;
    std::int16_t ProtocoloCapturaPeso = 0;
    char CaracterInicioString = '\0';
    std::chrono::system_clock::time_point UltimaLeituraBalanca{};
    std::int16_t TamanhoBuffer = 0;
    std::int16_t FormaEnvioPeso = 0;
    std::int16_t PosicaoInicioIndicadorPesagem = 0;
    std::int16_t TamanhoIndicadorPesagem = 0;

    double Peso() const { return FPeso; }
    bool PesoEstavel() const { return FPesoEstavel; }
    bool StringProcessada() const { return FStringProcessada; }
    int QuantidadeVezesPesoVerificado() const { return quantidadeVezesPesoVerificado_; }

    // Parses one message. Never fails.
    void processarString(std::string_view stringBalanca);
    // Network reassembly: appends a chunk and gives one complete message, or empty.
    std::string geraStringLeitura(std::string_view chunk);
    // The scale's connection was lost: no weight is known any more, the equal readings are
    // counted again from the next message, and bytes of the lost connection are dropped.
    void leituraPerdida();

private:
    std::optional<double> ExtraiPeso(std::string_view mensagem) const;
    std::string LeCaracterEstabilizacao(std::string_view mensagem) const;
    double ExtraiSequenciaPesagem(std::string_view mensagem);
    std::optional<double> ExtraiPesoProtocolo2(std::string_view mensagem);
    double DivisorDecimais() const;
    void restaura();

    double FPesoAnterior = 0;
    double FPesoAnteriorChecagem = 0;
    double FPeso = 0;
    bool FPesoEstavel = false;
    bool FStringProcessada = false;
    bool FPesoEstavelAnterior = false;
    std::string FStringSerial;
    int quantidadeVezesPesoVerificado_ = 0;
    int quantidadeChecagemPeso_ = 0;
    double vSeqPesagemAnterior = 0;
};

struct TParametrizacaoPeriferico;
// Configures the generic parser from the scale item's settings, as the production screen does
// when production starts and when the operator picks a scale of the generic routine.
void ConfiguraObjetoBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& p);

}  // namespace zelor::devices
