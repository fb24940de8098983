// Typed message maps.
//
// Every class that handles messages or commands declares DECLARE_MESSAGE_MAP() and
// defines its table between BEGIN_MESSAGE_MAP(Class, Base) and END_MESSAGE_MAP().
// The entries are typed: each factory below takes the handler as a template
// argument and checks its signature at compile time, e.g.
//
//   BEGIN_MESSAGE_MAP(CTolvexView, CFormView)
//       afx::OnSize<&CTolvexView::OnSize>(),
//       afx::OnMessage<WM_PIECEDRAGGED, &CTolvexView::OnPieceDragged>(),
//       afx::OnCommand<ID_PLAY_STOP, &CTolvexView::OnPlayStop>(),
//       afx::OnUpdateCommand<ID_PLAY_STOP, &CTolvexView::OnUpdatePlayStop>(),
//   END_MESSAGE_MAP()
//
// A message is looked up in the most derived class's table first, then in its
// base's, and so on down to CCmdTarget.
#pragma once

#include "framework/Defs.h"
#include "framework/Geometry.h"

#include <cstddef>
#include <type_traits>

class CCmdTarget;
class CCmdUI;
struct CREATESTRUCT;
using LPCREATESTRUCT = CREATESTRUCT*;

using AFX_PMSG_THUNK = LRESULT (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // WM_... or WM_COMMAND
    UINT nCode;     // for WM_COMMAND: CN_COMMAND or CN_UPDATE_COMMAND_UI
    UINT nID;       // first command id (WM_COMMAND only)
    UINT nLastID;   // last command id of the range (WM_COMMAND only)
    AFX_PMSG_THUNK pfnThunk;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
    std::size_t nCount;
};

namespace afx {

// The class that a pointer to member belongs to.
template <typename T> struct MemberClass;
template <typename C, typename F> struct MemberClass<F C::*> { using type = C; };
template <auto Fn> using ClassOf = typename MemberClass<decltype(Fn)>::type;

inline CPoint PointFromLParam(LPARAM l) {
    // Signed 16-bit coordinates, negative outside the window while captured.
    return CPoint(static_cast<short>(LOWORD(static_cast<DWORD>(l))),
                  static_cast<short>(HIWORD(static_cast<DWORD>(l))));
}

template <auto Fn> LRESULT ThunkCommand(CCmdTarget* p, WPARAM, LPARAM) {
    (static_cast<ClassOf<Fn>*>(p)->*Fn)();
    return 0;
}
template <auto Fn> LRESULT ThunkUpdate(CCmdTarget* p, WPARAM, LPARAM l) {
    (static_cast<ClassOf<Fn>*>(p)->*Fn)(reinterpret_cast<CCmdUI*>(l));
    return 0;
}
template <auto Fn> LRESULT ThunkMessage(CCmdTarget* p, WPARAM w, LPARAM l) {
    return (static_cast<ClassOf<Fn>*>(p)->*Fn)(w, l);
}
template <auto Fn> LRESULT ThunkCreate(CCmdTarget* p, WPARAM, LPARAM l) {
    return (static_cast<ClassOf<Fn>*>(p)->*Fn)(reinterpret_cast<LPCREATESTRUCT>(l));
}
template <auto Fn> LRESULT ThunkSize(CCmdTarget* p, WPARAM w, LPARAM l) {
    (static_cast<ClassOf<Fn>*>(p)->*Fn)(static_cast<UINT>(w), LOWORD(static_cast<DWORD>(l)),
                                        HIWORD(static_cast<DWORD>(l)));
    return 0;
}
template <auto Fn> LRESULT ThunkVoid(CCmdTarget* p, WPARAM, LPARAM) {
    (static_cast<ClassOf<Fn>*>(p)->*Fn)();
    return 0;
}
template <auto Fn> LRESULT ThunkTimer(CCmdTarget* p, WPARAM w, LPARAM) {
    (static_cast<ClassOf<Fn>*>(p)->*Fn)(static_cast<UINT_PTR>(w));
    return 0;
}
template <auto Fn> LRESULT ThunkMouse(CCmdTarget* p, WPARAM w, LPARAM l) {
    (static_cast<ClassOf<Fn>*>(p)->*Fn)(static_cast<UINT>(w), PointFromLParam(l));
    return 0;
}

// void Class::Handler()
template <UINT nID, auto Fn> constexpr AFX_MSGMAP_ENTRY OnCommand() {
    return {WM_COMMAND, CN_COMMAND, nID, nID, &ThunkCommand<Fn>};
}
// void Class::Handler() for every id from nFirst to nLast; the id is in
// CCmdTarget::GetCurrentCommandID() while it runs.
template <UINT nFirst, UINT nLast, auto Fn> constexpr AFX_MSGMAP_ENTRY OnCommandRange() {
    return {WM_COMMAND, CN_COMMAND, nFirst, nLast, &ThunkCommand<Fn>};
}
// void Class::Handler(CCmdUI*)
template <UINT nID, auto Fn> constexpr AFX_MSGMAP_ENTRY OnUpdateCommand() {
    return {WM_COMMAND, CN_UPDATE_COMMAND_UI, nID, nID, &ThunkUpdate<Fn>};
}
// void Class::Handler() for the notification nCode of child control nID (the
// high word of WM_COMMAND's wParam, e.g. LVN_ITEMCHANGED from a list).
template <UINT nCode, UINT nID, auto Fn> constexpr AFX_MSGMAP_ENTRY OnNotify() {
    return {WM_COMMAND, nCode, nID, nID, &ThunkCommand<Fn>};
}
// LRESULT Class::Handler(WPARAM, LPARAM), for private messages (WM_USER + n).
template <UINT nMsg, auto Fn> constexpr AFX_MSGMAP_ENTRY OnMessage() {
    return {nMsg, 0, 0, 0, &ThunkMessage<Fn>};
}
// int Class::OnCreate(LPCREATESTRUCT): 0 to go on, -1 to abandon the window.
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnCreate() { return {WM_CREATE, 0, 0, 0, &ThunkCreate<Fn>}; }
// void Class::OnSize(UINT nType, int cx, int cy): client size.
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnSize() { return {WM_SIZE, 0, 0, 0, &ThunkSize<Fn>}; }
// void Class::OnPaint()
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnPaint() { return {WM_PAINT, 0, 0, 0, &ThunkVoid<Fn>}; }
// void Class::OnDestroy()
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnDestroy() { return {WM_DESTROY, 0, 0, 0, &ThunkVoid<Fn>}; }
// void Class::OnSetFocus() and OnKillFocus()
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnSetFocus() { return {WM_SETFOCUS, 0, 0, 0, &ThunkVoid<Fn>}; }
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnKillFocus() { return {WM_KILLFOCUS, 0, 0, 0, &ThunkVoid<Fn>}; }
// void Class::OnTimer(UINT_PTR nIDEvent)
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnTimer() { return {WM_TIMER, 0, 0, 0, &ThunkTimer<Fn>}; }
// void Class::Handler(UINT nFlags, CPoint point), point in client coordinates.
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnLButtonDown() {
    return {WM_LBUTTONDOWN, 0, 0, 0, &ThunkMouse<Fn>};
}
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnLButtonUp() { return {WM_LBUTTONUP, 0, 0, 0, &ThunkMouse<Fn>}; }
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnLButtonDblClk() {
    return {WM_LBUTTONDBLCLK, 0, 0, 0, &ThunkMouse<Fn>};
}
template <auto Fn> constexpr AFX_MSGMAP_ENTRY OnMouseMove() { return {WM_MOUSEMOVE, 0, 0, 0, &ThunkMouse<Fn>}; }

}  // namespace afx

// Per-class declaration and definition of the table.
#define DECLARE_MESSAGE_MAP()                           \
public:                                                 \
    static const AFX_MSGMAP* GetThisMessageMap();       \
    const AFX_MSGMAP* GetMessageMap() const override;   \
                                                        \
protected:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                        \
    const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP* theClass::GetThisMessageMap() {                                 \
        using ThisBase = baseClass;                                                   \
        static const AFX_MSGMAP_ENTRY s_entries[] = {
#define END_MESSAGE_MAP()                                                             \
    AFX_MSGMAP_ENTRY{0, 0, 0, 0, nullptr}                                             \
    };                                                                                \
    static const AFX_MSGMAP s_map{&ThisBase::GetThisMessageMap, s_entries,            \
                                  sizeof(s_entries) / sizeof(s_entries[0]) - 1};      \
    return &s_map;                                                                    \
    }
