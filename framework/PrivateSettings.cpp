#include "framework/PrivateSettings.h"

#include <QSettings>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace morvane {
namespace {

constexpr mode_t kFolderMode = 0700, kFileMode = 0600;

// Makes `folder` and each folder missing above it, 0700.
bool MakeFolders(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    if (folder.has_parent_path() && folder.parent_path() != folder && !MakeFolders(folder.parent_path())) return false;
    return ::mkdir(folder.c_str(), kFolderMode) == 0 || errno == EEXIST;
}

// Gives `path` exactly `mode`; false when it is missing or cannot be changed.
bool Tighten(const std::filesystem::path& path, mode_t mode) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & 07777) == mode || ::chmod(path.c_str(), mode) == 0;
}

// Makes the file, empty, 0600 whatever the umask, or keeps the one there is.
bool CreateFile(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode);
    if (fd < 0) return false;
    const bool tight = ::fchmod(fd, kFileMode) == 0;
    ::close(fd);
    return tight;
}

}  // namespace

bool MakeSettingsPrivate(bool create) {
    const std::filesystem::path file = QSettings().fileName().toStdString();
    const std::filesystem::path folder = file.parent_path();
    if (create && !MakeFolders(folder)) return false;
    if (!Tighten(folder, kFolderMode)) return false;
    if (create) return CreateFile(file);
    std::error_code ec;
    return std::filesystem::exists(file, ec) && Tighten(file, kFileMode);
}

bool WriteSetting(const QString& key, const QVariant& value) {
    if (!MakeSettingsPrivate(true)) return false;
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
    const bool tight = MakeSettingsPrivate(false);
    return tight && settings.status() == QSettings::NoError;
}

}  // namespace morvane
