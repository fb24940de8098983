// Registration of the document type with the desktop: a freedesktop MIME type
// and a desktop entry that opens the file with this program, under
// $XDG_DATA_HOME. Files are rewritten only when their content changes, and the
// desktop's MIME and application caches are refreshed only then; the first
// write that fails ends the registration without a word.
#include "framework/DesktopEntry.h"
#include "framework/DocTemplate.h"
#include "framework/Module.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

enum class Written { unchanged, changed, failed };

Written WriteIfChanged(const QString& path, const QByteArray& content) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return Written::unchanged;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return Written::failed;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return Written::failed;
    file.write(content);
    return file.commit() ? Written::changed : Written::failed;
}

// Runs a desktop cache tool on a folder, when the tool is installed; start-up
// does not wait for it.
void Refresh(const char* pszTool, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(pszTool);
    if (!tool.isEmpty()) QProcess::startDetached(tool, {folder});
}

}  // namespace

void CWinApp::RegisterShellFileTypes(BOOL) {
    CDocTemplate* pTemplate = GetFirstDocTemplate();
    if (pTemplate == nullptr) return;
    CString strTypeId, strTypeName, strExt;
    pTemplate->GetDocString(strTypeId, CDocTemplate::regFileTypeId);
    pTemplate->GetDocString(strTypeName, CDocTemplate::regFileTypeName);
    pTemplate->GetDocString(strExt, CDocTemplate::filterExt);
    if (strTypeId.IsEmpty()) return;

    char szProgram[4096];
    GetModuleFileNameA(nullptr, szProgram, sizeof szProgram);
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty()) dataHome = QDir::homePath() + "/.local/share";

    const QString typeId = AfxQ(strTypeId);
    const QString mime = "application/x-" + typeId.toLower().replace('.', '-');
    const QString ext = AfxQ(strExt);

    // The extension is claimed only when no other type has it.
    bool bGlob = !ext.isEmpty();
    if (bGlob) {
        const QMimeType known = QMimeDatabase().mimeTypeForFile("file" + ext, QMimeDatabase::MatchExtension);
        if (known.isValid() && !known.isDefault() && known.name() != mime) bGlob = false;
    }
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    xml += "  <mime-type type=\"" + mime.toUtf8() + "\">\n";
    xml += "    <comment>" + AfxQ(strTypeName).toHtmlEscaped().toUtf8() + "</comment>\n";
    if (bGlob) xml += "    <glob pattern=\"*" + ext.toHtmlEscaped().toUtf8() + "\"/>\n";
    xml += "  </mime-type>\n</mime-info>\n";
    const Written mimeWritten = WriteIfChanged(dataHome + "/mime/packages/" + typeId + ".xml", xml);
    if (mimeWritten == Written::failed) return;
    if (mimeWritten == Written::changed) Refresh("update-mime-database", dataHome + "/mime");

    // The program's path goes into Exec as one quoted, escaped word; a path that
    // cannot be written so is not registered.
    const std::optional<std::string> program = AfxDesktopExecArgument(szProgram);
    if (!program) return;
    QByteArray desktop = "[Desktop Entry]\nType=Application\n";
    desktop += "Name=" + QByteArray(AfxGetAppName()) + "\n";
    desktop += "Exec=" + QByteArray::fromStdString(*program) + " %f\n";
    desktop += "MimeType=" + mime.toUtf8() + ";\n";
    desktop += "NoDisplay=true\n";  // the menu entry is the installed one; this one opens files
    desktop += "Terminal=false\n";
    if (WriteIfChanged(dataHome + "/applications/" + typeId + ".desktop", desktop) == Written::changed)
        Refresh("update-desktop-database", dataHome + "/applications");
}
