// Play > Copy Position and Paste Position: the position in play as its code
// on the clipboard, and a game started from a code found there.
#include "framework/CmdUI.h"
#include "framework/Clipboard.h"
#include "framework/MessageBox.h"
#include "framework/Translation.h"
#include "game/TolvexDoc.h"
#include "model/PositionCode.h"

void CTolvexDoc::OnEditCopy() {
    AfxSetClipboardText(PositionCode(CPosition::FromLayout(m_layout)).c_str());
}

// A won game whose New Game could not follow has its big square off the
// board: no position to copy.
void CTolvexDoc::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bGameLoaded && !m_layout.m_bWon); }

void CTolvexDoc::OnEditPaste() { PastePosition(AfxGetClipboardText()); }

BOOL CTolvexDoc::PastePosition(const char* lpszCode) {
    CPosition pos;
    CCodeFault fault;
    if (!ReadPositionCode(lpszCode != nullptr ? lpszCode : "", pos, &fault)) {
        AfxMessageBox(PositionCodeMessage(fault), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    CString strTitle;
    strTitle.Format(AfxTr("Pasted: %s"), AfxLeftToRight(PositionCode(pos).c_str()).c_str());
    return StartFromPosition(pos, strTitle);
}
