// Every test run gets its own HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and
// XDG_RUNTIME_DIR in a temporary folder, so nothing is written outside it.
// Every test main calls UsePrivateHome before any test runs.
#pragma once

#include <filesystem>
#include <string>

namespace tolvex::test {

// Creates the folder once per process and points the four variables at it;
// it is removed when the process ends. Returns its path.
const std::string& UsePrivateHome();

// A new empty folder inside the private home, its name starting with prefix.
std::string MakeTempDir(const std::string& prefix = "t");

// A new empty folder for the running test, named after it.
std::filesystem::path TestDir();

// name with every character that is not a letter or a digit made '_': a name
// that a parameterized test, a CTest test and a folder can all carry.
std::string SafeTestName(std::string name);

}  // namespace tolvex::test
