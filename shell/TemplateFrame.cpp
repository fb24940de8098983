/*
 * Maps a template item's screen rectangle to the dialog's client area, one pixel in.
 */
#include "shell/TemplateFrame.h"

CRect TemplateFrameInside(CWnd& dlg, UINT nID) {
    CRect rc;
    if (CWnd* pFrame = dlg.GetDlgItem(int(nID))) {
        pFrame->GetWindowRect(&rc);
        dlg.ScreenToClient(&rc);
        rc.DeflateRect(1, 1);
    }
    return rc;
}
