// The folders for settings and data: relative base folders are ignored, an
// unset HOME falls back to the account's home folder, a HOME that is set but
// names no folder is no home, and without a home nothing is offered (and
// standard error says so once).
#include "framework/UserFolders.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <algorithm>
#include <pwd.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Sets or unsets environment variables for one test and restores them.
class CEnvironment {
public:
    // Runs at the end of the scope. A variable that was not set before is unset again, not left as
    // an empty string.
    ~CEnvironment() {
        for (const auto& [name, value] : saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    // Saves the value only at the first change of a name, so a second Set of the same name still
    // restores the original. A null value unsets the variable.
    void Set(const char* name, const char* value) {
        if (saved.find(name) == saved.end()) {
            const char* psz = std::getenv(name);
            // Copied into a string at once, because a later setenv may overwrite what getenv
            // points to.
            saved[name] = psz != nullptr ? std::optional<std::string>(psz) : std::nullopt;
        }
        if (value != nullptr) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }

private:
    // nullopt stands for "was not set", which differs from set but empty.
    std::map<std::string, std::optional<std::string>> saved;
};

// Returns the home folder from the account entry of the real user, or an empty string when there
// is no entry. The copy matters: getpwuid may reuse its storage.
std::string AccountHome() {
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

TEST(UserFolders, FollowTheBaseDirectoryRules) {
    const std::string home = tolvex::test::TestDir().string();
    const std::string homeSlash = home + "/";
    const std::string account = AccountHome();
    const bool accountHome = !account.empty() && account != "/" && fs::is_directory(account);
    const std::string file = home + "/a-file", missing = home + "/missing";
    std::ofstream(file) << "x";
    struct Row {
        const char* name;
        const char* homeEnv;
        const char* configEnv;
        const char* dataEnv;
        std::string config, data;
    };
    const Row rows[] = {
        {"absolute", home.c_str(), "/abs/config", "/abs/data", "/abs/config", "/abs/data"},
        {"unset", home.c_str(), nullptr, nullptr, home + "/.config", home + "/.local/share"},
        {"empty", home.c_str(), "", "", home + "/.config", home + "/.local/share"},
        {"relative", home.c_str(), "relative/config", "./data", home + "/.config", home + "/.local/share"},
        {"home with a slash", homeSlash.c_str(), nullptr, nullptr, home + "/.config", home + "/.local/share"},
        {"no HOME", nullptr, nullptr, nullptr, accountHome ? account + "/.config" : "",
         accountHome ? account + "/.local/share" : ""},
        // Set, but no folder: no home, never the account's.
        {"relative HOME", "relative/home", nullptr, nullptr, "", ""},
        {"HOME a regular file", file.c_str(), nullptr, nullptr, "", ""},
        {"HOME a missing folder", missing.c_str(), nullptr, nullptr, "", ""},
        {"empty HOME", "", nullptr, nullptr, "", ""},
        {"HOME the root folder", "/", nullptr, nullptr, "", ""},
        {"HOME a file, absolute bases", file.c_str(), "/abs/config", "/abs/data", "/abs/config", "/abs/data"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CEnvironment env;
        env.Set("HOME", row.homeEnv);
        env.Set("XDG_CONFIG_HOME", row.configEnv);
        env.Set("XDG_DATA_HOME", row.dataEnv);
        EXPECT_EQ(AfxUserConfigFolder().str(), row.config);
        EXPECT_EQ(AfxUserDataFolder().str(), row.data);
    }
}

// A user without HOME whose account entry is missing (or names the root
// folder) gets no folders, and is told once.
TEST(UserFolders, WithoutAnyHomeNothingIsOfferedAndStandardErrorSaysSoOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "becoming a user without an account entry needs root";
    const fs::path log = tolvex::test::TestDir() / "stderr";
    // A child process can give up its user and its environment without touching the test process.
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Opened while still root: the new user may not be able to create a file here, but can go
        // on writing to an open stream.
        std::freopen(log.c_str(), "w", stderr);
        ::unsetenv("HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        // The group goes first, since once the user id is no longer root, changing the group would
        // be refused. Exit code 2 tells that the change failed.
        if (::setresgid(54329, 54329, 54329) != 0 || ::setresuid(54329, 54329, 54329) != 0) ::_exit(2);
        if (::getpwuid(54329) != nullptr) ::_exit(3);
        // Three calls over both functions, each made only if those before gave an empty path, so
        // the single message is shared between the two functions.
        const bool empty = AfxUserConfigFolder().IsEmpty() && AfxUserDataFolder().IsEmpty() &&
                            AfxUserConfigFolder().IsEmpty();
        // _exit does not flush stdio buffers, and the parent reads the log afterwards.
        std::fflush(stderr);
        ::_exit(empty ? 0 : 1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    // Code 3 means the precondition does not hold on this machine, which is told apart from a
    // wrong result (code 1).
    ASSERT_NE(WEXITSTATUS(status), 3) << "user 54329 has an account entry here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no home folder"), std::string::npos) << text;
}

// HOME set to a regular file: no folders (as root the account's home would
// have taken everything), and one line on standard error that names HOME. In
// a program of its own (the death test's style that starts the test anew), so
// that no earlier test has said it already.
TEST(UserFolders, AHomeThatIsNoFolderOffersNothingAndStandardErrorSaysSoOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path file = tolvex::test::TestDir() / "a-file";
    std::ofstream(file) << "x";
    EXPECT_EXIT(
        {
            ::setenv("HOME", file.c_str(), 1);
            ::unsetenv("XDG_CONFIG_HOME");
            ::unsetenv("XDG_DATA_HOME");
            const bool empty = AfxUserConfigFolder().IsEmpty() && AfxUserDataFolder().IsEmpty() &&
                                AfxUserConfigFolder().IsEmpty();
            std::fflush(stderr);
            ::_exit(empty ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^[^\n]*: no home folder \\(HOME does not name a folder[^\n]*\n$");
}

TEST(UserFolders, CreatesMissingFoldersForTheUserAlone) {
    const fs::path dir = tolvex::test::TestDir();
    EXPECT_TRUE(AfxCreateFolders((dir / "a/b/c").c_str()));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    // owner_all is mode 0700. The outermost new folder is checked, so the mode must hold for
    // parents made on the way too.
    EXPECT_EQ(fs::status(dir / "a").permissions(), fs::perms::owner_all);
    EXPECT_TRUE(AfxCreateFolders((dir / "a/b/c").c_str()));  // already there
    std::ofstream(dir / "file") << "x";
    // A regular file stands where a parent folder is needed, so the call must fail.
    EXPECT_FALSE(AfxCreateFolders((dir / "file/below").c_str()));
}

}  // namespace
