#pragma once

#include "db/Variant.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zelor::devices {

enum class TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum class TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// Parity text as stored: "NENHUM", "PAR", "ÍMPAR", "MARCA" (any case); anything else is space.
TParidadePeriferico paridadeDoTexto(std::string_view texto);
// Flow control text: "NENHUM", "HARDWARE", "SOFTWARE"; anything else keeps the default (none).
TControleFluxo controleFluxoDoTexto(std::string_view texto, TControleFluxo atual = TControleFluxo::cfNenhum);
// A port name as loaded: "COMn", "LPTn" and "PRN" in any case become upper case; a Linux device
// name or path ("ttyUSB0", "/dev/serial/by-id/...") keeps its case, which the system requires.
std::string nomePortaConfigurada(std::string_view texto);

// The workstation's device settings: scale, scanners, pH meter, classification equipment,
// printers. A plain value, copied by each form that keeps one. Fields marked "carried" are loaded
// and copied but not acted on by the station.
struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;                 // carried
    std::string Balanca;                          // model name, upper case
    std::string TipoRotinaBalanca;                // "G" generic parser, else a fixed reader
    std::string PortaComunicacao;                 // see nomePortaConfigurada
    std::int32_t TempoEspera = 0;                 // ms before each generic reading
    std::string CaracterEstab;                    // one character
    std::string CaracterOsc;                      // one character
    std::string MascaraStringPeso;                // carried
    std::int32_t UtilizaEstabilizacaoBalanca = 1;
    std::int32_t UtilizaEstabilizacaoBalancao = 1;  // carried
    std::int32_t TamanhoBuffer = 0;
    std::int32_t TamanhoString = 0;
    std::int32_t NumeroDecimais = 0;
    std::int32_t CaracterInicio = 0;
    std::int32_t CaracterFim = 0;
    std::int32_t PosicoesInicioPeso = 0;
    std::int32_t PosicoesInicioEstab = 0;
    std::int32_t QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;           // carried
    std::int32_t BitsSegundos = 0;
    std::int32_t BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = TParidadePeriferico::ppNenhum;
    TControleFluxo ControleFluxo = TControleFluxo::cfNenhum;
    std::int32_t IntervaloPeso = 0;               // carried
    std::string PortaComunicacaoLeitor;           // see nomePortaConfigurada
    std::string TipoLeitor;
    std::string StringInicioLeitor;
    std::string StringFimLeitor;
    std::int32_t BitsSegundosLeitor = 0;
    std::int32_t BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = TParidadePeriferico::ppNenhum;
    TControleFluxo ControleFluxoLeitor = TControleFluxo::cfNenhum;
    std::int32_t EnviarFeedBackLeitorSerial = 0;  // carried
    std::int32_t FormaEnvioPeso = 0;
    std::int32_t PosicaoInicioIndicadorPesagem = 0;
    std::int32_t TamanhoIndicadorPesagem = 0;
    std::int32_t AtivaLeitor2 = 0;                // second scanner: carried
    std::string PortaComunicacaoLeitor2;
    std::string TipoLeitor2;
    std::string StringInicioLeitor2;
    std::string StringFimLeitor2;
    std::int32_t BitsSegundosLeitor2 = 0;
    std::int32_t BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = TParidadePeriferico::ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = TControleFluxo::cfNenhum;
    std::int32_t EnviarFeedBackLeitorSerial2 = 0;
    std::string PortaComunicacaoLeitorPH;         // pH meter: carried
    std::string TipoLeitorPH;
    std::int32_t BitsSegundosLeitorPH = 0;
    std::int32_t BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = TParidadePeriferico::ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = TControleFluxo::cfNenhum;
    std::int32_t TerminalPossuiLeitorPH = 0;
    std::string StringInicioLeitorPH;
    std::string StringFimLeitorPH;
    std::int32_t TamanhoMedicaoPH = 0;
    std::int32_t PosicaoInicioMedicaoPH = 0;
    std::int32_t NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;       // carried
    std::int32_t TerminalSemPortaSerial = 0;
    std::int32_t utilizaRFID = 0;                 // carried
    bool EquipClasConfirmacaoAuto = false;        // classification equipment: carried
    std::string EquipClasCarcIniStr;
    std::string EquipClasCarcFimStr;
    std::string EquipClasPortaComunicacao;
    std::int32_t EquipClasBitsSegundos = 0;
    std::int32_t EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = TParidadePeriferico::ppNenhum;
    TControleFluxo EquipClasControleFluxo = TControleFluxo::cfNenhum;
    std::int16_t PosicaoInicialToucinho = 0;
    std::int16_t TamanhoToucinho = 0;
    std::int16_t PosicaoInicialLombo = 0;
    std::int16_t TamanhoLombo = 0;
    std::int16_t PosicaoCarneMagra = 0;
    std::int16_t TamanhoCarneMagra = 0;
    std::int16_t ComandoLeituraPrix = 0;
    std::int16_t protocoloBalancaPrix = 0;
    std::int16_t trocarProdBalancaZerada = 0;
    std::int16_t protocoloCapturaPeso = 0;
    std::string portaImpressora1;
    std::string portaImpressora2;
    std::string balancaComunicacao;               // "S" serial, "I" network
    std::string balancaIP;
    std::int32_t balancaIpPorta = 0;              // a TCP port may exceed 32767
    std::int16_t terminalDIF = 0;                 // carried
    std::int16_t detectar_porta_serial = 0;
    db::Variant id_parametro_balanca_item = db::Variant(0.0);
    db::Variant id_parametro_balanca = db::Variant(0.0);
};

// Loads the settings of a workstation of a company and one of its scale items (0: the default
// item, or the workstation row alone when it has none). No row: the defaults, Parametrizado false.
TParametrizacaoPeriferico BuscaParametrizacaoPeriferico(int codigoEmpresa, std::string_view nomeEstacao, int itemBalanca);
TParametrizacaoPeriferico BuscaParametrizacaoPeriferico(int codigoEmpresa, std::string_view nomeEstacao);

}  // namespace zelor::devices
