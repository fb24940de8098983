// The program's own options. Alone on the command line, "--help" prints the
// usage and "--version" the version, on standard output and without a
// display; any other command line is one game file's name, which the game
// opens (a file named "--help" opens as "./--help").
#pragma once

enum class CommandLineAction { playGame, printUsage, printVersion };

CommandLineAction TolvexCommandLineAction(int argc, const char* const* argv);

// Prints what the action asks for on standard output and returns the exit
// status: 0, or 1 when the text could not be written (standard error then says
// so in one line); for playGame it prints nothing.
int TolvexAnswerCommandLine(CommandLineAction action);
