/*
 * Opens dropped files one by one and gathers their failures into one message. AfxQueueDroppedFiles
 * returns true only when no run is under way, so the caller knows to start one; each
 * AfxOpenNextDroppedFile call then opens one file and returns true while more wait. The call that
 * leaves the queue empty ends the run and reports.
 */
#include "framework/qt/AfxDroppedFiles.h"

#include "framework/Defs.h"
#include "framework/FrameworkStrings.h"
#include "framework/MessageBox.h"
#include "framework/WinApp.h"

#include <deque>

namespace {

struct Failure {
    CString path;
    CString message;
};

// One drop (or several, one after the other) at a time: the application has one main frame.
std::deque<CString> waiting;
std::vector<Failure> failures;
bool underWay = false;
bool opening = false;

// The most files the one message names; the rest are counted.
constexpr std::size_t kNamedFailures = 10;

void ReportFailures() {
    std::vector<Failure> failed;
    failed.swap(failures);  // a drop during the message starts a report of its own
    if (failed.empty()) return;
    if (failed.size() == 1) {
        AfxMessageBox(failed.front().message, MB_ICONEXCLAMATION | MB_OK, AFX_IDP_FAILED_TO_OPEN_DOC);
        return;
    }
    CString text = AfxLoadFrameworkString(AFX_IDP_FAILED_TO_OPEN_DROPPED);
    text += "\n";
    for (std::size_t i = 0; i < failed.size() && i < kNamedFailures; ++i) text += "\n" + failed[i].path;
    // With 13 failures the first 10 are named and %1 becomes 3.
    if (failed.size() > kNamedFailures) {
        CString more = AfxLoadFrameworkString(AFX_IDS_MORE_DROPPED_FILES);
        more.Replace("%1", CString(std::to_string(failed.size() - kNamedFailures)));
        text += "\n" + more;
    }
    AfxMessageBox(text, MB_ICONEXCLAMATION | MB_OK, AFX_IDP_FAILED_TO_OPEN_DROPPED);
}

}  // namespace

bool AfxQueueDroppedFiles(const std::vector<CString>& files) {
    if (files.empty()) return false;
    waiting.insert(waiting.end(), files.begin(), files.end());
    if (underWay) return false;
    underWay = true;
    return true;
}

bool AfxOpenNextDroppedFile() {
    if (!waiting.empty()) {
        const CString file = waiting.front();
        waiting.pop_front();
        opening = true;
        if (CWinApp* app = AfxGetApp()) app->OpenDocumentFile(file);
        opening = false;
        if (!waiting.empty()) return true;
    }
    // Cleared before the report, so files dropped while the message is up start a new run.
    underWay = false;
    ReportFailures();
    return false;
}

bool AfxOpeningDroppedFile() { return opening; }

// Forgets only the files still waiting; underWay stays set until the next AfxOpenNextDroppedFile
// call ends the run and reports the failures kept so far.
void AfxEndDrop() { waiting.clear(); }

bool AfxKeepDroppedFileFailure(const char* path, const CString& message) {
    // A failure outside a dropped file's opening is not kept, and false tells the caller so.
    if (!opening) return false;
    failures.push_back({CString(path != nullptr ? path : ""), message});
    return true;
}
