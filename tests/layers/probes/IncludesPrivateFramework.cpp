// Built (and expected to fail) by the layers_qt_out_of_reach_* tests: a game
// layer that includes a header of framework/qt does not find it.
#include "framework/qt/AfxWindow.h"

int LayerProbe() { return 0; }
