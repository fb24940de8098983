// The About box reads its three lines from the program's version information.
#include "frame/MainFrame.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/AboutDlg.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalAnswer.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

TEST(AboutDlg, ShowsDescriptionVersionAndNotice) {
    tolvex::test::UseGameResources();
    CAboutDlg dlg;
    std::string caption, qtCaption, description, version, notice;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {
        caption = dlg.GetWindowText().str();
        qtCaption = box->windowTitle().toStdString();
        description = dlg.GetDlgItemText(IDC_FILE_DESCRIPTION).str();
        version = dlg.GetDlgItemText(IDC_PRODUCT_VERSION).str();
        notice = dlg.GetDlgItemText(IDC_LEGAL_COPYRIGHT).str();
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(caption, "About Tolvex Puzzle");
    EXPECT_EQ(qtCaption, caption);
    EXPECT_EQ(description, caption);
    EXPECT_EQ(version, "Version 1.00.001");
    EXPECT_EQ(notice, "(C) 2026 Tolvex developers");
}

// The OK button is the box's default button: both Enter keys press it, through
// the window as the keyboard delivers them (to the button that has the focus).
class AboutDlgKey : public ::testing::TestWithParam<Qt::KeyboardModifiers> {};

TEST_P(AboutDlgKey, EnterPressesOK) {
    tolvex::test::UseGameResources();
    CAboutDlg dlg;
    bool bStillOpen = false;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {
        const Qt::Key key = GetParam() & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        QTest::keyClick(box->windowHandle(), key, GetParam());
        bStillOpen = box->isVisible();
        if (bStillOpen) dlg.EndDialog(IDCANCEL);  // the key did nothing
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_FALSE(bStillOpen);
}

INSTANTIATE_TEST_SUITE_P(About, AboutDlgKey, ::testing::Values(Qt::NoModifier, Qt::KeypadModifier),
                         [](const auto& key) { return key.param & Qt::KeypadModifier ? "KeypadEnter" : "Return"; });

TEST(AboutDlg, HasAFixedSizeAndNothingToMaximiseOrMinimise) {
    tolvex::test::UseGameResources();
    CAboutDlg dlg;
    Qt::WindowFlags flags;
    QSize minimum, maximum;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {
        flags = box->windowFlags();
        minimum = box->minimumSize();
        maximum = box->maximumSize();
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    ASSERT_TRUE(answers.AllAnswered());
    EXPECT_EQ(minimum, maximum);
    // A window manager draws only the buttons the flags ask for.
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

TEST(AboutDlg, GameClockKeepsCountingWhileItIsOpen) {
    tolvex::test::TickClock clock(1000);
    tolvex::test::FrameHolder frame;
    ASSERT_TRUE(frame.IsValid());
    CTolvexStatusBar& bar = frame->m_wndStatusBar;
    bar.SetTime(0, 0, 0);
    bar.StartClock();

    CAboutDlg dlg;
    std::string shown;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget*) {
        // The clock's own timer has to deliver the next tick inside the box's loop.
        clock.Advance(5000);
        const int nTime = bar.CommandToIndex(ID_INDICATOR_TIME);
        const bool bTicked = QTest::qWaitFor([&] { return bar.GetPaneText(nTime) == "00:00:05"; }, 5000);
        EXPECT_TRUE(bTicked);
        shown = bar.GetPaneText(nTime).str();
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(shown, "00:00:05");
    EXPECT_NE(bar.m_nTimer, 0u);
}

}  // namespace
