/*
 * Sorts the command line into an action and prints the answer for the two that need no window, so
 * main can exit with the returned status before the game starts.
 */
#include "shell/CommandLine.h"

#include "shell/VersionText.h"

#include <cstdio>
#include <cstring>

CommandLineAction TolvexCommandLineAction(int argc, const char* const* argv) {
    // An option counts only when it stands alone: "--help x" makes argc 3 and goes to the game as
    // a file name.
    if (argc != 2 || argv[1] == nullptr) return CommandLineAction::playGame;
    if (std::strcmp(argv[1], "--help") == 0) return CommandLineAction::printUsage;
    if (std::strcmp(argv[1], "--version") == 0) return CommandLineAction::printVersion;
    return CommandLineAction::playGame;
}

int TolvexAnswerCommandLine(CommandLineAction action) {
    switch (action) {
    case CommandLineAction::printUsage:
        std::fputs("Usage: tolvex [GAME FILE]\n"
                   "       tolvex --help | --version\n"
                   "\n"
                   "Tolvex, a sliding-block puzzle: move the big square out through the gap in the top\n"
                   "edge of the board. With a game file (.tvx) it opens that game; everything after the\n"
                   "program's name is taken as one file name, spaces included (a file named \"--help\"\n"
                   "opens as ./--help).\n"
                   "\n"
                   "  --help     show this text and exit\n"
                   "  --version  show the version and exit\n",
                   stdout);
        break;
    case CommandLineAction::printVersion: {
        const CVersionText version;
        std::printf("%s %s\n", version.Get("ProductName", "Tolvex").GetString(),
                    version.Get("ProductVersion", "unknown").GetString());
        break;
    }
    case CommandLineAction::playGame:
        break;
    }
    // Output may sit in the buffer, so a write error can first show at the flush; ferror adds
    // failures from earlier writes. Either one gives status 1.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}
