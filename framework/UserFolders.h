// The user's folders for settings and data, by the XDG base-directory rules:
// $XDG_CONFIG_HOME or $XDG_DATA_HOME when it holds an absolute path (a
// relative one is ignored), else ".config" or ".local/share" in the home
// folder. The home folder is $HOME when HOME is set: a HOME that is not an
// absolute path to a folder (a regular file, a missing folder, empty) is no
// home. Only when HOME is unset is it the home folder of the user's account
// entry. The root folder is no home. Without a home both are empty, the caller
// writes nothing, and the first call says so once on standard error.
#pragma once

#include "framework/String.h"

CString AfxUserConfigFolder();
CString AfxUserDataFolder();

// Creates pszFolder and the folders above it that are missing, each new one
// for the user alone (mode 0700); TRUE when the folder exists afterwards.
BOOL AfxCreateFolders(const char* pszFolder);
