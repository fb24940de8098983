#include "tests/shell/ShellTestSupport.h"

#include "frame/MainFrame.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

namespace tolvex::test {

void UseGameResources() { TolvexRegisterResources(); }

FrameHolder::FrameHolder() : m_pFrame(new CMainFrame) {
    UseGameResources();
    // A frame that fails its creation deletes itself with its window.
    if (!m_pFrame->LoadFrame(IDR_MAINFRAME)) m_pFrame = nullptr;
}

FrameHolder::~FrameHolder() {
    if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr) m_pFrame->DestroyWindow();
}

}  // namespace tolvex::test
