// The gifts' flight to the prize rows on the driven clock.

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/TournamentsFlyGiftAnimation.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Engine::GameObject;
using UI::LeaderboardPlayerEntryGift;
using UI::TournamentsFlyGiftAnimationItem;

// Drives gift flights through time in steps of a hundredth of a second and reads positions, orders
// and alphas in between. The fixture builds a canvas, a start point low on it and a factory for
// the flying items; Gifts then places the targets that CreateFlyAnimation hides and flies to. A
// test makes its gifts, starts the flight and moves the clock with At, whose steps add up, so a
// check depends on the At calls before it. Items stand lowest place first while gifts stand first
// place first, and ItemFor translates between the two orders.
class FlyGiftTest : public ::testing::Test {
protected:
    FlyGiftTest() : Harness(Engine::DeviceProfile::ForWindow(400, 800, 160)) {
        Canvas = GameObject::Create("Canvas");
        Canvas->AddComponent<Engine::Canvas>();
        GameObject* start = GameObject::Create("Fly", Canvas->transform());
        start->rectTransform()->SetAnchoredPosition({0, -300});
        Fly = start->AddComponent<UI::TournamentsFlyGiftAnimation>();
        // The flight calls this factory for the items it needs, so the item is assembled here: the
        // parts are gathered first and handed over by Setup before the item is returned. The child
        // must keep the name "Shadow", since the test below looks it up by that name.
        Fly->Setup([](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("Item", parent);
            go->rectTransform()->SetSizeDelta({40, 40});
            go->AddComponent<Engine::Canvas>();
            go->AddComponent<Engine::Image>();
            TournamentsFlyGiftAnimationItem::Parts parts;
            parts.Group = go->AddComponent<Engine::CanvasGroup>();
            parts.Shadow = GameObject::Create("Shadow", go->transform());
            auto* item = go->AddComponent<TournamentsFlyGiftAnimationItem>();
            item->Setup(parts);
            return item;
        });
        Harness.Step();
    }
    std::vector<LeaderboardPlayerEntryGift*> Gifts(int count) {
        std::vector<LeaderboardPlayerEntryGift*> gifts;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("Gift" + std::to_string(i), Canvas->transform());
            go->rectTransform()->SetSizeDelta({34, 34});
            // Index 0 is the first place and stands highest: three gifts get y 300, 240 and 180.
            // Different heights give each item its own landing point, so a mix-up of places shows
            // in the final positions.
            go->rectTransform()->SetAnchoredPosition({120, 300 - 60.0f * i});
            LeaderboardPlayerEntryGift::Parts parts;
            parts.Group = go->AddComponent<Engine::CanvasGroup>();
            auto* gift = go->AddComponent<LeaderboardPlayerEntryGift>();
            gift->Setup(parts);
            gifts.push_back(gift);
        }
        return gifts;
    }
    // The item bound for place `place` (items are made lowest place first).
    TournamentsFlyGiftAnimationItem* ItemFor(int place, int count) const {
        // With three gifts, place 0 is item 2 and place 2 is item 0. The count must be that of the
        // gifts the flight was created with, and the items must still exist.
        return Fly->Items()[static_cast<std::size_t>(count - 1 - place)].Get();
    }
    // Adding a half before the cast rounds to the nearest step, so a product a hair under a whole
    // number loses no step: 0.58 comes to 58 steps of 0.01 s.
    void At(float seconds) { Harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // Declared first, so the harness stands before the constructor body creates any game object.
    Engine::HeadlessHarness Harness;
    GameObject* Canvas;
    UI::TournamentsFlyGiftAnimation* Fly;
};

TEST_F(FlyGiftTest, ThreeGiftsLeaveInTurnAndLandTogether) {
    auto gifts = Gifts(3);
    auto sequence = Fly->CreateFlyAnimation(gifts, 10);
    ASSERT_EQ(Fly->Items().size(), 3u);
    for (int place = 0; place < 3; ++place) {
        const auto* item = ItemFor(place, 3);
        EXPECT_EQ(item->SortingOrder(), 10 + place) << place;
        EXPECT_EQ(item->Rt()->Find("Shadow")->gameObject()->activeSelf(), place == 2)
            << "only the lowest place's";
        EXPECT_FLOAT_EQ(gifts[static_cast<std::size_t>(place)]->GetComponent<Engine::CanvasGroup>()->alpha(),
                        0)
            << "hidden until its item lands";
    }
    // Read before the clock moves. One start serves all three items, since they leave from the
    // same point, and an item still waiting keeps exactly these coordinates.
    const Engine::Vector3 start = ItemFor(0, 3)->Rt()->position();
    auto moved = [&](int place) {
        const auto p = ItemFor(place, 3)->Rt()->position();
        return p.x != start.x || p.y != start.y;
    };
    At(0.32f);
    EXPECT_TRUE(moved(2)) << "the lowest place's leaves at 0.3 s";
    EXPECT_FALSE(moved(1));
    At(0.1f); // 0.42
    EXPECT_TRUE(moved(1)) << "the next at 0.4 s";
    EXPECT_FALSE(moved(0));
    At(0.1f); // 0.52
    EXPECT_TRUE(moved(0)) << "the first place's at 0.5 s";
    At(0.16f); // 0.68
    // At 0.68 s the gifts are still hidden; the next step crosses 0.7 s, where they begin to
    // appear while the items are in the air.
    EXPECT_FLOAT_EQ(gifts[0]->GetComponent<Engine::CanvasGroup>()->alpha(), 0);
    At(0.08f); // 0.76
    for (int place = 0; place < 3; ++place) {
        EXPECT_GT(gifts[static_cast<std::size_t>(place)]->GetComponent<Engine::CanvasGroup>()->alpha(), 0)
            << "appearing from 0.7 s: " << place;
        EXPECT_GT(ItemFor(place, 3)->CanvasGroup()->alpha(), 0) << "still in flight: " << place;
    }
    At(0.06f); // 0.82: landed together, faded out
    for (int place = 0; place < 3; ++place) {
        EXPECT_NEAR(ItemFor(place, 3)->CanvasGroup()->alpha(), 0, 1e-3) << place;
        const auto at = ItemFor(place, 3)->Rt()->position();
        const auto gift = gifts[static_cast<std::size_t>(place)]->GetGiftPosition();
        EXPECT_NEAR(at.x, gift.x, 0.5f) << place;
        EXPECT_NEAR(at.y, gift.y, 0.5f) << place;
    }
    // The items go with the sequence's end, once the gifts have appeared.
    At(0.2f); // 1.02
    EXPECT_TRUE(Fly->Items().empty());
    EXPECT_FALSE(sequence.IsActive());
    for (int place = 0; place < 3; ++place) {
        EXPECT_NEAR(gifts[static_cast<std::size_t>(place)]->GetComponent<Engine::CanvasGroup>()->alpha(), 1,
                    1e-3);
    }
    // The scale is read at 1.12 s, a tenth of a second after the alpha.
    At(0.1f);
    EXPECT_NEAR(gifts[1]->rectTransform()->localScale().x, 1, 1e-3);
}

TEST_F(FlyGiftTest, OneGiftLandsAtSixTenthsAndNoneMakesAnEmptySequence) {
    auto gifts = Gifts(1);
    auto sequence = Fly->CreateFlyAnimation(gifts, 0);
    At(0.58f);
    ASSERT_EQ(Fly->Items().size(), 1u);
    EXPECT_GT(ItemFor(0, 1)->CanvasGroup()->alpha(), 0);
    At(0.04f); // 0.62: landed
    EXPECT_NEAR(ItemFor(0, 1)->CanvasGroup()->alpha(), 0, 1e-3);
    At(0.2f);
    EXPECT_TRUE(Fly->Items().empty());
    EXPECT_FALSE(sequence.IsActive());
    // An empty list is a valid input: the sequence has no length and no item is made.
    auto none = Fly->CreateFlyAnimation({}, 0);
    EXPECT_NEAR(none.Duration(), 0, 1e-6);
    EXPECT_TRUE(Fly->Items().empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
