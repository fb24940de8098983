// The desktop's colours for the system colours the game asks for. Under a light
// palette the classic colours (a 192 grey button face, black text, white
// windows), so the game looks as it always did; under a dark palette (its window
// darker than its text) the palette's own. Private to the framework.
#pragma once

#include "framework/ResourceTables.h"
#include "framework/Types.h"

#include <QImage>
#include <QRgb>

bool AfxDarkPalette();
QRgb AfxSysRgb(int index);  // COLOR_BTNFACE, COLOR_BTNTEXT, COLOR_WINDOW ...

// The picture on the palette's colours (ResourceTables.h says how each kind maps).
QImage AfxThemedPicture(const QImage& image, AfxImageColours colours);
