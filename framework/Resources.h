// The string table: texts by id, registered at start-up from the tables in res/.
#pragma once

#include "framework/Types.h"

#include <cstddef>

struct AfxStringEntry {
    UINT nID;
    const char* pszText;
};

// Adds a table (kept by pointer: it must outlive the program's use of it). A
// table registered later wins over an earlier one for the same id; registering
// the same table again adds nothing.
void AfxRegisterStringTable(const AfxStringEntry* entries, std::size_t count);

// The text of nID in the player's language (see Translation.h), or nullptr
// when no table has it.
const char* AfxFindString(UINT nID);
