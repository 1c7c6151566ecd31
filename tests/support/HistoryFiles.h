#pragma once
// History files made by hand for tests: plain SQLite without the program's
// guards, so that a test can put anything in them.
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "history/DrawHistory.h"

namespace morvane::testing {

// Runs `sql` on the file with no guards; returns SQLite's error, empty on success.
inline std::string RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string why = rc == SQLITE_OK ? "" : error ? error : sqlite3_errmsg(db);
    sqlite3_free(error);
    sqlite3_close(db);
    return why;
}

inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A file as the program wrote it before the history knew where each draw
// came from: no user_version, no source column.
inline void WriteVersion0File(const std::string& path, const DrawHistory& h) {
    std::string sql =
        "PRAGMA journal_mode=DELETE; BEGIN;"
        "CREATE TABLE IF NOT EXISTS draws ("
        " draw INTEGER PRIMARY KEY,"
        " n1 INTEGER NOT NULL, n2 INTEGER NOT NULL, n3 INTEGER NOT NULL, n4 INTEGER NOT NULL,"
        " n5 INTEGER NOT NULL, n6 INTEGER NOT NULL, n7 INTEGER NOT NULL, bonus INTEGER NOT NULL);";
    for (int i = 0; i < h.TotalDraws; ++i) {
        sql += "INSERT OR REPLACE INTO draws (draw, n1, n2, n3, n4, n5, n6, n7, bonus) VALUES (" +
               std::to_string(i);
        for (int p = 1; p <= 8; ++p) sql += "," + std::to_string(h.DrawArchive[i][p]);
        sql += ");";
    }
    RunSql(path, sql + "COMMIT;");
}

// Runs `job` in a child process as the unprivileged user nobody (or as the
// current user when that is not root) and returns what it returned; a text
// starting with "SKIP:" when the child could not drop its privileges.
inline std::string RunUnprivileged(const std::function<std::string()>& job) {
    int out[2];
    if (pipe(out) != 0) return "SKIP: no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        std::string text;
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            text = "SKIP: cannot become the user nobody";
        else
            text = job();
        if (write(out[1], text.data(), text.size()) < 0) _exit(1);
        _exit(0);
    }
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return text;
}

}  // namespace morvane::testing
