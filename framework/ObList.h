// A doubly linked list of CObject pointers. The list does not own the objects:
// RemoveAll and the destructor free only the list's own nodes.
#pragma once

#include "framework/Object.h"

class CObList : public CObject {
    DECLARE_DYNAMIC(CObList)
public:
    CObList() = default;
    ~CObList() override;

    INT_PTR GetCount() const { return m_nCount; }
    INT_PTR GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    POSITION AddHead(CObject* pObject);
    POSITION AddTail(CObject* pObject);
    POSITION InsertBefore(POSITION position, CObject* pObject);
    POSITION InsertAfter(POSITION position, CObject* pObject);

    CObject*& GetHead();
    CObject* GetHead() const;
    CObject*& GetTail();
    CObject* GetTail() const;
    CObject* RemoveHead();
    CObject* RemoveTail();
    void RemoveAt(POSITION position);
    void RemoveAll();

    POSITION GetHeadPosition() const;
    // The element at rPosition; rPosition moves on (nullptr past the end).
    CObject*& GetNext(POSITION& rPosition);
    CObject* GetNext(POSITION& rPosition) const;
    CObject*& GetAt(POSITION position);
    CObject* GetAt(POSITION position) const;

    // The first place holding pObject at or after pStartAfter's successor.
    POSITION Find(CObject* pObject, POSITION pStartAfter = nullptr) const;
    // The place of the nIndex-th element from the head, or nullptr.
    POSITION FindIndex(INT_PTR nIndex) const;

private:
    struct CNode;
    static CNode* Node(POSITION position);
    static POSITION Pos(CNode* pNode);

    CNode* m_pHead = nullptr;
    CNode* m_pTail = nullptr;
    INT_PTR m_nCount = 0;
};
