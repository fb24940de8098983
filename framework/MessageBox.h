// Message boxes with the application title as caption.
//
// The icon comes from the style; without one, a Yes/No box shows the question
// icon and an OK box the exclamation icon. Returns IDOK, IDYES, IDNO or IDCANCEL.
#pragma once

#include "framework/Types.h"

int AfxMessageBox(const char* lpszText, UINT nType = 0, UINT nIDHelp = 0);
// The text is string nIDPrompt; the help context defaults to nIDPrompt.
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = static_cast<UINT>(-1));
