// Every test run gets its own HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR in a
// temporary folder, so nothing is written outside it.
#pragma once

#include <string>

namespace tolvex::test {

// Creates the folder once per process and points the three variables at it.
// Returns its path.
const std::string& UsePrivateHome();

// A new empty folder inside the private home.
std::string MakeTempDir(const char* prefix = "t");

}  // namespace tolvex::test

// The same private home under the names the test mains and fixtures use.
#include <filesystem>

// Sets up the private home (UsePrivateHome); call before anything reads HOME.
void TolvexSetUpTestEnvironment();
// The private home folder.
std::filesystem::path TolvexTestRoot();
// A new empty folder below the private home, under the given name.
std::filesystem::path TolvexMakeTestDir(const char* pszName);
