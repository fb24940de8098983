// File names between Qt and the system. Qt holds a name as text and shows
// bytes that are not UTF-8 as U+FFFD, which names no file; the framework
// keeps every path as the system's bytes and turns Qt's names back into them.
#pragma once

#include "framework/String.h"

class QString;
class QUrl;

// The system's path for a name Qt gives (from a file dialog, say): its UTF-8
// bytes where they name something; else, folder by folder, the one entry that
// Qt shows under that name. A part that nothing matches, or more than one
// entry does, stays as given (the name of a new file, say).
CString AfxNativePath(const QString& path);

// The path of a local file's URL as the system's bytes: percent escapes are
// decoded as bytes, not as UTF-8. Empty for a URL that names no local file.
CString AfxNativePathOfUrl(const QUrl& url);
