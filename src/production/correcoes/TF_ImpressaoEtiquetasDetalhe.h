#pragma once

#include "db/Query.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "ui/TFilter5.h"

#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace zelor::devices {
class DispositivoSerial;
}
namespace zelor::ui {
class Lampada;
}

namespace zelor::production {

class TF_ImpressaoEtiquetas;

// "Informe o Número da Etiqueta....": asks the operator for a recorded box before a correction
// (a second copy, a reversal). The box is read by the scanner or typed (box number, pre-label id
// or product code); the dialog shows the box, asks for the reason the caller's mode needs and
// closes with OK only on a box it found. It never writes to the database.
//
// The caller takes the box from caixaEncontrada(): number and id of the same row that the last
// successful lookup or reading showed. Any change of the typed entry disables OK until it is
// looked up again.
class TF_ImpressaoEtiquetasDetalhe : public ui::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasDetalhe(TF_ImpressaoEtiquetas& tela);
    ~TF_ImpressaoEtiquetasDetalhe() override;

    // "NORMAL" (second copy) or "ESTORNO_PRODUCAO" (reversal).
    QString origemChamada = "NORMAL";
    // "ESTORNO", or "ULTIMA_ETIQUETA" for the last-label reversal (its time limit applies).
    QString v_OrigemEstorno = "ESTORNO";
    int empresaLinha = 0;
    bool cancelou = false;
    QString DadosEntrada;
    devices::TParametrizacaoPeriferico parametroPeriferico;

    struct CaixaEncontrada {
        QString numero;         // trimmed NUMERO_CAIXA
        db::Variant id;         // ID_LOTE_ENTRADA
        db::Variant codProduto;
    };
    const std::optional<CaixaEncontrada>& caixaEncontrada() const { return encontrada_; }

    db::Query Q_Etiqueta;
    db::Query Q_Produto;
    db::Query Q_ParametoCodigoBarras;

    QToolButton* B_ConfigScanner = nullptr;
    QRadioButton* AdrockRadioButton1 = nullptr;  // "Leitor"
    QRadioButton* AdrockRadioButton2 = nullptr;  // "Manual"
    QCheckBox* CheckBox1 = nullptr;              // "Etiqueta"
    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QFrame* pnlPreEtiqueta = nullptr;
    QCheckBox* CheckBox3 = nullptr;              // "Pré-Etiqueta"
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QFrame* pnlProduto = nullptr;
    QCheckBox* CheckBox2 = nullptr;              // "Produto"
    QLineEdit* Edit2 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* pnlMotivoEstorno = nullptr;
    QLineEdit* edtMotivoEstorno = nullptr;
    QToolButton* btnMotivoEstorno = nullptr;
    QLabel* lblMotivoEstorno = nullptr;
    QFrame* pnlMotivoSegundaVia = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QLabel* Label21 = nullptr;
    // Details of the box found.
    QLabel* Label4 = nullptr;   // product
    QLabel* Label18 = nullptr;  // lot
    QLabel* Label6 = nullptr;   // production date
    QLabel* Label8 = nullptr;   // quantity
    QLabel* Label10 = nullptr;  // serial number
    QLabel* Label14 = nullptr;  // gross
    QLabel* Label15 = nullptr;  // tare
    QLabel* Label16 = nullptr;  // net
    QLabel* Label20 = nullptr;  // user
    QFrame* pnlIDPreEtiqueta = nullptr;
    QLabel* Label33 = nullptr;
    ui::Lampada* ComLed3 = nullptr;
    std::unique_ptr<devices::DispositivoSerial> ComPortLeitor;

    // Handlers.
    void FormShow();
    void AdrockRadioButton1Click();
    void AdrockRadioButton2Click();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    // The label lookup: leaving Edit1 or Edit4, their search buttons, F9. The last-label reversal
    // calls it directly; its time limit abandons the caller's action (EAbort).
    void Edit1Exit();
    void DataPacketLeitorPacket(const QString& pacote);
    void DecodificaLeitura();
    void LocalizaParametros(const QString& campo, int tamanho);
    void edtMotivoEstornoExit();
    void btnMotivoEstornoClick();
    void Edit3Exit();
    void SpeedButton6Click();
    void Edit2Exit();
    void SpeedButton5Click();
    void B_ConfigScannerClick();
    void SpeedButton2Click() override;  // OK
    void SpeedButton1Click() override;  // Cancel

protected:
    void showEvent(QShowEvent* event) override;
    void done(int resultado) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void criaComponentes();
    void preparaConsultas();
    void limpaDetalhes();
    void mostraDetalhes(const db::Query& q, bool comUsuario);
    void achou(const db::Query& q);
    void naoAchou();
    void mensagem(const std::string& texto);
    bool manual() const;
    // A reversal refuses a box of a closed order; true when the box may go on.
    bool verificaOrdemAberta();
    void abreEtiqueta(const QString& numero);
    void fechaPortaLeitor();
    void abrePortaLeitor();
    QString pesquisa(const QString& sql);

    TF_ImpressaoEtiquetas& tela_;
    std::optional<CaixaEncontrada> encontrada_;
    QString somOk_;
    bool somHabilitado_ = false;
    bool fechando_ = false;
};

}  // namespace zelor::production
