#pragma once

#include "db/Variant.h"

#include <memory>
#include <string>
#include <vector>

namespace zelor::labels {

// One slaughter lot of a box with its pieces.
struct TLoteAbate {
    db::Variant idLoteAbate;
    db::Variant quantidadePeca;
};

// The label job: everything known about the box, copied by the run that prints it. The screen's
// controls and datasets of the original record are replaced by the run observer of the label
// generator.
struct TEtiqueta {
    int iteracaoEtiquetas = 0;
    bool geraLoteEntrada = false;
    bool geraProducaoAutomatica = false;
    bool validaTesteira = false;
    bool seta2ViaImpressa = false;
    db::Variant idMotivoSegundaVia;
    bool validaPcPrdRastreabilidade = false;
    bool atualizaPrateleira = false;
    bool imprimeTesteira = false;
    bool utilizaRendimento = false;
    bool OrdemProducaoGenerica = false;
    bool retornoValidacaoTesteira = false;
    int qtdEtiquetas = 1;
    bool validaQtdMinima = false;
    int qtdPcMinima = 0;
    bool validaQtdMaxima = false;
    int qtdPcMaxima = 0;
    bool validaPesoMinimoMaximo = false;
    double pesoMinimo = 0;
    double pesoMaximo = 0;
    bool ImprimePallet = false;  // carried
    double PreEtiquetaID = 0;
    double PreEtiquetaQtdePecas = 0;
    std::string PreEtiquetasLeitura;
    std::string rastreabilidade;
    db::Variant idLoteEntradaGerado;
    std::string origemProcessoLinha;
    std::string operacaoProcessoTela;
    double sequencialProduto = 0;
    std::string codigoProduto;
    std::string unidadeMedidaProduto;
    std::string tipoPrateleira;
    std::string portaImpressora;
    int qtdPC = 0;
    bool validaTara = false;
    double tara = 0;
    double taraEmbalagem = 0;
    double taraCaixa = 0;
    bool validaPeso = false;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    db::DateTime dataProducao{};
    db::DateTime dataImpressa{};
    bool validarDataValidade = false;
    db::DateTime dataValidade{};
    db::Variant dataAbate;
    db::Variant dataCongelamento;
    db::Variant sexo;
    int producao = 0;
    int reimpressao = 0;
    int reprocessamento = 0;
    int reclassificacao = 0;  // carried, not stored
    double tipoMovimento = 0;
    std::string especieMovimento;
    std::string numeroCaixa;
    std::string codigoSif;
    double numeroLote = 0;
    double idParametroLote = 0;
    db::Variant idLocalProducao;
    db::Variant tipoEmbalagem;
    db::Variant idOrdemVenda;
    db::Variant sequencialPedido;
    db::Variant idTabelaPcp;
    db::Variant idItemTabelaPcp;
    db::Variant idLoteAnteriorRep;
    std::string cracha;
    db::Variant idCarcacaPesagem;
    db::Variant idLoteEntrada;
    int banda = 0;
    double idLinhaProducao = 0;
    db::Variant codigoEmpresa;
    bool validaIdiomaProduto = false;
    db::Variant idIdioma;
    double idLayoutImpressao = 0;
    double idLayoutImpressaoSecundaria = 0;
    bool imprimeCodigoFabricaCodBar = false;
    std::string codigoFabricaCodBar;
    std::string sqlFixaImpressao;
    db::Variant codigoCliente;
    db::Variant codigoProdutoSimilar;
    db::Variant sequencialProdutoSimilar;
    db::Variant idPallet;
    db::Variant idGancheira;
    std::string dataBaseName;
    std::string nomeTerminal;
    double pesoPadraoReal = 0;
    double idProcesso = 0;
    std::string agruparProcesso;
    bool utilizaProcessoProducao = false;
    double qtdeVara = 0;
    double taraTotalVara = 0;
    double pesoRecipiente = 0;
    double idRecipienteIndustrial = 0;
    db::Variant idRecepcaoOrigem;
    db::Variant idRastreioOrigem;
    bool etiquetaRetornoMateriaPrima = false;
    double pesoRetornoMateriaPrima = 0;
    int qtdeEtiquetaRetorno = 0;
    // The internal labels read for the box (their ETIQUETA_INTERNA ids).
    std::vector<double> etiquetasInternas;
    // The box's slaughter lots; the run consumes them with the first label.
    std::shared_ptr<std::vector<TLoteAbate>> listaLoteAbate;
};

}  // namespace zelor::labels
