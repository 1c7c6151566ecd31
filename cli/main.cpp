/*
 * Lets RunCommandLine take the arguments first, and otherwise runs the window library.
 */
#include "cli/CommandLine.h"
#include "cli/WindowLoad.h"

int main(int argc, char** argv) {
    int status = 0;
    if (morvane::RunCommandLine(argc, argv, status)) return status;
    return morvane::RunWindowLibrary(argc, argv);
}
