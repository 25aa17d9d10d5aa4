#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace zelor::labels {

// The operator text of an error: the plant's text for the database's raw message (its error
// texts table), or the message itself when the database cannot translate it.
std::string MensagemOperador(const std::exception& erro, std::string_view banco);

}  // namespace zelor::labels
