/*
 * Wraps SQLite's default file system so that a chosen write can fail. The constructor copies the
 * real table, puts its own Open in it and registers it as default; Open then sets up each file so
 * that its calls go through kMethods to the real file. Open files point back to this object for
 * the shared write count, so it must be created before the connections under test and outlive
 * them.
 */
#pragma once
// An SQLite file system, registered as the default while it lives, that
// passes every call to the real one except that the n-th write to a
// database or journal file fails as a full disk would.
#include <sqlite3.h>

namespace morvane::testing {

class FailingVfs {
public:
    FailingVfs() : base_(sqlite3_vfs_find(nullptr)), vfs_(*base_) {
        vfs_.zName = "morvane-failing";
        // SQLite allocates this many bytes per open file: our File, with the real file's own
        // structure right behind it.
        vfs_.szOsFile = static_cast<int>(sizeof(File)) + base_->szOsFile;
        vfs_.pAppData = this;
        vfs_.xOpen = Open;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~FailingVfs() { sqlite3_vfs_unregister(&vfs_); }
    // SQLite keeps the address of vfs_, and pAppData points to this object, so a copy would refer
    // to the wrong one.
    FailingVfs(const FailingVfs&) = delete;
    FailingVfs& operator=(const FailingVfs&) = delete;

    // Counts writes from zero; write number `n` (1-based) fails, none when n is 0.
    void FailWrite(int n) {
        failAt_ = n;
        writes_ = 0;
    }
    int Writes() const { return writes_; }

private:
    struct File {
        // Must stay first: SQLite hands back a sqlite3_file pointer, which is cast to File.
        sqlite3_file base;
        sqlite3_file* real;
        FailingVfs* owner;
        bool counted;
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

    static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        auto* self = static_cast<FailingVfs*>(vfs->pAppData);
        auto* f = reinterpret_cast<File*>(file);
        f->real = reinterpret_cast<sqlite3_file*>(f + 1);
        f->owner = self;
        f->counted = (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
        // The real open gets base_, not our copy, whose pAppData has been replaced.
        const int rc = self->base_->xOpen(self->base_, name, f->real, flags, outFlags);
        // SQLite calls xClose even after a failed open unless pMethods is null, so this follows
        // what the real open left.
        file->pMethods = f->real->pMethods ? &kMethods : nullptr;
        return rc;
    }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        auto* f = reinterpret_cast<File*>(file);
        // Uncounted files stop at the first test and leave the count alone. The count is raised
        // before comparing, so a failAt_ of 0 matches no write.
        if (f->counted && ++f->owner->writes_ == f->owner->failAt_) return SQLITE_FULL;
        return f->real->pMethods->xWrite(f->real, data, amount, offset);
    }

    // Version 1 tells SQLite not to use the shared-memory and mapping methods, the six nulls at
    // the end.
    static constexpr sqlite3_io_methods kMethods{
        1,
        [](sqlite3_file* f) {
            const int rc = Real(f)->pMethods->xClose(Real(f));
            f->pMethods = nullptr;
            return rc;
        },
        [](sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return Real(f)->pMethods->xRead(Real(f), p, n, o); },
        Write,
        [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
        [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
        [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xLock(Real(f), lock); },
        [](sqlite3_file* f, int lock) { return Real(f)->pMethods->xUnlock(Real(f), lock); },
        [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
        [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
        [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    };

    // Declared before vfs_, whose initializer reads through it.
    sqlite3_vfs* base_;
    sqlite3_vfs vfs_;
    int failAt_ = 0;
    int writes_ = 0;
};

}  // namespace morvane::testing
