#pragma once

#include "db/Query.h"
#include "labels/EnvioPorta.h"
#include "ui/TF_Single_Form5.h"

#include <QString>

class QPlainTextEdit;
class QTableWidget;
class QToolButton;

namespace zelor::production {

// "Selecionar Arquivos": the graphic files of the packages chosen (the temporary list under key 1),
// checked, sent to the printer port one after another; each file's outcome in its row and in the
// log, and each file sent recorded in the database at once. The bytes go out on a thread of
// their own: the form never waits for the port. While a file is on its way "&Enviar" is off, and
// closing the form waits for that file (its outcome is logged and recorded); the files after it
// are then left unsent.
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
    // Whether a file is on its way to the port.
    bool enviando() const { return envio_.emCurso(); }
    // Closing while a file is on its way waits for it (see the class).
    void done(int resultado) override;

private:
    // Starts sending the next checked row from proximaLinha_; the summary once none is left.
    void enviaProxima();
    // The outcome of the row on its way.
    void enviado(labels::EnvioPorta::Resultado resultado, const QString& erro);
    void falhou(int linha, const QString& linhaLog);
    void concluiEnvio();
    // The file's content; throws when it cannot be read or has none.
    std::string conteudo(double idArquivo, const QString& nomeArquivo);
    // Records a file sent; throws on failure.
    void registraEnvio(double idArquivo, const QString& nomeArquivo, const QString& descricaoPacote);

    labels::EnvioPorta envio_;
    int proximaLinha_ = 0;
    int linhaEmEnvio_ = -1;
    int falhas_ = 0;
    bool fechaAoTerminar_ = false;
    int resultadoFechamento_ = 0;
};

}  // namespace zelor::production
