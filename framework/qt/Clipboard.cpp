/*
 * Passes text between the framework's strings and Qt's system clipboard; where Qt offers no
 * clipboard object, setting reports FALSE and getting returns a default CString.
 */
#include "framework/Clipboard.h"

#include "framework/qt/AfxString.h"

#include <QClipboard>
#include <QGuiApplication>

BOOL AfxSetClipboardText(const char* lpszText) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr)
        return FALSE;
    clipboard->setText(AfxQ(lpszText), QClipboard::Clipboard);
    return TRUE;
}

CString AfxGetClipboardText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard != nullptr ? AfxC(clipboard->text(QClipboard::Clipboard)) : CString();
}
