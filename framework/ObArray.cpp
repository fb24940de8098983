/*
 * Edits an array of borrowed CObject pointers held in a std::vector; sizes and indexes are checked
 * before the vector is touched, and a bad one aborts the program.
 */
#include "framework/ObArray.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CObArray, CObject)

void CObArray::SetSize(INT_PTR nNewSize, INT_PTR) {
    if (nNewSize < 0)
        std::abort();
    if (nNewSize == 0) {
        RemoveAll();
        return;
    }
    m_data.resize(std::size_t(nNewSize), nullptr);
}

void CObArray::RemoveAll() {
    // Swapping with an empty temporary frees the storage, which clear() would keep.
    std::vector<CObject*>().swap(m_data);
}

void CObArray::SetAtGrow(INT_PTR nIndex, CObject* pObject) {
    if (nIndex < 0)
        std::abort();
    if (nIndex == GetSize()) {  // appending, as the history does on every move
        m_data.push_back(pObject);
        return;
    }
    // With 2 slots and nIndex 5 the array grows to 6, and slots 2 to 4 stay nullptr.
    if (nIndex > GetSize())
        m_data.resize(std::size_t(nIndex) + 1, nullptr);
    m_data[std::size_t(nIndex)] = pObject;
}

INT_PTR CObArray::Add(CObject* pObject) {
    m_data.push_back(pObject);
    return GetSize() - 1;
}

void CObArray::RemoveAt(INT_PTR nIndex, INT_PTR nCount) {
    if (nIndex < 0 || nCount < 0 || nIndex + nCount > GetSize())
        std::abort();
    m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + nCount);
}
