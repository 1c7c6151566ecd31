#include "history/HistoryDatabase.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <system_error>

#include "history/HistoryFile.h"
#include "history/IsoDates.h"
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

DrawHistory ToHistory(const Game& game, StoredHistory stored) {
    if (const std::string why = ValidateHistory(game, stored.draws, stored.extras); !why.empty())
        throw BadHistoryFile(why);
    return GameHistory(game.id, std::move(stored.draws), std::move(stored.sources), std::move(stored.extras));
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
StoredHistory Migrate(Connection& c, const Game& game) {
    WriteTransaction t(c);
    StoredHistory stored = ReadGameFile(c, game);
    if (stored.present && stored.version < GameFileVersion(game)) {
        WriteGameFile(c, stored, ToHistory(game, stored));
        stored.version = GameFileVersion(game);
    }
    t.Commit();
    return stored;
}

// Reads the file without writing to it: read-only, or, when a journal left by
// an interrupted save cannot be rolled back in place, from a private copy of
// the file and its journal, which SQLite rolls back as it would the file.
StoredHistory ReadWithoutWriting(const std::string& path, const Game& game) {
    try {
        Connection c(path, SQLITE_OPEN_READONLY);
        return ReadGameFile(c, game);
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
    return ReadGameFile(c, game);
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

bool SameHistory(const StoredHistory& stored, const DrawHistory& h) {
    return stored.draws == h.DrawArchive && stored.sources == h.Sources && stored.extras == h.ExtraDraws;
}

// What a missing file stands for: the built-in history, or no draws at all.
bool IsStartingHistory(const DrawHistory& h) {
    const DrawHistory start = StartingHistory(h.gameId);
    return start.DrawArchive == h.DrawArchive && start.Sources == h.Sources && start.ExtraDraws == h.ExtraDraws;
}

// The history file is a symbolic link to a file that does not exist.
struct LinkToNowhere : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The size of the file at `path`, after checking that it is one this
// program can have written: a regular file, not empty. A link to nowhere is
// an access problem (what it pointed to may come back), anything else bad
// content. Nothing when there is no file at all.
std::optional<std::uintmax_t> ExaminePath(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::nullopt;
        throw SqliteError(SQLITE_CANTOPEN, std::strerror(errno));
    }
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        std::error_code ec;
        const fs::path target = fs::read_symlink(path, ec);
        errno = error;
        if (error == ENOENT)
            throw LinkToNowhere("it is a symbolic link to " + target.string() + ", which does not exist");
        throw SqliteError(SQLITE_CANTOPEN, std::strerror(errno));
    }
    if (S_ISDIR(st.st_mode)) throw BadHistoryFile("it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) throw BadHistoryFile("it is not a regular file");
    if (st.st_size == 0) throw BadHistoryFile("it is empty (0 bytes)");
    return static_cast<std::uintmax_t>(st.st_size);
}

// Removes a file (and its journal) when it goes out of scope, unless kept.
struct RemovedUnlessKept {
    std::string path;
    ~RemovedUnlessKept() {
        if (path.empty()) return;
        ::unlink(path.c_str());
        ::unlink((path + "-journal").c_str());
    }
};

// Puts `from` in place as `to`, unless a file is there already; false then.
bool PlaceWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    // A file system that cannot rename without replacing may still link.
    if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
        if (::link(from.c_str(), to.c_str()) == 0) return true;
        if (errno == EEXIST) return false;
    }
    throw SqliteError(SQLITE_CANTOPEN, std::string("cannot put the new file in place: ") + std::strerror(errno));
}

// Creates the history file holding `after`, all at once: the draws go to a
// temporary file only this user can read, in the same folder, which is then
// put in place only if no file has appeared there meanwhile, so that an
// interrupted first save leaves no file rather than an empty one. Returns
// false, having written nothing, when a file has appeared.
bool CreateHistoryFile(const std::string& path, const DrawHistory& after) {
    std::error_code ec;
    fs::create_directories(FolderOf(path), ec);
    if (ec) throw SqliteError(SQLITE_CANTOPEN, ec.message());
    std::string temporary = FolderOf(path) + "/." + fs::path(path).filename().string() + ".new-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) throw SqliteError(SQLITE_CANTOPEN, std::string("cannot create a file: ") + std::strerror(errno));
    ::close(fd);
    RemovedUnlessKept remove{temporary};
    {
        Connection c(temporary, SQLITE_OPEN_READWRITE);
        // Nobody reads the file before it is in place: its journal is in memory.
        WriteTransaction t(c, Journal::InMemory);
        WriteGameFile(c, ReadGameFile(c, GameOf(after.gameId)), after);
        t.Commit();
    }
    if (!PlaceWithoutReplacing(temporary, path)) return false;
    if (::access(temporary.c_str(), F_OK) != 0) remove.path.clear();  // renamed, not linked
    const int folder = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

}  // namespace

LoadedHistory ReadHistoryDatabase(const std::string& path, GameId gameId) {
    const Game& game = GameOf(gameId);
    LoadedHistory result;
    try {
        const std::optional<std::uintmax_t> size = ExaminePath(path);
        if (!size) return result;
        CheckFileHeader(path, *size);
        StoredHistory stored;
        try {
            // Read-write so that a journal left by an interrupted save is rolled back.
            Connection c(path, SQLITE_OPEN_READWRITE);
            stored = ReadGameFile(c, game);
            result.notWritable = WhyNotWritable(c, path);
            if (stored.present && stored.version < GameFileVersion(game) && result.notWritable.empty())
                stored = Migrate(c, game);
        } catch (const SqliteError& e) {
            if (!IsAccessError(e.code)) throw;
            stored = ReadWithoutWriting(path, game);
            result.notWritable = AccessProblem(e);
        }
        if (!stored.present) throw BadHistoryFile("it holds no draws table");
        result.tickets = std::move(stored.tickets);
        result.history = ToHistory(game, std::move(stored));
        result.status = LoadedHistory::Status::Loaded;
    } catch (const NewerHistoryFile& e) {
        result = {LoadedHistory::Status::Inaccessible, {}, e.what(), {}, {}};
    } catch (const LinkToNowhere& e) {
        result = {LoadedHistory::Status::Inaccessible, {}, e.what(), {}, {}};
    } catch (const BadHistoryFile& e) {
        result = {LoadedHistory::Status::Unusable, {}, e.what(), {}, {}};
    } catch (const SqliteError& e) {
        if (IsAccessError(e.code))
            result = {LoadedHistory::Status::Inaccessible, {}, AccessProblem(e), {}, {}};
        else
            result = {LoadedHistory::Status::Unusable, {}, e.what(), {}, {}};
    } catch (const std::bad_alloc&) {
        result = {LoadedHistory::Status::Inaccessible, {}, "there is not enough memory to read it", {}, {}};
    } catch (const std::exception& e) {  // the file system, such as no folder for a private copy
        result = {LoadedHistory::Status::Inaccessible, {}, e.what(), {}, {}};
    }
    return result;
}

SaveResult ReplaceHistoryInDatabase(const std::string& path, const DrawHistory& expected,
                                    const DrawHistory& after) {
    const Game& game = GameOf(after.gameId);
    if (expected.gameId != after.gameId)
        return {SaveResult::Status::Failed, "the new history is of another game than the saved one"};
    if (const std::string why = ValidateHistory(game, after.DrawArchive, after.ExtraDraws); !why.empty())
        return {SaveResult::Status::Failed, "the new history is not valid: " + why};
    if (after.Sources.size() != after.DrawArchive.size())
        return {SaveResult::Status::Failed, "the new history lacks the source of some draws"};
    const SaveResult changed{SaveResult::Status::ChangedElsewhere,
                             "the saved history was changed outside this program since it was read"};
    try {
        // No file is created for a history that no file was expected to hold;
        // the check inside the transaction is the one that counts.
        if (!ExaminePath(path)) {
            if (!IsStartingHistory(expected)) return changed;
            if (CreateHistoryFile(path, after)) return {};
        }
        Connection c(path, SQLITE_OPEN_READWRITE);
        if (c.ReadOnly()) return {SaveResult::Status::Failed, "the file is read-only"};
        WriteTransaction t(c);
        const StoredHistory stored = ReadGameFile(c, game);
        if (!stored.present) throw BadHistoryFile("it holds no draws table");
        if (!SameHistory(stored, expected)) return changed;
        WriteGameFile(c, stored, after);
        t.Commit();
    } catch (const SqliteError& e) {
        return {SaveResult::Status::Failed, e.what()};
    } catch (const std::bad_alloc&) {
        return {SaveResult::Status::Failed, "there is not enough memory to write it"};
    } catch (const std::runtime_error& e) {  // the file's content or version
        return {SaveResult::Status::Failed, std::string("the saved history file is refused: ") + e.what()};
    } catch (const std::exception& e) {
        return {SaveResult::Status::Failed, e.what()};
    }
    return {};
}

SaveResult SaveDrawToDatabase(const std::string& path, const DrawHistory& before, const DrawHistory& after,
                              int index) {
    if (index < 0 || index >= after.TotalDraws)
        return {SaveResult::Status::Failed, "there is no draw " + std::to_string(index)};
    return ReplaceHistoryInDatabase(path, before, after);
}

Checked<std::string> MoveDatabaseAside(const std::string& path) {
    std::error_code ec;
    const std::string stem = path + ".unreadable-" + IsoDateToday();
    std::string target = stem;
    for (int n = 2; fs::exists(target, ec); ++n) target = stem + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) return Checked<std::string>::Refused(ec.message());
    for (const char* suffix : kCompanions) {
        const std::string from = path + suffix;
        if (fs::exists(from, ec)) fs::rename(from, target + suffix, ec);
    }
    return target;
}

}  // namespace morvane
