/*
 * Checks two segmented controls, a newer one and a first one, built by hand from templates in a
 * 400-wide panel. Each fixture wires the control's fields and offers a Build helper that runs
 * Init; tests then select, click or resize and read back items, separators and the selection
 * marker. Separator i stands between segments i and i + 1, so selecting segment s fades separators
 * s - 1 and s to alpha 0. The newer control parks and reuses its items and takes the selection in
 * Init, while the first one makes its items anew and starts with nothing selected. Clicks are
 * reported to the owner, who moves the selection.
 */
#include "core/di/ProjectContext.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeLocalizationController.h"
#include "ui/elements/BoundServices.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/SegmentedControls.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/UiElementsController.h"

#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Testing::KitScene;

// A 400-wide control with item, badge and separator templates and fixed
// colours (separators at alpha 0.5).
class Segmented : public ::testing::Test {
protected:
    // Init needs the parents, the marker and the templates, so they are all assigned here, before
    // a test calls Build.
    Segmented() {
        scene.Device(Utils::TypeOfMobileDevice::Phone);
        GameObject* root = scene.Root("Segmented", {400, 40});
        control = root->AddComponent<SegmentedControlsV2>();
        control->_root = KitScene::Child("Panel", root, {400, 40});
        GameObject* items = KitScene::Child("Items", control->_root.Get(), {400, 40});
        GameObject* separators = KitScene::Child("Separators", control->_root.Get(), {400, 40});
        GameObject* marker = KitScene::Child("Marker", control->_root.Get(), {100, 40});
        control->_itemParent = items->rectTransform();
        control->_separatorParent = separators->rectTransform();
        control->_selection = marker->rectTransform();

        GameObject* templates = KitScene::Child("Templates", root);
        // The templates' parent is inactive, so the originals stay out of sight while the control
        // places its copies under the panel.
        templates->SetActive(false);
        GameObject* item = KitScene::Child("Item", templates, {100, 40});
        auto* itemComponent = item->AddComponent<SegmentedControlsV2Item>();
        itemComponent->_button = item->AddComponent<Engine::Button>();
        itemComponent->_selectedText =
            KitScene::Child("On", item, {100, 40})->AddComponent<Engine::TextComponent>();
        itemComponent->_deselectedText =
            KitScene::Child("Off", item, {100, 40})->AddComponent<Engine::TextComponent>();
        GameObject* badge = KitScene::Child("Badge", templates, {20, 20});
        auto* badgeComponent = badge->AddComponent<SegmentedControlsV2Badge>();
        badgeComponent->_background = badge->AddComponent<Engine::Image>();
        badgeComponent->_text =
            KitScene::Child("Count", badge, {20, 20})->AddComponent<Engine::TextComponent>();
        // The item carries the badge template, which lets it make a badge when one is first set;
        // until then its Badge is null.
        itemComponent->_badgeTemplate = badgeComponent;
        control->_itemTemplate = itemComponent;
        control->_separatorTemplate =
            KitScene::Child("Separator", templates, {1, 20})->AddComponent<Engine::Image>();

        control->_colorSetup.NeedUpdateColors = false;
        // The alpha of 0.5 is the resting value that the separator checks compare with; 0 means
        // faded out beside the selection.
        control->_colorSetup.SeparatorColor = {0.5f, 0.5f, 0.5f, 0.5f};
        control->_colorSetup.TextSelectedColor = {0, 0, 0, 1};
        control->_colorSetup.TextDeselectedColor = {0.4f, 0.4f, 0.4f, 0.8f};
        scene.harness.Step();
    }

    // May be called again in the same test, which is how changes in the number of segments are
    // tested. Clicks are collected across calls and are not cleared here.
    void Build(int count, int selection, bool subscribed = true) {
        std::vector<std::string> titles;
        for (int i = 0; i < count; ++i)
            titles.push_back("Tab " + std::to_string(i));
        control->Init(SegmentedControlsSetupV2(
            titles, [this](int i) { clicks.push_back(i); }, selection, subscribed));
    }
    // Reads active separators from left to right. One faded out beside the selection is still
    // active and is listed as 0, so four segments give three values whatever is selected.
    std::vector<float> SeparatorAlphas() const {
        std::vector<float> alphas;
        for (const auto& image : control->Separators()->Active())
            alphas.push_back(image->color().a);
        return alphas;
    }
    // The index must be below the count of the last Build, as nothing checks it here.
    SegmentedControlsV2Item* Item(int i) const {
        return control->Items()->Active()[static_cast<std::size_t>(i)].Get();
    }

    KitScene scene;
    // The scene's objects own the control, so this pointer is valid as long as the scene is.
    SegmentedControlsV2* control;
    std::vector<int> clicks;
};

// Two segments have one gap, and it would always touch the selection, so no separators are made.
// With three and the first selected, separator 0 is faded and separator 1 shows.
TEST_F(Segmented, SeparatorsAppearFromThreeSegmentsAndHideAroundTheSelection) {
    Build(2, 0);
    EXPECT_FALSE(control->Separators()->IsActive());
    EXPECT_TRUE(control->Separators()->Active().empty()) << "two segments: no separators";
    Build(3, 0);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0, 0.5f}));
    // Separator 1 stands where the second segment ends: two segments of 400 / 3 each, about 266.7.
    EXPECT_EQ(control->Separators()->Active()[1]->rectTransform()->anchoredPosition().x, 400.0f * 2 / 3);
}

// Segments are 100 wide, so the marker slides from x 100 to x 200 while the alphas go from 0, 0,
// 0.5 to 0.5, 0, 0.
TEST_F(Segmented, MovingTheSelectionFadesSeparatorsAndSlidesTheMarker) {
    Build(4, 1);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0, 0, 0.5f}));
    EXPECT_EQ(control->_selection->anchoredPosition().x, 100);
    EXPECT_EQ(control->_selection->rect().width, 100);
    control->SelectControl(2, true);
    scene.Seconds(0.15f);
    const std::vector<float> midway = SeparatorAlphas();
    EXPECT_GT(midway[0], 0);
    EXPECT_LT(midway[0], 0.5f);
    // Separator 1 touches segment 1 as well as segment 2. Fading it in and out again would make it
    // flicker during the move, so it has to hold 0 throughout.
    EXPECT_EQ(midway[1], 0) << "the separator between old and new stays hidden";
    EXPECT_GT(midway[2], 0);
    EXPECT_LT(midway[2], 0.5f);
    EXPECT_GT(control->_selection->anchoredPosition().x, 100);
    EXPECT_LT(control->_selection->anchoredPosition().x, 200);
    // With the 0.15 seconds above this makes 0.35 in all, past the end of the animation, so exact
    // values can be compared again.
    scene.Seconds(0.2f);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0.5f, 0, 0}));
    EXPECT_FLOAT_EQ(control->_selection->anchoredPosition().x, 200);
    EXPECT_TRUE(Item(2)->IsSelected());
    EXPECT_FALSE(Item(1)->IsSelected());
    EXPECT_TRUE(Item(2)->_selectedText->gameObject()->activeSelf());
    EXPECT_FALSE(Item(1)->_selectedText->gameObject()->activeSelf());
}

// Init can leave the control unsubscribed, and a click is then dropped, not stored: after
// Subscribe the list holds just the later one.
TEST_F(Segmented, ClicksAreReportedOnlyWhileSubscribedAndNeverMoveTheSelection) {
    Build(3, 0, false);
    Item(1)->_button->onClick().Invoke();
    EXPECT_TRUE(clicks.empty());
    control->Subscribe();
    Item(1)->_button->onClick().Invoke();
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_TRUE(Item(0)->IsSelected()) << "the owner moves the selection";
}

TEST_F(Segmented, FewerSegmentsParkItemsAndMoreReuseThemFirst) {
    Build(4, 0);
    // These pointers remain valid after the next Build because surplus items are switched off and
    // kept, not destroyed.
    SegmentedControlsV2Item* third = Item(2);
    SegmentedControlsV2Item* fourth = Item(3);
    Build(2, 0);
    EXPECT_EQ(control->Items()->Active().size(), 2u);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    EXPECT_FALSE(fourth->gameObject()->activeSelf());
    Build(5, 0);
    // Parked last-first, so they come back in that order before a new one is made.
    EXPECT_EQ(Item(2), fourth);
    EXPECT_EQ(Item(3), third);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    // A reused item must be laid out for the new count: five segments are 80 wide, so the last one
    // starts at 4 * 80 = 320.
    EXPECT_EQ(Item(4)->gameObject()->rectTransform()->anchoredPosition().x, 320);
}

// The last SelectControl and the last Init disagree here: 1 was selected by call, then Init showed
// 2. Compared with the earlier call, selecting 1 would look like no change and be skipped;
// compared with what is shown, it goes through.
TEST_F(Segmented, AfterAnInitThatMovedTheSelectionASelectIsKept) {
    Build(3, 0);
    control->SelectControl(1, false);
    Build(3, 2);
    control->SelectControl(1, false);
    EXPECT_TRUE(Item(1)->IsSelected()) << "compared with what the control shows";
    EXPECT_FALSE(Item(2)->IsSelected());
}

// Valid indices are 0 to 2, so 5 and -1 change nothing. An empty text hides the badge but keeps
// its object, which is why the last check can still read it.
TEST_F(Segmented, BadgesOutsideTheSegmentsAreIgnored) {
    Build(3, 0);
    control->SetControlBadge(5, "3", false);
    control->SetControlBadge(-1, "3", false);
    EXPECT_EQ(Item(0)->Badge(), nullptr);
    control->SetControlBadge(1, "7", false);
    ASSERT_NE(Item(1)->Badge(), nullptr);
    EXPECT_EQ(Item(1)->Badge()->_text->text(), "7");
    control->SetControlBadge(1, "", false);
    EXPECT_FALSE(Item(1)->Badge()->gameObject()->activeSelf());
}

// With the kit's scale animation on and off; the kit's controller is bound
// once per runtime, so each is a case of its own.
class SegmentedScale : public Segmented, public ::testing::WithParamInterface<bool> {};

TEST_P(SegmentedScale, PressingShrinksTheTextOnlyWithTheScaleAnimationOn) {
    const bool on = GetParam();
    auto settings = std::make_shared<UiElementsControllerScriptableSettings>();
    settings->EnableSegmentedControlsScaleAnimation = on;
    // The controller is bound before Build so that the items are set up with the chosen setting in
    // place.
    Testing::BindServices<UiElementsController>(std::make_shared<UiElementsController>(settings));
    Build(3, 0);
    Engine::PointerEventData pointer;
    // Segment 0 is selected, so item 1 shows its unselected label, and that is the one whose scale
    // is read.
    Item(1)->OnPointerDown(pointer);
    scene.Seconds(0.12f);
    EXPECT_NEAR(Item(1)->_deselectedText->transform()->localScale().x, on ? 0.9f : 1.0f, 1e-4);
    // Leaving the segment without a release must also undo the shrink, or the label would stay at
    // 0.9.
    Item(1)->OnPointerExit(pointer);
    scene.Seconds(0.35f);
    EXPECT_NEAR(Item(1)->_deselectedText->transform()->localScale().x, 1, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Segmented, SegmentedScale, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                             // Gives the two cases readable names in the test output in place of 0
                             // and 1.
                             return param.param ? "On" : "Off";
                         });

// Doubling the width from 400 to 800 makes each of the four segments 200 wide, so the marker for
// segment 2 belongs at 400, item 3 at 600 and separator 0 at 200.
TEST_F(Segmented, RotatingATabletLaysEverythingOutAgainWithoutAnimation) {
    scene.Device(Utils::TypeOfMobileDevice::Tablet, 2048, 1536);
    Build(4, 1);
    // Starts a slide towards x 200, the right place for the old width, and leaves it running when
    // the rotation comes.
    control->SelectControl(2, true);
    // The containers have fixed sizes in this scene, so the test widens them by hand, and the
    // panel that holds the marker after them, before it tells the control to lay out again.
    for (const char* name : {"Items", "Separators"}) {
        control->_root->transform()->Find(name)->gameObject()->rectTransform()->SetSizeDelta({800, 40});
    }
    control->_selection->parent()->gameObject()->rectTransform()->SetSizeDelta({800, 40});
    control->OnRotate();
    EXPECT_FLOAT_EQ(control->_selection->anchoredPosition().x, 400) << "no slide after a rotation";
    EXPECT_FLOAT_EQ(control->_selection->rect().width, 200);
    EXPECT_FLOAT_EQ(Item(3)->gameObject()->rectTransform()->anchoredPosition().x, 600);
    EXPECT_FLOAT_EQ(control->Separators()->Active()[0]->rectTransform()->anchoredPosition().x, 200);
    scene.Seconds(0.35f);
    // A slide left running would have pulled the marker back to its old target of 200 by now.
    EXPECT_FLOAT_EQ(control->_selection->anchoredPosition().x, 400);
}

// The first control: a 400-wide row whose items sit in a horizontal layout
// group with 10 padding on each side; separators at alpha 0.5 in the
// template, the labels' alphas 1 (selected) and 0.8 (unselected).
class FirstSegmented : public ::testing::Test {
protected:
    FirstSegmented() {
        scene.Device(Utils::TypeOfMobileDevice::Phone);
        GameObject* root = scene.Root("Segmented", {400, 40});
        control = root->AddComponent<SegmentedControls>();
        control->_root = KitScene::Child("Panel", root, {400, 40});
        GameObject* items = KitScene::Child("Items", control->_root.Get(), {400, 40});
        auto* group = items->AddComponent<Engine::HorizontalLayoutGroup>();
        // The left and right padding take 20 of the 400, so the segments share 380. Widths and
        // separator positions in the tests are worked out from that.
        group->SetPadding({10, 10, 0, 0});
        GameObject* separators = KitScene::Child("Separators", control->_root.Get(), {400, 40});
        GameObject* marker = KitScene::Child("Marker", control->_root.Get(), {100, 40});
        control->_itemParent = items->rectTransform();
        control->_separatorParent = separators->rectTransform();
        control->_selection = marker->rectTransform();

        GameObject* templates = KitScene::Child("Templates", root);
        templates->SetActive(false);
        GameObject* item = KitScene::Child("Item", templates, {100, 40});
        auto* component = item->AddComponent<SegmentedControlsItem>();
        component->_button = item->AddComponent<Engine::Button>();
        component->_selectedText =
            KitScene::Child("On", item, {100, 40})->AddComponent<Engine::TextComponent>();
        // This control takes its label colours from the template itself, so these alphas are where
        // a crossfade has to end: 1 for the selected label and 0.8 for the other.
        component->_selectedText->SetColor({0, 0, 0, 1});
        component->_deselectedText =
            KitScene::Child("Off", item, {100, 40})->AddComponent<Engine::TextComponent>();
        component->_deselectedText->SetColor({0.4f, 0.4f, 0.4f, 0.8f});
        // The counter's object is switched on and off as a whole, with the text inside it, so
        // tests look at the object first and at the text only when it shows.
        component->_counter = KitScene::Child("Counter", item, {20, 20});
        component->_counterText =
            KitScene::Child("Count", component->_counter.Get())->AddComponent<Engine::TextComponent>();
        control->_itemTemplate = component;
        Engine::Image* separator =
            KitScene::Child("Separator", templates, {1, 20})->AddComponent<Engine::Image>();
        separator->SetColor({0.5f, 0.5f, 0.5f, 0.5f});
        control->_separatorTemplate = separator;
        scene.harness.Step();
    }

    // Pairs a title with its counter. Without a localization argument the numbers are not tied to
    // a language.
    void Build(std::vector<std::pair<std::string, int>> segments,
               std::shared_ptr<const Localization::ILocalizationController> localization =
                   std::make_shared<Localization::NoLocalization>()) {
        control->Init({std::move(segments), [this](int i) { clicks.push_back(i); }, std::move(localization)});
    }
    // Gives all segments a count of 0, so the counters stay hidden in tests that are not about
    // them.
    void Build(int count) {
        std::vector<std::pair<std::string, int>> segments;
        for (int i = 0; i < count; ++i)
            segments.emplace_back("Tab " + std::to_string(i), 0);
        Build(std::move(segments));
    }
    // Includes separators that have been switched off, unlike a count of visible ones, so a test
    // can see that their alpha was left unchanged.
    std::vector<float> SeparatorAlphas() const {
        std::vector<float> alphas;
        for (const auto& image : control->Separators())
            alphas.push_back(image->color().a);
        return alphas;
    }
    // The pointer is good until the next Build, since Init replaces the items.
    SegmentedControlsItem* Item(int i) const { return control->Items()[static_cast<std::size_t>(i)].Get(); }

    KitScene scene;
    SegmentedControls* control;
    std::vector<int> clicks;
};

// From two segments on there is always a separator between neighbours. Take four segments with 0
// and then 3 selected: the first step gives 0, 0.5, 0.5, and the second restores separator 0 and
// fades separator 2, giving 0.5, 0.5, 0.
TEST_F(FirstSegmented, SeparatorsHideAroundTheSelectionFromTwoSegmentsOn) {
    struct Case {
        const char* name;
        int segments;
        std::vector<int> selections;
        std::vector<float> alphas;
    };
    const Case cases[] = {
        {"two, nothing selected", 2, {}, {0.5f}},       {"two, the first", 2, {0}, {0}},
        {"two, then the second", 2, {0, 1}, {0}},       {"three, the middle", 3, {1}, {0, 0}},
        {"three, the first", 3, {0}, {0, 0.5f}},        {"four, 1 then 2", 4, {1, 2}, {0.5f, 0, 0}},
        {"four, 0 then 3", 4, {0, 3}, {0.5f, 0.5f, 0}}, {"four, 3 then 2", 4, {3, 2}, {0.5f, 0, 0}},
    };
    // Each case starts with a fresh Init, which sets the selection back to -1, so the cases do not
    // affect one another. Selecting without animation lets the alphas be compared with no time
    // stepped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.segments);
        for (int selection : c.selections)
            control->SelectControl(selection, false);
        EXPECT_EQ(SeparatorAlphas(), c.alphas);
        EXPECT_EQ(control->SelectedIndex(), c.selections.empty() ? -1 : c.selections.back());
    }
}

TEST_F(FirstSegmented, AnInitMakesEverythingAnewAndTheMarkerFollowsTheItem) {
    Build(4);
    SegmentedControlsItem* first = Item(0);
    Build(3);
    EXPECT_NE(Item(0), first) << "items are made anew";
    // Counted without stepping a frame, so the four old items must already be out of the parent
    // when Init returns, not removed later.
    EXPECT_EQ(control->_itemParent->childCount(), 3);
    EXPECT_EQ(control->_separatorParent->childCount(), 2);
    EXPECT_FALSE(Item(0)->IsSelected()) << "nothing selected until SelectControl";
    EXPECT_FALSE(Item(0)->_selectedText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(control->_selection->rect().width, 380.0f / 3) << "the padding is left out";
    // Positions are measured from the panel's edge, so the left padding of 10 is added to one
    // segment's width: about 136.7.
    EXPECT_FLOAT_EQ(control->Separators()[0]->rectTransform()->anchoredPosition().x, 10 + 380.0f / 3);
    control->SelectControl(2, true);
    scene.Seconds(0.15f);
    // Taken from the item after time has passed, because the layout group decides where items
    // stand, and the marker has to end at that same place.
    const float target = Item(2)->transform()->localPosition().x;
    EXPECT_LT(control->_selection->localPosition().x, target);
    EXPECT_GT(SeparatorAlphas()[1], 0) << "still fading out";
    scene.Seconds(0.2f);
    EXPECT_FLOAT_EQ(control->_selection->localPosition().x, target);
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0.5f, 0}));
    EXPECT_FLOAT_EQ(Item(2)->_selectedText->color().a, 1);
    EXPECT_FALSE(Item(2)->_deselectedText->gameObject()->activeSelf());
}

// Switching back during a crossfade must not start from a half-faded label. The running fade is
// finished first, then the new one begins.
TEST_F(FirstSegmented, ASecondSwitchCompletesTheRunningCrossfadeFirst) {
    Build(3);
    control->SelectControl(0, false);
    control->SelectControl(1, true);
    scene.Seconds(0.05f);
    // Only 0.05 seconds of the fade have run, so without the jump to the end the selected label's
    // alpha would still be well below the 0.95 checked after one frame.
    control->SelectControl(0, true);
    scene.harness.Step();
    // Item 1's fade in jumped to its end before it started fading out again.
    EXPECT_GT(Item(1)->_selectedText->color().a, 0.95f);
    // The label stays active while it fades out and is switched off when the fade is over.
    EXPECT_TRUE(Item(1)->_selectedText->gameObject()->activeSelf());
    scene.Seconds(0.35f);
    EXPECT_FALSE(Item(1)->IsSelected());
    EXPECT_FLOAT_EQ(Item(1)->_deselectedText->color().a, 0.8f);
    EXPECT_FALSE(Item(1)->_selectedText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Item(0)->_selectedText->color().a, 1);
}

// A count of 0 hides the counter, but a negative one is shown with its sign. In Arabic 12 is
// written with Arabic-Indic digits, the two escapes in the table.
TEST_F(FirstSegmented, CountersShowTheirDigitsInTheLanguageAndHideAtZero) {
    struct Case {
        const char* language;
        int count;
        bool shown;
        std::string text;
    };
    const Case cases[] = {
        {"en", 12, true, "12"},           {"en", 0, false, ""}, {"en", -3, true, "-3"},
        {"ar", 12, true, "\u0661\u0662"}, {"ar", 0, false, ""},
    };
    Fakes::ScopedFakeLocalization localization;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        // The language is set before Build so that the counters are written in it from the start.
        localization->SetLanguage(c.language);
        Build({{"Inbox", c.count}, {"Sent", 0}}, localization.Controller());
        EXPECT_EQ(Item(0)->_counter->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Item(0)->_counterText->text(), c.text);
        }
        EXPECT_FALSE(Item(1)->_counter->activeSelf());
        // The first item received its count through Init; the second started at 0 and receives it
        // here. Both ways must give the same digits and the same visibility.
        control->SetControlsItemCount(1, c.count);
        EXPECT_EQ(Item(1)->_counter->activeSelf(), c.shown);
        if (c.shown) {
            EXPECT_EQ(Item(1)->_counterText->text(), c.text);
        }
    }
}

TEST_F(FirstSegmented, EveryClickIsReportedAndHidingAnItemHidesTheSeparatorBefore) {
    Build(3);
    Item(2)->_button->onClick().Invoke();
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_EQ(control->SelectedIndex(), -1) << "the owner selects";
    // Item 2 takes separator 1, the one on its left, with it; otherwise a line would stand at the
    // end of the row with nothing after it.
    control->SetControlsItemState(2, false);
    EXPECT_FALSE(Item(2)->gameObject()->activeSelf());
    EXPECT_FALSE(control->Separators()[1]->gameObject()->activeSelf());
    EXPECT_TRUE(control->Separators()[0]->gameObject()->activeSelf());
    // Item 0 has no separator on its left, so the one on its right goes instead, and item 1 is
    // left without lines.
    control->SetControlsItemState(0, false);
    EXPECT_FALSE(control->Separators()[0]->gameObject()->activeSelf());
    control->SelectControl(1, false);
    // Selecting the middle of three would normally fade both separators to 0. Both are switched
    // off here, so the selection skips them and they keep 0.5.
    EXPECT_EQ(SeparatorAlphas(), (std::vector<float>{0.5f, 0.5f})) << "hidden separators are left alone";
    // Indices 7 and -1 lie outside the three segments. The calls have to return normally, as the
    // test goes on to use the control.
    control->SetControlsItemState(7, false);
    control->SetControlsItemCount(-1, 4);
    // Hides the whole panel through its root, with items, separators and marker inside it.
    control->SetControlsPanelState(false);
    EXPECT_FALSE(control->_root->activeSelf());
}

} // namespace
} // namespace Corvane::UiElements
