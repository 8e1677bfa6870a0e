/*
 * Checks the routine manager, the per-frame updater and the two component pools against a Gamehost
 * stepped by hand. A host is built first in every test, since the singletons and game objects are
 * used under it. Frames pass only when a test calls Step or StepFrames, so call counts can be
 * compared exactly. The pool tests read the order of the free list from what GetObject hands out
 * next.
 */
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/core/CUpdater.h"
#include "engine/core/ComponentPool.h"
#include "engine/core/RoutineManager.h"

#include <gtest/gtest.h>

namespace Corvane::Utils {
namespace {

using Engine::Gamehost;
using Engine::GameObject;

// Counts first and runs the optional hook second, so the hook sees calls == 1 during the first
// call.
struct Counter : ICUpdate {
    int calls = 0;
    std::function<void(Counter&)> during;
    void CUpdate() override {
        ++calls;
        if (during) {
            during(*this);
        }
    }
};

TEST(RoutineManagerTest, OneKeptHostRunsRoutinesAcrossSceneLoads) {
    Gamehost host;
    host.RegisterScene(0, "A", [] {});
    host.RegisterScene(1, "B", [] {});
    host.LoadSceneNow(0);
    RoutineManager* manager = RoutineManager::Instance();
    EXPECT_EQ(RoutineManager::Instance(), manager);
    EXPECT_EQ(manager->gameObject()->name(), "RoutineManager");
    int frames = 0;
    // The closure needs a name that outlives the routine: a coroutine lambda reads its captures
    // through the closure object, so a temporary one would be gone after the first suspension.
    auto counting = [&frames]() -> Engine::Routine {
        while (true) {
            ++frames;
            co_yield nullptr;
        }
    };
    Engine::Coroutine c = manager->StartCor(counting());
    host.LoadSceneNow(1);
    host.StepFrames(3, 0.016f);
    // Three steps give three counts; the fourth was made before them, as the body had already run
    // to its first yield. The scene load did not stop the routine.
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(RoutineManager::Instance(), manager);
    manager->StopCor(c);
    host.Step(0.016f);
    EXPECT_EQ(frames, 4);
}

TEST(CUpdaterTest, RemovalsWaitForTheNextFrameAndAdditionsJoinTheCurrentPass) {
    Gamehost host;
    CUpdater* updater = CUpdater::Instance();
    Counter selfRemoving, addedLate, neverCalled, twice;
    selfRemoving.during = [&](Counter& me) {
        updater->Remove(&me);
        if (me.calls == 1) {
            updater->Add(&addedLate);
        }
    };
    updater->Add(&selfRemoving);
    updater->Add(&twice);
    updater->Add(&twice);
    updater->Add(&neverCalled);
    // Removed before any frame has run: the removal is applied ahead of the first pass, so the
    // count stays 0.
    updater->Remove(&neverCalled);
    host.StepFrames(3, 0.016f);
    EXPECT_EQ(selfRemoving.calls, 1);
    EXPECT_EQ(addedLate.calls, 3) << "added during the pass, called in the same frame";
    EXPECT_EQ(neverCalled.calls, 0);
    // Duplicate additions stay separate entries: 2 entries × 3 frames = 6 calls.
    EXPECT_EQ(twice.calls, 6);
}

class Item : public Engine::Graphic {
public:
    static void DescribeCopy(Engine::CopyDescription<Item>& d) { d.Base<Engine::Graphic>(); }
};

TEST(ComponentPoolTest, HandsOutTheLastReturnedFirstAndKeepsOneEntryPerObject) {
    Gamehost host;
    Item* templ = GameObject::Create("Template")->AddComponent<Item>();
    Engine::Transform* parent = GameObject::Create("Parent")->transform();
    Pool::ComponentPool<Item> pool(templ, parent);
    Item* a = pool.GetObject("a", true);
    Item* b = pool.GetObject("b", true);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), parent);
    pool.ReturnToPool(a);
    pool.ReturnToPool(b);
    // A second entry for b would let two later GetObject calls hand out the same object.
    pool.ReturnToPool(b);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(pool.GetObject(true), b);
    EXPECT_EQ(pool.GetObject(true), a);
    EXPECT_THROW(Pool::ComponentPool<Item>(nullptr, parent), Base::ArgumentNullException);
}

TEST(ComponentPoolTest, CachedChildrenStartFreeWithTheFirstOnTop) {
    Gamehost host;
    Engine::Transform* parent = GameObject::Create("Parent")->transform();
    parent->gameObject()->AddComponent<Item>(); // the parent's own is left out
    Item* first = GameObject::Create("First", parent)->AddComponent<Item>();
    Item* second = GameObject::Create("Second", parent)->AddComponent<Item>();
    // The third argument takes over the Items already under parent, including first, which also
    // serves as the template.
    Pool::ComponentPool<Item> pool(first, parent, true);
    EXPECT_EQ(pool.FreeCount(), 2u);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool.GetObject(true), first);
    EXPECT_EQ(pool.GetObject(true), second);
}

TEST(ComponentPoolExtendedTest, KeepsHandedOutObjectsInOrderAndReturnsTheTail) {
    Gamehost host;
    Item* templ = GameObject::Create("Template")->AddComponent<Item>();
    Engine::Transform* parent = GameObject::Create("Parent")->transform();
    Pool::ComponentPoolExtended<Item> pool(templ, parent);
    std::vector<Item*> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(pool.GetObject("n" + std::to_string(i), true));
    }
    // The number is how many to keep, not how many to return: n0 and n1 stay handed out, n2 to n4
    // are freed.
    pool.ReturnToPool(2);
    ASSERT_EQ(pool.Active().size(), 2u);
    EXPECT_EQ(pool.Active()[1], made[1]);
    EXPECT_EQ(pool.FreeCount(), 3u);
    EXPECT_FALSE(made[4]->gameObject()->activeSelf());
    // Freed last first, so the last entry of the free list is made[2].
    EXPECT_EQ(pool.GetObject(true), made[2]);
    EXPECT_EQ(made[2]->gameObject()->name(), "n2") << "a reused object keeps its name";
    // Index 1 is already handed out, so that object is answered as it is.
    EXPECT_EQ(pool.GetObject(true, 1), made[1]);
    // Index 3 is just past the three handed out, so one more is taken. It comes off the free list,
    // which drops from two entries to one and is back at two after the return below.
    Item* fresh = pool.GetObject(true, 3);
    EXPECT_EQ(pool.Active().size(), 4u);
    EXPECT_EQ(pool.Active().back(), fresh);
    pool.ReturnToPool(fresh);
    pool.ReturnToPool(fresh);
    EXPECT_EQ(pool.FreeCount(), 2u) << "a second return of the same object is ignored";
}

TEST(ComponentPoolExtendedTest, CachedChildrenStayHandedOutOnlyWhenAskedNotToDisable) {
    const struct {
        bool dontDisable;
        std::size_t active, free;
        bool firstStaysActive;
    } cases[] = {{true, 2, 1, true}, {false, 0, 3, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dontDisable);
        Gamehost host;
        Engine::Transform* parent = GameObject::Create("Parent")->transform();
        parent->gameObject()->AddComponent<Item>(); // the parent's own is left out
        Item* first = GameObject::Create("First", parent)->AddComponent<Item>();
        Item* second = GameObject::Create("Second", parent)->AddComponent<Item>();
        Item* hidden = GameObject::Create("Hidden", parent)->AddComponent<Item>();
        hidden->gameObject()->SetActive(false);
        Pool::ComponentPoolExtended<Item> pool(first, parent, true, c.dontDisable);
        EXPECT_EQ(pool.Active().size(), c.active);
        EXPECT_EQ(pool.FreeCount(), c.free);
        EXPECT_EQ(first->gameObject()->activeSelf(), c.firstStaysActive);
        EXPECT_FALSE(hidden->gameObject()->activeSelf());
        // Without dontDisable the free list keeps child order, so the last child comes out first,
        // while ComponentPool puts the first child on top. With it, hidden is the only free entry.
        if (c.dontDisable) {
            EXPECT_EQ(pool.Active(), (std::vector<Item*>{first, second}));
            EXPECT_EQ(pool.GetObject(true), hidden);
        } else {
            EXPECT_EQ(pool.GetObject(true), hidden) << "the last entry of the free list";
        }
    }
}

} // namespace
} // namespace Corvane::Utils
