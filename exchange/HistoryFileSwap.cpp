/*
 * Checks that the saved draws are still the expected ones, writes the new history to a side file
 * and renames that over the saved one. The rename comes after the full write, so a failure up to
 * then costs just the side file, which is removed with its journal.
 */
#include "exchange/HistoryFileSwap.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "history/HistoryDatabase.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

void RemoveWithJournal(const std::string& file) {
    std::error_code ec;
    fs::remove(file, ec);
    fs::remove(file + "-journal", ec);
}

// Makes the rename itself durable.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string ReplaceHistoryFile(const std::string& path, const DrawHistory& expected, const DrawHistory& after) {
    LoadedHistory saved = ReadHistoryDatabase(path);
    if (saved.status == LoadedHistory::Status::Unusable) return "the saved history cannot be used: " + saved.problem;
    const DrawHistory current =
        saved.status == LoadedHistory::Status::Loaded ? std::move(saved.history) : InitialHistory();
    if (current.DrawArchive != expected.DrawArchive) return "the saved history changed while the file was read";

    // Being `path` with a suffix, the side file lies in the same folder, which lets rename replace
    // the file in one step; a leftover from an interrupted run is cleared first.
    const std::string fresh = path + ".import";
    RemoveWithJournal(fresh);
    // A new file gets every draw of `after`, in one transaction.
    if (std::string error = SaveDrawToDatabase(fresh, after, 0); !error.empty()) {
        RemoveWithJournal(fresh);
        return error;
    }
    std::error_code ec;
    fs::rename(fresh, path, ec);
    if (ec) {
        RemoveWithJournal(fresh);
        return ec.message();
    }
    SyncFolder(fs::path(path).parent_path());
    return {};
}

}  // namespace morvane
