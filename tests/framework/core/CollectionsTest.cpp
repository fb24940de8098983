// CObList and CObArray hold pointers they do not own.
#include "framework/ObArray.h"
#include "framework/ObList.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Puts the addresses of small numbered objects into the pointer list and the pointer array, then
// checks order, size, capacity and null slots. The items live on the stack of each test and are
// declared before the container, so they outlive it. Single slots are compared by address; for a
// list, Walk turns the whole chain into numbers so that one comparison settles its order.
class CItem : public CObject {
public:
    explicit CItem(int n) : value(n) {}
    int value;
};

// GetNext returns the item at pos and moves pos on, so the loop needs no step of its own. The cast
// holds only for lists of non-null CItem pointers.
std::vector<int> Walk(const CObList& list) {
    std::vector<int> values;
    for (POSITION pos = list.GetHeadPosition(); pos != nullptr;)
        values.push_back(static_cast<const CItem*>(list.GetNext(pos))->value);
    return values;
}

TEST(ObList, WalksFromHeadToTailInInsertionOrder) {
    CItem a(1), b(2), c(3), d(4);
    CObList list;
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail(&b);
    list.AddTail(&c);
    list.AddHead(&a);
    const POSITION posD = list.AddTail(&d);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(list.GetTail(), &d);

    POSITION pos = list.GetHeadPosition();
    list.GetNext(pos);
    EXPECT_EQ(list.GetAt(pos), &b);
    EXPECT_EQ(list.Find(&c), list.FindIndex(2));
    EXPECT_EQ(list.Find(&d), posD);
    list.RemoveAt(list.Find(&c));
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 4}));
    list.InsertAfter(list.Find(&b), &c);
    // d is now held twice, at head and tail, so RemoveTail and RemoveHead below both return it.
    list.InsertBefore(list.GetHeadPosition(), &d);
    EXPECT_EQ(Walk(list), (std::vector<int>{4, 1, 2, 3, 4}));
    EXPECT_EQ(list.RemoveTail(), &d);
    EXPECT_EQ(list.RemoveHead(), &d);
    EXPECT_EQ(Walk(list), (std::vector<int>{1, 2, 3}));

    list.RemoveAll();  // the items are the caller's and stay alive
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(a.value + b.value + c.value, 6);
    list.AddTail(&c);
    EXPECT_EQ(Walk(list), std::vector<int>{3});
}

TEST(ObArray, SetAtGrowFillsTheGapWithNull) {
    CItem a(1), b(2);
    CObArray array;
    array.SetAtGrow(3, &a);
    EXPECT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array.GetUpperBound(), 3);
    for (INT_PTR i = 0; i < 3; ++i)
        EXPECT_EQ(array.GetAt(i), nullptr);
    EXPECT_EQ(array[3], &a);
    array.SetAt(1, &b);
    array.SetAtGrow(2, &b);  // inside: no growth
    EXPECT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array.GetAt(1), &b);
    EXPECT_EQ(array.GetAt(2), &b);
    array[0] = &a;
    EXPECT_EQ(array.GetAt(0), &a);

    // The slots are a, b, b, a. Removing slot 1 moves the later ones down to a, b, a, and Add then
    // returns the old size, 3, as the new index.
    array.RemoveAt(1);
    EXPECT_EQ(array.GetSize(), 3);
    EXPECT_EQ(array.GetAt(1), &b);
    EXPECT_EQ(array.GetAt(2), &a);
    EXPECT_EQ(array.Add(&b), 3);
}

TEST(ObArray, ShrinkingToNoSlotsReleasesStorage) {
    CItem a(1);
    CObArray array;
    for (INT_PTR i = 0; i < 1000; ++i)
        array.SetAtGrow(i, &a);
    array.SetSize(0);
    EXPECT_EQ(array.GetSize(), 0);
    EXPECT_EQ(array.GetCapacity(), 0);
    array.SetSize(5);
    // Slot 4 held &a before the shrink; a regrown slot must start as null again.
    EXPECT_EQ(array.GetAt(4), nullptr);
    array.RemoveAll();
    EXPECT_EQ(array.GetCapacity(), 0);
}

TEST(ObArray, AppendingGrowsGeometrically) {
    // A million appends reallocate only a few dozen times.
    CItem a(1);
    CObArray array;
    std::set<INT_PTR> capacities;
    constexpr INT_PTR kCount = 1'000'000;
    for (INT_PTR i = 0; i < kCount; ++i) {
        array.SetAtGrow(i, (i % 2) ? &a : nullptr);
        capacities.insert(array.GetCapacity());
    }
    EXPECT_EQ(array.GetSize(), kCount);
    // Each distinct capacity stands for a reallocation. Doubling reaches a million in about 20
    // steps, while a fixed step of 1,000 slots would give 1,000 capacities and fail.
    EXPECT_LE(capacities.size(), 64u);
    EXPECT_EQ(array.GetAt(kCount - 1), &a);
    EXPECT_EQ(array.GetAt(kCount - 2), nullptr);
}

}  // namespace
