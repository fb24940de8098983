// Ids of the dialog templates, their controls, and the pictures (bitmaps, cursor,
// icon) of the game. Strings and commands are in res/ResourceIds.h.
#pragma once

#include "framework/Types.h"

// Dialog templates.
inline constexpr UINT IDD_ABOUTBOX = 100;
inline constexpr UINT IDD_TOLVEX_FORM = 130;  // the board
inline constexpr UINT IDD_LOGO_FORM = 132;
inline constexpr UINT IDD_PUZZLES = 140;
inline constexpr UINT IDD_RANDOM_PUZZLE = 150;
inline constexpr UINT IDD_EDIT_POSITION = 160;
inline constexpr UINT IDD_REVIEW_GAME = 161;

// Pictures. The icon, the toolbar strip and the template string share 128.
inline constexpr UINT IDB_TOOLBAR = 128;
inline constexpr UINT IDI_MAINFRAME = 128;
inline constexpr UINT IDC_HAND = 133;      // drag cursor, hot spot at the top-left corner
inline constexpr UINT IDB_LABEL_BS = 135;  // big square
inline constexpr UINT IDB_LABEL_SS = 136;  // small square
inline constexpr UINT IDB_LABEL_HR = 137;  // horizontal rectangle
inline constexpr UINT IDB_LABEL_VR = 138;  // vertical rectangle
inline constexpr UINT IDB_LOGO = 139;

// Board form: the piece buttons (control id = piece id) and the border lines.
inline constexpr UINT IDC_SS1 = 1000;
inline constexpr UINT IDC_SS3 = 1001;
inline constexpr UINT IDC_SS2 = 1002;
inline constexpr UINT IDC_SS0 = 1003;
inline constexpr UINT IDC_HR = 1004;
inline constexpr UINT IDC_BS = 1005;
inline constexpr UINT IDC_VR3 = 1006;
inline constexpr UINT IDC_VR1 = 1007;
inline constexpr UINT IDC_VR0 = 1008;
inline constexpr UINT IDC_VR2 = 1009;
inline constexpr UINT IDC_LINE_LEFT_POST = 1014;
inline constexpr UINT IDC_LINE_TOP_LEFT = 1015;
inline constexpr UINT IDC_LINE_LEFT = 1016;
inline constexpr UINT IDC_LINE_BOTTOM = 1017;
inline constexpr UINT IDC_LINE_RIGHT = 1018;
inline constexpr UINT IDC_LINE_TOP_RIGHT = 1019;
inline constexpr UINT IDC_LINE_RIGHT_POST = 1020;

// About box: the three lines filled from the version information.
inline constexpr UINT IDC_LEGAL_COPYRIGHT = 1011;
inline constexpr UINT IDC_FILE_DESCRIPTION = 1012;
inline constexpr UINT IDC_PRODUCT_VERSION = 1013;
// Puzzles dialog: the list and the drawing of the highlighted puzzle.
inline constexpr UINT IDC_PUZZLE_LIST = 1021;
inline constexpr UINT IDC_PUZZLE_PREVIEW = 1022;
// Random Puzzle dialog: the list of figures and the four presets.
inline constexpr UINT IDC_RANDOM_LIST = 1040;
inline constexpr UINT IDC_RANDOM_EASY = 1041;
inline constexpr UINT IDC_RANDOM_MEDIUM = 1042;
inline constexpr UINT IDC_RANDOM_HARD = 1043;
inline constexpr UINT IDC_RANDOM_HARDEST = 1044;
// Edit Position: the drawing of the board and the tray, the distance and
// code lines, and the buttons beside OK and Cancel.
inline constexpr UINT IDC_EDITOR_BOARD = 1030;
inline constexpr UINT IDC_EDITOR_DISTANCE = 1031;
inline constexpr UINT IDC_EDITOR_CODE = 1032;
inline constexpr UINT IDC_EDITOR_CLEAR = 1033;
inline constexpr UINT IDC_EDITOR_START = 1034;
inline constexpr UINT IDC_EDITOR_UNDO = 1035;
inline constexpr UINT IDC_EDITOR_REDO = 1036;
// Review Game: the chart, the line under it, the drawing of the chosen step
// with its texts, and Play from Here.
inline constexpr UINT IDC_REVIEW_CHART = 1050;
inline constexpr UINT IDC_REVIEW_SUMMARY = 1051;
inline constexpr UINT IDC_REVIEW_PREVIEW = 1052;
inline constexpr UINT IDC_REVIEW_STEP = 1053;
inline constexpr UINT IDC_REVIEW_DISTANCE = 1054;
inline constexpr UINT IDC_REVIEW_PLAY = 1055;
inline constexpr UINT IDC_STATIC = 0xFFFF;  // a control nobody looks up
