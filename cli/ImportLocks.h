#pragma once
// The locks an import or an update writes under: its own, which tells
// another one that it runs, and, once that is held, the window's.
#include <optional>
#include <string>

#include "app/SingleInstance.h"
#include "app/StartUp.h"

namespace morvane {

class ImportLocks {
public:
    ImportLocks() : import_(DataFolder(), kImportLock) {
        if (import_.IsFirst()) window_.emplace(DataFolder(), kWindowLock);
    }
    // What keeps the command (`verb`: "import", "update") from writing,
    // empty when both locks are held, or when the window holds its own and
    // `windowImports`: the command hands the file to the window.
    std::string Problem(const std::string& verb = "import", bool windowImports = false) const {
        if (import_.Result() == SingleInstance::State::Running)
            return "another import is running; try again when it is done";
        if (!import_.IsFirst()) return import_.Problem();
        if (WindowRuns())
            return windowImports ? std::string() : "Morvane is running; close its window and " + verb + " again";
        return window_->Problem();
    }
    // The window runs: it imports a file handed to it.
    bool WindowRuns() const { return window_ && window_->Result() == SingleInstance::State::Running; }

private:
    SingleInstance import_;
    std::optional<SingleInstance> window_;
};

}  // namespace morvane
