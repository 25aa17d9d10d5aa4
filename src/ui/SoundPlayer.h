#pragma once

#include <QString>

class QObject;

namespace zelor::ui {

// How the station makes noise: a WAV file or the system beep. The module uses the Qt player;
// tests install a recording one.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Starts playing the file; false when it cannot (missing file, no audio output).
    virtual bool playWav(const QString& path) = 0;
    virtual void beep() = 0;
};

// The module-wide player (the Qt one unless another was installed).
SoundPlayer& soundPlayer();
// Installs a player (nullptr restores the Qt one). The caller keeps ownership.
void setSoundPlayer(SoundPlayer* player);

// Releases the sound effects the Qt player created (stopping any still playing). The module
// calls it before it is unloaded, so that nothing of its own stays in the host's application.
void releaseSounds();
// The object that owns the Qt player's effects (no parent), or nullptr when it holds none.
QObject* soundEffectsOwner();

// Plays the file when it exists and can be played, otherwise beeps. Never fails: a sound is a
// courtesy to the operator, never a reason to stop the message that goes with it.
void playSoundOrBeep(const QString& path);

// Location of a sound of the station: the folder named by the setting ZELOR_SOUND_DIR (an
// environment variable), otherwise the folder the module was loaded from, plus the file name.
QString stationSoundFile(const QString& fileName);

inline const char* const kErrorSound = "Erro.wav";
inline const char* const kConfirmationSound = "Ok.wav";

}  // namespace zelor::ui
