// Registration of the document type with the desktop: a freedesktop MIME type
// and a desktop entry that opens the file with this program, under
// $XDG_DATA_HOME. Files are rewritten only when their content changes, and the
// desktop's MIME and application caches are refreshed only then; the first
// write that fails ends the registration without a word. Only regular files
// are read and written: a registration file masked by a link to a device,
// say, stays masked, and nothing that is read can wait (see MimeGlobs.h). A
// program path that no launcher would take registers nothing, and standard
// error says so once.
#include "framework/DesktopEntry.h"
#include "framework/Diagnostic.h"
#include "framework/DocTemplate.h"
#include "framework/MimeGlobs.h"
#include "framework/Module.h"
#include "framework/ResourceTables.h"
#include "framework/RegularFile.h"
#include "framework/UserFolders.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxString.h"
#include "framework/qt/AfxWindow.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

enum class Written { unchanged, changed, failed };

// The path as the system's bytes, whatever they are.
Written WriteIfChanged(const CString& path, const QByteArray& content) {
    std::string existing;
    if (AfxReadRegularFile(path, std::size_t(content.size()), existing) == AfxReadResult::read &&
        existing == content.toStdString())
        return Written::unchanged;
    return AfxWriteRegularFile(path, content.toStdString()) ? Written::changed : Written::failed;
}

// Runs a desktop cache tool on a folder, when the tool is installed; start-up
// does not wait for it.
void Refresh(const char* toolName, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable(toolName);
    if (!tool.isEmpty()) QProcess::startDetached(tool, {folder});
}

// A registered desktop file (a resource), or "" when there is none.
std::string ReadDesktopFile(const char* path) {
    if (path == nullptr) return {};
    QFile file(AfxQ(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll().toStdString();
}

}  // namespace

void CWinApp::RegisterShellFileTypes(BOOL) {
    CDocTemplate* docTemplate = GetFirstDocTemplate();
    if (docTemplate == nullptr) return;
    CString docTypeId, typeName, docExt;
    docTemplate->GetDocString(docTypeId, CDocTemplate::regFileTypeId);
    docTemplate->GetDocString(typeName, CDocTemplate::regFileTypeName);
    docTemplate->GetDocString(docExt, CDocTemplate::filterExt);
    if (docTypeId.IsEmpty()) return;
    // An installed program has its desktop entry and file type from its package;
    // a second handler here would take over the files and outlive a build tree.
    if (!m_strAppID.IsEmpty() &&
        !QStandardPaths::locate(QStandardPaths::GenericDataLocation, "applications/" + AfxQ(m_strAppID) + ".desktop")
             .isEmpty())
        return;

    const CString dataHome = AfxUserDataFolder();
    if (dataHome.IsEmpty()) return;  // no home: said once already
    // The program's path goes into Exec as one quoted, escaped word.
    const std::optional<std::string> program = AfxDesktopExecArgument(AfxGetModuleFileName().str());
    if (!program) {
        AfxPrintDiagnosticOnce("the program's path holds '%' or bytes that are not UTF-8, which no desktop "
                               "launcher takes: the game file type is not registered");
        return;
    }

    const QString typeId = AfxQ(docTypeId);
    const QString mime = "application/x-" + typeId.toLower().replace('.', '-');
    const QString ext = AfxQ(docExt);

    // The extension is claimed only when no other type has it in the desktop's
    // database. Its glob files are read, never Qt's MIME database, which opens
    // every file in the packages folders, a FIFO among them, and waits on it.
    bool glob = !ext.isEmpty();
    if (glob) {
        const std::string fileName = "file" + docExt.str();
        for (const std::string& type : AfxMimeTypesOfFileName(AfxDesktopMimeFolders(), fileName.c_str()))
            if (AfxQ(type.c_str()) != mime) glob = false;
    }
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    xml += "  <mime-type type=\"" + mime.toUtf8() + "\">\n";
    xml += "    <comment>" + AfxQ(typeName).toHtmlEscaped().toUtf8() + "</comment>\n";
    // The name in the other languages, as the package has it.
    xml += QByteArray::fromStdString(
        AfxMimeTranslatedComments(ReadDesktopFile(AfxFindMimePackageFile()), mime.toStdString()));
    if (glob) xml += "    <glob pattern=\"*" + ext.toHtmlEscaped().toUtf8() + "\"/>\n";
    xml += "  </mime-type>\n</mime-info>\n";
    const Written mimeWritten = WriteIfChanged(dataHome + "/mime/packages/" + docTypeId + ".xml", xml);
    if (mimeWritten == Written::failed) return;
    if (mimeWritten == Written::changed) Refresh("update-mime-database", AfxQ(dataHome + "/mime"));

    QByteArray desktop = "[Desktop Entry]\nType=Application\n";
    desktop += "Name=" + QByteArray(AfxGetAppName()) + "\n";
    // The names, comment and keywords in every language, as the package has them.
    desktop += QByteArray::fromStdString(AfxDesktopEntryDescriptionLines(ReadDesktopFile(AfxFindDesktopEntryFile())));
    desktop += "Exec=" + QByteArray::fromStdString(*program) + " %f\n";
    // A program that is gone takes its entry out of the menus and handler lists.
    desktop += "TryExec=" + QByteArray(AfxGetModuleFileName().GetString()).replace("\\", "\\\\") + "\n";
    desktop += "MimeType=" + mime.toUtf8() + ";\n";
    desktop += "NoDisplay=true\n";  // the menu entry is the installed one; this one opens files
    desktop += "Terminal=false\n";
    if (WriteIfChanged(dataHome + "/applications/" + docTypeId + ".desktop", desktop) == Written::changed)
        Refresh("update-desktop-database", AfxQ(dataHome + "/applications"));
}
