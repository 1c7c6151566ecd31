// Copy, save and print of a screen's picture: Ctrl+C, Ctrl+S and Ctrl+P on
// every screen, and the main menu's File menu, give the picture `render`
// makes of the same screen in the same state.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/ScreenPicture.h"
#include "cli/CommandLine.h"
#include "resources/CommandIds.h"
#include "support/ActiveHarness.h"
#include "support/PdfPages.h"
#include "support/RenderSteps.h"
#include "support/TempDir.h"

namespace morvane {
namespace {

using testing::ActiveHarness;
using testing::Click;
using testing::Menu;
using testing::Png;
using testing::Render;
using testing::TempDir;
using testing::WindowPicture;

QByteArray FileBytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys as a user presses them on the window, wherever its focus is.
void Press(ActiveHarness& h, QKeySequence::StandardKey key) {
    const QKeySequence keys(key);
    QWidget* target = h.Focused() ? h.Focused() : &h.Top();
    QTest::keyClick(target, Qt::Key(keys[0].key()), keys[0].keyboardModifiers());
}

struct Case {
    const char* screen;
    QStringList settings;
    std::function<void(ActiveHarness&)> steps;  // the same state reached by a user
};

const Case kCases[] = {
    {"frequency",
     {"--bonus", "excluded", "--period", "6m"},
     [](ActiveHarness& h) {
         Click(h, Button::OpenFrequencyAnalyzer), Click(h, Button::BonusExcluded), Menu(h, Menu::PastSixMonths);
     }},
    {"overdue", {}, [](ActiveHarness& h) { Click(h, Button::OpenOverdueChart); }},
    {"entry-date",
     {"--date", "1997-02-21"},
     [](ActiveHarness& h) { Click(h, Button::OpenEntryDate), Click(h, Button::DrawBack); }},
    {"entry",  // a screen that takes typed keys of its own
     {"--date", "1997-02-14"},
     [](ActiveHarness& h) {
         Click(h, Button::OpenEntryDate), Click(h, Button::DrawBack), Click(h, Button::DrawBack);
         Click(h, Button::OpenSubScreen);
     }},
};

TEST(ScreenPicture, CtrlSSavesThePngRenderWritesOfTheSameScreen) {
    const TempDir dir;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.screen);
        const std::string rendered = dir.File(std::string(c.screen) + "-render.png");
        ASSERT_EQ(Render(QStringList{c.screen, "-o", QString::fromStdString(rendered)} + c.settings), ExitOk);

        ActiveHarness h;
        c.steps(h);
        const std::string saved = dir.File(std::string(c.screen) + ".png");
        h.dialogs.saveFiles = {saved};
        Press(h, QKeySequence::Save);
        EXPECT_TRUE(h.dialogs.saveFiles.empty()) << "Ctrl+S asked for no file";
        ASSERT_FALSE(h.dialogs.questions.empty());
        EXPECT_NE(h.dialogs.questions.back().find(h.Top().Caption() + ".png"), std::string::npos)
            << "not named after the screen: " << h.dialogs.questions.back();
        ASSERT_FALSE(FileBytes(saved).isEmpty());
        EXPECT_EQ(FileBytes(saved), FileBytes(rendered)) << "not the bytes render writes";
        EXPECT_EQ(Png(saved), WindowPicture(h));
        EXPECT_EQ(h.dialogs.messages, std::vector<std::string>{});
    }
}

TEST(ScreenPicture, ACancelledSaveWritesNothingAndAFailedOneSaysSo) {
    const TempDir dir;
    ActiveHarness h;
    Click(h, Button::OpenOverdueChart);
    h.dialogs.saveFiles = {std::nullopt};
    Press(h, QKeySequence::Save);
    EXPECT_TRUE(h.dialogs.saveFiles.empty());
    EXPECT_TRUE(QDir(QString::fromStdString(dir.File(""))).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(h.dialogs.messages.empty());

    h.dialogs.saveFiles = {dir.File("no-such-folder/overdue.png")};
    Press(h, QKeySequence::Save);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].find("no-such-folder/overdue.png"), std::string::npos) << h.dialogs.messages[0];
}

TEST(ScreenPicture, CtrlCPutsTheScreensPictureOnTheClipboard) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.screen);
        ActiveHarness h;
        c.steps(h);
        QApplication::clipboard()->clear();
        Press(h, QKeySequence::Copy);
        const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(copied.isNull());
        EXPECT_EQ(copied, WindowPicture(h));
        EXPECT_NE(copied, ScreenPicture(h.app->MainMenu())) << "the main menu beneath was copied";
    }
}

TEST(ScreenPicture, CtrlPPrintsThePictureOnOnePage) {
    const TempDir dir;
    ActiveHarness h;
    Click(h, Button::OpenFrequencyAnalyzer);
    const std::string pdf = dir.File("frequency.pdf");
    h.dialogs.printFiles = {pdf};
    Press(h, QKeySequence::Print);
    EXPECT_TRUE(h.dialogs.printFiles.empty()) << "Ctrl+P asked for no printer";
    const QByteArray bytes = FileBytes(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_EQ(testing::PdfPageCount(bytes), 1);
    const std::vector<QImage> images = testing::PdfImages(bytes);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0], WindowPicture(h)) << "the page does not hold the screen's picture";

    h.dialogs.printFiles = {std::nullopt};
    Press(h, QKeySequence::Print);
    EXPECT_TRUE(h.dialogs.printFiles.empty());
    EXPECT_EQ(QDir(QString::fromStdString(dir.File(""))).entryList(QDir::Files).size(), 1) << "a cancelled print wrote";
}

// The main menu's File menu stands after Player, so About, Game and Player
// keep their places, and the Language menu comes after it; its items are the
// screen's own three commands.
TEST(ScreenPicture, TheMainMenusFileMenuSavesCopiesAndPrints) {
    const TempDir dir;
    ActiveHarness h;
    std::vector<QMenu*> menus;
    for (QAction* a : h.app->MainMenu().MenuBar()->actions())
        if (a->menu()) menus.push_back(a->menu());
    ASSERT_EQ(menus.size(), 6u);
    const char* titles[] = {"About", "Game", "Player", "&File", "Language", "Help"};
    for (std::size_t i = 0; i < menus.size(); ++i)
        EXPECT_EQ(menus[i]->title().remove(QLatin1Char('&')), QString(titles[i]).remove(QLatin1Char('&')));
    // The picture items come last, after the results files' items and a separator.
    const QList<QAction*> all = menus[3]->actions();
    ASSERT_EQ(all.size(), 8);
    EXPECT_TRUE(all[4]->isSeparator());
    const QList<QAction*> pictures = all.mid(5);
    EXPECT_EQ(pictures[0]->shortcut(), QKeySequence(QKeySequence::Save));
    EXPECT_EQ(pictures[1]->shortcut(), QKeySequence(QKeySequence::Copy));
    EXPECT_EQ(pictures[2]->shortcut(), QKeySequence(QKeySequence::Print));

    const std::string saved = dir.File("main.png");
    h.dialogs.saveFiles = {saved};
    pictures[0]->trigger();
    EXPECT_EQ(Png(saved), WindowPicture(h));
    QApplication::clipboard()->clear();
    pictures[1]->trigger();
    EXPECT_EQ(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), WindowPicture(h));
    // Ctrl+S on the main menu is the File menu's item, asked once.
    h.dialogs.saveFiles = {dir.File("main-by-key.png")};
    Press(h, QKeySequence::Save);
    EXPECT_TRUE(h.dialogs.saveFiles.empty());
    EXPECT_EQ(FileBytes(dir.File("main-by-key.png")), FileBytes(saved));
}

// The texts of the menu a right click on `screen` shows, closed at once;
// empty when it shows none.
QStringList ContextMenuTexts(ScreenWindow& screen) {
    QStringList texts;
    QTimer::singleShot(0, [&texts] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (const QAction* a : menu->actions()) texts << a->text();
            menu->close();
        }
    });
    const QPoint at(300, 200);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, screen.mapToGlobal(at));
    QApplication::sendEvent(&screen, &event);
    QApplication::processEvents();
    return texts;
}

// A right click offers the three on every screen but the one where it picks a bonus number.
TEST(ScreenPicture, ARightClickOffersTheThreeWhereTheScreenHasNoUseForIt) {
    const QStringList three{"&Save Picture...", "&Copy Picture", "&Print..."};
    ActiveHarness h;
    EXPECT_EQ(ContextMenuTexts(h.Top()), three) << "main menu";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.screen);
        ActiveHarness opened;
        c.steps(opened);
        const bool entry = opened.state.ScreenState == Screen::DrawEntry;
        EXPECT_EQ(ContextMenuTexts(opened.Top()), entry ? QStringList() : three);
    }
}

}  // namespace
}  // namespace morvane
