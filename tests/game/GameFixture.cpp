/*
 * Runs the game inside a test process and gives tests the means to drive it and read it back.
 * SetUp fixes the tick count and installs the dialog answerer before it starts the application,
 * whose only template pairs the real document and frame with a recording view. Tests build save
 * files as byte images, queue answers, call document commands, then look at the status bar panes
 * and the hints collected by the view. Answers must be queued before the command that opens the
 * dialog. TearDown takes everything down again, so no state passes to the next test.
 */
#include "tests/game/GameFixture.h"

#include "frame/MainFrame.h"
#include "framework/DocTemplate.h"
#include "framework/File.h"
#include "framework/RecentFileList.h"
#include "framework/qt/WidgetAccess.h"
#include "game/MoveHint.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <fstream>
#include <iterator>
#include <ostream>

IMPLEMENT_DYNCREATE(CRecordingView, CView)

std::ostream& operator<<(std::ostream& os, const CHintRecord& r) {
    if (r.whole)
        return os << "{whole position}";
    return os << "{piece " << r.pieceId << ", direction " << r.direction << "}";
}

// The cast below is unchecked, so it relies on each non-null hint being a CMoveHint. A null hint
// means the whole position must be redrawn.
void CRecordingView::OnUpdate(CView*, LPARAM, CObject* pHint) {
    if (pHint == nullptr) {
        hints.push_back(WholeHint());
        return;
    }
    const auto* move = static_cast<const CMoveHint*>(pHint);
    hints.push_back(MoveHint(move->m_nPieceID, move->m_nDirection));
}

// Resources are registered first, ahead of the template that refers to them by IDR_MAINFRAME.
// OnFileNew then opens the first document, and success is judged by whether a main window came out
// of it.
BOOL CGameTestApp::InitInstance() {
    TolvexRegisterResources();
    LoadStdProfileSettings(4);
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, const_cast<CRuntimeClass*>(RUNTIME_CLASS(CTolvexDoc)),
                                          const_cast<CRuntimeClass*>(RUNTIME_CLASS(CMainFrame)),
                                          const_cast<CRuntimeClass*>(RUNTIME_CLASS(CRecordingView))));
    OnFileNew();
    return m_pMainWnd != nullptr;
}

namespace {

// Writes the low bytes of the value in place, least significant first: 1005 (0x3ED) in 4 bytes
// becomes ED 03 00 00. Higher bits are dropped, and the image must already reach offset + bytes.
void PutInt(CGameImage& image, std::size_t offset, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        image[offset + std::size_t(i)] = static_cast<unsigned char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

CGameImage StartImage() { return ReadBytes(TOLVEX_SOURCE_DIR "/data/default.int"); }

// The trailer fills bytes 200 to 209, three 2-byte fields and a 4-byte step count, so the image
// passed in must hold at least 210 bytes.
CGameImage WithTrailer(CGameImage image, int hours, int minutes, int seconds, int steps) {
    PutInt(image, 200, std::uint32_t(hours), 2);
    PutInt(image, 202, std::uint32_t(minutes), 2);
    PutInt(image, 204, std::uint32_t(seconds), 2);
    PutInt(image, 206, std::uint32_t(steps), 4);
    return image;
}

CGameImage NearlyWonImage(int hours, int minutes, int seconds, int steps) {
    // List order: BS, SS0..SS3, VR0..VR3, HR. Free: (1, 4) and (2, 4).
    const int kPieces[10][3] = {
        {1005, 1, 0},                                         // big square below the exit
        {1003, 1, 3}, {1000, 2, 3}, {1002, 0, 4}, {1001, 3, 4},  // small squares
        {1008, 0, 0}, {1007, 3, 0}, {1009, 0, 2}, {1006, 3, 2},  // vertical rectangles
        {1004, 1, 2},                                         // horizontal rectangle
    };
    // Ten pieces of 12 bytes, twenty grid cells of 4 and the 10-byte trailer make 210. Cells left
    // at zero are occupied.
    CGameImage image(210, 0);
    for (std::size_t k = 0; k < 10; ++k)
        for (std::size_t f = 0; f < 3; ++f)
            PutInt(image, 12 * k + 4 * f, std::uint32_t(kPieces[k][f]), 4);
    // The grid runs column by column, five cells each: (1, 4) is cell 9 at byte 156, (2, 4) is
    // cell 14 at byte 176.
    for (int x : {1, 2})
        PutInt(image, 120 + 4 * std::size_t(5 * x + 4), 1, 4);
    return WithTrailer(image, hours, minutes, seconds, steps);
}

void WriteBytes(const std::filesystem::path& path, const CGameImage& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that cannot be opened gives an empty image, not an error.
CGameImage ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return CGameImage(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ChooseFile(QWidget* dialog, const std::filesystem::path& path) {
    // If a message box turns up instead, the test fails with that box's text.
    ASSERT_TRUE(dialog->inherits("QFileDialog")) << tolvex::test::BoxText(dialog).toStdString();
    tolvex::test::ChooseFile(dialog, QString::fromStdString(path.string()));
}

void AnswerYes(QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::Yes); }
void AnswerNo(QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::No); }
void AnswerOk(QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::Ok); }

void GameTest::SetUp() {
    testDir = tolvex::test::TestDir();
    clock.emplace(1'000'000);
    answers = new tolvex::test::ModalAnswerer;
    app = new CGameTestApp;
    ASSERT_TRUE(AfxWinInit(app, ""));
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    AfxPumpMessages();
    TakeHints();  // the view's initial update
}

void GameTest::TearDown() {
    // TearDown also runs after a failed assertion in SetUp.
    if (app != nullptr) {
        AfxWinTerm(app);
        delete app;
    }
    // Checked after the application has ended, so that boxes raised while closing count too.
    EXPECT_EQ(answers->Unexpected(), 0) << answers->Seen().join(" | ").toStdString();
    delete answers;
    clock.reset();
    // The fault setting is static, so a test that stops early would otherwise leave it on for the
    // next one.
    CFile::ClearFaultInjection();
}

CTolvexDoc& GameTest::Doc() const {
    return *static_cast<CTolvexDoc*>(app->GetFirstDocTemplate()->GetOnlyDocument());
}

CMainFrame& GameTest::Frame() const { return *static_cast<CMainFrame*>(AfxGetMainWnd()); }

CRecordingView& GameTest::View() const { return *static_cast<CRecordingView*>(Frame().GetActiveView()); }

CString GameTest::StepsPane() const {
    const CTolvexStatusBar& bar = Frame().m_wndStatusBar;
    return bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_STEPS));
}

CString GameTest::TimePane() const {
    const CTolvexStatusBar& bar = Frame().m_wndStatusBar;
    return bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_TIME));
}

// Swapping empties the view's list, so each call returns just the hints since the last one.
std::vector<CHintRecord> GameTest::TakeHints() const {
    std::vector<CHintRecord> hints;
    hints.swap(View().hints);
    return hints;
}

void GameTest::OpenGame(const std::filesystem::path& path) {
    // The path is captured by value because the answer runs later, from inside the dialog. The
    // file dialog comes before the save question, and the answers are queued in that order.
    answers->Expect([path](QWidget* dlg) { ChooseFile(dlg, path); });
    if (Doc().m_bGameLoaded)
        answers->Expect(AnswerNo);
    Doc().OnFileOpenGame();
}

void GameTest::TickClock(DWORD milliseconds) {
    clock->Advance(milliseconds);
    // Sent directly, so the tick is handled before this returns, with no wait for a real timer.
    Frame().m_wndStatusBar.SendMessage(WM_TIMER, CTolvexStatusBar::s_nClockEvent, 0);
}

std::vector<CString> GameTest::RecentFiles() const {
    std::vector<CString> files;
    const CRecentFileList* list = app->m_pRecentFileList;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
        files.push_back((*list)[i]);
    return files;
}

void GameTest::PressKey(int qtKey, int qtModifiers) {
    // The frame's widget is the visible top-level window with its caption.
    const std::string caption = Frame().GetWindowText().str();
    QWidget* widget = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().toStdString() == caption)
            widget = w;
    ASSERT_NE(widget, nullptr) << caption;
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    QTest::keyClick(widget, Qt::Key(qtKey), Qt::KeyboardModifiers(qtModifiers));
    // Handles messages the key press left queued, so the caller sees its effect.
    AfxPumpMessages();
}
