#pragma once

#include "db/Variant.h"

#include <optional>
#include <string>

namespace zelor::db {

// The one module-wide conversion of a value into the text a parameter is sent as (parameters go
// to the server as text with no declared type, so the server gives them the type their use
// needs):
//   integers and bytes: decimal digits;
//   floating numbers: "." as decimal separator, no exponent, no trailing zeros (125.0 -> "125");
//   currency: like a floating number, exact to four decimals;
//   Booleans: "1" or "0" (yes/no columns are numbers);
//   date-times: "dd/mm/yyyy hh:nn:ss", or "dd/mm/yyyy" at midnight (the session reads dates day
//   first, see zelor.set_nls_parameters);
//   text: unchanged.
// Null has no text (std::nullopt): it is sent as SQL NULL. A floating value that is not finite
// has no text either and is refused by the caller.
std::optional<std::string> parameterText(const Variant& value);

std::string formatFloating(double value);
std::string formatDateTime(const DateTime& value);

// Parses "dd/mm/yyyy", "dd/mm/yyyy hh:nn[:ss]", "yyyy-mm-dd" and "yyyy-mm-dd hh:nn:ss[.ffffff]"
// (the last being the server's ISO output).
std::optional<DateTime> parseDateTime(std::string_view text);

}  // namespace zelor::db
