/*
 * Answers type questions by walking the class records, each of which points to its base's record
 * until CObject's ends the chain with nullptr.
 */
#include "framework/Object.h"

const CRuntimeClass CObject::classCObject = {
    "CObject", int(sizeof(CObject)), AFX_NO_SCHEMA, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    // Compares record addresses, not names. For a CObList the walk visits CObList, then CObject; a
    // class counts as derived from itself.
    for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass) {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

const CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

// A plain object stores nothing.
void CObject::Serialize(CArchive&) {}

void CObject::AssertValid() const {}

void CObject::Dump() const {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    // GetRuntimeClass is virtual, so the walk starts at the object's own class, whatever the
    // pointer's type.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const {
    return GetRuntimeClass()->m_wSchema != AFX_NO_SCHEMA;
}
