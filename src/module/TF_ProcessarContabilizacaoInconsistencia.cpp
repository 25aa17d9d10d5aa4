/*
 * Lists the accounting inconsistencies recorded by the online posting and prints them. The
 * constructor builds the print button, the read-only six-column grid and the company and period
 * used in the printed heading. reabreInconsistencias fills linhas_ from the database and then the
 * grid from linhas_. RelatorioHtml and B_ImprimeClick read only linhas_, so the printed list shows
 * what the last reopening loaded and is empty before the first one.
 */
#include "module/TF_ProcessarContabilizacaoInconsistencia.h"

#include "core/PastaPrivada.h"
#include "core/Traducao.h"

#include "core/FormatSettings.h"
#include "db/Query.h"
#include "db/U_ZELOR.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QAbstractTextDocumentLayout>
#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace zelor::module {

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : ui::TF_Single_Form5(parent)
{
    setObjectName("F_ProcessarContabilizacaoInconsistencia");
    setWindowTitle(tr("Inconsistências Contábeis"));
    resize(885, 420);
    B_Imprime = addToolButton(tr("&Imprime"), {});
    B_Imprime->setObjectName("B_Imprime");
    // A non-empty path means no printer was found and the list went to a PDF, so the operator is
    // told where it is; a list sent to a printer gives no message.
    connect(B_Imprime, &QToolButton::clicked, this, [this] {
        ui::guarded([this] {
            const QString pdf = B_ImprimeClick();
            if (!pdf.isEmpty())
                QMessageBox::information(this, windowTitle(),
                                         tr("Nenhuma impressora instalada. A relação foi gravada em %1").arg(pdf));
        });
    });

    grid = new QTableWidget(this);
    grid->setObjectName("grid");
    grid->setColumnCount(6);
    grid->setHorizontalHeaderLabels({tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    corpo->addWidget(grid);

    // Company and period of the list: the current company, today to today.
    const db::Variant empresa = U_ZELOR::EmpresaAtual();
    // A null current company is read as company 0.
    sEmpresaContabil = QString::fromStdString(U_ZELOR::NomeEmpresa(empresa.toDouble().value_or(0)));
    const QString hoje = QString::fromStdString(DateToStr(U_ZELOR::DataServidor()));
    // Both ends of the period are the server's date, not the workstation's.
    sPeriodoContabil = hoje + " a " + hoje;
}

int TF_ProcessarContabilizacaoInconsistencia::reabreInconsistencias()
{
    db::Query q;
    // The grid shows descricao, the error text cut to its first 250 characters, while the full
    // descricao_erro is kept for the printed list.
    q.setSql({"SELECT i.*, substr(i.descricao_erro, 1, 250) AS descricao",
              "  FROM zelor_fis.inconsistencia_contabilizacao i", " ORDER BY i.data, i.especie"});
    q.open();
    // Cleared first, so that each reopening replaces the earlier rows instead of adding to them.
    linhas_.clear();
    for (; !q.eof(); q.next()) {
        const auto data = q.field("data").toDateTime();
        // A null date gives an empty cell.
        linhas_.append({ui::toQString(q.field("codigo_empresa")),
                        data ? QString::fromStdString(DateToStr(*data)) : QString(), ui::toQString(q.field("chave")),
                        ui::toQString(q.field("especie")), ui::toQString(q.field("documento")),
                        ui::toQString(q.field("descricao")), ui::toQString(q.field("descricao_erro"))});
    }
    grid->setRowCount(static_cast<int>(linhas_.size()));
    for (int r = 0; r < linhas_.size(); ++r) {
        const Linha& l = linhas_[r];
        const QStringList cells{l.empresa, l.data, l.chave, l.especie, l.documento, l.descricao};
        for (int c = 0; c < cells.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    return static_cast<int>(linhas_.size());
}

QString TF_ProcessarContabilizacaoInconsistencia::RelatorioHtml() const
{
    QString html = "<html><body style='font-family: sans-serif; font-size: 9pt'>";
    // Headings and data are all HTML-escaped, so characters such as < or & in an error message
    // print as written and do not break the table.
    html += "<h3 align='center'>" + tr("Relação Inconsistências Contabilização").toHtmlEscaped() + "</h3>";
    html += "<p>" + tr("Empresa:").toHtmlEscaped() + " " + sEmpresaContabil.toHtmlEscaped() + "&nbsp;&nbsp;&nbsp;" +
            tr("Período:").toHtmlEscaped() + " " + sPeriodoContabil.toHtmlEscaped() + "</p>";
    html += "<table width='100%' cellspacing='0' cellpadding='2' border='1'><tr>";
    for (const QString& head : {tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")})
        html += "<th align='left'>" + head.toHtmlEscaped() + "</th>";
    html += "</tr>";
    for (const Linha& l : linhas_) {
        html += "<tr>";
        // The sixth column prints the full error text, not the cut descricao that the grid shows.
        for (const QString& cell : {l.empresa, l.data, l.chave, l.especie, l.documento, l.descricaoErro})
            html += "<td valign='top'>" + cell.toHtmlEscaped() + "</td>";
        html += "</tr>";
    }
    return html + "</table></body></html>";
}

QString TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QString pdf;
    // With no printer installed, the output goes to a PDF in the private ZELOR folder, named after
    // the current date and time to the second; it throws when that folder cannot be had.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const std::optional<std::filesystem::path> pasta = PastaPrivada("ZELOR");
        if (!pasta)
            throw std::runtime_error(
                zelor::tr("Não foi possível criar o arquivo de impressão em %1.", {CaminhoPastaPrivada("ZELOR").string()}));
        pdf = QDir(QString::fromStdString(pasta->string())).filePath("inconsistencias_" + QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss") + ".pdf");
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    QTextDocument document;
    document.setHtml(RelatorioHtml());
    QPainter painter;
    // A painter that cannot start on the printer or file ends the print with an exception.
    if (!painter.begin(&printer)) throw std::runtime_error(tr("Não foi possível iniciar a impressão.").toStdString());

    // Body pages with a footer of issue date and page number.
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    // The footer band is a third of an inch in device pixels: at 1200 dpi, 400 pixels are taken
    // from the bottom of each page.
    const qreal footer = printer.resolution() / 3.0;
    document.setPageSize(QSizeF(page.width(), page.height() - footer));
    const QString emissao = tr("Emissão:") + " " + QDate::currentDate().toString("dd/MM/yyyy");
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) printer.newPage();
        painter.save();
        // Page p shows the slice of the document that starts at p times the body height: with a
        // body of 12600 pixels, the second page (p=1) draws document y 12600 to 25200. That slice
        // is shifted to the top of the sheet and clipped so that the next slice does not spill
        // onto it.
        painter.translate(0, -p * (page.height() - footer));
        const QRectF clip(0, p * (page.height() - footer), page.width(), page.height() - footer);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = clip;
        painter.setClipRect(clip);
        document.documentLayout()->draw(&painter, context);
        // Restored before the footer, so the footer is drawn in page coordinates without the shift
        // and the clip.
        painter.restore();
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignLeft | Qt::AlignVCenter, emissao);
        painter.drawText(QRectF(0, page.height() - footer, page.width(), footer), Qt::AlignRight | Qt::AlignVCenter,
                         tr("Pag.:") + " " + QString::number(p + 1));
    }
    painter.end();
    // Empty when the list went to a printer.
    return pdf;
}

}  // namespace zelor::module
