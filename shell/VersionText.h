// The strings of the running program's version resource, read once per
// object: the About box and "--version" show them.
#pragma once

#include "framework/String.h"
#include "framework/Types.h"

#include <vector>

class CVersionText {
public:
    // Reads the program's version block and the language and code page its
    // translation entry names (US English and Unicode when it names none).
    CVersionText();
    // The text of one version string ("ProductVersion", say), or pszFallback
    // when it cannot be read.
    CString Get(const char* pszName, const char* pszFallback) const;

private:
    std::vector<unsigned char> m_block;
    bool m_bRead = false;
    WORD m_wLanguage = 0x0409;
    WORD m_wCodePage = 0x04B0;
};
