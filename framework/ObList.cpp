/*
 * Keeps CObject pointers in a chain of heap nodes and hands callers a POSITION, which is a node's
 * address under another type. Insertion and removal relink both neighbours, or m_pHead or m_pTail
 * where a neighbour is missing, and adjust m_nCount. A POSITION must come from this list and holds
 * good until its node is removed.
 */
#include "framework/ObList.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CObList, CObject)

struct CObList::CNode {
    // The order of the members matters: the insertions fill a node by position as next, previous,
    // data.
    CNode* pNext;
    CNode* pPrev;
    CObject* pData;
};

CObList::CNode* CObList::Node(POSITION position) {
    // A place handed back by this list; nullptr is a caller's error.
    if (position == nullptr)
        std::abort();
    return reinterpret_cast<CNode*>(position);
}

POSITION CObList::Pos(CNode* pNode) { return reinterpret_cast<POSITION>(pNode); }

CObList::~CObList() { RemoveAll(); }

POSITION CObList::AddHead(CObject* pObject) {
    auto* p = new CNode{m_pHead, nullptr, pObject};
    (m_pHead != nullptr ? m_pHead->pPrev : m_pTail) = p;
    m_pHead = p;
    ++m_nCount;
    return Pos(p);
}

POSITION CObList::AddTail(CObject* pObject) {
    auto* p = new CNode{nullptr, m_pTail, pObject};
    (m_pTail != nullptr ? m_pTail->pNext : m_pHead) = p;
    m_pTail = p;
    ++m_nCount;
    return Pos(p);
}

POSITION CObList::InsertBefore(POSITION position, CObject* pObject) {
    // No place means the front here, while InsertAfter takes it as the end.
    if (position == nullptr)
        return AddHead(pObject);
    CNode* pOld = Node(position);
    // The new node takes its links while pOld->pPrev still names the old predecessor; changing
    // that first would lose the way to it.
    auto* p = new CNode{pOld, pOld->pPrev, pObject};
    (pOld->pPrev != nullptr ? pOld->pPrev->pNext : m_pHead) = p;
    pOld->pPrev = p;
    ++m_nCount;
    return Pos(p);
}

POSITION CObList::InsertAfter(POSITION position, CObject* pObject) {
    if (position == nullptr)
        return AddTail(pObject);
    CNode* pOld = Node(position);
    auto* p = new CNode{pOld->pNext, pOld, pObject};
    (pOld->pNext != nullptr ? pOld->pNext->pPrev : m_pTail) = p;
    pOld->pNext = p;
    ++m_nCount;
    return Pos(p);
}

// On an empty list m_pHead is nullptr, so Node aborts before pData is read.
CObject*& CObList::GetHead() { return Node(Pos(m_pHead))->pData; }
CObject* CObList::GetHead() const { return Node(Pos(m_pHead))->pData; }
CObject*& CObList::GetTail() { return Node(Pos(m_pTail))->pData; }
CObject* CObList::GetTail() const { return Node(Pos(m_pTail))->pData; }

CObject* CObList::RemoveHead() {
    // Fetched before RemoveAt deletes the node; the object itself lives on.
    CObject* pObject = GetHead();
    RemoveAt(Pos(m_pHead));
    return pObject;
}

CObject* CObList::RemoveTail() {
    CObject* pObject = GetTail();
    RemoveAt(Pos(m_pTail));
    return pObject;
}

void CObList::RemoveAt(POSITION position) {
    CNode* p = Node(position);
    (p->pPrev != nullptr ? p->pPrev->pNext : m_pHead) = p->pNext;
    (p->pNext != nullptr ? p->pNext->pPrev : m_pTail) = p->pPrev;
    delete p;
    --m_nCount;
}

void CObList::RemoveAll() {
    for (CNode* p = m_pHead; p != nullptr;) {
        // The successor has to be read before its node is deleted.
        CNode* pNext = p->pNext;
        delete p;
        p = pNext;
    }
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
}

POSITION CObList::GetHeadPosition() const { return Pos(m_pHead); }

CObject*& CObList::GetNext(POSITION& rPosition) {
    CNode* p = Node(rPosition);
    // Moves on before returning, so a caller that kept the old position may remove that element
    // and continue.
    rPosition = Pos(p->pNext);
    return p->pData;
}

CObject* CObList::GetNext(POSITION& rPosition) const {
    CNode* p = Node(rPosition);
    rPosition = Pos(p->pNext);
    return p->pData;
}

CObject*& CObList::GetAt(POSITION position) { return Node(position)->pData; }
CObject* CObList::GetAt(POSITION position) const { return Node(position)->pData; }

POSITION CObList::Find(CObject* pObject, POSITION pStartAfter) const {
    // Starting behind pStartAfter lets a caller pass in the last hit to find the next duplicate.
    for (CNode* p = pStartAfter != nullptr ? Node(pStartAfter)->pNext : m_pHead; p != nullptr; p = p->pNext) {
        if (p->pData == pObject)
            return Pos(p);
    }
    return nullptr;
}

POSITION CObList::FindIndex(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_nCount)
        return nullptr;
    CNode* p = m_pHead;
    while (nIndex-- > 0)
        p = p->pNext;
    return Pos(p);
}
