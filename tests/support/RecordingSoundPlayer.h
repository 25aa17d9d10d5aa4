#pragma once

#include "ui/SoundPlayer.h"

#include <QStringList>

namespace zelor::test {

// Records what would have sounded. playWav succeeds only for files that exist, like the real
// player on a machine with audio output.
class RecordingSoundPlayer : public ui::SoundPlayer {
public:
    RecordingSoundPlayer() { ui::setSoundPlayer(this); }
    ~RecordingSoundPlayer() override { ui::setSoundPlayer(nullptr); }

    bool playWav(const QString& path) override;
    void beep() override { ++beeps; }

    QStringList filesTried;
    QStringList filesPlayed;
    int beeps = 0;
};

}  // namespace zelor::test
