/*
 * Looks texts up by id in a process-wide list of registered tables and hands each hit to the
 * translator on its way out. The list keeps only pointers and counts, so every lookup reads the
 * callers' arrays in place.
 */
#include "framework/Resources.h"

#include "framework/Translation.h"

#include <algorithm>
#include <vector>

namespace {

struct CStringTable {
    const AfxStringEntry* pEntries;
    std::size_t nCount;
};

// Built on first use, so a table can be registered from another file's static initialiser,
// whatever the order of initialisation.
std::vector<CStringTable>& Tables() {
    static std::vector<CStringTable> s_tables;
    return s_tables;
}

}  // namespace

void AfxRegisterStringTable(const AfxStringEntry* entries, std::size_t count) {
    auto& tables = Tables();
    const bool bKnown = std::any_of(tables.begin(), tables.end(), [&](const CStringTable& t) {
        return t.pEntries == entries && t.nCount == count;
    });
    if (!bKnown && entries != nullptr && count != 0)
        tables.push_back({entries, count});
}

namespace {

const AfxStringEntry* FindEntry(UINT nID) {
    const auto& tables = Tables();
    // Walking backwards lets the latest table win; inside one table the first entry with the id
    // wins.
    for (auto it = tables.rbegin(); it != tables.rend(); ++it) {
        for (std::size_t i = 0; i < it->nCount; ++i) {
            if (it->pEntries[i].nID == nID) return &it->pEntries[i];
        }
    }
    return nullptr;
}

}  // namespace

const char* AfxFindString(UINT nID) {
    const AfxStringEntry* pEntry = FindEntry(nID);
    return pEntry != nullptr ? AfxTr(pEntry->pszText) : nullptr;
}

const char* AfxFindString(UINT nID, int nCount) {
    const AfxStringEntry* pEntry = FindEntry(nID);
    if (pEntry == nullptr) return nullptr;
    if (pEntry->pszPlural == nullptr) return AfxTr(pEntry->pszText);
    return AfxTrN(pEntry->pszText, pEntry->pszPlural, nCount);
}
