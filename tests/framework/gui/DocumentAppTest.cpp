// Documents and the application: the recent-file list across a restart, the
// open and save failure messages by cause with nothing lost, the save question,
// and the single-document template's open rules.
#include "framework/File.h"
#include "framework/FileDialog.h"
#include "framework/Module.h"
#include "framework/RecentFileList.h"
#include "framework/qt/WidgetAccess.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QMimeData>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <QFileInfo>
#include <QMessageBox>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using tolvex::test::BoxText;
using tolvex::test::ClickBoxButton;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::set<std::string> Listing(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.insert(entry.path().filename().string());
    return names;
}

// What a message box showed.
struct CBox {
    QString text, caption;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    UINT help = 0;
};

std::function<void(QWidget*)> Capture(CBox& box, int answer) {
    return [&box, answer](QWidget* w) {
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            box.text = mb->text();
            box.caption = mb->windowTitle();
            box.icon = mb->icon();
            box.buttons = mb->standardButtons();
            box.help = mb->property("helpContext").toUInt();
        }
        ClickBoxButton(w, answer);
    };
}

using DocumentAppTest = FrameworkTest;

TEST_F(DocumentAppTest, RecentFilesSurviveARestartAndAFifthPushesOutTheOldest) {
    std::vector<std::string> paths;
    for (int i = 1; i <= 5; ++i) {
        const auto path = testDir / ("a-rather-long-folder-name" + std::to_string(i) + ".tst");
        WriteAll(path, std::string(4, char(i)));
        ASSERT_NE(App().OpenDocumentFile(path.c_str()), nullptr);
        EXPECT_EQ(Doc().value, i * 0x01010101);
        paths.push_back(path.string());
    }
    auto expectList = [&](const CRecentFileList* list) {
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ((*list)[i].str(), paths[std::size_t(4 - i)]) << i;
    };
    expectList(App().m_pRecentFileList);

    // The File menu lists them in place of "Recent File", shortened to 30 characters.
    OpenMenuOf(ID_FILE_MRU_FILE1);
    QAction* first = MenuAction(ID_FILE_MRU_FILE1);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_TRUE(first->text().startsWith("&1 "));
    EXPECT_LE(first->text().size(), 3 + 30);
    EXPECT_TRUE(first->text().endsWith("a-rather-long-folder-name5.tst"));
    ASSERT_NE(MenuAction(ID_FILE_MRU_FILE1 + 3), nullptr);
    EXPECT_TRUE(MenuAction(ID_FILE_MRU_FILE1 + 3)->text().startsWith("&4 "));

    Restart();
    expectList(App().m_pRecentFileList);
    const std::string ini = ReadAll(App().m_strProfileName.str());
    EXPECT_NE(ini.find("[Recent File List]\nFile1=" + paths[4] + "\n"), std::string::npos) << ini;
    EXPECT_EQ(QFileInfo(QString::fromStdString(App().m_strProfileName.str())).absolutePath().toStdString(),
              std::string(getenv("XDG_CONFIG_HOME")));

    // A recent entry opens its file again.
    Doc().value = 0;
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_MRU_FILE1 + 1));
    EXPECT_EQ(Doc().value, 4 * 0x01010101);
}

TEST_F(DocumentAppTest, TheOpenDocumentsOwnPathIsNotReadAgain) {
    const auto path = testDir / "one.tst";
    WriteAll(path, std::string(4, '\1'));
    CDocument* doc = App().OpenDocumentFile(path.c_str());
    ASSERT_EQ(doc, &Doc());
    Doc().value = 99;
    // A relative spelling of the same file is made absolute first.
    std::filesystem::current_path(testDir);
    EXPECT_EQ(App().OpenDocumentFile("./one.tst"), doc);
    EXPECT_EQ(Doc().value, 99);
    EXPECT_EQ(Doc().GetPathName().str(), path.string());
    EXPECT_STREQ(Doc().GetTitle(), "one.tst");
    EXPECT_EQ(Frame().GetWindowText().str(), "one.tst - Tester");
}

TEST_F(DocumentAppTest, AReadThatFailsPartWayResetsTheDocumentToANewOne) {
    const auto good = testDir / "good.tst";
    const auto shortFile = testDir / "short.tst";
    WriteAll(good, std::string(4, '\2'));
    WriteAll(shortFile, std::string(2, '\3'));
    ASSERT_NE(App().OpenDocumentFile(good.c_str()), nullptr);
    CBox box;
    answers->Expect(Capture(box, QMessageBox::Ok));
    EXPECT_EQ(App().OpenDocumentFile(shortFile.c_str()), nullptr);
    EXPECT_EQ(box.text, "Unexpected file format.");
    EXPECT_STREQ(Doc().GetTitle(), "Untitled");
    EXPECT_TRUE(Doc().GetPathName().IsEmpty());
    EXPECT_FALSE(Doc().IsModified());

    // A file that cannot even be opened leaves the document as it was.
    ASSERT_NE(App().OpenDocumentFile(good.c_str()), nullptr);
    answers->Expect(Capture(box, QMessageBox::Ok));
    EXPECT_EQ(App().OpenDocumentFile((testDir / "missing.tst").c_str()), nullptr);
    EXPECT_STREQ(Doc().GetTitle(), "good.tst");
    EXPECT_EQ(Doc().value, 0x02020202);
    EXPECT_TRUE(answers->AllAnswered());
}

TEST_F(DocumentAppTest, SaveModifiedAsksWhileTheFlagIsSet) {
    Doc().SetModifiedFlag();
    CBox box;
    answers->Expect(Capture(box, QMessageBox::Cancel));
    App().OnFileNew();
    EXPECT_EQ(box.text, "Save changes to Untitled?");
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(box.caption, "Tester");
    EXPECT_TRUE(Doc().IsModified());  // cancelled: nothing happened

    answers->Expect(Capture(box, QMessageBox::No));
    App().OnFileNew();
    EXPECT_FALSE(Doc().IsModified());
    App().OnFileNew();  // no flag, no question
    EXPECT_TRUE(answers->AllAnswered());
}

struct CFailureCase {
    const char* name;
    bool saving;
    const char* file;  // in the test's folder
    CFile::Fault fault;
    int errorNumber;
    UINT messageId;
    const char* message;  // %1 is the path
};

class FailureTest : public FrameworkTest, public ::testing::WithParamInterface<CFailureCase> {};

TEST_P(FailureTest, ShowsTheMessageOfTheCauseAndLosesNothing) {
    const CFailureCase& c = GetParam();
    const std::filesystem::path target = testDir / c.file;
    const std::string old = "\7\7\7\7";
    if (std::string(c.name) == "read_only_target") {
        WriteAll(target, old);
        chmod(target.c_str(), 0444);
    } else if (std::string(c.name) == "unexpected_format") {
        WriteAll(target, "\1\2");
    } else if (c.saving || c.fault != CFile::Fault::none) {
        WriteAll(target, old);
    }
    const bool existed = std::filesystem::exists(target);
    const auto before = Listing(testDir);
    Doc().value = 0x01020304;
    if (c.fault != CFile::Fault::none) CFile::SetFaultInjection(c.fault, c.errorNumber, 0);

    CBox box;
    answers->Expect(Capture(box, QMessageBox::Ok));
    const BOOL done = c.saving ? Doc().OnSaveDocument(target.c_str()) : Doc().OnOpenDocument(target.c_str());
    CFile::ClearFaultInjection();
    EXPECT_FALSE(done);
    ASSERT_TRUE(answers->AllAnswered());

    QString expected = QString::fromUtf8(c.message);
    expected.replace("%1", QString::fromStdString(target.string()));
    EXPECT_EQ(box.text, expected);
    EXPECT_EQ(box.icon, QMessageBox::Warning);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
    EXPECT_EQ(box.caption, "Tester");
    EXPECT_EQ(box.help, c.messageId);

    // Nothing lost: an existing file is intact, and no partial file is left.
    EXPECT_EQ(Listing(testDir), before);
    if (existed && c.saving) {
        EXPECT_EQ(ReadAll(target), old);
    }
}

using F = CFile::Fault;
INSTANTIATE_TEST_SUITE_P(
    Causes, FailureTest,
    ::testing::Values(
        CFailureCase{"open_missing", false, "missing.tst", F::none, 0, 61729,
                     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        CFailureCase{"open_folder", false, "", F::none, 0, 61733, "An unexpected error occurred while reading %1."},
        CFailureCase{"open_denied", false, "denied.tst", F::open, EACCES, 61731,
                     "Unable to read from %1, it is opened by someone else."},
        CFailureCase{"open_read_error", false, "broken.tst", F::read, EIO, 61733,
                     "An unexpected error occurred while reading %1."},
        CFailureCase{"unexpected_format", false, "short.tst", F::none, 0, 61728, "Unexpected file format."},
        CFailureCase{"open_locked", false, "locked.tst", F::open, EAGAIN, 61697, "Failed to open document."},
        CFailureCase{"save_missing_folder", true, "nofolder/x.tst", F::none, 0, 61729,
                     "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
        CFailureCase{"read_only_target", true, "ro.tst", F::none, 0, 61732,
                     "Unable to write to %1, it is read-only or opened by someone else."},
        CFailureCase{"full_disk", true, "full.tst", F::write, ENOSPC, 61730, "Destination disk drive is full."},
        CFailureCase{"write_error_at_commit", true, "commit.tst", F::commit, EIO, 61734,
                     "An unexpected error occurred while writing %1."}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace

namespace {

using tolvex::test::ChooseFile;

TEST_F(DocumentAppTest, SaveAsTakesTheTemplatesFilterAndExtensionThenCtrlSSavesInPlace) {
    QStringList filters;
    QString suffix;
    answers->Expect([&](QWidget* dlg) {
        if (auto* fd = qobject_cast<QFileDialog*>(dlg)) {
            filters = fd->nameFilters();
            suffix = fd->defaultSuffix();
        }
        ChooseFile(dlg, QString::fromStdString((testDir / "named").string()));
    });
    Doc().value = 0x05050505;
    EXPECT_TRUE(Doc().DoFileSave());  // no path yet: the Save As dialog
    ASSERT_TRUE(answers->AllAnswered());
    EXPECT_EQ(filters, QStringList{"Test Files (*.tst)"});
    EXPECT_EQ(suffix, "tst");
    const auto saved = testDir / "named.tst";
    EXPECT_EQ(ReadAll(saved), std::string(4, '\5'));
    EXPECT_EQ(Doc().GetPathName().str(), saved.string());
    EXPECT_EQ((*App().m_pRecentFileList)[0].str(), saved.string());

    // The framework's save command writes to that path without a dialog.
    Doc().value = 0x06060606;
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE));
    EXPECT_EQ(ReadAll(saved), std::string(4, '\6'));
}

// Ctrl+S and the save agree on what is read-only: a file nobody may write (also
// for root, whom the system would let write it) gets the Save As dialog, not
// a save that then fails; through a link, the file it names is written and
// the link stays.
TEST_F(DocumentAppTest, CtrlSAsksForANameExactlyWhenTheSaveWouldRefuseTheFile) {
    const auto readOnly = testDir / "read-only.tst";
    WriteAll(readOnly, std::string(4, '\1'));
    std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
    ASSERT_NE(App().OpenDocumentFile(readOnly.c_str()), nullptr);
    bool dialog = false;
    answers->Expect([&](QWidget* w) {
        dialog = qobject_cast<QFileDialog*>(w) != nullptr;
        tolvex::test::Reject(w);
    });
    Frame().ExecuteCommand(ID_FILE_SAVE);
    EXPECT_TRUE(answers->AllAnswered());
    EXPECT_TRUE(dialog);
    EXPECT_EQ(ReadAll(readOnly), std::string(4, '\1'));

    const auto target = testDir / "target.tst", link = testDir / "link.tst";
    WriteAll(target, std::string(4, '\2'));
    std::filesystem::permissions(target, std::filesystem::perms(0640));
    std::filesystem::create_symlink(target.filename(), link);
    ASSERT_NE(App().OpenDocumentFile(link.c_str()), nullptr);
    Doc().value = 0x07070707;
    EXPECT_TRUE(Frame().ExecuteCommand(ID_FILE_SAVE));  // no dialog: none is expected
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadAll(target), std::string(4, '\7'));
    EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
}

TEST_F(DocumentAppTest, FileDialogsUseTheNameAsTypedAndAskBeforeReplacing) {
    const auto existing = testDir / "there";
    WriteAll(existing, "x");
    struct CCase {
        DWORD flags;
        std::filesystem::path chosen;
        bool asks;
    };
    for (const CCase& c : {CCase{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, testDir / "plain", false},
                           CCase{OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, existing, true},
                           CCase{OFN_HIDEREADONLY, existing, false}}) {
        QStringList filters;
        answers->Expect([&](QWidget* dlg) {
            if (auto* fd = qobject_cast<QFileDialog*>(dlg)) filters = fd->nameFilters();
            ChooseFile(dlg, QString::fromStdString(c.chosen.string()));
        });
        CBox question;
        if (c.asks) answers->Expect(Capture(question, QMessageBox::Yes));
        CFileDialog dlg(FALSE, nullptr, nullptr, c.flags, "Tolvex Files(*.tvx)|*.tvx||");
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_TRUE(answers->AllAnswered());
        EXPECT_EQ(dlg.GetPathName().str(), c.chosen.string());
        EXPECT_EQ(filters, QStringList{"Tolvex Files(*.tvx)"});
        EXPECT_EQ(question.text.contains("there"), c.asks);
    }
}

// Drops the files on the frame as the window system would; true when it was taken.
bool DropFiles(QWidget* w, const std::vector<std::filesystem::path>& files) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const auto& file : files) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
    if (!enter.isAccepted()) return false;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &drop);
    return drop.isAccepted();
}

TEST_F(DocumentAppTest, DroppedFilesOpenOneAfterTheOtherOnceTheDropHasReturned) {
    const auto a = testDir / "a.tst", b = testDir / "b.tst";
    WriteAll(a, std::string(4, '\1'));
    WriteAll(b, std::string(4, '\2'));
    QWidget* w = WidgetOf(Frame());
    EXPECT_FALSE(DropFiles(w, {a, b}));  // refused until the frame takes files

    Frame().DragAcceptFiles(TRUE);
    ASSERT_TRUE(DropFiles(w, {a, b}));
    // The drop event has returned (the drag source has its answer): nothing opened yet.
    EXPECT_EQ(Doc().GetPathName().str(), "");
    AfxPumpMessages();
    EXPECT_EQ(Doc().GetPathName().str(), b.string());
    EXPECT_EQ(Doc().value, 0x02020202);
    ASSERT_EQ(App().m_pRecentFileList->GetCount(), 2);
    EXPECT_EQ((*App().m_pRecentFileList)[1].str(), a.string());
}

// Every file of the drop that cannot be opened is named in one message when
// the drop is done; one such file keeps its own message.
TEST_F(DocumentAppTest, DroppedFilesThatCannotBeOpenedAreReportedInOneMessage) {
    const auto good = testDir / "good.tst", folder = testDir / "folder.tst";
    WriteAll(good, std::string(4, '\3'));
    std::filesystem::create_directory(folder);
    std::vector<std::filesystem::path> missing;
    for (int i = 0; i < 12; ++i) missing.push_back(testDir / ("missing" + std::to_string(i) + ".tst"));
    Frame().DragAcceptFiles(TRUE);

    std::vector<std::filesystem::path> dropped = {missing[0], good, folder};
    dropped.insert(dropped.end(), missing.begin() + 1, missing.end());
    CBox box;
    answers->Expect(Capture(box, QMessageBox::Ok));
    ASSERT_TRUE(DropFiles(WidgetOf(Frame()), dropped));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers->AllAnswered(); }, 10000));
    AfxPumpMessages();
    EXPECT_EQ(answers->Unexpected(), 0);  // one message, not one a file
    EXPECT_EQ(Doc().GetPathName().str(), good.string());
    EXPECT_TRUE(box.text.startsWith("These dropped files could not be opened:\n\n")) << box.text.toStdString();
    // The first ten failures by name, in the order dropped, the rest counted.
    const QStringList lines = box.text.split('\n');
    ASSERT_EQ(lines.size(), 2 + 10 + 1) << box.text.toStdString();
    EXPECT_EQ(lines[2].toStdString(), missing[0].string());
    EXPECT_EQ(lines[3].toStdString(), folder.string());
    EXPECT_EQ(lines[11].toStdString(), missing[8].string());
    EXPECT_EQ(lines[12], "and 3 more.");
    EXPECT_EQ(box.icon, QMessageBox::Warning);

    CBox single;
    answers->Expect(Capture(single, QMessageBox::Ok));
    ASSERT_TRUE(DropFiles(WidgetOf(Frame()), {missing[0]}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers->AllAnswered(); }, 10000));
    EXPECT_TRUE(single.text.contains("Cannot find this file.")) << single.text.toStdString();
    EXPECT_TRUE(single.text.contains(QString::fromStdString(missing[0].string())));
}

// Cancel in a question a dropped file asks ends the drop: neither that file
// nor the ones after it open, and the next drop starts afresh.
TEST_F(DocumentAppTest, ACancelledQuestionEndsTheRestOfTheDrop) {
    const auto a = testDir / "a.tst", b = testDir / "b.tst", c = testDir / "c.tst";
    WriteAll(a, std::string(4, '\1'));
    WriteAll(b, std::string(4, '\2'));
    WriteAll(c, std::string(4, '\3'));
    Frame().DragAcceptFiles(TRUE);
    Doc().SetModifiedFlag();  // "Save changes to ...?" before each open
    CBox question;
    answers->Expect(Capture(question, QMessageBox::Cancel));
    ASSERT_TRUE(DropFiles(WidgetOf(Frame()), {a, b, c}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers->AllAnswered(); }, 10000));
    AfxPumpMessages();  // what else the drop would do
    EXPECT_EQ(answers->Unexpected(), 0);
    EXPECT_TRUE(question.text.startsWith("Save changes to")) << question.text.toStdString();
    EXPECT_EQ(Doc().GetPathName().str(), "");
    EXPECT_TRUE(Doc().IsModified());

    answers->Expect(Capture(question, QMessageBox::No));
    ASSERT_TRUE(DropFiles(WidgetOf(Frame()), {c}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers->AllAnswered(); }, 10000));
    AfxPumpMessages();
    EXPECT_EQ(Doc().GetPathName().str(), c.string());
}

TEST_F(DocumentAppTest, TheDocumentTypeIsRegisteredWithTheDesktopOnce) {
    App().RegisterShellFileTypes();
    const std::filesystem::path data = getenv("XDG_DATA_HOME");
    const auto mime = data / "mime/packages/Tester.Document.xml";
    const auto desktop = data / "applications/Tester.Document.desktop";
    const std::string xml = ReadAll(mime), entry = ReadAll(desktop);
    EXPECT_NE(xml.find("<mime-type type=\"application/x-tester-document\">"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<comment>Tester Document</comment>"), std::string::npos);
    EXPECT_NE(xml.find("<glob pattern=\"*.tst\"/>"), std::string::npos);
    char szProgram[1024];
    GetModuleFileNameA(nullptr, szProgram, sizeof szProgram);
    EXPECT_NE(entry.find("Exec=\"" + std::string(szProgram) + "\" %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("MimeType=application/x-tester-document;\n"), std::string::npos);
    EXPECT_NE(entry.find("NoDisplay=true\n"), std::string::npos);
    // A program that goes away takes its entry with it.
    EXPECT_NE(entry.find("TryExec=" + std::string(szProgram) + "\n"), std::string::npos) << entry;

    // Unchanged content is not written again.
    const auto tMime = std::filesystem::last_write_time(mime);
    std::filesystem::last_write_time(mime, tMime - std::chrono::hours(1));
    App().RegisterShellFileTypes();
    EXPECT_EQ(std::filesystem::last_write_time(mime), tMime - std::chrono::hours(1));
}

// Installed, the program has its desktop entry and file type from its package:
// a second handler in the user's folders would take the files over and point at
// a program that may go away. Without that entry the registration is written.
TEST_F(DocumentAppTest, TheInstalledDesktopEntryLeavesNothingToRegister) {
    App().SetAppID("org.example.Tester");
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Tester");
    const std::filesystem::path data = getenv("XDG_DATA_HOME");
    std::filesystem::remove(data / "mime/packages/Tester.Document.xml");
    std::filesystem::remove(data / "applications/Tester.Document.desktop");
    const auto installed = testDir / "installed";
    std::filesystem::create_directories(installed / "applications");
    WriteAll(installed / "applications/org.example.Tester.desktop",
             "[Desktop Entry]\nType=Application\nName=Tester\nExec=tester %f\n");
    const std::string dataDirs = installed.string() + ":/usr/share";
    setenv("XDG_DATA_DIRS", dataDirs.c_str(), 1);
    App().RegisterShellFileTypes();
    EXPECT_FALSE(std::filesystem::exists(data / "mime/packages/Tester.Document.xml"));
    EXPECT_FALSE(std::filesystem::exists(data / "applications/Tester.Document.desktop"));

    std::filesystem::remove(installed / "applications/org.example.Tester.desktop");
    App().RegisterShellFileTypes();
    unsetenv("XDG_DATA_DIRS");
    EXPECT_TRUE(std::filesystem::exists(data / "mime/packages/Tester.Document.xml"));
    EXPECT_TRUE(std::filesystem::exists(data / "applications/Tester.Document.desktop"));
}

TEST_F(DocumentAppTest, AnExtensionClaimedByAnotherTypeIsLeftToIt) {
    // Another program's type already owns *.tst in the user's MIME database, and
    // ours is not registered yet: its package, and the globs file that the
    // desktop's update-mime-database made of it.
    const std::filesystem::path data = getenv("XDG_DATA_HOME");
    std::filesystem::remove(data / "mime/packages/Tester.Document.xml");
    std::filesystem::create_directories(data / "mime/packages");
    WriteAll(data / "mime/packages/other.xml",
             "<?xml version=\"1.0\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"application/x-other-tester\"><glob pattern=\"*.tst\"/></mime-type>\n"
             "</mime-info>\n");
    WriteAll(data / "mime/globs2", "# This file was automatically generated by the\n"
                                   "# update-mime-database command. DO NOT EDIT!\n"
                                   "50:application/x-other-tester:*.tst\n");
    App().RegisterShellFileTypes();
    const std::string xml = ReadAll(data / "mime/packages/Tester.Document.xml");
    EXPECT_NE(xml.find("<mime-type type=\"application/x-tester-document\">"), std::string::npos) << xml;
    EXPECT_EQ(xml.find("<glob"), std::string::npos) << xml;
    EXPECT_NE(ReadAll(data / "mime/packages/other.xml").find("*.tst"), std::string::npos);
}

}  // namespace

namespace {

QWidget* HelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "Tester Help") return w;
    return nullptr;
}

TEST_F(DocumentAppTest, HelpShowsTheHelpFileInAWindowAndContextHelpTakesTheNextClick) {
    const auto help = testDir / "tester.HLP";
    WriteAll(help, "<html><body><h1>Index of the tester</h1><a name=\"context-131073\"></a><p>Frame</p></body></html>");
    App().m_strHelpFilePath = help.string();
    QWidget* frame = WidgetOf(Frame());
    QPixmap picture(32, 32);
    picture.fill(Qt::red);
    frame->setWindowIcon(QIcon(picture));
    frame->setGeometry(100, 80, 600, 500);
    frame->show();
    Frame().OnHelpIndex();
    QWidget* w = HelpWindow();
    ASSERT_NE(w, nullptr);
    // The game's icon, and centred over the game.
    EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage(), picture.toImage());
    EXPECT_EQ(w->frameGeometry().center(), frame->frameGeometry().center());
    auto* browser = qobject_cast<QTextBrowser*>(w);
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->toPlainText().contains("Index of the tester"));
    App().WinHelp(0, HELP_QUIT);
    AfxPumpMessages();
    EXPECT_EQ(HelpWindow(), nullptr);

    // Context help: the cursor asks, the next click shows the topic of what it hit.
    WidgetOf(Frame())->show();
    Frame().OnContextHelp();
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
    QTest::mouseClick(WidgetOf(View().button), Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(View().button.events.empty());  // the click went to help, not the button
    EXPECT_NE(HelpWindow(), nullptr);
}

// The button's centre in the coordinates of its top-level window.
QPoint WindowPoint(const QWidget* w) {
    return w->mapTo(w->window(), w->rect().center());
}

std::vector<UINT> ButtonMessages(const CTestButton& btn) {
    std::vector<UINT> messages;
    for (const auto& e : btn.events)
        if (e.message != WM_MOUSEMOVE) messages.push_back(e.message);
    return messages;
}

// Clicks as the window system delivers them: to the top-level window first,
// which passes them on to the widget under the mouse.
TEST_F(DocumentAppTest, ContextHelpEndsWithItsClickOrEscapeAndTheMouseWorksAfterwards) {
    const auto help = testDir / "tester.HLP";
    WriteAll(help, "<html><body><h1>Index of the tester</h1></body></html>");
    App().m_strHelpFilePath = help.string();
    QWidget* frame = WidgetOf(Frame());
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame));
    QWindow* window = frame->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint at = WindowPoint(WidgetOf(View().button));
    const std::vector<UINT> click = {WM_LBUTTONDOWN, WM_LBUTTONUP};

    Frame().OnContextHelp();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at);
    AfxPumpMessages();
    EXPECT_NE(HelpWindow(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(ButtonMessages(View().button).empty());  // the whole click went to help
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at, 100);
    AfxPumpMessages();
    EXPECT_EQ(ButtonMessages(View().button), click);  // the next one reaches the button
    App().WinHelp(0, HELP_QUIT);
    AfxPumpMessages();

    View().button.events.clear();
    Frame().OnContextHelp();
    QTest::keyClick(window, Qt::Key_Escape);
    AfxPumpMessages();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, at, 100);
    AfxPumpMessages();
    EXPECT_EQ(ButtonMessages(View().button), click);
    EXPECT_EQ(HelpWindow(), nullptr);
}

// A help file that is no regular file (a FIFO, a link to one, a folder)
// neither freezes the game nor is shown; the window says it cannot be read.
TEST_F(DocumentAppTest, HelpOpensOnlyARegularFileAndSaysWhenItCannot) {
    const auto fifo = testDir / "fifo.HLP";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink(fifo, testDir / "link.HLP");
    std::filesystem::create_directory(testDir / "folder.HLP");
    for (const auto& path : {fifo, testDir / "link.HLP", testDir / "folder.HLP"}) {
        SCOPED_TRACE(path.filename());
        App().m_strHelpFilePath = path.string();
        ::alarm(30);  // a help window that waits on the file ends the test here
        Frame().OnHelpIndex();
        ::alarm(0);
        auto* browser = qobject_cast<QTextBrowser*>(HelpWindow());
        ASSERT_NE(browser, nullptr);
        EXPECT_TRUE(browser->toPlainText().contains("cannot be read")) << browser->toPlainText().toStdString();
        App().WinHelp(0, HELP_QUIT);
        AfxPumpMessages();
    }
}

}  // namespace
