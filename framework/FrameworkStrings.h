// The framework's own texts (their ids are in framework/Defs.h): the text of
// each from the game's string table, or a built-in one when it does not carry it.
#pragma once

#include "framework/Defs.h"
#include "framework/String.h"

// The text of nID from the string table, or the framework's built-in text.
CString AfxLoadFrameworkString(UINT nID);
