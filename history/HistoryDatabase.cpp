#include "history/HistoryDatabase.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace morvane {
namespace {

namespace fs = std::filesystem;

struct SqliteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One connection, closed when it goes out of scope.
class Connection {
public:
    Connection(const std::string& path, int flags) {
        const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw SqliteError(why);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
    }
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const char* sql) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string why = message ? message : sqlite3_errmsg(db_);
            sqlite3_free(message);
            throw SqliteError(why);
        }
    }
    sqlite3* Handle() { return db_; }
    std::string LastError() { return sqlite3_errmsg(db_); }

private:
    sqlite3* db_ = nullptr;
};

// One prepared statement with bound parameters, finalized when it goes out of scope.
class Statement {
public:
    Statement(Connection& c, const char* sql) : c_(c) {
        if (sqlite3_prepare_v2(c.Handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw SqliteError(c.LastError());
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int parameter, int value) {
        if (sqlite3_bind_int(stmt_, parameter, value) != SQLITE_OK) throw SqliteError(c_.LastError());
    }
    // True while there is a row to read.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw SqliteError(c_.LastError());
    }
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    bool IsInteger(int column) { return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER; }
    sqlite3_int64 Integer(int column) { return sqlite3_column_int64(stmt_, column); }

private:
    Connection& c_;
    sqlite3_stmt* stmt_ = nullptr;
};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS draws ("
    " draw INTEGER PRIMARY KEY,"
    " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL,"
    " n5 INTEGER NOT NULL, n6 INTEGER NOT NULL, n7 INTEGER NOT NULL, bonus INTEGER NOT NULL)";

constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO draws (draw, n1, n2, n3, n4, n5, n6, n7, bonus)"
    " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)";

void Configure(Connection& c) {
    // A rollback journal synced at every commit: after a crash the journal
    // restores the last committed history on the next open.
    c.Execute("PRAGMA journal_mode=DELETE");
    c.Execute("PRAGMA synchronous=FULL");
}

bool HasTables(Connection& c) {
    Statement s(c, "SELECT count(*) FROM sqlite_master");
    return s.Step() && s.Integer(0) > 0;
}

// The draws in index order; a problem text instead when a value is not a
// plain number 0..255 or an index is missing.
std::vector<Draw> ReadDraws(Connection& c, std::string& problem) {
    Statement s(c, "SELECT draw, n1, n2, n3, n4, n5, n6, n7, bonus FROM draws ORDER BY draw");
    std::vector<Draw> draws;
    while (s.Step()) {
        const auto expected = static_cast<sqlite3_int64>(draws.size());
        if (!s.IsInteger(0) || s.Integer(0) != expected) {
            problem = "draw " + std::to_string(expected) + " is missing";
            return {};
        }
        Draw d;
        for (int p = 1; p <= 8; ++p) {
            if (!s.IsInteger(p) || s.Integer(p) < 0 || s.Integer(p) > 255) {
                problem = "draw " + std::to_string(expected) + " has a number outside 1..47";
                return {};
            }
            d[p] = static_cast<std::uint8_t>(s.Integer(p));
        }
        draws.push_back(d);
        if (draws.size() > static_cast<std::size_t>(kMaxTotalDraws)) break;  // ValidateArchive says why
    }
    return draws;
}

std::string Today() {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

}  // namespace

LoadedHistory ReadHistoryDatabase(const std::string& path) {
    LoadedHistory result;
    std::error_code ec;
    if (!fs::exists(path, ec)) return result;
    try {
        // Read-write so that a journal left by an interrupted save can be rolled back.
        Connection c(path, SQLITE_OPEN_READWRITE);
        if (!HasTables(c)) return result;  // created by a first save that did not finish
        std::string problem;
        std::vector<Draw> draws = ReadDraws(c, problem);
        if (problem.empty()) problem = ValidateArchive(draws);
        if (!problem.empty()) {
            result.status = LoadedHistory::Status::Unusable;
            result.problem = problem;
            return result;
        }
        result.history = HistoryFromArchive(std::move(draws));
        result.status = LoadedHistory::Status::Loaded;
    } catch (const SqliteError& e) {
        result.status = LoadedHistory::Status::Unusable;
        result.problem = e.what();
    }
    return result;
}

std::string SaveDrawToDatabase(const std::string& path, const DrawHistory& after, int index) {
    if (index < 0 || index >= after.TotalDraws) return "there is no draw " + std::to_string(index);
    try {
        std::error_code ec;
        fs::create_directories(fs::path(path).parent_path(), ec);
        if (ec) return ec.message();
        Connection c(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Configure(c);
        c.Execute("BEGIN IMMEDIATE");
        try {
            c.Execute(kCreateTable);
            Statement upsert(c, kUpsert);
            auto write = [&upsert](int i, const Draw& d) {
                upsert.Bind(1, i);
                for (int p = 1; p <= 8; ++p) upsert.Bind(p + 1, d[p]);
                upsert.Step();
                upsert.Reset();
            };
            write(index, after.DrawArchive[index]);
            // A new file, or one that lost step with the history, gets every draw.
            Statement count(c, "SELECT count(*) FROM draws");
            count.Step();
            if (count.Integer(0) != after.TotalDraws) {
                for (int i = 0; i < after.TotalDraws; ++i) write(i, after.DrawArchive[i]);
                Statement trim(c, "DELETE FROM draws WHERE draw >= ?1 OR draw < 0");
                trim.Bind(1, after.TotalDraws);
                trim.Step();
            }
            c.Execute("COMMIT");
        } catch (...) {
            sqlite3_exec(c.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    } catch (const SqliteError& e) {
        return e.what();
    }
    return {};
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
