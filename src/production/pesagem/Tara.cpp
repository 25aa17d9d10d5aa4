// The tare of the box: packaging, plastic, reel, hook rack and container.

#include "production/tela/TF_ImpressaoEtiquetas.h"

#include "core/EAbort.h"
#include "core/FormatSettings.h"
#include "core/OperatorPrompts.h"
#include "core/Peso.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"

#include <QLabel>
#include <QSpinBox>

namespace zelor::production {

namespace {

// Computes the box tare into estado.p_tara and shows it with its packaging parts. Atualiza_Tara
// zeroes every tare field and reads kSqlTara for the product of the open details. It takes the
// programmed tare or else TARA_TOTAL, removes the plastic deduction, adds reel and hook rack for
// CCO products, and adds the container tare that CalculaTaraRecipiente left in estado. A tare
// below zero raises EAbort after a warning, so callers stop and the tare captions keep their old
// text.
const char* const kSqlTara = R"(SELECT /*PRG# 4902*/ COALESCE(EMB.UTILIZA_EMBALAGEM_PLASTICA, 0) UTILIZA_EMBALAGEM_PLASTICA,
       COALESCE(EMB.PESO_EMBALAGEM_PLASTICA, 0) PESO_EMBALAGEM_PLASTICA,
       PE.PESO PESO_EMBALAGEM,
       COALESCE(P.QUANTIDADE_EMBALAGEM, 0) QUANTIDADE_EMBALAGEM,
       COALESCE(P.EMBALAGEM_INDIVIDUAL, 0) EMBALAGEM_INDIVIDUAL,
       COALESCE(P.EMBALAGEM_COLETIVA, 0) EMBALAGEM_COLETIVA,
       COALESCE(I.TARA_EMBALAGEM, 0) + COALESCE(I.TARA_ORDEM_PRODUCAO, 0) TARA_EMBALAGEM_PRG,
       COALESCE(I.TARA_EMBALAGEM,
                ZELOR_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, CAST(:p_qtd_pc AS numeric), 1, I.TARA_ORDEM_PRODUCAO)
                  - PE.PESO) TARA_EMBALAGEM,
       ZELOR_VEN.PESO_BRUTO_PRODUTO(P.SEQUENCIAL_PRODUTO, 0, CAST(:p_qtd_pc AS numeric), 1, 0) TARA_TOTAL,
       P.TIPO_CLASSIFICACAO, COALESCE(P.TARA_CARRETILHA, 0) TARA_CARRETILHA,
       COALESCE(P.UTILIZA_GANCHEIRA, 0) UTILIZA_GANCHEIRA, COALESCE(P.TARA_GANCHEIRA, 0) TARA_GANCHEIRA
  FROM ZELOR_VEN.PRODUTO P
  LEFT JOIN ZELOR_VEN.EMBALAGEM EMB ON EMB.ID_EMBALAGEM = P.ID_EMBALAGEM
  LEFT JOIN ZELOR_PCP.ITEM_TABELA_PCP I ON I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO
                                       AND I.ID_ITEM_TABELA_PCP = CAST(:ID_ITEM_TABELA_PCP AS numeric)
 CROSS JOIN LATERAL (SELECT CASE WHEN COALESCE(I.TARA_ORDEM_PRODUCAO, 0) <> 0 THEN I.TARA_ORDEM_PRODUCAO ELSE COALESCE(EMB.PESO, 0) END PESO) PE
 WHERE CAST(P.CODIGO_PRODUTO AS text) = CAST(:codigo_produto AS text))";

// Null reads as 0, so a missing packaging or item value adds nothing to the tare.
double campo(const db::Query& q, std::string_view nome)
{
    return q.field(nome).toDouble().value_or(0);
}

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pesagem/Tara", {
    {"kSqlTara", kSqlTara}});

}  // namespace

void TF_ImpressaoEtiquetas::Atualiza_Tara()
{
    auto& e = estado;
    // 1.
    e.p_tara = e.p_pesoCarretilha = e.p_pesoGancheira = 0;
    // Everything is reset first, so a product without details or without a kSqlTara row ends with
    // zero tare.
    e.peso_embalagem_externa = e.tara_embalagem = e.peso_embalagem_agregado = e.taraAgregada = 0;
    double deducaoPlastico = 0;
    // Closing Q_Tara makes mostra show zeros when there are no details.
    Q_Tara.close();
    // 2.
    if (temDetalhes()) {
        // A disabled piece field keeps the previous qtdPcTara.
        if (AdrockSpinEdit1->isEnabled()) e.qtdPcTara = AdrockSpinEdit1->value();
        Q_Tara.setSql(kSqlTara);
        // The piece count feeds PESO_BRUTO_PRODUTO in both tare columns of the query.
        Q_Tara.setFloat("p_qtd_pc", e.qtdPcTara);
        Q_Tara.setText("codigo_produto", detalhe("CODIGO_PRODUTO").toString());
        Q_Tara.bind("ID_ITEM_TABELA_PCP", detalhe("ID_ITEM_TABELA_PCP"));
        Q_Tara.open();
        // With no row p_tara stays 0, but the container tare is still added at step f.
        if (!Q_Tara.isEmpty()) {
            // b.
            e.vUtilizaEmbalagemPlastica = campo(Q_Tara, "UTILIZA_EMBALAGEM_PLASTICA");
            e.peso_embalagem_externa = campo(Q_Tara, "PESO_EMBALAGEM");
            e.tara_embalagem = campo(Q_Tara, "TARA_EMBALAGEM");
            // c.
            if (e.vUtilizaEmbalagemPlastica == 1) {
                e.peso_embalagem_agregado = campo(Q_Tara, "PESO_EMBALAGEM_PLASTICA");
                e.taraAgregada = e.peso_embalagem_externa;
                // Example: external packaging of 0.500 and plastic of 0.050 give a deduction of
                // 0.450 from the tare below.
                deducaoPlastico = e.peso_embalagem_externa - e.peso_embalagem_agregado;
            }
            // d.
            const double programada = campo(Q_Tara, "TARA_EMBALAGEM_PRG");
            // A programmed tare of 0.800 with that deduction gives 0.350; a programmed value that
            // gramas does not give above zero falls back to TARA_TOTAL.
            e.p_tara = (gramas(programada) > 0 ? programada : campo(Q_Tara, "TARA_TOTAL")) - deducaoPlastico;
            // e. Reel and hook rack of hanging carcasses.
            if (Q_Tara.field("TIPO_CLASSIFICACAO").toString() == "CCO") {
                // reabreParametros may leave the parameters closed, and the lambda below then
                // reads 0.
                if (!Q_Parametros.isOpen()) reabreParametros();
                const auto parametro = [&](std::string_view coluna) {
                    return Q_Parametros.isOpen() && !Q_Parametros.isEmpty() ? campo(Q_Parametros, coluna) : 0.0;
                };
                e.p_pesoCarretilha = parametro("TARA_CARRETILHA");
                // The product's own reel tare replaces the parameter when it is positive.
                if (gramas(campo(Q_Tara, "TARA_CARRETILHA")) > 0) e.p_pesoCarretilha = campo(Q_Tara, "TARA_CARRETILHA");
                // The hook rack counts only for products flagged to use one.
                if (campo(Q_Tara, "UTILIZA_GANCHEIRA") == 1) {
                    e.p_pesoGancheira = parametro("TARA_GANCHEIRA");
                    if (gramas(campo(Q_Tara, "TARA_GANCHEIRA")) > 0) e.p_pesoGancheira = campo(Q_Tara, "TARA_GANCHEIRA");
                }
            }
        }
        // f.
        e.p_tara = e.p_tara + e.p_pesoCarretilha + e.p_pesoGancheira + e.vTaraTotalRecipiente;
    }
    // The packaging values of the tare group follow Q_Tara (zero without a product).
    const auto mostra = [&](QLabel* rotulo, std::string_view coluna) {
        rotulo->setText(QString::fromStdString(
            FormatFloat("###,###,###,##0.000", Q_Tara.isOpen() && !Q_Tara.isEmpty() ? campo(Q_Tara, coluna) : 0.0)));
    };
    // These four captions are written even when the tare is refused below.
    mostra(lblEmbalagem, "PESO_EMBALAGEM");
    mostra(lblPlastico, "PESO_EMBALAGEM_PLASTICA");
    mostra(lblIndividual, "EMBALAGEM_INDIVIDUAL");
    mostra(lblColetiva, "EMBALAGEM_COLETIVA");
    // g. A tare below zero abandons what asked for it: the tare captions are not written.
    if (gramas(e.p_tara) < 0) {
        const std::string aviso = zelor::tr("O valor da tara não pode ser menor que zero! Verifique no cadastro do produto os pesos das embalagens e taras cadastradas!");
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, aviso, OperatorPrompts::BoxButtons::Ok);
        // EAbort leaves lblTara, lblCarretilha and lblGancheira with their previous text, while
        // estado already holds the new negative tare.
        throw EAbort();
    }
    // 3.
    lblCarretilha->setText(QString::fromStdString(FormatFloat("###0.000", e.p_pesoCarretilha)));
    lblGancheira->setText(QString::fromStdString(FormatFloat("###0.000", e.p_pesoGancheira)));
    lblTara->setText(QString::fromStdString(FormatFloat("###0.000", e.p_tara)));
}

}  // namespace zelor::production
