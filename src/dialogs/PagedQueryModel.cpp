/*
 * Serves a statement's rows to a grid one page at a time. setStatement stores the lines and
 * parameters and reads page 0; the view then asks canFetchMore and calls fetchMore as it scrolls,
 * and each fetchMore reruns the same statement with the next LIMIT/OFFSET and appends that result
 * to pages_. rows_ counts only the rows the view has been told of, and more_ records whether the
 * last read found a row beyond its page. value finds a row's page by dividing by pageSize_.
 */
#include "dialogs/PagedQueryModel.h"

#include "db/DbError.h"
#include "db/Query.h"
#include "ui/VariantText.h"

namespace zelor::dialogs {

PagedQueryModel::PagedQueryModel(std::string databaseName, int pageSize, QObject* parent)
    : QAbstractTableModel(parent), databaseName_(std::move(databaseName)), pageSize_(pageSize)
{
}

db::Result PagedQueryModel::fetchPage(long offset) const
{
    db::Query q(databaseName_);
    // The copy keeps lines_ free of the paging clause, so each read adds exactly one; with
    // pageSize_ 200 and offset 400 the copy ends in "LIMIT 201 OFFSET 400".
    auto lines = lines_;
    // One row more than a page tells whether another page follows.
    lines.push_back("LIMIT " + std::to_string(pageSize_ + 1) + " OFFSET " + std::to_string(offset));
    q.setSql(std::move(lines));
    for (const auto& [name, value] : parameters_) q.bind(name, value);
    return q.open();
}

void PagedQueryModel::setStatement(std::vector<std::string> lines, Parameters parameters)
{
    // The old state is dropped inside the reset, so if the first read throws the view still sees
    // an empty model.
    beginResetModel();
    lines_ = std::move(lines);
    parameters_ = std::move(parameters);
    pages_.clear();
    columns_.clear();
    rows_ = 0;
    more_ = false;
    try {
        db::Result first = fetchPage(0);
        for (int c = 0; c < first.columnCount(); ++c) columns_.push_back(first.columnName(c));
        // A first read of 201 rows with a page of 200 sets more_ and shows 200; the surplus row is
        // read again as the first row of the next page.
        more_ = first.rowCount() > pageSize_;
        rows_ = std::min(first.rowCount(), pageSize_);
        pages_.push_back(std::move(first));
    } catch (...) {
        endResetModel();
        throw;
    }
    endResetModel();
}

void PagedQueryModel::clear()
{
    beginResetModel();
    lines_.clear();
    parameters_.clear();
    pages_.clear();
    columns_.clear();
    rows_ = 0;
    more_ = false;
    endResetModel();
}

db::Variant::Type PagedQueryModel::columnType(int column) const
{
    // Types come from the first page only; before any statement every column counts as text.
    return pages_.empty() ? db::Variant::Type::Text : pages_.front().columnType(column);
}

db::Variant PagedQueryModel::value(int row, int column) const
{
    if (row < 0 || row >= rows_ || column < 0 || column >= static_cast<int>(columns_.size())) return {};
    // Each page contributes at most pageSize_ rows, so with 200 per page row 450 is row 50 of the
    // third page; the surplus row a page may carry is never reached.
    return pages_[static_cast<std::size_t>(row / pageSize_)].value(row % pageSize_, column);
}

int PagedQueryModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_;
}

int PagedQueryModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant PagedQueryModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (role == Qt::DisplayRole) return ui::toQString(value(index.row(), index.column()));
    if (role == Qt::TextAlignmentRole) {
        const auto type = columnType(index.column());
        const bool number = type == db::Variant::Type::Integer || type == db::Variant::Type::Floating ||
                            type == db::Variant::Type::Currency;
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    return {};
}

QVariant PagedQueryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal && section >= 0 && section < static_cast<int>(columns_.size()))
        return QString::fromStdString(columns_[static_cast<std::size_t>(section)]);
    // Row headers number the rows from 1.
    if (orientation == Qt::Vertical) return section + 1;
    return {};
}

bool PagedQueryModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && more_;
}

void PagedQueryModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || !more_) return;
    db::Result next;
    try {
        // The offset is the number of pages already held times pageSize_, which holds because
        // every page before the last one read contributed exactly pageSize_ rows.
        next = fetchPage(static_cast<long>(pages_.size()) * pageSize_);
    } catch (const db::DbError& e) {
        // Clearing more_ stops the view from asking again after a failure; only db::DbError is
        // caught here, anything else propagates.
        more_ = false;
        emit fetchFailed(QString::fromStdString(e.what()));
        return;
    }
    const int fresh = std::min(next.rowCount(), pageSize_);
    more_ = next.rowCount() > pageSize_;
    // An empty next page only ends the paging; no row insertion is announced.
    if (fresh == 0) return;
    beginInsertRows({}, rows_, rows_ + fresh - 1);
    pages_.push_back(std::move(next));
    rows_ += fresh;
    endInsertRows();
}

}  // namespace zelor::dialogs
