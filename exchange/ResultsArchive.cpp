/*
 * Gets the text of a results file from a plain CSV or from a ZIP archive held in memory.
 * ReadResultsInput reads the file and decides which it is; ReadResultsArchive loads the ZIP
 * library, opens the bytes, lets ChooseEntry settle on one entry and Unpack fill the text.
 * Problems come back as sentences, an empty one meaning success. The library is reached through
 * the shared pointer gZip, which has to be set before an archive or entry is opened or closed.
 */
#include "exchange/ResultsArchive.h"


#include <algorithm>
#include <cctype>
#include <memory>
#include <new>
#include <vector>

#include "exchange/ZipLibrary.h"
#include "history/Game.h"

namespace morvane {
namespace {

// The loaded library; ReadResultsArchive loads it before anything calls this.
const ZipLibrary* gZip = nullptr;
const ZipLibrary& Z() { return *gZip; }

// Discards instead of closing: the archive is only read, so there are no changes to write back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { Z().discard(archive); }
};
// An entry has to be closed before its archive. Unpack keeps its Entry as a local while the
// Archive lives in the caller, which gives that order.
struct EntryCloser {
    void operator()(zip_file_t* entry) const { Z().fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

bool SameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, which a plain char above 0x7f may have,
               // hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && SameText(text.substr(text.size() - end.size()), end);
}

// An entry's name as a message shows it, its control characters as '?'.
std::string Shown(std::string_view name) {
    std::string shown(name);
    // Bytes from 0x80 up are kept, so that names in UTF-8 stay readable.
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return shown;
}

// A name that an unpacking would write outside the archive's own folder.
bool LeavesArchive(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return true;
    // Compares whole pieces between slashes: "a/../b" yields "a" and then "..", which is refused,
    // while "a..b" is a single piece and passes. When no slash is left, the end is the name's size
    // and the next start lies beyond it, which ends the loop.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..") return true;
        start = end + 1;
    }
    return false;
}

bool IsOfficialName(std::string_view name) {
    // A game may have no official entry name, so the pointer is tested before the comparison.
    return std::any_of(Games().begin(), Games().end(),
                       [&](const Game& g) { return g.resultsEntry != nullptr && SameText(name, g.resultsEntry); });
}

std::string Damaged(const std::string& name) { return name + " is a damaged or truncated ZIP archive"; }

// Picks the results file among the archive's entries; sets `index` or returns what is wrong.
std::string ChooseEntry(zip_t* archive, const std::string& name, zip_uint64_t& index) {
    const zip_int64_t count = Z().get_num_entries(archive, 0);
    if (count < 0) return Damaged(name);
    if (count > kMaxArchiveEntries)
        return name + " holds " + std::to_string(count) + " entries, more than the " +
               std::to_string(kMaxArchiveEntries) + " a results archive may hold";
    std::vector<zip_uint64_t> official, csv;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        const char* entry = Z().get_name(archive, i, ZIP_FL_ENC_RAW);
        if (entry == nullptr) return Damaged(name);
        // Checked for each entry, not just the one to be read: a single such name refuses the
        // whole archive.
        if (LeavesArchive(entry)) return name + " holds an entry whose name leaves the archive: " + Shown(entry);
        if (IsOfficialName(entry)) official.push_back(i);
        if (EndsWith(entry, ".csv")) csv.push_back(i);
    }
    // One official name wins over other CSV files: LOTTOMAX.csv beside notes.csv is chosen. With
    // none, or with two such as LOTTOMAX.csv and 649.csv, the list of CSV files decides, and only
    // a list of one is accepted.
    const std::vector<zip_uint64_t>& chosen = official.size() == 1 ? official : csv;
    if (chosen.size() == 1) {
        index = chosen.front();
        return {};
    }
    if (chosen.empty()) return name + " holds no CSV file";
    std::string names;
    for (const zip_uint64_t i : chosen)
        names += (names.empty() ? "" : ", ") + Shown(Z().get_name(archive, i, ZIP_FL_ENC_RAW));
    return name + " holds " + std::to_string(chosen.size()) + " CSV files (" + names +
           "), not the one results file of an archive";
}

// Unpacks entry `index` into `text`, never more than `limit` bytes, whatever its size claims.
std::string Unpack(zip_t* archive, zip_uint64_t index, const std::string& name, std::string& text,
                   std::size_t limit) {
    zip_stat_t st;
    Z().stat_init(&st);
    // The size has to be known, since the limit check and the first buffer below rest on it.
    if (Z().stat_index(archive, index, 0, &st) != 0 || (st.valid & ZIP_STAT_SIZE) == 0) return Damaged(name);
    const std::string entry = name + ": " + Shown(st.name != nullptr ? st.name : "");
    if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) != 0 && st.encryption_method != ZIP_EM_NONE)
        return entry + " is encrypted";
    if (st.size > limit) return TooLargeProblem(entry + " unpacked", limit);
    const Entry file(Z().fopen_index(archive, index, 0));
    if (!file) return entry + " cannot be unpacked: " + Z().strerror(archive);
    // One byte more than the stated size leaves room for the read that finds the end. With 100
    // stated, the buffer is 101: after 100 bytes the next read asks for 1 and gets 0. A full
    // buffer would ask for 0 bytes, which looks the same as the end.
    text.assign(static_cast<std::size_t>(st.size) + 1, '\0');
    std::size_t have = 0;
    for (;;) {
        // Reached only when the entry gives more than it stated. The buffer doubles but stops one
        // byte past the limit, enough to prove the excess: from 101 with a limit of 1000 it goes
        // to 202, 404, 808 and 1001.
        if (have == text.size()) text.resize(std::min(text.size() * 2, limit + 1));
        const zip_int64_t n = Z().fread(file.get(), text.data() + have, text.size() - have);
        if (n < 0) {
            text.clear();
            return Damaged(name);
        }
        have += static_cast<std::size_t>(n);
        if (have > limit) {
            text.clear();
            return TooLargeProblem(entry + " unpacked", limit);
        }
        if (n == 0) break;
    }
    // Cuts off the unused zero bytes of the buffer.
    text.resize(have);
    return {};
}

}  // namespace

bool LooksLikeZip(std::string_view bytes) {
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) || bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

std::string ReadResultsArchive(const std::string& name, std::string_view archive, std::string& text,
                               std::size_t limit) {
    text.clear();
    // Tested before the library is loaded, so that a file of another kind gets this answer even
    // where the library is not installed.
    if (!LooksLikeZip(archive)) return name + " is not a ZIP archive";
    std::string missing;
    gZip = LoadZipLibrary(missing);
    if (gZip == nullptr) return missing + "; " + name + " cannot be read";
    try {
        zip_error_t error;
        Z().error_init(&error);
        // The 0 leaves the bytes with the caller: the library reads them in place, so `archive`
        // must outlive `opened`.
        zip_source_t* source = Z().source_buffer_create(archive.data(), archive.size(), 0, &error);
        if (source == nullptr) {
            Z().error_fini(&error);
            return Damaged(name);
        }
        const Archive opened(Z().open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
        Z().error_fini(&error);
        if (!opened) {
            // A successful open takes over the source, and discarding the archive releases it;
            // after a failed one it is still ours to free.
            Z().source_free(source);
            return Damaged(name);
        }
        zip_uint64_t index = 0;
        if (std::string problem = ChooseEntry(opened.get(), name, index); !problem.empty()) return problem;
        return Unpack(opened.get(), index, name, text, limit);
    } catch (const std::bad_alloc&) {
        text.clear();
        return "there is not enough memory to read " + name;
    }
}

std::string ReadResultsInput(const std::string& name, std::string& text, std::size_t limit) {
    std::string bytes;
    if (std::string problem = ReadInputFile(name, bytes, InputKinds::RegularFiles, limit); !problem.empty()) {
        text.clear();
        return problem;
    }
    // A file named .zip without a ZIP's first bytes goes on to ReadResultsArchive, to be refused
    // as no archive instead of being parsed as CSV.
    if (!LooksLikeZip(bytes) && !EndsWith(name, ".zip")) {
        text = std::move(bytes);
        return {};
    }
    // The limit counts twice, for the archive's own bytes above and for the unpacked text here.
    return ReadResultsArchive(name, bytes, text, limit);
}

}  // namespace morvane
