#include "shell/CommandLine.h"

#include "framework/Diagnostic.h"
#include "framework/Translation.h"
#include "shell/VersionText.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

CommandLineAction TolvexCommandLineAction(int argc, const char* const* argv) {
    // An option counts only when it stands alone: "--help x" makes argc 3 and goes to the game as
    // a file name.
    if (argc != 2 || argv[1] == nullptr) return CommandLineAction::playGame;
    if (std::strcmp(argv[1], "--help") == 0) return CommandLineAction::printUsage;
    if (std::strcmp(argv[1], "--version") == 0) return CommandLineAction::printVersion;
    return CommandLineAction::playGame;
}

int TolvexAnswerCommandLine(CommandLineAction action) {
    errno = 0;  // what a failed write leaves here is named below
    switch (action) {
    case CommandLineAction::printUsage:
        // Translators: the answer to "tolvex --help"; keep "tolvex", "--help", "--version", ".tvx" and
        // "./--help" as they are, and the lines within 80 columns.
        std::fputs(AfxTr("Usage: tolvex [GAME FILE]\n"
                   "       tolvex --help | --version\n"
                   "\n"
                   "Tolvex, a sliding-block puzzle: move the big square out through the gap in the top\n"
                   "edge of the board. With a game file (.tvx) it opens that game; everything after the\n"
                   "program's name is taken as one file name, spaces included (a file named \"--help\"\n"
                   "opens as ./--help).\n"
                   "\n"
                   "  --help     show this text and exit\n"
                   "  --version  show the version and exit\n"),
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
    // Standard output may be a full disk or a closed pipe: the answer did not
    // reach it, and standard error says so.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    const int nError = errno;
    AfxPrintDiagnostic((std::string(AfxTr("cannot write to standard output")) +
                        (nError != 0 ? std::string(": ") + std::strerror(nError) : std::string()))
                           .c_str());
    return 1;
}
