#include "ui/SoundPlayer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <atomic>
#include <dlfcn.h>

namespace zelor::ui {

namespace {

class QtSoundPlayer : public SoundPlayer {
public:
    bool playWav(const QString& path) override
    {
        if (!QFileInfo::exists(path)) return false;
        // One effect per file, kept for the life of the application so that a sound still
        // playing is not cut off when the dialog that asked for it closes.
        auto* effect = qApp->findChild<QSoundEffect*>(path, Qt::FindDirectChildrenOnly);
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setObjectName(path);
            QObject::connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
                if (effect->status() == QSoundEffect::Error) QApplication::beep();
            });
            effect->setSource(QUrl::fromLocalFile(path));
        }
        if (effect->status() == QSoundEffect::Error) return false;
        effect->play();
        return true;
    }

    void beep() override { QApplication::beep(); }
};

QtSoundPlayer& qtPlayer()
{
    static QtSoundPlayer player;
    return player;
}

std::atomic<SoundPlayer*> installed{nullptr};

QString moduleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&moduleFolder), &info) && info.dli_fname) {
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    }
    return QCoreApplication::applicationDirPath();
}

}  // namespace

SoundPlayer& soundPlayer()
{
    SoundPlayer* p = installed.load();
    return p ? *p : qtPlayer();
}

void setSoundPlayer(SoundPlayer* player)
{
    installed.store(player);
}

void playSoundOrBeep(const QString& path)
{
    SoundPlayer& player = soundPlayer();
    if (!player.playWav(path)) player.beep();
}

QString stationSoundFile(const QString& fileName)
{
    const QString folder = qEnvironmentVariable("ZELOR_SOUND_DIR");
    return QDir(folder.isEmpty() ? moduleFolder() : folder).filePath(fileName);
}

}  // namespace zelor::ui
