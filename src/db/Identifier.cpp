/*
 * Checks names before they are spliced into statement text, and quotes identifiers and literals.
 * isPart validates one dot-free segment. isPlainIdentifier cuts the name at each dot and counts
 * the segments. checkedIdentifier trims spaces and tabs first and throws DbError on refusal.
 * quoted doubles the quote character wherever it appears inside.
 */
#include "db/Identifier.h"

#include "db/DbError.h"

namespace zelor::db {

namespace {

bool isPart(std::string_view part)
{
    // Empty segments fail, so "a..b", ".a" and "a." are all refused; so is any segment longer than
    // 63 characters.
    if (part.empty() || part.size() > 63) return false;
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    // Only the first character is restricted to letters and underscore; digits and "$" are
    // accepted after it.
    if (!letter(part[0])) return false;
    for (char c : part) {
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '$') return false;
    }
    return true;
}

std::string_view trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

bool isPlainIdentifier(std::string_view name, bool allowQualified)
{
    int parts = 0;
    // substr(0, npos) takes the rest, so the last segment is checked too: "s.t.c" gives 3 parts,
    // "a.b.c.d" gives 4.
    while (true) {
        const auto dot = name.find('.');
        if (!isPart(name.substr(0, dot))) return false;
        ++parts;
        if (dot == std::string_view::npos) break;
        name.remove_prefix(dot + 1);
    }
    // Without allowQualified only a single segment passes, so "s.t" fails; with it, 2 or 3 pass
    // and 4 fails.
    return parts == 1 || (allowQualified && parts <= 3);
}

std::string checkedIdentifier(std::string_view kind, std::string_view name, bool allowQualified)
{
    const std::string_view t = trim(name);
    if (!isPlainIdentifier(t, allowQualified)) {
        // The message quotes the name as given, untrimmed.
        throw DbError("Nome de " + std::string(kind) + " inválido: '" + std::string(name) + "'.");
    }
    return std::string(t);
}

namespace {

std::string quoted(std::string_view text, char quote)
{
    std::string out(1, quote);
    for (char c : text) {
        out += c;
        // Each quote character is written twice: quoted("a\"b", '"') gives "\"a\"\"b\"".
        if (c == quote) out += quote;
    }
    return out + quote;
}

}  // namespace

std::string quotedIdentifier(std::string_view name)
{
    return quoted(name, '"');
}

std::string quotedLiteral(std::string_view text)
{
    return quoted(text, '\'');
}

}  // namespace zelor::db
