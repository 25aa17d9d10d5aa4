/*
 * Pure calculations for the confirmation and its labels: whether a box's label is split per piece,
 * the label weights after the tare deductions, the allowed print-date window, the standard-weight
 * range, and the box number text. They hold no state and read nothing from the database.
 */
#include "production/emissao/EmissaoCalculos.h"

#include "core/FormatSettings.h"
#include "core/Texto.h"

#include <chrono>
#include <cmath>

namespace zelor::production {

bool retornoPorPeca(bool produtoRetornoPorPeca, bool loteRetornoMateriaPrima, double pecas)
{
    // The piece count is truncated first, so 1.9 pieces does not count as more than one.
    return produtoRetornoPorPeca && loteRetornoMateriaPrima && static_cast<long long>(pecas) > 1;
}

PesosEtiqueta calculaPesosEtiqueta(const PesosTela& t, int pecasRetorno, int qtdEtq)
{
    const auto r = arredondaPeso;
    double tara = r(t.tara);
    // Each deduction is rounded, and the tare is rounded again after each subtraction, before the
    // aggregated tare is added.
    for (double deducao : {t.pesoCarretilha, t.pesoGancheira, t.pesoEmbalagemAgregado}) tara = r(tara - r(deducao));
    tara = r(tara + r(t.taraAgregada));

    PesosEtiqueta p;
    // Example: pesoGravar 10 with 4 pieces gives 2.5 per label and qtdPC 1, while
    // pesoRetornoMateriaPrima keeps the whole 10.
    if (pecasRetorno > 1) {
        const double n = pecasRetorno;
        p.pesoLiquido = r(t.pesoGravar / n);
        p.pesoBruto = r((t.pesoGravar + t.taraAgregada) / n);
        p.tara = r(tara / n);
        p.taraEmbalagem = r(t.taraEmbalagem / n);
        p.taraCaixa = r(t.pesoEmbalagemExterna / n);
        p.qtdPC = 1;
        p.etiquetaRetornoMateriaPrima = true;
        p.pesoRetornoMateriaPrima = t.pesoGravar;
        p.qtdeEtiquetaRetorno = qtdEtq;
        return p;
    }
    p.pesoLiquido = r(t.pesoGravar);
    p.pesoBruto = r(r(t.pesoGravar) + r(t.taraAgregada));
    p.tara = tara;
    p.taraEmbalagem = r(t.taraEmbalagem);
    p.taraCaixa = r(t.pesoEmbalagemExterna);
    p.qtdPC = static_cast<int>(std::trunc(t.pecas));
    return p;
}

namespace {

db::DateTime dia(const db::DateTime& d)
{
    // Flooring to the day makes the time of day irrelevant to the window.
    return std::chrono::floor<std::chrono::days>(d);
}

}  // namespace

bool JanelaDataImpressao::permite(const db::DateTime& data) const
{
    return dia(data) >= inicio && dia(data) <= fim;
}

JanelaDataImpressao janelaDataImpressao(const db::DateTime& hoje, int dias)
{
    // Example: dias 3 on day D allows D−3 through D+3, both ends included.
    return {dia(hoje) - std::chrono::days(dias), dia(hoje) + std::chrono::days(dias)};
}

bool FaixaPesoPadrao::aceita(double peso) const
{
    return gramas(peso) >= gramas(minimo) && gramas(peso) <= gramas(maximo);
}

FaixaPesoPadrao faixaPesoPadrao(double pesoPadrao, double variacaoMinima, double variacaoMaxima)
{
    // The limits themselves are whole grams, so that the message shows what is compared.
    return {static_cast<double>(gramas(pesoPadrao) - gramas(variacaoMinima)) / 1000,
            static_cast<double>(gramas(pesoPadrao) + gramas(variacaoMaxima)) / 1000};
}

std::string formataNumeroCaixa(double n, const std::string& formato, bool imprimeEmpresa, const std::string& codigoFabrica)
{
    // An empty format falls back to nine zero-padded digits. Example: 42 becomes "000000042", and
    // with factory "7" it becomes "000000042007". A factory code that is not a number appends
    // "000".
    std::string numero = FormatFloat(texto::vazio(formato) ? "000000000" : formato, n);
    if (imprimeEmpresa) {
        const auto fabrica = StrToFloat(codigoFabrica);
        numero += FormatFloat("000", fabrica.value_or(0));
    }
    return numero;
}

}  // namespace zelor::production
