// File names as the system's bytes: a name that is not UTF-8 (Latin-1, say)
// is found again from the name Qt shows for it, through the file dialog and
// through a drop, and opens.
#include "framework/FileDialog.h"
#include "framework/qt/AfxNativePath.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QString>
#include <QUrl>

#include <fstream>

namespace {

namespace fs = std::filesystem;

using FileNamesTest = FrameworkTest;

// What a Qt dialog or file list shows for a name: bytes that are not UTF-8 as U+FFFD.
QString Shown(const fs::path& path) { return QString::fromUtf8(path.string()); }

TEST_F(FileNamesTest, ANameQtCannotShowIsFoundAgainFolderByFolder) {
    fs::create_directory(testDir / "dossier-\xe9t\xe9");
    std::ofstream(testDir / "dossier-\xe9t\xe9" / "lat\xe9.tst") << "1234";
    std::ofstream(testDir / "utf8-\xc3\xa9.tst") << "1234";
    std::ofstream(testDir / "twin\xe8.tst") << "1234";  // two names Qt shows alike
    std::ofstream(testDir / "twin\xe9.tst") << "1234";
    struct Row {
        const char* name;
        fs::path shown, expected;
    };
    const Row rows[] = {
        {"Latin-1 folder and file", testDir / "dossier-\xe9t\xe9" / "lat\xe9.tst",
         testDir / "dossier-\xe9t\xe9" / "lat\xe9.tst"},
        {"UTF-8 name", testDir / "utf8-\xc3\xa9.tst", testDir / "utf8-\xc3\xa9.tst"},
        {"a new file in a Latin-1 folder", testDir / "dossier-\xe9t\xe9" / "new.tst",
         testDir / "dossier-\xe9t\xe9" / "new.tst"},
        {"two candidates: left as shown", testDir / "twin\xe8.tst", (testDir / "twin").string() + "\xef\xbf\xbd.tst"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AfxNativePath(Shown(row.shown)).str(), row.expected.string());
    }
}

TEST_F(FileNamesTest, ALatin1NameOpensThroughTheFileDialogAndADrop) {
    const fs::path game = testDir / "lat\xe9.tst";
    std::ofstream(game) << "\x03\x03\x03\x03";
    answers->Expect([&](QWidget* w) { tolvex::test::ChooseFile(w, Shown(game)); });
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "Test Files(*.tst)|*.tst||");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetPathName().str(), game.string());
    ASSERT_NE(App().OpenDocumentFile(dialog.GetPathName()), nullptr);
    EXPECT_EQ(Doc().value, 0x03030303);

    // Saving over it asks first, as over any file.
    QString question;
    answers->Expect([&](QWidget* w) { tolvex::test::ChooseFile(w, Shown(game)); });
    answers->Expect([&](QWidget* box) {
        question = tolvex::test::BoxText(box);
        tolvex::test::ClickBoxButton(box, QMessageBox::Yes);
    });
    CFileDialog save(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, "Test Files(*.tst)|*.tst||");
    ASSERT_EQ(save.DoModal(), IDOK);
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_TRUE(question.contains("already exists")) << question.toStdString();
    EXPECT_EQ(save.GetPathName().str(), game.string());

    // A file manager sends the name's bytes percent-encoded.
    const fs::path other = testDir / "autre-\xe9.tst";
    std::ofstream(other) << "\x04\x04\x04\x04";
    QMimeData mime;
    const QByteArray url = "file://" + QByteArray::fromStdString(other.string()).toPercentEncoding("/");
    mime.setData("text/uri-list", url + "\r\n");
    ASSERT_EQ(mime.urls().size(), 1);
    Frame().DragAcceptFiles(TRUE);
    QWidget* w = WidgetOf(Frame());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    AfxPumpMessages();  // a dropped file opens once the drop event has returned
    EXPECT_EQ(Doc().GetPathName().str(), other.string());
    EXPECT_EQ(Doc().value, 0x04040404);
}

}  // namespace
