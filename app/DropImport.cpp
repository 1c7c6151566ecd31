#include "app/DropImport.h"

#include <exception>
#include <filesystem>
#include <new>
#include <utility>

#include "exchange/ImportPlan.h"
#include "exchange/InputFile.h"
#include "exchange/ResultsFile.h"
#include "framework/DialogHost.h"
#include "framework/HistoryReload.h"
#include "framework/ScreenHost.h"
#include "framework/ScreenWindow.h"
#include "framework/TicketWinsNotice.h"
#include "history/HistoryDatabase.h"

namespace morvane {
namespace {

constexpr const char* kTitle = "Morvane";

bool ImportFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    SharedState& s = host.state;
    const std::string name = std::filesystem::path(file).filename().string();
    std::string text;
    if (const std::string problem = ReadInputFile(file, text); !problem.empty()) {
        host.dialogs.Message(&window, kTitle, "Nothing was imported: " + problem + ".");
        return false;
    }
    const ParsedResults parsed = ParseResults(text);
    text = std::string();
    const ImportPlan plan = PlanImport(s.history, parsed);
    if (!plan.problems.empty()) {
        std::string message =
            "Nothing was imported from " + name + ":\n\n" + FormatProblems(name, plan.problems);
        if (parsed.products.size() > 1)
            message += "\nImport one of them with: morvane import --product NAME " + file;
        host.dialogs.Message(&window, kTitle, message);
        return false;
    }
    if (!s.SavingOff.empty()) {
        host.dialogs.Message(&window, kTitle, "The draws cannot be imported: " + s.SavingOff + ".");
        return false;
    }
    const std::string question =
        "Import the draw results of " + name + "?\n\n" + FormatImportSummary(plan.summary);
    if (!host.dialogs.Confirm(&window, kTitle, question, "Import")) return false;

    const SaveResult result = ReplaceHistoryInDatabase(s.HistoryFile, s.history, plan.history);
    switch (result.status) {
    case SaveResult::Status::Saved: {
        const DrawHistory before = std::exchange(s.history, plan.history);
        TellTicketWins(host.dialogs, &window, s.HistoryFile, before, s.history);
        return true;
    }
    case SaveResult::Status::ChangedElsewhere:
        host.dialogs.Message(&window, kTitle,
                             "Nothing was imported: the saved history was changed outside this "
                             "window since it was read.\n\n" +
                                 ReloadHistory(s) + " Drop the file again to import it.");
        return false;
    case SaveResult::Status::Failed: break;
    }
    host.dialogs.Message(
        &window, kTitle,
        "The draws could not be imported: " + result.problem + ".\n\nNothing has changed.");
    return false;
}

}  // namespace

bool ImportDroppedFile(ScreenHost& host, ScreenWindow& window, const std::string& file) {
    // Nothing may escape into Qt's event loop, which would end the program.
    std::string problem;
    try {
        return ImportFile(host, window, file);
    } catch (const std::bad_alloc&) {
        problem = "there is not enough memory";
    } catch (const std::exception& e) {
        problem = e.what();
    }
    host.dialogs.Message(&window, kTitle, "The import failed: " + problem + ".");
    return false;
}

}  // namespace morvane
