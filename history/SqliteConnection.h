#pragma once
// A guarded SQLite connection for the history file: the file's own SQL
// (triggers, views, functions in its schema) never runs, and a progress
// handler bounds the work any statement can make.
#include <sqlite3.h>

#include <span>
#include <stdexcept>
#include <string>

namespace morvane {

// An SQLite failure with its extended result code.
struct SqliteError : std::runtime_error {
    SqliteError(int result, const std::string& what) : std::runtime_error(what), code(result) {}
    int code;
};

// Whether an SQLite result means the file cannot be reached or written now
// (permissions, locks, I/O, a full disk) rather than that its content is bad.
bool IsAccessError(int code);

class Connection {
public:
    // Opens `path` with sqlite3_open_v2 `flags`.
    Connection(const std::string& path, int flags);
    ~Connection() { sqlite3_close(db_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Execute(const char* sql);
    // Whether the main database was opened read-only (SQLite falls back to it
    // silently when the file is not writable).
    bool ReadOnly() { return sqlite3_db_readonly(db_, "main") == 1; }
    sqlite3* Handle() { return db_; }
    [[noreturn]] void Fail(int rc);

private:
    void Guard();

    sqlite3* db_ = nullptr;
    long progressCalls_ = 0;
};

// A write transaction with a rollback journal synced at every commit, so
// that after a crash the journal restores the last committed state on the
// next open. Rolled back unless committed. A file that no one reads until
// it is wholly written and put in place (a new history file) needs no
// journal on disk: its journal is kept in memory, and its commit is one sync
// of the file.
enum class Journal { OnDisk, InMemory };
class WriteTransaction {
public:
    explicit WriteTransaction(Connection& c, Journal journal = Journal::OnDisk);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;
    void Commit();

private:
    Connection& c_;
    bool open_ = true;
};

// One prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(Connection& c, const char* sql);
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int parameter, sqlite3_int64 value);
    void BindText(int parameter, const std::string& text);
    void BindNull(int parameter);
    // True while there is a row to read.
    bool Step();
    void Reset();
    bool IsInteger(int column) { return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER; }
    bool IsText(int column) { return sqlite3_column_type(stmt_, column) == SQLITE_TEXT; }
    sqlite3_int64 Integer(int column) { return sqlite3_column_int64(stmt_, column); }
    // Reads columns 0, 1, ... of the row into `values`, each once, up to the
    // first that is not an integer. Returns how many were read.
    std::size_t Integers(std::span<sqlite3_int64> values);
    std::string Text(int column);
    sqlite3_stmt* Handle() { return stmt_; }

private:
    Connection& c_;
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace morvane
