/*
 * Takes objects, lists and rows out of pools and gives them back, checking what is kept, what is
 * destroyed and in which order things come out again. Kept items return last in, first out, so the
 * order of release decides the order of the next loans. Returning something twice is an error.
 */
#include "support/world_test.h"
#include "zelkan/pool/collection_pool.h"
#include "zelkan/pool/component_pool.h"

namespace zelkan::pool {
namespace {

using namespace engine;
using testing::ElementsAre;
using Pools = support::WorldTest;

TEST_F(Pools, TheLimitCountsTheObjectsThatAreOut) {
    int made = 0;
    std::vector<int> destroyed;
    ObjectPool<int> pool([&] { return ++made; }, [&](int item) { destroyed.push_back(item); }, nullptr, true,
                         0, 3);
    for (int i = 0; i < 3; ++i) pool.Get();
    // With three out, the limit of 3 is reached and releasing 1 destroys it. After that only two
    // are out, so 2 and 3 are kept.
    for (const int item : {1, 2, 3}) pool.Release(item);
    EXPECT_THAT(destroyed, ElementsAre(1));
    EXPECT_THROW(pool.Release(2), std::logic_error);
    EXPECT_EQ(pool.Get(), 3);
    EXPECT_THAT((std::array{pool.CountAll(), pool.CountActive(), pool.CountInactive()}),
                ElementsAre(2, 1, 1));

    // Only the idle 2 is destroyed. Item 3 is still out but no longer counted.
    pool.Clear();
    EXPECT_THAT(destroyed, ElementsAre(1, 2));
    EXPECT_EQ(pool.CountAll(), 0);
}

TEST_F(Pools, AListComesBackEmptyWithItsRoom) {
    const int* room = nullptr;
    {
        const auto list = ListPool<int>::GetScoped();
        list->assign(100, 7);
        // The address is only compared later, to recognise the same storage.
        room = list->data();
    }
    ListPool<int>::Handle list;
    auto loan = ListPool<int>::Get(list);
    EXPECT_TRUE(list->empty());
    EXPECT_EQ(list->data(), room);
    EXPECT_EQ(HashSetPool<int>::CountAll(), 0);

    loan.Dispose();
    EXPECT_THROW(loan.Dispose(), std::logic_error);
}

struct Row : Component {};

TEST_F(Pools, RowsAreHandedOutAgainInTheirOldOrder) {
    GameObject& list = GameObject::Create("List");
    GameObject& original = GameObject::Create("Row");
    original.SetActive(false);
    ComponentPool<Row> rows(list, original.AddComponent<Row>(), 3);
    Row *a = &rows.Get(), *b = &rows.Get(), *c = &rows.Get();
    EXPECT_TRUE(a->Owner().IsActiveInHierarchy());

    std::vector<Row*> released;
    // Releasing from the newest to the oldest leaves a on top, so the next three loans are a, b
    // and c again.
    rows.ReleaseAll([&](Row& row) { released.push_back(&row); });
    EXPECT_THAT(released, ElementsAre(c, b, a));
    EXPECT_TRUE(rows.ActiveElements().empty());
    EXPECT_FALSE(a->Owner().IsActiveSelf());

    // A braced list is evaluated from left to right, which the expected order relies on.
    EXPECT_THAT((std::array{&rows.Get(), &rows.Get(), &rows.Get()}), ElementsAre(a, b, c));
    EXPECT_EQ(list.ChildCount(), 3);
}

}  // namespace
}  // namespace zelkan::pool
