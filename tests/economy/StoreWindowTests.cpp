// The store's page on its own, over the real repository: the tab switch's
// fade and a catalogue replaced while the page was hidden.

#include "StoreFixture.h"
#include "economy/store/StorePreviewItemView.h"
#include "economy/store/StoreTemplates.h"
#include "economy/store/StoreWindowContent.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "l10n/LocalizedTextTextField.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Economy {
namespace {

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
        Content = StoreTemplates::BuildContent(Canvas->transform(), {}, services)->GetComponent<StoreWindowContent>();
        Content->OnInit({});
        Content->ShowLogic();
        Content->OnSubscribe();
        Harness.Step(2);
    }
    ~StorePage() { Engine::Object::DestroyImmediate(Canvas); }

    std::vector<std::string> Titles() const {
        std::vector<std::string> keys;
        for (const StorePreviewItemView* card : Content->Cards()) {
            keys.push_back(card->Title->KeyProperty());
        }
        return keys;
    }
    float ListAlpha() const {
        return Canvas->transform()->GetChild(0)->Find("List")->gameObject()->GetComponent<Engine::CanvasGroup>()->alpha();
    }
};

TEST(StoreWindow, ATabSwitchFadesOutPreparesTheListWhileTransparentAndFadesIn) {
    StorePage page;
    const std::vector<std::string> numbers{"theme_store_default", "theme_store_numbers_blue",
                                           "theme_store_numbers_green", "theme_store_numbers_light"};
    EXPECT_EQ(page.Titles(), numbers);
    page.Content->OnTabEnabled("theme_store_grid");
    EXPECT_EQ(page.Store->RuntimeData().SelectedCategory, StoreConfig::CategoryKey::GridColor);
    page.Harness.Step(7, 0.02f);
    EXPECT_LT(page.ListAlpha(), 0.2f) << "fading out";
    EXPECT_EQ(page.Titles(), numbers) << "the list changes only at the transparent point";
    page.Harness.Step(3, 0.02f);
    EXPECT_EQ(page.Titles(), (std::vector<std::string>{"theme_store_default", "theme_store_grid_red",
                                                       "theme_store_grid_teal", "theme_store_grid_navy"}));
    page.Harness.Step(20, 0.02f);
    EXPECT_FLOAT_EQ(page.ListAlpha(), 1.0f);

    page.Content->OnTabEnabled("no_such_tab");
    EXPECT_EQ(page.Store->RuntimeData().SelectedCategory, StoreConfig::CategoryKey::GridColor);
}

TEST(StoreWindow, ACatalogueReplacedWhileHiddenShowsAtTheNextShow) {
    StorePage page;
    page.Content->OnUnsubscribe();
    page.Content->HideLogic();
    auto json = nlohmann::json::parse(Testing::ShippedStoreJson());
    json["Categories"][0]["Items"].erase(json["Categories"][0]["Items"].begin() + 2);
    page.Store->ApplyPackage(Testing::PackageOf("store_config", json.dump()), "store/store_v2.cvr", true);
    EXPECT_EQ(page.Titles().size(), 4u) << "hidden: the old list stays";
    page.Content->ShowLogic();
    EXPECT_EQ(page.Content->ActiveConfigName(), "store_v2");
    EXPECT_EQ(page.Titles(), (std::vector<std::string>{"theme_store_default", "theme_store_numbers_blue",
                                                       "theme_store_numbers_light"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Economy
