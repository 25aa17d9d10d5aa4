#pragma once

// The arithmetic of a box's label: weights rounded to the gram, the weights of the label job, the
// print-date window, the variable standard-weight range and the box number. No widget and no
// database: the screen's emission feeds them and the tests check them on their own.

#include "core/Peso.h"
#include "db/Variant.h"

#include <optional>
#include <string>

namespace zelor::production {

using zelor::arredondaPeso;
using zelor::gramas;

// The weights on the screen when a box is confirmed.
struct PesosTela {
    double pesoGravar = 0;              // net weight to record (Peso_Gravar)
    double tara = 0;                    // tare shown (p_tara)
    double pesoCarretilha = 0;          // trolley
    double pesoGancheira = 0;           // hook rack
    double pesoEmbalagemAgregado = 0;   // aggregated packaging
    double taraAgregada = 0;            // aggregated tare
    double taraEmbalagem = 0;           // packaging tare of the product
    double pesoEmbalagemExterna = 0;    // outer box
    double pecas = 0;                   // piece count (p_quantidade)
};

// The weights and pieces of a label job.
struct PesosEtiqueta {
    double pesoLiquido = 0;
    double pesoBruto = 0;
    double tara = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    int qtdPC = 0;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    int qtdeEtiquetaRetorno = 0;
};

// A raw-material return weighed once and labelled piece by piece: the product labels its returns
// by piece, the lot is a raw-material return lot and there is more than one piece. The same
// condition decides how many labels are asked for and how the weight is split, so that a box is
// never labelled n times with its whole weight.
bool retornoPorPeca(bool produtoRetornoPorPeca, bool loteRetornoMateriaPrima, double pecas);

// The job's weights: each term rounded, and rounded again after each step. For a raw-material
// return by piece (pecasRetorno > 1) each of the qtdEtq labels carries 1/n of every weight and
// one piece; otherwise the box carries the weights and pieces as they are.
PesosEtiqueta calculaPesosEtiqueta(const PesosTela& tela, int pecasRetorno, int qtdEtq);

// The print dates allowed around the server's day: from hoje - dias to hoje + dias (days, without
// time).
struct JanelaDataImpressao {
    db::DateTime inicio{};
    db::DateTime fim{};
    bool permite(const db::DateTime& data) const;
};
JanelaDataImpressao janelaDataImpressao(const db::DateTime& hoje, int dias);

// A variable standard-weight box: the net weight must lie between the standard weight less the
// minimum variation and the standard weight plus the maximum variation, both included, compared
// in whole grams.
struct FaixaPesoPadrao {
    double minimo = 0;
    double maximo = 0;
    bool aceita(double peso) const;
};
FaixaPesoPadrao faixaPesoPadrao(double pesoPadrao, double variacaoMinima, double variacaoMaxima);

// The number of a new box: n with the company's mask ("000000000" without one), followed by the
// line's factory code in three digits when the company prints it.
std::string formataNumeroCaixa(double n, const std::string& formato, bool imprimeEmpresa, const std::string& codigoFabrica);

}  // namespace zelor::production
