// A growable array of CObject pointers. The array does not own the objects.
// Growth is geometric, so appending with SetAtGrow or Add costs amortized
// constant time; SetSize(0) and RemoveAll give the storage back.
#pragma once

#include "framework/Object.h"

#include <cstdlib>
#include <vector>

class CObArray : public CObject {
    DECLARE_DYNAMIC(CObArray)
public:
    CObArray() = default;

    INT_PTR GetSize() const { return INT_PTR(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_data.empty(); }
    // Slots held without a reallocation (at least GetSize()).
    INT_PTR GetCapacity() const { return INT_PTR(m_data.capacity()); }

    // New slots hold nullptr. The grow-by hint is accepted and ignored:
    // growth is always geometric.
    void SetSize(INT_PTR nNewSize, INT_PTR nGrowBy = -1);
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll();

    // An index outside 0..GetUpperBound() is a caller's error and stops the
    // program rather than touching foreign memory.
    CObject* GetAt(INT_PTR nIndex) const { return m_data[Checked(nIndex)]; }
    void SetAt(INT_PTR nIndex, CObject* pObject) { m_data[Checked(nIndex)] = pObject; }
    CObject*& ElementAt(INT_PTR nIndex) { return m_data[Checked(nIndex)]; }
    CObject* operator[](INT_PTR nIndex) const { return GetAt(nIndex); }
    CObject*& operator[](INT_PTR nIndex) { return ElementAt(nIndex); }

    // Grows the array to take nIndex when needed.
    void SetAtGrow(INT_PTR nIndex, CObject* pObject);
    INT_PTR Add(CObject* pObject);
    void RemoveAt(INT_PTR nIndex, INT_PTR nCount = 1);

private:
    // Inline: the history reads a slot on every undo and redo.
    std::size_t Checked(INT_PTR nIndex) const {
        if (nIndex < 0 || nIndex >= GetSize())
            std::abort();
        return std::size_t(nIndex);
    }

    std::vector<CObject*> m_data;
};
