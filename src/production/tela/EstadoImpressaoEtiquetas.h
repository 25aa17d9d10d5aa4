#pragma once

#include "db/Variant.h"
#include "devices/LeitoresBalanca.h"
#include "devices/TParametrizacaoPeriferico.h"

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace zelor::labels {
class TGeraEtiquetaTesteira;
}
namespace zelor::devices {
class DispositivoSerial;
class TBalanca;
}

namespace zelor::production {

// A portioned-product label read in the product field: "F", product code (8), gross and net
// weight in grams (6 + 6), pieces (3), production date DDMMYYYY (8).
struct TEtiquetaPorcionado {
    double codigoProduto = 0;
    double pesoBruto = 0;    // kg
    double pesoLiquido = 0;  // kg
    int quantidadePeca = 0;
    db::DateTime dataProducao{};
};

// One internal label confirmed for the box being formed.
struct TEtiquetaInterna {
    double ID = 0;
    double CODIGO_PRODUTO = 0;
    QString CODIGO_BARRA;
};

// The state that every handler of the production screen shares, declared once, in the groups of
// the screen's state table. Controls are members of the screen itself.
struct EstadoImpressaoEtiquetas {
    // Operation, origin and movement types.
    QString Operacao;                     // "PR": the only operation of this station
    QString Origem;                       // P deboning, E sausages, M offal, I processed, T hanging carcass
    double tipo_movimento = 0;            // parameter PRODUCAO
    QString v_especieMovimento;
    QString v_especieReprocessamento;
    QString v_especieReclassificacao;
    QString vEmpresaEtiqueta;             // the line's factory code printed in box numbers
    QString nomeTerminal;

    // Workstation devices.
    devices::TParametrizacaoPeriferico parametroPeriferico;
    bool parametrizado = false;           // the workstation has serial devices

    // Suite configuration and the operator's date right.
    db::Variant utiliza_rendimento;
    bool permite_alterar_data_impressa = false;

    // Dates.
    db::Variant data_producao;            // production day (date without time)
    db::DateTime p_data{};                // print date of the next box
    db::DateTime dataImpressaoDaTela{};   // the print date the screen itself last put in the field
    bool data_etiqueta_informada_op = false;
    bool DataProducaoDataAbate = false;

    // Order, item and product before and after the last entry.
    double vIdTabelaPcP = -1;
    QString codigo_produto_new;
    QString codigo_produto_old;
    QString codigo_produto_new_pecas;
    QString codigo_produto_old_pecas;
    QString id_item_tabela_pcp_new;
    QString id_item_tabela_pcp_old;
    QString id_tabela_pcp_new;
    QString id_tabela_pcp_old;

    // Weight limits and piece traceability of the chosen product.
    double peso_minimo = 0;
    double peso_maximo = 0;
    bool utilizaControlePC = false;

    // Product identification by barcode and the internal labels read for the box.
    QString codigoEAN13Lido;
    QString codigoEAN13LidoOld;
    bool v_lerQRCODE = false;
    bool v_utilizaQRCODE = false;
    QString codigoProtudoEtiquetaInterna;
    QString codigoProtudoEtiquetaInternaOLD;
    bool vProdutoExigeLeituraEtiqueta = false;
    std::vector<TEtiquetaInterna> etiquetaInterna;

    // Portioned-product label.
    bool leituraEtiquetaPorcionado = false;
    TEtiquetaPorcionado etiquetaPorcionado;

    // Scale readings are accepted.
    bool pesagemAtiva = false;

    // Weighing and scale reading (the readers keep nPeso..npeso4, contador..contador2, ligou).
    devices::LeitoresBalanca leitores;
    double Peso_Gravar = 0;
    bool Nova_Pesagem = false;
    bool Gravou = false;
    bool verifica_tara = false;
    std::unique_ptr<devices::TBalanca> objBalanca;
    std::vector<std::unique_ptr<devices::DispositivoSerial>> FListaDeBalanca;

    // Quantity and tares of the box.
    double p_quantidade = 0;
    double p_tara = 0;
    double p_pesoCarretilha = 0;
    double p_pesoGancheira = 0;
    double tara_embalagem = 0;
    double peso_embalagem_externa = 0;
    double peso_embalagem_agregado = 0;
    double taraAgregada = 0;
    double vUtilizaEmbalagemPlastica = 0;
    double vtaraVara = 0;
    double vTaraTotalRecipiente = 0;
    double vTaraTotalVara = 0;
    double qtdPcTara = 0;  // pieces the tare was last computed for (kept while the field is disabled)

    // Modes of the next print.
    bool replicar = false;                // "&Múltiplas Etiquetas" checked
    bool multiplas_etiquetas = false;     // a quantity run is in progress
    bool producao = false;
    bool segunda_via = false;
    bool ultima_etiqueta = false;
    bool Estorno = false;
    bool reclassifica = false;
    bool layout_padrao = false;
    double layout_impressao = 0;
    double idioma = 0;
    double idioma_padrao = 0;
    double generica = 1;

    // Label emission.
    QString numero_caixa;
    bool validou = false;
    QString TempSQL;
    QString campo;
    double vPesoPadraoReal = 0;
    double peso_bruto_repl = 0;
    double peso_liq_repl = 0;
    double tara_repl = 0;
    std::shared_ptr<labels::TGeraEtiquetaTesteira> v_gera_etiqueta;

    // Production lot, slaughter lots and shelves.
    double parametro_lote = 0;
    QString operacao_lote;
    double id_lote_anterior = 0;
    double valida_qtde_peca = 0;
    bool validaPesoMinimoMaximo = false;
    double loteSobra = 0;
    int qtdePecaLoteOld = 0;
    bool gerandoCaixaEmLoteEspecificadoPeloUsuario = false;
    std::vector<std::string> sqlBuscaLote;
    std::vector<std::string> sqlBuscaLoteOP;
    bool controla_prateleira = false;
    QString tipo_prateleira;

    // Pallets.
    double nId_Pallet = 0;
    double nId_PalletAnterior = 0;

    // Pre-labels and scanner reading.
    bool vUtilizaPrePesagem = false;
    double vPreEtiquetasID = 0;
    double vPreEtiquetasQtdePecas = 0;
    QString vPreEtiquetasEtiqueta;
    bool vAumomatizarLeituraPreEtiquetaSaidaProducao = false;
    bool vContinuar = false;
    QString DadosEntrada;

    // Product entry locked, and the last key pressed on the screen.
    bool AbortaProcesso = false;
    int teclaPressionada = 0;
};

}  // namespace zelor::production
