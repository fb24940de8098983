// Run-time class information, dynamic creation and serializable registration.
#include "framework/Object.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives three small classes the three levels of class information that the macros offer, then
// checks the records they produce. A DECLARE line inside a class needs the IMPLEMENT line of the
// same level after it. CProbe gets only a name and a base, CSquare can also be created through its
// record, and CShape adds a schema number and serialization. The tests compare records by address,
// create objects from them and ask about kinship in both directions.
class CShape : public CObject {
    DECLARE_SERIAL(CShape)
public:
    int sides = 0;
};

class CSquare : public CShape {
    DECLARE_DYNCREATE(CSquare)
public:
    // Shows later that CreateObject ran this constructor: CShape alone leaves sides at 0.
    CSquare() { sides = 4; }
};

class CProbe : public CObject {
    DECLARE_DYNAMIC(CProbe)
};

// The 3 is the schema number the table expects for CShape; the other classes report AFX_NO_SCHEMA.
IMPLEMENT_SERIAL(CShape, CObject, 3)
IMPLEMENT_DYNCREATE(CSquare, CShape)
IMPLEMENT_DYNAMIC(CProbe, CObject)

TEST(RuntimeClass, DescribesEachClass) {
    struct Row {
        const CRuntimeClass* runtimeClass;
        const char* name;
        UINT schema;
        const CRuntimeClass* base;
        int size;
        bool creatable;
    };
    // CSquare's base is serializable, yet its own schema is AFX_NO_SCHEMA: the level is not
    // inherited.
    const Row rows[] = {
        {RUNTIME_CLASS(CObject), "CObject", AFX_NO_SCHEMA, nullptr, int(sizeof(CObject)), false},
        {RUNTIME_CLASS(CShape), "CShape", 3, RUNTIME_CLASS(CObject), int(sizeof(CShape)), true},
        {RUNTIME_CLASS(CSquare), "CSquare", AFX_NO_SCHEMA, RUNTIME_CLASS(CShape), int(sizeof(CSquare)), true},
        {RUNTIME_CLASS(CProbe), "CProbe", AFX_NO_SCHEMA, RUNTIME_CLASS(CObject), int(sizeof(CProbe)), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(row.runtimeClass->m_lpszClassName, row.name);
        EXPECT_EQ(row.runtimeClass->m_wSchema, row.schema);
        EXPECT_EQ(row.runtimeClass->m_pBaseClass, row.base);
        EXPECT_EQ(row.runtimeClass->m_nObjectSize, row.size);
        // CreateObject gives null for a class without dynamic creation; otherwise the caller owns
        // the object.
        std::unique_ptr<CObject> p(row.runtimeClass->CreateObject());
        EXPECT_EQ(p != nullptr, row.creatable);
        if (p) {
            EXPECT_EQ(p->GetRuntimeClass(), row.runtimeClass);
        }
    }
}

TEST(RuntimeClass, CreatedObjectIsConstructedAndKindOfItsBases) {
    std::unique_ptr<CObject> p(RUNTIME_CLASS(CSquare)->CreateObject());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(static_cast<CSquare*>(p.get())->sides, 4);
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CShape)));
    EXPECT_TRUE(p->IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(p->IsKindOf(RUNTIME_CLASS(CProbe)));

    CShape shape;
    // Kinship runs upwards only: a base object is no kind of its derived class.
    EXPECT_FALSE(shape.IsKindOf(RUNTIME_CLASS(CSquare)));
    EXPECT_TRUE(shape.IsSerializable());
    EXPECT_FALSE(CProbe().IsSerializable());
}

TEST(RuntimeClass, VirtualCallsReachTheMostDerivedClass) {
    CSquare square;
    const CObject& object = square;
    EXPECT_EQ(object.GetRuntimeClass(), RUNTIME_CLASS(CSquare));
    EXPECT_TRUE(RUNTIME_CLASS(CSquare)->IsDerivedFrom(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(RUNTIME_CLASS(CObject)->IsDerivedFrom(RUNTIME_CLASS(CSquare)));
}

}  // namespace
