// The desktop registration where its files are not what they seem, and the
// entry it writes as the desktop's own tools read it.
#include "framework/Module.h"
#include "framework/ResourceTables.h"
#include "tests/framework/gui/FrameworkFixture.h"
#include "tests/support/FileNodes.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using RegistrationTest = FrameworkTest;

// The MIME file and the desktop entry, each masked by a link to a private
// FIFO or device node (root only), or a FIFO itself: registering waits on
// none of them and replaces none of them.
TEST_F(RegistrationTest, MaskedRegistrationFilesStayMasked) {
    const fs::path data = std::getenv("XDG_DATA_HOME");
    const fs::path files[] = {data / "mime/packages/Tester.Document.xml",
                              data / "applications/Tester.Document.desktop"};
    using tolvex::test::NodeKind;
    const tolvex::test::CNodeCase cases[] = {
        {"fifo", NodeKind::fifo, false},
        {"link to a fifo", NodeKind::fifo, true},
        {"link to a device", NodeKind::device, true},
    };
    for (const fs::path& file : files) {
        for (const auto& c : cases) {
            SCOPED_TRACE(file.filename().string() + ", " + c.name);
            for (const fs::path& other : files) fs::remove(other);
            fs::create_directories(file.parent_path());
            const fs::path node = tolvex::test::MakeNodeCase(c, file, testDir);
            if (node.empty()) {
                EXPECT_NE(::geteuid(), 0u) << "cannot make the node";
                continue;
            }
            const auto before = tolvex::test::IdentityOf(node);
            ::alarm(30);  // a registration that waits on the file ends the test here
            App().RegisterShellFileTypes();
            ::alarm(0);
            EXPECT_EQ(tolvex::test::IdentityOf(node), before);
            EXPECT_EQ(fs::is_symlink(file), c.link);
            fs::remove(file);
            fs::remove(node);
        }
    }
}

// The entry passes the desktop's validator, and the desktop's launcher
// library takes it as an application for the type (both where installed).
TEST_F(RegistrationTest, TheEntryIsOneTheDesktopAccepts) {
    const fs::path data = std::getenv("XDG_DATA_HOME");
    App().RegisterShellFileTypes();
    const fs::path entry = data / "applications/Tester.Document.desktop";
    ASSERT_TRUE(fs::is_regular_file(entry));
    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    const QString update = QStandardPaths::findExecutable("update-desktop-database");
    const QString gio = QStandardPaths::findExecutable("gio");
    if (validate.isEmpty() && (update.isEmpty() || gio.isEmpty()))
        GTEST_SKIP() << "neither desktop-file-validate nor gio is installed";
    if (!validate.isEmpty()) {
        QProcess run;
        run.start(validate, {QString::fromStdString(entry.string())});
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
        EXPECT_EQ(run.readAllStandardOutput().toStdString(), "");
    }
    if (!update.isEmpty() && !gio.isEmpty()) {
        QProcess::execute(update, {QString::fromStdString((data / "applications").string())});
        QProcess run;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_DIRS", QString::fromStdString((testDir / "no-system-data").string()));
        run.setProcessEnvironment(env);
        run.start(gio, {"mime", "application/x-tester-document"});
        ASSERT_TRUE(run.waitForFinished(20000));
        const std::string out = run.readAllStandardOutput().toStdString();
        EXPECT_NE(out.find("Registered applications:\n\tTester.Document.desktop"), std::string::npos) << out;
    }
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The entry and the file type a build tree registers carry the translations of
// the program's own desktop files: the names, comment and keywords of the first
// group of the entry, the comments of the one type of the package.
TEST_F(RegistrationTest, WrittenFilesCarryTheTranslationsOfTheProgramsDesktopFiles) {
    const fs::path data = std::getenv("XDG_DATA_HOME");
    const fs::path entryFile = testDir / "tester.desktop";
    const fs::path packageFile = testDir / "tester.xml";
    std::ofstream(entryFile) << "[Desktop Entry]\nType=Application\nName=Tester\nName[de]=Prüfer\n"
                                "GenericName=Test Program\nGenericName[de]=Prüfprogramm\n"
                                "Comment=Tests things\nComment[ja]=テストします\nExec=elsewhere %f\n"
                                "Keywords=test;check;\nKeywords[de]=Test;Prüfung;\nNoDisplayed=false\n"
                                "[Desktop Action other]\nName[fr]=Autre\n";
    std::ofstream(packageFile)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
           "  <mime-type type=\"application/x-other\">\n"
           "    <comment>Other</comment>\n    <comment xml:lang=\"de\">Anderes</comment>\n"
           "  </mime-type>\n"
           "  <mime-type type=\"application/x-tester-document\">\n"
           "    <comment>Tester Document</comment>\n    <comment xml:lang=\"de\">Prüfdatei</comment>\n"
           "    <comment xml:lang=\"zh_TW\">測試檔案</comment>\n"
           "  </mime-type>\n</mime-info>\n";
    AfxRegisterDesktopFiles(entryFile.c_str(), packageFile.c_str());
    App().RegisterShellFileTypes();
    AfxRegisterDesktopFiles(nullptr, nullptr);

    const std::string entry = ReadAll(data / "applications/Tester.Document.desktop");
    for (const char* line : {"Name[de]=Prüfer\n", "GenericName=Test Program\n", "GenericName[de]=Prüfprogramm\n",
                             "Comment=Tests things\n", "Comment[ja]=テストします\n", "Keywords=test;check;\n",
                             "Keywords[de]=Test;Prüfung;\n", "NoDisplay=true\n"})
        EXPECT_NE(entry.find(line), std::string::npos) << line << " in\n" << entry;
    // The program's own keys stay its own; another group is not the entry's.
    EXPECT_EQ(entry.find("elsewhere"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("NoDisplayed"), std::string::npos) << entry;
    EXPECT_EQ(entry.find("Autre"), std::string::npos) << entry;
    const std::string package = ReadAll(data / "mime/packages/Tester.Document.xml");
    EXPECT_NE(package.find("<comment>Tester Document</comment>\n    <comment xml:lang=\"de\">Prüfdatei</comment>\n"
                           "    <comment xml:lang=\"zh_TW\">測試檔案</comment>\n"),
              std::string::npos)
        << package;
    EXPECT_EQ(package.find("Anderes"), std::string::npos) << package;

    const QString validate = QStandardPaths::findExecutable("desktop-file-validate");
    if (!validate.isEmpty()) {
        QProcess run;
        run.start(validate, {QString::fromStdString((data / "applications/Tester.Document.desktop").string())});
        ASSERT_TRUE(run.waitForFinished(20000));
        EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardOutput().toStdString();
    }
}

}  // namespace
