// Built by layers_public_framework_compiles, the other probes' control: the
// same library links reach the public framework and every game layer's headers.
#include "board/TolvexView.h"
#include "framework/Wnd.h"
#include "shell/TolvexApp.h"

int LayerProbe() { return 0; }
