// Responsiveness of the search dialog over a large result.
//
// Opens the dialog over SELECT of a 100,000-row product table (code, description, barcode) and
// measures the time to the first paint of the grid and to a filtered re-open (a search), as
// medians over repeated runs, and the memory the open dialog holds for a 10,000-row and a
// 100,000-row result. Needs the cluster prepared by scripts/bench.sh.
#include "ArgumentosBench.h"
#include "db/ConnectionRegistry.h"
#include "dialogs/PagedQueryModel.h"
#include "dialogs/TF_PesquisaGlobal5.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

using zelor::dialogs::TF_PesquisaGlobal5;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

const char* kStatement =
    "SELECT codigo \"Código\", descricao \"Descrição\", codigo_barra \"Código de Barra\" FROM bench_produto";

void paint(TF_PesquisaGlobal5& dialog)
{
    dialog.show();
    (void)dialog.DBGrid1->viewport()->grab();
}

}  // namespace

int main(int argc, char** argv)
{
    if (const auto saida = zelor::bench::leArgumentos(argc, argv, "bench_search_dialog", "[RODADAS]", "Resposta do diálogo de pesquisa sobre um resultado grande: primeira pintura, nova pesquisa e memória.\nBanco: PGHOST/PGPORT e ZELOR_BENCH_DB (scripts/bench.sh).", 1)) return *saida;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 30;
    const QByteArray db = qEnvironmentVariableIsEmpty("ZELOR_BENCH_DB") ? "zelor_bench" : qgetenv("ZELOR_BENCH_DB");
    zelor::db::connections().add(zelor::db::kDataBase,
                                 zelor::db::Connection::open("dbname=" + db.toStdString() + " user=OPERADOR1 password=senha1"));

    TF_PesquisaGlobal5 dialog;
    dialog.resize(900, 600);
    paint(dialog);  // warm-up: fonts, styles, first statement
    dialog.hide();

    std::vector<double> firstPaint, filtered;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        dialog.prepare(kStatement, "", TF_PesquisaGlobal5::pgStyle::pgWordSearch, 3, 2);
        paint(dialog);
        firstPaint.push_back(t.nsecsElapsed() / 1e6);

        dialog.ComboBox1->setCurrentText("Descrição");
        dialog.ComboBox2->setCurrentIndex(2);  // Contendo
        dialog.Word_Search->setText(i % 2 ? "99" : "bovino");
        t.restart();
        dialog.Localizar();
        paint(dialog);
        filtered.push_back(t.nsecsElapsed() / 1e6);
        dialog.hide();
    }

    const long before = residentKiB();
    dialog.prepare(QString(kStatement) + " WHERE codigo <= 10000", "", TF_PesquisaGlobal5::pgStyle::pgWordSearch, 3, 2);
    paint(dialog);
    const long small = residentKiB() - before;
    dialog.prepare(kStatement, "", TF_PesquisaGlobal5::pgStyle::pgWordSearch, 3, 2);
    paint(dialog);
    const long large = residentKiB() - before;

    std::printf("runs                          %d\n", runs);
    std::printf("first paint, median           %.1f ms\n", median(firstPaint));
    std::printf("filtered re-open, median      %.1f ms\n", median(filtered));
    std::printf("rows held after open          %d of 100000\n", dialog.model()->rowCount());
    std::printf("memory for 10,000-row result  %ld KiB\n", small);
    std::printf("memory for 100,000-row result %ld KiB\n", large);
    return 0;
}
