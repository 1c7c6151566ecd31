// The user's settings are the user's alone, 0600 in a folder 0700: from the
// first write in an empty home, and tightened when a start or a write finds
// the file and folder an older version left readable by everyone.
#include <gtest/gtest.h>

#include <QSettings>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/GameSetting.h"
#include "framework/PrivateSettings.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// -1 when `path` is missing.
int ModeOf(const fs::path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

// The settings read from `home` (the XDG_CONFIG_HOME of a start) for the time of a test.
class SettingsHome : public ::testing::Test {
protected:
    void SetUp() override { Use(home_); }
    void TearDown() override {
        ::umask(umask_);
        Use(qEnvironmentVariable("XDG_CONFIG_HOME").toStdString());
    }
    static void Use(const fs::path& home) {
        const QString path = QString::fromStdString(home.string());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, path);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path);
    }
    // Settings as an older version left them: "game=649", in a folder and a file of these modes.
    void OlderSettings(mode_t folderMode, mode_t fileMode) const {
        fs::create_directories(folder_);
        std::ofstream(file_) << "[General]\ngame=649\n";
        ::chmod(folder_.c_str(), folderMode);
        ::chmod(file_.c_str(), fileMode);
    }

    testing::TempDir temp_;
    const fs::path home_ = fs::path(temp_.File("config"));
    const fs::path folder_ = home_ / "Morvane";
    const fs::path file_ = folder_ / "Morvane.conf";
    const mode_t umask_ = ::umask(022);
};

TEST_F(SettingsHome, TheSettingsFileIsTheOneQSettingsWrites) {
    EXPECT_EQ(QSettings().fileName().toStdString(), file_.string());
}

TEST_F(SettingsHome, ARememberedGameIsWritten0600InA0700FolderWhateverWasThereBefore) {
    struct Case {
        const char* what;
        int folderMode;  // -1: no folder, and no settings home either
        int fileMode;    // -1: no file
        mode_t umask;
    };
    const Case cases[] = {
        {"an empty home", -1, -1, 022},
        {"an empty home and a umask that lets everyone read and write", -1, -1, 0},
        {"a folder 0755 without a file", 0755, -1, 022},
        {"a file 0644 in a folder 0755", 0755, 0644, 022},
        {"a file 0666 in a folder 0777, umask 0", 0777, 0666, 0},
        {"a file 0600 in a folder 0700", 0700, 0600, 022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(home_);
        if (c.folderMode >= 0) {
            fs::create_directories(folder_);
            ::chmod(folder_.c_str(), static_cast<mode_t>(c.folderMode));
        }
        if (c.fileMode >= 0) OlderSettings(static_cast<mode_t>(c.folderMode), static_cast<mode_t>(c.fileMode));
        ::umask(c.umask);
        RememberGame(GameOf(GameId::Max));
        ::umask(022);
        EXPECT_EQ(ModeOf(folder_), 0700);
        EXPECT_EQ(ModeOf(file_), 0600);
        if (c.folderMode < 0) EXPECT_EQ(ModeOf(home_), 0700) << "the settings home made for them";
        EXPECT_EQ(QSettings().value("game").toString(), "max");
        EXPECT_EQ(RememberedGame(), GameId::Max);
    }
}

TEST_F(SettingsHome, TheFolderAndAnEmptyFileArePrivateBeforeQSettingsWritesAByte) {
    ::umask(0);
    ASSERT_TRUE(MakeSettingsPrivate(true));
    EXPECT_EQ(ModeOf(folder_), 0700);
    EXPECT_EQ(ModeOf(file_), 0600);
    EXPECT_EQ(fs::file_size(file_), 0u);
    // Without `create` nothing is made where there is nothing.
    fs::remove_all(home_);
    EXPECT_FALSE(MakeSettingsPrivate(false));
    EXPECT_FALSE(fs::exists(home_));
}

TEST_F(SettingsHome, AStartTightensSettingsAnOlderVersionLeftReadableAndReadsThem) {
    OlderSettings(0755, 0644);
    EXPECT_EQ(RememberedGame(), GameId::Lotto649);
    EXPECT_EQ(ModeOf(folder_), 0700);
    EXPECT_EQ(ModeOf(file_), 0600);
    // A start in an empty home writes nothing.
    fs::remove_all(home_);
    EXPECT_EQ(RememberedGame(), GameId::Super7);
    EXPECT_FALSE(fs::exists(home_));
}

}  // namespace
}  // namespace morvane
