/*
 * Records each path asked for, and counts it as played only when the file exists.
 */
#include "support/RecordingSoundPlayer.h"

#include <QFileInfo>

namespace zelor::test {

bool RecordingSoundPlayer::playWav(const QString& path)
{
    filesTried << path;
    if (!QFileInfo::exists(path)) return false;
    filesPlayed << path;
    return true;
}

}  // namespace zelor::test
