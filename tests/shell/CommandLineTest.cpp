// The program's own options: "--help" and "--version" alone; every other
// command line is the game's, one file name.
#include "shell/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CommandLine, OnlyHelpOrVersionAloneAreOptions) {
    struct Row {
        std::vector<const char*> args;  // after the program's name
        CommandLineAction action;
    };
    const Row rows[] = {
        {{}, CommandLineAction::playGame},
        {{"--help"}, CommandLineAction::printUsage},
        {{"--version"}, CommandLineAction::printVersion},
        {{"./--help"}, CommandLineAction::playGame},  // the file named --help
        {{"--help", "--version"}, CommandLineAction::playGame},
        {{"--version", "game.tvx"}, CommandLineAction::playGame},
        {{"--help "}, CommandLineAction::playGame},
        {{"--HELP"}, CommandLineAction::playGame},
        {{"-h"}, CommandLineAction::playGame},
        {{"-help"}, CommandLineAction::playGame},
        {{"-platform", "xyz"}, CommandLineAction::playGame},
        {{"-style", "/path/game.tvx"}, CommandLineAction::playGame},
        {{""}, CommandLineAction::playGame},
    };
    for (const Row& row : rows) {
        std::vector<const char*> argv = {"tolvex"};
        argv.insert(argv.end(), row.args.begin(), row.args.end());
        SCOPED_TRACE(row.args.empty() ? "(none)" : row.args.front());
        EXPECT_EQ(TolvexCommandLineAction(int(argv.size()), argv.data()), row.action);
    }
}

}  // namespace
