// The main menu's File menu: "Import results..." imports the file chosen as a
// drop does, "Export history..." and "Export tickets..." write what `morvane
// export` and `morvane tickets export` write; the dialogs are answered here.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScreenPicture.h"
#include "exchange/HistoryStatus.h"
#include "exchange/ResultsExport.h"
#include "exchange/TicketCsv.h"
#include "history/HistoryDatabase.h"
#include "history/TicketStore.h"
#include "support/Harness.h"
#include "support/OfficialFiles.h"
#include "support/ResultsFiles.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;
using testing::GameDraws;
using testing::Harness;
using testing::TempDir;

QMenu& FileMenu(Harness& h) {
    auto* menu = h.app->MainMenu().MenuBar()->findChild<QMenu*>(QString::fromLatin1(kFileMenuName));
    EXPECT_NE(menu, nullptr);
    return *menu;
}

QAction* Item(Harness& h, const char* text) {
    for (QAction* a : FileMenu(h).actions())
        if (a->text() == QString::fromLatin1(text)) return a;
    ADD_FAILURE() << "no item " << text;
    return nullptr;
}

void Choose(Harness& h, const char* text) {
    if (QAction* a = Item(h, text)) a->trigger();
    Harness::Settle();
}

std::string Write(const TempDir& dir, const std::string& name, const std::string& text) {
    const std::string path = dir.File(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(FileMenu, HoldsTheResultsItemsBeforeThePictureItems) {
    Harness h;
    QStringList texts;
    for (QAction* a : FileMenu(h).actions()) texts.push_back(a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(texts, (QStringList{"&Import results...", "&Update results", "Export &history...", "Export &tickets...", "-",
                                  "&Save Picture...", "&Copy Picture", "&Print..."}));
}

// The file dialog offers CSV and ZIP files; the confirmed import replaces the
// history shown and the saved file, as a drop does.
TEST(FileMenu, ImportResultsImportsTheChosenFileOnceConfirmed) {
    Harness h;
    const TempDir dir;
    const std::string file = Write(dir, "results.csv", testing::SyntheticResultsFile(798));
    h.dialogs.openFiles = {file};
    h.dialogs.confirmations = {true};
    Choose(h, "&Import results...");
    ASSERT_EQ(h.dialogs.questions.size(), 2u);
    EXPECT_EQ(h.dialogs.questions[0], "Import Results: [Results files (*.csv *.zip)]");
    EXPECT_TRUE(Has(h.dialogs.questions[1], "Import the draw results of results.csv?")) << h.dialogs.questions[1];
    EXPECT_TRUE(Has(h.dialogs.questions[1], "draws added: 655")) << h.dialogs.questions[1];
    EXPECT_EQ(h.state.history.TotalDraws, 798);
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(), GameId::Super7);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(saved.history.DrawArchive, h.state.history.DrawArchive);
}

// A game with no draws gets them: its analysis buttons come alive and the
// notice that says how to bring draws in goes.
TEST(FileMenu, ImportResultsBringsTheFirstDrawsOfAGame) {
    Harness h(GameId::Max, GameDraws::None);
    const Game& max = GameOf(GameId::Max);
    EXPECT_FALSE(h.app->MainMenu().Button(Button::OpenFrequencyAnalyzer)->isEnabled());
    const TempDir dir;
    const testing::OfficialFile official = testing::WholeLifeFile(max, "2026-11-27");
    h.dialogs.openFiles = {Write(dir, "LOTTOMAX.csv", official.text)};
    h.dialogs.confirmations = {true};
    Choose(h, "&Import results...");
    EXPECT_TRUE(h.dialogs.messages.empty()) << h.dialogs.messages[0];
    EXPECT_EQ(h.state.history.TotalDraws, official.draws);
    EXPECT_TRUE(h.app->MainMenu().Button(Button::OpenFrequencyAnalyzer)->isEnabled());
}

// Cancelled, refused or not confirmed, nothing changes: no saved file, the
// same history shown.
TEST(FileMenu, ImportResultsThatIsCancelledOrRefusedChangesNothing) {
    const TempDir dir;
    std::string spoiled = testing::SyntheticResultsFile(200);
    spoiled.replace(spoiled.rfind(",0,"), 3, ",0,x");  // the last row's date
    struct Case {
        const char* what;
        std::optional<std::string> file;
        std::vector<bool> confirmations;
        std::string told;  // the message, empty for none
    };
    const std::vector<Case> cases{
        {"the dialog cancelled", std::nullopt, {}, ""},
        {"the summary not confirmed", Write(dir, "good.csv", testing::SyntheticResultsFile(200)), {false}, ""},
        {"a bad row", Write(dir, "bad.csv", spoiled), {}, "Nothing was imported from bad.csv"},
        {"no such file", dir.File("missing.csv"), {}, "Nothing was imported: "},
        {"a folder", dir.File(""), {}, "is a folder, not a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.dialogs.openFiles = {c.file};
        h.dialogs.confirmations = c.confirmations;
        Choose(h, "&Import results...");
        EXPECT_TRUE(h.dialogs.confirmations.empty());
        if (c.told.empty()) {
            EXPECT_TRUE(h.dialogs.messages.empty());
        } else {
            ASSERT_EQ(h.dialogs.messages.size(), 1u);
            EXPECT_TRUE(Has(h.dialogs.messages[0], c.told)) << h.dialogs.messages[0];
        }
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        EXPECT_FALSE(fs::exists(HistoryDatabasePath()));
    }
}

// The saved history, byte for byte as `morvane export` writes it, readable by
// its owner alone, and the message says how many draws went where.
TEST(FileMenu, ExportHistoryWritesTheSavedHistoryAsExportDoes) {
    const Game& max = GameOf(GameId::Max);
    const testing::OfficialFile official = testing::WholeLifeFile(max, "2026-11-27");
    const TempDir dir;
    {
        Harness h(GameId::Max, GameDraws::None);
        h.dialogs.openFiles = {Write(dir, "LOTTOMAX.csv", official.text)};
        h.dialogs.confirmations = {true};
        Choose(h, "&Import results...");
        ASSERT_EQ(h.state.history.TotalDraws, official.draws);
    }
    Harness h(GameId::Max, GameDraws::Saved);
    const std::string out = dir.File("backup.csv");
    h.dialogs.saveFiles = {out};
    Choose(h, "Export &history...");
    ASSERT_EQ(h.dialogs.questions.size(), 1u);
    EXPECT_TRUE(Has(h.dialogs.questions[0], "max-history.csv [CSV files (*.csv)]")) << h.dialogs.questions[0];
    EXPECT_EQ(Read(out), official.text) << "the official layout comes back byte for byte";
    EXPECT_EQ(fs::status(out).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0],
              "Export History: " + std::to_string(official.draws) + " draw(s) of Lotto Max exported to " + out + ".");
    // The built-in history of Lotto Super 7, with no saved file, as export writes it.
    Harness super7;
    super7.dialogs.saveFiles = {out};
    Choose(super7, "Export &history...");
    EXPECT_EQ(Read(out), ExportResults(StartingHistory(GameId::Super7)));
}

// Nothing is written where export would refuse, nor for a game with no
// draws, nor when the dialog is cancelled; a file there is left as it was.
TEST(FileMenu, ExportHistoryRefusedOrCancelledWritesNothing) {
    const TempDir dir;
    const std::string kept = Write(dir, "kept.csv", "the user's own file\n");
    {
        Harness h;
        h.dialogs.saveFiles = {std::nullopt};
        Choose(h, "Export &history...");
        EXPECT_TRUE(h.dialogs.messages.empty());
    }
    {
        Harness h;
        fs::create_directories(DataFolder());
        const std::string inside = DataFolder() + "/history-copy.csv";
        h.dialogs.saveFiles = {inside};
        Choose(h, "Export &history...");
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_TRUE(Has(h.dialogs.messages[0], "Export History: Nothing was written: ")) << h.dialogs.messages[0];
        EXPECT_FALSE(fs::exists(inside));
    }
    {
        Harness h(GameId::Max, GameDraws::None);
        Choose(h, "Export &history...");  // asks nothing: an unscripted question fails
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0], "Export History: " + NoDrawsYet(GameOf(GameId::Max)));
    }
    EXPECT_EQ(Read(kept), "the user's own file\n");
}

TEST(FileMenu, ExportTicketsWritesTheSavedTicketsOfTheGameShown) {
    Harness h;
    const SavedTicket family{"Lotto Super 7", "Family", {3, 9, 17, 25, 33, 41, 47}, "1997-03-01", "", ""};
    const SavedTicket office{"Lotto Super 7", "Office", {1, 2, 3, 4, 5, 6, 8}, "1998-01-02", "1999-01-01", ""};
    for (const SavedTicket& t : {family, office})
        ASSERT_EQ(AddTicket(HistoryDatabasePath(), LottoSuper7Game(), t).status, TicketSave::Status::Saved);
    const TempDir dir;
    const std::string out = dir.File("tickets.csv");
    h.dialogs.saveFiles = {out};
    Choose(h, "Export &tickets...");
    const std::string text = Read(out);
    EXPECT_EQ(text, ExportTicketsCsv({family, office}, 7));
    EXPECT_TRUE(Has(text, "Family,1997-03-01,,3,9,17,25,33,41,47")) << text;
    EXPECT_TRUE(Has(text, "Office,1998-01-02,1999-01-01,1,2,3,4,5,6,8")) << text;
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0], "Export Tickets: 2 ticket(s) of Lotto Super 7 exported to " + out + ".");
}

// Every game keeps tickets: the item is live on each, and with none saved it
// says so and asks nothing.
TEST(FileMenu, ExportTicketsWithNoneSavedWritesNothing) {
    const struct {
        GameId game;
        const char* message;
    } cases[] = {
        {GameId::Super7, "Export Tickets: No ticket of Lotto Super 7 is saved; add one in My tickets."},
        {GameId::Max, "Export Tickets: No ticket of Lotto Max is saved; add one in My tickets."},
    };
    for (const auto& c : cases) {
        Harness h(c.game, c.game == GameId::Super7 ? GameDraws::WholeLife : GameDraws::None);
        emit FileMenu(h).aboutToShow();
        EXPECT_TRUE(Item(h, "Export &tickets...")->isEnabled());
        EXPECT_TRUE(Item(h, "Export &history...")->isEnabled());
        Choose(h, "Export &tickets...");  // asks nothing
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0], c.message);
        EXPECT_TRUE(h.dialogs.questions.empty()) << "an unscripted question also fails";
    }
}

}  // namespace
}  // namespace morvane
