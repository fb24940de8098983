// The enabled and checked state of one command as its update handler decides it.
#pragma once

#include "framework/Types.h"

class CCmdTarget;

class CCmdUI {
public:
    UINT m_nID = 0;
    BOOL m_bEnableChanged = FALSE;  // the handler called Enable
    BOOL m_bEnabled = TRUE;
    int m_nCheck = -1;              // -1: the handler did not call SetCheck
    BOOL m_bContinueRouting = FALSE;

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetText(const char* pszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler found by routing from pTarget. A command that no
    // handler (update or command) serves is disabled when bDisableIfNoHandler.
    // Returns TRUE when the command ends up enabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);
};
