// The network library's entry: the commands that download, on Qt Core and
// Qt Network under a QCoreApplication.
#include <cstring>

#include "cli/CommandLine.h"
#include "cli/UpdateCommand.h"
#include "cli/WindowLoad.h"

extern "C" __attribute__((visibility("default"))) int morvane_network_main(int argc, char** argv) {
    using namespace morvane;
    const Subcommand* command = argc >= 2 ? FindSubcommand(argv[1]) : nullptr;
    if (command == nullptr || std::strcmp(command->name, "update") != 0) return ExitUsage;
    return RunSubcommand(*command, RunUpdate, MakeCoreApplication, argc, argv);
}
