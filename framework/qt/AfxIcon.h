// A window icon made of an icon resource's files.
#pragma once

#include "framework/Types.h"

#include <QIcon>

// The icon's pictures at their own sizes and, when a scalable picture is
// registered and Qt can read it, every other size drawn from that: the window
// offers its icon at each drawn size and stays sharp at any other. A null icon
// when the resource has no picture.
QIcon AfxLoadIcon(UINT resourceId);
