#pragma once

#include "db/Query.h"
#include "ui/TF_Single_Form5.h"

#include <QString>

class QPlainTextEdit;
class QTableWidget;
class QToolButton;

namespace zelor::production {

// "Selecionar Arquivos": the graphic files of the packages chosen (the temporary list under key 1),
// checked, sent to the printer port one after another; each file's outcome in its row and in the
// log, and each file sent recorded in the database at once.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public ui::TF_Single_Form5 {
    Q_OBJECT
public:
    // Grid columns.
    enum Coluna { SELECIONADO = 0, NOME_ARQUIVO, ID_ARQUIVOS_GRF, DESCRICAO_PACOTE, STATUS };

    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget* parent = nullptr);

    // Opens the files of the packages under key 1; false when there is none.
    bool abreArquivos();

    QString sPorta;                   // the port the files go to
    db::Query Q_GrfItem;
    QTableWidget* grade = nullptr;
    QPlainTextEdit* Memo1 = nullptr;  // the sending log
    QToolButton* B_Enviar = nullptr;  // "&Enviar"

    void B_EnviarClick();

private:
    // Sends one file's content to the port; throws on failure (a file without content too).
    void envia(double idArquivo, const QString& nomeArquivo);
    // Records a file sent; throws on failure.
    void registraEnvio(double idArquivo, const QString& nomeArquivo, const QString& descricaoPacote);
};

}  // namespace zelor::production
