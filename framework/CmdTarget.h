// Base of everything that receives commands: windows, documents, the application.
#pragma once

#include "framework/MessageMap.h"
#include "framework/Object.h"

class CCmdUI;

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget();
    ~CCmdTarget() override;

    // This class's table (the root of every chain: it has no entries).
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;

    // Looks for a WM_COMMAND entry for nID and nCode in this object's table chain
    // and runs it. For CN_UPDATE_COMMAND_UI, pCmdUI is handed to the update
    // handler. Returns TRUE when a handler was found. Derived classes route
    // further (a view to its document, a frame to its active view, itself and
    // the application).
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI);

    // The id of the command being carried out, for range handlers.
    static UINT GetCurrentCommandID();

    // Finds the entry for a window message (not WM_COMMAND) in the chain.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage) const;
    // Finds the entry for a command id and code in the chain.
    const AFX_MSGMAP_ENTRY* FindCommandEntry(UINT nID, UINT nCode) const;
};
