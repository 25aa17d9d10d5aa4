#pragma once

#include "db/Result.h"
#include "db/Variant.h"

#include <QAbstractTableModel>

#include <string>
#include <utility>
#include <vector>

namespace zelor::dialogs {

// Rows of a statement for a grid, read a page at a time as the grid scrolls: opening a large
// result reads only its first page, and memory follows what the operator has looked at, not the
// size of the result. Each page is its own statement (the statement followed by LIMIT/OFFSET), so
// no transaction or cursor holds the shared connection between pages; the statement must order
// its rows completely (no ties), or pages may overlap and skip rows.
class PagedQueryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using Parameters = std::vector<std::pair<std::string, db::Variant>>;

    explicit PagedQueryModel(std::string databaseName, int pageSize = 200, QObject* parent = nullptr);

    // Runs the statement (lines as given, parameters bound by name) and reads its first page.
    // Throws db::DbError when the server refuses it; the model is then empty.
    void setStatement(std::vector<std::string> lines, Parameters parameters);
    void clear();

    const std::vector<std::string>& columnNames() const { return columns_; }
    db::Variant::Type columnType(int column) const;
    db::Variant value(int row, int column) const;
    int pageSize() const { return pageSize_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // Reads the next page. A failure (the connection lost while scrolling) ends the paging and is
    // reported through fetchFailed: the grid keeps the rows it has.
    void fetchMore(const QModelIndex& parent) override;

signals:
    void fetchFailed(const QString& message);

private:
    db::Result fetchPage(long offset) const;

    std::string databaseName_;
    int pageSize_;
    std::vector<std::string> lines_;
    Parameters parameters_;
    std::vector<std::string> columns_;
    std::vector<db::Result> pages_;
    int rows_ = 0;
    bool more_ = false;
};

}  // namespace zelor::dialogs
