// The main frame's toolbar: New Game, Open, Save, Undo, Redo, Stop, Resume,
// About and context help, from the nine images of bitmap 128.
#pragma once

#include "framework/ToolBar.h"

class CTolvexToolBar : public CToolBar {
    DECLARE_DYNAMIC(CTolvexToolBar)
public:
    CTolvexToolBar();
    ~CTolvexToolBar() override;

    // Creates the bar at the top of pParentWnd with its eleven entries; FALSE
    // when the window, the bitmap or the buttons cannot be made.
    BOOL CreateBar(CWnd* pParentWnd);

    DECLARE_MESSAGE_MAP()
};
