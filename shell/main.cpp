#include "framework/WinApp.h"
#include "framework/Translation.h"
#include "res/Resources.h"
#include "shell/CommandLine.h"
#include "shell/TolvexApp.h"

#include <csignal>

// The one application object, alive for the whole run.
CTolvexApp theApp;

int main(int argc, char** argv) {
    // A write over the file-size limit (ulimit -f) fails with EFBIG and is
    // reported, here as in the game, instead of the signal ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    TolvexRegisterResources();
    // "--help" and "--version" answer without a window, also where there is
    // no display; everything else is the game's command line.
    const CommandLineAction action = TolvexCommandLineAction(argc, argv);
    if (action != CommandLineAction::playGame) {
        AfxUseDesktopLanguage();  // the answer in the player's language
        return TolvexAnswerCommandLine(action);
    }
    return AfxWinMain(argc, argv);
}
