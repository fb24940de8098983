// A running game for the document's tests: an application object with the
// real single-document template, the real main frame with its status bar, and
// a stand-in view that records the hints the document sends.
#pragma once

#include "framework/View.h"
#include "framework/WinApp.h"
#include "game/TolvexDoc.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TickClock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class CMainFrame;

// One update the view received: a move hint, or a whole new position.
struct CHintRecord {
    bool whole;  // null hint
    int pieceId;
    int direction;
    bool operator==(const CHintRecord&) const = default;
};
std::ostream& operator<<(std::ostream& os, const CHintRecord& r);
inline CHintRecord WholeHint() { return {true, 0, 0}; }
inline CHintRecord MoveHint(int pieceId, int direction) { return {false, pieceId, direction}; }

class CRecordingView : public CView {
    DECLARE_DYNCREATE(CRecordingView)
public:
    void OnUpdate(CView* sender, LPARAM lHint, CObject* pHint) override;
    void OnDraw(CDC*) override {}
    std::vector<CHintRecord> hints;
};

class CGameTestApp : public CWinApp {
public:
    CGameTestApp() : CWinApp("Tolvex") {}
    BOOL InitInstance() override;
};

// Bytes of a game file.
using CGameImage = std::vector<unsigned char>;
// The starting position of the game's own default.int.
CGameImage StartImage();
// The same position with another trailer.
CGameImage WithTrailer(CGameImage image, int hours, int minutes, int seconds, int steps);
// The big square at (1, 0), one move from the win.
CGameImage NearlyWonImage(int hours, int minutes, int seconds, int steps);
void WriteBytes(const std::filesystem::path& path, const CGameImage& bytes);
CGameImage ReadBytes(const std::filesystem::path& path);

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    CTolvexDoc& Doc() const;
    CMainFrame& Frame() const;
    CRecordingView& View() const;
    CString StepsPane() const;
    CString TimePane() const;
    // Takes the hints received so far.
    std::vector<CHintRecord> TakeHints() const;

    // Opens a game through Open Game, answering its dialog and, with a game
    // loaded, "No" to the save question.
    void OpenGame(const std::filesystem::path& path);
    // A delivered clock tick after the given time.
    void TickClock(DWORD milliseconds);
    std::vector<CString> RecentFiles() const;
    // A real key press on the main window, as the player makes it.
    void PressKey(int qtKey, int qtModifiers);

    std::filesystem::path testDir;  // this test's folder
    std::optional<tolvex::test::TickClock> clock;  // the tick count, from 1 000 000 ms
    CGameTestApp* app = nullptr;
    tolvex::test::ModalAnswerer* answers = nullptr;
};

// Answers for ModalAnswerer.
// Chooses the path in a file dialog and accepts it.
void ChooseFile(QWidget* dialog, const std::filesystem::path& path);
void AnswerYes(QWidget* box);
void AnswerNo(QWidget* box);
void AnswerOk(QWidget* box);
