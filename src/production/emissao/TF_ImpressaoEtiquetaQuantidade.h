#pragma once

#include "labels/GeradorEtiquetas.h"
#include "ui/TFilter5.h"

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;

namespace zelor::ui {
class TNumEdit;
}

namespace zelor::production {

class TF_ImpressaoEtiquetas;

// "Informe a Quantidade de Etiquetas.....": how many identical box labels one run prints in the
// multiple-labels mode, the run's progress and count of printed labels, and its cancellation after
// the label in hand. The dialog keeps the shared handle of the run it started and hears of the
// run's end by a queued call; closing it while the run goes on asks the run to stop and closes
// once the end arrived: the screen never waits for a run.
class TF_ImpressaoEtiquetaQuantidade : public ui::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaQuantidade(TF_ImpressaoEtiquetas& tela);
    ~TF_ImpressaoEtiquetaQuantidade() override;

    ui::TNumEdit* nedQtdEtq = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QLabel* Label2 = nullptr;        // status text
    QLabel* BarEtiquetas = nullptr;  // the run's count of printed labels
    QPushButton* B_Sair = nullptr;
    int qtde_etiquetas = 0;          // the quantity being printed

    // The company's maximum per run (QUANTIDADE_MAX_ETIQ_MULTIPLA; 0: no limit), read at show.
    int maximo() const { return maximo_; }
    // A run of this dialog has not reported its end yet.
    bool emExecucao() const { return static_cast<bool>(execucao_); }

    // "&Imprimir", "&Cancela", "&Sair".
    void Imprimir();
    void Cancela();
    void Sair();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    // Every way of closing: while a run goes on, the run is asked to stop and the dialog closes
    // when its end arrives.
    void done(int resultado) override;

private:
    class Observador;
    // The state of a new showing and the company's maximum (which reads the database).
    void preparaExibicao();
    // The largest quantity of one run: the company's maximum, or what a run can count.
    int limiteQuantidade() const;
    // False (after the operator's message) when the quantity is above that.
    bool verificaMaximo();
    // Some run of the station has not ended: this dialog's, or one started before it opened.
    bool execucaoEmAndamento() const;
    // The run's end, delivered as a queued call after the run's last effect on the screen.
    void execucaoTerminou();

    TF_ImpressaoEtiquetas& tela_;
    std::shared_ptr<labels::TGeraEtiquetaTesteira> execucao_;    // this dialog's run until its end
    std::shared_ptr<labels::TGeraEtiquetaTesteira> encerrada_;   // the last run whose end arrived
    int maximo_ = 0;
    bool fechaAoTerminar_ = false;
};

}  // namespace zelor::production
