/*
 * Finds and runs command handlers through chained message maps. Lookups start at the table from
 * the virtual GetMessageMap and go on to the base tables, so a derived class's entry wins over its
 * base's. OnCmdMsg uses FindCommandEntry to run, update or merely probe for a handler.
 */
#include "framework/CmdTarget.h"

#include "framework/CmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {
UINT s_nCurrentCommandID = 0;
// A placeholder, since an array cannot be empty; the map gives its count as 0, so it is never
// matched.
const AFX_MSGMAP_ENTRY s_noEntries[] = {AFX_MSGMAP_ENTRY{0, 0, 0, 0, nullptr}};
}  // namespace

CCmdTarget::CCmdTarget() = default;
CCmdTarget::~CCmdTarget() = default;

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP s_map{nullptr, s_noEntries, 0};
    return &s_map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

UINT CCmdTarget::GetCurrentCommandID() { return s_nCurrentCommandID; }

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (std::size_t i = 0; i < pMap->nCount; ++i) {
            const AFX_MSGMAP_ENTRY& e = pMap->lpEntries[i];
            if (e.nMessage == nMessage && nMessage != WM_COMMAND) return &e;
        }
    }
    return nullptr;
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindCommandEntry(UINT nID, UINT nCode) const {
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap != nullptr;
         pMap = pMap->pfnGetBaseMap != nullptr ? pMap->pfnGetBaseMap() : nullptr) {
        for (std::size_t i = 0; i < pMap->nCount; ++i) {
            const AFX_MSGMAP_ENTRY& e = pMap->lpEntries[i];
            // The range includes both ends, so one entry can serve several ids; its handler tells
            // them apart through GetCurrentCommandID.
            if (e.nMessage == WM_COMMAND && e.nCode == nCode && nID >= e.nID && nID <= e.nLastID) return &e;
        }
    }
    return nullptr;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) {
    const bool bProbe = nCode == CN_COMMAND_PROBE;
    // A probe looks for the ordinary command handler and reports it without running it.
    const AFX_MSGMAP_ENTRY* pEntry = FindCommandEntry(nID, bProbe ? CN_COMMAND : nCode);
    if (pEntry == nullptr) return FALSE;
    if (bProbe) return TRUE;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        if (pCmdUI == nullptr) return TRUE;
        // Cleared first, so that only this handler can set it; if it does, FALSE is returned as
        // though no handler had been found.
        pCmdUI->m_bContinueRouting = FALSE;
        pEntry->pfnThunk(this, 0, reinterpret_cast<LPARAM>(pCmdUI));
        const BOOL bHandled = !pCmdUI->m_bContinueRouting;
        pCmdUI->m_bContinueRouting = FALSE;
        return bHandled;
    }
    // The handler may delete this object (closing the document): nothing of it
    // is touched afterwards.
    const UINT nSaved = s_nCurrentCommandID;
    s_nCurrentCommandID = nID;
    pEntry->pfnThunk(this, nID, 0);
    s_nCurrentCommandID = nSaved;
    return TRUE;
}
