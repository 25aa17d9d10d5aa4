#pragma once

#include "labels/TEtiqueta.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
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
    // The confirmation banner: shown, then hidden after 800 ms by the run.
    virtual void mostraConfirmacao(bool /*visivel*/) {}
    virtual void fim() {}
};

// One print run of the label generator on its own thread. Runs print one after another: a
// module-wide lock is held for a whole run. The run keeps itself alive until it ends; holders keep
// a shared reference and may ask whether it ended, wait for it, or ask it to stop before its next
// label.
class TGeraEtiquetaTesteira : public std::enable_shared_from_this<TGeraEtiquetaTesteira> {
public:
    static std::shared_ptr<TGeraEtiquetaTesteira> CriarEtq(TEtiqueta etq, std::shared_ptr<ObservadorExecucao> observador = {});
    ~TGeraEtiquetaTesteira();

    bool processoTerminado() const { return terminado_.load(); }
    void termina() { terminar_ = true; }
    // Waits for the end. Never from the user-interface thread while the run may still need it.
    void aguarda();

    // Results, readable once the run ended.
    bool retornoValidacaoTesteira() const { return retorno_; }
    std::vector<std::string> numerosCaixa() const;
    std::vector<double> caixasGravadas() const;

private:
    explicit TGeraEtiquetaTesteira(TEtiqueta etq, std::shared_ptr<ObservadorExecucao> observador);
    void Execute();
    void produzEtiqueta();
    bool ImprimeLayout(bool secundario);
    bool ImprimeLayoutCampos(double id, const std::string& descricao, const std::string& sqlLayout, bool ativo);
    void ExibeMensagemSincronizada(const std::string& texto, int tamanho, bool som = true);
    void naTela(const std::function<void()>& efeito);

    TEtiqueta etiqueta;
    std::string dataBaseNameThread;
    std::shared_ptr<ObservadorExecucao> observador_;
    bool validouEtq = false;
    bool etiquetaImpressa = false;
    std::atomic<bool> terminar_{false};
    std::atomic<bool> terminado_{false};
    bool retorno_ = false;
    mutable std::mutex estado_;
    std::condition_variable fim_;
    std::vector<std::string> numeros_;
    std::vector<double> gravadas_;
};

// The box number of the second and later labels of a run: the next number of the sequence with
// the company's mask (eight digits without one), followed by the line's factory code in three
// digits when the company prints it; empty on any error.
std::string GeraNumeroCaixa(double idLinhaProducao, std::string& codigoFabricaCodBar, std::string_view banco);

// Checks the box against the order, product, lot and dates before it is recorded; shows the
// message of the first failed check and gives false.
bool ValidaEtiqueta(const TEtiqueta& etq, std::string_view banco,
                    const std::function<void(const std::string&, int)>& mensagem);

}  // namespace zelor::labels
