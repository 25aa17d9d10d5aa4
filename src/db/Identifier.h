#pragma once

#include <string>
#include <string_view>

namespace zelor::db {

// True for a plain SQL identifier (a letter or underscore, then letters, digits, underscores or
// "$"), or, with allowQualified, two or three of them joined by dots (schema.table.column).
// Nothing else may be spliced into a statement's text.
bool isPlainIdentifier(std::string_view name, bool allowQualified = false);

// The name, trimmed, when it is a plain identifier; otherwise throws DbError saying which kind of
// name ("tabela", "coluna", ...) was refused.
std::string checkedIdentifier(std::string_view kind, std::string_view name, bool allowQualified = false);

// Any text as a double-quoted SQL identifier (inner double quotes doubled): names a column
// exactly as written, whatever its case or characters.
std::string quotedIdentifier(std::string_view name);

// Any text as an SQL string literal (inner single quotes doubled).
std::string quotedLiteral(std::string_view text);

}  // namespace zelor::db
