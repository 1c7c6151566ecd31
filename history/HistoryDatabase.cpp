#include "history/HistoryDatabase.h"

#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "history/HistoryFile.h"
#include "history/SqliteConnection.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

// A draw history of 4679 draws takes well under a megabyte.
constexpr std::uintmax_t kLargestFile = 64u << 20;

constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Rejects what SQLite would open but this program never writes: a file far
// too large, or one in write-ahead-log mode.
void CheckFileHeader(const std::string& path, std::uintmax_t size) {
    if (size > kLargestFile) throw BadHistoryFile("it is far larger than a draw history can be");
    std::ifstream in(path, std::ios::binary);
    char header[20] = {};
    if (in.read(header, sizeof header) && std::string(header, 16) == std::string("SQLite format 3", 16) &&
        (header[18] != 1 || header[19] != 1))
        throw BadHistoryFile("it is in write-ahead-log mode, which Morvane never uses");
}

DrawHistory ToHistory(StoredHistory stored) {
    if (const std::string why = ValidateArchive(stored.draws); !why.empty()) throw BadHistoryFile(why);
    return HistoryFromArchive(std::move(stored.draws), std::move(stored.sources));
}

std::string FolderOf(const std::string& path) {
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? "." : folder.string();
}

// Why saves cannot go to a file that was just read read-write; empty when they can.
std::string WhyNotWritable(Connection& c, const std::string& path) {
    if (c.ReadOnly()) return "the file is read-only";
    if (access(FolderOf(path).c_str(), W_OK | X_OK) != 0)
        return "its folder " + FolderOf(path) + " is read-only";
    return {};
}

// Brings a file of an earlier version to the current one, reading it again
// inside the write transaction so that no change made meanwhile is lost.
// Returns what the file holds.
StoredHistory Migrate(Connection& c) {
    WriteTransaction t(c);
    StoredHistory stored = ReadStoredHistory(c);
    if (stored.present && stored.version < kHistoryFileVersion) {
        WriteStoredHistory(c, stored, ToHistory(stored));
        stored.version = kHistoryFileVersion;
    }
    t.Commit();
    return stored;
}

// Reads the file without writing to it: read-only, or, when a journal left by
// an interrupted save cannot be rolled back in place, from a private copy of
// the file and its journal, which SQLite rolls back as it would the file.
StoredHistory ReadWithoutWriting(const std::string& path) {
    try {
        Connection c(path, SQLITE_OPEN_READONLY);
        return ReadStoredHistory(c);
    } catch (const SqliteError& e) {
        std::error_code ec;
        if (!IsAccessError(e.code) || !fs::exists(path + "-journal", ec)) throw;
    }
    std::string folder = (fs::temp_directory_path() / "morvane-read-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw SqliteError(SQLITE_CANTOPEN, "no private folder to read a copy in");
    struct Remove {
        std::string folder;
        ~Remove() {
            std::error_code ec;
            fs::remove_all(folder, ec);
        }
    } remove{folder};
    const std::string copy = folder + "/history.sqlite";
    std::error_code ec;
    fs::copy_file(path, copy, ec);
    if (!ec) fs::copy_file(path + "-journal", copy + "-journal", ec);
    // The copies keep the modes of the originals, which may be read-only.
    const auto readWrite = fs::perms::owner_read | fs::perms::owner_write;
    if (!ec) fs::permissions(copy, readWrite, ec);
    if (!ec) fs::permissions(copy + "-journal", readWrite, ec);
    if (ec) throw SqliteError(SQLITE_CANTOPEN, ec.message());
    Connection c(copy, SQLITE_OPEN_READWRITE);
    return ReadStoredHistory(c);
}

// An access failure in words a user can act on.
std::string AccessProblem(const SqliteError& e) {
    const std::string sqlite = std::string(" (") + e.what() + ")";
    if (e.code == SQLITE_READONLY_ROLLBACK)
        return "a save was interrupted, and the file or its folder is read-only, so it cannot be completed" +
               sqlite;
    switch (e.code & 0xff) {
    case SQLITE_READONLY: return "the file or its folder is read-only" + sqlite;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return "it cannot be opened; check the permissions of the file and its folder" + sqlite;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program is using it" + sqlite;
    case SQLITE_FULL: return "the disk is full" + sqlite;
    default: return "reading or writing it failed" + sqlite;
    }
}

std::string Today() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

bool SameHistory(const std::vector<Draw>& draws, const std::vector<Provenance>& sources, const DrawHistory& h) {
    return draws == h.DrawArchive && sources == h.Sources;
}

// What a missing file stands for.
bool IsBuiltIn(const DrawHistory& h) {
    const DrawHistory builtIn = InitialHistory();
    return SameHistory(builtIn.DrawArchive, builtIn.Sources, h);
}

}  // namespace

LoadedHistory ReadHistoryDatabase(const std::string& path) {
    LoadedHistory result;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec == std::errc::no_such_file_or_directory) return result;
    try {
        if (ec) throw SqliteError(SQLITE_CANTOPEN, ec.message());
        if (size == 0) return result;  // created by a first save that never began
        CheckFileHeader(path, size);
        StoredHistory stored;
        try {
            // Read-write so that a journal left by an interrupted save is rolled back.
            Connection c(path, SQLITE_OPEN_READWRITE);
            stored = ReadStoredHistory(c);
            result.notWritable = WhyNotWritable(c, path);
            if (stored.present && stored.version < kHistoryFileVersion && result.notWritable.empty())
                stored = Migrate(c);
        } catch (const SqliteError& e) {
            if (!IsAccessError(e.code)) throw;
            stored = ReadWithoutWriting(path);
            result.notWritable = AccessProblem(e);
        }
        if (!stored.present) return LoadedHistory{};
        result.history = ToHistory(std::move(stored));
        result.status = LoadedHistory::Status::Loaded;
    } catch (const NewerHistoryFile& e) {
        result = {LoadedHistory::Status::Inaccessible, {}, e.what(), {}};
    } catch (const BadHistoryFile& e) {
        result = {LoadedHistory::Status::Unusable, {}, e.what(), {}};
    } catch (const SqliteError& e) {
        if (IsAccessError(e.code))
            result = {LoadedHistory::Status::Inaccessible, {}, AccessProblem(e), {}};
        else
            result = {LoadedHistory::Status::Unusable, {}, e.what(), {}};
    }
    return result;
}

SaveResult ReplaceHistoryInDatabase(const std::string& path, const DrawHistory& expected,
                                    const DrawHistory& after) {
    if (const std::string why = ValidateArchive(after.DrawArchive); !why.empty())
        return {SaveResult::Status::Failed, "the new history is not valid: " + why};
    if (after.Sources.size() != after.DrawArchive.size())
        return {SaveResult::Status::Failed, "the new history lacks the source of some draws"};
    const SaveResult changed{SaveResult::Status::ChangedElsewhere,
                             "the saved history was changed outside this program since it was read"};
    try {
        std::error_code ec;
        // No file is created for a history that no file was expected to hold;
        // the check inside the transaction is the one that counts.
        if (!fs::exists(path, ec) && !ec && !IsBuiltIn(expected))
            return changed;
        fs::create_directories(FolderOf(path), ec);
        if (ec) return {SaveResult::Status::Failed, ec.message()};
        Connection c(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (c.ReadOnly()) return {SaveResult::Status::Failed, "the file is read-only"};
        WriteTransaction t(c);
        const StoredHistory stored = ReadStoredHistory(c);
        const bool unchanged =
            stored.present ? SameHistory(stored.draws, stored.sources, expected) : IsBuiltIn(expected);
        if (!unchanged) return changed;
        WriteStoredHistory(c, stored, after);
        t.Commit();
    } catch (const SqliteError& e) {
        return {SaveResult::Status::Failed, e.what()};
    } catch (const std::runtime_error& e) {  // the file's content or version
        return {SaveResult::Status::Failed, std::string("the saved history file is refused: ") + e.what()};
    }
    return {};
}

SaveResult SaveDrawToDatabase(const std::string& path, const DrawHistory& before, const DrawHistory& after,
                              int index) {
    if (index < 0 || index >= after.TotalDraws)
        return {SaveResult::Status::Failed, "there is no draw " + std::to_string(index)};
    return ReplaceHistoryInDatabase(path, before, after);
}

std::string MoveDatabaseAside(const std::string& path, std::string& error) {
    std::error_code ec;
    const std::string stem = path + ".unreadable-" + Today();
    std::string target = stem;
    for (int n = 2; fs::exists(target, ec); ++n) target = stem + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        if (fs::exists(from, ec)) fs::rename(from, target + suffix, ec);
    }
    return target;
}

}  // namespace morvane
