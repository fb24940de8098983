// Built (and expected to fail) by the layers_qt_out_of_reach_* tests: a game
// layer that includes a Qt header gets no Qt include folder.
#include <QWidget>

int LayerProbe() { return 0; }
