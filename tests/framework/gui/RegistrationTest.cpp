// The desktop registration where its files are not what they seem, and the
// entry it writes as the desktop's own tools read it.
#include "framework/Module.h"
#include "tests/framework/gui/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    struct Row {
        const char* pszName;
        std::function<bool(const fs::path&)> make;
        bool bLink;
    };
    const Row rows[] = {
        {"fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, false},
        {"link to a fifo", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, true},
        {"link to a device", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
         true},
    };
    for (const fs::path& file : files) {
        for (const Row& row : rows) {
            SCOPED_TRACE(file.filename().string() + ", " + row.pszName);
            for (const fs::path& other : files) fs::remove(other);
            fs::create_directories(file.parent_path());
            const fs::path node = row.bLink ? m_dir / (std::string(row.pszName) + " node") : file;
            if (!row.make(node)) {
                EXPECT_NE(::geteuid(), 0u) << "cannot make the node";
                continue;
            }
            if (row.bLink) fs::create_symlink(node, file);
            struct stat before {};
            ASSERT_EQ(::stat(node.c_str(), &before), 0);
            ::alarm(30);  // a registration that waits on the file ends the test here
            App().RegisterShellFileTypes();
            ::alarm(0);
            struct stat after {};
            ASSERT_EQ(::stat(node.c_str(), &after), 0);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_rdev, before.st_rdev);
            EXPECT_EQ(fs::is_symlink(file), row.bLink);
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
        env.insert("XDG_DATA_DIRS", QString::fromStdString((m_dir / "no-system-data").string()));
        run.setProcessEnvironment(env);
        run.start(gio, {"mime", "application/x-tester-document"});
        ASSERT_TRUE(run.waitForFinished(20000));
        const std::string out = run.readAllStandardOutput().toStdString();
        EXPECT_NE(out.find("Registered applications:\n\tTester.Document.desktop"), std::string::npos) << out;
    }
}

}  // namespace
