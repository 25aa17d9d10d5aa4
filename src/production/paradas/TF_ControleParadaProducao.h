#pragma once

#include "db/Query.h"
#include "production/paradas/DetectorOciosidade.h"
#include "ui/Periodico.h"
#include "ui/TF_Single_Form5.h"

#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;

namespace zelor::production {

// The kind of station that records the stop.
enum class TPrograma { EntradaProducao, SaidaProducao };

// "Controle Parada Produção": the station's production stops. When nobody touches the station for
// the company's idle time, or the operator stops it, a stop row is opened for the station's
// active order and line, and this full-screen form shows a running chronometer until the operator
// chooses the stop's category and reason; the reason and the end time are then written. A stop
// left open is resumed at the next start with the current operator. Created once with the
// production screen.
class TF_ControleParadaProducao : public ui::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget* parent = nullptr);
    ~TF_ControleParadaProducao() override;

    // ---- State.
    TPrograma programaAtivo = TPrograma::SaidaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;               // the screen's order, 0 without one
    db::DateTime dataInicial{};            // start of the stop shown
    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;
    double idParada = 0;                   // the stop row shown, 0 without one

    // ---- Controls.
    QToolButton* B_Logoff = nullptr;
    QLabel* lblParadoDesde = nullptr;
    QLabel* lblCronometro = nullptr;
    QWidget* DBCtrlGrid1 = nullptr;        // category tiles
    QWidget* DBCtrlGrid2 = nullptr;        // reason tiles
    QLabel* lblLinhaProducao = nullptr;
    QLabel* lblEstacaoTrabalho = nullptr;
    QLabel* lblOperador = nullptr;
    QTimer* cronoTimer = nullptr;
    DetectorOciosidade* TimerOcioso = nullptr;
    // The tiles shown: category or reason id and its tile.
    std::vector<std::pair<double, QPushButton*>> blocosCategoria, blocosMotivo;

    // ---- What the production screen calls.
    // Reads the idle time, installs the idle detection and resumes a stop left open.
    void gerenciarParada(TPrograma programa, double linhaPadrao);
    void setIdTabelaPCP(double idTabelaPcp);
    // The operator changed the line: a running idle countdown stops; the next idle time is new.
    void atualizaLinhaProducao(double idLinhaProducao);
    // "<F12> Parar": a stop from now, reported when there is no active order.
    void ativaParadaProducao();
    // The idle time passed: a stop from the last activity, without messages.
    void paradaOciosa();

    // Tile clicks: the category (its reasons shown, the reason chosen before dropped) and the reason.
    void escolheCategoria(double idCategoria);
    void escolheMotivo(double idMotivo);
    // "&Logoff": after the operator confirms, the form closes with its stop left open (resumed at
    // the next start) and the station ends. The end itself is replaceable; by default it closes
    // the window the form belongs to, the production screen, which first waits for the label runs.
    void B_LogoffClick();
    std::function<void()> encerraAplicacao;

    // The chronometer's text for the time since the stop began, "hh:nn:ss".
    static QString cronometro(std::chrono::seconds decorrido);
    void cronoTimerTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Every way of closing passes the reason check and writes the stop's end.
    void done(int resultado) override;

private:
    void abreParada(bool avisa);
    void mostraParada();
    bool abreParadasAbertas();
    void carregaCategorias();
    void recarregaCategorias();
    void carregaMotivos(double idCategoria);
    void pintaBlocos();
    void gravaOperador(double id);
    void retranslate();

    db::Query Q_ControleParadaProducao;
    ui::Periodico cronoTick_;
    bool categoriasPendentes_ = false;  // to be read by the next tick that reaches the database
    bool logoff_ = false;  // the operator logged off from the form shown last
};

}  // namespace zelor::production
