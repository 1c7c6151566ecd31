/*
 * Checks which process may hold a data folder, and how a second start or an import reaches the one
 * that does. SingleInstance objects compete for locks in temporary folders, where some lock files
 * and folders must be refused. The RaiseChannel tests set up a RaiseListener on a Unix socket and
 * send to it, as raw bytes or through SendRaise and SendImport. The listener works in the Qt event
 * loop, so a test has to process events after sending before it reads its counters.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <csignal>
#include <future>
#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/RaiseListener.h"
#include "app/SingleInstance.h"
#include "support/Sockets.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using State = SingleInstance::State;

TEST(SingleInstance, OneHolderPerDataFolderUntilItEnds) {
    QTemporaryDir dir;
    // The folder "share" does not exist yet, so taking the lock has to create the whole path. The
    // mode check at the end of the test looks at the folder made here.
    const std::string data = dir.filePath("share/Morvane").toStdString();
    {
        SingleInstance first(data);
        EXPECT_EQ(first.Result(), State::First) << first.Problem();
        // Both objects live in one process, so the lock must exclude by object and not by process.
        // POSIX record locks, for one, belong to the process and would let the second in.
        EXPECT_EQ(SingleInstance(data).Result(), State::Running);
        EXPECT_EQ(SingleInstance(dir.filePath("other").toStdString()).Result(), State::First);
    }
    // The first holder ended with the block above, so its destructor must have given the lock up.
    EXPECT_EQ(SingleInstance(data).Result(), State::First);
    struct stat st {};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    // The mask drops the file type bits from st_mode and leaves the permissions: 0700 lets the
    // owner in and nobody else.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(SingleInstance, AKilledHolderNeverBlocksTheNextStart) {
    QTemporaryDir dir;
    const std::string data = dir.filePath("Morvane").toStdString();
    // The child reports through this pipe once it has tried for the lock. Without that wait the
    // parent could get to the lock first and see First instead of Running.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SingleInstance holder(data);
        const char ok = holder.IsFirst() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // The child stays here, holding the lock, until it is killed. It must not return into the
        // test runner, or the remaining tests would run twice; _exit ends it without the exit
        // handlers it shares with the parent.
        pause();
        _exit(0);
    }
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    EXPECT_EQ(got, 'y');
    EXPECT_EQ(SingleInstance(data).Result(), State::Running);
    // SIGKILL cannot be caught, so no destructor runs in the child. Freeing the lock must not
    // depend on any code of the holder.
    kill(child, SIGKILL);
    // kill only sends the signal. Waiting makes sure the child is gone before the next attempt,
    // and also clears away its process entry.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(SingleInstance(data).IsFirst());
    close(ready[0]);
    close(ready[1]);
}

// Lock files no copy may trust: each is refused, and nothing is created
// through them.
TEST(SingleInstance, ALockFileThatIsNotSafelyOursIsRefused) {
    struct Case {
        const char* name;
        bool needsRoot;  // giving a file to another user takes root
        bool planted;    // whether the case itself puts a file outside
        void (*prepare)(const fs::path& data, const fs::path& outside);
        const char* why = "";
    } cases[] = {
        {"dangling symbolic link", false, false,
         [](const fs::path& d, const fs::path& o) { fs::create_symlink(o / "planted", d / "morvane.lock"); },
         "morvane.lock is a symbolic link; Morvane does not follow links in its data folder"},
        {"link to a file", false, true,
         [](const fs::path& d, const fs::path& o) {
             // The one byte lets the size check at the end tell an untouched file from one that
             // was opened through the link and emptied.
             std::ofstream(o / "planted") << "x";
             fs::create_symlink(o / "planted", d / "morvane.lock");
         },
         "morvane.lock is a symbolic link; Morvane does not follow links in its data folder"},
        {"a folder", false, false, [](const fs::path& d, const fs::path&) { fs::create_directory(d / "morvane.lock"); }},
        {"another user's unreadable file", true, false,
         [](const fs::path& d, const fs::path&) {
             std::ofstream(d / "morvane.lock") << "";
             ASSERT_EQ(::chown((d / "morvane.lock").c_str(), 65534, 65534), 0);
             ASSERT_EQ(::chmod((d / "morvane.lock").c_str(), 0), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // chown to another user fails without root, so the case is left out with a printed note
        // and the others still run.
        if (c.needsRoot && ::getuid() != 0) {
            std::printf("skipped '%s': needs root to give a file to another user\n", c.name);
            continue;
        }
        QTemporaryDir dir;
        const fs::path data = dir.filePath("Morvane").toStdString(), outside = dir.filePath("outside").toStdString();
        fs::create_directory(data);
        fs::create_directory(outside);
        // The mode is set outright because the one create_directory gives depends on the umask.
        // With a private folder, the refusal must come from the lock file and not from the folder.
        fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
        c.prepare(data, outside);
        SingleInstance lock(data);
        EXPECT_EQ(lock.Result(), State::Unusable);
        EXPECT_FALSE(lock.Problem().empty());
        EXPECT_NE(lock.Problem().find(c.why), std::string::npos) << lock.Problem();
        // Nothing was created or emptied through a link.
        EXPECT_EQ(fs::exists(outside / "planted"), c.planted);
        if (c.planted) {
            EXPECT_EQ(fs::file_size(outside / "planted"), 1u);
        }
    }
}

TEST(SingleInstance, ADataFolderOthersCanWriteToIsRefused) {
    QTemporaryDir dir;
    const std::string data = dir.filePath("Morvane").toStdString();
    fs::create_directory(data);
    fs::permissions(data, fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(SingleInstance(data).Result(), State::Unusable);
    // The folder has to be judged before the lock file is created in it, or a refused start would
    // leave a file behind.
    EXPECT_FALSE(fs::exists(data + "/morvane.lock"));
}

TEST(SingleInstance, ADataFolderThatIsALinkIsRefusedAsALink) {
    QTemporaryDir dir;
    const std::string real = dir.filePath("real").toStdString(), data = dir.filePath("Morvane").toStdString();
    fs::create_directory(real);
    // The real folder is as private as one that is accepted, which leaves the link as the only
    // ground for refusal. The exact text below makes sure that this ground is the one reported.
    fs::permissions(real, fs::perms::owner_all, fs::perm_options::replace);
    fs::create_directory_symlink(real, data);
    const SingleInstance lock(data);
    EXPECT_EQ(lock.Result(), State::Unusable);
    EXPECT_EQ(lock.Problem(), data + " is a symbolic link; Morvane does not follow links for its data folder");
    EXPECT_FALSE(fs::exists(real + "/morvane.lock"));
}

// An import holds a lock of its own besides the window's, so that one import
// can tell another from the window.
TEST(SingleInstance, TheImportLockIsApartFromTheWindowLock) {
    QTemporaryDir dir;
    const std::string data = dir.filePath("Morvane").toStdString();
    // Held to the end of the test, so the window's lock further down is taken while the import's
    // is in force.
    const SingleInstance import(data, kImportLock);
    ASSERT_EQ(import.Result(), State::First);
    EXPECT_EQ(SingleInstance(data, kImportLock).Result(), State::Running);
    const SingleInstance window(data);
    EXPECT_EQ(window.Result(), State::First);
    // Naming kWindowLock meets the lock that `window` took without naming one, so that is the lock
    // a plain SingleInstance stands for.
    EXPECT_EQ(SingleInstance(data, kWindowLock).Result(), State::Running);
}

// Writes `bytes` to the socket at `path` as a client would.
void SendBytes(const std::string& path, const std::string& bytes) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // sun_path is a short fixed array. snprintf cuts a longer path to fit and always ends it with
    // a null byte; the connect below would then fail the test.
    std::snprintf(a.sun_path, sizeof a.sun_path, "%s", path.c_str());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // No reply is read, and the socket is closed at once. The bytes wait in the kernel until the
    // listener's event loop picks them up, so callers have to run ProcessEventsFor next.
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Runs the event loop for the full time even if nothing happens. Tests that expect no reaction
// need that, since a wrong one must get its chance to show.
void ProcessEventsFor(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST(RaiseChannel, OnlyTheOneMessageRaises) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.socket").toStdString();
    int raised = 0;
    RaiseListener listener(path, [&raised] { ++raised; });
    ASSERT_TRUE(listener.Listening());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // 077 picks out the bits of group and others; none of them may be set.
    EXPECT_EQ(st.st_mode & 077, 0u) << "the socket must be private";
    // The last string needs its length of 7: five letters, the newline and the null byte. Without
    // the length it would end before the null byte and be the one valid message.
    const std::string others[] = {"hello\n", "raise", "raise\nraise\n", "RAISE\n", std::string("raise\n\0", 7)};
    for (const std::string& other : others) {
        SendBytes(path, other);
        ProcessEventsFor(100);
        EXPECT_EQ(raised, 0) << other;
    }
    // Sent to the same listener after five bad messages, which must not have jammed it.
    EXPECT_TRUE(SendRaise(path));
    ProcessEventsFor(200);
    EXPECT_EQ(raised, 1);
}

// SendImport blocks until the window answers, so it runs beside the event
// loop the listener answers in.
std::optional<HandedAnswer> ImportThrough(const std::string& socket, const std::string& file) {
    // launch::async is needed. A deferred call would start only at get(), and wait_for would keep
    // answering "deferred", so the loop below would never end. The lambda copies both strings into
    // the other thread.
    std::future<std::optional<HandedAnswer>> sent =
        std::async(std::launch::async, [socket, file] { return SendImport(socket, file); });
    // A wait of zero only asks whether the answer is there. In between, the listener in this
    // thread gets up to 20 ms a round to read the request and write its reply.
    while (sent.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return sent.get();
}

TEST(RaiseChannel, AnImportHandsTheWindowThePathAndReturnsItsAnswer) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.socket").toStdString();
    std::vector<std::string> handed;
    // The handler captures this by reference, so switching it between the two imports makes the
    // same listener first accept and then refuse.
    bool accept = true;
    RaiseListener listener(
        path, [] { ADD_FAILURE() << "an import is no raise"; },
        [&](const std::string& file, const RaiseListener::Answer& answer) {
            handed.push_back(file);
            answer(accept, accept ? "history: 798 draws\n" : "Nothing was imported: no.");
        });
    ASSERT_TRUE(listener.Listening());
    const std::optional<HandedAnswer> imported = ImportThrough(path, "/data/LOTTOMAX.csv");
    ASSERT_TRUE(imported.has_value());
    // Two results are kept apart here: the optional tells whether any answer came, and the flag
    // inside it whether the window did the import.
    EXPECT_TRUE(imported->imported);
    EXPECT_EQ(imported->text, "history: 798 draws\n");
    // A relative name is the file of the command's folder, not the window's.
    accept = false;
    const std::optional<HandedAnswer> refused = ImportThrough(path, "results.csv");
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->imported);
    EXPECT_EQ(refused->text, "Nothing was imported: no.");
    // The absolute path arrives as it was given, while "results.csv" arrives joined to the current
    // folder. The sender must do this, for the window may run in a different folder.
    EXPECT_EQ(handed, (std::vector<std::string>{"/data/LOTTOMAX.csv", (fs::current_path() / "results.csv").string()}));
}

// Only a path goes over the channel, on one line, of at most PATH_MAX bytes;
// nothing else reaches the window.
TEST(RaiseChannel, AnythingButOneAbsolutePathOnOneLineImportsNothing) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.socket").toStdString();
    int handed = 0, raised = 0;
    RaiseListener listener(
        path, [&raised] { ++raised; },
        [&handed](const std::string&, const RaiseListener::Answer& answer) {
            ++handed;
            answer(true, "");
        });
    // The length 16 keeps the null byte in the middle: nine characters before it, the byte itself,
    // "b.csv" and the newline. The last message has a path of 5001 characters, beyond the 4096 of
    // PATH_MAX on Linux.
    const std::string others[] = {"import \n",
                                  "import relative.csv\n",
                                  "import /a.csv\nmore",
                                  "import /a.csv\nimport /b.csv\n",
                                  "import /a.csv",
                                  "IMPORT /a.csv\n",
                                  std::string("import /a\0b.csv\n", 16),
                                  "import /" + std::string(5000, 'a') + "\n"};
    for (const std::string& other : others) {
        SendBytes(path, other);
        ProcessEventsFor(100);
        // Only the first 40 characters are shown, or a failure with the long message would print
        // all of it.
        EXPECT_EQ(handed, 0) << other.substr(0, 40);
    }
    EXPECT_EQ(raised, 0);
    // These two go through SendImport, not raw bytes, so here the sending side has to turn the
    // path down itself.
    EXPECT_FALSE(ImportThrough(path, "/a\nb.csv")) << "a name with a line break is not sent";
    EXPECT_FALSE(ImportThrough(path, "/" + std::string(5000, 'a'))) << "nor one longer than a path";
    EXPECT_EQ(handed, 0);
    ASSERT_TRUE(ImportThrough(path, "/a.csv"));
    EXPECT_EQ(handed, 1) << "the one message of the right form is handed over";
}

// A window that never answers does not hold the command: the connection ends
// within the listener's read time, and the command is told nobody answered.
TEST(RaiseChannel, AWindowThatDoesNotAnswerLeavesTheImportUndone) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.socket").toStdString();
    // The handler returns without calling or keeping its Answer, so no reply is ever written.
    RaiseListener listener(path, [] {}, [](const std::string&, const RaiseListener::Answer&) {});
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ImportThrough(path, "/a.csv"));
    // The limit of ten seconds only catches a slow end. A send that never ended would keep
    // ImportThrough in its loop, and this line would not be reached.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_FALSE(ImportThrough(dir.filePath("nobody.socket").toStdString(), "/a.csv")) << "nobody listens there";
}

TEST(RaiseChannel, AStaleSocketNeitherBlocksNorConfusesTheNextStart) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("morvane.socket").toStdString();
    ASSERT_TRUE(testing::LeaveStaleSocket(path));  // as a copy that was killed leaves it
    EXPECT_FALSE(SendRaise(path)) << "nobody listens on a stale socket";
    int raised = 0;
    // Binding a Unix socket to a path that already exists fails, so the listener has to clear the
    // leftover file away before it can listen.
    RaiseListener listener(path, [&raised] { ++raised; });
    ASSERT_TRUE(listener.Listening());
    EXPECT_TRUE(SendRaise(path));
    ProcessEventsFor(200);
    EXPECT_EQ(raised, 1);
}

TEST(RaiseChannel, TheSocketLivesInAPrivateRuntimeFolder) {
    QTemporaryDir dir;
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    const std::string runtime = dir.filePath("runtime").toStdString();
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime));
    // The name must differ by data folder and still come out the same on every call: a second
    // process finds the first one's socket only by working out the same path.
    const std::string a = RaiseSocketPath("/data/a"), b = RaiseSocketPath("/data/b");
    EXPECT_EQ(fs::path(a).parent_path(), runtime);
    EXPECT_NE(a, b) << "copies on two data folders must not share a socket";
    EXPECT_EQ(a, RaiseSocketPath("/data/a"));
    fs::permissions(runtime, fs::perms::all, fs::perm_options::replace);
    EXPECT_EQ(RaiseSocketPath("/data/a"), "") << "a runtime folder others can write to is not used";
    // With the variable gone, the path falls back to a folder under /tmp with the user id in its
    // name, so two users do not meet in one folder.
    qunsetenv("XDG_RUNTIME_DIR");
    const std::string fallback = RaiseSocketPath("/data/a");
    EXPECT_EQ(fs::path(fallback).parent_path(), "/tmp/morvane-" + std::to_string(::getuid()));
    struct stat st {};
    // lstat looks at the entry itself and not at what a link points to. A link in place of the
    // folder would show its own open mode on Linux and fail the check below.
    ASSERT_EQ(::lstat(fs::path(fallback).parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u);
    qputenv("XDG_RUNTIME_DIR", saved);
}

}  // namespace
}  // namespace morvane
