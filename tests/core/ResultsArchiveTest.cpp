// The official ZIP archives give the results file inside, byte for byte;
// every archive that is not one results file within the bound is refused
// with its own reason, before its contents reach memory.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "exchange/ResultsArchive.h"
#include "exchange/ResultsFile.h"
#include "support/OfficialFiles.h"
#include "support/TempDir.h"
#include "support/ZipFiles.h"

namespace morvane {
namespace {

using testing::TempDir;
using testing::ZipEntries;

// Built on the first call and kept until the program ends, so the tests share one text and may
// hold the reference.
const std::string& MaxFile() {
    static const std::string text = testing::WholeLifeFile(*FindGame("max"), "2026-12-31").text;
    return text;
}

// Binary mode keeps line ends and NUL bytes as they are on disk, which the size checks and the
// byte edits below depend on. A file that cannot be opened gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(ResultsArchive, TheOfficialArchiveGivesItsFileAsItIs) {
    TempDir dir;
    const std::string zip = dir.File("LOTTOMAX.zip");
    // WriteZip and ReadResultsInput both return the problem as text, so an empty string means
    // success.
    ASSERT_EQ(testing::WriteZip(zip, {{"LOTTOMAX.csv", MaxFile()}}), "");
    std::string text;
    ASSERT_EQ(ReadResultsInput(zip, text), "");
    EXPECT_EQ(text, MaxFile());
    // The request names no product and no game, so the game checked below is found from the file's
    // own rows. Its day is the one MaxFile was made for, which keeps the outcome independent of
    // the clock.
    const ParsedResults parsed = ParseResults(text, ResultsRequest{{}, nullptr, "2026-12-31"});
    EXPECT_TRUE(parsed.problems.empty());
    ASSERT_NE(parsed.game, nullptr);
    EXPECT_EQ(parsed.game->id, GameId::Max);
    // The archive is packed, not stored: what was read was unpacked.
    EXPECT_LT(ReadBytes(zip).size(), MaxFile().size() / 2);
}

TEST(ResultsArchive, ACsvFileIsReadAsItIs) {
    TempDir dir;
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is read.
    std::ofstream(dir.File("649.csv"), std::ios::binary) << MaxFile();
    std::string text;
    ASSERT_EQ(ReadResultsInput(dir.File("649.csv"), text), "");
    EXPECT_EQ(text, MaxFile());
}

// One archive that must be accepted, with the text that must come out of it.
struct Chosen {
    const char* what;
    ZipEntries entries;
    std::string contents;  // of the entry read
};

TEST(ResultsArchive, TheOfficialNameOrTheOnlyCsvIsRead) {
    // An official name wins over other CSV files, in upper or lower case. Without one, a single
    // CSV is enough, whatever its name or folder, and entries of other kinds do not count against
    // it.
    const std::vector<Chosen> cases{
        {"the official name beside another CSV", {{"notes.csv", "x"}, {"LOTTOMAX.csv", "max"}}, "max"},
        {"the official name in another case", {{"readme.txt", "x"}, {"lottomax.CSV", "max"}}, "max"},
        {"the only CSV, named otherwise", {{"readme.txt", "x"}, {"results.csv", "r"}}, "r"},
        {"the only CSV, in a folder", {{"data/", ""}, {"data/649.csv", "six"}}, "six"},
        {"an empty CSV", {{"649.csv", ""}}, ""},
    };
    for (const Chosen& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        ASSERT_EQ(testing::WriteZip(dir.File("r.zip"), c.entries), "");
        // Starts filled, so that the empty CSV case shows the old text being replaced and not
        // merely left alone.
        std::string text = "left over";
        EXPECT_EQ(ReadResultsInput(dir.File("r.zip"), text), "");
        EXPECT_EQ(text, c.contents);
    }
}

// One file that must be refused. make writes it at the path it is given, since some cases need
// bytes that WriteZip would not produce.
struct Refused {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::string problem;  // after the archive's name
};

// A failed ASSERT leaves only this helper, not the test that called it; the failure is still
// recorded against the running case.
void Zip(const std::string& path, const ZipEntries& entries) { ASSERT_EQ(testing::WriteZip(path, entries), ""); }

TEST(ResultsArchive, EachWrongArchiveIsRefusedWithItsReason) {
    // 16 * 1048576 + 1 = 16777217 bytes, one over the default bound. A run of equal digits packs
    // very small, so the archive itself stays under the bound and it is the unpacked size that is
    // refused. The lambda below holds a reference to this string, which outlives the loop over the
    // cases.
    const std::string overBound((std::size_t{16} << 20) + 1, '7');
    const std::vector<Refused> cases{
        {"two CSV files", [](const std::string& p) { Zip(p, {{"a.csv", "1"}, {"b.csv", "2"}}); },
         " holds 2 CSV files (a.csv, b.csv), not the one results file of an archive"},
        {"both official names", [](const std::string& p) { Zip(p, {{"649.csv", "1"}, {"LOTTOMAX.csv", "2"}}); },
         " holds 2 CSV files (649.csv, LOTTOMAX.csv), not the one results file of an archive"},
        {"no CSV file", [](const std::string& p) { Zip(p, {{"LOTTOMAX.txt", "1"}}); }, " holds no CSV file"},
        // libzip writes no file for an archive without entries: its end record alone.
        {"no entry at all",
         [](const std::string& p) { std::ofstream(p, std::ios::binary) << std::string("PK\x05\x06", 4) << std::string(18, '\0'); },
         " holds no CSV file"},
        {"an entry up the folders", [](const std::string& p) { Zip(p, {{"../LOTTOMAX.csv", "1"}}); },
         " holds an entry whose name leaves the archive: ../LOTTOMAX.csv"},
        {"an entry up from a folder", [](const std::string& p) { Zip(p, {{"a/../../x.csv", "1"}}); },
         " holds an entry whose name leaves the archive: a/../../x.csv"},
        {"an absolute entry", [](const std::string& p) { Zip(p, {{"/tmp/649.csv", "1"}}); },
         " holds an entry whose name leaves the archive: /tmp/649.csv"},
        {"a backslash", [](const std::string& p) { Zip(p, {{"..\\649.csv", "1"}}); },
         " holds an entry whose name leaves the archive: ..\\649.csv"},
        {"a path beside the CSV", [](const std::string& p) { Zip(p, {{"649.csv", "1"}, {"../x", "2"}}); },
         " holds an entry whose name leaves the archive: ../x"},
        {"too many entries",
         [](const std::string& p) {
             ZipEntries entries;
             // The loop includes its limit, so a limit of 8 gives the nine entries e0 to e8. None
             // is a CSV, yet the expected reason is the count, so the count is judged first.
             for (int i = 0; i <= kMaxArchiveEntries; ++i) entries.emplace_back("e" + std::to_string(i), "");
             Zip(p, entries);
         },
         " holds 9 entries, more than the 8 a results archive may hold"},
        {"an entry over the bound unpacked", [&](const std::string& p) { Zip(p, {{"649.csv", overBound}}); },
         ": 649.csv unpacked is larger than 16 MiB, the most Morvane reads"},
        {"truncated",
         [](const std::string& p) {
             Zip(p, {{"LOTTOMAX.csv", MaxFile()}});
             // The bytes must be read before the stream below opens the same path, because opening
             // it with trunc empties the file.
             const std::string bytes = ReadBytes(p);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() / 2);
         },
         " is a damaged or truncated ZIP archive"},
        {"its last byte missing",
         [](const std::string& p) {
             Zip(p, {{"LOTTOMAX.csv", MaxFile()}});
             // Losing one byte cuts into the record that closes a ZIP file, while all the packed
             // data before it is still whole.
             const std::string bytes = ReadBytes(p);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes.substr(0, bytes.size() - 1);
         },
         " is a damaged or truncated ZIP archive"},
        {"a damaged entry",
         [](const std::string& p) {
             Zip(p, {{"LOTTOMAX.csv", MaxFile()}});
             std::string bytes = ReadBytes(p);
             // XOR with a nonzero value always changes the byte. The middle of the archive falls
             // in the packed data of its one large entry, so the file keeps its length and its
             // directory.
             bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
             std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
         },
         " is a damaged or truncated ZIP archive"},
        {"a CSV named .zip", [](const std::string& p) { std::ofstream(p, std::ios::binary) << MaxFile(); },
         " is not a ZIP archive"},
        {"an empty file named .zip", [](const std::string& p) { std::ofstream(p, std::ios::binary) << ""; },
         " is not a ZIP archive"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps one case's r.zip from being read by the next.
        TempDir dir;
        const std::string path = dir.File("r.zip");
        c.make(path);
        std::string text = "left over";
        EXPECT_EQ(ReadResultsInput(path, text), path + c.problem);
        // A refusal must also clear the caller's text, so that neither old nor half-read contents
        // can be taken for results.
        EXPECT_EQ(text, "");
    }
}

// The bytes decide, not the name: a complaint about two CSV files can only come from opening the
// file as an archive.
TEST(ResultsArchive, ZipBytesAreReadAsAnArchiveWhateverTheName) {
    TempDir dir;
    Zip(dir.File("results.csv"), {{"a.csv", "1"}, {"b.csv", "2"}});
    std::string text;
    EXPECT_EQ(ReadResultsInput(dir.File("results.csv"), text),
              dir.File("results.csv") + " holds 2 CSV files (a.csv, b.csv), not the one results file of an archive");
}

TEST(ResultsArchive, TheBoundHoldsForTheArchiveAndForItsEntry) {
    TempDir dir;
    const std::string zip = dir.File("r.zip");
    // A thousand equal characters pack into far fewer bytes, so one archive can test both bounds:
    // 999 is too small for the entry but ample for the archive.
    Zip(zip, {{"649.csv", std::string(1000, '1')}});
    const std::size_t archiveSize = ReadBytes(zip).size();
    std::string text;
    // The bound is inclusive: 1000 bytes are read under a bound of 1000 and refused under 999.
    EXPECT_EQ(ReadResultsInput(zip, text, 1000), "");
    EXPECT_EQ(text.size(), 1000u);
    EXPECT_EQ(ReadResultsInput(zip, text, 999), zip + ": 649.csv unpacked is larger than 999 bytes, the most Morvane reads");
    // Here the archive's own size is one over the bound, and the message names the archive rather
    // than the entry.
    EXPECT_EQ(ReadResultsInput(zip, text, archiveSize - 1),
              zip + " is larger than " + std::to_string(archiveSize - 1) + " bytes, the most Morvane reads");
}

}  // namespace
}  // namespace morvane
