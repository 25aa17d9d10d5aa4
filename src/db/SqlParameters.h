#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelor::db {

// A statement written with :name parameters, rewritten for the server as $1..$n.
//
// A parameter is a colon followed by letters, digits or underscores (":1" is a parameter). These
// are never parameters: "::" (a cast, sent as written), ":=" (an assignment), and any colon
// inside a string literal ('...', E'...', $tag$...$tag$), a quoted identifier ("...") or a
// comment (-- to the end of the line, /* ... */, which nest as the server nests them). A name used
// twice is one parameter; names compare without regard to case.
struct ParsedSql {
    std::string text;                 // the statement with $1..$n in place of the parameters
    std::vector<std::string> names;   // parameter names in order of first use, as first written
};

ParsedSql parseSqlParameters(std::string_view sql);

// Case-insensitive comparison of identifiers and parameter names: ASCII letters and the Latin-1
// letters encoded in UTF-8 (so "código" matches "CÓDIGO").
bool sameName(std::string_view a, std::string_view b);

}  // namespace zelor::db
