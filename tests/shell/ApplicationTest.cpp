// The application's start-up and the keys of the accelerator table, in the real
// main frame with the game document and the logo view.
#include "board/TolvexView.h"
#include "frame/MainFrame.h"
#include "framework/Archive.h"
#include "framework/Document.h"
#include "framework/File.h"
#include "framework/RecentFileList.h"
#include "framework/View.h"
#include "framework/qt/WidgetAccess.h"
#include "game/TolvexDoc.h"
#include "model/Layout.h"
#include "res/ResourceIds.h"
#include "shell/TolvexApp.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/TestEnvironment.h"

#include <QApplication>
#include <QFileDialog>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using tolvex::test::ModalAnswerer;

// Runs the real application object from a command line up to its main frame, then checks what
// start-up, commands and accelerator keys do. Start initialises the application and sets frame,
// which the other helpers depend on and which tells TearDown whether there is an application to
// end. Boxes are modal, so a test queues its answers before the call that opens one, and reads
// what the answers recorded after that call returns. Key presses go to the frame's Qt window,
// while commands go straight to the frame.
class ApplicationTest : public ::testing::Test {
protected:
    void Start(const char* cmdLine) {
        tolvex::test::UseGameResources();
        // A fatal failure here leaves only Start, not the calling test. With frame still null,
        // TearDown then skips AfxWinTerm.
        ASSERT_TRUE(AfxWinInit(&app, cmdLine));
        ASSERT_NE(app.m_pMainWnd, nullptr);
        frame = static_cast<CMainFrame*>(app.m_pMainWnd);
        // Runs the work that start-up left for the message loop, so tests see the settled state.
        AfxPumpMessages();
    }
    void TearDown() override {
        if (frame != nullptr) AfxWinTerm(&app);
    }
    CDocument* Document() const { return frame->GetActiveView()->GetDocument(); }
    // Finds the visible top-level window whose title equals the frame's present caption, such as
    // "Logo - Tolvex", or null if none matches. The caption is read on each call because opening a
    // game changes it.
    QWidget* FrameWidget() const {
        const std::string caption = frame->GetWindowText().str();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().toStdString() == caption) return w;
        return nullptr;
    }
    // A real key press on the main window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* w = FrameWidget();
        ASSERT_NE(w, nullptr);
        w->activateWindow();
        // activateWindow only asks the window system, which may act later or not at all. This
        // makes Qt treat the window as active at once, which window shortcuts need.
        QApplication::setActiveWindow(w);
        QTest::keyClick(w, key, modifiers);
        AfxPumpMessages();
    }

    CTolvexApp app;
    CMainFrame* frame = nullptr;
};

// The filters tell the game's own file dialogs from the framework's.
constexpr const char* kGameFilter = "Tolvex Files(*.tvx)";
// Differs from the game's filter only by the space before the parenthesis, so the two must be
// compared exactly, never trimmed.
constexpr const char* kFrameworkFilter = "Tolvex Files (*.tvx)";

// Gives a marker text for another kind of box or an empty filter list, so the failed comparison in
// the test names the problem.
std::string FirstFilter(QWidget* box) {
    auto* fd = qobject_cast<QFileDialog*>(box);
    return fd != nullptr && !fd->nameFilters().isEmpty() ? fd->nameFilters().front().toStdString() : "<not a file dialog>";
}

TEST_F(ApplicationTest, StartsWithTheLogoAndAnIdleClock) {
    Start("");
    EXPECT_EQ(frame->GetWindowText().str(), "Logo - Tolvex");
    frame->UpdateCommandUI();
    CTolvexStatusBar& bar = frame->m_wndStatusBar;
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_STEPS)).str(), "Steps: 0");
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_TIME)).str(), "00:00:00");
    // Nothing to play before a game is loaded.
    for (UINT id : {ID_EDIT_UNDO, ID_EDIT_REDO, ID_PLAY_STOP, ID_PLAY_RESUME, ID_FILE_SAVEGAME})
        EXPECT_FALSE(frame->ExecuteCommand(id)) << id;
}

// Telling the desktop about the game's file type is nothing the first frame
// shows: the start writes it once the window has been painted.
TEST_F(ApplicationTest, TheFileTypeIsRegisteredOnceTheFirstFrameIsOut) {
    // Puts the variable back on every way out of the test, a failed ASSERT included. If it was
    // unset it comes back empty, which the XDG rules treat alike.
    struct DataHome {
        std::string old = std::getenv("XDG_DATA_HOME") != nullptr ? std::getenv("XDG_DATA_HOME") : "";
        ~DataHome() { ::setenv("XDG_DATA_HOME", old.c_str(), 1); }
    } restore;
    // The data folder itself is not made here, so registration has to create it and the folders
    // below it.
    const std::filesystem::path data = tolvex::test::MakeTempDir("first-frame") + "/data";
    ::setenv("XDG_DATA_HOME", data.c_str(), 1);
    // Start is not used because it pumps messages: the files would be written before the checks
    // that they are still missing.
    tolvex::test::UseGameResources();
    ASSERT_TRUE(AfxWinInit(&app, ""));
    frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    const std::filesystem::path entry = data / "applications/Tolvex.Document.desktop";
    const std::filesystem::path type = data / "mime/packages/Tolvex.Document.xml";
    EXPECT_FALSE(std::filesystem::exists(entry));
    EXPECT_FALSE(std::filesystem::exists(type));
    // Lets the first frame be painted and the registration that waits for it run.
    AfxPumpMessages();
    EXPECT_TRUE(std::filesystem::is_regular_file(entry));
    EXPECT_TRUE(std::filesystem::is_regular_file(type));
}

TEST_F(ApplicationTest, CommandLineIsOneFilePath) {
    ModalAnswerer answers;
    std::string text;
    answers.Expect([&](QWidget* box) {
        text = tolvex::test::BoxText(box).toStdString();
        tolvex::test::ClickBoxButton(box, 0x00000400);  // QMessageBox::Ok
    });
    // The path has a space and no quotes. Split at spaces it would give "/no/such" as the first
    // name; the message below shows that the whole line was used.
    Start("/no/such folder/two words.tvx");
    EXPECT_TRUE(answers.AllAnswered());
    // rfind from position 0 can match only at the start, so this tests a prefix and allows further
    // text after it.
    EXPECT_EQ(text.rfind("/no/such folder/two words.tvx\nCannot find this file.", 0), 0u) << text;
    EXPECT_EQ(frame->GetWindowText().str(), "Logo - Tolvex");  // the logo stays
}

TEST_F(ApplicationTest, AGameNamedOnTheCommandLineIsShownWithTheClockStopped) {
    // A saved game: VR0 one cell up, 12 steps, 00:03:07.
    const std::string path = tolvex::test::MakeTempDir("cmdline") + "/saved game.tvx";
    {
        CLayout layout;
        // Rectangle 0 starts in row 1, so one cell up gives the m_nY of 0 checked below. A game
        // that failed to load would leave it at 1.
        ASSERT_TRUE(layout.Move(1008, DIR_UP));
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        CArchive ar(&file, CArchive::store);
        layout.Serialize(ar);
        // Hours, minutes, seconds, then steps, after the layout. The casts fix the stored sizes: a
        // bare 3 would be written as an int, wider than a WORD, and shift what follows.
        ar << WORD(0) << WORD(3) << WORD(7) << int(12);
        // Closing the archive flushes its buffer into the file, so it must come before the file is
        // closed.
        ar.Close();
        file.Close();
    }
    Start(path.c_str());
    EXPECT_EQ(frame->GetWindowText().str(), "saved game.tvx - Tolvex");
    auto* view = dynamic_cast<CTolvexView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);  // the board took over from the logo
    auto* doc = static_cast<CTolvexDoc*>(view->GetDocument());
    EXPECT_EQ(doc->m_layout.m_vRectangle[0].m_nY, 0);
    EXPECT_FALSE(doc->m_bClockRunning);
    frame->UpdateCommandUI();
    CTolvexStatusBar& bar = frame->m_wndStatusBar;
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_STEPS)).str(), "Steps: 12");
    EXPECT_EQ(bar.GetPaneText(bar.CommandToIndex(ID_INDICATOR_TIME)).str(), "00:03:07");
    // Fatal, because the next line reads entry 0, where the game just opened is expected.
    ASSERT_GE(app.m_pRecentFileList->GetCount(), 1);
    EXPECT_EQ((*app.m_pRecentFileList)[0].str(), path);
}

TEST_F(ApplicationTest, CtrlOOpensAGameAsFileOpenDoes) {
    Start("");
    ModalAnswerer answers;
    std::string menuFilter, keyFilter;
    // Answers are used in the order queued: this one for the menu command, the next for the key.
    answers.Expect([&](QWidget* box) {
        menuFilter = FirstFilter(box);
        // Closes the dialog without a file, so the logo stays and the key press starts from the
        // same state.
        tolvex::test::Reject(box);
    });
    answers.Expect([&](QWidget* box) {
        keyFilter = FirstFilter(box);
        tolvex::test::Reject(box);
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_FILE_OPENGAME));
    Press(Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(answers.Unexpected(), 0);
    EXPECT_EQ(menuFilter, kGameFilter);
    EXPECT_EQ(keyFilter, kGameFilter);
}

TEST_F(ApplicationTest, CtrlSIsTheFrameworkSave) {
    Start("");
    ModalAnswerer answers;
    std::string filter;
    answers.Expect([&](QWidget* box) {
        filter = FirstFilter(box);
        tolvex::test::Reject(box);
    });
    // Save Game is disabled before a game is loaded; the framework's save is not.
    Press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(answers.AllAnswered());
    // The framework's filter shows that the key did not go to the game's own Save Game.
    EXPECT_EQ(filter, kFrameworkFilter);
}

// Ctrl+N runs New Game (tests/game/CommandTest.cpp), Ctrl+C and Ctrl+V copy
// and paste the position (tests/game/PositionStartTest.cpp); these keys do nothing.
TEST_F(ApplicationTest, CutAndPaneKeysDoNothing) {
    Start("");
    // No answer is queued, so a box opened by one of these keys would be counted as unexpected.
    ModalAnswerer answers;
    Press(Qt::Key_X, Qt::ControlModifier);
    Press(Qt::Key_Delete, Qt::ShiftModifier);
    Press(Qt::Key_F6, Qt::NoModifier);
    Press(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(answers.Unexpected(), 0);
    EXPECT_EQ(answers.Seen().size(), 0);
    EXPECT_EQ(frame->GetWindowText().str(), "Logo - Tolvex");
}

}  // namespace
