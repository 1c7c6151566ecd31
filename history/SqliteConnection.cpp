/*
 * Wraps an SQLite connection, its statements and a write transaction, turning SQLite's error codes
 * into SqliteError. A connection restricts itself while it is constructed, before a caller can run
 * a statement on it. Statements and transactions work through the connection they were given, so
 * it must outlive them. All work on a connection draws on one shared count of progress calls.
 */
#include "history/SqliteConnection.h"

namespace morvane {
namespace {

// The progress handler runs every kProgressStep virtual machine steps; a
// history of 4679 draws is read, checked and written in well under 1% of
// kProgressLimit calls.
constexpr int kProgressStep = 1000;
// At 1000 steps a call this allows about 200 million steps, for the whole connection and not for
// each statement.
constexpr long kProgressLimit = 200000;

// A result other than 0 makes SQLite stop the running statement with SQLITE_INTERRUPT, which Fail
// words as a reading that took too long.
int StopRunaway(void* calls) {
    return ++*static_cast<long*>(calls) > kProgressLimit ? 1 : 0;
}

}  // namespace

bool IsAccessError(int code) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_READ, 266, gives 10,
    // which is SQLITE_IOERR. Codes about the content, such as SQLITE_CORRUPT, fall to the default.
    switch (code & 0xff) {
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_NOMEM:
    case SQLITE_NOLFS:
    case SQLITE_AUTH:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

Connection::Connection(const std::string& path, int flags) {
    // Each connection serves one thread, so SQLite need not lock it on every call.
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still leave a handle, which holds the message and must be closed; both
        // are read before the close.
        const std::string why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        const int code = db_ ? sqlite3_extended_errcode(db_) : rc;
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqliteError(code, why);
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    try {
        Guard();
    } catch (...) {
        // The destructor does not run when a constructor throws, so the handle is closed here.
        sqlite3_close(db_);
        throw;
    }
}

void Connection::Guard() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
    // SQLite keeps the address of the counter, so the connection must not move in memory while it
    // is open.
    sqlite3_progress_handler(db_, kProgressStep, StopRunaway, &progressCalls_);
    Execute("PRAGMA trusted_schema=OFF");
    Execute("PRAGMA cell_size_check=ON");
    // With memory mapping, a read error could arrive as a signal instead of an error code.
    Execute("PRAGMA mmap_size=0");
}

void Connection::Fail(int rc) {
    const int code = sqlite3_extended_errcode(db_);
    if ((rc & 0xff) == SQLITE_INTERRUPT)
        throw SqliteError(SQLITE_INTERRUPT, "reading it took far longer than a draw history can");
    throw SqliteError(code ? code : rc, sqlite3_errmsg(db_));
}

void Connection::Execute(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fail(rc);
}

WriteTransaction::WriteTransaction(Connection& c, Journal journal) : c_(c) {
    c.Execute(journal == Journal::OnDisk ? "PRAGMA journal_mode=DELETE" : "PRAGMA journal_mode=MEMORY");
    c.Execute("PRAGMA synchronous=FULL");
    c.Execute("BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
    // Calls SQLite directly because Execute would throw on failure, and this may run while another
    // exception is passing.
    if (open_) sqlite3_exec(c_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void WriteTransaction::Commit() {
    c_.Execute("COMMIT");
    // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
    open_ = false;
}

Statement::Statement(Connection& c, const char* sql) : c_(c) {
    const int rc = sqlite3_prepare_v2(c.Handle(), sql, -1, &stmt_, nullptr);
    if (rc != SQLITE_OK) c.Fail(rc);
}

void Statement::Bind(int parameter, sqlite3_int64 value) {
    const int rc = sqlite3_bind_int64(stmt_, parameter, value);
    if (rc != SQLITE_OK) c_.Fail(rc);
}

void Statement::BindText(int parameter, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so `text` need not live until the step.
    const int rc = sqlite3_bind_text(stmt_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    if (rc != SQLITE_OK) c_.Fail(rc);
}

void Statement::BindNull(int parameter) {
    const int rc = sqlite3_bind_null(stmt_, parameter);
    if (rc != SQLITE_OK) c_.Fail(rc);
}

bool Statement::Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    c_.Fail(rc);
}

void Statement::Reset() {
    sqlite3_reset(stmt_);
    // A parameter forgotten for the next row is then NULL instead of silently keeping the last
    // row's value.
    sqlite3_clear_bindings(stmt_);
}

std::size_t Statement::Integers(std::span<sqlite3_int64> values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        sqlite3_value* v = sqlite3_column_value(stmt_, static_cast<int>(i));
        // The type is tested before the value is read, since SQLite would convert a text '7' to 7.
        // Values from the returned index on are left as they were.
        if (sqlite3_value_type(v) != SQLITE_INTEGER) return i;
        values[i] = sqlite3_value_int64(v);
    }
    return values.size();
}

std::string Statement::Text(int column) {
    const auto* text = sqlite3_column_text(stmt_, column);
    // NULL and an empty text both come back as an empty string.
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace morvane
