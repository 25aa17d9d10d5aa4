#include "db/Variant.h"

#include "db/ParameterText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <ostream>

namespace zelor::db {

DateTime makeDateTime(int year, unsigned month, unsigned day, int hour, int minute, int second,
                      int microsecond)
{
    using namespace std::chrono;
    // The date is taken at local midnight and the time parts are added, so an hour of 25 rolls
    // into 01:00 of the next day.
    const local_days d{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
    return DateTime{d} + hours{hour} + minutes{minute} + seconds{second} + microseconds{microsecond};
}

bool Variant::isNumber() const
{
    switch (type()) {
    case Type::Integer:
    case Type::Floating:
    case Type::Currency:
    case Type::Byte:
        return true;
    default:
        return false;
    }
}

namespace {

std::optional<double> parseDouble(const std::string& text)
{
    const char* first = text.data();
    const char* last = first + text.size();
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    // from_chars accepts a leading '-' but not '+', so one '+' is skipped here; only spaces are
    // trimmed at the ends, not other whitespace.
    if (first < last && *first == '+') ++first;
    double v = 0;
    auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // Partial parses fail, so "12abc" and an all-space text both give nullopt.
    if (ec != std::errc{} || ptr != last || first == last) return std::nullopt;
    return v;
}

}  // namespace

std::optional<std::int64_t> Variant::toInteger() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(value_) ? 1 : 0;
    case Type::Integer:
        return std::get<std::int64_t>(value_);
    case Type::Byte:
        return std::get<std::uint8_t>(value_);
    case Type::Floating:
    case Type::Currency:
    case Type::Text: {
        auto d = toDouble();
        if (!d || !std::isfinite(*d)) return std::nullopt;
        // Rounds half away from zero: "2.5" gives 3 and -2.5 gives -3.
        const double r = std::round(*d);
        // The int64 maximum converts to 2^63 as a double, so the >= test rejects everything from
        // there up before the cast.
        if (r < static_cast<double>(std::numeric_limits<std::int64_t>::min()) ||
            r >= static_cast<double>(std::numeric_limits<std::int64_t>::max()))
            return std::nullopt;
        return static_cast<std::int64_t>(r);
    }
    default:
        return std::nullopt;
    }
}

std::optional<double> Variant::toDouble() const
{
    switch (type()) {
    case Type::Boolean:
        return std::get<bool>(value_) ? 1.0 : 0.0;
    case Type::Integer:
        return static_cast<double>(std::get<std::int64_t>(value_));
    case Type::Floating:
        return std::get<double>(value_);
    case Type::Currency:
        // A value of 12345 ten-thousandths reads as 1.2345.
        return static_cast<double>(std::get<zelor::db::Currency>(value_).tenThousandths) / 10000.0;
    case Type::Byte:
        return static_cast<double>(std::get<std::uint8_t>(value_));
    case Type::Text:
        return parseDouble(std::get<std::string>(value_));
    default:
        return std::nullopt;
    }
}

std::optional<DateTime> Variant::toDateTime() const
{
    if (type() == Type::DateTime) return std::get<zelor::db::DateTime>(value_);
    if (type() == Type::Text) return parseDateTime(std::get<std::string>(value_));
    return std::nullopt;
}

std::string Variant::toString() const
{
    return parameterText(*this).value_or(std::string{});
}

const char* typeName(Variant::Type type)
{
    switch (type) {
    case Variant::Type::Null: return "Null";
    case Variant::Type::Boolean: return "Boolean";
    case Variant::Type::Integer: return "Integer";
    case Variant::Type::Floating: return "Floating";
    case Variant::Type::Currency: return "Currency";
    case Variant::Type::Byte: return "Byte";
    case Variant::Type::DateTime: return "DateTime";
    case Variant::Type::Text: return "Text";
    }
    // A Type value outside the enumerators falls through the switch to "?".
    return "?";
}

std::ostream& operator<<(std::ostream& out, const Variant& value)
{
    return out << typeName(value.type()) << '(' << value.toString() << ')';
}

}  // namespace zelor::db
