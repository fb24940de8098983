// The application object: binds the game document, the main frame and the logo
// view into one single-document template and starts the game.
#pragma once

#include "framework/WinApp.h"

class CCmdUI;
class CTolvexDoc;

class CTolvexApp : public CWinApp {
    DECLARE_DYNAMIC(CTolvexApp)
public:
    CTolvexApp();
    ~CTolvexApp() override;

    BOOL InitInstance() override;

    void OnAppAbout();
    // File > Puzzles...: the dialog, then the chosen puzzle starts (the
    // starting position's row runs New Game). The clock pauses while the
    // dialog is up and goes on when it is cancelled.
    void OnFilePuzzles();
    // File > Random Puzzle...: the dialog, then a position of the chosen least
    // number of steps, drawn evenly, starts as Paste Position starts one, its
    // code in the title. The clock pauses while the dialog is up.
    void OnFileRandomPuzzle();

private:
    // The game document of the main frame, or nullptr before there is one.
    CTolvexDoc* GetGameDocument() const;
    // Play > Edit Position...: the editor from the position in play (New
    // Game's before any game); OK starts a game from the position set up.
    void OnPlayEditPosition();
    // Play > Review Game...: the chart of the game's line of play (or of
    // the game just won); Play from Here starts a game from the chosen step.
    void OnPlayReview();
    void OnUpdatePlayReview(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()
};
