#pragma once

#include "db/Variant.h"

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace zelor::dialogs {

class PagedQueryModel;

// The generic pick-a-record dialog: shows the rows of any SELECT, filters them by one column with
// a chosen comparison, re-sorts them by a click on a column title, and returns one column of the
// chosen row. The statement it runs is kept as lines:
//   SELECT * FROM (
//   <the caller's statement>
//   ) q
//   /* Clausula WHERE */
//   [WHERE <column expression> <comparison> :pesquisa]
//   /* Clausula ORDER BY */
//   [ORDER BY "<column>"]
// Pages are read with the ordering completed by the whole row as a tie-breaker, so that paging
// is exact whatever the chosen column holds.
// The search text is always a bound parameter; column names are written exactly as the server
// returned them, in double quotes.
class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT
public:
    enum class pgStyle { pgSingle, pgWordSearch };

    static constexpr const char* kWhereMarker = "/* Clausula WHERE */";
    static constexpr const char* kOrderByMarker = "/* Clausula ORDER BY */";

    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    // Shows the dialog modally over the statement and gives the value of column resultField
    // (1-based) of the chosen row, or Null after Cancel. orderField, when not empty, is the
    // initial ordering; defaultOperator and defaultField are 1-based indexes into the comparison
    // list and into the column list.
    db::Variant Open(const QString& statement, int resultField, const QString& orderField, pgStyle style,
                     int defaultOperator, int defaultField);

    // The steps of Open before the dialog shows (also used by tests and benchmarks).
    void prepare(const QString& statement, const QString& orderField, pgStyle style, int defaultOperator,
                 int defaultField);
    // "&Localizar": filters by the chosen column, comparison and case option.
    void Localizar();
    // A click on a column title: orders by that column, keeping the filter.
    void ordenarPorColuna(int column);

    const std::vector<std::string>& sqlLines() const { return lines_; }
    PagedQueryModel* model() const { return model_; }

    QFrame* Panel1 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QComboBox* ComboBox1 = nullptr;  // columns
    QComboBox* ComboBox2 = nullptr;  // comparisons
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QTableView* DBGrid1 = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancela = nullptr;
    QPushButton* B_Localiza = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    // The statement as the pages run it: the dialog's lines with the complete ordering.
    std::vector<std::string> linhasPaginadas() const;
    void reopen();
    void hideRowIdColumns();
    int markerLine(const char* marker) const;
    void B_OKClick();

    PagedQueryModel* model_ = nullptr;
    std::vector<std::string> lines_;
    std::optional<std::string> searchValue_;
    pgStyle style_ = pgStyle::pgWordSearch;
    int resultField_ = 1;
    db::Variant result_;
};

// The module-wide instance, created with the module's other objects and released by LibExit.
TF_PesquisaGlobal5* F_PesquisaGlobal5();
void criaPesquisaGlobal5();
void liberaPesquisaGlobal5();

}  // namespace zelor::dialogs
