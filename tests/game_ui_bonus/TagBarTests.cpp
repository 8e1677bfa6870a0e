/*
 * Drives the tag bar and the tooltip of its tags on a small canvas with a hand-stepped clock.
 * Setup puts the bar in a known state; AddNewTag, HideTags and HideAllTags then animate from it,
 * so visible tags are read after a run has ended. The slots change places in their list while
 * keeping their names, which is how the tests follow a moved slot. Tooltip tests add a tap and
 * measure its three seconds in real time.
 */
#include "BonusFixture.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GraphicRaycaster.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/Time.h"
#include "engine/core/ScreenUtils.h"
#include "engine/text/TextComponent.h"
#include "fakes/FixedDeviceType.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/bonus/BonusModificatorTagTooltipView.h"
#include "game_ui/window/bonus/BonusModificatorTagView.h"

#include <gtest/gtest.h>
#include <optional>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {
namespace {

// The variant picks the amount: 0 shows as +30, 1 as +60, 2 as +90 and 3 as +180.
BonusModificatorData Coins(std::int32_t variant, bool permanent = false) {
    return MakeBonus(BonusModificatorType::Coins, variant, permanent, true, true);
}
// Variant 0 shows as +1 and variant 1 as +2.
BonusModificatorData Hint(std::int32_t variant, bool permanent = false) {
    return MakeBonus(BonusModificatorType::ExtraHint, variant, permanent, true, true);
}

// A bar on a canvas, bound to the fixture's catalog, on a driven clock.
class TagBar : public ::testing::Test {
protected:
    void SetUp() override {
        visuals.TagIconCoins = Icons(1)[0];
        visuals.TagIconExtraHint = Icons(1)[0];
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::GraphicRaycaster>();
        canvas->rectTransform()->SetSizeDelta({375, 667});
        bar = BuildBonusModificatorTagContainerView(canvas->transform());
        bar->Bind(visuals, std::make_shared<BonusModificatorCatalog>(Catalog()), *l10n.operator->(),
                  [this] { return commonTags; });
        l10n->SetText("FreeCoins", "Coins for you");
        Run(0.02f);
    }
    // The time scale and the device detector are set through static calls and outlive the fixture,
    // so they are put back here, or a paused clock would reach the next test.
    void TearDown() override {
        Engine::Object::DestroyImmediate(canvas);
        Engine::Time::SetTimeScale(1);
        Utils::ScreenUtils::SetDeviceTypeDetector(nullptr);
    }
    void Run(float seconds) { harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // The shown tags' amounts in layout order, left to right.
    std::vector<std::string> ShownTexts() const {
        // A tag counts when it is active, fully faded in and not parented to the swap slot, so let
        // the animation end first. Sorting by world x is needed because the list order changes as
        // slots move.
        std::vector<std::pair<float, std::string>> shown;
        for (BonusModificatorTagView* tag : bar->_bonusModificatorTags) {
            if (tag->gameObject()->activeInHierarchy() && tag->_canvasGroup->alpha() > 0.99f &&
                tag->transform()->parent() != bar->_swapTagRectTransform) {
                shown.emplace_back(tag->transform()->position().x, tag->_text->text());
            }
        }
        std::ranges::sort(shown);
        std::vector<std::string> texts;
        for (auto& [x, text] : shown) {
            texts.push_back(text);
        }
        return texts;
    }
    float CounterWidth() const { return bar->_textPosRectTransform->sizeDelta().x; }
    std::string Counter() const { return bar->_tagCountText->text(); }
    // Gives a slot's present place in the list, or -1 for an unknown name. AddNewTag reorders the
    // list, so the index tells where the slot went.
    int SlotIndex(const char* name) const {
        for (std::size_t i = 0; i < bar->_tagPosRectTransforms.size(); ++i) {
            if (bar->_tagPosRectTransforms[i]->gameObject()->name() == name) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization l10n;
    BonusModificatorVisuals visuals;
    bool commonTags = true;
    Engine::GameObject* canvas = nullptr;
    BonusModificatorTagContainerView* bar = nullptr;
};

TEST_F(TagBar, CounterWidthFollowsTheHiddenCount) {
    // Four counted bonuses: three tags and "+1" in the one-digit slot.
    bar->Setup({Coins(0), Coins(1), Coins(2)}, 4);
    EXPECT_EQ(Counter(), "+1");
    EXPECT_FLOAT_EQ(CounterWidth(), BonusModificatorTagContainerView::CountText1DigitsWidth);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+30", "+60", "+90"}));
    // Thirteen: "+10" in the two-digit one.
    bar->Setup({}, 13);
    // The counter depends on the count passed in, not on the list: with no tags at all, 13 less
    // the three slots gives 10.
    EXPECT_EQ(Counter(), "+10");
    EXPECT_FLOAT_EQ(CounterWidth(), BonusModificatorTagContainerView::CountText2DigitsWidth);
    // Three or fewer: the counter takes no room.
    bar->Setup({}, 3);
    // A width of minus the spacing cancels the gap the row puts beside the counter, so together
    // they take nothing.
    EXPECT_FLOAT_EQ(CounterWidth(), -bar->Spacing());
}

TEST_F(TagBar, NewTagComesInAtTheRightAndTheOldestMakesRoom) {
    bar->Setup({Coins(0), Coins(1), Coins(2)}, 3);
    // Slots A, B, C in list order hold b1, b2, b3.
    ASSERT_EQ(SlotIndex("TagSlot0"), 0);
    // The first slot of the list, the oldest tag's, moves to the end and takes the new bonus, so
    // +30 goes and +180 comes in.
    ASSERT_TRUE(bar->AddNewTag(Coins(3)).has_value());
    Run(0.35f);
    // Lists B, C, A; A is the rightmost and shows b4.
    EXPECT_EQ(SlotIndex("TagSlot1"), 0);
    EXPECT_EQ(SlotIndex("TagSlot2"), 1);
    EXPECT_EQ(SlotIndex("TagSlot0"), 2);
    Run(0.7f);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+60", "+90", "+180"}));
    EXPECT_EQ(bar->TagCount(), 4);
    EXPECT_EQ(Counter(), "+1");
    EXPECT_FLOAT_EQ(CounterWidth(), BonusModificatorTagContainerView::CountText1DigitsWidth);
}

TEST_F(TagBar, SecondTagTakesTheFirstFreeSlot) {
    bar->Setup({Coins(0)}, 1);
    ASSERT_TRUE(bar->AddNewTag(Coins(1)).has_value());
    Run(1);
    // Lists C, A, B: A and B show, left to right.
    EXPECT_EQ(SlotIndex("TagSlot2"), 0);
    EXPECT_EQ(SlotIndex("TagSlot0"), 1);
    EXPECT_EQ(SlotIndex("TagSlot1"), 2);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+30", "+60"}));
    EXPECT_LT(bar->_tagPosRectTransforms[1]->position().x, bar->_tagPosRectTransforms[2]->position().x);
}

TEST_F(TagBar, FieldClearRevealsAnOlderBonusFromTheLeft) {
    // Held: permanent p1, stage s1, s2 (shown: p1's tag behind the counter is
    // not shown; s1, s2 and p2 are).
    const auto p1 = Hint(0, true);
    const auto s1 = Coins(0);
    const auto s2 = Coins(1);
    const auto p2 = Hint(1, true);
    bar->Setup({s1, s2, p2}, 4);
    ASSERT_EQ(Counter(), "+1");
    // First what stays held, then what leaves. The count drops at once, while the tags change
    // during the run.
    bar->HideTags({p1, p2}, {s1, s2});
    EXPECT_EQ(bar->TagCount(), 2);
    Run(2);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+1", "+2"}));
    EXPECT_FLOAT_EQ(CounterWidth(), -bar->Spacing());
}

TEST_F(TagBar, StageBonusesKeepTheCountWithoutCommonTags) {
    commonTags = false;
    const auto p1 = Hint(0, true);
    bar->Setup({p1}, 1);
    // Setup counted only the permanent bonus, so taking these two off would turn 1 into -1. The
    // count must stay as it is.
    bar->HideTags({p1}, {Coins(0), Coins(1)});
    EXPECT_EQ(bar->TagCount(), 1);
    Run(1);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"+1"}));
}

TEST_F(TagBar, GameEndHidesEveryTag) {
    bar->Setup({Coins(0), Coins(1), Coins(2)}, 5);
    bar->HideAllTags();
    Run(0.5f);
    EXPECT_EQ(bar->TagCount(), 0);
    for (Engine::RectTransform* slot : bar->_tagPosRectTransforms) {
        EXPECT_FALSE(slot->gameObject()->activeSelf());
    }
    EXPECT_EQ(Counter(), "+2") << "the counter stays as it was";
}

TEST_F(TagBar, FlyTargetsAreTheSlotsThatWillHoldThePicks) {
    bar->Setup({}, 0);
    // An empty bar: the first pick goes to the first slot, now shown.
    Engine::RectTransform* first = bar->GetTagRectTransform(0, 2);
    EXPECT_EQ(first, bar->_tagPosRectTransforms[0]);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    bar->Setup({Coins(0), Coins(1), Coins(2)}, 3);
    // A full bar: the last slots of the lists.
    EXPECT_EQ(bar->GetTagRectTransform(0, 2), bar->_tagPosRectTransforms[1]);
    // With three slots and two picks, pick 0 takes 3 - 2 + 0 = 1 and pick 1 takes 3 - 2 + 1 = 2.
    EXPECT_EQ(bar->GetTagRectTransform(1, 2), bar->_tagPosRectTransforms[2]);
}

class Tooltip : public TagBar {
protected:
    // With a single bonus the last tag in the list is the visible one. The 0.35 s wait finishes
    // the fade-in and already counts towards the three seconds.
    BonusModificatorTagTooltipView& ShownTooltip() {
        bar->Setup({Coins(0)}, 1);
        Run(0.05f);
        tag = bar->_bonusModificatorTags.back();
        tag->OnClick();
        Run(0.35f);
        return *tag->_tooltipView;
    }
    BonusModificatorTagView* tag = nullptr;
};

TEST_F(Tooltip, HidesAfterThreeSecondsOfRealTime) {
    BonusModificatorTagTooltipView& tooltip = ShownTooltip();
    EXPECT_EQ(tooltip._text->text(), "Coins for you");
    EXPECT_FLOAT_EQ(tooltip._toolTipCanvasGroup->alpha(), 1);
    // 2.85 s after the click, still short of three; the next run brings it to 3.45 s, which leaves
    // the fade-out time to end.
    Run(2.5f);
    EXPECT_FLOAT_EQ(tooltip._toolTipCanvasGroup->alpha(), 1);
    Run(0.6f);
    EXPECT_FLOAT_EQ(tooltip._toolTipCanvasGroup->alpha(), 0);
}

TEST_F(Tooltip, HidesOnRealTimeWhileTheGameIsPaused) {
    BonusModificatorTagTooltipView& tooltip = ShownTooltip();
    Engine::Time::SetTimeScale(0);
    // The checks fall at 2.85 and 3.15 s after the click. They read the raycast flag, which is
    // dropped as the hide starts, so no fade has to end first.
    Run(2.5f);
    EXPECT_TRUE(tooltip._toolTipCanvasGroup->blocksRaycasts());
    Run(0.3f);
    EXPECT_FALSE(tooltip._toolTipCanvasGroup->blocksRaycasts()) << "the hide started at 3 s of real time";
}

TEST_F(Tooltip, AnyNewPressHidesItAndATapShowsItAgainWithANewTimer) {
    BonusModificatorTagTooltipView& tooltip = ShownTooltip();
    harness.Tap({5, 5});
    Run(0.35f);
    EXPECT_FLOAT_EQ(tooltip._toolTipCanvasGroup->alpha(), 0);
    // The first timer would run out about 0.8 s after the second tap. The tooltip must still be up
    // at 2.5 s, so that old timer has to be cancelled.
    Run(1.5f);
    tag->OnClick();
    Run(2.5f);
    EXPECT_FLOAT_EQ(tooltip._toolTipCanvasGroup->alpha(), 1) << "a new 3 s from the second tap";
    Run(0.9f);
    EXPECT_FLOAT_EQ(tooltip._toolTipCanvasGroup->alpha(), 0);
}

// A quick click in a window can bring its press and release in one frame:
// the press that opened the tooltip must not hide it again.
TEST_F(Tooltip, ATapWhosePressAndReleaseShareAFrameShowsIt) {
    bar->Setup({Coins(0)}, 1);
    Run(0.05f);
    tag = bar->_bonusModificatorTags.back();
    std::optional<Engine::Vector2> centre;
    for (const auto& entry : Engine::SceneTree::Describe(harness.host())) {
        if (entry.Object == tag->gameObject()) {
            centre = entry.ScreenRect.center();
        }
    }
    ASSERT_TRUE(centre);
    // Both are queued before the next step, so one frame handles the press and the release.
    harness.host().QueuePointer({Engine::PointerInput::Phase::Down, 0, *centre});
    harness.host().QueuePointer({Engine::PointerInput::Phase::Up, 0, *centre});
    Run(0.35f);
    EXPECT_FLOAT_EQ(tag->_tooltipView->_toolTipCanvasGroup->alpha(), 1);
    harness.Tap({5, 5});
    Run(0.35f);
    EXPECT_FLOAT_EQ(tag->_tooltipView->_toolTipCanvasGroup->alpha(), 0) << "a later press still hides it";
}

TEST_F(Tooltip, LongTextWrapsOnAPhoneOnly) {
    l10n->SetText("FreeCoins", std::string(120, 'w'));
    for (const auto device : {Utils::TypeOfMobileDevice::Phone, Utils::TypeOfMobileDevice::Tablet}) {
        // Set before the tooltip opens, because its layout depends on the device: a phone gives
        // the text a positive preferred width to wrap at and shows the last tag's tale, a tablet
        // does neither.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(device));
        BonusModificatorTagTooltipView& tooltip = ShownTooltip();
        const bool phone = device == Utils::TypeOfMobileDevice::Phone;
        EXPECT_EQ(tooltip._textLayoutElement->preferredWidth() > 0, phone);
        EXPECT_EQ(bar->IsLastTag(tag), phone);
        EXPECT_EQ(tooltip._lastTale->activeSelf(), phone);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing
