// The desktop's clipboard, as plain text (UTF-8).
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

// Puts lpszText on the clipboard in place of what it held; FALSE when there
// is no clipboard to put it on.
BOOL AfxSetClipboardText(const char* lpszText);

// The clipboard's text; empty when it holds none (or something that is not text).
CString AfxGetClipboardText();
