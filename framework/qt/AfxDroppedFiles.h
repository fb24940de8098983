// Files dropped on the main frame. They open one after the other, each from the
// event loop after the drop event has returned, so the drag source has its
// answer at once, however long the files take and whatever they ask. While one
// of them opens, a question it asks can end the drop (Cancel, or Escape or the
// close button of a Yes/No question: the rest is not opened), and a file that
// cannot be opened is not reported at once: when the drop is done one message
// names every such file.
#pragma once

#include "framework/String.h"

#include <vector>

// Adds the files to those waiting; true when the caller is to post the first
// open (no open of dropped files is under way).
bool AfxQueueDroppedFiles(const std::vector<CString>& files);

// Opens the next waiting file through the application; true while more wait
// (the caller posts the next open), else the drop is done and its failures
// reported.
bool AfxOpenNextDroppedFile();

// Whether a dropped file is being opened now.
bool AfxOpeningDroppedFile();

// The player cancelled a question of the open: the files still waiting are not opened.
void AfxEndDrop();

// While a dropped file opens: keeps the message of its failed open for the
// drop's one report and returns true (the caller shows nothing); else false.
bool AfxKeepDroppedFileFailure(const char* path, const CString& message);
