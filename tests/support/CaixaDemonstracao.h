#pragma once

// The label job of one box of picanha of the demonstration plant (order 1001, item 10001, line 1,
// layout 1), checked, recorded and printed: the job the label tests, the station tool and the
// benchmarks weigh. Header only.

#include "labels/TEtiqueta.h"

#include <string>

namespace zelor::test {

inline labels::TEtiqueta caixaDemonstracao(const std::string& numero, const std::string& estacao, const std::string& impressora)
{
    labels::TEtiqueta e;
    e.validaTesteira = true;
    e.geraLoteEntrada = true;
    e.imprimeTesteira = true;
    e.numeroCaixa = numero;
    e.dataProducao = db::makeDateTime(2026, 12, 15);
    e.dataImpressa = e.dataProducao;
    e.dataValidade = db::makeDateTime(2099, 1, 1);
    e.sequencialProduto = 1;
    e.codigoProduto = "1001";
    e.pesoLiquido = 18.35;
    e.pesoBruto = 18.85;
    e.tara = 0.5;
    e.validaTara = true;
    e.validaPeso = true;
    e.qtdPC = 14;
    e.tipoMovimento = 10;
    e.especieMovimento = "PR";
    e.numeroLote = 1;
    e.idParametroLote = 1;
    e.idTabelaPcp = db::Variant(1001);
    e.idItemTabelaPcp = db::Variant(10001);
    e.idIdioma = db::Variant(1);
    e.idLinhaProducao = 1;
    e.origemProcessoLinha = "D";
    e.codigoSif = "4321";
    e.nomeTerminal = estacao;
    e.idLayoutImpressao = 1;
    e.portaImpressora = impressora;
    return e;
}

}  // namespace zelor::test
