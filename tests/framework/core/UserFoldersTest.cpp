// The folders for settings and data: relative base folders are ignored, a
// missing HOME falls back to the account's home folder, and without any home
// nothing is offered (and standard error says so once).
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
    ~CEnvironment() {
        for (const auto& [name, value] : m_saved) {
            if (value) ::setenv(name.c_str(), value->c_str(), 1);
            else ::unsetenv(name.c_str());
        }
    }
    void Set(const char* pszName, const char* pszValue) {
        if (m_saved.find(pszName) == m_saved.end()) {
            const char* psz = std::getenv(pszName);
            m_saved[pszName] = psz != nullptr ? std::optional<std::string>(psz) : std::nullopt;
        }
        if (pszValue != nullptr) ::setenv(pszName, pszValue, 1);
        else ::unsetenv(pszName);
    }

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

std::string AccountHome() {
    const passwd* pEntry = ::getpwuid(::getuid());
    return pEntry != nullptr && pEntry->pw_dir != nullptr ? pEntry->pw_dir : "";
}

TEST(UserFolders, FollowTheBaseDirectoryRules) {
    const std::string home = tolvex::test::TestDir().string();
    const std::string homeSlash = home + "/";
    const std::string account = AccountHome();
    const bool bAccountHome = !account.empty() && account != "/" && fs::is_directory(account);
    struct Row {
        const char* pszName;
        const char* pszHome;
        const char* pszConfig;
        const char* pszData;
        std::string config, data;
    };
    const Row rows[] = {
        {"absolute", home.c_str(), "/abs/config", "/abs/data", "/abs/config", "/abs/data"},
        {"unset", home.c_str(), nullptr, nullptr, home + "/.config", home + "/.local/share"},
        {"empty", home.c_str(), "", "", home + "/.config", home + "/.local/share"},
        {"relative", home.c_str(), "relative/config", "./data", home + "/.config", home + "/.local/share"},
        {"home with a slash", homeSlash.c_str(), nullptr, nullptr, home + "/.config", home + "/.local/share"},
        {"no HOME", nullptr, nullptr, nullptr, bAccountHome ? account + "/.config" : "",
         bAccountHome ? account + "/.local/share" : ""},
        {"relative HOME", "relative/home", nullptr, nullptr, bAccountHome ? account + "/.config" : "",
         bAccountHome ? account + "/.local/share" : ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.pszName);
        CEnvironment env;
        env.Set("HOME", row.pszHome);
        env.Set("XDG_CONFIG_HOME", row.pszConfig);
        env.Set("XDG_DATA_HOME", row.pszData);
        EXPECT_EQ(AfxUserConfigFolder().str(), row.config);
        EXPECT_EQ(AfxUserDataFolder().str(), row.data);
    }
}

// A user without HOME whose account entry is missing (or names the root
// folder) gets no folders, and is told once.
TEST(UserFolders, WithoutAnyHomeNothingIsOfferedAndStandardErrorSaysSoOnce) {
    if (::geteuid() != 0) GTEST_SKIP() << "becoming a user without an account entry needs root";
    const fs::path log = tolvex::test::TestDir() / "stderr";
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen(log.c_str(), "w", stderr);
        ::unsetenv("HOME");
        ::unsetenv("XDG_CONFIG_HOME");
        ::unsetenv("XDG_DATA_HOME");
        if (::setresgid(54329, 54329, 54329) != 0 || ::setresuid(54329, 54329, 54329) != 0) ::_exit(2);
        if (::getpwuid(54329) != nullptr) ::_exit(3);
        const bool bEmpty = AfxUserConfigFolder().IsEmpty() && AfxUserDataFolder().IsEmpty() &&
                            AfxUserConfigFolder().IsEmpty();
        std::fflush(stderr);
        ::_exit(bEmpty ? 0 : 1);
    }
    int nStatus = 0;
    ::waitpid(pid, &nStatus, 0);
    ASSERT_TRUE(WIFEXITED(nStatus));
    ASSERT_NE(WEXITSTATUS(nStatus), 3) << "user 54329 has an account entry here";
    EXPECT_EQ(WEXITSTATUS(nStatus), 0);
    std::ifstream in(log);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("no home folder"), std::string::npos) << text;
}

TEST(UserFolders, CreatesMissingFoldersForTheUserAlone) {
    const fs::path dir = tolvex::test::TestDir();
    EXPECT_TRUE(AfxCreateFolders((dir / "a/b/c").c_str()));
    EXPECT_TRUE(fs::is_directory(dir / "a/b/c"));
    EXPECT_EQ(fs::status(dir / "a").permissions(), fs::perms::owner_all);
    EXPECT_TRUE(AfxCreateFolders((dir / "a/b/c").c_str()));  // already there
    std::ofstream(dir / "file") << "x";
    EXPECT_FALSE(AfxCreateFolders((dir / "file/below").c_str()));
}

}  // namespace
