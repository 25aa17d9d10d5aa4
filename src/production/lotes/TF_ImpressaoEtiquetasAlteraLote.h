#pragma once

#include "db/Query.h"
#include "ui/TFilter5.h"

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace zelor::production {

class TF_ImpressaoEtiquetas;

// "Informe o Lote": the production lot an authorised operator uses instead of the automatic one.
// The number is checked against the lots of the company, the screen's origin and operation that
// the database user may use. Leaving the number only checks it and shows its description; the
// screen's lot changes only when the dialog closes with OK (or closes by other means, which counts
// as OK); Cancel leaves the screen as it was. The caller reads botaoSaida, Edit1 and CheckBox1.
class TF_ImpressaoEtiquetasAlteraLote : public ui::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasAlteraLote(TF_ImpressaoEtiquetas& tela, QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QLabel* Label16 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    db::Query Q_ParametroLote;
    int botaoSaida = 1;  // 1 OK, 2 Cancel

    // Checks the number typed (empty counts as "0"); true when it is a lot the user may use. With
    // aplicaNaTela the lot is written into the screen.
    bool ValidaLoteInformado(bool aplicaNaTela);
    // The lot search's statement: the lots of the company, origin and operation of the user.
    std::string sqlPesquisaLote() const;
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

private:
    TF_ImpressaoEtiquetas& tela_;
    bool fechando_ = false;
};

}  // namespace zelor::production
