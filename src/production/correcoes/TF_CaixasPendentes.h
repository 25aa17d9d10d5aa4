#pragma once

// The workstation's boxes that a station which stopped (killed, its computer off) left recorded
// with their label pending, shown when the screen opens: the operator prints each one's label
// again (as a second copy) or cancels the box with a reason. The actions are the screen's; the
// dialog lists the boxes and takes each one off once its action took it.

#include "db/Variant.h"
#include "labels/EtiquetaPendente.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace zelor::production {

class TF_CaixasPendentes : public QDialog {
    Q_OBJECT
public:
    struct Motivo {
        db::Variant id;
        QString descricao;
    };
    // Each action gives true when it took the box (it then leaves the list).
    using Reimpressao = std::function<bool(const labels::CaixaPendente&)>;
    using Cancelamento = std::function<bool(const labels::CaixaPendente&, const Motivo&)>;

    TF_CaixasPendentes(QWidget* parent, std::vector<labels::CaixaPendente> caixas, std::vector<Motivo> motivos,
                       Reimpressao reimprime, Cancelamento cancela);

    QTableWidget* gradeCaixas = nullptr;
    QComboBox* cmbMotivo = nullptr;
    QPushButton* B_Reimprimir = nullptr;
    QPushButton* B_Cancelar = nullptr;
    QPushButton* B_Fechar = nullptr;

    // The boxes still listed.
    const std::vector<labels::CaixaPendente>& caixas() const { return caixas_; }

private:
    void reimprimeClick();
    void cancelaClick();
    // The chosen box's row, or -1 (the operator is told to choose one).
    int linhaEscolhida();
    void retira(int linha);
    void atualizaBotoes();

    std::vector<labels::CaixaPendente> caixas_;
    std::vector<Motivo> motivos_;
    Reimpressao reimprime_;
    Cancelamento cancela_;
};

}  // namespace zelor::production
