// Strings between the framework (UTF-8 in CString and char*) and Qt.
#pragma once

#include "framework/FrameworkStrings.h"
#include "framework/String.h"

#include <QString>

inline QString AfxQ(const char* psz) { return QString::fromUtf8(psz != nullptr ? psz : ""); }
inline CString AfxC(const QString& s) { return CString(s.toUtf8().toStdString()); }
// A framework text (framework/FrameworkStrings.h) for a Qt widget.
inline QString AfxFrameworkString(UINT id) { return AfxQ(AfxLoadFrameworkString(id)); }
