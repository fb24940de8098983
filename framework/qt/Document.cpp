/*
 * Keeps a document's views, title, path and modified flag, and carries out new, open, save and
 * close. Opening and saving both pass through SerializeOrReport, which runs Serialize over an
 * archive and turns an exception into a message and FALSE. The save command runs DoFileSave,
 * DoSave and OnSaveDocument in turn, and DoSave asks for a name when it is given none. Document
 * and views point at each other, and AddView, RemoveView and the destructor keep both sides in
 * step, while m_bAutoDelete decides whether losing the last view closes the document.
 */
#include "framework/Document.h"

#include "framework/Archive.h"
#include "framework/AtomicFile.h"
#include "framework/DocTemplate.h"
#include "framework/Exception.h"
#include "framework/File.h"
#include "framework/FilePaths.h"
#include "framework/FileDialog.h"
#include "framework/FrameWnd.h"
#include "framework/FrameworkStrings.h"
#include "framework/MessageBox.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "framework/qt/AfxDroppedFiles.h"
#include "framework/qt/AfxWindow.h"

#include <exception>
#include <vector>


IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    afx::OnCommand<ID_FILE_SAVE, &CDocument::OnFileSave>(),
END_MESSAGE_MAP()


namespace {

// The one failure path of an open and a save: the document is serialized
// through an archive on the opened file, and `finish` closes or commits the
// file. Any exception on the way gives the file up (Abort), runs `undo` and
// reports the cause; the answer is FALSE then.
template <class Finish, class Undo>
BOOL SerializeOrReport(CDocument& doc, CFile& file, const char* path, BOOL saving, UINT failedPrompt,
                       Finish finish, Undo undo) {
    // The file is given up before the message appears, so it is not held while the user reads. By
    // then the archive is already gone, since leaving the try block destroyed it.
    auto fail = [&](CException* e) {
        file.Abort();
        undo();
        doc.ReportSaveLoadException(path, e, saving, failedPrompt);
        return FALSE;
    };
    try {
        // With bNoFlushOnDelete the archive's destructor does not write its buffer out while an
        // exception unwinds. The success path therefore depends on the explicit Close to flush.
        CArchive ar(&file, (saving ? CArchive::store : CArchive::load) | CArchive::bNoFlushOnDelete);
        doc.Serialize(ar);
        ar.Close();
        // Runs after ar.Close so that the buffered bytes are in the file before it is committed,
        // and inside the try so that a failing close or commit is reported like a failing
        // Serialize.
        finish();
    } catch (CException& e) {
        return fail(&e);
    } catch (const std::exception&) {
        // There is no CException to inspect here, so the null makes the report fall back to
        // failedPrompt.
        return fail(nullptr);
    }
    return TRUE;
}

}  // namespace

CDocument::CDocument() = default;

// The views are detached directly and not through RemoveView, which could call OnCloseDocument and
// delete the document a second time.
CDocument::~CDocument() {
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != nullptr;)
        static_cast<CView*>(m_viewList.GetNext(pos))->m_pDocument = nullptr;
    m_viewList.RemoveAll();
    if (m_pDocTemplate != nullptr) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char* lpszTitle) {
    m_strTitle = lpszTitle;
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != nullptr;) {
        auto* view = static_cast<CView*>(m_viewList.GetNext(pos));
        if (CFrameWnd* frame = view->GetParentFrame()) frame->OnUpdateFrameTitle(TRUE);
    }
}

void CDocument::SetPathName(const char* lpszPathName, BOOL bAddToMRU) {
    m_strPathName = AfxFullPath(lpszPathName);
    const int slash = m_strPathName.ReverseFind('/');
    // The title is what follows the last slash: for "/docs/a.txt" the slash is at 5 and Mid(6)
    // gives "a.txt". A path without a slash is used whole.
    SetTitle(slash >= 0 ? m_strPathName.Mid(slash + 1) : m_strPathName);
    if (bAddToMRU)
        if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

void CDocument::ClearPathName() { m_strPathName.Empty(); }

void CDocument::AddView(CView* pView) {
    // A view is listed at most once, so the single RemoveAt in RemoveView detaches it fully.
    if (pView == nullptr || m_viewList.Find(pView) != nullptr) return;
    m_viewList.AddTail(pView);
    pView->m_pDocument = this;
}

// Can delete the document: when the last view goes and m_bAutoDelete is set, OnCloseDocument ends
// in delete this. A caller must not use the document afterwards unless it has turned the flag off.
void CDocument::RemoveView(CView* pView) {
    POSITION pos = m_viewList.Find(pView);
    if (pos == nullptr) return;
    m_viewList.RemoveAt(pos);
    pView->m_pDocument = nullptr;
    // The last view takes the document with it, unless told otherwise.
    if (m_bAutoDelete && m_viewList.IsEmpty()) OnCloseDocument();
}

POSITION CDocument::GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }

CView* CDocument::GetNextView(POSITION& rPosition) const { return static_cast<CView*>(m_viewList.GetNext(rPosition)); }

void CDocument::UpdateAllViews(CView* pSender, LPARAM lHint, CObject* pHint) {
    // A view may go (or come) while the others are updated.
    std::vector<CView*> views;
    for (POSITION pos = m_viewList.GetHeadPosition(); pos != nullptr;)
        views.push_back(static_cast<CView*>(m_viewList.GetNext(pos)));
    for (CView* view : views) {
        // A view that an earlier OnUpdate removed is no longer in the list and is skipped before
        // its pointer is used. One added meanwhile is not in the copy and gets no call this time.
        // A null pSender updates all the listed views.
        if (view == pSender || m_viewList.Find(view) == nullptr) continue;
        view->OnUpdate(pSender, lHint, pHint);
    }
}

// Empty here; a derived class drops its data in its override. It runs before a new document,
// before a read, after a failed read and on closing, so it must cope with contents that are
// already empty.
void CDocument::DeleteContents() {}

BOOL CDocument::OnNewDocument() {
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    CFile file;
    CFileException fe;
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    // Reached only once the file is open, so a file that cannot be opened leaves the old contents
    // alone. If reading fails the modified flag stays set, which tells
    // CSingleDocTemplate::OpenDocumentFile that those contents are gone.
    DeleteContents();
    SetModifiedFlag();  // dirty while reading
    // A read that fails part-way: the contents go too.
    if (!SerializeOrReport(*this, file, lpszPathName, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC,
                           [&] { file.Close(); }, [this] { DeleteContents(); }))
        return FALSE;
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(const char* lpszPathName) {
    // The bytes go to a temporary file that replaces the target only when
    // complete: a failed save leaves the old file as it was.
    CAtomicFile file;
    CFileException fe;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite, &fe)) {
        ReportSaveLoadException(lpszPathName, &fe, TRUE, AFX_IDP_INVALID_FILENAME);
        return FALSE;
    }
    // A write that fails part-way: the temporary goes (Abort), the old file stays.
    if (!SerializeOrReport(*this, file, lpszPathName, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC,
                           [&] { file.Commit(); }, [] {}))
        return FALSE;
    // Cleared only after the commit, so after a failed save SaveModified still asks.
    SetModifiedFlag(FALSE);
    return TRUE;
}

void CDocument::OnCloseDocument() {
    const BOOL autoDelete = m_bAutoDelete;
    m_bAutoDelete = FALSE;  // the views go first, the document stays meanwhile
    while (!m_viewList.IsEmpty()) {
        auto* view = static_cast<CView*>(m_viewList.GetHead());
        // Destroying the window is expected to detach the view. If the count has not dropped and
        // the view is still listed, it is removed by hand, as the loop would otherwise never end.
        const INT_PTR before = m_viewList.GetCount();
        if (CFrameWnd* frame = view->GetParentFrame()) frame->DestroyWindow();
        else view->DestroyWindow();
        if (m_viewList.GetCount() == before && m_viewList.Find(view) != nullptr) RemoveView(view);
    }
    m_bAutoDelete = autoDelete;
    DeleteContents();
    // Must stay the last step, since no member may be touched after it. With m_bAutoDelete off the
    // document lives on, without views.
    if (m_bAutoDelete) delete this;
}

// TRUE means the caller may go on: nothing was modified, the user declined to save, or the save
// succeeded. Cancel and a failed or abandoned save give FALSE.
BOOL CDocument::SaveModified() {
    if (!IsModified()) return TRUE;
    CString prompt = AfxLoadFrameworkString(AFX_IDP_ASK_TO_SAVE);
    prompt.Replace("%1", m_strPathName.IsEmpty() ? m_strTitle : m_strPathName);
    switch (AfxMessageBox(prompt, MB_YESNOCANCEL, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
        return FALSE;
    case IDYES:
        return DoFileSave();
    default:
        return TRUE;
    }
}

BOOL CDocument::CanCloseFrame(CFrameWnd*) { return SaveModified(); }

// With bReplace the document takes on the name it was saved under; without it the file is written
// and the document keeps its path and title.
BOOL CDocument::DoSave(const char* lpszPathName, BOOL bReplace) {
    CString newName = lpszPathName;
    if (newName.IsEmpty()) {
        CString filterName, ext;
        if (m_pDocTemplate != nullptr) {
            m_pDocTemplate->GetDocString(filterName, CDocTemplate::filterName);
            m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt);
        }
        newName = m_strPathName;
        if (bReplace && newName.IsEmpty()) {
            // A document without a path proposes its title, made fit for a file name: "a/b" with
            // extension ".txt" becomes "a_b.txt". A title that already has a dot gets no
            // extension.
            newName = m_strTitle;
            newName.Replace("/", "_");
            if (!ext.IsEmpty() && newName.Find('.') < 0) newName += ext;
        }
        CString filter;
        // The extension string brings its own dot: "Text" and ".txt" give "Text|*.txt||".
        if (!filterName.IsEmpty()) filter = filterName + "|*" + ext + "||";
        CFileDialog dlg(FALSE, ext.IsEmpty() ? nullptr : ext.GetString(), newName,
                        OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.IsEmpty() ? nullptr : filter.GetString());
        if (dlg.DoModal() != IDOK) return FALSE;
        newName = dlg.GetPathName();
    }
    // Saving replaces the file only when complete: there is nothing to clean up.
    if (!OnSaveDocument(newName)) return FALSE;
    if (bReplace) SetPathName(newName);
    return TRUE;
}

BOOL CDocument::DoFileSave() {
    // The same test as the save's own: a file it would refuse as read-only
    // asks for a name first.
    return DoSave(CAtomicFile::IsWritableFile(m_strPathName) ? m_strPathName.GetString() : nullptr);
}

BOOL CDocument::OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) { return CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI); }

void CDocument::OnFileSave() { DoFileSave(); }

// nIDPDefault stands unless the exception's cause picks a closer message. A null e is allowed, as
// both casts then give null and the default is used.
void CDocument::ReportSaveLoadException(const char* lpszPathName, CException* e, BOOL bSaving, UINT nIDPDefault) {
    UINT promptId = nIDPDefault;
    if (auto* file = dynamic_cast<CFileException*>(e)) {
        switch (file->m_cause) {
        case CFileException::fileNotFound:
        case CFileException::badPath:
            promptId = AFX_IDP_FAILED_INVALID_PATH;
            break;
        case CFileException::accessDenied:
            promptId = bSaving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
            break;
        case CFileException::diskFull:
            promptId = AFX_IDP_FAILED_DISK_FULL;
            break;
        case CFileException::genericException:
        case CFileException::tooManyOpenFiles:
        case CFileException::invalidFile:
        case CFileException::directoryFull:
        case CFileException::badSeek:
        case CFileException::hardIO:
            promptId = bSaving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
            break;
        default:
            break;
        }
    } else if (auto* archive = dynamic_cast<CArchiveException*>(e)) {
        switch (archive->m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            promptId = AFX_IDP_FAILED_INVALID_FORMAT;
            break;
        default:
            break;
        }
    }
    CString prompt = AfxLoadFrameworkString(promptId);
    prompt.Replace("%1", lpszPathName != nullptr ? lpszPathName : "");
    // A dropped file that failed is named with the drop's others in one message.
    if (!bSaving && AfxKeepDroppedFileFailure(lpszPathName, prompt)) return;
    // Not reached when AfxKeepDroppedFileFailure takes the text of a failed open; a failed save
    // always shows its own box.
    AfxMessageBox(prompt, MB_ICONEXCLAMATION | MB_OK, promptId);
}
