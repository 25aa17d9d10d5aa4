#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace zelor::texto {

// The text without leading and trailing blanks (space, tab, CR, LF).
inline std::string aparado(std::string_view s)
{
    constexpr std::string_view brancos = " \t\r\n";
    const auto b = s.find_first_not_of(brancos);
    if (b == std::string_view::npos) return {};
    return std::string(s.substr(b, s.find_last_not_of(brancos) - b + 1));
}

// True when the text holds nothing but blanks.
inline bool vazio(std::string_view s)
{
    return s.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// ASCII letters in upper case; other bytes (UTF-8 sequences included) unchanged.
inline std::string maiusculas(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace zelor::texto
