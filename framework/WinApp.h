// The application object: start-up, the message loop, document templates, the
// recent-file list and profile, the help window, and the desktop registration of
// the document type.
//
// The program's main() calls AfxWinMain(argc, argv): it makes the Qt application
// (handing Qt none of the arguments; with no display to open it says so in one
// line on standard error and the program exits with status 1), gives the one
// CWinApp object its command line (the arguments joined by single spaces, as the
// system's bytes), runs InitInstance, then the message loop while a main window
// exists, then ExitInstance (which writes the recent-file list back).
#pragma once

#include "framework/CmdTarget.h"
#include "framework/IniFile.h"
#include "framework/String.h"
#include "framework/Wnd.h"

#include <functional>
#include <vector>

class CDocTemplate;
class CDocument;
class CRecentFileList;

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(const char* lpszAppName = nullptr);  // registers itself as the application
    ~CWinApp() override;

    // Title of message boxes: lpszAppName, or string AFX_IDS_APP_TITLE.
    CString m_strAppName;
    CString m_strCmdLine;       // the whole command line
    const char* m_lpCmdLine = "";
    int m_nCmdShow = SW_SHOWNORMAL;
    CWnd* m_pMainWnd = nullptr;
    // $XDG_CONFIG_HOME/<program file name>.INI; empty when the user has no
    // folder for settings (nothing is read or written then).
    CString m_strProfileName;
    CString m_strHelpFilePath;  // <program path without extension>.HLP
    CString m_strAppID;         // see SetAppID
    CRecentFileList* m_pRecentFileList = nullptr;

    virtual BOOL InitInstance();
    virtual int Run();
    virtual int ExitInstance();
    // Closes every document and its frames without a question (nothing is
    // saved); bEndSession says the session ends.
    void CloseAllDocuments(BOOL bEndSession);
    // The session ends (SIGTERM, SIGINT, SIGHUP): every document closes without
    // a question, the main window goes (its settings kept as at a close), then
    // ExitInstance writes the profile. The program ends after it.
    virtual void OnEndSession();
    // Idle work: update handlers of the main frame's toolbar and status panes.
    virtual BOOL OnIdle(LONG lCount);
    // Every key press and mouse press in one of the application's windows
    // comes here first; the default walks it up from its window
    // (CWnd::WalkPreTranslateTree). TRUE takes it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);

    void AddDocTemplate(CDocTemplate* pTemplate);  // the application owns it
    CDocTemplate* GetFirstDocTemplate() const;
    // Makes the path absolute, brings the window forward when it is the open
    // document's path, otherwise opens it through the template.
    virtual CDocument* OpenDocumentFile(const char* lpszFileName);
    virtual void AddToRecentFileList(const char* lpszPathName);

    // The optional 3-D controls library: not on this platform; returns FALSE.
    BOOL Enable3dControls();
    // Reads the recent-file list (nMaxMRU entries) from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    // The desktop's name for this application: its installed desktop entry is
    // "<id>.desktop" and docks group its windows under that entry (Wayland
    // takes it from Qt's desktop file name). Set it before the main window is made.
    void SetAppID(const char* lpszAppID);
    // Registers the document type with the desktop (freedesktop MIME type and
    // desktop entry under $XDG_DATA_HOME); the first failing write ends it silently.
    // Nothing is written when the installed desktop entry of the application
    // (SetAppID) is found: the installed program then opens the files.
    void RegisterShellFileTypes(BOOL bCompat = FALSE);
    // Work that the main window's first frame does not show: it runs once that
    // frame has been drawn and handed to the window system, so the start does
    // not wait for it. At once when the frame is already out or there is no
    // main window; at ExitInstance when the window never showed a frame.
    void AfterFirstFrame(std::function<void()> work);

    // The profile is read once, at start-up; reads come from memory. A write
    // that changes it writes the file at once (the recent-file list at the end
    // writes it once for the whole list). A profile that is not a regular file,
    // cannot be read or is too large to read whole is never written over.
    CString GetProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszDefault = nullptr);
    BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);

    HCURSOR LoadCursor(UINT nIDResource) const;

    // Opens the help window on the help file: HELP_INDEX, HELP_FINDER,
    // HELP_HELPONHELP, or HELP_CONTEXT with a topic id.
    virtual void WinHelp(UINT_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // Framework commands.
    void OnFileNew();
    void OnAppExit();
    void OnOpenRecentFile();  // ID_FILE_MRU_FILE1 ... ID_FILE_MRU_LAST
    void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    // Starts and ends the application object without running the message loop
    // (for tests): makes the Qt application if there is none, sets the command
    // line and runs InitInstance. AfxWinTerm closes the main window, runs
    // ExitInstance and leaves the Qt application for the next object.
    friend BOOL AfxWinInit(CWinApp* pApp, const char* lpszCmdLine);
    friend void AfxWinTerm(CWinApp* pApp);

protected:
    std::vector<CDocTemplate*> m_templates;

private:
    BOOL SaveProfile();
    void RunAfterFirstFrame();

    std::vector<std::function<void()>> m_afterFirstFrame;  // waiting for the first frame

    CIniFile m_profile;
    BOOL m_bHoldProfile = FALSE;     // changes wait for SaveProfile
    BOOL m_bProfileChanged = FALSE;  // since it was last written

    DECLARE_MESSAGE_MAP()
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
const char* AfxGetAppName();
int AfxWinMain(int argc, char** argv);
BOOL AfxWinInit(CWinApp* pApp, const char* lpszCmdLine);
void AfxWinTerm(CWinApp* pApp);
