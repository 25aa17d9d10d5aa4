/*
 * Looks up the operator text under "zelor::mensagens" and fills %1..%9 in one left-to-right scan
 * of the translation.
 */
#include "core/Traducao.h"

#include <QCoreApplication>

#include <vector>

namespace zelor {

std::string tr(const char* fonte, std::initializer_list<std::string> valores)
{
    const std::string traduzida = QCoreApplication::translate("zelor::mensagens", fonte).toStdString();
    const std::vector<std::string> v(valores);
    std::string out;
    out.reserve(traduzida.size());
    for (std::size_t i = 0; i < traduzida.size(); ++i) {
        const char c = traduzida[i];
        // A placeholder without a matching value stays as written, e.g. "%3" with two values;
        // "%12" becomes the first value followed by "2".
        if (c == '%' && i + 1 < traduzida.size() && traduzida[i + 1] >= '1' && traduzida[i + 1] <= '9') {
            const auto k = static_cast<std::size_t>(traduzida[i + 1] - '1');
            if (k < v.size()) {
                out += v[k];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace zelor
