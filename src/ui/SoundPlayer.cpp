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
        // One effect per file, kept until the module is released so that a sound still playing
        // is not cut off when the dialog that asked for it closes. The effects belong to the
        // module, never to the host's application, which outlives the module.
        if (!efeitos_) efeitos_ = new QObject;
        auto* effect = efeitos_->findChild<QSoundEffect*>(path, Qt::FindDirectChildrenOnly);
        if (!effect) {
            effect = new QSoundEffect(efeitos_);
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

    QObject* dono() const { return efeitos_; }

    // Stops and deletes every effect with its connections.
    void libera()
    {
        delete efeitos_;
        efeitos_ = nullptr;
    }

private:
    // Owner of the effects. Deleted by libera() only: at the end of a process that never released
    // the module, the effects are left as they are rather than deleted after the application.
    QObject* efeitos_ = nullptr;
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

void releaseSounds()
{
    qtPlayer().libera();
}

QObject* soundEffectsOwner()
{
    return qtPlayer().dono();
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
