// A document: the data of the application, shown by one or more views.
//
// OnOpenDocument opens the file (failures reported by cause), calls DeleteContents,
// sets the modified flag, reads through Serialize and clears the flag again; a read
// that fails reports it, calls DeleteContents once more, leaves the flag set and
// returns FALSE. OnSaveDocument writes through Serialize into a temporary file in
// the target's folder and moves it over the target only when complete, so a
// failed save never damages the file that was there.
#pragma once

#include "framework/CmdTarget.h"
#include "framework/ObList.h"
#include "framework/String.h"

class CArchive;
class CDocTemplate;
class CException;
class CFrameWnd;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)
public:
    CDocument();
    ~CDocument() override;

    BOOL m_bAutoDelete = TRUE;  // delete the document when its last view goes

    const CString& GetTitle() const { return m_strTitle; }
    virtual void SetTitle(const char* lpszTitle);  // renews the frame's caption
    const CString& GetPathName() const { return m_strPathName; }
    // Stores the absolute path, sets the title to the file's display name and,
    // with bAddToMRU, puts the path at the top of the recent-file list.
    virtual void SetPathName(const char* lpszPathName, BOOL bAddToMRU = TRUE);
    void ClearPathName();
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified() { return m_bModified; }
    virtual void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }

    void AddView(CView* pView);
    void RemoveView(CView* pView);
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& rPosition) const;
    // Calls OnUpdate of every view but pSender.
    void UpdateAllViews(CView* pSender, LPARAM lHint = 0, CObject* pHint = nullptr);

    // Overridables.
    virtual void DeleteContents();
    virtual BOOL OnNewDocument();   // DeleteContents, forget the path, clear the flag
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual BOOL OnSaveDocument(const char* lpszPathName);
    // Closes every frame showing the document, calls DeleteContents and deletes
    // the document when m_bAutoDelete is set.
    virtual void OnCloseDocument();
    // While the modified flag is set asks "Save changes to %1?" (Yes, No, Cancel);
    // Yes saves through DoFileSave. FALSE means: stop what you were doing.
    virtual BOOL SaveModified();
    virtual BOOL CanCloseFrame(CFrameWnd* pFrame);
    // Saves to lpszPathName, or first asks for a path in the Save As dialog when it
    // is null or empty; with bReplace the document takes the new path afterwards.
    virtual BOOL DoSave(const char* lpszPathName, BOOL bReplace = TRUE);
    // Saves to the document's path when that file exists and can be written,
    // otherwise through the Save As dialog.
    virtual BOOL DoFileSave();
    BOOL OnCmdMsg(UINT nID, UINT nCode, CCmdUI* pCmdUI) override;

    // The framework's save command (ID_FILE_SAVE).
    void OnFileSave();

    // Shows the failure message for a failed open or save, chosen by the cause
    // of the framework's error (see the game's string table).
    virtual void ReportSaveLoadException(const char* lpszPathName, CException* e, BOOL bSaving,
                                         UINT nIDPDefault);

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    CObList m_viewList;
    BOOL m_bModified = FALSE;
    friend class CDocTemplate;

    DECLARE_MESSAGE_MAP()
};
