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
    // empty when both locks are held.
    std::string Problem(const std::string& verb = "import") const {
        if (import_.Result() == SingleInstance::State::Running)
            return "another import is running; try again when it is done";
        if (!import_.IsFirst()) return import_.Problem();
        if (window_->Result() == SingleInstance::State::Running)
            return "Morvane is running; close its window and " + verb + " again";
        return window_->Problem();
    }

private:
    SingleInstance import_;
    std::optional<SingleInstance> window_;
};

}  // namespace morvane
