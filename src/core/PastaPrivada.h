#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zelor {

// The folder "<system temporary folder>/<nome>-<uid>" of the operating-system user running the
// station, for the files it writes and reads back by name (print files, the serial-port settings
// file, printed lists). It is created with mode 0700; an existing one is used only when it is a
// real folder (not a symbolic link) owned by this user, and is then closed to other users, so
// that no other local user can plant or swap a file in it. Empty when that does not hold or the
// folder cannot be made.
std::optional<std::filesystem::path> PastaPrivada(const std::string& nome);

// The same folder's path whether or not it can be used, for messages.
std::filesystem::path CaminhoPastaPrivada(const std::string& nome);

}  // namespace zelor
