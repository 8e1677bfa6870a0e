// The sparkles: the stage loop of a star set, its deactivation, the pools
// of the cell factory and the grouped factory's views, on a driven clock.
#include "economy/ui/views/stars/CellsStarAnimationFactory.h"
#include "economy/ui/views/stars/CellsStarAnimationFactoryGrouped.h"
#include "economy/ui/views/stars/ViewStarsAnimator.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace Corvane::Tallyrun::Boosters::Testing {
namespace {

using Engine::GameObject;

// The handles keep creation order, so a star's index here is the number that Lit reports.
std::vector<Engine::Handle<Engine::Image>> Stars(GameObject* parent, int count) {
    std::vector<Engine::Handle<Engine::Image>> stars;
    for (int i = 0; i < count; ++i) {
        stars.emplace_back(GameObject::Create("Star", parent->transform())->AddComponent<Engine::Image>());
    }
    return stars;
}

// Wires by hand the fields the animator works on. The CanvasGroup sits on a child object, so
// hiding the root leaves the animator's own object active and able to start again.
template <typename T> T* StarSet(GameObject* parent, int count) {
    GameObject* go = GameObject::Create("Sparkle", parent ? parent->transform() : nullptr);
    auto* animator = go->AddComponent<T>();
    GameObject* root = GameObject::Create("Root", go->transform());
    animator->_root = root->AddComponent<Engine::CanvasGroup>();
    animator->_stars = Stars(root, count);
    return animator;
}

ViewStars* View(GameObject* parent, int count) {
    GameObject* go = GameObject::Create("View", parent->transform());
    auto* view = go->AddComponent<ViewStars>();
    GameObject* root = GameObject::Create("Root", go->transform());
    view->Root = root->AddComponent<Engine::CanvasGroup>();
    view->Stars = Stars(root, count);
    return view;
}

// The destructor body runs before the members are destroyed, so the scene is torn down while the
// harness still exists. In GroupedStars the factory is already gone by then, since a derived
// class's members are destroyed first.
class Stars : public ::testing::Test {
protected:
    ~Stars() override { Engine::Object::DestroyImmediate(scene); }
    // Steps frames of 0.02 s, 50 to the second: 0.4 s is 20 frames. Adding 0.5 rounds to the
    // nearest frame, so a product just under a whole number does not lose one.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 50 + 0.5f), 0.02f); }
    // The stars shown in full: opaque and at full size.
    static std::set<int> Lit(const ViewStarsAnimator& set) {
        // A star has to pass both limits, so one caught halfway through a fade or a scale is left
        // out. The 0.99 leaves room for float rounding at the end of a tween.
        std::set<int> lit;
        for (int i = 0; i < static_cast<int>(set._stars.size()); ++i) {
            const Engine::Image* star = set._stars[i].Get();
            if (star->color().a > 0.99f && star->transform()->localScale().x > 0.99f)
                lit.insert(i);
        }
        return lit;
    }

    Engine::HeadlessHarness harness;
    GameObject* scene = GameObject::Create("Scene");
};

TEST_F(Stars, ASixStarSetRunsItsFiveStagesAndStartsAgain) {
    auto* six = StarSet<CellViewStarsAnimatorType6Star>(scene, 6);
    six->ActivateStarsAnimation(0.3f, 3, 2.5f);
    EXPECT_EQ(Lit(*six), (std::set<int>{0, 1}));
    // The extra 0.35 s moves each reading just past a change of stage, when the new stars are
    // fully lit. The first reading, about 3.35 s in, finds star 2; the fifth finds the opening
    // pair again, and the sixth finds star 2, which shows that the loop wraps.
    Seconds(0.35f);
    const std::vector<std::set<int>> stages{{2}, {3}, {4}, {5}, {0, 1}, {2}};
    for (const std::set<int>& expected : stages) {
        Seconds(3);
        EXPECT_EQ(Lit(*six), expected);
    }
}

TEST_F(Stars, DeactivatedMidStageItResetsAndHidesAndStartsAgainFromStageOne) {
    auto* six = StarSet<CellViewStarsAnimatorType6Star>(scene, 6);
    six->ActivateStarsAnimation(0.3f, 3, 2.5f);
    // Five seconds in is the middle of the second stage, so the deactivation has a running tween
    // to stop.
    Seconds(3.5f + 1.5f);
    const Engine::Tween fade = six->DeactivateStarsAnimation(0.3f);
    EXPECT_FLOAT_EQ(fade.Duration(), 0.3f);
    Seconds(0.4f);
    EXPECT_FALSE(six->_root->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(six->_root->alpha(), 0);
    // Lit reads the stars' own colour and scale, not the group's alpha, so the reset can be seen
    // while the root is hidden.
    EXPECT_EQ(Lit(*six), (std::set<int>{0, 1}));
    EXPECT_FALSE(six->CurrentTween().IsActive());
    Seconds(3);
    EXPECT_EQ(Lit(*six), (std::set<int>{0, 1})) << "nothing runs while inactive";
    six->ActivateStarsAnimation(0.3f, 3, 2.5f);
    EXPECT_TRUE(six->_root->gameObject()->activeSelf());
    // Star 2 is what the first stage ends on; the second stage would end on star 3, so this tells
    // a fresh start from a resumed one.
    Seconds(3.35f);
    EXPECT_EQ(Lit(*six), (std::set<int>{2})) << "stage 1 again";
}

TEST_F(Stars, ASparkleFromTheLeftPoolGoesBackToIt) {
    StarTemplates templates;
    templates.Animators = {
        StarSet<CellViewStarsAnimatorType1Star>(scene, 1), StarSet<CellViewStarsAnimatorType1Star>(scene, 1),
        StarSet<CellViewStarsAnimatorType2Star>(scene, 2), StarSet<CellViewStarsAnimatorType6Star>(scene, 6)};
    // The factory asks this picker for a shape, and the capture by reference lets the test change
    // the answer between calls: 2 draws from LeftPool1, 4 from Pool6.
    int shape = 2;
    CellsStarAnimationFactory factory(templates, scene->transform(), [&shape] { return shape; });
    Engine::RectTransform* cell = GameObject::Create("Cell", scene->transform())->rectTransform();
    cell->SetPosition({40, 50, 0});
    ViewStarsAnimator* left = factory.GetStarAnimation(cell);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->gameObject()->rectTransform()->position(), cell->position());
    // The sparkle becomes a sibling of the cell, not its child, so its position has to be set to
    // the cell's.
    EXPECT_EQ(left->transform()->parent(), cell->parent());
    EXPECT_EQ(factory.Pool(AnimationType::LeftPool1).ActiveCount(), 1);
    shape = 4;
    ViewStarsAnimator* six = factory.GetStarAnimation(cell);
    EXPECT_EQ(factory.Pool(AnimationType::Pool6).ActiveCount(), 1);
    // The picker already answers 4 here, and both one-star pools hold the same animator type, so
    // neither can tell where this sparkle belongs. The factory has to go by the pool it was taken
    // from.
    factory.ReleaseAnimation(left, true);
    EXPECT_EQ(factory.Pool(AnimationType::LeftPool1).PooledCount(), 1);
    EXPECT_EQ(factory.Pool(AnimationType::RightPool1).PooledCount(), 0);
    // Pooling it twice would let one sparkle be handed to two cells.
    factory.ReleaseAnimation(left, true);
    EXPECT_EQ(factory.Pool(AnimationType::LeftPool1).PooledCount(), 1)
        << "a second release is only forgotten";
    factory.ReleaseAnimation(six, false);
    EXPECT_EQ(factory.Pool(AnimationType::Pool6).PooledCount(), 1);
}

// Six reservations get the shapes 1, 2, 3, 4, 1, 2, so the two one-star groups hold two views each
// and the other two groups one each.
class GroupedStars : public Stars {
protected:
    GroupedStars()
        : factory({View(scene, 1), View(scene, 1), View(scene, 2), View(scene, 6)}, scene->transform(),
                  [this] { return next++ % 4 + 1; }) {
        for (int i = 0; i < 6; ++i) {
            cells.push_back(GameObject::Create("Cell", scene->transform())->rectTransform());
            cells.back()->SetPosition({static_cast<float>(i * 50), 0, 0});
            factory.ReserveStarAnimation(cells.back());
        }
    }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& view : factory.CreatedViews())
            shown.push_back(view->gameObject()->activeSelf());
        return shown;
    }

    // Members are initialised in declaration order, so next and cells must stay above the factory,
    // whose picker reads next.
    int next = 0;
    std::vector<Engine::RectTransform*> cells;
    CellsStarAnimationFactoryGrouped factory;
};

TEST_F(GroupedStars, OnlyTheViewsOfTheGivenPositionsShow) {
    // Both ends are included: views 2, 3 and 4 show, and view 5 is hidden.
    factory.CheckIfInsideScroll(2, 4);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, true, true, false}));
}

// Shapes cycle 1, 2, 3, 4: views 0 and 4 lean right, one star each.
TEST_F(GroupedStars, AGroupMovesEveryViewOfItsShapeTogether) {
    const ViewStarsAnimatorGroup& right = factory.Group(AnimationType::RightPool1);
    // An ASSERT, because the lambda below indexes views 0 and 1 and a shorter list would be read
    // past its end.
    ASSERT_EQ(right.Views().size(), 2u);
    factory.ActivateStarsAnimation();
    const auto star = [&](int view) { return right.Views()[view]->Stars[0].Get(); };
    EXPECT_FLOAT_EQ(star(0)->color().a, 1);
    // Halfway through the first stage the scale is in motion, so equal values mean the two views
    // move in step and not merely that both are at rest.
    Seconds(0.35f + 1.5f);
    EXPECT_LT(star(0)->transform()->localScale().x, 0.99f) << "stage 1 hides it";
    EXPECT_EQ(star(0)->transform()->localScale(), star(1)->transform()->localScale());
    EXPECT_EQ(star(0)->color(), star(1)->color());
    // This brings the clock to about 4.95 s, the middle of the second stage.
    Seconds(1.6f + 1.5f);
    EXPECT_TRUE(star(1)->gameObject()->activeSelf()) << "stage 2 shows it again";
    EXPECT_GT(star(1)->transform()->localScale().x, 0.01f);
    EXPECT_EQ(star(0)->transform()->localScale(), star(1)->transform()->localScale());
}

TEST_F(GroupedStars, DeactivatingReleasesEverythingAfterTheLongestFade) {
    factory.ActivateStarsAnimation();
    Seconds(1);
    factory.DeactivateAnimation();
    // At 0.2 s the fades are still running and nothing may be released yet; by 0.4 s all six views
    // must be gone from the factory and from their groups.
    Seconds(0.2f);
    EXPECT_EQ(factory.ActiveCount(), 6);
    EXPECT_EQ(factory.CreatedViews().size(), 6u);
    Seconds(0.2f);
    EXPECT_EQ(factory.ActiveCount(), 0);
    EXPECT_TRUE(factory.CreatedViews().empty());
    EXPECT_TRUE(factory.Group(AnimationType::Pool2).Views().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Boosters::Testing
