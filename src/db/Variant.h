#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

namespace zelor::db {

// A local (wall-clock) date-time with microsecond resolution, as the server's timestamp type.
using DateTime = std::chrono::local_time<std::chrono::microseconds>;

DateTime makeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                      int second = 0, int microsecond = 0);

// An amount of money with four decimals, kept exactly as ten-thousandths.
struct Currency {
    std::int64_t tenThousandths = 0;
    friend bool operator==(const Currency&, const Currency&) = default;
};

// A tagged value that a column, a configuration value or a list element may hold.
class Variant {
public:
    enum class Type { Null, Boolean, Integer, Floating, Currency, Byte, DateTime, Text };

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool v) : value_(v) {}
    Variant(int v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(long v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(long long v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    Variant(double v) : value_(v) {}
    Variant(zelor::db::Currency v) : value_(v) {}
    Variant(std::uint8_t v) : value_(v) {}
    Variant(zelor::db::DateTime v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}
    Variant(std::string_view v) : value_(std::string(v)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isNumber() const;

    // Conversions. A value that cannot be read as the asked type gives std::nullopt.
    std::optional<std::int64_t> toInteger() const;
    std::optional<double> toDouble() const;
    std::optional<zelor::db::DateTime> toDateTime() const;
    // Text of the value as the data layer shows it: the parameter text of ParameterText.h,
    // empty for Null.
    std::string toString() const;

    const auto& raw() const { return value_; }

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    std::variant<std::monostate, bool, std::int64_t, double, zelor::db::Currency, std::uint8_t,
                 zelor::db::DateTime, std::string>
        value_;
};

const char* typeName(Variant::Type type);

// "Type(text)", for logs and test messages.
std::ostream& operator<<(std::ostream& out, const Variant& value);

}  // namespace zelor::db
