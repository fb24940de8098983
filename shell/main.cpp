#include "framework/WinApp.h"
#include "res/Resources.h"
#include "shell/CommandLine.h"
#include "shell/TolvexApp.h"

// The one application object, alive for the whole run.
CTolvexApp theApp;

int main(int argc, char** argv) {
    TolvexRegisterResources();
    // "--help" and "--version" answer without a window, also where there is
    // no display; everything else is the game's command line.
    const CommandLineAction action = TolvexCommandLineAction(argc, argv);
    if (action != CommandLineAction::playGame) return TolvexAnswerCommandLine(action);
    return AfxWinMain(argc, argv);
}
