#pragma once

#include "db/Connection.h"
#include "db/Result.h"
#include "db/SqlParameters.h"
#include "db/Variant.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelor::db {

// A statement on a named database (or a given connection) whose SQL is a list of lines with
// :name parameters. Changing the SQL drops the parameter values; every parameter must be bound
// (to a value or explicitly to null) before the statement runs. Values are always sent bound,
// never spliced into the text.
//
// After open() the query is positioned on its first row; first(), next() and eof() move over
// the rows and field() reads the current row's columns by name.
class Query {
public:
    explicit Query(std::string_view databaseName = "Data_Base");
    explicit Query(std::shared_ptr<Connection> connection);

    void setSql(std::vector<std::string> lines);
    void setSql(std::initializer_list<std::string_view> lines);
    void setSql(std::string_view text);  // split at line breaks
    void addLine(std::string_view line);
    const std::vector<std::string>& sqlLines() const { return lines_; }
    std::string sqlText() const;  // the lines joined with "\n"

    // Parameters of the current SQL, in order of first use, as written.
    const std::vector<std::string>& parameterNames();
    bool hasParameter(std::string_view name);

    // Typed binding. The name must be a parameter of the SQL (case ignored).
    void bind(std::string_view name, const Variant& value);
    void setText(std::string_view name, std::string_view value) { bind(name, Variant(value)); }
    void setInteger(std::string_view name, std::int64_t value) { bind(name, Variant(static_cast<long long>(value))); }
    void setFloat(std::string_view name, double value) { bind(name, Variant(value)); }
    void setDateTime(std::string_view name, const DateTime& value) { bind(name, Variant(value)); }
    void setNull(std::string_view name) { bind(name, Variant()); }

    // Runs the statement and keeps its rows; the query is on the first row.
    const Result& open();
    // Runs a statement that returns no rows to keep; gives the rows it changed.
    long execute();
    void close();

    bool isOpen() const { return open_; }
    const Result& result() const { return result_; }
    int rowCount() const { return result_.rowCount(); }
    bool isEmpty() const { return result_.rowCount() == 0; }

    void first() { row_ = 0; }
    void setRow(int row) { row_ = row; }
    void next() { ++row_; }
    bool eof() const { return row_ >= result_.rowCount(); }
    int row() const { return row_; }
    // Value of a column of the current row (case ignored); throws naming a missing column.
    Variant field(std::string_view name) const;
    bool hasField(std::string_view name) const { return result_.columnIndex(name) >= 0; }

    // The connection the query runs on (the named one, opened by its connector when needed).
    std::shared_ptr<Connection> connection() const;

private:
    void parseIfNeeded();
    Result run();

    std::string databaseName_;
    std::shared_ptr<Connection> connection_;
    std::vector<std::string> lines_;
    std::optional<ParsedSql> parsed_;
    std::vector<std::optional<Variant>> values_;  // one per parameter; nullopt = not bound
    Result result_;
    bool open_ = false;
    int row_ = 0;
};

}  // namespace zelor::db
