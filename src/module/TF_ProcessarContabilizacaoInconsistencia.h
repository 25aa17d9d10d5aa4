#pragma once

#include "ui/TF_Single_Form5.h"

#include <QString>

class QTableWidget;
class QToolButton;

namespace zelor::module {

// The accounting inconsistencies of a failed online posting, with their printed list.
class TF_ProcessarContabilizacaoInconsistencia : public ui::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    // Reopens Q_Inconsistencia into the grid; gives the number of rows.
    int reabreInconsistencias();
    // The printed list as HTML (title, header, one line per inconsistency).
    QString RelatorioHtml() const;
    // Prints the list to the default printer, or to a PDF file in the temporary folder when the
    // workstation has no printer; gives the PDF's path in that case (empty when printed).
    QString B_ImprimeClick();

    QString sEmpresaContabil;
    QString sPeriodoContabil;
    QToolButton* B_Imprime = nullptr;
    QTableWidget* grid = nullptr;

private:
    struct Linha {
        QString empresa, data, chave, especie, documento, descricao, descricaoErro;
    };
    QList<Linha> linhas_;
};

}  // namespace zelor::module
