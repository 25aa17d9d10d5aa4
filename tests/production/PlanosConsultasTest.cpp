// Every statement the station runs for a box, and every named statement of the production screen
// (the summary and the products column, second copy, reversal, label-number entry, conference,
// pre-labels, pallets, lots, stops), reads the tables that grow with production through an index.
//
// On the demonstration plant with a day of history and sequential scans disabled, a plan that
// still scans such a table shows a table without an index the statement can use; a scan of the
// whole box table along an index (no index condition) is as bad as a sequential one. The
// statements of one box are those its label run sends (traced), replayed in a transaction that is
// rolled back with every nested statement's plan reported (routines and triggers included); the
// named ones are planned as the station sends them (generic plan, parameters untyped). Each
// statement is listed with its plan.
#include "db/ConnectionRegistry.h"
#include "db/ConsultasNomeadas.h"
#include "db/SqlParameters.h"
#include "labels/DestinoArquivo.h"
#include "labels/GeradorEtiquetas.h"
#include "support/CaixaDemonstracao.h"
#include "support/RecordingOperatorPrompts.h"
#include "support/TestDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace zelor;

namespace {

// Tables that gain rows with every box, pallet, stop or order.
const std::set<std::string> kTabelasQueCrescem{
    "lote_entrada",     "lote_entrada_excluida",     "lote_entrada_lote_abate",    "conta_corrente_lote",
    "segunda_via",      "producao_automatica",       "pallet",                     "etiqueta_interna",
    "pre_etiqueta",     "pesagem_desossa",           "controle_parada_producao",   "ordem_producao",
    "ordem_producao_lote", "tabela_pcp",             "item_tabela_pcp",            "historico_horas_tabela_pcp",
    "saida_producao_processos", "entrada_desossa_retorno", "producao_estacao_ordem"};

// One statement's plan, as text, and what in it reads a growing table without an index.
struct Plano {
    std::string texto;
    std::vector<std::string> varreduras;
};

void percorre(const QJsonObject& no, int nivel, Plano& plano)
{
    const std::string tipo = no.value("Node Type").toString().toStdString();
    const std::string tabela = no.value("Relation Name").toString().toStdString();
    const std::string indice = no.value("Index Name").toString().toStdString();
    const bool condicao = no.contains("Index Cond");
    std::string linha = std::string(static_cast<std::size_t>(nivel) * 2, ' ') + tipo;
    if (!indice.empty()) linha += " using " + indice;
    if (!tabela.empty()) linha += " on " + tabela;
    if (condicao) linha += "  [" + no.value("Index Cond").toString().toStdString() + "]";
    plano.texto += linha + "\n";
    if (kTabelasQueCrescem.count(tabela)) {
        if (tipo == "Seq Scan") plano.varreduras.push_back("Seq Scan on " + tabela);
        const bool porIndice = tipo == "Index Scan" || tipo == "Index Only Scan";
        if (porIndice && !condicao && tabela == "lote_entrada")
            plano.varreduras.push_back(tipo + " of all of " + tabela + " along " + indice);
    }
    for (const auto& filho : no.value("Plans").toArray()) percorre(filho.toObject(), nivel + 1, plano);
}

Plano planoDe(const QJsonObject& explicado)
{
    Plano p;
    percorre(explicado.value("Plan").toObject(), 0, p);
    return p;
}

// A superuser session of the test's database on its own libpq handle, sequential scans off, with
// every statement's plan (nested ones too) sent back as a notice while `relata` is on.
class SessaoPlanos {
public:
    explicit SessaoPlanos(const test::TestDatabase& banco)
        : conexao_(PQconnectdb(banco.conninfo("postgres", "").c_str()), &PQfinish)
    {
        if (PQstatus(conexao_.get()) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conexao_.get()));
        PQsetNoticeReceiver(conexao_.get(), &SessaoPlanos::aviso, this);
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexec(conexao_.get(),
                   "SET enable_seqscan = off; SET plan_cache_mode = force_generic_plan;"
                   "LOAD 'auto_explain'; SET auto_explain.log_min_duration = 0; SET auto_explain.log_nested_statements = on;"
                   "SET auto_explain.log_format = json; SET auto_explain.log_level = notice;"
                   "SELECT zelor.set_nls_parameters(); SELECT zelor.pkg_zelor_set_empresa(1)"),
            &PQclear);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conexao_.get()));
    }

    // Runs a statement; gives the server's error, or an empty text. Plans reported meanwhile are
    // kept only while `relata`.
    std::string executa(const std::string& sql, const std::vector<std::optional<std::string>>& parametros = {})
    {
        std::vector<const char*> valores;
        for (const auto& p : parametros) valores.push_back(p ? p->c_str() : nullptr);
        std::unique_ptr<PGresult, decltype(&PQclear)> r(
            PQexecParams(conexao_.get(), sql.c_str(), static_cast<int>(valores.size()), nullptr, valores.data(), nullptr, nullptr, 0),
            &PQclear);
        const ExecStatusType s = PQresultStatus(r.get());
        if (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK) return {};
        const std::string erro = PQresultErrorMessage(r.get());
        return erro.empty() ? "statement failed" : erro;
    }
    // The plan of a statement written with :name parameters, as the station sends it (untyped
    // parameters, the generic plan the server keeps for it); or the server's error.
    std::pair<std::optional<QJsonObject>, std::string> planoGenerico(const std::string& sql)
    {
        const db::ParsedSql p = db::parseSqlParameters(sql);
        executa("DEALLOCATE ALL");
        std::unique_ptr<PGresult, decltype(&PQclear)> preparado(
            PQprepare(conexao_.get(), "consulta", p.text.c_str(), static_cast<int>(p.names.size()), nullptr), &PQclear);
        if (PQresultStatus(preparado.get()) != PGRES_COMMAND_OK) return {std::nullopt, PQresultErrorMessage(preparado.get())};
        std::string explain = "EXPLAIN (FORMAT JSON) EXECUTE consulta";
        for (std::size_t i = 0; i < p.names.size(); ++i) explain += (i == 0 ? "(NULL" : ", NULL");
        if (!p.names.empty()) explain += ")";
        std::unique_ptr<PGresult, decltype(&PQclear)> r(PQexec(conexao_.get(), explain.c_str()), &PQclear);
        if (PQresultStatus(r.get()) != PGRES_TUPLES_OK) return {std::nullopt, PQresultErrorMessage(r.get())};
        const auto doc = QJsonDocument::fromJson(QByteArray(PQgetvalue(r.get(), 0, 0)));
        return {doc.array().at(0).toObject(), {}};
    }

    bool relata = false;
    std::vector<QJsonObject> relatados;

private:
    static void aviso(void* self, const PGresult* r)
    {
        auto* s = static_cast<SessaoPlanos*>(self);
        const std::string texto = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : "";
        const auto inicio = texto.find("plan:\n");
        if (!s->relata || inicio == std::string::npos) return;
        const auto doc = QJsonDocument::fromJson(QByteArray::fromStdString(texto.substr(inicio + 6)));
        if (doc.isObject()) s->relatados.push_back(doc.object());
    }

    std::unique_ptr<PGconn, decltype(&PQfinish)> conexao_;
};

bool controleDeTransacao(const std::string& sql)
{
    const auto inicio = sql.find_first_not_of(" \t\n");
    const std::string palavra = QString::fromStdString(sql.substr(inicio == std::string::npos ? 0 : inicio, 9)).toUpper().toStdString();
    for (const char* p : {"BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "START", "SET ", "RESET"})
        if (palavra.rfind(p, 0) == 0) return true;
    return false;
}

class PlanosConsultasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ClientName", "ESTACAO01");
        // Some history of two hundred past orders at fifty workstations, so that the planner
        // weighs the tables as a plant's: 20,000 boxes, their ledger entries, second copies and
        // pre-label readings.
        database.superuser()->run(
            "SET session_replication_role = replica;"
            "INSERT INTO zelor_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
            "  tara_total, producao, id_tabela_pcp, id_item_tabela_pcp, id_linha_producao, nome_terminal, data_etiqueta,"
            "  id_parametro_lote, quantidade)"
            " SELECT 900000 + n, lpad((900000 + n)::text, 10, '0'), date_trunc('day', localtimestamp) - interval '1 day',"
            "        1 + n % 6, 15, 0.45, 1, 100000 + n % 200, 10000000 + n % 1200, 1, 'ESTACAO' || lpad((1 + n % 50)::text, 2, '0'),"
            "        localtimestamp - interval '1 day' + n * interval '1 second', 1, 1"
            "   FROM generate_series(1, 20000) n;"
            "INSERT INTO zelor_pcp.conta_corrente_lote (id_conta_corrente_lote, id_lote_entrada, tipo, peso, quantidade)"
            " SELECT id_lote_entrada, id_lote_entrada, 'E', peso, quantidade FROM zelor_pcp.lote_entrada"
            "  WHERE id_lote_entrada > 900000;"
            "INSERT INTO zelor_pcp.segunda_via (id_lote_entrada, estacao)"
            " SELECT id_lote_entrada, nome_terminal FROM zelor_pcp.lote_entrada WHERE id_lote_entrada % 100 = 7;"
            "INSERT INTO zelor_pcp.producao_automatica (id_producao_automatica, id_lote_entrada, id_pre_etiqueta, id_tabela_pcp)"
            " SELECT id_lote_entrada, id_lote_entrada, id_lote_entrada, id_tabela_pcp FROM zelor_pcp.lote_entrada"
            "  WHERE id_lote_entrada % 10 = 3;"
            "RESET session_replication_role;"
            "ANALYZE");
        db::connections().add(db::kDataBase, database.operatorSession());
    }
    void TearDown() override { db::connections().clear(); }

    // Checks one statement's plan and lists it; gives whether it reads growing tables by index.
    static bool confere(const std::string& nome, const std::string& sql, const QJsonObject& explicado)
    {
        const Plano p = planoDe(explicado);
        std::cout << "== " << nome << "\n" << sql.substr(0, 400) << (sql.size() > 400 ? " ..." : "") << "\n" << p.texto;
        for (const auto& v : p.varreduras) ADD_FAILURE() << nome << ": " << v << "\n" << sql << "\n" << p.texto;
        return p.varreduras.empty();
    }

    test::TestDatabase database;
    test::RecordingOperatorPrompts prompts;
};

// The statements of one box: checked, numbered, recorded on its pallet and lot ledger, composed
// on its layout's query and written out.
TEST_F(PlanosConsultasTest, EveryStatementOfABoxReadsTheGrowingTablesThroughAnIndex)
{
    // The labels go to a file destination of the label folder, removed at the end.
    const std::string destino = "planos-consultas-" + std::to_string(::getpid()) + ".prn";
    struct Remove {
        std::string caminho;
        ~Remove() { std::filesystem::remove(caminho); }
    } remove{labels::CaminhoArquivoDestino(destino).string()};
    std::vector<std::pair<std::string, std::vector<std::optional<std::string>>>> enviados;
    db::connections().get(db::kDataBase)->setTrace(
        [&](const std::string& sql, const std::vector<std::optional<std::string>>& p) { enviados.emplace_back(sql, p); });
    labels::TEtiqueta caixa = test::caixaDemonstracao("", "ESTACAO01", destino);
    caixa.idLayoutImpressaoSecundaria = 2;
    auto run = labels::TGeraEtiquetaTesteira::CriarEtq(caixa);
    run->aguarda();
    db::connections().get(db::kDataBase)->setTrace({});
    ASSERT_TRUE(run->retornoValidacaoTesteira());
    ASSERT_EQ(run->caixasGravadas().size(), 1u);
    ASSERT_GT(enviados.size(), 5u);

    // Replayed in one transaction that is rolled back, on the data the run met: its box is
    // taken away first, so that recording it again meets what it met.
    SessaoPlanos sessao(database);
    ASSERT_EQ(sessao.executa("BEGIN"), "");
    ASSERT_EQ(sessao.executa("DELETE FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = $1",
                             {std::to_string(static_cast<long long>(run->caixasGravadas().front()))}),
              "");
    sessao.relata = true;
    int conferidos = 0, repetidos = 0;
    for (std::size_t i = 0; i < enviados.size(); ++i) {
        const auto& [sql, parametros] = enviados[i];
        if (controleDeTransacao(sql)) continue;  // the replay's own transaction holds them all
        ++repetidos;
        sessao.relatados.clear();
        ASSERT_EQ(sessao.executa("SAVEPOINT replay"), "");
        const std::string erro = sessao.executa(sql, parametros);
        EXPECT_EQ(erro, "") << "statement " << i << " of the box could not be replayed:\n" << sql;
        ASSERT_EQ(sessao.executa(erro.empty() ? "RELEASE SAVEPOINT replay" : "ROLLBACK TO SAVEPOINT replay"), "");
        for (const auto& relatado : sessao.relatados) {
            confere("box statement " + std::to_string(i), relatado.value("Query Text").toString().toStdString(), relatado);
            ++conferidos;
        }
    }
    sessao.relata = false;
    sessao.executa("ROLLBACK");
    EXPECT_GE(conferidos, repetidos) << "every statement sent has its plan";
}

// The named statements of the production screen, with the ones every operation below needs.
TEST_F(PlanosConsultasTest, EveryNamedStatementOfTheScreenReadsTheGrowingTablesThroughAnIndex)
{
    const auto consultas = db::consultasNomeadas();
    std::set<std::string> nomes;
    for (const auto& c : consultas) nomes.insert(c.nome);
    for (const char* esperado : {
             "ordens/ResumoProducao.kSqlResumo",                        // the summary grid
             "ordens/ResumoProducao.kSqlResumoAnteriores",
             "ordens/ResumoProducao.kSqlCaixaResumo",                   // the box a run recorded
             "ordens/ProdutosResumo.kSqlSaldoProducao",                 // the products column
             "ordens/ProdutosResumo.kSqlPercentualProduzido",
             "correcoes/SegundaVia.kSqlUltimaEtiqueta",                 // second copy, last label
             "correcoes/SegundaVia.kSqlQuantidadeSegundaVia",
             "correcoes/Correcoes.kSqlProduto",                         // the box to correct
             "correcoes/Estorno.kSqlEstornaCaixa",                      // reversal
             "correcoes/Estorno.kSqlPalletCaixa",
             "correcoes/DetalheLocalizacao.kSqlEtiqueta",               // label-number entry
             "correcoes/DetalheLocalizacao.kSqlProduto",
             "produto/TF_ImpressaoEtiquetaConferencia.kSqlEtiquetaInterna",  // conference
             "produto/TF_LeituraPreEtiqueta.kSqlPreEtiqueta",           // pre-labels
             "produto/TF_LeituraPreEtiqueta.kSqlPreEtiquetaUsada",
             "pallets/Pallets.kSqlBuscaPallet",                         // pallets
             "emissao/EmissaoEtiqueta.kSqlImprimirEtiquetaProduto",     // the box's emission
             "paradas/TF_ControleParadaProducao.kSqlOrdemAtiva",        // stops
         })
        EXPECT_TRUE(nomes.count(esperado)) << esperado << " is not among the named statements";

    SessaoPlanos sessao(database);
    for (const auto& c : consultas) {
        const auto [plano, erro] = sessao.planoGenerico(c.sql);
        if (!plano) {
            ADD_FAILURE() << c.nome << " could not be planned: " << erro << "\n" << c.sql;
            continue;
        }
        confere(c.nome, c.sql, *plano);
    }
}

}  // namespace
