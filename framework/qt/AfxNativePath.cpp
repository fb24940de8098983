/*
 * Turns names Qt holds as text into the system's bytes, asking the file system wherever the text
 * is in doubt. A URL is decoded to bytes first, and only when those name nothing does it join the
 * folder-by-folder search. That search decodes each directory entry as Qt would and compares the
 * results.
 */
#include "framework/qt/AfxNativePath.h"

#include "framework/qt/AfxString.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <dirent.h>
#include <string>
#include <sys/stat.h>

namespace {

// lstat does not follow links, so a dangling symlink still counts as existing.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// The one entry of folder that Qt shows as name, or empty.
std::string EntryShownAs(const std::string& folder, const QString& name) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir))
        if (QString::fromUtf8(entry->d_name) == name) {
            found = entry->d_name;
            ++matches;
        }
    ::closedir(dir);
    // Different bytes can decode to the same text: names ending in byte E8 and in E9 both show
    // U+FFFD, giving two matches and no answer.
    return matches == 1 ? found : std::string();
}

}  // namespace

CString AfxNativePath(const QString& path) {
    const std::string utf8 = path.toStdString();
    // Only a name Qt could not show whole can differ from its UTF-8 bytes.
    if (!path.contains(QChar::ReplacementCharacter) || Exists(utf8)) return CString(utf8);
    const bool absolute = path.startsWith('/');
    std::string resolved = absolute ? "/" : "";
    const QStringList parts = path.split('/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const std::string folder = resolved;
        std::string part = parts[i].toStdString();
        if (parts[i].contains(QChar::ReplacementCharacter) && !Exists(folder + part)) {
            const std::string entry = EntryShownAs(folder, parts[i]);
            if (!entry.empty()) part = entry;
        }
        resolved = folder + part;
        if (i + 1 < parts.size()) resolved += '/';
    }
    if (path.endsWith('/') && !resolved.empty() && resolved.back() != '/') resolved += '/';
    return CString(resolved);
}

CString AfxNativePathOfUrl(const QUrl& url) {
    if (!url.isLocalFile()) return CString();
    if (!url.host().isEmpty() && url.host() != "localhost") return AfxC(url.toLocalFile());
    // The fully encoded path is plain ASCII, so toLatin1 loses nothing and %E9 becomes the single
    // byte E9.
    const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const std::string path = bytes.toStdString();
    return Exists(path) ? CString(path) : AfxNativePath(QString::fromUtf8(bytes));
}
