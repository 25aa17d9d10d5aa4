#pragma once

#include "db/Query.h"
#include "devices/TParametrizacaoPeriferico.h"
#include "login/ConexaoPrivada.h"

#include <QDialog>
#include <QPointer>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelor::login {

// The lines, processes and rights the production screen reads from the login while it is open.
// The production screen implements this to have its process panel follow the chosen line.
class PainelProcessoTela {
public:
    virtual ~PainelProcessoTela() = default;
    virtual void ajustaPainelProcesso(bool possuiEtapas, int idProcesso, bool localizaOpCodBarra) = 0;
};

// The station login: the operator's password again, the production line and (for lines with
// stages) the process, and the workstation's printer port; then the production screen.
class TF_ImpressaoEtiquetasLogin : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasLogin(QWidget* parent = nullptr);
    ~TF_ImpressaoEtiquetasLogin() override;

    // Form state.
    devices::TParametrizacaoPeriferico parametroPeriferico;
    bool UsandoLocalProducao = false;
    int ID_Local_Producao = -1;
    QString arquivo_balanca;
    QString v_origem;

    // Queries the production screen reads while the login is open.
    db::Query Q_Direitos;
    db::Query Q_Linha;
    db::Query Q_LinhaPadrao;
    db::Query Q_Processo;
    db::Query Q_DireitosUsuarioEstorno;

    QLineEdit* Edit1 = nullptr;                 // user (read-only)
    QLineEdit* Edit2 = nullptr;                 // password, lower case
    QComboBox* DBLookupComboBox2 = nullptr;     // line
    QLabel* lblProcesso = nullptr;
    QComboBox* cmbProcessos = nullptr;          // process
    QGroupBox* gbPortaImpressora = nullptr;
    QComboBox* ComboBox1 = nullptr;             // printer port
    QPushButton* SpeedButton2 = nullptr;        // "&OK"
    QPushButton* SpeedButton1 = nullptr;        // "&Cancela"
    ConexaoPrivada Database_Login{"Database_Login_Etiqueta"};

    // The production screen while it is open (owned by this form).
    QPointer<QDialog> F_ImpressaoEtiquetas;

    void FormShow();
    void FormActivate();
    void avisaEstacaoSemConfiguracao(const std::string& estacao);
    void B_OkClick();
    void B_CancelClick();
    bool VerificaProducaoPorLocal();
    bool BuscaLocalProducao();
    void AtualizaPainelProcesso();
    // Moves Q_Linha to a line (as the selector does) and runs what follows a move.
    void selecionaLinha(int indice);
    // The current Q_Linha row's column, Null without a line.
    db::Variant linha(std::string_view coluna) const;
    int codigoEmpresaLinha() const;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void reabreProcessos();
    void criaTelaProducao();
    bool mostrado_ = false;
    QLabel* lblUsuario_ = nullptr;
    QLabel* lblSenha_ = nullptr;
    QLabel* lblLinha_ = nullptr;
};

}  // namespace zelor::login
