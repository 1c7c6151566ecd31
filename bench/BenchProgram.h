#pragma once
// A program with the built-in history for benchmarks; it reads and writes
// nothing in the user's data folder.
#include <memory>

#include "app/App.h"
#include "app/ScreenFactory.h"
#include "app/ScreenWindow.h"
#include "app/SharedState.h"

namespace morvane::bench {

class SilentDialogs : public DialogHost {
public:
    void RunModal(const DialogResource&, QWidget*) override {}
    void Message(QWidget*, const std::string&, const std::string&) override {}
};

struct BenchProgram {
    SharedState state;
    SilentDialogs dialogs;
    std::unique_ptr<App> app;

    BenchProgram() {
        state.history = InitialHistory();
        state.RandomSet = {3, 9, 17, 25, 33, 41, 47};
        app = std::make_unique<App>(state, dialogs);
    }
    ScreenWindow& Open(int screenState, const char* caption) {
        app->Open(MakeScreen(*app, screenState, caption));
        return app->ScreenInUse();
    }
};

}  // namespace morvane::bench
