/*
 * A form that sends the files of the packages stored under key 1 to the printer port in sPorta and
 * keeps a record of each one sent. The caller must call abreArquivos and set sPorta before exec.
 * "&Enviar" starts a sequence that sends one checked file at a time through envio_. Each
 * completion goes to enviado, which marks the row, records the send and calls enviaProxima for the
 * next file. Failures are logged in Memo1 and counted in falhas_ for the final message. A close
 * requested while a file is on its way waits until that file is done.
 */
#include "production/pacotes/TF_ImpressaoEtiquetaInternaGRF_Enviar.h"

#include "core/OperatorPrompts.h"
#include "core/Traducao.h"
#include "db/ConsultasNomeadas.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"
#include "ui/Texto.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelor::production {

namespace {

// The files of the packages under key 1, all checked.
const char* const kSqlGrfItem = R"(SELECT 1 SELECIONADO, G.ID_ARQUIVOS_GRF, G.NOME_ARQUIVO, lpad(' ', 254) STATUS,
       P.DESCRICAO DESCRICAO_PACOTE
  FROM ZELOR_PCP.ARQUIVOS_GRF G
  JOIN ZELOR_PCP.PACOTE_GRF P ON P.ID_PACOTE_GRF = G.ID_PACOTE_GRF
 WHERE P.ID_PACOTE_GRF IN (SELECT C.NUMERO FROM ZELOR.CLAUSULA_IN C WHERE C.CHAVE = 1)
 ORDER BY P.ID_PACOTE_GRF, G.ID_ARQUIVOS_GRF)";

// The file's content.
const char* const kSqlArqGRF = R"(SELECT ARQUIVO
  FROM ZELOR_PCP.ARQUIVOS_GRF
 WHERE ID_ARQUIVOS_GRF = CAST(:ID_ARQUIVOS_GRF AS numeric))";

// A file sent: who sent it, from which station, to which port.
const char* const kSqlRegistraEnvio = R"(INSERT INTO ZELOR_PCP.ARQUIVOS_GRF_IMPRESSAO
       (ID_ARQUIVOS_GRF_IMPRESSAO, ID_ARQUIVOS_GRF, DESCRICAO_PACOTE, NOME_ARQUIVO, DATA_IMPRESSAO,
        USUARIO_IMPRESSAO, ESTACAO_TRABALHO, PORTA_IMPRESSAO)
VALUES (nextval('zelor_pcp.sq_arquivos_grf_impressao'), CAST(:ID_ARQUIVOS_GRF AS numeric), :DESCRICAO_PACOTE,
        :NOME_ARQUIVO, localtimestamp(0), :USUARIO_IMPRESSAO, :ESTACAO_TRABALHO, :PORTA_IMPRESSAO))";

using ui::texto;

// Named so that the checks over every statement of the station find them.
const db::ConsultasNomeadas kConsultas("pacotes/TF_ImpressaoEtiquetaInternaGRF_Enviar", {
    {"kSqlGrfItem", kSqlGrfItem},
    {"kSqlArqGRF", kSqlArqGRF},
    {"kSqlRegistraEnvio", kSqlRegistraEnvio}});

}  // namespace

// The concluido connection is the only way a sequence goes on past its first file, so without it
// nothing after that file would be sent.
TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget* parent) : ui::TF_Single_Form5(parent)
{
    setObjectName("F_ImpressaoEtiquetaInternaGRF_Enviar");
    setWindowTitle(texto("Selecionar Arquivos"));
    B_Enviar = addToolButton(texto("&Enviar"), texto("Envia .GRF para a Impressora"));
    B_Enviar->setObjectName("B_Enviar");
    connect(B_Enviar, &QToolButton::clicked, this, [this] { ui::guarded([&] { B_EnviarClick(); }); });
    connect(&envio_, &labels::EnvioPorta::concluido, this, [this](labels::EnvioPorta::Resultado resultado, const QString& erro) {
        ui::guarded([&] { enviado(resultado, erro); });
    });
    grade = new QTableWidget(0, 5, this);
    grade->setObjectName("grade");
    grade->setHorizontalHeaderLabels({QString(), texto("Arquivo GRF"), texto("ID"), texto("Pacote"), texto("Status")});
    grade->horizontalHeader()->setStretchLastSection(true);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    corpo->addWidget(grade, 2);
    corpo->addWidget(Memo1, 1);
    Q_GrfItem.setSql(kSqlGrfItem);
    resize(700, 450);
}

// Every row starts checked because the query sets SELECIONADO to 1. STATUS arrives padded with
// spaces and is trimmed to empty. Returns false when the query finds no file.
bool TF_ImpressaoEtiquetaInternaGRF_Enviar::abreArquivos()
{
    Q_GrfItem.open();
    grade->setRowCount(Q_GrfItem.rowCount());
    for (int r = 0; r < Q_GrfItem.rowCount(); ++r) {
        const auto& linha = Q_GrfItem.result();
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        marca->setCheckState(linha.value(r, "SELECIONADO").toInteger() == 1 ? Qt::Checked : Qt::Unchecked);
        grade->setItem(r, SELECIONADO, marca);
        grade->setItem(r, NOME_ARQUIVO, new QTableWidgetItem(ui::toQString(linha.value(r, "NOME_ARQUIVO"))));
        grade->setItem(r, ID_ARQUIVOS_GRF, new QTableWidgetItem(ui::toQString(linha.value(r, "ID_ARQUIVOS_GRF"))));
        grade->setItem(r, DESCRICAO_PACOTE, new QTableWidgetItem(ui::toQString(linha.value(r, "DESCRICAO_PACOTE"))));
        grade->setItem(r, STATUS, new QTableWidgetItem(ui::toQString(linha.value(r, "STATUS")).trimmed()));
    }
    return !Q_GrfItem.isEmpty();
}

// A missing row and an empty ARQUIVO both throw with the file's name, so enviaProxima marks that
// row as failed and moves on to the next.
std::string TF_ImpressaoEtiquetaInternaGRF_Enviar::conteudo(double idArquivo, const QString& nomeArquivo)
{
    db::Query arquivo;
    arquivo.setSql(kSqlArqGRF);
    arquivo.setFloat("ID_ARQUIVOS_GRF", idArquivo);
    arquivo.open();
    std::string bytes = arquivo.isEmpty() ? std::string() : arquivo.field("ARQUIVO").toString();
    // A file without content is not sent: nothing would reach the printer.
    if (bytes.empty())
        throw std::runtime_error(zelor::tr("O arquivo %1 não tem conteúdo no banco de dados", {ui::toStd(nomeArquivo)}));
    return bytes;
}

// The record id comes from the database sequence and the time is taken in the database to the
// second. Any failure propagates to enviado, which reports the file as sent but not recorded.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::registraEnvio(double idArquivo, const QString& nomeArquivo,
                                                         const QString& descricaoPacote)
{
    db::Query registro;
    registro.setSql(kSqlRegistraEnvio);
    registro.setFloat("ID_ARQUIVOS_GRF", idArquivo);
    registro.setText("DESCRICAO_PACOTE", ui::toStd(descricaoPacote));
    registro.setText("NOME_ARQUIVO", ui::toStd(nomeArquivo));
    registro.setText("USUARIO_IMPRESSAO", QString::fromStdString(U_ZELOR::UsuarioBanco()).trimmed().toStdString());
    registro.setText("ESTACAO_TRABALHO", U_ZELOR::BuscaNomeTerminal());
    registro.setText("PORTA_IMPRESSAO", ui::toStd(sPorta));
    registro.execute();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::B_EnviarClick()
{
    // A click while enviando() is true is ignored, so a second sequence never starts on top of the
    // first.
    if (enviando()) return;
    Memo1->clear();
    bool algum = false;
    // Stops at the first checked row; if none is checked, only the warning is shown and the
    // counters stay untouched.
    for (int r = 0; r < grade->rowCount(); ++r) algum = algum || grade->item(r, SELECIONADO)->checkState() == Qt::Checked;
    if (!algum) {
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning, zelor::tr("É Necessário selecionar ao menos um arquivo!"),
                                     OperatorPrompts::BoxButtons::Ok);
        return;
    }
    // The counters restart for each sequence, and the button stays disabled until concluiEnvio or
    // the close path of enviado enables it again.
    falhas_ = 0;
    proximaLinha_ = 0;
    B_Enviar->setEnabled(false);
    enviaProxima();
}

// Each call adds one to falhas_, which turns the final message into a warning.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::falhou(int linha, const QString& linhaLog)
{
    Memo1->appendPlainText(linhaLog);
    grade->item(linha, STATUS)->setText(texto("Falhou"));
    ++falhas_;
}

// Resumes at proximaLinha_ and skips unchecked rows. It starts at most one send and returns; when
// no checked row remains it finishes the sequence.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::enviaProxima()
{
    for (; proximaLinha_ < grade->rowCount(); ++proximaLinha_) {
        const int r = proximaLinha_;
        if (grade->item(r, SELECIONADO)->checkState() != Qt::Checked) continue;
        const QString nome = grade->item(r, NOME_ARQUIVO)->text();
        // With port GENERIC, each checked file shows its own error box and fails, so three checked
        // files give three boxes.
        if (sPorta.compare("GENERIC", Qt::CaseInsensitive) == 0) {
            const std::string erro = zelor::tr("Porta inválida! (%1)", {ui::toStd(sPorta)});
            operatorPrompts().messageBox(OperatorPrompts::BoxKind::Error, erro, OperatorPrompts::BoxButtons::Ok);
            falhou(r, texto("FALHA: %1. Arquivo %2", {erro, ui::toStd(nome)}));
            continue;
        }
        std::string bytes;
        try {
            bytes = conteudo(grade->item(r, ID_ARQUIVOS_GRF)->text().toDouble(), nome);
        } catch (const std::exception& erro) {
            falhou(r, texto("FALHA: %1. Arquivo %2", {erro.what(), ui::toStd(nome)}));
            continue;
        }
        linhaEmEnvio_ = r;
        // Advanced before the send, so that when enviado calls enviaProxima it starts at the
        // following row and never resends this one.
        ++proximaLinha_;
        // PRN is the printer's own text channel here, as TSPRN is.
        envio_.envia(std::move(bytes), sPorta == "PRN" ? std::string("TSPRN") : ui::toStd(sPorta));
        return;
    }
    concluiEnvio();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::enviado(labels::EnvioPorta::Resultado resultado, const QString& erro)
{
    using Resultado = labels::EnvioPorta::Resultado;
    const int r = linhaEmEnvio_;
    // Reset before the row is handled: from here on no file is on its way.
    linhaEmEnvio_ = -1;
    const QString nome = grade->item(r, NOME_ARQUIVO)->text();
    // NaoEntregue is logged as access denied, while Falhou carries the error text from envio_.
    if (resultado == Resultado::NaoEntregue) {
        falhou(r, texto("FALHA: Acesso Negado. Arquivo %1", {ui::toStd(nome)}));
    } else if (resultado == Resultado::Falhou) {
        falhou(r, texto("FALHA: %1. Arquivo %2", {ui::toStd(erro), ui::toStd(nome)}));
    } else {
        // The file is at the printer: it is not sent again, whatever becomes of its record.
        grade->item(r, SELECIONADO)->setCheckState(Qt::Unchecked);
        try {
            registraEnvio(grade->item(r, ID_ARQUIVOS_GRF)->text().toDouble(), nome, grade->item(r, DESCRICAO_PACOTE)->text());
            Memo1->appendPlainText(texto("SUCESSO: Arquivo %1 OK!", {ui::toStd(nome)}));
            grade->item(r, STATUS)->setText(texto("Enviado com sucesso!"));
        } catch (const std::exception& falha) {
            qWarning("Arquivo GRF %s enviado e não registrado: %s", qPrintable(nome), falha.what());
            Memo1->appendPlainText(texto("ENVIADO: Arquivo %1 enviado à impressora, mas o registro do envio falhou: %2",
                                         {ui::toStd(nome), falha.what()}));
            grade->item(r, STATUS)->setText(texto("Enviado; registro do envio não gravado"));
            // A file sent but not recorded still counts as a failure, so the final message asks
            // the operator to check.
            ++falhas_;
        }
    }
    // The close request is carried out once this file's outcome is shown; concluiEnvio and its
    // summary box do not run.
    if (fechaAoTerminar_) {
        // The operator asked to close while this file was on its way: the rest stays unsent.
        B_Enviar->setEnabled(true);
        fechaAoTerminar_ = false;
        TF_Single_Form5::done(resultadoFechamento_);
        return;
    }
    enviaProxima();
}

// The summary box is chosen by falhas_: a warning when any row failed or was not recorded,
// otherwise an information box.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::concluiEnvio()
{
    B_Enviar->setEnabled(true);
    grade->setCurrentCell(0, 0);
    if (falhas_ > 0)
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Warning,
                                     zelor::tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"),
                                     OperatorPrompts::BoxButtons::Ok);
    else
        operatorPrompts().messageBox(OperatorPrompts::BoxKind::Information, zelor::tr("Procedimento de Envio concluído!"),
                                     OperatorPrompts::BoxButtons::Ok);
}

// With nothing on its way the form closes at once. Otherwise the close is put off: the wait
// message appears only on the first request, the latest result is kept, and enviado closes the
// form when the current file finishes.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::done(int resultado)
{
    if (!enviando()) {
        TF_Single_Form5::done(resultado);
        return;
    }
    if (!fechaAoTerminar_)
        Memo1->appendPlainText(texto("Aguarde: o arquivo %1 ainda está sendo enviado. A tela fecha quando o envio terminar.",
                                     {ui::toStd(grade->item(linhaEmEnvio_, NOME_ARQUIVO)->text())}));
    fechaAoTerminar_ = true;
    resultadoFechamento_ = resultado;
}

}  // namespace zelor::production
