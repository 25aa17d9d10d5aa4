#pragma once

#include "labels/SituacaoImpressora.h"
#include "labels/TEtiqueta.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace zelor::labels {

// What a print run tells its holder instead of touching the screen. Every call comes on the
// user-interface thread (when an application runs), and the run waits for it.
class ObservadorExecucao {
public:
    virtual ~ObservadorExecucao() = default;
    virtual void inicio(int /*total*/) {}
    virtual void etiquetaConcluida(int /*numero*/, int /*total*/) {}
    virtual void atualizaRastreabilidade() {}
    virtual void atualizaResumo() {}
    // False when the pallet could not be refreshed.
    virtual bool atualizaPallet() { return true; }
    virtual void atualizaSaldoProducao() {}
    // The summary and the production balance once a label is over, told which box the label
    // recorded and kept (its record's id; null when it left none: a copy, a box refused or
    // cancelled). By default both are read again; a holder that keeps them adds the box instead.
    virtual void resumoAposEtiqueta(const db::Variant& /*caixaGravada*/) { atualizaResumo(); }
    virtual void saldoAposEtiqueta(const db::Variant& /*caixaGravada*/) { atualizaSaldoProducao(); }
    // The confirmation banner: shown, then hidden after 800 ms by the run.
    virtual void mostraConfirmacao(bool /*visivel*/) {}
    // The ZPL of a box label at the printer's resolution, once it is over: printed, or not
    // printed (failed, or not confirmed by the printer), to be shown as what would have printed.
    virtual void etiquetaZpl(const std::string& /*zpl*/, int /*dpi*/, bool /*impressa*/) {}
    // A label of the box went to a network printer that does not answer its status query: the
    // printer took it and nothing confirms that it printed (the printer lamp shows it).
    virtual void etiquetaNaoVerificada(const std::string& /*numeroCaixa*/) {}
    // The printer's state after a label was sent to it (or could not be).
    virtual void situacaoImpressora(const SituacaoImpressora& /*situacao*/) {}
    virtual void fim() {}
};

// One print run of the label generator on its own thread. Runs print one after another: a
// module-wide lock is held for a whole run. The run keeps itself alive until it ends; holders keep
// a shared reference and may ask whether it ended, wait for it, or ask it to stop before its next
// label. A run that ends on an error has failed: the error reaches the operator (unless the step
// that failed showed its own message), and the box of the label in hand stays recorded, to be
// reprinted, unless that step cancelled it with its reason.
//
// A run whose database session is lost during a label stops after it, and settles that label's
// box once the session is back: kept when its label reached the printer, cancelled with its
// reason when not, forgotten when it was never recorded. The operator gets one message saying
// which; when the session does not come back in time, that the box may be recorded without a
// label and can be printed again.
class TGeraEtiquetaTesteira : public std::enable_shared_from_this<TGeraEtiquetaTesteira> {
public:
    static std::shared_ptr<TGeraEtiquetaTesteira> CriarEtq(TEtiqueta etq, std::shared_ptr<ObservadorExecucao> observador = {});
    ~TGeraEtiquetaTesteira();

    bool processoTerminado() const { return terminado_.load(); }
    // Stops before the next label; a run still waiting for its turn prints none.
    void termina() { terminar_ = true; }
    // Stops after the label in hand; a run still waiting for its turn prints its first label (the
    // box the operator confirmed) and then stops. What closing the station asks of a run.
    void encerra() { encerrar_ = true; }
    // Waits for the end. Never from the user-interface thread while the run may still need it.
    void aguarda();
    // Waits at most that long; true once the run ended.
    bool aguarda(std::chrono::milliseconds limite);

    // Results, readable once the run ended: the outcome of the last label (false when the run
    // ended on an error), and the boxes that the run recorded and did not cancel.
    bool retornoValidacaoTesteira() const { return retorno_; }
    std::vector<std::string> numerosCaixa() const;
    std::vector<double> caixasGravadas() const;
    // Labels of the run that a printer without status took unconfirmed: sent, not verified.
    int etiquetasNaoVerificadas() const;

private:
    explicit TGeraEtiquetaTesteira(TEtiqueta etq, std::shared_ptr<ObservadorExecucao> observador);
    void Execute();
    void produzEtiqueta();
    void imprimeEtiqueta();
    bool ImprimeLayout(bool secundario);
    bool ImprimeLayoutZpl(double id, const std::string& sqlLayout, bool secundario);
    bool ImprimeLayoutCampos(double id, const std::string& descricao, const std::string& sqlLayout, bool ativo);
    void atualizaTela();
    void ExibeMensagemSincronizada(const std::string& texto, int tamanho, bool som = true);
    void naTela(const std::function<void()>& efeito);
    void naTelaSemFalha(const char* etapa, const std::function<void()>& efeito);
    void cancelaCaixaDaEtiqueta(const std::string& motivo);
    void falhaLayoutDaCaixa(const std::string& motivo, const char* codigo);
    void liberaEtiquetaPendente();
    void descartaNumeroCaixa(const std::string& motivo);
    void encerraPorErro(const std::exception* erro);
    bool conexaoCaiuNaEtiqueta() const;
    void acertaCaixaAposQueda();
    // The box settled after a lost session may not be what the screen was shown: it reads its
    // summary and balance again.
    void acertaCaixaAposQuedaNaTela();
    // Whether the box in flight is in the database once the session is back (after a failover,
    // on the new primary); empty when the session did not come back in time or the check failed.
    std::optional<bool> caixaEmVooNoBanco();

    TEtiqueta etiqueta;
    std::string dataBaseNameThread;
    std::shared_ptr<ObservadorExecucao> observador_;
    bool validouEtq = false;
    bool etiquetaImpressa = false;
    // The box that the label in hand recorded, until the label is over or the box is cancelled:
    // the box that an error ending the run leaves behind. Null when there is none.
    db::Variant caixaEmVoo_;
    // Lost sessions of the run's connection when the label in hand began, and whether a label of
    // it reached the printer: what settles the box when the connection drops in the middle.
    int perdasNoInicio_ = 0;
    bool etiquetaEntregue_ = false;
    bool etiquetaNaoConfirmada_ = false;  // the printer took a label and did not confirm it
    bool caixaCompleta_ = false;  // recorded, and printed when the run prints
    std::atomic<bool> terminar_{false};
    std::atomic<bool> encerrar_{false};
    std::atomic<bool> terminado_{false};
    bool retorno_ = false;
    mutable std::mutex estado_;
    std::condition_variable fim_;
    std::vector<std::string> numeros_;
    std::vector<double> gravadas_;
    int naoVerificadas_ = 0;
};

// Asks every run of the module that has not ended to stop after its label in hand (a run still
// waiting for its turn prints its first label first), and waits for them all, their threads
// included. On the user-interface thread it goes on serving the runs' calls to the screen while it
// waits (a run waits for those). The module calls it before it releases anything a run uses.
void TerminaExecucoes();
// The same request without waiting: the caller learns of the end through ExecucoesEmCurso.
void EncerraExecucoes();
// Some run of the module has not ended yet.
bool ExecucoesEmCurso();

// The box number of the second and later labels of a run: the next number of the sequence with
// the company's mask (eight digits without one), followed by the line's factory code in three
// digits when the company prints it; empty on any error.
std::string GeraNumeroCaixa(double idLinhaProducao, std::string& codigoFabricaCodBar, std::string_view banco);

// Checks the box against the order, product, lot and dates before it is recorded; shows the
// message of the first failed check and gives false.
bool ValidaEtiqueta(const TEtiqueta& etq, std::string_view banco,
                    const std::function<void(const std::string&, int)>& mensagem);

}  // namespace zelor::labels
