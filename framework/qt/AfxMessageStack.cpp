/*
 * Searches one shared stack from its back; a returned pointer lasts no longer than the vector's
 * next reallocation.
 */
#include "framework/qt/AfxMessageStack.h"

std::vector<AfxMsgContext>& AfxMessageStack() {
    static std::vector<AfxMsgContext> stack;
    return stack;
}

AfxMsgContext* AfxCurrentMessage(AfxWindow* window) {
    auto& stack = AfxMessageStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (it->window == window) return &*it;
    return nullptr;
}
