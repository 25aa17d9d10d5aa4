#pragma once

#include "devices/TParametrizacaoPeriferico.h"
#include "ui/TFilter5.h"

#include <QString>

#include <memory>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTimer;

namespace zelor::devices {
class DispositivoSerial;
}

namespace zelor::production {

class TF_ImpressaoEtiquetas;

// "Etiquetas Lidas": the internal labels (22-digit codes: order item in 10, product in 8, four
// more digits) that go into the box, each checked before it joins the screen's list (qEtq): it
// must exist, belong to the order item and product in production and not be in another box yet.
// Nothing is written here; the box record links the labels to the box.
class TF_ImpressaoEtiquetaConferencia : public ui::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaConferencia(TF_ImpressaoEtiquetas& tela);
    ~TF_ImpressaoEtiquetaConferencia() override;

    devices::TParametrizacaoPeriferico parametroPeriferico;
    double vIdItemTabelaPCP = 0;
    bool vConfirmado = false;
    bool v_lerQRCODE = false;
    QString v_QRCODE;
    int qtd_registros = 0;

    QLabel* Label30 = nullptr;           // "Etiqueta "
    QLineEdit* edtCodBarManual = nullptr;
    QTableWidget* grade = nullptr;       // "Código de Barras"
    QLabel* lblLidas = nullptr;
    QTimer* TimerLeitorUSB = nullptr;    // keyboard-scanner burst end, 1 s
    std::unique_ptr<devices::DispositivoSerial> ComPortLeitor;

    void FormShow();
    void AtualizaResumoEtiquetas();
    // Reads the code in the field (a refused code shows why and leaves the list as it was).
    void edtCodBarManualExit();
    // A key typed into the field; false when it is dropped.
    bool edtCodBarManualKeyPress(QChar c);
    void DataPacketLeitorPacket(const QByteArray& pacote);
    void TimerLeitorUSBTimer();
    void SpeedButton2Click() override;  // OK
    void SpeedButton1Click() override;  // cancel

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool leitorSerial() const;
    void leCodigo();
    TF_ImpressaoEtiquetas& tela_;
};

}  // namespace zelor::production
