/*
 * Finds the text for a framework string id in two steps: the string resource comes first, then a
 * constant table compiled into the program. Table texts pass through AfxTr when they are looked
 * up, while a resource text is returned as AfxFindString gives it. An id found in neither place
 * yields an empty string.
 */
#include "framework/FrameworkStrings.h"

#include "framework/Resources.h"
#include "framework/Translation.h"

namespace {

struct DefaultString {
    UINT nID;
    const char* pszText;
};

// A "%1" stays in the returned text, as nothing here fills it in.
constexpr DefaultString kDefaults[] = {
    {AFX_IDS_IDLEMESSAGE, AfxText("Ready")},
    {AFX_IDS_UNTITLED, AfxText("Untitled")},
    {AFX_IDP_INVALID_FILENAME, AfxText("Invalid filename.")},
    {AFX_IDP_FAILED_TO_OPEN_DOC, AfxText("Failed to open document.")},
    {AFX_IDP_FAILED_TO_SAVE_DOC, AfxText("Failed to save document.")},
    {AFX_IDP_ASK_TO_SAVE, AfxText("Save changes to %1?")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, AfxText("Failed to create empty document.")},
    {AFX_IDP_FAILED_INVALID_FORMAT, AfxText("Unexpected file format.")},
    {AFX_IDP_FAILED_INVALID_PATH, AfxText("%1\nCannot find this file.\nPlease verify that the correct path and file name are given.")},
    {AFX_IDP_FAILED_DISK_FULL, AfxText("Destination disk drive is full.")},
    {AFX_IDP_FAILED_ACCESS_READ, AfxText("Unable to read from %1, it is opened by someone else.")},
    {AFX_IDP_FAILED_ACCESS_WRITE, AfxText("Unable to write to %1, it is read-only or opened by someone else.")},
    {AFX_IDP_FAILED_IO_ERROR_READ, AfxText("An unexpected error occurred while reading %1.")},
    {AFX_IDP_FAILED_IO_ERROR_WRITE, AfxText("An unexpected error occurred while writing %1.")},
    {AFX_IDP_FAILED_TO_OPEN_DROPPED, AfxText("These dropped files could not be opened:")},
    {AFX_IDS_MORE_DROPPED_FILES, AfxText("and %1 more.")},
};

}  // namespace

CString AfxLoadFrameworkString(UINT nID) {
    // Only a null result leads on to the table, so an empty resource text still wins over the
    // built-in one.
    if (const char* psz = AfxFindString(nID)) return CString(psz);
    for (const auto& d : kDefaults)
        if (d.nID == nID) return CString(AfxTr(d.pszText));
    // An empty result is the only sign that an id is unknown.
    return CString();
}
