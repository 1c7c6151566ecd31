#pragma once
// A fresh program for each test: shared state with the built-in history, the
// main frame, and a dialog host that builds each dialog and records it
// instead of waiting for the user.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPrinter>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/MainMenuWindow.h"
#include "app/StartUp.h"
#include "framework/ResourceDialog.h"
#include "framework/ScreenWindow.h"
#include "framework/SharedState.h"
#include "resources/DialogResource.h"
#include "screens/analyses/RandomSet.h"
#include "support/GameHistories.h"
#include "support/NamedModes.h"
#include "text/FormatNumber.h"

namespace morvane::testing {

class RecordingDialogs : public DialogHost {
public:
    void RunModal(const DialogResource& dialog, QWidget* owner) override {
        ResourceDialog box(dialog, owner);
        shown.push_back(dialog.name);
    }
    void Message(QWidget*, const std::string& title, const std::string& text) override {
        messages.push_back(title + ": " + text);
    }
    // Good news is kept apart from the warnings, so that a test tells which box it was.
    void Inform(QWidget*, const std::string& title, const std::string& text) override {
        informed.push_back(title + ": " + text);
    }
    // Answers with the next scripted answer; a question nobody scripted fails the test.
    SaveChoice AskToSave(QWidget*, const std::string& title, const std::string& question) override {
        questions.push_back(title + ": " + question);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << question;
            return SaveChoice::Cancel;
        }
        const SaveChoice answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
    // Answers with the next scripted confirmation; an unscripted one fails the test.
    bool Confirm(QWidget*, const std::string& title, const std::string& question,
                 const std::string& action) override {
        questions.push_back(title + ": " + question + " [" + action + "]");
        if (confirmations.empty()) {
            ADD_FAILURE() << "unexpected question: " << question;
            return false;
        }
        const bool answer = confirmations.front();
        confirmations.erase(confirmations.begin());
        return answer;
    }
    // Answers with the next scripted text; an unscripted one fails the test.
    std::optional<std::string> AskText(QWidget*, const std::string& title, const std::string& label) override {
        questions.push_back(title + ": " + label);
        if (texts.empty()) {
            ADD_FAILURE() << "unexpected question: " << label;
            return std::nullopt;
        }
        std::optional<std::string> answer = texts.front();
        texts.erase(texts.begin());
        return answer;
    }
    // Answers with the next scripted file; an unscripted one fails the test.
    std::optional<std::string> AskSaveFile(QWidget*, const std::string& title, const std::string& suggested,
                                           const std::string& filter) override {
        questions.push_back(title + ": " + suggested + " [" + filter + "]");
        if (saveFiles.empty()) {
            ADD_FAILURE() << "unexpected question: " << title;
            return std::nullopt;
        }
        std::optional<std::string> answer = saveFiles.front();
        saveFiles.erase(saveFiles.begin());
        return answer;
    }
    // Answers with the next scripted file to open; an unscripted one fails the test.
    std::optional<std::string> AskOpenFile(QWidget*, const std::string& title, const std::string& filter) override {
        questions.push_back(title + ": [" + filter + "]");
        if (openFiles.empty()) {
            ADD_FAILURE() << "unexpected question: " << title;
            return std::nullopt;
        }
        std::optional<std::string> answer = openFiles.front();
        openFiles.erase(openFiles.begin());
        return answer;
    }
    // Prints to the next scripted PDF file; an unscripted question fails the test.
    bool AskPrinter(QWidget*, QPrinter& printer) override {
        questions.push_back("print");
        if (printFiles.empty()) {
            ADD_FAILURE() << "unexpected question: print";
            return false;
        }
        const std::optional<std::string> file = printFiles.front();
        printFiles.erase(printFiles.begin());
        if (!file) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(*file));
        return true;
    }
    std::vector<std::string> shown;
    std::vector<std::string> messages;
    std::vector<std::string> informed;  // the information boxes
    std::vector<std::string> questions;
    std::vector<SaveChoice> answers;
    std::vector<bool> confirmations;
    std::vector<std::optional<std::string>> texts;  // nullopt: the user cancels
    std::vector<std::optional<std::string>> saveFiles;   // nullopt: the user cancels
    std::vector<std::optional<std::string>> openFiles;   // nullopt: the user cancels
    std::vector<std::optional<std::string>> printFiles;  // the PDF printed to; nullopt: cancelled
};

// Removes the saved history of the test data folder, journal included.
inline void RemoveSavedHistory(const Game& game = GameOf(GameId::Super7)) {
    std::error_code ec;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(HistoryDatabasePath(game) + suffix, ec);
}

// Which history a test program of another game starts from.
enum class GameDraws {
    WholeLife,  // WholeLifeHistory of the game, in memory only
    None,       // what the game starts from with no file: no draws
    Saved,      // what the game's saved file holds, read as a start of the program reads it
};

struct Harness {
    SharedState state;
    RecordingDialogs dialogs;
    std::list<std::vector<TextRecord>> textLogs;  // one per screen, read through its TextLog()
    std::unique_ptr<App> app;

    // A fresh program starts from the built-in history; a restarted one
    // (`keepSavedHistory`) reads what earlier saves left in the data folder.
    // Every screen logs the texts it draws.
    explicit Harness(bool keepSavedHistory = false) {
        if (!keepSavedHistory) RemoveSavedHistory();
        const std::string problem = PrepareSharedState(state);
        app = std::make_unique<App>(state, dialogs);
        AttachTextLog(app->MainMenu());
        app->Frame().OnPush([this](ScreenWindow& screen) { AttachTextLog(screen); });
        ReportStartUpProblem(*app, problem);
    }
    // A fresh program showing `game`, with no saved history of it and the
    // draws `draws` says.
    explicit Harness(GameId game, GameDraws draws = GameDraws::WholeLife) {
        if (draws != GameDraws::Saved) RemoveSavedHistory(GameOf(game));
        const std::string problem = PrepareSharedState(state, game);
        if (draws == GameDraws::WholeLife) {
            state.history = WholeLifeHistory(game);
            state.history.ClearBlankRow();
            RandomSetOf(state).Draw(state.history.game);
        }
        app = std::make_unique<App>(state, dialogs);
        AttachTextLog(app->MainMenu());
        app->Frame().OnPush([this](ScreenWindow& screen) { AttachTextLog(screen); });
        if (draws == GameDraws::Saved) ReportStartUpProblem(*app, problem);
    }
    void AttachTextLog(ScreenWindow& screen) { screen.AttachTextLog(&textLogs.emplace_back()); }
    // Puts `history` in place of the one the program started with, and lets
    // the main menu show it (its buttons come alive once it has draws).
    void UseHistory(DrawHistory history) {
        state.history = std::move(history);
        static_cast<MainMenuWindow&>(app->MainMenu()).ShowGame();
    }

    ScreenWindow& Top() { return app->ScreenInUse(); }
    // Clicks a button of the screen in use (or of `holder`) and lets closed
    // screens go.
    void Click(int id) { Click(Top(), id); }
    void Click(ScreenWindow& holder, int id) {
        app->Click(holder, id);
        Settle();
    }
    void Menu(int command) {
        app->MenuCommand(command);
        Settle();
    }
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Paints whatever is invalid on the screen in use and returns it.
    ScreenWindow& Painted() {
        Top().FlushPaint();
        return Top();
    }
};

// The texts of a log that equal `text`.
inline std::vector<TextRecord> TextsEqual(const std::vector<TextRecord>& log,
                                          const std::string& text) {
    std::vector<TextRecord> found;
    for (const TextRecord& r : log)
        if (r.text == text) found.push_back(r);
    return found;
}

// The last text written at (x, y), or null.
inline const TextRecord* LastTextAt(const std::vector<TextRecord>& log, int x, int y) {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
        if (it->x == x && it->y == y) return &*it;
    return nullptr;
}

// The last text written at (x, y), or "<none>".
inline std::string TextAt(ScreenWindow& w, int x, int y) {
    const TextRecord* t = LastTextAt(w.TextLog(), x, y);
    return t ? t->text : "<none>";
}

inline Rgb PixelAt(const ScreenWindow& w, int x, int y) {
    return w.Surface().pixel(x, y) & 0xFFFFFFu;
}

}  // namespace morvane::testing
