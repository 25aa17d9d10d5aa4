#pragma once

#include "db/Query.h"
#include "ui/TF_Single_Form5.h"

class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace zelor::production {

// "Selecionar Pacotes GRF": the graphic packages to store in the label printer. The packages of
// the layouts under key 99 (the current order's) come checked; "&Arquivos" lists the files of the
// packages checked for sending to the port of the port file, "&Porta" chooses that port.
class TF_ImpressaoEtiquetaInternaGRF : public ui::TF_Single_Form5 {
    Q_OBJECT
public:
    enum Coluna { SELECIONADO = 0, ID_PACOTE_GRF, DESCRICAO };

    explicit TF_ImpressaoEtiquetaInternaGRF(QWidget* parent = nullptr);

    db::Query Q_Grf;
    db::Query Q_Layout;
    db::Query Q_ExpGRF;
    QTabWidget* paginas = nullptr;
    QTableWidget* gradePacotes = nullptr;  // tab "Pacotes"
    QTableWidget* gradeLayouts = nullptr;  // tab "Layouts Utilizados"
    QToolButton* B_Arquivos = nullptr;     // "&Arquivos"
    QToolButton* B_Porta = nullptr;        // "&Porta"
    QPushButton* B_SelecionarTodos = nullptr;
    QPushButton* B_DesmarcarTodos = nullptr;
    QPushButton* B_InverterSelecao = nullptr;

    // Whether a package row is checked, and checking it.
    bool selecionado(int linha) const;
    void seleciona(int linha, bool marcado);

    void B_ArquivosClick();
    void B_PortaClick();
    // The send form for the files of the packages under key 1 and the port, modal; released
    // when it closes.
    void mostraEnvio(const QString& porta);

protected:
    void showEvent(QShowEvent* event) override;
    void B_SairClick() override;
};

}  // namespace zelor::production
