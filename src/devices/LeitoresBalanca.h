#pragma once

#include "devices/TBalanca.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelor::devices {

// What a reader needs from the production screen for one message. Nova_Pesagem (the scale is
// armed for a new weighing) is read and written by the readers.
struct EstadoPesagem {
    bool pesagemAtiva = true;
    bool Nova_Pesagem = false;
    bool produtoAberto = false;          // the product details are open
    bool bannerVazio = false;            // the product banner is empty or "-"
    bool validaPesoMinimoMaximo = false;
    bool pesagemAutomatica = false;      // "&Pesagem Automática" checked
    bool parametrizado = true;           // the workstation has a scale connection
    bool verifica_tara = true;
    double limite_peso = 0;
    double p_tara = 0;
    double taraAgregada = 0;
    double vUtilizaEmbalagemPlastica = 0;
};

// What the screen must do after a message.
struct ResultadoLeitura {
    enum class Confirma { Inalterado, Liga, Desliga };

    bool mostraPesos = false;            // show the gross and net weights
    double pesoBruto = 0;
    double pesoLiquido = 0;              // also the net weight to record (Peso_Gravar)
    const char* mascara = "###0.000";
    Confirma confirma = Confirma::Inalterado;
    bool confirmacaoAutomatica = false;  // run the automatic confirmation (Nova_Pesagem already false)
    bool atualizaTara = false;           // refresh the tare before using it (scale file)
    bool apagaArquivo = false;           // delete the scale file (read with product details open, or unreadable)

    // What the scale itself says of the weight shown: stable, still moving, or zero (an empty
    // scale); unknown when the reading does not say (the scale file, a message not read).
    enum class Estado { Desconhecido, Estavel, Oscilando, Zero };
    Estado estado = Estado::Desconhecido;
    // A stable weight that cannot be confirmed until the scale returns to zero first (or to a
    // weight at or below the emptied-scale threshold): the box just confirmed, or a box already on
    // the scale when automatic weighing was switched on, is still on it.
    bool aguardaZero = false;
};

// RetornaValor: the last complete frame between start and end markers, or empty.
std::string RetornaValor(std::string_view inicio, std::string_view fim, std::string_view texto);

// The per-model readers with their readings and counters, kept between messages.
class LeitoresBalanca {
public:
    double nPeso = 0, nPeso1 = 0, nPeso2 = 0, nPeso3 = 0, npeso4 = 0;
    int contador = 0, contador1 = 0, contador2 = 0;
    double ligou = 0;

    // The automatic-weighing switch turned on: the box already on the scale reads as 0 until the
    // scale first shows a weight at or below the emptied-scale threshold.
    void liga();
    // The scale's connection was lost: the readings compared for stability start over, so that
    // only readings that come after the loss can make a weight stable.
    void leituraPerdida();

    ResultadoLeitura LeituraLider(std::string_view mensagem, const TParametrizacaoPeriferico& p, EstadoPesagem& e);
    ResultadoLeitura LeituraToledo(std::string_view mensagem, const TParametrizacaoPeriferico& p, EstadoPesagem& e);
    ResultadoLeitura LeituraLibraTek(std::string_view mensagem, const TParametrizacaoPeriferico& p, EstadoPesagem& e);
    ResultadoLeitura LeituraDigitron(std::string_view mensagem, const TParametrizacaoPeriferico& p, EstadoPesagem& e);
    // The generic routine: the parser reads the message (the TempoEspera wait is the caller's).
    ResultadoLeitura LeituraGenerica(std::string_view mensagem, TBalanca& balanca, EstadoPesagem& e);
    // The first line of the scale file of a model ("TOLEDO", "LIDER", "DIGITRON"); taraMostrada is
    // the tare on the screen, origem the login's origin letter.
    ResultadoLeitura LeituraArquivo(std::string_view linha, std::string_view modelo, std::string_view origem,
                                    double taraMostrada, EstadoPesagem& e);
    // Dispatches a serial or network message by model (trimmed, upper case) or to the generic
    // routine for "G".
    ResultadoLeitura Leitura(std::string_view mensagem, std::string_view modelo, const TParametrizacaoPeriferico& p,
                             TBalanca& balanca, EstadoPesagem& e);

private:
    enum class Modelo { Toledo, LibraTek, Digitron };
    ResultadoLeitura leituraEstavel(Modelo modelo, std::string_view mensagem, const TParametrizacaoPeriferico& p,
                                    EstadoPesagem& e);
};

}  // namespace zelor::devices
