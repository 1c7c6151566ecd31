// An export or a picture is written whole or not at all: a file that held a
// backup keeps it, byte for byte, whatever write fails; and no file of the
// data folder is ever a target.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "exchange/OutputFile.h"
#include "exchange/ProtectedTargets.h"
#include "support/HistoryFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::FileBytes;
using testing::TempDir;

// The stream is a temporary, so it is flushed and closed when the statement ends, and the bytes
// are in the file before the next step reads it or links to it.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Lists everything in the folder, so an exact match also shows that no temporary file was left
// behind. The order of directory_iterator is unspecified, hence the sort.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

const std::string kBackup = "an old backup\n";
const std::string kExport(200000, 'e');

TEST(OutputFile, ANewFileIsPrivateAndAnOldOneIsReplacedThroughItsLink) {
    const TempDir dir;
    const std::string target = dir.File("backup.csv");
    ASSERT_EQ(WriteOutputFile(target, kExport, FileMode::Private), "");
    EXPECT_EQ(FileBytes(target), kExport);
    EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Names(dir.File("")), (std::vector<std::string>{"backup.csv"}));

    // A link keeps pointing at the file, which now holds the new bytes.
    WriteFile(dir.File("old.csv"), kBackup);
    fs::create_symlink(dir.File("old.csv"), dir.File("link.csv"));
    ASSERT_EQ(WriteOutputFile(dir.File("link.csv"), "new", FileMode::Private), "");
    EXPECT_TRUE(fs::is_symlink(dir.File("link.csv")));
    EXPECT_EQ(FileBytes(dir.File("old.csv")), "new");
    EXPECT_EQ(Names(dir.File("")), (std::vector<std::string>{"backup.csv", "link.csv", "old.csv"}));

    EXPECT_EQ(WriteOutputFile(dir.File(""), "x", FileMode::Private),
              dir.File("") + " is a folder; name a file to write");
    // /dev/full can be opened but fails each write with ENOSPC, which gives a full disk without
    // filling one.
    EXPECT_EQ(WriteOutputFile("/dev/full", "x", FileMode::Usual),
              "cannot write to /dev/full: No space left on device");
    const std::string missing = dir.File("no/such/folder.csv");
    const std::string problem = WriteOutputFile(missing, "x", FileMode::Private);
    // A missing folder already stops the creation of the temporary file, before any byte of the
    // export is written. Only the two ends of the message are checked; the text between them is
    // left open.
    EXPECT_TRUE(problem.starts_with("cannot write " + missing + ": creating a temporary file in "))
        << problem;
    EXPECT_TRUE(problem.ends_with("(No such file or directory); nothing was written")) << problem;
}

// Runs `job` in a child whose files may not grow past `bytes`: writes beyond
// fail with EFBIG, as they fail with ENOSPC on a full disk.
std::string WithFileSizeLimit(rlim_t bytes, const std::function<std::string()>& job) {
    // The limit is set in a child because an unprivileged process cannot raise a lowered hard
    // limit again, and it would bind the remaining tests too. The job's text comes back through a
    // pipe, which RLIMIT_FSIZE does not restrict, so it arrives even with a limit of 0.
    int out[2];
    if (::pipe(out) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored,
        // write returns EFBIG and the job can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, bytes};
        const std::string text = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? job() : "no limit";
        if (::write(out[1], text.data(), text.size()) < 0) _exit(1);
        // _exit skips the exit handlers and the stdio buffers inherited from the parent, and keeps
        // the child from returning into the test, where it would run the remaining tests a second
        // time.
        _exit(0);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    // Reading stops at end of file, which comes only once every write end is closed. The parent
    // therefore closes its own copy first, or this loop would block for ever.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    ::close(out[0]);
    ::waitpid(child, nullptr, 0);
    return text;
}

TEST(OutputFile, AFailedWriteLeavesTheOldBackupAndNoTemporaryFile) {
    // The write fails at the first byte, after part of the export, and at its very last byte.
    for (const rlim_t limit : {rlim_t{0}, rlim_t{4096}, rlim_t{kExport.size() - 1}}) {
        SCOPED_TRACE(limit);
        const TempDir dir;
        const std::string target = dir.File("backup.csv");
        WriteFile(target, kBackup);
        const std::string problem = WithFileSizeLimit(
            limit, [&] { return WriteOutputFile(target, kExport, FileMode::Private); });
        EXPECT_EQ(problem, "cannot write " + target + ": writing failed (File too large); " +
                               target + " is left as it was");
        EXPECT_EQ(FileBytes(target), kBackup);
        EXPECT_EQ(Names(dir.File("")), (std::vector<std::string>{"backup.csv"}));
    }
    const TempDir dir;
    const std::string fresh = dir.File("fresh.csv");
    // With no earlier file to keep, the message ends differently, and the folder must stay empty:
    // a partial fresh.csv would show up in the list.
    EXPECT_EQ(
        WithFileSizeLimit(10, [&] { return WriteOutputFile(fresh, kExport, FileMode::Private); }),
        "cannot write " + fresh + ": writing failed (File too large); nothing was written");
    EXPECT_TRUE(Names(dir.File("")).empty());
}

TEST(OutputFile, StandardOutputIsCheckedAtEveryWrite) {
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    EXPECT_EQ(WriteToDescriptor(full, "standard output", kExport),
              "cannot write to standard output: No space left on device");
    ::close(full);
    const TempDir dir;
    const int file = ::open(dir.File("out").c_str(), O_WRONLY | O_CREAT, 0600);
    EXPECT_EQ(WriteToDescriptor(file, "standard output", kExport), "");
    // The descriptor still belongs to the caller after the call. The mark lands right behind the
    // export, since both writes share one file offset.
    EXPECT_EQ(::write(file, "!", 1), 1) << "the descriptor was closed";
    ::close(file);
    EXPECT_EQ(FileBytes(dir.File("out")), kExport + "!");
}

TEST(ProtectedTargets, NoFileOfTheDataFolderIsATargetUnderAnyName) {
    const TempDir dir;
    const std::string data = dir.File("data/Morvane"), history = data + "/history.sqlite";
    fs::create_directories(data);
    fs::create_directory(dir.File("elsewhere"));
    WriteFile(history, "the draws");
    WriteFile(data + "/morvane.lock", "");
    fs::create_symlink(history, dir.File("elsewhere/link.sqlite"));
    // A hard link is the same file under another path, and following links in that path does not
    // lead to the data folder, so the path alone cannot give it away.
    fs::create_hard_link(history, dir.File("elsewhere/hard.sqlite"));
    fs::create_directory_symlink(data, dir.File("elsewhere/folder"));
    struct Case {
        std::string target, problem;
    };
    // For the history file the real path follows in parentheses when another name was given. A
    // file that does not exist yet, such as new.csv, is refused for the folder it would land in,
    // while data/backup.csv, one level above the data folder, is allowed.
    const std::vector<Case> cases{
        {history, history + " is the saved draw history"},
        {dir.File("elsewhere/link.sqlite"),
         dir.File("elsewhere/link.sqlite") + " (" + history + ") is the saved draw history"},
        {dir.File("elsewhere/hard.sqlite"),
         dir.File("elsewhere/hard.sqlite") + " (" + history + ") is the saved draw history"},
        {dir.File("elsewhere/folder/history.sqlite"), dir.File("elsewhere/folder/history.sqlite") +
                                                          " (" + history +
                                                          ") is the saved draw history"},
        {data + "/morvane.lock", data + "/morvane.lock is a file of Morvane's data folder"},
        {data + "/backup.csv", data + "/backup.csv is in Morvane's data folder, " + data},
        {dir.File("elsewhere/folder/new.csv"),
         dir.File("elsewhere/folder/new.csv") + " is in Morvane's data folder, " + data},
        {data, data + " is Morvane's data folder"},
        {dir.File("elsewhere/backup.csv"), ""},
        {dir.File("data/backup.csv"), ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProtectedTargetProblem(c.target, data), c.problem) << c.target;
    EXPECT_EQ(FileBytes(history), "the draws");

    // This is how a shell's >> hands over standard output: the program gets no path, so the
    // history has to be recognised from the open descriptor.
    const int appended = ::open(dir.File("elsewhere/hard.sqlite").c_str(), O_WRONLY | O_APPEND);
    EXPECT_EQ(ProtectedDescriptorProblem(appended, "standard output", data),
              "standard output (" + history + ") is the saved draw history");
    ::close(appended);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // A pipe is no file of the data folder, so output into another program is accepted.
    EXPECT_EQ(ProtectedDescriptorProblem(fds[1], "standard output", data), "");
    ::close(fds[0]);
    ::close(fds[1]);
}

}  // namespace
}  // namespace morvane
