// A file named as input is refused by its kind before anything is read, and
// read only within its bound, so that no input can block, hang or take the
// memory of the machine.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "exchange/InputFile.h"
#include "support/Sockets.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// The temporary stream is closed at the end of the statement, so the text is written out before
// the caller opens the file.
void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// One input to try: make sets it up in the folder it is given, and kinds is what the reader is
// told to accept.
struct Case {
    const char* what;
    std::function<std::string(const TempDir&)> make;  // returns the name to read
    InputKinds kinds;
    std::string problem;  // after the name; empty when the file is read
};

// Allowing streams changes the answer for /dev/zero, which is then read until the size bound stops
// it, as it has no end. A folder is refused either way, and a socket even with streams allowed.
TEST(InputFile, EachKindIsReadOrRefusedAtOnceWithItsName) {
    const std::string text = "draw,date\n0,1994-06-10\n";
    const std::vector<Case> cases{
        {"a regular file",
         [&](const TempDir& d) {
             WriteFile(d.File("r.csv"), text);
             return d.File("r.csv");
         },
         InputKinds::RegularFiles, ""},
        {"a link to a regular file",
         [&](const TempDir& d) {
             WriteFile(d.File("r.csv"), text);
             // What counts is the kind of file the link leads to, not that the name is a link.
             fs::create_symlink(d.File("r.csv"), d.File("link"));
             return d.File("link");
         },
         InputKinds::RegularFiles, ""},
        {"a folder", [](const TempDir& d) { return d.File(""); }, InputKinds::RegularFiles,
         " is a folder, not a file"},
        {"a folder, streams allowed", [](const TempDir& d) { return d.File(""); },
         InputKinds::AlsoStreams, " is a folder, not a file"},
        {"a named pipe no one writes to",
         [](const TempDir& d) {
             // A plain open of a pipe for reading waits until a writer comes, and here none ever
             // does, so the refusal must not hang on such an open.
             EXPECT_EQ(::mkfifo(d.File("pipe").c_str(), 0600), 0);
             return d.File("pipe");
         },
         InputKinds::RegularFiles, " is a named pipe, not a file"},
        {"a socket",
         [](const TempDir& d) {
             EXPECT_TRUE(testing::LeaveStaleSocket(d.File("s")));
             return d.File("s");
         },
         InputKinds::AlsoStreams, " is a socket, not a file"},
        {"/dev/zero", [](const TempDir&) { return std::string("/dev/zero"); },
         InputKinds::RegularFiles, " is a device, not a file"},
        {"/dev/zero, streams allowed", [](const TempDir&) { return std::string("/dev/zero"); },
         InputKinds::AlsoStreams, " is larger than 16 MiB, the most Morvane reads"},
        {"/dev/full", [](const TempDir&) { return std::string("/dev/full"); },
         InputKinds::RegularFiles, " is a device, not a file"},
        {"a file of 16 MiB and one byte",
         [](const TempDir& d) {
             WriteFile(d.File("big"), "");
             // Resizing gives the file its length without the test having to write 16 MiB; a
             // single byte over the bound is enough for a refusal.
             fs::resize_file(d.File("big"), kMaxInputBytes + 1);
             return d.File("big");
         },
         InputKinds::RegularFiles, " is larger than 16 MiB, the most Morvane reads"},
        {"no such file", [](const TempDir& d) { return d.File("missing.csv"); },
         InputKinds::RegularFiles, ": No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps names used twice, such as r.csv, from meeting an
        // earlier case's files.
        const TempDir dir;
        const std::string name = c.make(dir);
        // The old content shows that the output is really set: it must give way to the file's text
        // on success and to nothing on a refusal.
        std::string read = "left over";
        const auto start = std::chrono::steady_clock::now();
        const std::string problem = ReadInputFile(name, read, c.kinds);
        // Two seconds leave room for the slowest cases, which may read up to the 16 MiB bound
        // before they are refused.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        if (c.problem.empty()) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(read, text);
        } else {
            // A message may begin with the name or with "cannot read " and the name, and both
            // forms pass; the rest must match exactly.
            EXPECT_TRUE(problem == name + c.problem || problem == "cannot read " + name + c.problem)
                << problem;
            EXPECT_TRUE(read.empty());
        }
    }
}

TEST(InputFile, AFileAtItsBoundIsReadAndOneByteMoreIsNot) {
    const TempDir dir;
    const std::string name = dir.File("f");
    WriteFile(name, std::string(1000, 'a'));
    std::string text;
    // The bound is inclusive: 1000 bytes pass a bound of 1000 and fail one of 999.
    EXPECT_EQ(ReadInputFile(name, text, InputKinds::RegularFiles, 1000), "");
    EXPECT_EQ(text.size(), 1000u);
    EXPECT_EQ(ReadInputFile(name, text, InputKinds::RegularFiles, 999),
              name + " is larger than 999 bytes, the most Morvane reads");
    // The text still held the 1000 letters of the first read, so the refusal must have emptied it.
    EXPECT_TRUE(text.empty());
}

// A pipe is read to its end when streams are allowed, and cut off at the
// bound when its writer never stops.
TEST(InputFile, AStreamIsReadToItsEndOrToItsBound) {
    // With a bound of 100000 bytes, 5000 are read to the end of the stream, while 300000 run past
    // the bound and are refused.
    for (const std::size_t written : {std::size_t{5000}, std::size_t{300000}}) {
        SCOPED_TRACE(written);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            const std::string chunk(written, 'x');
            const bool all =
                ::write(fds[1], chunk.data(), chunk.size()) == static_cast<ssize_t>(chunk.size());
            // _exit keeps the child from running on into the parent's half of the test.
            _exit(all ? 0 : 1);
        }
        ::close(fds[1]);
        // The parent has closed its own write end by now. While that stayed open the pipe would
        // not report its end, and reading the 5000 bytes would wait for ever.
        std::string text;
        // In the large case the child can still be stuck in its write when this returns. Closing
        // the read end before waiting breaks off that write and lets the child end; the other
        // order could leave both processes waiting. The child's exit status is not looked at,
        // since it may well end by a failed write.
        const std::string problem = ReadInputStream(fds[0], "standard input", text, 100000);
        ::close(fds[0]);
        ::waitpid(child, nullptr, 0);
        if (written <= 100000) {
            EXPECT_EQ(problem, "");
            EXPECT_EQ(text, std::string(written, 'x'));
        } else {
            EXPECT_EQ(problem,
                      "standard input is larger than 100000 bytes, the most Morvane reads");
        }
    }
}

}  // namespace
}  // namespace morvane
