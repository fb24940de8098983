#include "framework/WinApp.h"
#include "res/Resources.h"
#include "shell/TolvexApp.h"

// The one application object, alive for the whole run.
CTolvexApp theApp;

int main(int argc, char** argv) {
    TolvexRegisterResources();
    return AfxWinMain(argc, argv);
}
