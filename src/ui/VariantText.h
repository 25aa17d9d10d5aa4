#pragma once

#include "db/Variant.h"

#include <QString>

namespace zelor::ui {

// Text of a database value for the screen: numbers with "." and no exponent, dates as
// dd/mm/yyyy (with the time when there is one), empty for Null.
QString toQString(const db::Variant& value);
// UTF-8 text for the database layer.
std::string toStd(const QString& text);

}  // namespace zelor::ui
