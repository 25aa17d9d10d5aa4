#include "labels/GeradorEtiquetas.h"

#include "core/Texto.h"
#include "core/Traducao.h"

#include "core/FormatSettings.h"
#include "core/GuiThread.h"
#include "core/OperatorPrompts.h"
#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Query.h"
#include "db/SqlParameters.h"
#include "db/U_ZELOR.h"
#include "labels/ArquivoImpressao.h"
#include "labels/ComposicaoLayout.h"
#include "labels/EtiquetaPendente.h"
#include "labels/Execucoes.h"
#include "labels/EstadoImpressora.h"
#include "labels/Layouts.h"
#include "labels/MensagemErro.h"
#include "labels/SaidaImpressora.h"
#include "labels/RegistroCaixa.h"

#include <QCoreApplication>

#include <cctype>
#include <optional>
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

// Runs its action when it goes, however the scope is left.
class Ao {
public:
    explicit Ao(std::function<void()> acao) : acao_(std::move(acao)) {}
    ~Ao() { acao_(); }
    Ao(const Ao&) = delete;
    Ao& operator=(const Ao&) = delete;

private:
    std::function<void()> acao_;
};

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
    // The thread holds the run until it ends, so no holder can see it freed while it runs. It
    // formats with its own copy of the module's settings, taken here on the starting thread.
    iniciaExecucao(run, [self = run, formato = formatoModulo()] {
        const FormatoProprio proprio(formato);
        self->Execute();
    });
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

bool TGeraEtiquetaTesteira::aguarda(std::chrono::milliseconds limite)
{
    std::unique_lock lock(estado_);
    return fim_.wait_for(lock, limite, [this] { return terminado_.load(); });
}

std::vector<std::string> TGeraEtiquetaTesteira::numerosCaixa() const
{
    std::lock_guard lock(estado_);
    return numeros_;
}

int TGeraEtiquetaTesteira::etiquetasNaoVerificadas() const
{
    std::lock_guard lock(estado_);
    return naoVerificadas_;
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

void TGeraEtiquetaTesteira::naTelaSemFalha(const char* etapa, const std::function<void()>& efeito)
{
    try {
        naTela(efeito);
    } catch (const std::exception& erro) {
        // What the screen shows of a run never stops it: the labels matter, the refresh does not.
        qWarning("Execução de etiquetas: a tela falhou em \"%s\" e a execução continua: %s", etapa, erro.what());
    }
}

void TGeraEtiquetaTesteira::ExibeMensagemSincronizada(const std::string& texto, int tamanho, bool som)
{
    if (conexaoCaiuNaEtiqueta()) {
        // What failed because the session was lost is told once, when the label's box is settled.
        qWarning("Mensagem da execução de etiquetas depois da perda da conexão: %s", texto.c_str());
        return;
    }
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
            naTelaSemFalha("início", [&] { observador_->inicio(total); });
            for (int i = 1; i <= total; ++i) {
                if (terminar_ || (encerrar_ && i > 1)) break;
                etiqueta.iteracaoEtiquetas = i;
                produzEtiqueta();
                if (conexaoCaiuNaEtiqueta()) {
                    // The run stops at the first lost session instead of failing every label left.
                    acertaCaixaAposQuedaNaTela();
                    break;
                }
                caixaEmVoo_ = db::Variant();
            }
        } catch (const FimDaExecucao&) {
            encerraPorErro(nullptr);  // its message was shown where it happened
        } catch (const std::exception& erro) {
            encerraPorErro(&erro);
        } catch (...) {
            const std::runtime_error erro(tr("Erro desconhecido na execução de etiquetas."));
            encerraPorErro(&erro);
        }
    }
    naTelaSemFalha("fim", [&] { observador_->fim(); });
    {
        std::lock_guard lock(estado_);
        terminado_ = true;
    }
    fim_.notify_all();
}

void TGeraEtiquetaTesteira::encerraPorErro(const std::exception* erro)
{
    retorno_ = false;
    if (conexaoCaiuNaEtiqueta()) {
        if (erro) qWarning("Execução de etiquetas encerrada pela perda da conexão: %s", erro->what());
        acertaCaixaAposQuedaNaTela();
        return;
    }
    // The box in flight was recorded and its label not printed: it stays recorded, so that it can
    // be reprinted (a step that must not leave its box has cancelled it before it failed).
    if (!caixaEmVoo_.isNull())
        qWarning("Execução de etiquetas encerrada com a caixa %s (id %s) gravada e sem etiqueta impressa.",
                 etiqueta.numeroCaixa.c_str(), caixaEmVoo_.toString().c_str());
    if (!erro) return;
    qWarning("Execução de etiquetas encerrada por erro: %s", erro->what());
    if (!hasOperatorPrompts()) return;
    try {
        operatorPrompts().unexpectedError(*erro);
    } catch (const std::exception& outro) {
        // The run is over either way; the operator could not be told, the log keeps both.
        qWarning("O erro não pôde ser mostrado ao operador: %s", outro.what());
    }
}

void TGeraEtiquetaTesteira::liberaEtiquetaPendente()
{
    const TEtiqueta& e = etiqueta;
    // The box of this label, once the printer took its label (a label it did not confirm keeps the
    // box pending), or once a run that prints nothing is done with it; and the box of a second
    // copy that printed.
    const bool caixaLevada = !caixaEmVoo_.isNull() && validouEtq && (e.imprimeTesteira ? etiquetaEntregue_ && !etiquetaNaoConfirmada_ : true);
    const bool copiaImpressa = !e.geraLoteEntrada && !e.idLoteEntrada.isNull() && etiquetaImpressa && !etiquetaNaoConfirmada_;
    if (!caixaLevada && !copiaImpressa) return;
    const db::Variant caixa = caixaLevada ? caixaEmVoo_ : e.idLoteEntrada;
    try {
        LiberaEtiquetaPendente(caixa, dataBaseNameThread);
    } catch (const std::exception& erro) {
        // The label is out: the box stays listed as pending, to be checked at the next start.
        qWarning("A caixa %s (id %s) continua marcada com etiqueta pendente: %s", e.numeroCaixa.c_str(), caixa.toString().c_str(),
                 erro.what());
    }
}

void TGeraEtiquetaTesteira::falhaLayoutDaCaixa(const std::string& motivo, const char* codigo)
{
    // What failed because the session was lost is settled, and told, once the session is back.
    if (conexaoCaiuNaEtiqueta()) return;
    if (caixaEmVoo_.isNull() || etiquetaEntregue_) {
        ExibeMensagemSincronizada(motivo, 20);
        return;
    }
    // A box this run recorded never stays without its label because its layout failed.
    const std::string caixa = etiqueta.numeroCaixa;
    cancelaCaixaDaEtiqueta(codigo + motivo);
    ExibeMensagemSincronizada(tr("A etiqueta da caixa %1 não pôde ser composta: %2 A caixa foi cancelada.", {caixa, motivo}), 20);
}

void TGeraEtiquetaTesteira::produzEtiqueta()
{
    TEtiqueta& e = etiqueta;
    validouEtq = true;
    etiquetaImpressa = false;
    caixaEmVoo_ = db::Variant();
    etiquetaEntregue_ = false;
    etiquetaNaoConfirmada_ = false;
    caixaCompleta_ = false;
    if (const auto conexao = db::connections().find(dataBaseNameThread)) perdasNoInicio_ = conexao->losses();
    retorno_ = false;  // the label's outcome is known at its end
    if (maiusculas(e.numeroCaixa) != "ISENTO" && (vazio(e.numeroCaixa) || e.iteracaoEtiquetas > 1)) {
        e.numeroCaixa = GeraNumeroCaixa(e.idLinhaProducao, e.codigoFabricaCodBar, dataBaseNameThread);
        if (vazio(e.numeroCaixa)) {
            // A box is never recorded without its number: this label fails and the run ends.
            const std::string texto = tr("Não foi possível gerar o número da caixa da etiqueta %1 de %2!",
                                         {std::to_string(e.iteracaoEtiquetas), std::to_string(e.qtdEtiquetas)});
            ExibeMensagemSincronizada(texto, 20);
            throw FimDaExecucao(texto);
        }
    }
    if (e.validaTesteira) {
        std::string recusa;
        validouEtq = ValidaEtiqueta(e, dataBaseNameThread, [this, &recusa](const std::string& m, int t) {
            recusa = m;
            ExibeMensagemSincronizada(m, t);
        });
        if (!validouEtq) descartaNumeroCaixa(recusa);
        if (e.etiquetaRetornoMateriaPrima) {
            e.pesoRetornoMateriaPrima -= e.pesoLiquido;
            e.qtdeEtiquetaRetorno -= 1;
            if (!validouEtq) throw FimDaExecucao("etiqueta de retorno de matéria-prima recusada");  // no further labels
        }
    }
    auto falhaGravacao = [&](const std::exception& erro, const char* codigo) {
        const std::string texto = tr("Problemas ao gerar Etiqueta Testeira! \n%1", {erro.what()});
        ExibeMensagemSincronizada(texto, 12);
        // A record cut off by a lost session may have gone through unanswered: its box is looked
        // for and settled once the session is back, on the server that answers then, and never
        // cancelled here on a session that may already be another one.
        if (!conexaoCaiuNaEtiqueta()) cancelaCaixaDaEtiqueta(codigo + texto);
        throw FimDaExecucao(texto);
    };
    if (validouEtq && e.geraLoteEntrada) {
        e.producao = 1;
        e.idLoteEntradaGerado = db::Variant();
        double idTentado = 0;
        try {
            GravaLoteEntrada(e, dataBaseNameThread, &idTentado);
        } catch (const std::exception& erro) {
            // Only a box that this record stored is cancelled (what it linked to the box goes with
            // it); a failed INSERT leaves nothing of this run. When the session was lost the
            // INSERT may have been committed unanswered: the box it tried is looked for, by id
            // and number, once the session is back.
            caixaEmVoo_ = e.idLoteEntradaGerado;
            if (caixaEmVoo_.isNull() && conexaoCaiuNaEtiqueta() && idTentado != 0) caixaEmVoo_ = db::Variant(idTentado);
            if (caixaEmVoo_.isNull()) descartaNumeroCaixa(std::string("05-") + erro.what());
            falhaGravacao(erro, "05-");
        }
        caixaEmVoo_ = e.idLoteEntradaGerado;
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
            EnderecaPrateleira(e.tipoPrateleira, e.sequencialProduto, e.idLoteEntradaGerado, dataBaseNameThread);
        } catch (const std::exception& erro) {
            ExibeMensagemSincronizada(erro.what(), 20);
            cancelaCaixaDaEtiqueta(std::string("01-") + erro.what());
            validouEtq = false;
        }
    }
    if (validouEtq && e.imprimeTesteira) imprimeEtiqueta();
    liberaEtiquetaPendente();
    retorno_ = validouEtq;
    atualizaTela();
    if (validouEtq) {
        if (etiquetaImpressa || !e.imprimeTesteira) {
            caixaCompleta_ = true;
            naTelaSemFalha("confirmação", [&] { observador_->mostraConfirmacao(true); });
            if (observador_) std::this_thread::sleep_for(std::chrono::milliseconds(800));
            naTelaSemFalha("confirmação", [&] { observador_->mostraConfirmacao(false); });
        } else {
            retorno_ = false;
        }
    } else {
        retorno_ = etiquetaImpressa;
    }
}

// The primary and the secondary layout; a second copy marks its box first and gives the mark back
// when the copy was not printed, whatever stopped it.
void TGeraEtiquetaTesteira::imprimeEtiqueta()
{
    const TEtiqueta& e = etiqueta;
    std::optional<db::Variant> marcaAnterior;
    if (e.seta2ViaImpressa) marcaAnterior = MarcaSegundaVia(e, dataBaseNameThread);
    auto devolveMarca = [&] {
        if (marcaAnterior) DesmarcaSegundaVia(e, *marcaAnterior, dataBaseNameThread);
    };
    bool ok = false;
    try {
        ok = ImprimeLayout(false);
        if (ok) ok = ImprimeLayout(true);
    } catch (...) {
        try {
            devolveMarca();
        } catch (const std::exception& outro) {
            // The error that stopped the copy is the one the run ends with; this one is logged.
            qWarning("A marca de segunda via da caixa %s não pôde ser devolvida: %s", e.idLoteEntrada.toString().c_str(), outro.what());
        }
        throw;
    }
    etiquetaImpressa = ok;
    if (!ok) devolveMarca();
}

// What the screen shows of a label once it is done. Its failures never stop the run; a pallet
// that cannot be refreshed is the one the operator hears of.
void TGeraEtiquetaTesteira::atualizaTela()
{
    const TEtiqueta& e = etiqueta;
    naTelaSemFalha("progresso", [&] { observador_->etiquetaConcluida(e.iteracaoEtiquetas, e.qtdEtiquetas); });
    naTelaSemFalha("rastreabilidade", [&] { observador_->atualizaRastreabilidade(); });
    // The box of this label, unless it was cancelled (or there is none).
    const db::Variant caixa = caixaEmVoo_;
    naTelaSemFalha("resumo", [&] { observador_->resumoAposEtiqueta(caixa); });
    bool pallet = true;
    naTelaSemFalha("pallet", [&] {
        pallet = false;
        pallet = observador_->atualizaPallet();
    });
    if (!pallet) ExibeMensagemSincronizada(tr("Problemas com a impressão da Etiqueta Pallet!"), 20);
    naTelaSemFalha("saldo da produção", [&] { observador_->saldoAposEtiqueta(caixa); });
}

namespace {

// The two layout formats; field-record layouts bind the expiry date without its time.
enum class FormatoLayout { Zpl, Campos };

// The parameter vocabulary of the layout queries, in its order: name, type, value.
std::vector<TParametrosEtiqueta> vocabulario(const TEtiqueta& e, FormatoLayout formato)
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
        {"DATA_VALIDADE", data(e.dataValidade), formato == FormatoLayout::Campos ? ftDate : ftDateTime},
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
TParametrosEtiquetaList parametrosDaConsulta(const std::string& sql, const TEtiqueta& e, FormatoLayout formato, std::string_view banco)
{
    db::Query consulta(banco);
    consulta.setSql(std::string_view(sql));
    const auto nomes = consulta.parameterNames();
    TParametrosEtiquetaList lista;
    for (auto& p : vocabulario(e, formato)) {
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
        falhaLayoutDaCaixa(texto, "03-");
        throw FimDaExecucao(texto);
    }
    if (layout.field("NOVO_LAYOUT").toInteger() == 1) return ImprimeLayoutZpl(id, layout.field("SQL").toString(), secundario);
    return ImprimeLayoutCampos(id, layout.field("DESCRICAO").toString(), layout.field("SQL").toString(),
                               layout.field("ATIVO").toInteger() != 0);
}

bool TGeraEtiquetaTesteira::ImprimeLayoutZpl(double id, const std::string& sqlLayout, bool secundario)
{
    const TEtiqueta& e = etiqueta;
    std::optional<TParametrosEtiquetaList> lista;
    int enviadas = 0, entregues = 0;
    UltimaEtiquetaZpl ultima;
    bool impressa = false;
    std::optional<SituacaoImpressora> situacao;
    // The screen's preview of the label, whatever became of it, and the printer's state.
    const Ao fim([&] {
        if (!ultima.zpl.empty()) naTelaSemFalha("prévia", [&] { observador_->etiquetaZpl(ultima.zpl, ultima.dpi, impressa); });
        if (situacao) naTelaSemFalha("impressora", [&] { observador_->situacaoImpressora(*situacao); });
    });
    try {
        lista.emplace(parametrosDaConsulta(sqlLayout, e, FormatoLayout::Zpl, dataBaseNameThread));
        enviadas = EnviaEtiquetasZPL(*lista, e.portaImpressora, e.sqlFixaImpressao, "", id, dataBaseNameThread, &entregues, &ultima);
        // A label that a printer without status took unconfirmed is unverified, never printed.
        impressa = enviadas > 0 && ultima.naoVerificadas == 0;
        if (ultima.naoVerificadas > 0) {
            {
                std::lock_guard lock(estado_);
                naoVerificadas_ += ultima.naoVerificadas;
            }
            naTelaSemFalha("etiqueta não verificada", [&] { observador_->etiquetaNaoVerificada(e.numeroCaixa); });
            situacao = SituacaoImpressora{SituacaoImpressora::Tipo::NaoVerificada, e.numeroCaixa};
        } else if (entregues > 0) {
            const bool responde = historicoEstado(e.portaImpressora) == HistoricoEstado::Responde;
            situacao = SituacaoImpressora{responde ? SituacaoImpressora::Tipo::Pronta : SituacaoImpressora::Tipo::SemStatus, {}};
        }
    } catch (const FalhaEntrega& erro) {
        situacao = SituacaoImpressora{SituacaoImpressora::Tipo::Falha, erro.what()};
        if (entregues > 0) etiquetaEntregue_ = true;
        ExibeMensagemSincronizada(erro.what(), 20);
        // The printer took no label of this box: as for a print file that was not delivered, the
        // box does not stay recorded without its label.
        if (!etiquetaEntregue_) cancelaCaixaDaEtiqueta("04-Falha na impressão");
        return false;
    } catch (const EtiquetaNaoConfirmada& erro) {
        // The printer holds the label and may print it: the box stays recorded and pending, and
        // the operator knows which box to check and print again.
        situacao = SituacaoImpressora{SituacaoImpressora::Tipo::NaoConfirmada, erro.motivo()};
        etiquetaEntregue_ = true;
        etiquetaNaoConfirmada_ = true;
        ExibeMensagemSincronizada(tr("A impressora não confirmou a etiqueta da caixa %1 (%2): ela pode ter sido impressa ou não. A caixa continua gravada; se a etiqueta não saiu, imprima-a de novo pela última etiqueta ou pela segunda via.",
                                     {e.numeroCaixa, erro.motivo()}),
                                  20);
        return false;
    } catch (const std::exception& erro) {
        // The layout itself failed (its query, a parameter, its text): in the operator's words,
        // and the box cancelled unless a label of it already reached the printer.
        if (entregues > 0) etiquetaEntregue_ = true;
        falhaLayoutDaCaixa(conexaoCaiuNaEtiqueta() ? std::string(erro.what()) : MensagemOperador(erro, dataBaseNameThread), "03-");
        return false;
    }
    if (entregues > 0) etiquetaEntregue_ = true;
    // A secondary layout may have nothing to print; the box's own label may not.
    if (enviadas > 0 || secundario) return true;
    const std::string texto = MensagemSemLinhas(id, *lista);
    ExibeMensagemSincronizada(texto, 20);
    cancelaCaixaDaEtiqueta("02-" + texto);
    return false;
}

bool TGeraEtiquetaTesteira::ImprimeLayoutCampos(double id, const std::string& descricao, const std::string& sqlLayout, bool ativo)
{
    const TEtiqueta& e = etiqueta;
    // A label that fails is cancelled once, with the reason of its first failure.
    auto falha = [&](const std::string& mensagem, int tamanho, const std::string& motivo) {
        if (!mensagem.empty()) ExibeMensagemSincronizada(mensagem, tamanho);
        cancelaCaixaDaEtiqueta(motivo);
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
        composicao = ComposicaoLayoutCampos(id, descricao, sqlLayout, e.sqlFixaImpressao, parametrosDaConsulta(base, e, FormatoLayout::Campos, dataBaseNameThread),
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
        etiquetaEntregue_ = true;
        break;
    case ResultadoComposicao::Situacao::Composta:
        break;
    }
    if (static_cast<long long>(id) != 0) U_ZELOR::AtualizaDataUtilizacaoLayout(dataBaseNameThread, id);
    if (composicao.situacao == ResultadoComposicao::Situacao::Composta) {
        if (ImprimeArquivoPorta(arquivo->caminho(), e.portaImpressora, [this](const std::string& m) { ExibeMensagemSincronizada(m, 20); }))
            return falha({}, 0, "04-Falha na impressão");
        etiquetaEntregue_ = true;
    }
    return true;
}

}  // namespace zelor::labels
