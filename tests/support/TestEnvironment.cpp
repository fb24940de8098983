/*
 * Builds one temporary tree per process and hands out folders inside it. MakeTempDir gets its root
 * from UsePrivateHome, and TestDir goes through MakeTempDir, so asking for a folder also sets up
 * the environment if nothing has done so yet.
 */
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace tolvex::test {

const std::string& UsePrivateHome() {
    static const std::string home = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tolvex-test-XXXXXX";
        // mkdtemp replaces the six X in place, so from here on pattern holds the real path that
        // the subfolders and variables are built from.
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
        static char szRemove[4096];
        std::snprintf(szRemove, sizeof szRemove, "%s", pattern.c_str());
        // atexit takes a plain function, so the lambda captures nothing and reaches szRemove as a
        // static. The error_code overload keeps a failed removal from throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(szRemove, ignored);
        });
        return pattern;
    }();
    return home;
}

std::string MakeTempDir(const std::string& prefix) {
    std::string pattern = UsePrivateHome() + "/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
    return pattern;
}

std::filesystem::path TestDir() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A test named "Moves/3" gives "Moves_3-" plus a random suffix; the slash would otherwise
    // point into a folder that does not exist.
    return MakeTempDir(SafeTestName(info != nullptr ? info->name() : "outside-a-test"));
}

std::string SafeTestName(std::string name) {
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

}  // namespace tolvex::test
