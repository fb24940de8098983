// Dialog units in pixels, from the metrics of the font a template's controls
// draw their texts in: the desktop's font. Each edge of a control is turned to
// pixels on its own, so that neighbouring controls meet.
//
// A dialog's base units are that font's real metrics: the average width of the
// 52 letters and the line height, so a dialog grows with a larger desktop font
// and fits its texts. A form (a view built from a template, as the board is)
// keeps the templates' design units of 6 x 13 pixels, the metrics of the
// default font the templates were laid out for: the board form, 240 x 280
// units, is 360 x 455 pixels whatever the desktop font (it holds no text).
#pragma once

struct AfxBaseUnits {
    double x;  // pixels for 4 horizontal units
    double y;  // pixels for 8 vertical units
};

AfxBaseUnits AfxDialogBaseUnits();
AfxBaseUnits AfxFormBaseUnits();

int AfxDluToPixelX(int x, const AfxBaseUnits& units);
int AfxDluToPixelY(int y, const AfxBaseUnits& units);
