#include "framework/MessageBox.h"

#include "framework/Defs.h"
#include "framework/FrameworkStrings.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxPlacement.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWindow.h"

#include <QApplication>
#include <QMessageBox>

int AfxMessageBox(const char* lpszText, UINT nType, UINT nIDHelp) {
    const UINT nButtons = nType & MB_TYPEMASK;
    UINT nIcon = nType & MB_ICONMASK;
    // The icons: a question for Yes/No boxes, an exclamation for OK boxes.
    if (nIcon == 0) nIcon = (nButtons == MB_YESNO || nButtons == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (nButtons) {
    case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_YESNOCANCEL: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
    default: break;
    }
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (nIcon) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONASTERISK: icon = QMessageBox::Information; break;
    default: break;
    }
    QWidget* parent = QApplication::activeWindow();
    if (parent == nullptr) {
        if (CWnd* pMain = AfxGetMainWnd(); pMain != nullptr && pMain->m_hWnd != nullptr) parent = pMain->m_hWnd->widget;
    }
    // The text exactly as given: Qt shows a CR LF pair as one line break.
    const QString text = AfxQ(lpszText);
    QMessageBox box(icon, AfxQ(AfxGetAppName()), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(AfxFixedDialogFlags());
    box.setProperty("helpContext", nIDHelp);
    if (nButtons == MB_YESNO) box.setEscapeButton(QMessageBox::NoButton);
    switch (box.exec()) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    case QMessageBox::Cancel: return IDCANCEL;
    default: return nButtons == MB_OK ? IDOK : IDCANCEL;
    }
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const CString text = AfxLoadFrameworkString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
