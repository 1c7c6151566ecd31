#include "resources/KeptText.h"

#include <mutex>
#include <set>

namespace morvane {

const char* KeepText(std::string text) {
    static std::mutex lock;
    static std::set<std::string> kept;  // a set never moves the strings it holds
    const std::lock_guard<std::mutex> guard(lock);
    return kept.insert(std::move(text)).first->c_str();
}

}  // namespace morvane
