// Root of the framework's classes: run-time class information (name, schema,
// base class, factory), dynamic creation and serialization.
//
// A class takes part with one declaration in its body and one definition in
// its source file:
//
//   class CLayout : public CObject {
//       DECLARE_SERIAL(CLayout)
//   ...
//   IMPLEMENT_SERIAL(CLayout, CObject, 1)
//
// DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC give the class information only,
// DECLARE_DYNCREATE / IMPLEMENT_DYNCREATE add creation by the framework,
// DECLARE_SERIAL / IMPLEMENT_SERIAL add a schema number for archives.
#pragma once

#include "framework/Types.h"

class CArchive;
class CObject;

// The schema of a class that is not serializable.
inline constexpr UINT AFX_NO_SCHEMA = 0xFFFF;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                     // AFX_NO_SCHEMA unless serializable
    CObject* (*m_pfnCreateObject)();    // nullptr unless dynamically creatable
    const CRuntimeClass* m_pBaseClass;  // nullptr for CObject only

    // A new object of this class, or nullptr when the class cannot be created.
    CObject* CreateObject() const;
    // True when this class is pBaseClass or derives from it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
public:
    static const CRuntimeClass classCObject;

    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump() const;

    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    BOOL IsSerializable() const;

    // Objects have identity: lists and windows keep pointers to them.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;

protected:
    CObject() = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                              \
public:                                                          \
    static const CRuntimeClass class##class_name;                \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                            \
    DECLARE_DYNAMIC(class_name)                                  \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, schema, pfnNew)              \
    const CRuntimeClass class_name::class##class_name = {                               \
        #class_name, int(sizeof(class_name)), (schema), (pfnNew), RUNTIME_CLASS(base_class)}; \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, AFX_NO_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class)                               \
    CObject* class_name::CreateObject() { return new class_name; }                \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, AFX_NO_SCHEMA, &class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class, schema)                          \
    CObject* class_name::CreateObject() { return new class_name; }                \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class, (schema), &class_name::CreateObject)
