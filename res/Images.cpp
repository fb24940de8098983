// The pictures are compiled in with Qt's resource system under ":/tolvex/".
#include "framework/ResourceTables.h"
#include "res/Tables.h"
#include "res/WindowIds.h"

void TolvexRegisterImages() {
    AfxRegisterImage(AfxImageKind::bitmap, IDB_TOOLBAR, ":/tolvex/toolbar.bmp");
    AfxRegisterImage(AfxImageKind::bitmap, IDB_LABEL_BS, ":/tolvex/label_bs.bmp");
    AfxRegisterImage(AfxImageKind::bitmap, IDB_LABEL_SS, ":/tolvex/label_ss.bmp");
    AfxRegisterImage(AfxImageKind::bitmap, IDB_LABEL_HR, ":/tolvex/label_hr.bmp");
    AfxRegisterImage(AfxImageKind::bitmap, IDB_LABEL_VR, ":/tolvex/label_vr.bmp");
    AfxRegisterImage(AfxImageKind::bitmap, IDB_LOGO, ":/tolvex/logo.bmp");
    // Under a dark palette the labels' ink takes the button text and the logo's
    // relief the palette's light and shadow; the larger sizes ("@2x") come along.
    for (UINT nID : {IDB_LABEL_BS, IDB_LABEL_SS, IDB_LABEL_HR, IDB_LABEL_VR})
        AfxSetImageColours(nID, AfxImageColours::textOnFace);
    AfxSetImageColours(IDB_LOGO, AfxImageColours::relief);
    // The hand points with its finger tip at the top-left corner.
    AfxRegisterImage(AfxImageKind::cursor, IDC_HAND, ":/tolvex/hand.png", 0, 0);
    AfxRegisterImage(AfxImageKind::icon, IDI_MAINFRAME, ":/tolvex/icon-32.png");
    for (const char* pszFile : {":/tolvex/icon-16.png", ":/tolvex/icon-48.png", ":/tolvex/icon-64.png",
                                ":/tolvex/icon-128.png", ":/tolvex/icon-256.png", ":/tolvex/icon.svg"})
        AfxRegisterIconFile(IDI_MAINFRAME, pszFile);
    // The translations, "tolvex_de.qm" and so on, are compiled in beside them.
    AfxRegisterCatalogue(":/tolvex/i18n/tolvex");
    AfxRegisterDesktopFiles(":/tolvex/desktop/org.tolvex.Tolvex.desktop", ":/tolvex/desktop/org.tolvex.Tolvex.xml");
}
