/*
 * Registers the resource tables once: a function-local static's initializer makes the calls, and
 * later calls skip them.
 */
#include "res/Resources.h"

#include "res/Strings.h"
#include "res/Tables.h"

void TolvexRegisterResources() {
    static const bool s_bDone = [] {
        TolvexRegisterStrings();
        TolvexRegisterMenus();
        TolvexRegisterDialogs();
        TolvexRegisterVersionInfo();
        TolvexRegisterImages();
        return true;
    }();
    (void)s_bDone;
}
