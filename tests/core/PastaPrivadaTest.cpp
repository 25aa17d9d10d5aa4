/*
 * Tests the per-user private folder under the system temporary folder. It must be made with mode
 * 0700 and be closed again if it was opened up. A symlink, a plain file or another user's folder
 * in its place must be refused, and label print files and serial-port settings must be refused
 * with it. When the folder is sound, they must be stored inside it. The fixture points TMPDIR at a
 * fresh folder for each test and puts the old value back afterwards.
 */
#include "core/PastaPrivada.h"
#include "devices/PortasDispositivos.h"
#include "labels/ArquivoImpressao.h"

#include <QSerialPort>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

using namespace zelor;
namespace fs = std::filesystem;

namespace {

// Every test gets its own system temporary folder (TMPDIR), so that what it plants there is
// what the station finds.
class PastaPrivadaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(raiz.isValid());
        anterior_ = qgetenv("TMPDIR");
        // Set before each test body runs, so every lookup of the temporary folder in the station
        // code lands in raiz.
        qputenv("TMPDIR", raiz.path().toUtf8());
    }
    void TearDown() override { qputenv("TMPDIR", anterior_); }

    fs::path caminho(const std::string& nome) const
    {
        // The expected place is the name with the effective user id appended, for example
        // "ZELOR-1000" for user 1000, directly under raiz.
        return fs::path(raiz.path().toStdString()) / (nome + "-" + std::to_string(::geteuid()));
    }
    static mode_t modo(const fs::path& p)
    {
        // lstat rather than stat, so a symlink's own bits are read and not its target's.
        struct stat info {};
        EXPECT_EQ(::lstat(p.c_str(), &info), 0) << p;
        // Only the permission, setuid, setgid and sticky bits are kept, so the result compares
        // directly with 0700 or 0600.
        return info.st_mode & 07777;
    }

    QTemporaryDir raiz;
    QTemporaryDir outra;  // where a planted link points
    QByteArray anterior_;
};

TEST_F(PastaPrivadaTest, IsMadeForThisUserAloneAndAnOpenOneIsClosed)
{
    const auto pasta = PastaPrivada("ZELOR");
    ASSERT_TRUE(pasta);
    EXPECT_EQ(*pasta, caminho("ZELOR"));
    EXPECT_EQ(modo(*pasta), 0700u);

    ::chmod(pasta->c_str(), 0777);
    // A second call on the opened folder must still succeed and tighten it back to 0700.
    ASSERT_TRUE(PastaPrivada("ZELOR"));
    EXPECT_EQ(modo(*pasta), 0700u) << "a folder others could write is closed again";
}

TEST_F(PastaPrivadaTest, APlantedLinkOrFileIsRefusedByTheLabelsAndThePortSettings)
{
    for (const std::string nome : {"ZELOR", "VELUNDRA"}) {
        // Both private folders are replaced by links into outra: the one for labels and the one
        // for port settings.
        fs::create_directory_symlink(outra.path().toStdString(), caminho(nome));
    }
    EXPECT_FALSE(PastaPrivada("ZELOR"));
    EXPECT_FALSE(labels::ArquivoImpressao::Reserva("000000000123")) << "no print file through a planted link";
    // An empty path is how the port code reports that it has no usable folder.
    EXPECT_EQ(devices::DiretorioTemporario(), "");

    QSerialPort porta;
    porta.setPortName("ttyS0");
    // The write has nowhere valid to go. The checks below confirm it left no file in outra or in
    // the working folder.
    devices::GravaConfiguracaoPorta(porta, "", "PORT.INI");
    EXPECT_FALSE(devices::LeConfiguracaoPorta(porta, "", "PORT.INI"));
    EXPECT_TRUE(fs::is_empty(outra.path().toStdString())) << "nothing written where the link points";
    // The relative path tests the process's current folder, where a fallback write would land.
    EXPECT_FALSE(fs::exists("PORT.INI")) << "nor in the working folder";

    fs::remove(caminho("ZELOR"));
    std::ofstream(caminho("ZELOR")).put('x');  // a plain file in the folder's place
    EXPECT_FALSE(PastaPrivada("ZELOR"));
}

TEST_F(PastaPrivadaTest, AFolderOwnedByAnotherUserIsRefused)
{
    // chown to another user needs root, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "giving a folder to another user needs root";
    const fs::path alheia = caminho("ZELOR");
    ASSERT_TRUE(fs::create_directory(alheia));
    ASSERT_EQ(::chown(alheia.c_str(), 65534, 65534), 0);
    ::chmod(alheia.c_str(), 0700);
    EXPECT_FALSE(PastaPrivada("ZELOR"));
    EXPECT_FALSE(labels::ArquivoImpressao::Reserva("000000000123"));
}

TEST_F(PastaPrivadaTest, PrintFilesAndPortSettingsLiveInThePrivateFolder)
{
    auto arquivo = labels::ArquivoImpressao::Reserva("000000000123");
    ASSERT_TRUE(arquivo);
    EXPECT_EQ(fs::path(arquivo->caminho()).parent_path(), caminho("ZELOR"));
    // The print file itself is readable and writable by its owner alone.
    EXPECT_EQ(modo(arquivo->caminho()), 0600u);

    QSerialPort escrita;
    escrita.setPortName("ttyUSB3");
    escrita.setBaudRate(4800);
    devices::GravaConfiguracaoPorta(escrita, "", "PORT.INI");
    EXPECT_TRUE(fs::exists(caminho("VELUNDRA") / "PORT.INI"));
    QSerialPort lida;
    // A fresh port object reads back the name and baud rate written above, from the same file
    // name.
    ASSERT_TRUE(devices::LeConfiguracaoPorta(lida, "", "PORT.INI"));
    EXPECT_EQ(lida.portName(), "ttyUSB3");
    EXPECT_EQ(lida.baudRate(), 4800);
}

}  // namespace
