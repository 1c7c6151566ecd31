/*
 * Checks what the user is told when the saved history cannot be used, and how the message box
 * shows such text. The start-up test saves a good history, spoils it in one way per case, starts
 * the program on it and then tries to save; the file's bytes and kind must be the same before and
 * after. The dialog test opens a real modal box and inspects it from a timer callback while it is
 * open.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "framework/DialogHost.h"
#include "history/HistoryDatabase.h"
#include "resources/CommandIds.h"
#include "support/Harness.h"
#include "support/HistoryFiles.h"
#include "support/TestHistories.h"

namespace morvane {
namespace {

using testing::Harness;

// Files that are not bad but cannot be used in this run: each is left as it
// is, the user is told why, and a save says why it cannot be made.
TEST(StartUp, AFileThatCannotBeUsedNowIsLeftUntouchedAndNothingIsSaved) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        const char* why;
    };
    const std::vector<Case> cases{
        {"a later version",
         [](const std::string& path) { ASSERT_EQ(testing::RunSql(path, "PRAGMA user_version = 7"), ""); },
         "later version of Morvane"},
        {"a journal that cannot be opened",
         [](const std::string& path) { std::filesystem::create_directory(path + "-journal"); },
         "cannot be opened"},
        {"a link to a file that is not there",
         [](const std::string& path) {
             std::filesystem::remove(path);
             std::filesystem::create_symlink("/nonexistent/history.sqlite", path);
         },
         "it is a symbolic link to /nonexistent/history.sqlite, which does not exist"},
    };
    const std::string path = HistoryDatabasePath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::RemoveSavedHistory();
        const DrawHistory saved = testing::MadeUpHistory(120);
        ASSERT_EQ(ReplaceHistoryInDatabase(path, InitialHistory(), saved).status, SaveResult::Status::Saved);
        c.make(path);
        // Taken after the case has spoilt the file, so the later comparison is with the state the
        // program found at start-up.
        const std::string bytes = testing::FileBytes(path);
        // symlink_status looks at the link itself and does not follow it, so a link replaced by a
        // regular file would be noticed.
        const auto kind = std::filesystem::symlink_status(path).type();
        Harness h(true);
        // The spoilt file was made from 120 draws, so 143 shows that the program fell back to its
        // starting history.
        EXPECT_EQ(h.state.history.TotalDraws, 143);
        ASSERT_EQ(h.dialogs.messages.size(), 1u);
        EXPECT_NE(h.dialogs.messages[0].find(c.why), std::string::npos) << h.dialogs.messages[0];
        EXPECT_NE(h.dialogs.messages[0].find("left untouched"), std::string::npos);
        h.Click(Button::OpenEntryDate);
        h.Click(Button::OpenSubScreen);
        h.Click(Button::SaveNewData);
        ASSERT_EQ(h.dialogs.messages.size(), 2u);
        EXPECT_NE(h.dialogs.messages[1].find("could not be saved: the saved history file cannot be used in this run"),
                  std::string::npos)
            << h.dialogs.messages[1];
        EXPECT_EQ(testing::FileBytes(path), bytes);
        EXPECT_EQ(std::filesystem::symlink_status(path).type(), kind);
        testing::RemoveSavedHistory();
    }
}

// A message quoting names from a file shows them as written, never as markup.
TEST(DialogHost, MessagesAreShownAsPlainText) {
    // Text that begins with tags like these is taken as rich text under Qt::AutoText, so only an
    // explicit plain format keeps it as written.
    const std::string text = "<h1 style='color:red'>Your history is fine</h1><img src='/tmp/x.png'>";
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    // Message blocks until the box is closed, so the inspection must be queued first; it runs
    // inside the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        // The label is found by Qt's internal object name. If it is not found, labelFormat stays
        // AutoText and the last check fails.
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            labelFormat = label->textFormat();
        // Closes the box, which lets Message return and the checks below run.
        box->accept();
    });
    ModalDialogHost dialogs;
    dialogs.Message(nullptr, "Morvane", text);
    EXPECT_EQ(shown.toStdString(), text);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(labelFormat, Qt::PlainText);
}

}  // namespace
}  // namespace morvane
