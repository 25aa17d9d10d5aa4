#pragma once

#include <initializer_list>
#include <string>

namespace zelor {

// An operator text of the station's engine in the module's language. `fonte` is the Portuguese
// source as the operator sees it, with %1..%9 where values go; the values are put in after the
// translation, in one pass (a value holding "%2" stays as it is). The translations live in
// translations/zelor_*.ts under the context "zelor::mensagens".
std::string tr(const char* fonte, std::initializer_list<std::string> valores = {});

}  // namespace zelor
