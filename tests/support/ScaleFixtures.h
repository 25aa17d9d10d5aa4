#pragma once

#include "devices/LeitoresBalanca.h"
#include "devices/TBalanca.h"
#include "devices/TParametrizacaoPeriferico.h"

namespace zelor::test {

// The generic scale of the demonstration workstation (and of the parser's worked example): the
// weight at posicaoPeso, 7 characters with 3 decimals, the stability character "E" at
// posicaoEstab. Over the network the start character is gone, so there both move one back.
inline devices::TParametrizacaoPeriferico configuracaoGenerica(int posicaoPeso = 2, int posicaoEstab = 9)
{
    devices::TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = "G";
    p.PosicoesInicioPeso = posicaoPeso;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.PosicoesInicioEstab = posicaoEstab;
    p.CaracterEstab = "E";
    p.UtilizaEstabilizacaoBalanca = 1;
    p.CaracterInicio = 2;
    p.CaracterFim = 13;
    return p;
}

inline devices::TBalanca balancaGenerica(int posicaoPeso = 2, int posicaoEstab = 9)
{
    devices::TBalanca b;
    devices::ConfiguraObjetoBalanca(b, configuracaoGenerica(posicaoPeso, posicaoEstab));
    b.TamanhoBuffer = 0;
    return b;
}

// A weighing screen armed for a new weighing of an open product, with a 5 kg weight limit.
inline devices::EstadoPesagem pesagemArmada()
{
    devices::EstadoPesagem e;
    e.produtoAberto = true;
    e.Nova_Pesagem = true;
    e.limite_peso = 5;
    return e;
}

}  // namespace zelor::test
