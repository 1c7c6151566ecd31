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

// Loads the library `name`, beside the program or at `installed` (relative
// to the program's folder), and runs its `entry`.
int RunLibrary(const char* what, const char* name, const char* installed, const char* entry, int argc,
               char** argv) {
    // Beside the program in the build folder; where `cmake --install` puts
    // it, relative to the program's folder, once installed.
    const std::string folder = ProgramFolder();
    const std::string places[] = {folder + name, folder + installed};
    std::string problems;
    for (const std::string& place : places) {
        void* library = dlopen(place.c_str(), RTLD_LAZY | RTLD_LOCAL);
        if (library == nullptr) {
            problems += std::string(problems.empty() ? "" : "; ") + dlerror();
            continue;
        }
        const auto run = reinterpret_cast<int (*)(int, char**)>(dlsym(library, entry));
        if (run != nullptr) return run(argc, argv);
        problems += std::string(problems.empty() ? "" : "; ") + place + " has no " + entry;
    }
    std::fprintf(stderr, "morvane: the %s library cannot be loaded: %s\n", what, problems.c_str());
    return ExitRefused;
}

}  // namespace

int RunWindowLibrary(int argc, char** argv) {
    return RunLibrary("window", MORVANE_WINDOW_LIBRARY_NAME, MORVANE_WINDOW_LIBRARY_INSTALLED, kWindowLibraryEntry,
                      argc, argv);
}

int RunNetworkLibrary(int argc, char** argv) {
    return RunLibrary("network", MORVANE_NETWORK_LIBRARY_NAME, MORVANE_NETWORK_LIBRARY_INSTALLED,
                      kNetworkLibraryEntry, argc, argv);
}

}  // namespace morvane
