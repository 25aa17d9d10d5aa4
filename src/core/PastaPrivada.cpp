/*
 * Builds the per-user temporary folder path and hands it out only once it exists, belongs to the
 * effective user and is closed to others.
 */
#include "core/PastaPrivada.h"

#include <QDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zelor {

std::filesystem::path CaminhoPastaPrivada(const std::string& nome)
{
    QString base = QDir::tempPath();
    if (base.isEmpty()) base = "/tmp";
    return std::filesystem::path(base.toStdString()) / (nome + "-" + std::to_string(::geteuid()));
}

std::optional<std::filesystem::path> PastaPrivada(const std::string& nome)
{
    const std::filesystem::path pasta = CaminhoPastaPrivada(nome);
    if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST) return std::nullopt;
    struct stat info {};
    // lstat, not stat, so a symbolic link in its place is seen as a link and refused by S_ISDIR.
    if (::lstat(pasta.c_str(), &info) != 0) return std::nullopt;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) return std::nullopt;
    // Any group or other bit, say mode 0755, resets the folder to 0700.
    if ((info.st_mode & 0077) != 0 && ::chmod(pasta.c_str(), 0700) != 0) return std::nullopt;
    return pasta;
}

}  // namespace zelor
