#pragma once

#include "core/Traducao.h"

#include <QString>

#include <initializer_list>
#include <string>

namespace zelor::ui {

// An operator text of the station's catalog in the language of the station, with its %1, %2...
// filled, as the widgets take it.
inline QString texto(const char* fonte, std::initializer_list<std::string> valores = {})
{
    return QString::fromStdString(zelor::tr(fonte, valores));
}

}  // namespace zelor::ui
