#pragma once

#include "db/Query.h"
#include "ui/Periodico.h"

#include <QDialog>

class QLabel;
class QTimer;

namespace zelor::production {

class TF_ImpressaoEtiquetas;

// "Saldo Produção": for the product chosen on the production screen and its order, how much the
// order asks for, how much was produced and how much is missing; refreshed every 2 seconds while
// it shows. Not modal; created once with the screen.
class TF_ImpressaoEtiquetaSaldoProducao : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaSaldoProducao(TF_ImpressaoEtiquetas& tela);

    db::Query Q_SaldoProducao;
    QTimer* TimerSaldo = nullptr;  // 2000 ms while the window shows
    QLabel* ID_TABELA_PCP = nullptr;
    QLabel* CONTRATO = nullptr;
    QLabel* CLIENTE = nullptr;
    QLabel* QUANTIDADE_PRODUZIR = nullptr;
    QLabel* QUANTIDADE_PRODUZIDA = nullptr;
    QLabel* FALTA_PRODUZIR = nullptr;

    // Reopens the balance for the screen's product row and shows it.
    void TimerSaldoTimer();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    ui::Periodico tickSaldo_;
    TF_ImpressaoEtiquetas& tela_;
};

}  // namespace zelor::production
