// The framework's own texts: their ids, and the text of each when the game's
// string table does not carry it.
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

namespace afxres {
inline constexpr UINT IDS_IDLEMESSAGE = 0xE001;         // "Ready"
inline constexpr UINT IDS_UNTITLED = 0xF000;            // "Untitled"
inline constexpr UINT IDP_INVALID_FILENAME = 0xF100;    // 61696
inline constexpr UINT IDP_FAILED_TO_OPEN_DOC = 0xF101;  // 61697
inline constexpr UINT IDP_FAILED_TO_SAVE_DOC = 0xF102;  // 61698
inline constexpr UINT IDP_ASK_TO_SAVE = 0xF103;         // 61699
inline constexpr UINT IDP_FAILED_TO_CREATE_DOC = 0xF104;
inline constexpr UINT IDP_FAILED_INVALID_FORMAT = 0xF120;  // 61728
inline constexpr UINT IDP_FAILED_INVALID_PATH = 0xF121;
inline constexpr UINT IDP_FAILED_DISK_FULL = 0xF122;
inline constexpr UINT IDP_FAILED_ACCESS_READ = 0xF123;
inline constexpr UINT IDP_FAILED_ACCESS_WRITE = 0xF124;
inline constexpr UINT IDP_FAILED_IO_ERROR_READ = 0xF125;
inline constexpr UINT IDP_FAILED_IO_ERROR_WRITE = 0xF126;  // 61734
}  // namespace afxres

// The text of nID from the string table, or the framework's built-in text.
CString AfxLoadFrameworkString(UINT nID);
