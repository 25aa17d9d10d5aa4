#pragma once

#include "db/Variant.h"

#include <memory>
#include <string>
#include <string_view>

struct pg_result;

namespace zelor::db {

// The rows of one statement. Column names are exactly as the server returned them (unquoted
// names in lower case); lookups by name ignore case. Numeric columns come back as floating
// numbers, integer columns as integers, dates and timestamps as date-times.
class Result {
public:
    Result() = default;
    explicit Result(pg_result* result);

    bool valid() const { return result_ != nullptr; }
    int rowCount() const;
    int columnCount() const;
    std::string columnName(int column) const;
    // Index of the column with that name (case ignored), -1 when there is none.
    int columnIndex(std::string_view name) const;
    Variant::Type columnType(int column) const;

    bool isNull(int row, int column) const;
    std::string_view text(int row, int column) const;
    Variant value(int row, int column) const;
    // Throws DbError naming the column when the result has no such column.
    Variant value(int row, std::string_view name) const;
    // Rows changed by an INSERT, UPDATE or DELETE.
    long affectedRows() const;

private:
    struct Clear {
        void operator()(pg_result* r) const;
    };
    std::shared_ptr<pg_result> result_;
};

}  // namespace zelor::db
