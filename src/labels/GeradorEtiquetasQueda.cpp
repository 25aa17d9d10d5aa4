// A label run after its session was lost: the box in flight looked for on the server that comes
// back, and settled by the outage rules (kept, cancelled with its reason, its number logged as
// discarded, or traced as lost), the operator told which.
#include "labels/GeradorEtiquetas.h"

#include "core/OperatorPrompts.h"
#include "core/Texto.h"
#include "core/Traducao.h"
#include "db/ConnectionRegistry.h"
#include "db/Query.h"
#include "labels/EtiquetaPendente.h"
#include "labels/RegistroCaixa.h"

#include <QtGlobal>

#include <chrono>
#include <thread>

namespace zelor::labels {

using texto::maiusculas;
using texto::vazio;

// How long a run waits for a lost session to come back before it gives up settling its box.
constexpr auto kEsperaConexaoCaixaEmVoo = std::chrono::seconds(120);

bool TGeraEtiquetaTesteira::conexaoCaiuNaEtiqueta() const
{
    const auto conexao = db::connections().find(dataBaseNameThread);
    return conexao && conexao->losses() != perdasNoInicio_;
}

void TGeraEtiquetaTesteira::acertaCaixaAposQueda()
{
    retorno_ = false;
    const std::string i = std::to_string(etiqueta.iteracaoEtiquetas), n = std::to_string(etiqueta.qtdEtiquetas);
    const std::string caixa = etiqueta.numeroCaixa;
    // A session given up because the server stopped answering: the operator reads that first.
    const auto sessao = db::connections().find(dataBaseNameThread);
    const int semResposta = sessao ? sessao->semRespostaNaPerda() : 0;
    auto avisa = [&](const std::string& relato) {
        const std::string texto =
            semResposta > 0 ? tr("O banco de dados não respondeu em %1 s.", {std::to_string(semResposta)}) + " " + relato : relato;
        qWarning("%s", texto.c_str());
        if (hasOperatorPrompts()) operatorPrompts().standardMessage(texto, 20, true);
    };
    auto esquece = [&](double id) {
        std::lock_guard lock(estado_);
        for (std::size_t k = 0; k < gravadas_.size(); ++k) {
            if (gravadas_[k] != id) continue;
            gravadas_.erase(gravadas_.begin() + static_cast<std::ptrdiff_t>(k));
            numeros_.erase(numeros_.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    };
    const std::string motivoSemEtiqueta = "07-" + tr("Conexão com o banco de dados perdida antes da impressão da etiqueta");
    if (caixaEmVoo_.isNull()) {
        avisa(tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou; nenhuma caixa "
                 "ficou sem etiqueta.",
                 {i, n}));
        return;
    }
    // A label that reached the printer was printed after its box was recorded, and a run that
    // prints nothing may have recorded its box whole before the loss: either box stays, when the
    // database still has it. A session that comes back on another server (a failover) may have
    // lost the box's record with the old one: its printed label then belongs to no box.
    const auto gravada = caixaEmVooNoBanco();
    if (etiquetaEntregue_ || caixaCompleta_) {
        const double id = caixaEmVoo_.toDouble().value_or(0);
        caixaEmVoo_ = db::Variant();
        if (gravada.value_or(true)) {
            // A label the printer took and confirmed: the box is no longer pending, whatever the lost
            // session left of its mark (kept, and named at the next start, when this fails too).
            if (gravada && etiquetaEntregue_ && !etiquetaNaoConfirmada_ && etiqueta.imprimeTesteira) {
                try {
                    LiberaEtiquetaPendente(db::Variant(id), dataBaseNameThread);
                } catch (const std::exception& erro) {
                    qWarning("A caixa %s (id %.0f) continua marcada com etiqueta pendente: %s", caixa.c_str(), id, erro.what());
                }
            }
            // Not confirmed only when the session did not come back: the server had confirmed the
            // record before the label was sent.
            avisa(etiquetaEntregue_ ? tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. "
                                         "A caixa %3 está gravada e sua etiqueta foi impressa.",
                                         {i, n, caixa})
                                    : tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. "
                                         "A caixa %3 está gravada.",
                                         {i, n, caixa}));
            return;
        }
        esquece(id);
        // Recorded whole and gone with a server that failed over: traced as a cancelled box is.
        RegistraCaixaPerdida(etiqueta, db::Variant(id), etiquetaEntregue_ ? "07-" + tr("Caixa ausente do banco de dados depois da volta da conexão: etiqueta "
                                                           "impressa, a ser descartada")
                                              : "07-" + tr("Caixa ausente do banco de dados depois da volta da conexão"),
                             dataBaseNameThread);
        avisa(etiquetaEntregue_ ? tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. "
                                     "A caixa %3 não está no banco de dados depois da volta da conexão: retire e descarte a "
                                     "etiqueta dela que foi impressa.",
                                     {i, n, caixa})
                                : tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. "
                                     "A caixa %3 não está no banco de dados depois da volta da conexão: não ficou gravada.",
                                     {i, n, caixa}));
        return;
    }
    if (gravada) {
        try {
            if (!*gravada) {
                // The record never reached this database, or went with a server that failed over:
                // either way its number is not on any box or label, and the gap is explained.
                esquece(caixaEmVoo_.toDouble().value_or(0));
                caixaEmVoo_ = db::Variant();
                descartaNumeroCaixa(motivoSemEtiqueta);
            } else {
                // Found under the id its record was given: also a record that went through
                // unanswered, whose id never came back to the label to cancel it by.
                etiqueta.idLoteEntradaGerado = caixaEmVoo_;
                cancelaCaixaDaEtiqueta(motivoSemEtiqueta);
            }
            avisa(tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa %3 "
                     "não ficou gravada: sua etiqueta não foi impressa.",
                     {i, n, caixa}));
            return;
        } catch (const std::exception& erro) {
            qWarning("A caixa %s não pôde ser acertada depois da queda da conexão: %s", caixa.c_str(), erro.what());
            if (*gravada) {
                // The session is back and the box is recorded, but it could not be cancelled (its
                // recording session, given up, has not ended yet): it stays recorded with its label
                // pending, which the station's next start names too.
                caixaEmVoo_ = db::Variant();
                avisa(tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2. A execução parou. A caixa "
                         "%3 ficou gravada sem etiqueta e continua pendente: imprima-a de novo pela segunda via ou estorne-a.",
                         {i, n, caixa}));
                return;
            }
        }
    }
    avisa(tr("A conexão com o banco de dados foi perdida durante a etiqueta %1 de %2 e não voltou. A caixa %3 pode ter "
             "ficado gravada sem etiqueta: quando a conexão voltar, imprima-a de novo pela última etiqueta ou pela "
             "segunda via.",
             {i, n, caixa}));
}

void TGeraEtiquetaTesteira::acertaCaixaAposQuedaNaTela()
{
    acertaCaixaAposQueda();
    naTelaSemFalha("resumo", [&] { observador_->atualizaResumo(); });
    naTelaSemFalha("saldo da produção", [&] { observador_->atualizaSaldoProducao(); });
}

std::optional<bool> TGeraEtiquetaTesteira::caixaEmVooNoBanco()
{
    const auto conexao = db::connections().find(dataBaseNameThread);
    const auto limite = std::chrono::steady_clock::now() + kEsperaConexaoCaixaEmVoo;
    bool voltou = false;
    while (conexao && !terminar_ && std::chrono::steady_clock::now() < limite)
        if ((voltou = conexao->waitConnected(std::chrono::milliseconds(500)))) break;
    if (!voltou) return std::nullopt;
    try {
        db::Query existe(dataBaseNameThread);
        // The box's own row: its id and the number this run gave it.
        existe.setSql("SELECT count(*) AS n FROM zelor_pcp.lote_entrada WHERE id_lote_entrada = :id"
                      " AND numero_caixa = CAST(:numero AS text)");
        existe.setFloat("id", caixaEmVoo_.toDouble().value_or(0));
        existe.setText("numero", etiqueta.numeroCaixa);
        existe.open();
        return existe.field("n").toInteger().value_or(0) > 0;
    } catch (const std::exception& erro) {
        qWarning("A caixa %s não pôde ser procurada depois da queda da conexão: %s", etiqueta.numeroCaixa.c_str(), erro.what());
        return std::nullopt;
    }
}

void TGeraEtiquetaTesteira::cancelaCaixaDaEtiqueta(const std::string& motivo)
{
    if (caixaEmVoo_.isNull()) return;  // no box of this label: a second copy, a print-only job
    CancelaEtiqueta(motivo, etiqueta, dataBaseNameThread);
    const double id = caixaEmVoo_.toDouble().value_or(0);
    caixaEmVoo_ = db::Variant();
    std::lock_guard lock(estado_);
    if (!gravadas_.empty() && gravadas_.back() == id) {
        gravadas_.pop_back();
        numeros_.pop_back();
    }
}

void TGeraEtiquetaTesteira::descartaNumeroCaixa(const std::string& motivo)
{
    const TEtiqueta& e = etiqueta;
    if (!e.geraLoteEntrada || vazio(e.numeroCaixa) || maiusculas(e.numeroCaixa) == "ISENTO") return;
    try {
        DescartaNumeroCaixa(e.numeroCaixa, motivo, e.nomeTerminal, dataBaseNameThread);
    } catch (const std::exception& erro) {
        // The box was not recorded either way; only the explanation of its number's gap is lost.
        qWarning("O número de caixa %s, não utilizado (%s), não pôde ser registrado: %s", e.numeroCaixa.c_str(), motivo.c_str(),
                 erro.what());
    }
}

}  // namespace zelor::labels
