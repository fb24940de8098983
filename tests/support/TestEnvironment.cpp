#include "tests/support/TestEnvironment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvex::test {

const std::string& UsePrivateHome() {
    static const std::string home = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvex-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary home");
        const std::string config = pattern + "/config";
        const std::string data = pattern + "/data";
        const std::string runtime = pattern + "/runtime";
        mkdir(config.c_str(), 0700);
        mkdir(data.c_str(), 0700);
        mkdir(runtime.c_str(), 0700);
        setenv("HOME", pattern.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        // The folder goes with the process (after main has returned). The path
        // is kept apart from the string above, which is gone by then.
        static char s_szRemove[4096];
        std::snprintf(s_szRemove, sizeof s_szRemove, "%s", pattern.c_str());
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(s_szRemove, ignored);
        });
        return pattern;
    }();
    return home;
}

std::string MakeTempDir(const char* prefix) {
    std::string pattern = UsePrivateHome() + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

}  // namespace tolvex::test

void TolvexSetUpTestEnvironment() { tolvex::test::UsePrivateHome(); }

std::filesystem::path TolvexTestRoot() { return tolvex::test::UsePrivateHome(); }

std::filesystem::path TolvexMakeTestDir(const char* pszName) {
    const std::filesystem::path dir = TolvexTestRoot() / "work" / pszName;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
