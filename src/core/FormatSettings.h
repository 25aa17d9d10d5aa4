#pragma once

#include "db/Variant.h"

#include <optional>
#include <string>
#include <string_view>

namespace zelor {

// The module-wide number and date format: the one object the station's own conversions read
// (never the process locale, which would change number parsing under the label generator's
// thread). Short dates are day/month/four-digit year.
struct FormatSettings {
    char decimalSeparator = ',';
    char thousandSeparator = '.';
    std::string shortDateFormat = "dd/mm/yyyy";
};

// The module's settings. Changes are made from the user-interface thread only (the production
// screen switches the separators and restores them when it closes). On a thread with settings of
// its own (FormatoProprio), those.
FormatSettings& formatoModulo();

// Gives the calling thread its own copy of the settings for as long as it lives: a label run
// formats with the settings of the moment it was started, whatever the screen changes meanwhile.
class FormatoProprio {
public:
    explicit FormatoProprio(FormatSettings formato);
    ~FormatoProprio();
    FormatoProprio(const FormatoProprio&) = delete;
    FormatoProprio& operator=(const FormatoProprio&) = delete;

private:
    FormatSettings formato_;
    FormatSettings* anterior_;
};

// Formats a number with a mask of '#' and '0' digit places, ',' for digit grouping and '.' for
// the decimal point ("###,###,###,##0.000", "0000", "#,##0.000"), written with the module's
// separators; rounds half away from zero.
std::string FormatFloat(std::string_view mask, double value, const FormatSettings& format = formatoModulo());
// The number as text with the module's decimal separator, no grouping, no exponent.
std::string FloatToStr(double value, const FormatSettings& format = formatoModulo());
// Reads a number written with the module's decimal separator (blanks around it allowed);
// std::nullopt for anything else.
std::optional<double> StrToFloat(std::string_view text, const FormatSettings& format = formatoModulo());
// Dates in the short date format.
std::string DateToStr(const db::DateTime& value, const FormatSettings& format = formatoModulo());
std::optional<db::DateTime> StrToDate(std::string_view text, const FormatSettings& format = formatoModulo());

}  // namespace zelor
