// The window library's entry: the window, and the commands that draw with
// the window's code. Such a command makes its QApplication itself, once its
// arguments are known to be usable, so that a usage error costs no more.
#include <QCoreApplication>
#include <cstring>
#include <memory>

#include "cli/CommandLine.h"
#include "cli/RenderCommand.h"
#include "cli/WindowLoad.h"
#include "cli/WindowStart.h"

namespace morvane {
namespace {

// The commands of this library, by the names the program's table gives them.
struct WindowCommand {
    const char* name;
    int (*run)(const QStringList& arguments);
};
constexpr WindowCommand kWindowCommands[] = {{"render", RunRender}};

std::unique_ptr<QCoreApplication> NoApplication(int&, char**) { return nullptr; }

}  // namespace
}  // namespace morvane

extern "C" __attribute__((visibility("default"))) int morvane_window_main(int argc, char** argv) {
    using namespace morvane;
    if (argc >= 2) {
        for (const WindowCommand& c : kWindowCommands) {
            const Subcommand* command = FindSubcommand(c.name);
            if (command != nullptr && std::strcmp(argv[1], c.name) == 0)
                return RunSubcommand(*command, c.run, NoApplication, argc, argv);
        }
    }
    return RunWindow(argc, argv);
}
