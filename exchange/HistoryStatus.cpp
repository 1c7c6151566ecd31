#include "exchange/HistoryStatus.h"

#include <filesystem>
#include <system_error>

#include "exchange/DrawRanges.h"

namespace morvane {

std::string FormatHistoryStatus(const std::string& path, const DrawHistory& history) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    std::string text = "history file: " + path;
    text += ec ? " (not written yet: the built-in history is in use)\n"
               : " (" + std::to_string(bytes) + " bytes)\n";
    text += "history: " + SizeAndSpan(static_cast<int>(history.DrawArchive.size())) + "\n";
    text += "stand-ins in use: " + CountAndRanges(StandInRanges(history));
    return text + "\n";
}

}  // namespace morvane
