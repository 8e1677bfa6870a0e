// The store's page on its own, over the real repository: the tab switch's
// fade and a catalogue replaced while the page was hidden.

#include "StoreFixture.h"
#include "economy/ui/store/StorePreviewItemView.h"
#include "economy/ui/store/StoreTemplates.h"
#include "economy/ui/store/StoreWindowContent.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "l10n/LocalizedTextTextField.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Economy {
namespace {

// Member order is a dependency chain. World makes Store, so it has to be declared first, and the
// canvas is destroyed in the destructor's body, while the harness, the localization and the
// repository behind it are still alive.
struct StorePage {
    Engine::HeadlessHarness Harness;
    Fakes::ScopedFakeLocalization Localization;
    Testing::StoreWorld World;
    std::shared_ptr<StoreRepository> Store = World.Make();
    Engine::GameObject* Canvas = nullptr;
    StoreWindowContent* Content = nullptr;

    StorePage() {
        Canvas = Engine::GameObject::Create("Canvas");
        Canvas->AddComponent<Engine::Canvas>();
        StoreServices services;
        services.Store = Store;
        services.Coins = World.Coins;
        services.Localization = World.Texts;
        services.DefaultStyle = std::make_shared<GameUi::ScriptableBoardStyle>(
            std::vector<GameUi::ScriptableBoardStyle::ColorContainer>{}, nullptr,
            std::vector<std::shared_ptr<Engine::Sprite>>{});
        // The content is built as the canvas's first child. Scroll and ListAlpha rely on that when
        // they take GetChild(0), so nothing may be put on the canvas ahead of it.
        Content = StoreTemplates::BuildContent(Canvas->transform(), {}, services)
                      ->GetComponent<StoreWindowContent>();
        // The page is brought up as init, show, subscribe. A test that takes it down goes
        // backwards: OnUnsubscribe, then HideLogic.
        Content->OnInit({});
        Content->ShowLogic();
        Content->OnSubscribe();
        Harness.Step(2);
    }
    ~StorePage() { Engine::Object::DestroyImmediate(Canvas); }

    // Reads the localization keys of the cards in display order, not their translated texts, so
    // the expectations hold in any language.
    std::vector<std::string> Titles() const {
        std::vector<std::string> keys;
        for (const StorePreviewItemView* card : Content->Cards()) {
            keys.push_back(card->Title->KeyProperty());
        }
        return keys;
    }
    Engine::ScrollRect* Scroll() const {
        return Canvas->transform()
            ->GetChild(0)
            ->Find("Viewport")
            ->gameObject()
            ->GetComponent<Engine::ScrollRect>();
    }
    float ListAlpha() const {
        return Canvas->transform()
            ->GetChild(0)
            ->Find("Viewport")
            ->gameObject()
            ->GetComponent<Engine::CanvasGroup>()
            ->alpha();
    }
};

TEST(StoreWindow, ATabSwitchFadesOutPreparesTheListWhileTransparentAndFadesIn) {
    StorePage page;
    const std::vector<std::string> numbers{"theme_store_default", "theme_store_numbers_blue",
                                           "theme_store_numbers_green", "theme_store_numbers_light"};
    EXPECT_EQ(page.Titles(), numbers);
    page.Content->OnTabEnabled("theme_store_grid");
    // The repository takes the new category inside the call, before a single frame has run; only
    // the visible list waits for the fade.
    EXPECT_EQ(page.Store->RuntimeData().SelectedCategory, StoreConfig::CategoryKey::GridColor);
    // Seven steps of 0.02 s are 0.14 s into the switch: nearly transparent, old cards still in
    // place. Three more reach 0.20 s, by which time the cards are swapped, and the last twenty
    // leave 0.4 s for the fade back in.
    page.Harness.Step(7, 0.02f);
    EXPECT_LT(page.ListAlpha(), 0.2f) << "fading out";
    EXPECT_EQ(page.Titles(), numbers) << "the list changes only at the transparent point";
    page.Harness.Step(3, 0.02f);
    EXPECT_EQ(page.Titles(), (std::vector<std::string>{"theme_store_default", "theme_store_grid_red",
                                                       "theme_store_grid_teal", "theme_store_grid_navy"}));
    page.Harness.Step(20, 0.02f);
    EXPECT_FLOAT_EQ(page.ListAlpha(), 1.0f);

    // An unknown tab key is ignored and the earlier selection stays.
    page.Content->OnTabEnabled("no_such_tab");
    EXPECT_EQ(page.Store->RuntimeData().SelectedCategory, StoreConfig::CategoryKey::GridColor);
}

TEST(StoreWindow, ACatalogueReplacedWhileHiddenShowsAtTheNextShow) {
    StorePage page;
    page.Content->OnUnsubscribe();
    page.Content->HideLogic();
    auto json = nlohmann::json::parse(Testing::ShippedStoreJson());
    // Index 2 of the first category is the green theme, so default, blue and light remain, in that
    // order.
    json["Categories"][0]["Items"].erase(json["Categories"][0]["Items"].begin() + 2);
    page.Store->ApplyPackage(Testing::PackageOf("store_config", json.dump()), "store/store_v2.cvr", true);
    EXPECT_EQ(page.Titles().size(), 4u) << "hidden: the old list stays";
    page.Content->ShowLogic();
    // The active name is the package path without folder and extension: "store/store_v2.cvr" gives
    // "store_v2".
    EXPECT_EQ(page.Content->ActiveConfigName(), "store_v2");
    EXPECT_EQ(page.Titles(), (std::vector<std::string>{"theme_store_default", "theme_store_numbers_blue",
                                                       "theme_store_numbers_light"}));
}

// A long tab scrolls; the place it was left at is kept for the run and
// comes back with the tab.
TEST(StoreWindow, EachTabKeepsItsListPosition) {
    StorePage page;
    auto json = nlohmann::json::parse(Testing::ShippedStoreJson());
    auto& items = json["Categories"][0]["Items"];
    // Longer than the harness's screen.
    for (int i = 0; i < 30; ++i) {
        // This is a copy, so the new ID doesn't rewrite the item it came from. Thirty copies on
        // top of the four shipped items give the 34 cards expected below.
        auto item = items[1];
        item["ID"] = "extra" + std::to_string(i);
        items.push_back(item);
    }
    page.Store->ApplyPackage(Testing::PackageOf("store_config", json.dump()), "store/long.cvr", true);
    page.Content->ShowLogic();
    page.Harness.Step(2);
    ASSERT_EQ(page.Content->Cards().size(), 34u);
    EXPECT_FLOAT_EQ(page.Scroll()->verticalNormalizedPosition(), 1.0f)
        << "a tab never scrolled shows its top";
    // Position 1 is the top and 0 the bottom, so 0.25 leaves the list three quarters of the way
    // down.
    page.Scroll()->SetNormalizedPosition({0, 0.25f});
    page.Harness.Step(1);
    page.Content->OnTabEnabled("theme_store_grid");
    // The position is saved as a whole percentage at the moment the tab is left: 0.25 becomes 25,
    // before the fade has advanced.
    EXPECT_EQ(page.Store->RuntimeData().ScrollValue.at(StoreConfig::CategoryKey::NumberColor), 25);
    // Twenty steps go well past the point where the cards are swapped, so the return starts from
    // the grid's list and not from a half-done switch.
    page.Harness.Step(20, 0.02f);
    page.Content->OnTabEnabled("theme_store_numbers");
    page.Harness.Step(20, 0.02f);
    EXPECT_NEAR(page.Scroll()->verticalNormalizedPosition(), 0.25f, 0.001f);
}

} // namespace
} // namespace Corvane::Tallyrun::Economy
