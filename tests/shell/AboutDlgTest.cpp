// The About box reads its three lines from the program's version information.
#include "frame/MainFrame.h"
#include "framework/DialogUnits.h"
#include "res/ResourceIds.h"
#include "res/WindowIds.h"
#include "shell/AboutDlg.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
    bool stillOpen = false;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {
        const Qt::Key key = GetParam() & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
        QTest::keyClick(box->windowHandle(), key, GetParam());
        stillOpen = box->isVisible();
        if (stillOpen) dlg.EndDialog(IDCANCEL);  // the key did nothing
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_FALSE(stillOpen);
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

// The box at a desktop font: its size, and for each text whether the control
// shows it whole (its width and line height within the control's).
struct CAboutLayout {
    QSize size;
    std::vector<std::pair<std::string, bool>> texts;
};

CAboutLayout ShowAbout() {
    tolvex::test::UseGameResources();
    CAboutDlg dlg;
    CAboutLayout layout;
    tolvex::test::ModalAnswerer answers;
    answers.Expect([&](QWidget* box) {
        layout.size = box->size();
        for (QWidget* child : box->findChildren<QWidget*>()) {
            QString text;
            if (auto* label = qobject_cast<QLabel*>(child)) text = label->text();
            if (auto* button = qobject_cast<QAbstractButton*>(child)) text = button->text();
            if (text.isEmpty()) continue;
            const QFontMetrics fm(child->font());
            // A push button needs room for its frame around the text.
            const int margin = qobject_cast<QAbstractButton*>(child) != nullptr ? 6 : 0;
            layout.texts.emplace_back(text.toStdString(), fm.horizontalAdvance(text) + margin <= child->width() &&
                                                              fm.height() <= child->height());
        }
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    return layout;
}

// Dialog units follow the desktop font's real metrics: the box is 235 x 91
// units of the font's average letter width and line height, at the default font
// and at a 16-point one, and at both every text fits its control. The board
// form keeps 6 x 13 pixels a base unit.
TEST(AboutDlg, FitsItsTextsAtTheDefaultAndAtA16PointDesktopFont) {
    const QFont defaultFont = QApplication::font();
    const CAboutLayout normal = ShowAbout();
    const AfxBaseUnits normalUnits = AfxDialogBaseUnits();
    const QFontMetricsF fm(defaultFont);
    EXPECT_DOUBLE_EQ(normalUnits.y, QFontMetrics(defaultFont).height());
    EXPECT_DOUBLE_EQ(normalUnits.x, fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52);
    EXPECT_EQ(normal.size, QSize(int(235 * normalUnits.x / 4 + 0.5), int(91 * normalUnits.y / 8 + 0.5)));
    EXPECT_EQ(AfxFormBaseUnits().x, 6.0);
    EXPECT_EQ(AfxFormBaseUnits().y, 13.0);

    QFont large = defaultFont;
    large.setPointSize(16);
    QApplication::setFont(large);
    const CAboutLayout big = ShowAbout();
    const AfxBaseUnits bigUnits = AfxDialogBaseUnits();
    const AfxBaseUnits bigForm = AfxFormBaseUnits();
    QApplication::setFont(defaultFont);

    EXPECT_GT(bigUnits.x, normalUnits.x * 1.5);
    EXPECT_GT(bigUnits.y, normalUnits.y * 1.5);
    EXPECT_EQ(bigForm.x, 6.0);  // the board keeps its size
    EXPECT_EQ(bigForm.y, 13.0);
    EXPECT_EQ(big.size, QSize(int(235 * bigUnits.x / 4 + 0.5), int(91 * bigUnits.y / 8 + 0.5)));
    for (const CAboutLayout* layout : {&normal, &big}) {
        EXPECT_EQ(layout->texts.size(), 4u);  // three lines and the OK button
        for (const auto& [text, fits] : layout->texts) EXPECT_TRUE(fits) << "\"" << text << "\" is cut";
    }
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
        const int time = bar.CommandToIndex(ID_INDICATOR_TIME);
        const bool ticked = QTest::qWaitFor([&] { return bar.GetPaneText(time) == "00:00:05"; }, 5000);
        EXPECT_TRUE(ticked);
        shown = bar.GetPaneText(time).str();
        dlg.EndDialog(IDOK);
    });
    dlg.DoModal();
    EXPECT_TRUE(answers.AllAnswered());
    EXPECT_EQ(shown, "00:00:05");
    EXPECT_NE(bar.m_nTimer, 0u);
}

}  // namespace
