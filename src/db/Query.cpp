/*
 * Holds a statement as lines of SQL with :name parameters, parses it lazily into server text and
 * parameter names, and keeps one value slot per name. Any SQL change closes the result and drops
 * the parse and all values. bind and parameterNames trigger the parse. open and execute go through
 * run, which turns every value into text and executes on the connection. field reads the current
 * row of the kept result.
 */
#include "db/Query.h"

#include "db/ConnectionRegistry.h"
#include "db/DbError.h"
#include "db/ParameterText.h"

namespace zelor::db {

Query::Query(std::string_view databaseName) : databaseName_(databaseName) {}

Query::Query(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

void Query::setSql(std::vector<std::string> lines)
{
    // Closing first means rows from the old SQL never outlive a change of SQL.
    close();
    lines_ = std::move(lines);
    parsed_.reset();
    values_.clear();
}

void Query::setSql(std::initializer_list<std::string_view> lines)
{
    setSql(std::vector<std::string>(lines.begin(), lines.end()));
}

void Query::setSql(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "<=" keeps a final empty line: "a\nb\n" gives "a", "b", "" and empty text gives one empty
    // line.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Drops the carriage return of CRLF line ends.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        start = end + 1;
    }
    setSql(std::move(lines));
}

// Goes through setSql, so every value bound so far is dropped and must be bound again.
void Query::addLine(std::string_view line)
{
    auto lines = lines_;
    lines.emplace_back(line);
    setSql(std::move(lines));
}

std::string Query::sqlText() const
{
    std::string text;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i) text += '\n';
        text += lines_[i];
    }
    return text;
}

void Query::parseIfNeeded()
{
    if (parsed_) return;
    parsed_ = parseSqlParameters(sqlText());
    // Every slot starts unbound, distinct from a slot bound to null.
    values_.assign(parsed_->names.size(), std::nullopt);
}

const std::vector<std::string>& Query::parameterNames()
{
    parseIfNeeded();
    return parsed_->names;
}

bool Query::hasParameter(std::string_view name)
{
    for (const auto& n : parameterNames()) {
        if (sameName(n, name)) return true;
    }
    return false;
}

void Query::bind(std::string_view name, const Variant& value)
{
    parseIfNeeded();
    // The first parameter whose name matches takes the value; each name appears once in names.
    for (std::size_t i = 0; i < parsed_->names.size(); ++i) {
        if (sameName(parsed_->names[i], name)) {
            values_[i] = value;
            return;
        }
    }
    throw DbError("Parâmetro '" + std::string(name) + "' não existe na consulta.", {}, {}, sqlText());
}

std::shared_ptr<Connection> Query::connection() const
{
    // A query built on a connection always uses it; a named one asks the registry on every call.
    return connection_ ? connection_ : connections().get(databaseName_);
}

Result Query::run()
{
    parseIfNeeded();
    std::vector<std::optional<std::string>> texts;
    texts.reserve(values_.size());
    for (std::size_t i = 0; i < values_.size(); ++i) {
        // An unbound parameter is refused; null must be bound explicitly with setNull.
        if (!values_[i]) {
            throw DbError("Parâmetro '" + parsed_->names[i] + "' sem valor.", {}, {}, sqlText());
        }
        auto text = parameterText(*values_[i]);
        // Text missing for a non-null value means a non-finite floating number.
        if (!text && !values_[i]->isNull()) {
            throw DbError("Valor inválido para o parâmetro '" + parsed_->names[i] + "'.", {}, {}, sqlText());
        }
        texts.push_back(std::move(text));
    }
    auto c = connection();
    try {
        // Runs the parsed text, whose parameters are in the same order as names and texts.
        return c->execute(parsed_->text, texts);
    } catch (const DbError& e) {
        // Keep the statement as written (with :names) for the technical information.
        throw DbError(e.what(), e.sqlState(), e.serverText(), sqlText());
    }
}

const Result& Query::open()
{
    close();
    // close() ran first, so if run throws, the query stays closed with an empty result.
    result_ = run();
    open_ = true;
    row_ = 0;
    return result_;
}

long Query::execute()
{
    close();
    // Any open rows are discarded even though execute keeps none.
    return run().affectedRows();
}

void Query::close()
{
    result_ = Result();
    open_ = false;
    row_ = 0;
}

Variant Query::field(std::string_view name) const
{
    // A closed query has no rows, so reading one is refused before the row check.
    if (!open_) throw DbError("Consulta fechada: campo '" + std::string(name) + "' indisponível.");
    if (eof()) throw DbError("Consulta sem registro atual: campo '" + std::string(name) + "' indisponível.");
    return result_.value(row_, name);
}

}  // namespace zelor::db
