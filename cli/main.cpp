#include "cli/CommandLine.h"
#include "cli/WindowStart.h"

int main(int argc, char** argv) {
    int status = 0;
    if (morvane::RunCommandLine(argc, argv, status)) return status;
    return morvane::RunWindow(argc, argv);
}
