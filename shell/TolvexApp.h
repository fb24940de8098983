// The application object: binds the game document, the main frame and the logo
// view into one single-document template and starts the game.
#pragma once

#include "framework/WinApp.h"

class CTolvexApp : public CWinApp {
    DECLARE_DYNAMIC(CTolvexApp)
public:
    CTolvexApp();
    ~CTolvexApp() override;

    BOOL InitInstance() override;

    void OnAppAbout();

    DECLARE_MESSAGE_MAP()
};
