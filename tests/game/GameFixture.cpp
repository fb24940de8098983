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
    if (r.bWhole)
        return os << "{whole position}";
    return os << "{piece " << r.nPieceID << ", direction " << r.nDirection << "}";
}

void CRecordingView::OnUpdate(CView*, LPARAM, CObject* pHint) {
    if (pHint == nullptr) {
        m_hints.push_back(WholeHint());
        return;
    }
    const auto* pMove = static_cast<const CMoveHint*>(pHint);
    m_hints.push_back(MoveHint(pMove->m_nPieceID, pMove->m_nDirection));
}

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

void PutInt(CGameImage& image, std::size_t nOffset, std::uint32_t nValue, int nBytes) {
    for (int i = 0; i < nBytes; ++i)
        image[nOffset + std::size_t(i)] = static_cast<unsigned char>((nValue >> (8 * i)) & 0xFF);
}

}  // namespace

CGameImage StartImage() { return ReadBytes(TOLVEX_SOURCE_DIR "/data/default.int"); }

CGameImage WithTrailer(CGameImage image, int nHours, int nMinutes, int nSeconds, int nSteps) {
    PutInt(image, 200, std::uint32_t(nHours), 2);
    PutInt(image, 202, std::uint32_t(nMinutes), 2);
    PutInt(image, 204, std::uint32_t(nSeconds), 2);
    PutInt(image, 206, std::uint32_t(nSteps), 4);
    return image;
}

CGameImage NearlyWonImage(int nHours, int nMinutes, int nSeconds, int nSteps) {
    // List order: BS, SS0..SS3, VR0..VR3, HR. Free: (1, 4) and (2, 4).
    const int kPieces[10][3] = {
        {1005, 1, 0},                                         // big square below the exit
        {1003, 1, 3}, {1000, 2, 3}, {1002, 0, 4}, {1001, 3, 4},  // small squares
        {1008, 0, 0}, {1007, 3, 0}, {1009, 0, 2}, {1006, 3, 2},  // vertical rectangles
        {1004, 1, 2},                                         // horizontal rectangle
    };
    CGameImage image(210, 0);
    for (std::size_t k = 0; k < 10; ++k)
        for (std::size_t f = 0; f < 3; ++f)
            PutInt(image, 12 * k + 4 * f, std::uint32_t(kPieces[k][f]), 4);
    for (int x : {1, 2})
        PutInt(image, 120 + 4 * std::size_t(5 * x + 4), 1, 4);
    return WithTrailer(image, nHours, nMinutes, nSeconds, nSteps);
}

void WriteBytes(const std::filesystem::path& path, const CGameImage& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

CGameImage ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return CGameImage(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ChooseFile(QWidget* dialog, const std::filesystem::path& path) {
    ASSERT_TRUE(dialog->inherits("QFileDialog")) << tolvex::test::BoxText(dialog).toStdString();
    tolvex::test::ChooseFile(dialog, QString::fromStdString(path.string()));
}

void AnswerYes(QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::Yes); }
void AnswerNo(QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::No); }
void AnswerOk(QWidget* box) { tolvex::test::ClickBoxButton(box, QMessageBox::Ok); }

void GameTest::SetUp() {
    m_dir = tolvex::test::TestDir();
    m_clock.emplace(1'000'000);
    m_pAnswers = new tolvex::test::ModalAnswerer;
    m_pApp = new CGameTestApp;
    ASSERT_TRUE(AfxWinInit(m_pApp, ""));
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    AfxPumpMessages();
    TakeHints();  // the view's initial update
}

void GameTest::TearDown() {
    if (m_pApp != nullptr) {
        AfxWinTerm(m_pApp);
        delete m_pApp;
    }
    EXPECT_EQ(m_pAnswers->Unexpected(), 0) << m_pAnswers->Seen().join(" | ").toStdString();
    delete m_pAnswers;
    m_clock.reset();
    CFile::ClearFaultInjection();
}

CTolvexDoc& GameTest::Doc() const {
    return *static_cast<CTolvexDoc*>(m_pApp->GetFirstDocTemplate()->GetOnlyDocument());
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

std::vector<CHintRecord> GameTest::TakeHints() const {
    std::vector<CHintRecord> hints;
    hints.swap(View().m_hints);
    return hints;
}

void GameTest::OpenGame(const std::filesystem::path& path) {
    m_pAnswers->Expect([path](QWidget* dlg) { ChooseFile(dlg, path); });
    if (Doc().m_bGameLoaded)
        m_pAnswers->Expect(AnswerNo);
    Doc().OnFileOpenGame();
}

void GameTest::TickClock(DWORD dwMilliseconds) {
    m_clock->Advance(dwMilliseconds);
    Frame().m_wndStatusBar.SendMessage(WM_TIMER, CTolvexStatusBar::s_nClockEvent, 0);
}

std::vector<CString> GameTest::RecentFiles() const {
    std::vector<CString> files;
    const CRecentFileList* pList = m_pApp->m_pRecentFileList;
    for (int i = 0; pList != nullptr && i < pList->GetCount(); ++i)
        files.push_back((*pList)[i]);
    return files;
}

void GameTest::PressKey(int nQtKey, int nQtModifiers) {
    // The frame's widget is the visible top-level window with its caption.
    const std::string strCaption = Frame().GetWindowText().str();
    QWidget* pWidget = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle().toStdString() == strCaption)
            pWidget = w;
    ASSERT_NE(pWidget, nullptr) << strCaption;
    pWidget->activateWindow();
    QApplication::setActiveWindow(pWidget);
    QTest::keyClick(pWidget, Qt::Key(nQtKey), Qt::KeyboardModifiers(nQtModifiers));
    AfxPumpMessages();
}
