// Registration of the document type with the desktop: a freedesktop MIME type
// and a desktop entry that opens the file with this program, under
// $XDG_DATA_HOME. Files are rewritten only when their content changes; the
// first write that fails ends the registration without a word.
#include "framework/DocTemplate.h"
#include "framework/Module.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>

namespace {

bool WriteIfChanged(const QString& path, const QByteArray& content) {
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly) && existing.readAll() == content) return true;
    existing.close();
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(content);
    return file.commit();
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
    if (!WriteIfChanged(dataHome + "/mime/packages/" + typeId + ".xml", xml)) return;

    QByteArray desktop = "[Desktop Entry]\nType=Application\n";
    desktop += "Name=" + QByteArray(AfxGetAppName()) + "\n";
    desktop += "Exec=\"" + QByteArray(szProgram) + "\" %f\n";
    desktop += "MimeType=" + mime.toUtf8() + ";\n";
    desktop += "Terminal=false\n";
    WriteIfChanged(dataHome + "/applications/" + typeId + ".desktop", desktop);
}
