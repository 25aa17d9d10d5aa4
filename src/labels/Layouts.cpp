/*
 * Composes ZPL labels from layouts stored in the database, sends them to a printer port, and finds
 * which layout a product's box uses. EnviaEtiquetasZPL reads a layout row and picks its ZPL column
 * by printer resolution code. It then runs the layout's query with parameters from a
 * TParametrosEtiquetaList, typed through ValorParametro. For each result row it fills the markers
 * with SubstituiMarcadores and sends the text to the port. LocalizaLayoutImpressao and the two
 * Busca functions read the order item and material tables to choose the primary and secondary
 * layout ids.
 */
#include "labels/Layouts.h"

#include "core/Texto.h"
#include "core/Traducao.h"

#include "core/OperatorPrompts.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlParameters.h"
#include "db/U_ZELOR.h"
#include "labels/SaidaImpressora.h"

#include <QString>

namespace zelor::labels {

using texto::vazio;

int TParametrosEtiquetaList::Add(TParametrosEtiqueta valor)
{
    // Entries are held on the heap, so pointers from Get and GetParam stay valid as the list
    // grows.
    itens_.push_back(std::make_unique<TParametrosEtiqueta>(std::move(valor)));
    // The index of the new entry, usable with Get.
    return Count() - 1;
}

PParametrosEtiqueta TParametrosEtiquetaList::Get(int indice) const
{
    // An out-of-range index gives nullptr rather than throwing.
    return (indice >= 0 && indice < Count()) ? itens_[static_cast<std::size_t>(indice)].get() : nullptr;
}

PParametrosEtiqueta TParametrosEtiquetaList::GetParam(std::string_view nome) const
{
    for (const auto& p : itens_) {
        // Duplicate names are allowed, and the first one added wins.
        if (db::sameName(p->nome, nome)) return p.get();
    }
    return nullptr;
}

std::string ResolucaoImpressora(int codigoEmpresa, const std::string& estacao, std::string_view banco)
{
    db::Query q(banco);
    q.setSql("select B.RESOLUCAO_IMPRESSORA_ZEBRA from zelor_pcp.parametro_balanca b"
             " where b.codigo_empresa = :codigo_empresa and b.estacao = :estacao");
    q.setInteger("codigo_empresa", codigoEmpresa);
    q.setText("estacao", estacao);
    q.open();
    // With no settings row for the company and station, the result falls back to "1", the 203 dpi
    // code.
    return q.isEmpty() ? "1" : q.field("RESOLUCAO_IMPRESSORA_ZEBRA").toString();
}

namespace {

std::string idTexto(double id)
{
    return db::Variant(id).toString();
}

// The parameter's value in its declared type; std::nullopt when it cannot be.
std::optional<db::Variant> valorTipado(const TParametrosEtiqueta& p)
{
    // A null value binds as null, whatever its declared type.
    if (p.valor.isNull()) return db::Variant();
    switch (p.tipoDados) {
    case ftInteger:
        if (auto v = p.valor.toInteger()) return db::Variant(static_cast<long long>(*v));
        return std::nullopt;
    case ftFloat:
        if (auto v = p.valor.toDouble()) return db::Variant(*v);
        return std::nullopt;
    case ftDate:
        // ftDate drops the time part by flooring to whole days.
        if (auto v = p.valor.toDateTime()) return db::Variant(std::chrono::floor<std::chrono::days>(*v));
        return std::nullopt;
    case ftDateTime:
        if (auto v = p.valor.toDateTime()) return db::Variant(*v);
        return std::nullopt;
    default:
        // ftString, ftMemo and any other code bind as text, which cannot fail.
        return db::Variant(p.valor.toString());
    }
}

}  // namespace

db::Variant ValorParametro(const std::string& nome, const TParametrosEtiqueta& p)
{
    const auto valor = valorTipado(p);
    // The message gives the raw value and the type code so the faulty parameter can be found.
    if (!valor)
        throw FalhaImpressao(tr("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3",
                                {nome, p.valor.toString(), std::to_string(p.tipoDados)}));
    return *valor;
}

std::string SubstituiMarcadores(std::string zpl, const std::vector<std::pair<std::string, db::Variant>>& colunas)
{
    QString texto = QString::fromStdString(zpl);
    for (const auto& [nome, valor] : colunas) {
        const QString marcador = "<<" + QString::fromStdString(nome) + ">>";
        // A marker is replaced only when its exact-case form appears, and then every case variant
        // is replaced as well. With column PESO, "<<PESO>> <<peso>>" gets the value in both
        // places, while text holding only "<<peso>>" stays as it is.
        if (texto.contains(marcador, Qt::CaseSensitive))
            texto.replace(marcador, QString::fromStdString(valor.toString()), Qt::CaseInsensitive);
        const QString unicode = "<<UNICODE " + QString::fromStdString(nome) + ">>";
        if (texto.contains(unicode, Qt::CaseSensitive))
            texto.replace(unicode, QString::fromStdString(U_ZELOR::HexParaTexto(valor.toString())), Qt::CaseInsensitive);
    }
    return texto.toStdString();
}

std::string MensagemSemLinhas(double idLayout, const TParametrosEtiquetaList& parametros)
{
    std::string m = tr("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ", {idTexto(idLayout)});
    // One "nome = valor" line per parameter, followed by the count.
    for (int i = 0; i < parametros.Count(); ++i) m += parametros.Get(i)->nome + " = " + parametros.Get(i)->valor.toString() + "\n";
    m += tr("Total parametros: %1", {std::to_string(parametros.Count())});
    return m;
}

bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList& lista, const std::string& porta, const std::string& sqlSubstituta,
                        std::string resolucao, double idLayout, std::string_view banco)
{
    // The row count is dropped and failures arrive as exceptions, so reaching the return means
    // every row was sent, including when there were none.
    EnviaEtiquetasZPL(lista, porta, sqlSubstituta, std::move(resolucao), idLayout, banco);
    return true;
}

int EnviaEtiquetasZPL(const TParametrosEtiquetaList& lista, const std::string& porta, const std::string& sqlSubstituta,
                      std::string resolucao, double idLayout, std::string_view banco, int* entregues, UltimaEtiquetaZpl* ultima)
{
    const std::string id = idTexto(idLayout);
    // An empty resolucao looks up the workstation's code, with a missing company number passed as
    // 0.
    if (resolucao.empty()) {
        resolucao = ResolucaoImpressora(static_cast<int>(U_ZELOR::EmpresaAtual().toInteger().value_or(0)),
                                        U_ZELOR::BuscaNomeTerminal(), banco);
    }
    db::Query layout(banco);
    // Only rows with NOVO_LAYOUT = 1 are read; for any other row the layout is reported as not
    // found.
    layout.setSql("SELECT L.SQL, L.LAYOUT_ETIQUETA, L.LAYOUT_ETIQUETA_300dpi, L.LAYOUT_ETIQUETA_600dpi"
                  " FROM ZELOR_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT_EXP AND L.NOVO_LAYOUT = 1");
    layout.setFloat("ID_LAYOUT_EXP", idLayout);
    layout.open();
    if (layout.isEmpty()) throw FalhaImpressao(tr("Layout Etiqueta (%1) não localizado. Por favor verifique.", {id}));
    // The layout's SQL must be filled even when sqlSubstituta will replace it.
    if (vazio(layout.field("SQL").toString()))
        throw FalhaImpressao("O campo Comando SQL do Layout Etiqueta (" + id + ") está vazio. Por favor verifique.");
    std::string zpl;
    const struct { const char* codigo; const char* coluna; const char* nome; int dpi; } resolucoes[] = {
        {"1", "LAYOUT_ETIQUETA", "203 dpi", 203}, {"2", "LAYOUT_ETIQUETA_300dpi", "300 dpi", 300}, {"3", "LAYOUT_ETIQUETA_600dpi", "600 dpi", 600}};
    bool resolucaoConhecida = false;
    for (const auto& r : resolucoes) {
        // Codes are compared as exact text: "1", "2" or "3".
        if (resolucao != r.codigo) continue;
        resolucaoConhecida = true;
        // ultima->dpi is set as soon as the code matches, before the empty-ZPL check can throw.
        if (ultima) ultima->dpi = r.dpi;
        zpl = layout.field(r.coluna).toString();
        if (vazio(zpl))
            throw FalhaImpressao(tr("O campo Código ZPL %1 do Layout Etiqueta (%2) está vazio. Por favor verifique.", {r.nome, id}));
    }
    // Any other code would select no text: a blank label must never count as printed.
    if (!resolucaoConhecida)
        throw FalhaImpressao(tr("Resolução da impressora (%1) desconhecida para o Layout Etiqueta (%2). Por favor verifique os "
                                "parâmetros da balança.",
                                {resolucao, id}));

    db::Query consulta(banco);
    // A sqlSubstituta that is not blank replaces the layout's query.
    consulta.setSql(std::string_view(vazio(sqlSubstituta) ? layout.field("SQL").toString() : sqlSubstituta));
    const auto nomes = consulta.parameterNames();
    // Every parameter name is checked before any is bound, so a missing one fails before the query
    // runs.
    for (const auto& nome : nomes) {
        if (!lista.GetParam(nome))
            throw FalhaImpressao(tr("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão",
                                    {nome, id}));
    }
    // After the check above, the lookup cannot give nullptr. ValorParametro can still throw for a
    // value that cannot be typed.
    for (const auto& nome : nomes) consulta.bind(nome, ValorParametro(nome, *lista.GetParam(nome)));
    const db::Result& linhas = consulta.open();
    for (int r = 0; r < linhas.rowCount(); ++r) {
        std::vector<std::pair<std::string, db::Variant>> colunas;
        // Columns keep the result's order and are substituted in that order.
        for (int c = 0; c < linhas.columnCount(); ++c) colunas.emplace_back(linhas.columnName(c), linhas.value(r, c));
        const std::string etiqueta = SubstituiMarcadores(zpl, colunas);
        // Stored before sending, so the text is kept even when the send throws.
        if (ultima) ultima->zpl = etiqueta;
        try {
            // A false return means the port took the label without confirming it. It is counted
            // only when ultima is given.
            if (!EnviaEtiquetaZpl(etiqueta, porta) && ultima) ++ultima->naoVerificadas;
        } catch (const FalhaEntrega&) {
            // This handler comes first, so a FalhaEntrega never reaches the FalhaImpressao handler
            // that counts a delivery.
            throw;
        } catch (const FalhaImpressao&) {
            if (entregues) ++*entregues;  // written whole; the port failed afterwards
            throw;
        }
        if (entregues) ++*entregues;
        // Recorded for each delivered label on Data_Base, whatever banco was given.
        U_ZELOR::AtualizaDataUtilizacaoLayout("Data_Base", idLayout);
    }
    // Zero rows means nothing was sent and no error was raised.
    return linhas.rowCount();
}

LayoutPrimario LocalizaLayoutImpressao(const db::Variant& codigoProduto, const db::Variant& idTabelaPcp)
{
    db::Query item;
    item.setSql({"SELECT CASE WHEN :layout_reprocesso = 'S' THEN i.id_layout_exp_reprocesso ELSE i.id_layout_exp END id_layout_exp,",
                 "       i.id_idioma, i.id_layout_exp_reprocesso,",
                 "       CASE WHEN :layout_reprocesso = 'S' THEN le.ativo ELSE l.ativo END ativo,",
                 "       CASE WHEN :layout_reprocesso = 'S' THEN le.id_layout_exp ELSE l.id_layout_exp END layout_existente",
                 "  FROM ZELOR_PCP.ITEM_TABELA_PCP i",
                 "  JOIN ZELOR_VEN.PRODUTO p ON i.sequencial_produto = p.sequencial_produto",
                 "  LEFT JOIN ZELOR_VEN.LAYOUT_EXP l ON l.id_layout_exp = i.id_layout_exp",
                 "  LEFT JOIN ZELOR_VEN.LAYOUT_EXP le ON le.id_layout_exp = i.id_layout_exp_reprocesso",
                 " WHERE p.codigo_produto = :codigo_produto AND i.id_tabela_pcp = :id_tabela_pcp"});
    // Bound to "N", so every CASE picks the normal layout columns over the reprocess ones.
    item.setText("layout_reprocesso", "N");
    item.bind("codigo_produto", codigoProduto);
    item.bind("id_tabela_pcp", idTabelaPcp);
    item.open();
    // An item row wins even when its layout id is null, which gives id 0, and the material is then
    // not consulted. existe follows the LEFT JOIN: it is false when no LAYOUT_EXP row has that id.
    if (!item.isEmpty())
        return {item.field("id_layout_exp").toDouble().value_or(0), !item.field("layout_existente").isNull(), false};

    db::Query material;
    material.setSql({"SELECT M.ID_LAYOUT_EXP, L.ID_IDIOMA, L.ATIVO FROM ZELOR_VEN.PRODUTO P, ZELOR_MAT.MATERIAL M, ZELOR_VEN.LAYOUT_EXP L",
                     " WHERE M.CODIGO_MATERIAL = P.CODIGO_MATERIAL AND M.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP",
                     "   AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO"});
    material.bind("CODIGO_PRODUTO", codigoProduto);
    material.open();
    // With neither source the result is id 0, not existing and not inactive.
    if (material.isEmpty()) return {};
    // The material query inner-joins LAYOUT_EXP, so a layout found here exists. It is flagged
    // inactive when ATIVO is 0.
    return {material.field("ID_LAYOUT_EXP").toDouble().value_or(0), true, material.field("ATIVO").toInteger() == 0};
}

double BuscaLayoutImpressao(const db::Variant& codigoProduto, const db::Variant& idTabelaPcp)
{
    const LayoutPrimario layout = LocalizaLayoutImpressao(codigoProduto, idTabelaPcp);
    // Only the material's inactive layout is reported; the item path never sets this flag.
    if (layout.inativoDoMaterial) {
        OperatorPrompts::LabelMessage m;
        m.topLabel = "";
        m.panelText = tr("Layout (%1) encontra-se Inativo! Alterar o layout no Produto Origem para prosseguir com a copia!", {idTexto(layout.id)});
        m.panelFontColor = 0xFF0000;
        m.showOk = true;
        operatorPrompts().labelMessage(m);
    }
    // The id is returned even after the warning.
    return layout.id;
}

double buscaLayoutImpressaoSecundario(const db::Variant& codigoProduto, const db::Variant& idTabelaPcp)
{
    db::Query q;
    q.setSql({"SELECT i.id_layout_exp_secundario, l.ativo",
              "  FROM ZELOR_PCP.ITEM_TABELA_PCP i",
              "  JOIN ZELOR_VEN.PRODUTO p ON i.sequencial_produto = p.sequencial_produto",
              "  LEFT JOIN ZELOR_VEN.LAYOUT_EXP l ON i.id_layout_exp_secundario = l.id_layout_exp",
              " WHERE p.codigo_produto = :codigo_produto AND i.id_tabela_pcp = :id_tabela_pcp"});
    q.bind("codigo_produto", codigoProduto);
    q.bind("id_tabela_pcp", idTabelaPcp);
    q.open();
    // No item row, a null secondary layout, or a layout whose ativo is not exactly 1 all give 0.
    if (q.isEmpty() || q.field("ativo").toInteger() != 1) return 0;
    return q.field("id_layout_exp_secundario").toDouble().value_or(0);
}

}  // namespace zelor::labels
