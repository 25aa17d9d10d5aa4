/*
 * Rewrites :name parameters as $1..$n in one left-to-right pass. Quoted literals, quoted
 * identifiers, comments and dollar-quoted bodies are copied whole, so no colon inside them is
 * read. Each distinct name is numbered at its first use, and sameName folds ASCII and Latin-1
 * letters through foldedCodePoint, so :Id and :ID share one number. An unterminated literal,
 * identifier, comment or dollar quote runs to the end of the text.
 */
#include "db/SqlParameters.h"

namespace zelor::db {

namespace {

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Index just past the end of a dollar-quote opening tag starting at sql[i] ('$'), or 0 when
// sql[i] does not open a dollar quote.
std::size_t dollarTagEnd(std::string_view sql, std::size_t i)
{
    std::size_t j = i + 1;
    if (j < sql.size() && sql[j] >= '0' && sql[j] <= '9') return 0;  // $1 is a positional param
    while (j < sql.size() && isNameChar(sql[j])) ++j;
    // The tag ends at the first non-name byte, and only a '$' there opens a quote: "$$" gives i +
    // 2 and "$a$" gives i + 3, while "$a " gives 0.
    if (j < sql.size() && sql[j] == '$') return j + 1;
    return 0;
}

}  // namespace

ParsedSql parseSqlParameters(std::string_view sql)
{
    ParsedSql out;
    out.text.reserve(sql.size() + 8);
    std::size_t i = 0;
    const std::size_t n = sql.size();
    auto copyUntil = [&](std::size_t end) {
        out.text.append(sql.substr(i, end - i));
        i = end;
    };
    while (i < n) {
        const char c = sql[i];
        if (c == '\'' ) {
            // Standard literal, or E'...' with backslash escapes when preceded by E.
            const bool escapes = i > 0 && (sql[i - 1] == 'E' || sql[i - 1] == 'e') &&
                                 (i < 2 || !isNameChar(sql[i - 2]));
            // With escapes on, a backslash skips the byte after it, so E'it\'s' ends at its last
            // quote; in both kinds a doubled quote stays inside the literal.
            std::size_t j = i + 1;
            while (j < n) {
                if (escapes && sql[j] == '\\') { j += 2; continue; }
                if (sql[j] == '\'') {
                    if (j + 1 < n && sql[j + 1] == '\'') { j += 2; continue; }
                    ++j;
                    break;
                }
                ++j;
            }
            // An unterminated literal, or a trailing backslash that steps j past the end, is
            // clamped to n, so the rest of the text is copied unchanged.
            copyUntil(std::min(j, n));
        } else if (c == '"') {
            std::size_t j = i + 1;
            while (j < n) {
                if (sql[j] == '"') {
                    if (j + 1 < n && sql[j + 1] == '"') { j += 2; continue; }
                    ++j;
                    break;
                }
                ++j;
            }
            copyUntil(std::min(j, n));
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            std::size_t j = sql.find('\n', i);
            copyUntil(j == std::string_view::npos ? n : j);
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            std::size_t j = i + 2;
            int depth = 1;
            while (j < n && depth > 0) {
                if (sql[j] == '/' && j + 1 < n && sql[j + 1] == '*') { ++depth; j += 2; }
                else if (sql[j] == '*' && j + 1 < n && sql[j + 1] == '/') { --depth; j += 2; }
                else ++j;
            }
            copyUntil(j);
        } else if (c == '$' && (i == 0 || !isNameChar(sql[i - 1])) && dollarTagEnd(sql, i) != 0) {
            // The non-name byte required before '$' keeps a$b$ from opening a quote; the body runs
            // to the next occurrence of the same tag, which is copied with it.
            const std::size_t tagEnd = dollarTagEnd(sql, i);
            const std::string_view tag = sql.substr(i, tagEnd - i);
            const std::size_t close = sql.find(tag, tagEnd);
            copyUntil(close == std::string_view::npos ? n : close + tag.size());
        } else if (c == ':') {
            if (i + 1 < n && sql[i + 1] == ':') {
                // A cast: both colons stay, and the second does not start a parameter.
                copyUntil(i + 2);
            } else if (i + 1 < n && sql[i + 1] == '=') {
                copyUntil(i + 2);
            } else if (i + 1 < n && isNameChar(sql[i + 1])) {
                std::size_t j = i + 1;
                while (j < n && isNameChar(sql[j])) ++j;
                const std::string_view name = sql.substr(i + 1, j - i - 1);
                std::size_t index = 0;
                while (index < out.names.size() && !sameName(out.names[index], name)) ++index;
                if (index == out.names.size()) out.names.emplace_back(name);
                out.text += '$';
                out.text += std::to_string(index + 1);
                i = j;
            } else {
                copyUntil(i + 1);
            }
        } else {
            copyUntil(i + 1);
        }
    }
    return out;
}

namespace {

// Folds one UTF-8 encoded character starting at s[i] to upper case for ASCII and the Latin-1
// letters (U+00E0..U+00FE except U+00F7); returns its code point and advances i.
char32_t foldedCodePoint(std::string_view s, std::size_t& i)
{
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = c;
    if (c < 0x80) {
        ++i;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < s.size()) {
        // Only two-byte sequences are decoded: 'é' (C3 A9) gives 0xE9 and folds to 0xC9, the same
        // value as 'É' (C3 89).
        cp = (char32_t(c & 0x1F) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3F);
        i += 2;
    } else {
        ++i;  // other characters compare byte by byte
        // The 0x100000 bit keeps these raw bytes from equalling any decoded value, which stays
        // below 0x800.
        return cp | 0x100000;
    }
    if (cp >= 'a' && cp <= 'z') return cp - 32;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    return cp;
}

}  // namespace

bool sameName(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (foldedCodePoint(a, i) != foldedCodePoint(b, j)) return false;
    }
    // Both names must end together, so "ab" and "abc" compare unequal.
    return i == a.size() && j == b.size();
}

}  // namespace zelor::db
