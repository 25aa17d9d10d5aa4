#include "labels/GeradorEtiquetas.h"

#include "core/Texto.h"
#include "core/Traducao.h"

#include "core/FormatSettings.h"
#include "core/GuiThread.h"
#include "core/OperatorPrompts.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlParameters.h"
#include "db/U_ZELOR.h"
#include "labels/ArquivoImpressao.h"
#include "labels/ComposicaoLayout.h"
#include "labels/Layouts.h"
#include "labels/SaidaImpressora.h"
#include "labels/RegistroCaixa.h"

#include <QCoreApplication>

#include <cctype>
#include <thread>

namespace zelor::labels {

using texto::maiusculas;
using texto::vazio;

namespace {

// One run at a time in the whole module.
std::mutex& travaModulo()
{
    static std::mutex trava;
    return trava;
}

std::string numero(double v)
{
    return db::Variant(v).toString();
}

// A run's own error: its message was shown, the run ends.
struct FimDaExecucao : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

std::string GeraNumeroCaixa(double idLinhaProducao, std::string& codigoFabricaCodBar, std::string_view banco)
{
    try {
        try {
            codigoFabricaCodBar = U_ZELOR::BuscaValor("zelor_pcp.linha_producao", "codigo_fabrica", "id_linha_producao",
                                                      db::Variant(idLinhaProducao)).toString();
        } catch (const std::exception&) {
            // The factory code is optional here: the number goes on without it.
        }
        const db::Variant empresa =
            U_ZELOR::BuscaValor("ZELOR_PCP.LINHA_PRODUCAO", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", db::Variant(idLinhaProducao));
        db::Query p(banco);
        p.setSql("select p.*, e.sif, p.imprime_empresa from zelor_pcp.parametro_numero_etiqueta p, zelor_fis.empresa e"
                 " where p.codigo_empresa = e.codigo_empresa and e.codigo_empresa = :codigo_empresa");
        p.bind("codigo_empresa", empresa);
        p.open();
        const double n = U_ZELOR::ProximoSequencial("ZELOR_PCP.SQ_NUMERO_CAIXA");
        const std::string formato = p.isEmpty() ? std::string() : p.field("formato_numero_caixa").toString();
        std::string caixa = FormatFloat(vazio(formato) ? "00000000" : formato, n);
        if (!p.isEmpty() && p.field("imprime_empresa").toInteger() == 1) {
            caixa += FormatFloat("000", db::Variant(codigoFabricaCodBar).toDouble().value_or(0));
        }
        return caixa;
    } catch (const std::exception&) {
        return {};  // an empty number: the box record refuses it
    }
}

std::shared_ptr<TGeraEtiquetaTesteira> TGeraEtiquetaTesteira::CriarEtq(TEtiqueta etq, std::shared_ptr<ObservadorExecucao> observador)
{
    std::shared_ptr<TGeraEtiquetaTesteira> run(new TGeraEtiquetaTesteira(std::move(etq), std::move(observador)));
    // The thread holds the run until it ends, so no holder can see it freed while it runs.
    std::thread([self = run] { self->Execute(); }).detach();
    return run;
}

TGeraEtiquetaTesteira::TGeraEtiquetaTesteira(TEtiqueta etq, std::shared_ptr<ObservadorExecucao> observador)
    : etiqueta(std::move(etq)), observador_(std::move(observador))
{
    dataBaseNameThread = vazio(etiqueta.dataBaseName) ? "data_base" : etiqueta.dataBaseName;
}

TGeraEtiquetaTesteira::~TGeraEtiquetaTesteira() = default;

void TGeraEtiquetaTesteira::aguarda()
{
    std::unique_lock lock(estado_);
    fim_.wait(lock, [this] { return terminado_.load(); });
}

std::vector<std::string> TGeraEtiquetaTesteira::numerosCaixa() const
{
    std::lock_guard lock(estado_);
    return numeros_;
}

std::vector<double> TGeraEtiquetaTesteira::caixasGravadas() const
{
    std::lock_guard lock(estado_);
    return gravadas_;
}

void TGeraEtiquetaTesteira::naTela(const std::function<void()>& efeito)
{
    if (!observador_) return;
    if (QCoreApplication::instance()) {
        runOnGuiThread(efeito);
    } else {
        efeito();
    }
}

void TGeraEtiquetaTesteira::ExibeMensagemSincronizada(const std::string& texto, int tamanho, bool som)
{
    if (hasOperatorPrompts())
        operatorPrompts().standardMessage(texto, tamanho, som);
    else
        qWarning("Mensagem da execução de etiquetas sem operador para vê-la: %s", texto.c_str());
}

void TGeraEtiquetaTesteira::Execute()
{
    {
        std::lock_guard trava(travaModulo());
        try {
            const int total = etiqueta.qtdEtiquetas <= 0 ? 1 : etiqueta.qtdEtiquetas;
            etiqueta.qtdEtiquetas = total;
            naTela([&] { observador_->inicio(total); });
            for (int i = 1; i <= total; ++i) {
                if (terminar_) break;
                etiqueta.iteracaoEtiquetas = i;
                produzEtiqueta();
            }
        } catch (const std::exception& e) {
            // The run ends at once; its message was shown where the failure happened, and the
            // step that failed has cancelled its box record when it had one.
            qWarning("Execução de etiquetas encerrada: %s", e.what());
        }
    }
    naTela([&] { observador_->fim(); });
    {
        std::lock_guard lock(estado_);
        terminado_ = true;
    }
    fim_.notify_all();
}

void TGeraEtiquetaTesteira::produzEtiqueta()
{
    TEtiqueta& e = etiqueta;
    validouEtq = true;
    etiquetaImpressa = false;
    retorno_ = true;
    if (maiusculas(e.numeroCaixa) != "ISENTO" && (vazio(e.numeroCaixa) || e.iteracaoEtiquetas > 1)) {
        e.numeroCaixa = GeraNumeroCaixa(e.idLinhaProducao, e.codigoFabricaCodBar, dataBaseNameThread);
        if (vazio(e.numeroCaixa)) {
            // A box is never recorded without its number: this label fails and the run ends.
            const std::string texto = tr("Não foi possível gerar o número da caixa da etiqueta %1 de %2!",
                                         {std::to_string(e.iteracaoEtiquetas), std::to_string(e.qtdEtiquetas)});
            retorno_ = false;
            ExibeMensagemSincronizada(texto, 20);
            throw FimDaExecucao(texto);
        }
    }
    if (e.validaTesteira) {
        validouEtq = ValidaEtiqueta(e, dataBaseNameThread, [this](const std::string& m, int t) { ExibeMensagemSincronizada(m, t); });
        if (e.etiquetaRetornoMateriaPrima) {
            e.pesoRetornoMateriaPrima -= e.pesoLiquido;
            e.qtdeEtiquetaRetorno -= 1;
            if (!validouEtq) {
                retorno_ = false;  // the run ends before it records this label's outcome
                throw FimDaExecucao("etiqueta de retorno de matéria-prima recusada");  // no further labels
            }
        }
    }
    auto falhaGravacao = [&](const std::exception& erro, const char* codigo) {
        const std::string texto = tr("Problemas ao gerar Etiqueta Testeira! \n%1", {erro.what()});
        ExibeMensagemSincronizada(texto, 12);
        if (!e.idLoteEntradaGerado.isNull()) CancelaEtiqueta(codigo + texto, e, dataBaseNameThread);
        throw FimDaExecucao(texto);
    };
    if (validouEtq && e.geraLoteEntrada) {
        e.producao = 1;
        e.idLoteEntradaGerado = db::Variant();
        try {
            GravaLoteEntrada(e, dataBaseNameThread);
        } catch (const std::exception& erro) {
            falhaGravacao(erro, "05-");
        }
        std::lock_guard lock(estado_);
        gravadas_.push_back(e.idLoteEntradaGerado.toDouble().value_or(0));
        numeros_.push_back(e.numeroCaixa);
    }
    if (validouEtq && e.listaLoteAbate) {
        try {
            GravaLotesAbate(e, dataBaseNameThread);
        } catch (const std::exception& erro) {
            falhaGravacao(erro, "06-");
        }
    }
    if (validouEtq && e.atualizaPrateleira) {
        try {
            EnderecaPrateleira(e.tipoPrateleira, e.sequencialProduto, e.numeroCaixa, dataBaseNameThread);
        } catch (const std::exception& erro) {
            ExibeMensagemSincronizada(erro.what(), 20);
            CancelaEtiqueta(std::string("01-") + erro.what(), e, dataBaseNameThread);
            validouEtq = false;
        }
    }
    if (validouEtq && e.imprimeTesteira) {
        db::Variant segundaViaAnterior;
        if (e.seta2ViaImpressa) {
            db::Query anterior(dataBaseNameThread);
            anterior.setSql("select segunda_via from zelor_pcp.lote_entrada where numero_caixa = :numero_caixa");
            anterior.setText("numero_caixa", e.numeroCaixa);
            anterior.open();
            if (!anterior.isEmpty()) segundaViaAnterior = anterior.field("segunda_via");
            db::Query marca(dataBaseNameThread);
            marca.setSql("update zelor_pcp.lote_entrada set segunda_via = 1 where numero_caixa = :numero_caixa");
            marca.setText("numero_caixa", e.numeroCaixa);
            marca.execute();
            db::Query via(dataBaseNameThread);
            via.setSql("insert into zelor_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao) values (:id, :motivo, :estacao)");
            via.bind("id", e.idLoteEntrada);
            via.bind("motivo", e.idMotivoSegundaVia);
            via.setText("estacao", e.nomeTerminal);
            via.execute();
        }
        bool ok = ImprimeLayout(false);
        if (ok) ok = ImprimeLayout(true);
        etiquetaImpressa = ok;
        if (!ok && e.seta2ViaImpressa) {
            db::Query volta(dataBaseNameThread);
            // Back to what it was: a box whose earlier copy was printed keeps its mark.
            volta.setSql("update zelor_pcp.lote_entrada set segunda_via = :anterior where numero_caixa = :numero_caixa");
            volta.bind("anterior", segundaViaAnterior);
            volta.setText("numero_caixa", e.numeroCaixa);
            volta.execute();
        }
    }
    retorno_ = validouEtq;
    naTela([&] {
        observador_->etiquetaConcluida(e.iteracaoEtiquetas, e.qtdEtiquetas);
        observador_->atualizaRastreabilidade();
        observador_->atualizaResumo();
        if (!observador_->atualizaPallet()) ExibeMensagemSincronizada(tr("Problemas com a impressão da Etiqueta Pallet!"), 20);
        observador_->atualizaSaldoProducao();
    });
    if (validouEtq) {
        if (etiquetaImpressa || !e.imprimeTesteira) {
            naTela([&] { observador_->mostraConfirmacao(true); });
            if (observador_) std::this_thread::sleep_for(std::chrono::milliseconds(800));
            naTela([&] { observador_->mostraConfirmacao(false); });
        } else {
            retorno_ = false;
        }
    } else {
        retorno_ = etiquetaImpressa;
    }
}

namespace {

// The parameter vocabulary of the layout queries, in its order: name, type, value.
std::vector<TParametrosEtiqueta> vocabulario(const TEtiqueta& e)
{
    auto data = [](const db::DateTime& d) { return db::Variant(d); };
    db::Variant empresa = e.codigoEmpresa;
    if (e.idLinhaProducao != 0) {
        const db::Variant daLinha =
            U_ZELOR::BuscaValor("ZELOR_PCP.LINHA_PRODUCAO", "CODIGO_EMPRESA", "ID_LINHA_PRODUCAO", db::Variant(e.idLinhaProducao));
        if (!daLinha.isNull()) empresa = daLinha;
    }
    db::Variant maquina;
    {
        db::Query q;
        q.setSql("SELECT ID_PARAMETRO_BALANCA FROM ZELOR_PCP.PARAMETRO_BALANCA WHERE upper(ESTACAO) = upper(:estacao)");
        q.setText("estacao", U_ZELOR::BuscaNomeTerminal());
        q.open();
        if (!q.isEmpty()) maquina = db::Variant(q.field("ID_PARAMETRO_BALANCA").toString());
    }
    const db::Variant lote = e.idLoteEntrada.isNull() ? e.idLoteEntradaGerado : e.idLoteEntrada;
    return {
        {"ID_LOTE_ENTRADA", lote, ftFloat},
        {"NUMERO_CAIXA", db::Variant(e.numeroCaixa), ftString},
        {"ID_IDIOMA", e.idIdioma, ftFloat},
        {"MAQUINA", maquina, ftString},
        {"DATA_IMPRESSA", data(e.dataImpressa), ftDateTime},
        {"DATA_PRODUCAO", data(e.dataProducao), ftDateTime},
        {"DATA", data(e.dataProducao), ftDateTime},
        {"PESO", db::Variant(e.pesoLiquido), ftFloat},
        {"NUMERO_LOTE", db::Variant(e.numeroLote), ftFloat},
        {"DATA_VALIDADE", data(e.dataValidade), ftDateTime},
        {"QUANTIDADE", db::Variant(e.qtdPC), ftFloat},
        {"CODIGO_PRODUTO", db::Variant(e.codigoProduto), ftString},
        {"TARA_CAIXA", db::Variant(e.taraCaixa), ftFloat},
        {"TARA_EMBALAGEM", db::Variant(e.taraEmbalagem), ftFloat},
        {"PESO_BRUTO", db::Variant(e.pesoBruto), ftFloat},
        {"PESO_LIQUIDO", db::Variant(e.pesoLiquido), ftFloat},
        {"SEQUENCIAL_PRODUTO", db::Variant(e.sequencialProduto), ftFloat},
        {"CODIGO_EMPRESA", empresa, ftFloat},
        {"EMPRESA", empresa, ftFloat},
        {"CLIENTE", e.codigoCliente, ftFloat},
        {"CODIGO_FABRICA", db::Variant(e.codigoFabricaCodBar), ftString},
        {"PRODUTO_SIMILAR", db::Variant(e.codigoProdutoSimilar.toString()), ftString},
        {"SEQUENCIAL_PRODUTO_SIMILAR", e.sequencialProdutoSimilar, ftFloat},
        {"ID_CARCACA_PESAGEM", e.idCarcacaPesagem, ftFloat},
        {"CRACHA", db::Variant(e.cracha), ftString},
        {"DATA_ABATE", e.dataAbate, ftDateTime},
        {"EMPRESA_CONECTADA", U_ZELOR::EmpresaAtual(), ftFloat},
        {"ID_PALLET", e.idPallet, ftFloat},
        {"ID_GANCHEIRA", e.idGancheira, ftFloat},
        {"BANDA", db::Variant(e.banda), ftInteger},
        {"RASTREABILIDADE", db::Variant(e.rastreabilidade), ftString},
        {"ID_TABELA_PCP", e.idTabelaPcp, ftFloat},
        {"ID_ITEM_TABELA_PCP", e.idItemTabelaPcp, ftFloat},
    };
}

// The vocabulary entries that the query text uses, in the vocabulary's order.
TParametrosEtiquetaList parametrosDaConsulta(const std::string& sql, const TEtiqueta& e, std::string_view banco)
{
    db::Query consulta(banco);
    consulta.setSql(std::string_view(sql));
    const auto nomes = consulta.parameterNames();
    TParametrosEtiquetaList lista;
    for (auto& p : vocabulario(e)) {
        for (const auto& nome : nomes) {
            if (db::sameName(nome, p.nome)) {
                lista.Add(p);
                break;
            }
        }
    }
    return lista;
}

}  // namespace

bool TGeraEtiquetaTesteira::ImprimeLayout(bool secundario)
{
    const TEtiqueta& e = etiqueta;
    if (secundario && static_cast<long long>(e.idLayoutImpressaoSecundaria) <= 0) return true;
    const double id = secundario ? e.idLayoutImpressaoSecundaria : e.idLayoutImpressao;
    db::Query layout(dataBaseNameThread);
    layout.setSql("SELECT L.ID_LAYOUT_EXP, L.DESCRICAO, L.PREFIXO, L.EXTENSAO, L.TIPO, L.ID_IDIOMA, L.SQL, L.ATIVO,"
                  " COALESCE(L.NOVO_LAYOUT, 0) NOVO_LAYOUT FROM ZELOR_VEN.LAYOUT_EXP L WHERE L.ID_LAYOUT_EXP = :ID_LAYOUT");
    layout.setFloat("ID_LAYOUT", id);
    layout.open();
    if (layout.isEmpty()) {
        const std::string texto = tr("Verifique a existência do Layout Informado(%1)!", {numero(id)});
        ExibeMensagemSincronizada(texto, 20);
        throw FimDaExecucao(texto);  // the box stays recorded
    }
    if (layout.field("NOVO_LAYOUT").toInteger() == 1) {
        try {
            const TParametrosEtiquetaList lista = parametrosDaConsulta(layout.field("SQL").toString(), e, dataBaseNameThread);
            return ImprimeEtiquetaZPL(lista, e.portaImpressora, e.sqlFixaImpressao, "", id, dataBaseNameThread);
        } catch (const std::exception& erro) {
            ExibeMensagemSincronizada(erro.what(), 20);
            return false;
        }
    }
    return ImprimeLayoutCampos(id, layout.field("DESCRICAO").toString(), layout.field("SQL").toString(),
                               layout.field("ATIVO").toInteger() != 0);
}

bool TGeraEtiquetaTesteira::ImprimeLayoutCampos(double id, const std::string& descricao, const std::string& sqlLayout, bool ativo)
{
    const TEtiqueta& e = etiqueta;
    // A label that fails is cancelled once, with the reason of its first failure.
    auto falha = [&](const std::string& mensagem, int tamanho, const std::string& motivo) {
        if (!mensagem.empty()) ExibeMensagemSincronizada(mensagem, tamanho);
        if (e.geraLoteEntrada) CancelaEtiqueta(motivo, e, dataBaseNameThread);
        return false;
    };
    auto erroComposicao = [&](const std::string& detalhe) {
        const std::string texto = MensagemErroLayout(id, descricao, detalhe);
        return falha(texto, 9, "03-" + texto);
    };

    std::optional<ArquivoImpressao> arquivo = ArquivoImpressao::Reserva(e.numeroCaixa);
    if (!arquivo)
        return erroComposicao(tr("Não foi possível criar o arquivo de impressão em %1.", {ArquivoImpressao::Pasta().string()}));
    if (!ativo) {
        const std::string texto = tr("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!", {numero(id)});
        return falha(texto, 20, "03-" + texto);
    }

    ResultadoComposicao composicao;
    try {
        const std::string base = ConsultaBaseCampos(sqlLayout, e.sqlFixaImpressao);
        composicao = ComposicaoLayoutCampos(id, descricao, sqlLayout, e.sqlFixaImpressao, parametrosDaConsulta(base, e, dataBaseNameThread),
                                            arquivo->caminho(), e.portaImpressora, dataBaseNameThread);
    } catch (const std::exception& erro) {
        return erroComposicao(erro.what());
    }
    switch (composicao.situacao) {
    case ResultadoComposicao::Situacao::SemLinhas:
        return falha(composicao.mensagem, 20, "02-" + composicao.mensagem);
    case ResultadoComposicao::Situacao::Erro:
        return falha(composicao.mensagem, 9, "03-" + composicao.mensagem);
    case ResultadoComposicao::Situacao::NaoEnviada:
        // The Unicode text reached no printer: as for a print file that was not delivered, the
        // operator is told and the box does not stay recorded without its label.
        return falha(composicao.mensagem, 20, "04-Falha na impressão");
    case ResultadoComposicao::Situacao::EnviadaUnicode:
    case ResultadoComposicao::Situacao::Composta:
        break;
    }
    if (static_cast<long long>(id) != 0) U_ZELOR::AtualizaDataUtilizacaoLayout(dataBaseNameThread, id);
    if (composicao.situacao == ResultadoComposicao::Situacao::Composta &&
        ImprimeArquivoPorta(arquivo->caminho(), e.portaImpressora, [this](const std::string& m) { ExibeMensagemSincronizada(m, 20); }))
        return falha({}, 0, "04-Falha na impressão");
    return true;
}

}  // namespace zelor::labels
