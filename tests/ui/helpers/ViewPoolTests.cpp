/*
 * Checks that view pools hand out, take back and destroy copies of a template correctly. The
 * fixture makes a parent and an inactive template; tests take copies, release them and compare the
 * two counts, active for copies handed out and pooled for those waiting. Released copies are
 * reused last in, first out. The pool with memory wraps a plain pool and also remembers what it
 * handed out, so that it can release everything at once.
 */
#include "ScreensTestSupport.h"
#include "base/Exceptions.h"
#include "engine/Behaviour.h"
#include "engine/TemplateRegistry.h"
#include "ui/helpers/ViewPool.h"
#include "ui/helpers/ViewPoolWithMemory.h"

#include <memory>

namespace {

using namespace Corvane;
using Tallyrun::UI::ViewPool;
using Tallyrun::UI::ViewPoolWithMemory;

// A pooled view with one copied field, so copies can be told apart from
// fresh objects.
class CellView : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CellView>& d) {
        // Digit has to be listed here for a copy to carry the template's 7 instead of the default
        // 0.
        d.Base<Engine::Behaviour>().Field(&CellView::Digit);
    }
    int Digit = 0;
};

class ViewPools : public Tallyrun::Testing::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        // The template is made outside the board, so the board's children are only what a test or
        // its pool puts there.
        parent = Node("Board")->transform();
        Engine::GameObject* prototype = Node("Cell");
        prototype->SetActive(false);
        cell = prototype->AddComponent<CellView>();
        cell->Digit = 7;
    }

    Engine::Transform* parent = nullptr;
    CellView* cell = nullptr;
};

TEST_F(ViewPools, ATakeAfterAReleaseHandsOutTheSameCopyActivated) {
    ViewPool<CellView> pool(cell, parent, 4);
    CellView* first = pool.GetOrCreateView(false);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, cell);
    EXPECT_EQ(first->Digit, 7);
    EXPECT_EQ(first->transform()->parent(), parent);
    // A new copy keeps the template's active state.
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool.ActiveCount(), 1);

    pool.ReleaseView(first, false);
    EXPECT_EQ(pool.ActiveCount(), 0);
    EXPECT_EQ(pool.PooledCount(), 1);

    CellView* second = pool.GetOrCreateView(false);
    // The pooled copy is handed out again and switched on, unlike the brand-new copy above, which
    // is inactive because its template is. Callers can't rely on a new view being active.
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(pool.PooledCount(), 0);
}

TEST_F(ViewPools, TheLastReleasedIsTakenFirstAndCanBeMovedOnTop) {
    ViewPool<CellView> pool(cell, parent, 4);
    CellView* a = pool.GetOrCreateView(false);
    CellView* b = pool.GetOrCreateView(false);
    // Added after both copies, so it is the last sibling. Only the take with true then moves its
    // copy past it, from index 0 to index 2 of three children.
    Node("Overlay", parent);
    pool.ReleaseView(a, false);
    pool.ReleaseView(b, false);
    EXPECT_EQ(pool.GetOrCreateView(false), b);
    CellView* again = pool.GetOrCreateView(true);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->transform()->GetSiblingIndex(), parent->childCount() - 1);
}

TEST_F(ViewPools, AReleaseWithResetParentReturnsTheCopyUnderThePoolsParent) {
    ViewPool<CellView> pool(cell, parent, 1);
    CellView* view = pool.GetOrCreateView(false);
    Engine::Transform* elsewhere = Node("Flying")->transform();
    view->transform()->SetParent(elsewhere, false);
    pool.ReleaseView(view, false);
    EXPECT_EQ(view->transform()->parent(), elsewhere);
    // Takes the only pooled copy back out, so that the next release is again of a handed-out view.
    // The first release had left it under its other parent.
    pool.GetOrCreateView(false);
    pool.ReleaseView(view, true);
    EXPECT_EQ(view->transform()->parent(), parent);
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(ViewPools, ACopyDestroyedOutsideThePoolFailsOnceThenAFreshCopyIsMade) {
    ViewPool<CellView> pool(cell, parent, 2);
    CellView* view = pool.GetOrCreateView(false);
    pool.ReleaseView(view, false);
    Engine::Object::DestroyImmediate(view->gameObject());
    try {
        pool.GetOrCreateView(false);
        // FAIL records the failure and returns from the test without throwing, so the catch below
        // can't swallow it.
        FAIL() << "a destroyed copy was handed out";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "View was destroyed outside of pool!");
    }
    // The failed take has already removed the dead entry and counted nothing as active, so the
    // next take finds an empty pool and makes a new copy.
    EXPECT_EQ(pool.PooledCount(), 0);
    EXPECT_EQ(pool.ActiveCount(), 0);
    CellView* fresh = pool.GetOrCreateView(false);
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(pool.ActiveCount(), 1);
}

TEST_F(ViewPools, RemovePooledViewDestroysOnlyALivePooledCopy) {
    ViewPool<CellView> pool(cell, parent, 2);
    // On an empty pool this does nothing.
    pool.RemovePooledView();
    EXPECT_EQ(pool.PooledCount(), 0);

    CellView* a = pool.GetOrCreateView(false);
    CellView* b = pool.GetOrCreateView(false);
    pool.ReleaseView(a, false);
    pool.ReleaseView(b, false);
    // The handle turns false once its view is destroyed, so it can be tested after the removal,
    // when the bare pointer b must not be used.
    Engine::Handle<CellView> liveB(b);
    pool.RemovePooledView();
    EXPECT_EQ(pool.PooledCount(), 1);
    EXPECT_FALSE(liveB);

    // A dead last entry stays where it is.
    Engine::Object::DestroyImmediate(a->gameObject());
    pool.RemovePooledView();
    EXPECT_EQ(pool.PooledCount(), 1);
}

TEST_F(ViewPools, DisposeDestroysPooledCopiesAndLeavesHandedOutOnes) {
    ViewPool<CellView> pool(cell, parent, 2);
    CellView* out = pool.GetOrCreateView(false);
    Engine::Handle<CellView> pooled(pool.GetOrCreateView(false));
    pool.ReleaseView(pooled.Get(), false);
    // Ownership ends with the hand-out: the pool destroys what it holds, while a view still out
    // remains alive and counted as active. Whoever took it has to destroy it.
    pool.Dispose();
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(out->IsDestroyed());
    EXPECT_EQ(pool.PooledCount(), 0);
    EXPECT_EQ(pool.ActiveCount(), 1);
}

TEST_F(ViewPools, ANullTemplateIsAnArgumentErrorNamingTemplate) {
    try {
        // The cast gives the null the type of a direct template. The second block takes the other
        // way in, an empty template reference, and must fail with the same parameter name.
        ViewPool<CellView> pool(static_cast<CellView*>(nullptr), parent, 1);
        FAIL() << "a pool without a template was made";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "template");
    }
    try {
        ViewPool<CellView> pool(Engine::TemplateReference(), {}, parent, 1);
        FAIL() << "a pool without a template was made";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "template");
    }
}

TEST_F(ViewPools, CopiesCanComeFromARegisteredTemplate) {
    // The factory builds the view under the transform it is given and returns the root. Its Digit
    // of 3 differs from the fixture's 7, which shows that the copy came from here.
    Engine::TemplateRegistry::Register<CellView>("PooledCell", [](Engine::Transform* p) {
        Engine::GameObject* root = Engine::GameObject::Create("PooledCell", p);
        root->AddComponent<CellView>()->Digit = 3;
        return root;
    });
    ViewPool<CellView> pool(Engine::TemplateReference::ByName("PooledCell"), {}, parent, 2);
    CellView* view = pool.GetOrCreateView(false);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Digit, 3);
    EXPECT_EQ(view->transform()->parent(), parent);
    pool.ReleaseView(view, false);
    EXPECT_EQ(pool.GetOrCreateView(false), view);
}

TEST_F(ViewPools, MemoryReleasesEveryCopyItHandedOutAtOnce) {
    ViewPoolWithMemory<CellView> pool(cell, parent, 4);
    CellView* a = pool.GetOrCreateView(false);
    CellView* b = pool.GetOrCreateView(false);
    CellView* c = pool.GetOrCreateView(false);
    pool.ReleaseAll(false);
    EXPECT_EQ(pool.PooledCount(), 3);
    EXPECT_EQ(pool.ActiveCount(), 0);
    // Released in the order handed out, so the last one comes back first.
    EXPECT_EQ(pool.GetOrCreateView(false), c);
    EXPECT_EQ(pool.GetOrCreateView(false), b);
    EXPECT_EQ(pool.GetOrCreateView(false), a);
    // A single release also has to drop b from the memory; otherwise the ReleaseAll that follows
    // would release it a second time. It adds only c and a, which brings the pool from 1 to 3.
    pool.ReleaseView(b, false);
    EXPECT_EQ(pool.PooledCount(), 1);
    pool.ReleaseAll(false);
    EXPECT_EQ(pool.PooledCount(), 3);
    // Forgotten: a second ReleaseAll pools nothing twice.
    pool.ReleaseAll(false);
    EXPECT_EQ(pool.PooledCount(), 3);
}

TEST_F(ViewPools, MemoryOnlyHidesACopyItNeverHandedOut) {
    auto inner = std::make_shared<ViewPool<CellView>>(cell, parent, 2);
    ViewPoolWithMemory<CellView> pool(inner, inner);
    // Taken straight from the inner pool, so the wrapper doesn't know it. It is switched on by
    // hand because a new copy starts inactive and the hiding would not show.
    CellView* foreign = inner->GetOrCreateView(false);
    foreign->gameObject()->SetActive(true);
    pool.ReleaseView(foreign, false);
    EXPECT_FALSE(foreign->gameObject()->activeSelf());
    EXPECT_EQ(pool.PooledCount(), 0);
    // The view is hidden but not pooled, so the inner pool still counts it as handed out.
    EXPECT_EQ(pool.ActiveCount(), 1);

    pool.GetOrCreateView(false);
    pool.Dispose();
    EXPECT_EQ(inner->PooledCount(), 0);
}

} // namespace
