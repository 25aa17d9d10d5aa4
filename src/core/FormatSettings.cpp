/*
 * Formats and parses numbers and dates with separators taken from a FormatSettings. formatoModulo
 * hands out the settings a FormatoProprio put on the current thread, else one process-wide object.
 * FormatoProprio saves the thread's previous pointer and restores it when destroyed, so nested
 * guards must end in reverse order. FormatFloat reads a mask's integer and fraction parts, rounds,
 * then pads, trims and groups digits. FloatToStr and StrToFloat translate between the caller's
 * decimal separator and the dot form the db helpers use.
 */
#include "core/FormatSettings.h"

#include "db/ParameterText.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace zelor {

namespace {

// The settings of the thread that has its own (a label run), null on every other thread.
thread_local FormatSettings* formatoDaThread = nullptr;

}  // namespace

FormatSettings& formatoModulo()
{
    if (formatoDaThread) return *formatoDaThread;
    static FormatSettings settings;
    return settings;
}

// The thread pointer refers to the guard's own copy, so the guard must outlive every use of
// formatoModulo on that thread.
FormatoProprio::FormatoProprio(FormatSettings formato) : formato_(std::move(formato)), anterior_(formatoDaThread)
{
    formatoDaThread = &formato_;
}

FormatoProprio::~FormatoProprio()
{
    formatoDaThread = anterior_;
}

std::string FormatFloat(std::string_view mask, double value, const FormatSettings& format)
{
    const std::size_t point = mask.find('.');
    const std::string_view integerMask = mask.substr(0, point);
    const std::string_view fractionMask = point == std::string_view::npos ? std::string_view{} : mask.substr(point + 1);
    int decimals = 0, minFraction = 0, minInteger = 0;
    // Example: mask "#,##0.00#" gives decimals 3, minFraction 2, minInteger 1 and grouping. With
    // ',' decimal and '.' thousands, 1234.5 becomes "1234.500", then fraction "50" and integer
    // "1.234", giving "1.234,50".
    for (char c : fractionMask) {
        if (c == '0' || c == '#') ++decimals;
        if (c == '0') minFraction = decimals;
    }
    bool grouping = false;
    for (char c : integerMask) {
        if (c == '0') ++minInteger;
        if (c == ',') grouping = true;
    }
    // Infinite and NaN values give an empty string.
    if (!std::isfinite(value)) return {};

    // Round half away from zero at the mask's decimals (nudged by a relative 1e-12, so that a
    // decimal half such as 2.0005, stored just below it in binary, still rounds up), then split.
    char buffer[64];
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(std::fabs(value) * scale * (1 + 1e-12)) / scale;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, rounded);
    std::string digits(buffer);
    std::string integerPart = digits.substr(0, digits.find('.'));
    std::string fractionPart = decimals > 0 ? digits.substr(digits.find('.') + 1) : std::string{};
    while (static_cast<int>(fractionPart.size()) > minFraction && !fractionPart.empty() && fractionPart.back() == '0')
        fractionPart.pop_back();
    // With no '0' in the integer mask, 0.5 under "#.##" drops the integer and becomes just the
    // separator and "5".
    if (integerPart == "0" && minInteger == 0) integerPart.clear();
    while (static_cast<int>(integerPart.size()) < minInteger) integerPart.insert(0, "0");
    if (grouping && integerPart.size() > 3) {
        std::string grouped;
        const int n = static_cast<int>(integerPart.size());
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0) grouped += format.thousandSeparator;
            grouped += integerPart[i];
        }
        integerPart = grouped;
    }
    std::string out = integerPart;
    if (!fractionPart.empty()) out += format.decimalSeparator + fractionPart;
    // When nothing is left, e.g. 0 under "#.##", the result is "0".
    if (out.empty()) out = "0";
    // A negative value that shows only zeros gets no sign: -0.001 under "0.00" gives "0,00", not
    // "-0,00".
    const bool zero = out.find_first_not_of("0,.") == std::string::npos;
    if (value < 0 && !zero) out.insert(0, "-");
    return out;
}

std::string FloatToStr(double value, const FormatSettings& format)
{
    std::string text = db::formatFloating(value);
    for (char& c : text) {
        if (c == '.') c = format.decimalSeparator;
    }
    return text;
}

std::optional<double> StrToFloat(std::string_view text, const FormatSettings& format)
{
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    std::string normal;
    for (char c : text) {
        // Only the configured decimal separator is accepted. With ',' as decimal, "1.234,5" is
        // rejected rather than read with a thousands point.
        if (c == format.decimalSeparator) normal += '.';
        else if (c == '.' || c == ',') return std::nullopt;  // the other separator is not a number here
        else normal += c;
    }
    return db::Variant(normal).toDouble();
}

// The settings are ignored: the output is always dd/mm/yyyy, and the time of day is dropped by
// flooring to days.
std::string DateToStr(const db::DateTime& value, const FormatSettings&)
{
    using namespace std::chrono;
    const year_month_day ymd{floor<days>(value)};
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d", unsigned(ymd.day()), unsigned(ymd.month()), int(ymd.year()));
    return buffer;
}

// The settings are ignored; parsing is left entirely to db::parseDateTime.
std::optional<db::DateTime> StrToDate(std::string_view text, const FormatSettings&)
{
    return db::parseDateTime(text);
}

}  // namespace zelor
