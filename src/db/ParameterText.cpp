/*
 * Turns Variant values into the text sent for parameters and parses date-time text back.
 * parameterText dispatches on the value's type to the formatting helpers and gives nullopt for
 * null and non-finite numbers. parseDateTime walks one position through the text with readNumber
 * and expect, each advancing it only on success. It accepts day-first or ISO dates, with an
 * optional time.
 */
#include "db/ParameterText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zelor::db {

std::string formatFloating(double value)
{
    // -0.0 compares equal to 0.0, so negative zero is also sent as "0", never "-0".
    if (value == 0.0) return "0";  // also -0.0
    // Fixed notation of the largest doubles runs past 300 digits, so the buffer is sized well
    // beyond that.
    char buffer[400];
    // Fixed notation, shortest text that reads back as the same double: never an exponent.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (ec != std::errc{}) return {};
    return std::string(buffer, end);
}

namespace {

std::string formatCurrency(Currency c)
{
    // Negating in unsigned arithmetic keeps the most negative int64 from overflowing.
    const bool negative = c.tenThousandths < 0;
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(c.tenThousandths)
                 : static_cast<unsigned long long>(c.tenThousandths);
    // Example: -12500 gives magnitude 12500, integer part "1", fraction 2500 → "2500" → "25",
    // result "-1.25".
    std::string text = std::to_string(magnitude / 10000);
    unsigned long long fraction = magnitude % 10000;
    if (fraction != 0) {
        char digits[8];
        std::snprintf(digits, sizeof digits, "%04llu", fraction);
        std::string f(digits);
        while (!f.empty() && f.back() == '0') f.pop_back();
        text += "." + f;
    }
    return negative ? "-" + text : text;
}

}  // namespace

std::string formatDateTime(const DateTime& value)
{
    using namespace std::chrono;
    // floor (not truncation) keeps times before 1970 on their own calendar day.
    const auto day = floor<days>(value);
    const year_month_day ymd{day};
    const hh_mm_ss<microseconds> time{value - day};
    char buffer[40];
    // Under one second past midnight only the date is written; in both forms any fraction of a
    // second is dropped.
    if (time.to_duration() < seconds{1}) {
        std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", unsigned(ymd.day()),
                      unsigned(ymd.month()), int(ymd.year()));
    } else {
        std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", unsigned(ymd.day()),
                      unsigned(ymd.month()), int(ymd.year()), int(time.hours().count()),
                      int(time.minutes().count()), int(time.seconds().count()));
    }
    return buffer;
}

std::optional<std::string> parameterText(const Variant& value)
{
    const auto& raw = value.raw();
    switch (value.type()) {
    case Variant::Type::Null:
        return std::nullopt;
    case Variant::Type::Boolean:
        return std::get<bool>(raw) ? "1" : "0";
    case Variant::Type::Integer:
        return std::to_string(std::get<std::int64_t>(raw));
    case Variant::Type::Floating: {
        const double d = std::get<double>(raw);
        // Infinity and NaN yield nullopt although the value is not null, which the caller takes as
        // an invalid value.
        if (!std::isfinite(d)) return std::nullopt;
        return formatFloating(d);
    }
    case Variant::Type::Currency:
        return formatCurrency(std::get<Currency>(raw));
    case Variant::Type::Byte:
        return std::to_string(std::get<std::uint8_t>(raw));
    case Variant::Type::DateTime:
        return formatDateTime(std::get<DateTime>(raw));
    case Variant::Type::Text:
        return std::get<std::string>(raw);
    }
    // Reached only for a type value outside the listed cases.
    return std::nullopt;
}

namespace {

// Reads exactly `width` digits (or up to `width` when `exact` is false) at text[pos].
bool readNumber(std::string_view text, std::size_t& pos, std::size_t minWidth, std::size_t maxWidth,
                int& out)
{
    std::size_t start = pos;
    int v = 0;
    while (pos < text.size() && pos - start < maxWidth && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + (text[pos] - '0');
        ++pos;
    }
    // Reading stops after maxWidth digits, so "20245" read as 4..4 yields 2024 and leaves "5" for
    // the next step to reject.
    if (pos - start < minWidth) return false;
    out = v;
    return true;
}

bool expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

}  // namespace

std::optional<DateTime> parseDateTime(std::string_view text)
{
    using namespace std::chrono;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::size_t pos = 0;
    int y = 0, m = 0, d = 0, hh = 0, mi = 0, ss = 0, us = 0;
    // ISO is detected by a dash at index 4: "2024-03-05" is ISO, "05/03/2024" is not.
    const bool iso = text.size() >= 10 && text[4] == '-';
    if (iso) {
        if (!readNumber(text, pos, 4, 4, y) || !expect(text, pos, '-') ||
            !readNumber(text, pos, 1, 2, m) || !expect(text, pos, '-') ||
            !readNumber(text, pos, 1, 2, d))
            return std::nullopt;
    } else {
        if (!readNumber(text, pos, 1, 2, d) || !expect(text, pos, '/') ||
            !readNumber(text, pos, 1, 2, m) || !expect(text, pos, '/') ||
            !readNumber(text, pos, 4, 4, y))
            return std::nullopt;
    }
    if (pos < text.size()) {
        // The date and time may be separated by a space or a "T".
        if (!(expect(text, pos, ' ') || expect(text, pos, 'T'))) return std::nullopt;
        if (!readNumber(text, pos, 1, 2, hh) || !expect(text, pos, ':') ||
            !readNumber(text, pos, 2, 2, mi))
            return std::nullopt;
        if (expect(text, pos, ':')) {
            if (!readNumber(text, pos, 2, 2, ss)) return std::nullopt;
            if (expect(text, pos, '.')) {
                const std::size_t start = pos;
                int fraction = 0;
                if (!readNumber(text, pos, 1, 6, fraction)) return std::nullopt;
                // The fraction is scaled to microseconds: ".5" gives 500000, ".123" gives 123000.
                for (std::size_t n = pos - start; n < 6; ++n) fraction *= 10;
                us = fraction;
            }
        }
        // Anything left over, such as a zone offset "+00", makes the whole text invalid.
        if (pos != text.size()) return std::nullopt;
    }
    const year_month_day ymd{year{y}, month{unsigned(m)}, day{unsigned(d)}};
    // ymd.ok() rejects dates like 31/02/2024; hour 24 and second 60 are refused.
    if (!ymd.ok() || hh > 23 || mi > 59 || ss > 59) return std::nullopt;
    return makeDateTime(y, unsigned(m), unsigned(d), hh, mi, ss, us);
}

}  // namespace zelor::db
