#include "cli/WindowLoad.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "cli/CommandLine.h"

namespace morvane {
namespace {

// The folder of the running program, with its final slash.
std::string ProgramFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0) return {};
    path.resize(static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/') + 1);
}

}  // namespace

int RunWindowLibrary(int argc, char** argv) {
    // Beside the program in the build folder; where `cmake --install` puts
    // it, relative to the program's folder, once installed.
    const std::string folder = ProgramFolder();
    const std::string places[] = {folder + MORVANE_WINDOW_LIBRARY_NAME, folder + MORVANE_WINDOW_LIBRARY_INSTALLED};
    std::string problems;
    for (const std::string& place : places) {
        void* library = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            problems += std::string(problems.empty() ? "" : "; ") + dlerror();
            continue;
        }
        const auto run = reinterpret_cast<int (*)(int, char**)>(dlsym(library, kWindowLibraryEntry));
        if (run != nullptr) return run(argc, argv);
        problems += std::string(problems.empty() ? "" : "; ") + place + " has no " + kWindowLibraryEntry;
    }
    std::fprintf(stderr, "morvane: the window library cannot be loaded: %s\n", problems.c_str());
    return ExitRefused;
}

}  // namespace morvane
