#pragma once

// A pseudo terminal where nothing ever speaks, its station end linked at a path (a workstation's
// serial port with no device behind it that answers): it opens as a port does and delivers
// nothing. Header only.

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

namespace zelor::test {

class TerminalMudo {
public:
    explicit TerminalMudo(const QString& caminho) : caminho_(caminho)
    {
        mestre_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (mestre_ < 0 || ::grantpt(mestre_) != 0 || ::unlockpt(mestre_) != 0) return;
        const char* escravo = ::ptsname(mestre_);
        ligado_ = escravo && QFile::link(QString::fromLocal8Bit(escravo), caminho_);
    }
    ~TerminalMudo()
    {
        if (ligado_) QFile::remove(caminho_);
        if (mestre_ >= 0) ::close(mestre_);
    }
    TerminalMudo(const TerminalMudo&) = delete;
    TerminalMudo& operator=(const TerminalMudo&) = delete;

    // Whether the terminal exists at its path.
    bool pronto() const { return ligado_; }

private:
    QString caminho_;
    int mestre_ = -1;
    bool ligado_ = false;
};

}  // namespace zelor::test
