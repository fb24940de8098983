#include "framework/qt/AfxMessageStack.h"

std::vector<AfxMsgContext>& AfxMessageStack() {
    static std::vector<AfxMsgContext> s_stack;
    return s_stack;
}

AfxMsgContext* AfxCurrentMessage(AfxWindow* pWindow) {
    auto& stack = AfxMessageStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->pWindow == pWindow) return &*it;
    return nullptr;
}
