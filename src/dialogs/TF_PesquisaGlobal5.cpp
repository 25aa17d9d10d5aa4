/*
 * A search dialog: Open wraps a caller's SELECT as a subquery, shows its rows in a paged grid and
 * returns one column of the chosen row. The statement is held as lines_ with two marker lines: the
 * WHERE marker, followed by the search condition, and the ORDER BY marker, followed by the sort
 * clause. Localizar rewrites the span between the markers and ordenarPorColuna everything after
 * the second; each then calls reopen, which adds a tie-breaking order and hands the lines to the
 * PagedQueryModel. The typed value is bound as the parameter pesquisa, never spliced into the
 * text.
 */
#include "dialogs/TF_PesquisaGlobal5.h"

#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/Identifier.h"
#include "dialogs/PagedQueryModel.h"
#include "ui/Guarded.h"
#include "ui/VariantText.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace zelor::dialogs {

namespace {

// Busy pointer for the life of a search or a re-sort.
struct BusyCursor {
    // The destructor restores the pointer, so it returns to normal also when a search throws.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Same order as ComboBox2's items, so the combo's current index is read as a Comparison.
enum Comparison { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
// The first three comparisons use LIKE instead of an operator, so their entries are empty.
const char* const kOperators[] = {"", "", "", "=", "<", "<=", ">", ">=", "<>"};

bool isRowId(const std::string& name)
{
    // The comparison ignores case, so "rowid" and "RowId" match as well.
    return QString::fromStdString(name).toUpper() == "ROWID";
}

}  // namespace

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : QDialog(parent)
{
    setObjectName("F_PesquisaGlobal5");
    resize(720, 480);

    B_OK = new QPushButton;
    B_OK->setObjectName("B_OK");
    B_Cancela = new QPushButton;
    B_Cancela->setObjectName("B_Cancela");
    B_Localiza = new QPushButton;
    B_Localiza->setObjectName("B_Localiza");
    B_Localiza->setEnabled(false);
    // No button is auto-default, so Enter in the search field or the grid presses none of them.
    for (QPushButton* b : {B_OK, B_Cancela, B_Localiza}) b->setAutoDefault(false);
    auto* toolbar = new QHBoxLayout;
    toolbar->addWidget(B_OK);
    toolbar->addWidget(B_Cancela);
    toolbar->addWidget(B_Localiza);
    toolbar->addStretch();

    Panel1 = new QFrame;
    Panel1->setObjectName("Panel1");
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName("Word_Search");
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName("ComboBox2");
    // The operator symbols are set once here; retranslate fills in only the first three texts.
    ComboBox2->addItems({"", "", "", "=", "<", "<=", ">", ">=", "<>"});
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName("RadioMaiuscula");
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName("RadioMinuscula");
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName("RadioIdentico");
    auto* search = new QGridLayout(Panel1);
    search->addWidget(Word_Search, 0, 0, 1, 3);
    search->addWidget(ComboBox1, 1, 0);
    search->addWidget(ComboBox2, 1, 1);
    auto* cases = new QHBoxLayout;
    cases->addWidget(RadioMaiuscula);
    cases->addWidget(RadioMinuscula);
    cases->addWidget(RadioIdentico);
    search->addLayout(cases, 1, 2);

    model_ = new PagedQueryModel(std::string(db::kDataBase), 200, this);
    DBGrid1 = new QTableView;
    DBGrid1->setObjectName("DBGrid1");
    DBGrid1->setModel(model_);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // The filter lets Enter on the grid choose the current row.
    DBGrid1->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(toolbar);
    layout->addWidget(Panel1);
    layout->addWidget(DBGrid1, 1);

    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Cancela, &QPushButton::clicked, this, &QDialog::reject);
    // Searches and sorts run through ui::guarded, since reopen can throw db::DbError when the
    // server refuses the statement.
    connect(B_Localiza, &QPushButton::clicked, this, [this] { ui::guarded([this] { Localizar(); }); });
    connect(Word_Search, &QLineEdit::textChanged, this,
            [this](const QString& text) { B_Localiza->setEnabled(!text.isEmpty()); });
    connect(Word_Search, &QLineEdit::returnPressed, this, [this] {
        if (B_Localiza->isEnabled()) ui::guarded([this] { Localizar(); });
    });
    connect(DBGrid1, &QTableView::doubleClicked, this, [this] { B_OKClick(); });
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { ui::guarded([this, column] { ordenarPorColuna(column); }); });
    // A page that fails while scrolling is reported here; the grid keeps the rows it already has.
    connect(model_, &PagedQueryModel::fetchFailed, this, [this](const QString& message) {
        QMessageBox::warning(this, windowTitle(), message);
    });
    retranslate();
}

// The dialog is created with the module, before the language is chosen: its texts follow every
// change of language.
void TF_PesquisaGlobal5::retranslate()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    // Only the three LIKE entries have words; the operator entries keep their symbols.
    ComboBox2->setItemText(Iniciado, tr("Iniciado"));
    ComboBox2->setItemText(Finalizado, tr("Finalizado"));
    ComboBox2->setItemText(Contendo, tr("Contendo"));
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

TF_PesquisaGlobal5::~TF_PesquisaGlobal5() = default;

int TF_PesquisaGlobal5::markerLine(const char* marker) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i] == marker) return static_cast<int>(i);
    }
    return -1;
}

void TF_PesquisaGlobal5::hideRowIdColumns()
{
    const auto& names = model_->columnNames();
    // ROWID columns stay in the model, so resultField still counts them; only the grid hides them.
    for (std::size_t c = 0; c < names.size(); ++c) DBGrid1->setColumnHidden(static_cast<int>(c), isRowId(names[c]));
}

std::vector<std::string> TF_PesquisaGlobal5::linhasPaginadas() const
{
    // Every page is a statement of its own: the rows must be in one complete order, or pages
    // overlap and skip rows where the chosen column has ties. The statement declares no key, so
    // after the chosen column the whole row (every column, as its text) breaks the ties.
    static const std::string desempate = "CAST(ROW(q.*) AS text)";
    std::vector<std::string> lines = lines_;
    const int orderBy = markerLine(kOrderByMarker);
    // The ORDER BY line is always last, since prepare adds it last, Localizar inserts before the
    // marker and ordenarPorColuna rebuilds the tail; so ORDER BY "nome" becomes ORDER BY "nome",
    // CAST(ROW(q.*) AS text), and with no sort field, where the marker is the last line, a new
    // ORDER BY is added.
    if (orderBy >= 0 && orderBy + 1 < static_cast<int>(lines.size())) lines.back() += ", " + desempate;
    else lines.push_back("ORDER BY " + desempate);
    return lines;
}

void TF_PesquisaGlobal5::reopen()
{
    PagedQueryModel::Parameters parameters;
    // Only a search sets the value; without one the statement has no parameter to bind.
    if (searchValue_) parameters.emplace_back("pesquisa", db::Variant(*searchValue_));
    model_->setStatement(linhasPaginadas(), std::move(parameters));
    hideRowIdColumns();
    if (model_->rowCount() > 0) {
        // The cursor starts on the first visible column of row 0, skipping hidden ROWID columns.
        int first = 0;
        while (first < model_->columnCount() && DBGrid1->isColumnHidden(first)) ++first;
        DBGrid1->setCurrentIndex(model_->index(0, first < model_->columnCount() ? first : 0));
    }
}

void TF_PesquisaGlobal5::prepare(const QString& statement, const QString& orderField, pgStyle style,
                                 int defaultOperator, int defaultField)
{
    style_ = style;
    // Everything from the previous use is dropped before the new statement runs.
    result_ = {};
    searchValue_.reset();
    model_->clear();
    lines_.clear();
    // The alias q, given on the closing line below, lets the tie-break take ROW(q.*) and lets
    // search and sort name the statement's own columns.
    lines_.push_back("SELECT * FROM (");
    for (const QString& line : statement.split('\n')) {
        QString l = line;
        // Lines that end in CRLF lose the carriage return.
        if (l.endsWith('\r')) l.chop(1);
        lines_.push_back(ui::toStd(l));
    }
    lines_.push_back(") q");
    lines_.push_back(kWhereMarker);
    lines_.push_back(kOrderByMarker);
    if (!orderField.trimmed().isEmpty()) lines_.push_back("ORDER BY " + db::quotedIdentifier(ui::toStd(orderField.trimmed())));
    reopen();

    const bool words = style == pgStyle::pgWordSearch;
    Panel1->setVisible(words);
    B_Localiza->setVisible(words);
    if (words) {
        ComboBox1->clear();
        for (const auto& name : model_->columnNames()) ComboBox1->addItem(QString::fromStdString(name));
        // defaultField and defaultOperator are 1-based and the field index counts ROWID among the
        // columns; a value of 0 gives index -1, nothing selected.
        ComboBox1->setCurrentIndex(defaultField - 1);
        // The default column is chosen before ROWID leaves the list, as the callers count on.
        const int rowId = ComboBox1->findText("ROWID", Qt::MatchFixedString);
        if (rowId >= 0) ComboBox1->removeItem(rowId);
        ComboBox2->setCurrentIndex(defaultOperator - 1);
    }
}

db::Variant TF_PesquisaGlobal5::Open(const QString& statement, int resultField, const QString& orderField,
                                     pgStyle style, int defaultOperator, int defaultField)
{
    resultField_ = resultField;
    prepare(statement, orderField, style, defaultOperator, defaultField);
    const bool ok = exec() == QDialog::Accepted;
    // Any close other than OK gives an empty Variant, whatever result_ held.
    db::Variant result = ok ? result_ : db::Variant();
    // The pages are dropped on return, so the hidden dialog keeps no rows between uses.
    model_->clear();
    return result;
}

// A backslash typed by the operator is an ordinary character, as the operator's "%" and "_" stay
// wildcards: without ESCAPE '' the server would take it as an escape (and a trailing one fails).
constexpr const char* kLike = "LIKE :pesquisa ESCAPE ''";

void TF_PesquisaGlobal5::Localizar()
{
    // With no column chosen, or a marker gone, the search does nothing and the grid stays as it
    // was.
    if (markerLine(kWhereMarker) < 0 || markerLine(kOrderByMarker) < 0 || ComboBox1->currentIndex() < 0) return;
    BusyCursor busy;
    const int where = markerLine(kWhereMarker);
    const int orderBy = markerLine(kOrderByMarker);
    // Removes the WHERE marker and the previous condition; the marker goes back with the new
    // condition below.
    lines_.erase(lines_.begin() + where, lines_.begin() + orderBy);

    // A numeric or date column is compared as text.
    const std::string column = "CAST(" + db::quotedIdentifier(ui::toStd(ComboBox1->currentText())) + " AS text)";
    std::string expression = column;
    // Maiúsculas upper-cases both the column and the value, Minúsculas lower-cases both, Idêntico
    // compares them as typed.
    QString value = Word_Search->text().trimmed();
    if (RadioMaiuscula->isChecked()) {
        expression = "Upper(" + column + ")";
        value = value.toUpper();
    } else if (RadioMinuscula->isChecked()) {
        expression = "Lower(" + column + ")";
        value = value.toLower();
    }
    std::string predicate;
    std::string bound = ui::toStd(value);
    switch (ComboBox2->currentIndex()) {
    case Contendo:
        predicate = kLike;
        // With Contendo, Maiúsculas and the text "ab", the bound value is "%AB%", compared with
        // Upper(CAST(column AS text)).
        bound = "%" + bound + "%";
        break;
    case Iniciado:
        predicate = kLike;
        bound = bound + "%";
        break;
    case Finalizado:
        predicate = kLike;
        bound = "%" + bound;
        break;
    default:
        // clamp keeps the index inside kOperators; an operator box with nothing selected (-1)
        // gives "=".
        predicate = std::string(kOperators[std::clamp(ComboBox2->currentIndex(), int(Igual), int(Diferente))]) + " :pesquisa";
        break;
    }
    searchValue_ = bound;
    // The marker line goes back first, then the condition, both ahead of the ORDER BY marker.
    lines_.insert(lines_.begin() + where, {kWhereMarker, "WHERE " + expression + " " + predicate});
    reopen();

    // A search that finds exactly one row, with no page after it, is accepted at once.
    if (model_->rowCount() == 1 && !model_->canFetchMore({})) B_OKClick();
}

void TF_PesquisaGlobal5::ordenarPorColuna(int column)
{
    const auto& names = model_->columnNames();
    if (column < 0 || column >= static_cast<int>(names.size())) return;
    const int orderBy = markerLine(kOrderByMarker);
    if (orderBy < 0) return;
    BusyCursor busy;
    const std::string name = names[static_cast<std::size_t>(column)];
    // Everything from the ORDER BY marker on is replaced, dropping the previous sort.
    lines_.erase(lines_.begin() + orderBy, lines_.end());
    lines_.push_back(kOrderByMarker);
    lines_.push_back("ORDER BY " + db::quotedIdentifier(name));
    reopen();
}

void TF_PesquisaGlobal5::B_OKClick()
{
    const QModelIndex current = DBGrid1->currentIndex();
    // resultField_ is 1-based over the model's columns, hidden ones included; with no current row,
    // or a column out of range, the result is an empty Variant.
    result_ = current.isValid() ? model_->value(current.row(), resultField_ - 1) : db::Variant();
    accept();
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (style_ == pgStyle::pgWordSearch) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        // Without the search panel the grid takes the focus.
        DBGrid1->setFocus();
    }
}

void TF_PesquisaGlobal5::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F3) {
        if (B_Localiza->isVisible() && B_Localiza->isEnabled()) ui::guarded([this] { Localizar(); });
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // handled by the fields
    // Escape still reaches QDialog, which closes the dialog with reject.
    QDialog::keyPressEvent(event);
}

bool TF_PesquisaGlobal5::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter on the grid chooses the current row and is consumed before the grid sees it.
            B_OKClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace {
QPointer<TF_PesquisaGlobal5>& instance()
{
    static QPointer<TF_PesquisaGlobal5> dialog;
    return dialog;
}
}  // namespace

TF_PesquisaGlobal5* F_PesquisaGlobal5()
{
    // Null until criaPesquisaGlobal5 has run, and again after liberaPesquisaGlobal5.
    return instance().data();
}

void criaPesquisaGlobal5()
{
    // Created once and without a parent; a second call keeps the existing dialog.
    if (!instance()) instance() = new TF_PesquisaGlobal5;
}

void liberaPesquisaGlobal5()
{
    // Deleting the dialog clears the QPointer, so a repeated call deletes nothing.
    delete instance().data();
}

}  // namespace zelor::dialogs
