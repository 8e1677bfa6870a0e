/*
 * Drives the tab bar and the coin animation through a headless harness. Each fixture builds its
 * scene objects by hand, assigns the component's fields directly and steps one frame, so a test
 * starts from a wired component. The tests then call the public methods and compare what came back
 * through callbacks and the recording sound controller with expected lists. Time moves only when
 * the harness is stepped, which lets the coin tests check the state at chosen moments.
 */
#include "base/Exceptions.h"
#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "fakes/FakeLocalizationController.h"
#include "game_ui/window/components/CoinsFlyAnimation.h"
#include "game_ui/window/components/TabBarController.h"
#include "l10n/LocalizedTextTextField.h"
#include "session/api/l10n/IPlaybackController.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::UI::Components {
namespace {

using namespace Corvane::Engine;

struct RecordingSounds final : Sound::IPlaybackController {
    std::vector<std::string> Played;
    // Ids are kept in call order with repeats, so a test can check both which sounds played and
    // how often. The float argument is dropped and cannot be asserted on.
    void PlaySound(std::string_view id, float) override { Played.emplace_back(id); }
};

const Color Active = Color::FromBytes(0x2E, 0x86, 0xED);
const Color Inactive = Color::FromBytes(0xC0, 0xC4, 0xCC);

// A tab bar of the store's shape: a scroll view over a row of toggles.
struct TabBarFixture {
    TabBarFixture() {
        GameObject* root = GameObject::Create("TabBar");
        root->rectTransform()->SetSizeDelta({300, 40});
        bar = root->AddComponent<TabBarController>();
        auto* scroll = root->AddComponent<ScrollRect>();
        GameObject* content = GameObject::Create("Content", root->transform());
        // Content 900 wide in a 300 wide viewport leaves 600 units of travel, so a scroll position
        // has something to measure.
        content->rectTransform()->SetSizeDelta({900, 40});
        scroll->SetContent(content->rectTransform());
        scroll->SetViewport(root->rectTransform());
        GameObject* tab = GameObject::Create("Tab", root->transform());
        tab->rectTransform()->SetSizeDelta({100, 40});
        auto* image = tab->AddComponent<Image>();
        image->SetColor(Inactive);
        auto* toggle = tab->AddComponent<Toggle>();
        toggle->SetTargetGraphic(image);
        GameObject* label = GameObject::Create("Label", tab->transform());
        label->AddComponent<TextComponent>();
        label->AddComponent<Localization::LocalizedTextTextField>();
        // The template sits beside the content rather than in it, and is switched off, so it does
        // not show as a tab itself.
        tab->SetActive(false);
        bar->_scrollRect = scroll;
        bar->_tabsContent = content->rectTransform();
        bar->_tabTemplate = toggle;
        bar->_toggleGroup = root->AddComponent<ToggleGroup>();
        bar->_activeColor = Active;
        bar->_inactiveColor = Inactive;
        bar->Sounds = sounds;
        // The first frame runs only after every reference above is set.
        harness.Step(1);
    }

    Core::InstalledRuntime runtime;
    HeadlessHarness harness{DeviceProfile::ForWindow(375, 667, 160)};
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    TabBarController* bar = nullptr;
    std::vector<std::string> reported;
};

TEST(TabBar, BuildsTabsAndSelectsTheFirst) {
    TabBarFixture f;
    f.bar->Init({"store_themes", "store_boards", "store_digits"});
    ASSERT_EQ(f.bar->Tabs().size(), 3u);
    EXPECT_EQ(f.bar->CurrentTabIdx(), 0);
    EXPECT_EQ(f.bar->Tabs()[1].name, "store_boards");
    EXPECT_EQ(f.bar->Tabs()[0].tab->targetGraphic()->color(), Active);
    EXPECT_EQ(f.bar->Tabs()[1].tab->targetGraphic()->color(), Inactive);
    EXPECT_FALSE(f.bar->Tabs()[0].tab->interactable());
    // Built while nobody listens: no report, no sound.
    EXPECT_TRUE(f.sounds->Played.empty());
    // A second Init rebuilds instead of adding.
    f.bar->Init({"a", "b"});
    EXPECT_EQ(f.bar->Tabs().size(), 2u);
}

TEST(TabBar, SelectingReportsPlaysAndScrolls) {
    TabBarFixture f;
    f.bar->Init({"a", "b", "c"});
    // Subscribing after Init keeps the automatic selection of the first tab out of the reported
    // list.
    f.bar->Subscribe([&](const std::string& id) { f.reported.push_back(id); });
    f.bar->SetCurrentTabIdx(1);
    EXPECT_EQ(f.reported, std::vector<std::string>{"b"});
    EXPECT_EQ(f.sounds->Played, std::vector<std::string>{"UIMainButtonsPressed"});
    // With three tabs, index 1 is expected at 0.5 and index 2 at 1.0, which fits index / (count -
    // 1).
    EXPECT_FLOAT_EQ(f.bar->_scrollRect->horizontalNormalizedPosition(), 0.5f);
    EXPECT_EQ(f.bar->Tabs()[0].tab->targetGraphic()->color(), Inactive);
    // The current tab again: it scrolls, and reports nothing.
    f.bar->SetCurrentTabIdx(2);
    f.bar->SetCurrentTabIdx(2);
    EXPECT_EQ(f.reported, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(f.sounds->Played.size(), 2u);
    EXPECT_FLOAT_EQ(f.bar->_scrollRect->horizontalNormalizedPosition(), 1.0f);
    // Unsubscribed tabs neither report nor sound.
    f.bar->Unsubscribe();
    f.bar->SetCurrentTabIdx(0);
    EXPECT_EQ(f.reported.size(), 2u);
    EXPECT_EQ(f.sounds->Played.size(), 2u);
}

TEST(TabBar, AnIndexOutsideTheTabsIsRefused) {
    TabBarFixture f;
    f.bar->Init({"a", "b", "c"});
    // 3 is the first index past three tabs and -1 the first below zero, so both ends of the range
    // are tried.
    for (const int index : {3, -1}) {
        try {
            f.bar->SetCurrentTabIdx(index);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the next index.
            ADD_FAILURE() << index;
        } catch (const Base::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "value");
            EXPECT_EQ(error.Message(), "Out of range [0, 3)");
        }
    }
}

TEST(TabBar, NoIdsBuildNoBar) {
    TabBarFixture f;
    f.bar->Init({});
    EXPECT_TRUE(f.bar->Tabs().empty());
    // -1 stands for no current tab. With no tabs even index 0 is out of range, hence the throw
    // below.
    EXPECT_EQ(f.bar->CurrentTabIdx(), -1);
    EXPECT_THROW(f.bar->SetCurrentTabIdx(0), Base::ArgumentOutOfRangeException);
}

// A coin template under the animation, a counter target far off.
struct CoinsFixture {
    CoinsFixture() {
        GameObject* root = GameObject::Create("Coins");
        coins = root->AddComponent<CoinsFlyAnimation>();
        coins->Sounds = sounds;
        GameObject::Create("Coin", root->transform())->AddComponent<Image>();
        target = GameObject::Create("Counter")->transform();
        // Position and scale differ from the defaults, so a coin that never moved or grew cannot
        // pass the landing checks.
        target->SetPosition({100, 200, 0});
        target->SetLocalScale({2, 2, 1});
        harness.Step(1);
    }
    void Play(int count, float delay = 0) {
        coins->Play(
            target, count, nullptr,
            [this](int k, int c) {
                steps.push_back({k, c});
            },
            [this] { ++completed; }, delay);
    }
    // Runs frames of 0.01 s, so 0.33 becomes 33 steps. Adding 0.5 rounds to the nearest frame;
    // plain truncation could lose one when the float product falls just short of a whole number.
    void Seconds(float seconds) { harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }

    // First: the animation completes into them when the scene goes.
    std::vector<std::pair<int, int>> steps;
    // Members are destroyed in reverse order, so this counter and the vector above outlive the
    // harness, and callbacks fired during its teardown still write to live objects.
    int completed = 0;
    Core::InstalledRuntime runtime;
    HeadlessHarness harness{DeviceProfile::ForWindow(375, 667, 160)};
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    CoinsFlyAnimation* coins = nullptr;
    Transform* target = nullptr;
};

TEST(CoinsFly, FliesBetweenOneAndTwentyCoins) {
    struct Case {
        int Count;
        int Flown;
    };
    // Counts below one are raised to 1, 5 passes unchanged and 35 is cut to 20.
    for (const Case c : {Case{0, 1}, Case{-3, 1}, Case{5, 5}, Case{35, 20}}) {
        SCOPED_TRACE(c.Count);
        // A fresh fixture per case matters: coins made by an earlier play would fly again and
        // raise the count.
        CoinsFixture f;
        f.Play(c.Count);
        f.Seconds(0.5f);
        // ASSERT leaves the test before the loop can index past the end of a short list. For 5
        // coins the steps run from (0, 5) to (4, 5).
        ASSERT_EQ(f.steps.size(), static_cast<std::size_t>(c.Flown));
        for (int k = 0; k < c.Flown; ++k) {
            EXPECT_EQ(f.steps[k], std::make_pair(k, c.Flown));
        }
        EXPECT_EQ(f.completed, 1);
        // One sound per play, however many coins fly.
        EXPECT_EQ(f.sounds->Played, std::vector<std::string>{"CoinsCounterAdd"});
        // Landed coins are hidden at the target, grown to its scale.
        const Transform* coin = f.coins->transform()->GetChild(0);
        EXPECT_FALSE(coin->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(coin->position().x, 100);
        EXPECT_FLOAT_EQ(coin->localScale().x, 2);
    }
}

TEST(CoinsFly, ALaterSmallerPlayFliesEveryCoinMade) {
    CoinsFixture f;
    f.Play(12);
    f.Seconds(0.5f);
    f.steps.clear();
    // The twelve coins already made set the number flown, not the 5 asked for, so the last step is
    // (11, 12).
    f.Play(5);
    f.Seconds(0.5f);
    ASSERT_EQ(f.steps.size(), 12u);
    EXPECT_EQ(f.steps.back(), std::make_pair(11, 12));
}

TEST(CoinsFly, EndsItsPauseAfterTheLastCoinLands) {
    CoinsFixture f;
    f.Play(3, 0.5f);
    // No coin has landed after 33 frames and all three have after 35. The 0.5 s pause counts from
    // there: still running at 83 frames, completed by 86.
    f.Seconds(0.33f);
    EXPECT_TRUE(f.steps.empty());
    f.Seconds(0.02f);
    EXPECT_EQ(f.steps.size(), 3u);
    f.Seconds(0.48f);
    EXPECT_EQ(f.completed, 0);
    f.Seconds(0.03f);
    EXPECT_EQ(f.completed, 1);
    EXPECT_FALSE(f.coins->IsPlaying());
}

TEST(CoinsFly, ANewPlayCompletesTheRunningOneFirst) {
    CoinsFixture f;
    f.Play(2);
    f.Seconds(0.1f);
    f.Play(2);
    // No frame runs after the second Play, so both steps and the completion belong to the first
    // one and have arrived by the time the call returns.
    EXPECT_EQ(f.completed, 1);
    EXPECT_EQ(f.steps.size(), 2u);
}

TEST(CoinsFly, NoTargetDoesNothing) {
    CoinsFixture f;
    // Called directly because the fixture's helper always passes its own target. With a null
    // target even the completion callback stays silent, so a caller must not wait for it.
    f.coins->Play(
        nullptr, 3, nullptr,
        [&](int, int) {
            f.steps.push_back({0, 0});
        },
        [&] { ++f.completed; }, 0);
    f.Seconds(0.5f);
    EXPECT_TRUE(f.steps.empty());
    EXPECT_EQ(f.completed, 0);
    EXPECT_TRUE(f.sounds->Played.empty());
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Components
