#pragma once
// What a screen keeps of its own for the whole run, such as the random
// numbers screen's set: held beside the shared selections and copied with
// them, while its type stays the screen's and the framework never knows it.
#include <any>
#include <map>
#include <typeindex>

#include "history/GameShape.h"

namespace morvane {

class ScreenOwnedStates {
public:
    // The state of type T, made on first use. T has
    // `void GameShapeChanged(const GameShape& now)`.
    template <class T>
    T& Of() {
        auto found = states_.find(typeid(T));
        if (found == states_.end()) found = states_.emplace(typeid(T), Owned{T{}, &Tell<T>}).first;
        return std::any_cast<T&>(found->second.state);
    }

    // Tells every state made so far that the history shown now has another
    // game shape.
    void GameShapeChanged(const GameShape& now) {
        for (auto& [type, owned] : states_) owned.tell(owned.state, now);
    }

private:
    struct Owned {
        std::any state;
        void (*tell)(std::any&, const GameShape&);
    };
    template <class T>
    static void Tell(std::any& state, const GameShape& now) {
        std::any_cast<T&>(state).GameShapeChanged(now);
    }
    std::map<std::type_index, Owned> states_;
};

}  // namespace morvane
