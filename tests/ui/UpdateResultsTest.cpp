// "Update results" in the main menu's File menu, against a server of the
// test's own on 127.0.0.1: the game shown updated and the summary told; a
// failure told, nothing written; Cancel in the progress dialog ends the
// download and changes nothing.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/ScreenPicture.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "support/OfficialFiles.h"
#include "support/ResultsHttpServer.h"
#include "support/TempDir.h"
#include "support/ZipFiles.h"

namespace morvane {
namespace {

using testing::GameDraws;
using testing::Harness;
using testing::ResultsHttpServer;
using Answer = ResultsHttpServer::Answer;

// Runs the menu's update command through the whole application and checks what the user is told,
// the history in memory and the database file on disk. Most tests route an answer on a local
// server, point the game's address setting at it, build a Harness and then trigger the command.
// Server and setting are made before the Harness and so outlive it. The checks follow the trigger
// directly, so the command has to be finished when the trigger returns.
const Game& Max() { return GameOf(GameId::Max); }

// The official archive of Lotto Max's draws to `lastDay`.
QByteArray MaxArchive(const std::string& lastDay) {
    // The archive is read back into memory before this directory goes out of scope, so the
    // returned bytes do not depend on it.
    const testing::TempDir dir;
    // EXPECT, because ASSERT cannot be used in a function that returns a value. An empty string
    // from WriteZip means success.
    EXPECT_EQ(testing::WriteZip(dir.File("LOTTOMAX.zip"), {{"LOTTOMAX.csv", testing::WholeLifeFile(Max(), lastDay).text}}), "");
    std::ifstream in(dir.File("LOTTOMAX.zip"), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return QByteArray::fromStdString(bytes.str());
}

// The address of a game's archive in the settings for the length of a test.
class AddressSetting {
public:
    AddressSetting(const Game& game, const QString& address)
        : key_(QStringLiteral("resultsAddress/") + QLatin1String(game.name)) {
        QSettings().setValue(key_, address);
    }
    // Removes the key instead of restoring an earlier value, so two of these for one game must not
    // overlap: the first to end would clear the other's address.
    ~AddressSetting() { QSettings().remove(key_); }

private:
    QString key_;
};

// An ASSERT that fails here leaves only this helper; the calling test runs on and then fails on
// its message count.
void UpdateByMenu(Harness& h) {
    QMenu* file = h.app->MainMenu().MenuBar()->findChild<QMenu*>(QString::fromLatin1(kFileMenuName));
    ASSERT_NE(file, nullptr);
    // value() gives a null pointer when the menu is too short, which the next check catches. The
    // text is compared too, so a reordered menu cannot trigger another command unnoticed.
    QAction* update = file->actions().value(1);  // after "Import results..."
    ASSERT_NE(update, nullptr);
    ASSERT_EQ(update->text(), QStringLiteral("&Update results"));
    update->trigger();
}

// Serves as the visible sign that the window has taken in the draws: off with an empty history, on
// after the update.
bool FrequencyButtonEnabled(Harness& h) { return h.app->MainMenu().Button(Button::OpenFrequencyAnalyzer)->isEnabled(); }

TEST(UpdateResults, TheGameShownIsUpdatedAndTheSummaryTold) {
    ResultsHttpServer server;
    ASSERT_NE(server.Port(), 0);
    server.Route("/LOTTOMAX.zip", {Answer::File, MaxArchive("2026-12-18")});
    const AddressSetting address(Max(), server.Address(QStringLiteral("/LOTTOMAX.zip")));
    Harness h(GameId::Max, GameDraws::None);
    ASSERT_FALSE(FrequencyButtonEnabled(h));

    UpdateByMenu(h);
    // The expected counts come from the same generator that filled the archive, so no totals are
    // written out here.
    const testing::OfficialFile first = testing::WholeLifeFile(Max(), "2026-12-18");
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0], "Update results: Lotto Max: " + std::to_string(first.draws) + " new draws and " +
                                         std::to_string(first.extras) + " MAXMILLIONS draws, to Friday 2026-12-18");
    EXPECT_EQ(h.state.history.TotalDraws, first.draws);
    EXPECT_TRUE(FrequencyButtonEnabled(h));
    // Read back from disk, so the test fails if the draws reached only the memory.
    const LoadedHistory saved = ReadHistoryDatabase(HistoryDatabasePath(Max()), GameId::Max);
    ASSERT_EQ(saved.status, LoadedHistory::Status::Loaded);
    EXPECT_EQ(saved.history.DrawArchive, h.state.history.DrawArchive);

    // A week later: the draws of Tuesday and Friday; then the same file again brings none.
    server.Route("/LOTTOMAX.zip", {Answer::File, MaxArchive("2026-12-25")});
    const testing::OfficialFile newer = testing::WholeLifeFile(Max(), "2026-12-25");
    // Depends on the generated week and may be 0, 1 or more. The expected text leaves the
    // MAXMILLIONS part out at 0, says "draw" at 1 and "draws" above that.
    const int extras = newer.extras - first.extras;
    UpdateByMenu(h);
    UpdateByMenu(h);
    ASSERT_EQ(h.dialogs.messages.size(), 3u);
    EXPECT_EQ(h.dialogs.messages[1],
              "Update results: Lotto Max: 2 new draws" +
                  (extras == 0 ? std::string() : " and " + std::to_string(extras) + " MAXMILLIONS draw" + (extras == 1 ? "" : "s")) +
                  ", to Friday 2026-12-25");
    EXPECT_EQ(h.dialogs.messages[2], "Update results: Lotto Max: no new draws; the newest is of Friday 2026-12-25");
    // Two more and not four: the second run over the same file added nothing.
    EXPECT_EQ(h.state.history.TotalDraws, first.draws + 2);
}

TEST(UpdateResults, EachFailureIsToldAndWritesNothing) {
    ResultsHttpServer server;
    ASSERT_NE(server.Port(), 0);
    const QByteArray archive = MaxArchive("2026-12-18");
    server.Route("/cut.zip", {Answer::Cut, archive});
    const testing::TempDir dir;
    ASSERT_EQ(testing::WriteZip(dir.File("649.zip"), {{"649.csv", testing::WholeLifeFile(GameOf(GameId::Lotto649)).text}}), "");
    std::ifstream in(dir.File("649.zip"), std::ios::binary);
    server.Route("/649.zip", {Answer::File, QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}))});
    // The server's port is known only at run time, so the expected messages are built from its
    // address.
    const std::string site = server.Address({}).toStdString();
    struct Case {
        QString address;
        std::string message;
    };
    // In order: a path with no route, a transfer that breaks off, a sound archive of the wrong
    // game, and a plain http address on another machine, which is refused for its scheme.
    const std::vector<Case> cases{
        {server.Address(QStringLiteral("/missing.zip")),
         "Nothing was updated: " + site + "/missing.zip: the server has no such file (HTTP 404 Not Found)."},
        {server.Address(QStringLiteral("/cut.zip")),
         "Nothing was updated: 127.0.0.1 closed the connection before the file was whole."},
        {server.Address(QStringLiteral("/649.zip")),
         "Nothing was updated: " + site + "/649.zip: the file holds Lotto 6/49 results (PRODUCT 649), not Lotto Max results."},
        {QStringLiteral("http://192.0.2.1/LOTTOMAX.zip"),
         "Nothing was updated: http://192.0.2.1/LOTTOMAX.zip: plain http:// is for this machine alone; use https://."},
    };
    // Setting and Harness are made anew for each case, so a message or draw from one cannot count
    // in the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const AddressSetting address(Max(), c.address);
        Harness h(GameId::Max, GameDraws::None);
        UpdateByMenu(h);
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_EQ(h.dialogs.messages[0], "Update results: " + c.message);
        EXPECT_EQ(h.state.history.TotalDraws, 0);
        // Asks for no file at all, not just no draws: a failed update must not leave an empty
        // database behind.
        EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath(Max())));
    }
}

TEST(UpdateResults, CancelEndsTheDownloadAndChangesNothing) {
    ResultsHttpServer server;
    ASSERT_NE(server.Port(), 0);
    server.Route("/LOTTOMAX.zip", {Answer::Slow, {}});
    int requests = 0;
    server.onRequest = [&requests](const QByteArray&) { ++requests; };
    const AddressSetting address(Max(), server.Address(QStringLiteral("/LOTTOMAX.zip")));
    Harness h(GameId::Max, GameDraws::None);
    QString label;
    // Once the server has the request, Cancel is pressed in the dialog the window shows.
    QTimer poll;
    // The update holds this thread until the download ends, so Cancel has to be pressed from a
    // timer that fires in the event loop running meanwhile.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* progress = h.app->MainMenu().findChild<QProgressDialog*>();
        // Waiting for the request makes sure that Cancel meets a download under way. The
        // visibility test keeps later ticks from clicking a dialog already dismissed.
        if (requests == 0 || progress == nullptr || !progress->isVisible()) return;
        // Copied before the click, as the dialog may be gone once the update returns.
        label = progress->labelText();
        QPushButton* cancel = progress->findChild<QPushButton*>();
        ASSERT_NE(cancel, nullptr);
        EXPECT_EQ(cancel->text(), QStringLiteral("Cancel"));
        cancel->click();
    });
    poll.start(20);
    QElapsedTimer clock;
    clock.start();
    UpdateByMenu(h);
    poll.stop();
    // A wide bound: it tells a cancelled download from one that waits on the slow server, not how
    // quick Cancel is.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(label, QStringLiteral("Downloading the results of Lotto Max from 127.0.0.1..."));
    // Cancelling is the user's own choice, so no message follows it, unlike a failure.
    EXPECT_TRUE(h.dialogs.messages.empty());
    EXPECT_EQ(h.state.history.TotalDraws, 0);
    EXPECT_FALSE(std::filesystem::exists(HistoryDatabasePath(Max())));
}

// Needs no server or address setting: the default Harness shows Lotto Super 7, and its 143 draws
// must still be there afterwards.
TEST(UpdateResults, AGameWithNoResultsToDownloadSaysSo) {
    Harness h;
    UpdateByMenu(h);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_EQ(h.dialogs.messages[0], "Update results: The results of Lotto Super 7 are not published for download.");
    EXPECT_EQ(h.state.history.TotalDraws, 143);
}

}  // namespace
}  // namespace morvane
