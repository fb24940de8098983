#include "framework/FrameworkStrings.h"

#include "framework/Resources.h"

namespace {

struct DefaultString {
    UINT nID;
    const char* pszText;
};

constexpr DefaultString kDefaults[] = {
    {afxres::IDS_IDLEMESSAGE, "Ready"},
    {afxres::IDS_UNTITLED, "Untitled"},
    {afxres::IDP_INVALID_FILENAME, "Invalid filename."},
    {afxres::IDP_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {afxres::IDP_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {afxres::IDP_ASK_TO_SAVE, "Save changes to %1?"},
    {afxres::IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {afxres::IDP_FAILED_INVALID_FORMAT, "Unexpected file format."},
    {afxres::IDP_FAILED_INVALID_PATH, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {afxres::IDP_FAILED_DISK_FULL, "Destination disk drive is full."},
    {afxres::IDP_FAILED_ACCESS_READ, "Unable to read from %1, it is opened by someone else."},
    {afxres::IDP_FAILED_ACCESS_WRITE, "Unable to write to %1, it is read-only or opened by someone else."},
    {afxres::IDP_FAILED_IO_ERROR_READ, "An unexpected error occurred while reading %1."},
    {afxres::IDP_FAILED_IO_ERROR_WRITE, "An unexpected error occurred while writing %1."},
};

}  // namespace

CString AfxLoadFrameworkString(UINT nID) {
    if (const char* psz = AfxFindString(nID)) return CString(psz);
    for (const auto& d : kDefaults)
        if (d.nID == nID) return CString(d.pszText);
    return CString();
}
