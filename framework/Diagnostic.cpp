/*
 * Writes messages to standard error, each prefixed with the program's file name.
 */
#include "framework/Diagnostic.h"

#include "framework/Module.h"

#include <cstdio>
#include <set>
#include <string>

void AfxPrintDiagnostic(const char* pszText) {
    const CString strProgram = AfxGetModuleFileName();
    const int nSlash = strProgram.ReverseFind('/');
    std::fprintf(stderr, "%s: %s\n", strProgram.IsEmpty() ? "tolvex" : strProgram.Mid(nSlash + 1).GetString(),
                 pszText != nullptr ? pszText : "");
}

void AfxPrintDiagnosticOnce(const char* pszText) {
    static std::set<std::string> s_said;
    // The insert succeeds only for a text not yet in the set; null counts as empty.
    if (s_said.insert(pszText != nullptr ? pszText : "").second) AfxPrintDiagnostic(pszText);
}
