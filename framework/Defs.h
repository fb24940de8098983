// Window-layer constants: messages, styles, window and command ids, box styles,
// drawing codes. The values are fixed numbers that the stored tables (menus,
// accelerators, dialog templates) and the game use.
#pragma once

#include "framework/Types.h"

#include <cstdint>

using UINT_PTR = std::uintptr_t;

// Window messages the framework delivers.
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_SIZE = 0x0005;
// A drawn window (one made with WS_TABSTOP) has taken or lost the keyboard focus.
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_KEYDOWN = 0x0100;  // only seen by PreTranslateMessage
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_MOUSEMOVE = 0x0200;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
inline constexpr UINT WM_RBUTTONDOWN = 0x0204;  // only seen by PreTranslateMessage
inline constexpr UINT WM_MBUTTONDOWN = 0x0207;  // only seen by PreTranslateMessage
inline constexpr UINT WM_DROPFILES = 0x0233;
inline constexpr UINT WM_INITIALUPDATE = 0x0364;
inline constexpr UINT WM_USER = 0x0400;

// WM_SIZE size types.
inline constexpr UINT SIZE_RESTORED = 0;
inline constexpr UINT SIZE_MINIMIZED = 1;
inline constexpr UINT SIZE_MAXIMIZED = 2;

// Mouse key flags (wParam of mouse messages).
inline constexpr UINT MK_LBUTTON = 0x0001;
inline constexpr UINT MK_RBUTTON = 0x0002;
inline constexpr UINT MK_SHIFT = 0x0004;
inline constexpr UINT MK_CONTROL = 0x0008;

// Window styles.
inline constexpr DWORD WS_OVERLAPPED = 0x00000000;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_CHILD = 0x40000000;
inline constexpr DWORD WS_VISIBLE = 0x10000000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_CAPTION = 0x00C00000;
inline constexpr DWORD WS_SYSMENU = 0x00080000;
inline constexpr DWORD WS_THICKFRAME = 0x00040000;
inline constexpr DWORD WS_TABSTOP = 0x00010000;
inline constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
inline constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
inline constexpr DWORD WS_OVERLAPPEDWINDOW =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr DWORD DS_MODALFRAME = 0x0080;
// A template whose controls keep their places under a right-to-left language
// (without it they are mirrored: x becomes the width less x and the control's
// width), and whose window stays left to right.
inline constexpr DWORD DS_NOMIRROR = 0x4000;
inline constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// Button and static control styles used by the dialog templates.
inline constexpr DWORD BS_PUSHBUTTON = 0x0000;
inline constexpr DWORD BS_DEFPUSHBUTTON = 0x0001;
inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr DWORD SS_LEFT = 0x0000;
inline constexpr DWORD SS_ICON = 0x0003;
inline constexpr DWORD SS_BLACKFRAME = 0x0007;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

// SetWindowPos flags.
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOREDRAW = 0x0008;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;

// Control-bar styles.
inline constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
inline constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
inline constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
inline constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
inline constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
inline constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP;
inline constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM;
inline constexpr DWORD CBRS_TOOLTIPS = 0x0010;
inline constexpr DWORD CBRS_FLYBY = 0x0020;

// Status-bar pane styles.
inline constexpr UINT SBPS_NORMAL = 0x0000;
inline constexpr UINT SBPS_NOBORDERS = 0x0100;
inline constexpr UINT SBPS_STRETCH = 0x0800;
inline constexpr UINT SBPS_DISABLED = 0x04000000;

// Window ids the framework gives its own children.
inline constexpr UINT AFX_IDW_TOOLBAR = 0xE800;      // 59392
inline constexpr UINT AFX_IDW_STATUS_BAR = 0xE801;   // 59393
inline constexpr UINT AFX_IDW_PANE_FIRST = 0xE900;   // 59648
inline constexpr UINT ID_SEPARATOR = 0;

// Framework command ids.
inline constexpr UINT ID_FILE_NEW = 0xE100;          // 57600
inline constexpr UINT ID_FILE_OPEN = 0xE101;         // 57601
inline constexpr UINT ID_FILE_CLOSE = 0xE102;
inline constexpr UINT ID_FILE_SAVE = 0xE103;         // 57603
inline constexpr UINT ID_FILE_SAVE_AS = 0xE104;
inline constexpr UINT ID_FILE_MRU_FILE1 = 0xE110;    // 57616
inline constexpr UINT ID_FILE_MRU_LAST = 0xE11F;     // 57631
inline constexpr UINT ID_EDIT_COPY = 0xE122;         // 57634
inline constexpr UINT ID_EDIT_CUT = 0xE123;          // 57635
inline constexpr UINT ID_EDIT_PASTE = 0xE125;        // 57637
inline constexpr UINT ID_EDIT_UNDO = 0xE12B;         // 57643
inline constexpr UINT ID_EDIT_REDO = 0xE12C;         // 57644
inline constexpr UINT ID_NEXT_PANE = 0xE150;         // 57680
inline constexpr UINT ID_PREV_PANE = 0xE151;         // 57681
inline constexpr UINT ID_APP_ABOUT = 0xE140;         // 57664
inline constexpr UINT ID_APP_EXIT = 0xE141;          // 57665
inline constexpr UINT ID_HELP_INDEX = 0xE142;        // 57666
inline constexpr UINT ID_HELP_USING = 0xE143;        // 57667
inline constexpr UINT ID_CONTEXT_HELP = 0xE144;      // 57668
inline constexpr UINT ID_HELP = 0xE145;              // 57669
inline constexpr UINT ID_HELP_FINDER = 0xE146;       // 57670
inline constexpr UINT ID_VIEW_TOOLBAR = 0xE800;      // 59392
inline constexpr UINT ID_VIEW_STATUS_BAR = 0xE801;   // 59393

// The framework's own texts (framework/FrameworkStrings.h has a built-in text
// for each but the title; the game's string table may carry them too).
inline constexpr UINT AFX_IDS_APP_TITLE = 0xE000;                 // 57344
inline constexpr UINT AFX_IDS_IDLEMESSAGE = 0xE001;               // 57345, "Ready"
inline constexpr UINT AFX_IDS_UNTITLED = 0xF000;                  // 61440, "Untitled"
inline constexpr UINT AFX_IDP_INVALID_FILENAME = 0xF100;          // 61696
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF101;        // 61697
inline constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF102;        // 61698
inline constexpr UINT AFX_IDP_ASK_TO_SAVE = 0xF103;               // 61699
inline constexpr UINT AFX_IDP_FAILED_TO_CREATE_DOC = 0xF104;      // 61700
inline constexpr UINT AFX_IDP_FAILED_INVALID_FORMAT = 0xF120;     // 61728
inline constexpr UINT AFX_IDP_FAILED_INVALID_PATH = 0xF121;       // 61729
inline constexpr UINT AFX_IDP_FAILED_DISK_FULL = 0xF122;          // 61730
inline constexpr UINT AFX_IDP_FAILED_ACCESS_READ = 0xF123;        // 61731
inline constexpr UINT AFX_IDP_FAILED_ACCESS_WRITE = 0xF124;       // 61732
inline constexpr UINT AFX_IDP_FAILED_IO_ERROR_READ = 0xF125;      // 61733
inline constexpr UINT AFX_IDP_FAILED_IO_ERROR_WRITE = 0xF126;     // 61734
inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DROPPED = 0xF140;    // 61760, the files of a drop that failed
inline constexpr UINT AFX_IDS_MORE_DROPPED_FILES = 0xF141;        // 61761, "and %1 more."

// Command notification codes (message-map entries for WM_COMMAND).
inline constexpr UINT CN_COMMAND = 0;
inline constexpr UINT CN_UPDATE_COMMAND_UI = 0xFFFFFFFF;
// Asks OnCmdMsg whether a command handler exists without running it.
inline constexpr UINT CN_COMMAND_PROBE = 0xFFFFFFFE;

// Message-box styles and results.
inline constexpr UINT MB_OK = 0x0000;
inline constexpr UINT MB_OKCANCEL = 0x0001;
inline constexpr UINT MB_YESNOCANCEL = 0x0003;
inline constexpr UINT MB_YESNO = 0x0004;
inline constexpr UINT MB_ICONHAND = 0x0010;
inline constexpr UINT MB_ICONQUESTION = 0x0020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x0030;
inline constexpr UINT MB_ICONASTERISK = 0x0040;
inline constexpr UINT MB_TYPEMASK = 0x000F;
inline constexpr UINT MB_ICONMASK = 0x00F0;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Owner-draw actions and states.
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x0001;
inline constexpr UINT ODA_SELECT = 0x0002;
inline constexpr UINT ODA_FOCUS = 0x0004;
inline constexpr UINT ODS_SELECTED = 0x0001;
inline constexpr UINT ODS_FOCUS = 0x0010;

// Drawing.
inline constexpr int R2_NOT = 6;
inline constexpr int R2_COPYPEN = 13;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr int PS_SOLID = 0;
// System colour indices (GetSysColor).
inline constexpr int COLOR_WINDOW = 5;
inline constexpr int COLOR_WINDOWFRAME = 6;
inline constexpr int COLOR_WINDOWTEXT = 8;
inline constexpr int COLOR_BTNFACE = 15;
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_BTNTEXT = 18;
inline constexpr int COLOR_BTNHIGHLIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;
inline constexpr int NULL_BRUSH = 5;
inline constexpr int BLACK_PEN = 7;
inline constexpr int WHITE_BRUSH = 0;

// File-dialog flags.
inline constexpr DWORD OFN_READONLY = 0x0001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x0002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x0004;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;

// Accelerator flags and the virtual keys the game's table uses.
inline constexpr UINT FVIRTKEY = 0x01;
inline constexpr UINT FSHIFT = 0x04;
inline constexpr UINT FCONTROL = 0x08;
inline constexpr UINT FALT = 0x10;
inline constexpr UINT VK_BACK = 0x08;
inline constexpr UINT VK_INSERT = 0x2D;
inline constexpr UINT VK_DELETE = 0x2E;
inline constexpr UINT VK_F1 = 0x70;
inline constexpr UINT VK_F6 = 0x75;
// More virtual keys, as WM_KEYDOWN carries them in wParam (letters and digits
// are their upper-case characters). VK_NONAME stands for a key without a code.
inline constexpr UINT VK_TAB = 0x09;
inline constexpr UINT VK_RETURN = 0x0D;
inline constexpr UINT VK_SHIFT = 0x10;
inline constexpr UINT VK_CONTROL = 0x11;
inline constexpr UINT VK_MENU = 0x12;
inline constexpr UINT VK_ESCAPE = 0x1B;
inline constexpr UINT VK_SPACE = 0x20;
inline constexpr UINT VK_LEFT = 0x25;
inline constexpr UINT VK_UP = 0x26;
inline constexpr UINT VK_RIGHT = 0x27;
inline constexpr UINT VK_DOWN = 0x28;
inline constexpr UINT VK_NONAME = 0xFC;

// Help commands for CWinApp::WinHelp.
inline constexpr UINT HELP_CONTEXT = 0x0001;
inline constexpr UINT HELP_QUIT = 0x0002;
inline constexpr UINT HELP_INDEX = 0x0003;
inline constexpr UINT HELP_HELPONHELP = 0x0004;
inline constexpr UINT HELP_FINDER = 0x000B;
