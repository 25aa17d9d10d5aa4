/*
 * Wraps one libpq result in a shared_ptr whose deleter calls PQclear, so copies share the rows and
 * the last copy frees them. A default Result holds no pointer and reports zero rows and columns.
 * value checks bounds, then turns a cell's text into a Variant by the column's type OID through
 * typeOf. Text that does not parse for its type comes back as text.
 */
#include "db/Result.h"

#include "db/DbError.h"
#include "db/ParameterText.h"
#include "db/SqlParameters.h"

#include <libpq-fe.h>

#include <charconv>
#include <cstdlib>

namespace zelor::db {

namespace {

// Type OIDs of the built-in types (fixed in the server's catalogue).
constexpr Oid kBool = 16;
constexpr Oid kInt8 = 20;
constexpr Oid kInt2 = 21;
constexpr Oid kInt4 = 23;
constexpr Oid kOid = 26;
constexpr Oid kFloat4 = 700;
constexpr Oid kFloat8 = 701;
constexpr Oid kMoney = 790;
constexpr Oid kDate = 1082;
constexpr Oid kTimestamp = 1114;
constexpr Oid kTimestampTz = 1184;
constexpr Oid kNumeric = 1700;

// Any OID not listed, including arrays and user types, comes back as Text.
Variant::Type typeOf(Oid oid)
{
    switch (oid) {
    case kBool: return Variant::Type::Boolean;
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return Variant::Type::Integer;
    case kFloat4:
    case kFloat8:
    // Numeric values are parsed into a double.
    case kNumeric: return Variant::Type::Floating;
    case kMoney: return Variant::Type::Currency;
    case kDate:
    case kTimestamp:
    case kTimestampTz: return Variant::Type::DateTime;
    default: return Variant::Type::Text;
    }
}

}  // namespace

void Result::Clear::operator()(pg_result* r) const
{
    PQclear(r);
}

Result::Result(pg_result* result) : result_(result, Clear{}) {}

// Without a result the counts are 0, so a default Result reads as empty.
int Result::rowCount() const
{
    return result_ ? PQntuples(result_.get()) : 0;
}

int Result::columnCount() const
{
    return result_ ? PQnfields(result_.get()) : 0;
}

std::string Result::columnName(int column) const
{
    const char* name = result_ ? PQfname(result_.get(), column) : nullptr;
    return name ? name : std::string{};
}

// Two passes: an exact match wins over one that differs only in case, so with columns "Nome" and
// "nome", "nome" picks the second.
int Result::columnIndex(std::string_view name) const
{
    const int n = columnCount();
    for (int i = 0; i < n; ++i) {
        if (PQfname(result_.get(), i) == name) return i;
    }
    for (int i = 0; i < n; ++i) {
        if (sameName(PQfname(result_.get(), i), name)) return i;
    }
    return -1;
}

// No bounds checks here or in isNull and text; value checks them before calling.
Variant::Type Result::columnType(int column) const
{
    return typeOf(PQftype(result_.get(), column));
}

bool Result::isNull(int row, int column) const
{
    return PQgetisnull(result_.get(), row, column) != 0;
}

std::string_view Result::text(int row, int column) const
{
    return {PQgetvalue(result_.get(), row, column),
            static_cast<std::size_t>(PQgetlength(result_.get(), row, column))};
}

Variant Result::value(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        throw DbError("Linha ou coluna inexistente no resultado da consulta.");
    if (isNull(row, column)) return {};
    const std::string_view t = text(row, column);
    switch (columnType(column)) {
    case Variant::Type::Boolean:
        // libpq writes booleans in text form as "t" or "f".
        return Variant(t == "t");
    case Variant::Type::Integer: {
        long long v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        // The whole text must parse; otherwise the cell falls through and is returned as text.
        if (ec == std::errc{} && p == t.data() + t.size()) return Variant(v);
        break;
    }
    case Variant::Type::Floating: {
        double v = 0;
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec == std::errc{} && p == t.data() + t.size()) return Variant(v);
        break;  // NaN and Infinity are kept as text
    }
    case Variant::Type::Currency: {
        // The server writes money with its monetary locale; keep the digits, sign and point.
        std::string digits;
        for (char c : t) {
            if ((c >= '0' && c <= '9') || c == '.' || c == '-') digits += c;
        }
        const double d = std::strtod(digits.c_str(), nullptr);
        // Adding half away from zero before truncating absorbs binary error such as 12345599.9999.
        return Variant(Currency{static_cast<std::int64_t>(d * 10000.0 + (d < 0 ? -0.5 : 0.5))});
    }
    case Variant::Type::DateTime: {
        std::string_view s = t;
        // Searching from index 19 skips the date's dashes: "2024-03-05 10:00:00-03" becomes
        // "2024-03-05 10:00:00"; the offset is dropped and the written clock time kept.
        if (PQftype(result_.get(), column) == kTimestampTz && s.size() > 19) {
            const auto zone = s.find_first_of("+-", 19);
            if (zone != std::string_view::npos) s = s.substr(0, zone);
        }
        if (auto dt = parseDateTime(s)) return Variant(*dt);
        break;  // infinity and dates outside the calendar stay text
    }
    default:
        break;
    }
    // Unparsed cells and every Text column end here as their raw text.
    return Variant(std::string(t));
}

Variant Result::value(int row, std::string_view name) const
{
    const int column = columnIndex(name);
    if (column < 0) throw DbError("Campo '" + std::string(name) + "' não encontrado no resultado da consulta.");
    return value(row, column);
}

long Result::affectedRows() const
{
    if (!result_) return 0;
    const char* n = PQcmdTuples(result_.get());
    // PQcmdTuples gives an empty string for commands without a row count, read as 0.
    return (n && *n) ? std::strtol(n, nullptr, 10) : 0;
}

}  // namespace zelor::db
