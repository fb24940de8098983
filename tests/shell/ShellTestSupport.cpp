#include "tests/shell/ShellTestSupport.h"

#include "frame/MainFrame.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace tolvex::test {

void UseGameResources() { TolvexRegisterResources(); }

FrameHolder::FrameHolder() : frame(new CMainFrame) {
    UseGameResources();
    // A frame that fails its creation deletes itself with its window.
    if (!frame->LoadFrame(IDR_MAINFRAME)) frame = nullptr;
}

FrameHolder::~FrameHolder() {
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->DestroyWindow();
}

}  // namespace tolvex::test
