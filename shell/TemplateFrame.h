// Where a dialog puts a drawing of its own: its template holds a black frame
// in that place (the puzzle preview, the editor's board, the review's chart),
// and the drawing, a child window, fills the frame inside its line.
#pragma once

#include "framework/Wnd.h"

// The inside of the frame nID of dlg's template, in dlg's client coordinates;
// empty when the template has no such item.
CRect TemplateFrameInside(CWnd& dlg, UINT nID);
