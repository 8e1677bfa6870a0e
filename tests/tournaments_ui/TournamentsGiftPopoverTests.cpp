// A prize gift's popover on the driven clock: its timeline, its width with
// and without a medal, and the close catcher's one click through.

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/ui/Button.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGift.h"
#include "tournaments/ui/leaderboard/LeaderboardPlayerEntryGiftPopover.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using UI::LeaderboardPlayerEntryGift;
using UI::LeaderboardPlayerEntryGiftPopover;

RectTransform* Rect(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at = {}) {
    auto* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

Engine::Button* ButtonAt(const char* name, Engine::Transform* parent, Engine::Vector2 at,
                         std::vector<std::string>& log) {
    auto* rect = Rect(name, parent, {60, 40}, at);
    rect->gameObject()->AddComponent<Engine::Image>();
    auto* button = rect->gameObject()->AddComponent<Engine::Button>();
    button->onClick().Subscribe([&log, name] { log.emplace_back(name); }).Detach();
    return button;
}

// Two gifts on a 400 by 400 screen, each with a popover over a close catcher
// that spans the screen; a 64-unit avatar and a 48-unit medal.
class GiftPopoverTest : public ::testing::Test {
protected:
    GiftPopoverTest() : Harness(Engine::DeviceProfile::ForWindow(400, 400, 160)) {
        Canvas = GameObject::Create("Canvas");
        Canvas->AddComponent<Engine::Canvas>();
        for (int i = 0; i < 2; ++i) {
            Gifts.push_back(MakeGift(i == 0 ? "GiftA" : "GiftB", {-100.0f + 200.0f * i, -100}));
        }
        for (auto* gift : Gifts) {
            gift->Initialize([this] {
                for (auto* each : Gifts) {
                    each->HidePopover();
                }
            });
            gift->SetState(true);
        }
        Harness.Step();
    }
    LeaderboardPlayerEntryGift* MakeGift(const char* name, Engine::Vector2 at) {
        auto* rect = Rect(name, Canvas->transform(), {34, 34}, at);
        rect->gameObject()->AddComponent<Engine::Image>();
        LeaderboardPlayerEntryGift::Parts parts;
        parts.Button = rect->gameObject()->AddComponent<Engine::Button>();
        parts.Group = rect->gameObject()->AddComponent<Engine::CanvasGroup>();
        auto* popover = Rect("Popover", rect, {88, 88});
        popover->gameObject()->AddComponent<Engine::Canvas>()->SetOverrideSorting(true);
        LeaderboardPlayerEntryGiftPopover::Parts inner;
        inner.Rect = popover;
        inner.Group = popover->gameObject()->AddComponent<Engine::CanvasGroup>();
        inner.Group->SetAlpha(0);
        auto* catcher = Rect("CloseCatcher", popover, {2000, 2000});
        catcher->gameObject()->AddComponent<Engine::Image>()->SetColor(Engine::Color(0, 0, 0, 0.01f));
        inner.CloseButton =
            catcher->gameObject()->AddComponent<UI::LeaderboardPlayerEntryGiftPopoverCloseButton>();
        inner.Arrow = Rect("Arrow", popover, {14, 8});
        inner.Avatar = Rect("Avatar", popover, {64, 64});
        inner.Medal = Rect("Medal", popover, {48, 48});
        auto* view = popover->gameObject()->AddComponent<LeaderboardPlayerEntryGiftPopover>();
        view->Setup(inner);
        popover->gameObject()->SetActive(false);
        parts.Popover = view;
        auto* gift = rect->gameObject()->AddComponent<LeaderboardPlayerEntryGift>();
        gift->Setup(parts);
        return gift;
    }
    bool Open(int gift) const {
        return Gifts[static_cast<std::size_t>(gift)]->Popover()->gameObject()->activeSelf();
    }
    RectTransform* PopoverRect(int gift) const {
        return Gifts[static_cast<std::size_t>(gift)]->Popover()->rectTransform();
    }
    float Alpha(int gift) const {
        return Gifts[static_cast<std::size_t>(gift)]->Popover()->GetComponent<Engine::CanvasGroup>()->alpha();
    }
    // Screen point of a canvas position (the canvas is centred).
    static Engine::Vector2 Screen(Engine::Vector2 at) { return {200 + at.x, 200 + at.y}; }

    Engine::HeadlessHarness Harness;
    GameObject* Canvas;
    std::vector<LeaderboardPlayerEntryGift*> Gifts;
};

TEST_F(GiftPopoverTest, ThePopoverShowsForFiveSecondsThenSinksAndFades) {
    Gifts[0]->SetMedalId(0);
    Harness.Tap(Screen({-100, -100}));
    ASSERT_TRUE(Open(0));
    Harness.Step(18); // 0.3 s in
    EXPECT_NEAR(Alpha(0), 1, 1e-3);
    EXPECT_NEAR(PopoverRect(0)->anchoredPosition().y, 64.1f, 1e-2);
    Harness.Step(5 * 60 - 6); // just before 5.3 s
    EXPECT_NEAR(Alpha(0), 1, 1e-3) << "still fully shown";
    Harness.Step(12); // past 5.3 s: fading
    EXPECT_LT(Alpha(0), 1);
    EXPECT_TRUE(Open(0));
    Harness.Step(18);
    EXPECT_FALSE(Open(0)) << "gone 0.3 s later";
    EXPECT_NEAR(PopoverRect(0)->anchoredPosition().y, 64.1f - 8, 1e-2) << "8 units down";
}

TEST_F(GiftPopoverTest, TheWidthMakesRoomForTheMedal) {
    const struct {
        std::uint32_t Medal;
        float Width;
        float X;
        bool MedalShown;
    } cases[] = {{0, 64 + 24, 0, false}, {7, 64 + 12 + 48 + 30, -33.8f, true}};
    for (const auto& c : cases) {
        Gifts[0]->SetMedalId(c.Medal);
        Gifts[0]->ShowPopover();
        EXPECT_FLOAT_EQ(PopoverRect(0)->sizeDelta().x, c.Width) << c.Medal;
        EXPECT_FLOAT_EQ(PopoverRect(0)->anchoredPosition().x, c.X) << c.Medal;
        EXPECT_EQ(Gifts[0]->Popover()->rectTransform()->Find("Medal")->gameObject()->activeSelf(),
                  c.MedalShown);
        Gifts[0]->Popover()->Hide(false);
    }
}

TEST_F(GiftPopoverTest, ATapThroughTheCatcherClosesThePopoverAndPressesTheTopControlOnce) {
    std::vector<std::string> pressed;
    // Two buttons stacked under the finger, and the modal's close button.
    ButtonAt("Lower", Canvas->transform(), {0, 120}, pressed);
    ButtonAt("Upper", Canvas->transform(), {0, 120}, pressed);
    auto* modalClose = ButtonAt("ModalClose", Canvas->transform(), {150, 150}, pressed);
    modalClose->gameObject()->AddComponent<UI::TournamentsLeaderboardsModalWindowCloseButtonTag>();
    Harness.Step();

    Gifts[0]->ShowPopover();
    Harness.Step(20);
    Harness.Tap(Screen({0, 120}));
    EXPECT_EQ(pressed, std::vector<std::string>{"Upper"}) << "one click, on the topmost";
    Harness.Step(20);
    EXPECT_FALSE(Open(0));

    Gifts[0]->ShowPopover();
    Harness.Step(20);
    Harness.Tap(Screen({150, 150}));
    EXPECT_EQ(pressed, std::vector<std::string>{"Upper"})
        << "the modal's close button only closes the popover";
    Harness.Step(20);
    EXPECT_FALSE(Open(0));

    // A second gift's tap closes the first popover and opens its own.
    Gifts[0]->ShowPopover();
    Harness.Step(20);
    Harness.Tap(Screen({100, -100}));
    Harness.Step(20);
    EXPECT_FALSE(Open(0));
    EXPECT_TRUE(Open(1));
}

TEST_F(GiftPopoverTest, AnImmediateHideStopsTheShowSoNoLateHideReplays) {
    Gifts[0]->ShowPopover();
    Harness.Step(10);
    Gifts[0]->SetState(true); // hides at once
    EXPECT_FALSE(Open(0));
    Harness.Step(6 * 60);
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(Gifts[0]
                     ->Popover()
                     ->rectTransform()
                     ->Find("CloseCatcher")
                     ->GetComponent<UI::LeaderboardPlayerEntryGiftPopoverCloseButton>()
                     ->Armed());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
