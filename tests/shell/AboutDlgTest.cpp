// The About box reads its three lines from the program's version information.
#include "res/WindowIds.h"
#include "shell/AboutDlg.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/ModalAnswer.h"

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

}  // namespace
