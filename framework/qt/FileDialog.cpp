#include "framework/FileDialog.h"

#include "framework/Defs.h"
#include "framework/Translation.h"
#include "framework/WinApp.h"
#include "framework/Wnd.h"
#include "framework/qt/AfxNativePath.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <sys/stat.h>

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName, DWORD dwFlags,
                         const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_strDefExt(lpszDefExt), m_strFileName(lpszFileName), m_dwFlags(dwFlags),
      m_strFilter(lpszFilter), m_pParentWnd(pParentWnd) {}

CFileDialog::~CFileDialog() = default;

namespace {

// "Label|pattern|Label|pattern||" as Qt name filters.
QStringList NameFilters(const QString& filter) {
    QStringList result;
    const QStringList parts = filter.split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        QString patterns = parts[i + 1].trimmed();
        if (label.isEmpty() && patterns.isEmpty()) break;
        patterns.replace(';', ' ');
        // A label that already ends with its pattern in brackets is used as it is.
        if (label.endsWith("(" + patterns + ")")) result << label;
        else result << label + " (" + patterns + ")";
    }
    return result;
}

// Qt's dialog, taking the files Qt lists under a name it cannot show whole
// (bytes that are not UTF-8) for the files they are: such a file exists for
// an open that needs one, and a save over it asks first.
class AfxFileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList files = selectedFiles();
        if (files.size() != 1 || QFileInfo::exists(files.first())) return QFileDialog::accept();
        struct stat st {};
        const QFileInfo shown(files.first());
        if (::stat(AfxNativePath(shown.absoluteFilePath()), &st) != 0 || S_ISDIR(st.st_mode))
            return QFileDialog::accept();
        if (acceptMode() == AcceptSave && !testOption(DontConfirmOverwrite) &&
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1 already exists.\nDo you want to replace it?").arg(shown.fileName()),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
            return;
        QDialog::accept();
    }
};

// Qt's file dialog keeps its folders, history and view in Qt's own settings
// file, which every Qt program of the user shares ($XDG_CONFIG_HOME/QtProject.conf).
// The program writes only its own profile: Qt's settings are pointed at a
// folder that can never be made (below a device), so they are neither read nor
// written. Within a run the dialog still starts in the last folder it showed.
void KeepQtSettingsUnwritten() {
    static const bool done = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, "/dev/null");
        return true;
    }();
    (void)done;
}

}  // namespace

int CFileDialog::DoModal() {
    KeepQtSettingsUnwritten();
    QWidget* parent = nullptr;
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (owner != nullptr && owner->m_hWnd != nullptr) parent = owner->m_hWnd->widget->window();
    AfxFileDialog dialog(parent);
    // Qt's own dialog, so that tests and every desktop see the same thing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowTitle(AfxQ(m_bOpenFileDialog ? AfxTr("Open") : AfxTr("Save As")));
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog && (m_dwFlags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                                                 : QFileDialog::AnyFile);
    if ((m_dwFlags & OFN_OVERWRITEPROMPT) == 0) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if ((m_dwFlags & OFN_HIDEREADONLY) != 0) dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filters = NameFilters(AfxQ(m_strFilter));
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    QString ext = AfxQ(m_strDefExt);
    if (ext.startsWith('.')) ext.remove(0, 1);
    if (!ext.isEmpty()) dialog.setDefaultSuffix(ext);
    if (!m_strFileName.IsEmpty()) dialog.selectFile(AfxQ(m_strFileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return IDCANCEL;
    // The name as the system's bytes, also where Qt could not show it whole.
    m_strPathName = AfxNativePath(QFileInfo(dialog.selectedFiles().constFirst()).absoluteFilePath());
    return IDOK;
}

CString CFileDialog::GetPathName() const { return m_strPathName; }
