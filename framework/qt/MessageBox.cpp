#include "framework/MessageBox.h"

#include "framework/Defs.h"
#include "framework/FrameworkStrings.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxDroppedFiles.h"
#include "framework/qt/AfxMessageText.h"
#include "framework/qt/AfxPlacement.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

int AfxMessageBox(const char* lpszText, UINT nType, UINT nIDHelp) {
    const UINT buttonType = nType & MB_TYPEMASK;
    UINT iconType = nType & MB_ICONMASK;
    // The icons: a question for Yes/No boxes, an exclamation for OK boxes.
    if (iconType == 0) iconType = (buttonType == MB_YESNO || buttonType == MB_YESNOCANCEL) ? MB_ICONQUESTION : MB_ICONEXCLAMATION;

    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (buttonType) {
    case MB_OKCANCEL: buttons = QMessageBox::Ok | QMessageBox::Cancel; break;
    case MB_YESNOCANCEL: buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    case MB_YESNO: buttons = QMessageBox::Yes | QMessageBox::No; break;
    default: break;
    }
    QMessageBox::Icon icon = QMessageBox::Warning;
    switch (iconType) {
    case MB_ICONHAND: icon = QMessageBox::Critical; break;
    case MB_ICONQUESTION: icon = QMessageBox::Question; break;
    case MB_ICONASTERISK: icon = QMessageBox::Information; break;
    default: break;
    }
    QWidget* parent = QApplication::activeWindow();
    if (parent == nullptr) {
        if (CWnd* main = AfxGetMainWnd(); main != nullptr && main->m_hWnd != nullptr) parent = main->m_hWnd->widget;
    }
    // The text as given (Qt shows a CR LF pair as one line break), made to
    // fit the screen the box opens on, so that its buttons are always on it.
    const QScreen* screen = parent != nullptr && parent->screen() != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QMessageBox box(icon, AfxQ(AfxGetAppName()), QString(), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    box.setText(AfxFitMessageText(AfxQ(lpszText), label != nullptr ? label->font() : box.font(), area));
    box.setWindowFlags(AfxFixedDialogFlags());
    box.setProperty("helpContext", nIDHelp);
    // While a dropped file opens, Escape and the close button of a Yes/No
    // question answer Cancel, which ends the drop; the question still shows
    // only its Yes and No.
    const bool dropQuestion = buttonType == MB_YESNO && AfxOpeningDroppedFile();
    if (dropQuestion) {
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        cancel->hide();
        box.setEscapeButton(cancel);
    } else if (buttonType == MB_YESNO) {
        box.setEscapeButton(QMessageBox::NoButton);
    }
    int result = buttonType == MB_OK ? IDOK : IDCANCEL;
    switch (box.exec()) {
    case QMessageBox::Ok: result = IDOK; break;
    case QMessageBox::Yes: result = IDYES; break;
    case QMessageBox::No: result = IDNO; break;
    default: break;
    }
    if (result == IDCANCEL && AfxOpeningDroppedFile()) AfxEndDrop();
    return result;
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    const CString text = AfxLoadFrameworkString(nIDPrompt);
    // A help ID of -1 means the prompt's own ID: prompt 500 with -1 gives help context 500, while
    // an explicit 0 stays 0.
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
