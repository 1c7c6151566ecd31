#pragma once
// The corporations publish each game's results as a ZIP archive holding one
// CSV file. These read that file out of an archive, within the same bound as
// any input, so that a results file and its archive import alike.
#include <cstddef>
#include <string>
#include <string_view>

#include "exchange/InputFile.h"

namespace morvane {

// The most entries an archive may hold; the official ones hold one.
inline constexpr int kMaxArchiveEntries = 8;

// True when `bytes` begin as a ZIP archive does (a local file header, or the
// end record of an empty archive).
bool LooksLikeZip(std::string_view bytes);

// Reads the results file out of the archive `archive`, named `name` in
// messages, into `text`: the entry called as a game's official results file
// (LOTTOMAX.csv, 649.csv), else the only entry ending in .csv. Refused, with
// what is wrong: what is not a ZIP archive, a damaged or truncated one, one
// of more than kMaxArchiveEntries entries, an entry whose name leaves the
// archive (absolute, "..", a backslash), none or several CSV files, an
// encrypted one, or one larger than `limit` unpacked, which is found before
// it is unpacked and checked again as it is. Empty when `text` holds it.
std::string ReadResultsArchive(const std::string& name, std::string_view archive, std::string& text,
                               std::size_t limit = kMaxInputBytes);

// Reads the results file the user names: a CSV as it is, an archive's
// results file when the file is a ZIP archive (by its bytes, or its name
// ending in .zip). Returns what is wrong, naming the file, empty when `text`
// holds the CSV.
std::string ReadResultsInput(const std::string& name, std::string& text, std::size_t limit = kMaxInputBytes);

}  // namespace morvane
