// The string table: texts by id, registered at start-up from the tables in res/.
#pragma once

#include "framework/Translation.h"
#include "framework/Types.h"

#include <cstddef>

// A text, or a text with a count (AfxTextN): pszText is then the singular.
struct AfxStringEntry {
    UINT nID;
    const char* pszText;
    const char* pszPlural = nullptr;

    constexpr AfxStringEntry(UINT nIDText, const char* psz) : nID(nIDText), pszText(psz) {}
    constexpr AfxStringEntry(UINT nIDText, AfxPluralText texts)
        : nID(nIDText), pszText(texts.pszSingular), pszPlural(texts.pszPlural) {}
};

// Adds a table (kept by pointer: it must outlive the program's use of it). A
// table registered later wins over an earlier one for the same id; registering
// the same table again adds nothing.
void AfxRegisterStringTable(const AfxStringEntry* entries, std::size_t count);

// The text of nID in the player's language (see Translation.h), or nullptr
// when no table has it.
const char* AfxFindString(UINT nID);
// The form of nID's text for nCount: a text with a count picks it by the
// language's plural rules, any other text is the same for every count.
const char* AfxFindString(UINT nID, int nCount);
