/*
 * Checks the store from its catalogue to the board's colours: loading and validating a catalogue
 * package, keeping selections and purchases in the saved record, and laying the selected items
 * over a base style. Most tests make a store from a StoreWorld, change something and make another,
 * which stands for the next start of the game. Faults in a package, a remote name or a saved file
 * have to end in a report while the store goes on with the last good or a fresh state.
 */
#include "StoreFixture.h"
#include "economy/ui/store/StoreAnalytics.h"
#include "economy/ui/store/StoreConfigReader.h"
#include "economy/ui/store/StoreConfigValidator.h"
#include "game_ui/board/style/BoardStyleOverrideDecorator.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Economy {
namespace {

using GameUi::BoardStyleColorKey;
using StoreConfig::CategoryKey;
using Testing::PackageOf;
using Testing::ToHex;

constexpr Engine::Color BaseGrid{0.5f, 0.5f, 0.5f, 1};

// Holds the grid colour alone, a grey that is easy to tell from the store's colours.
std::shared_ptr<GameUi::IBoardStyle> BaseStyle() {
    return std::make_shared<GameUi::ScriptableBoardStyle>(
        std::vector<GameUi::ScriptableBoardStyle::ColorContainer>{{BoardStyleColorKey::GridColor, BaseGrid}},
        nullptr, std::vector<std::shared_ptr<Engine::Sprite>>{});
}

struct StoreFixture : ::testing::Test {
    Testing::StoreWorld World;

    // Joins source, object and message into one string, with an empty part for a missing one, so a
    // whole list of reports can be compared at once.
    std::vector<std::string> Reports() const {
        std::vector<std::string> texts;
        for (const auto& report : World.Stacks.Errors->Reports()) {
            texts.push_back(report.Source + "|" + report.Object.value_or("") + "|" +
                            report.Message.value_or(""));
        }
        return texts;
    }
};

// The first start has to write the defaults, and a second start must find them complete and write
// nothing.
TEST_F(StoreFixture, AFreshInstallOwnsAndSelectsEveryDefaultAndSavesTheRecordOnce) {
    const auto store = World.Make();
    ASSERT_TRUE(store->IsStoreReady());
    EXPECT_EQ(store->ConfigName(), "store_config_builtin");
    ASSERT_EQ(World.Resources->Registered.size(), 1u);
    EXPECT_EQ(World.Resources->Registered[0].ShippedPath, "store/store_config_builtin.cvr");
    // With no remote name in the configuration only the shipped path may be registered.
    EXPECT_FALSE(World.Resources->Registered[0].RemotePath) << "no remote store_config";

    const auto& data = *store->GetUserData();
    EXPECT_EQ(data.Selection.Count(), 4u);
    EXPECT_EQ(*data.Selection.Find(static_cast<std::int32_t>(CategoryKey::GridColor)), "grid_default");
    EXPECT_EQ(data.BoughtItems.Count(), 4u);
    EXPECT_EQ(store->RuntimeData().SelectedCategory, CategoryKey::NumberColor);
    EXPECT_TRUE(std::ranges::count(World.Stacks.Files(), "save/store_data.bin"));
    // Record 14: the four selections, the four owned defaults, both flags false.
    const std::string golden = ToHex(Tests::ReadFileBytes(World.Stacks.Path("save/store_data.bin")));
    // Compares the complete file, so any change to the order, the size or the kind of a saved
    // field shows here, before it meets records that players already have.
    EXPECT_EQ(golden, "01 0E 00 01 00 13 00 00 00 0E 00 21 00 00 00 9C 00 00 00 0E 04 01 D3 CC "
                      "D0 02 D3 D0 C8 03 C8 04 C8 0E 04 00 00 00 00 00 0F 00 6E 75 6D 62 65 72 "
                      "73 5F 64 65 66 61 75 6C 74 01 00 00 00 11 00 73 65 6C 65 63 74 69 6F 6E "
                      "5F 64 65 66 61 75 6C 74 02 00 00 00 0D 00 66 69 65 6C 64 5F 64 65 66 61 "
                      "75 6C 74 03 00 00 00 0C 00 67 72 69 64 5F 64 65 66 61 75 6C 74 04 00 0F "
                      "00 6E 75 6D 62 65 72 73 5F 64 65 66 61 75 6C 74 01 11 00 73 65 6C 65 63 "
                      "74 69 6F 6E 5F 64 65 66 61 75 6C 74 01 0D 00 66 69 65 6C 64 5F 64 65 66 "
                      "61 75 6C 74 01 0C 00 67 72 69 64 5F 64 65 66 61 75 6C 74 01 00 00");
    // An unchanged time stamp is the proof that the second start did not save again; equal
    // contents alone would not show it.
    const auto before = std::filesystem::last_write_time(World.Stacks.Path("save/store_data.bin"));

    // The next start reads it and changes nothing.
    const auto again = World.Make();
    EXPECT_EQ(again->GetUserData(), store->GetUserData());
    EXPECT_EQ(std::filesystem::last_write_time(World.Stacks.Path("save/store_data.bin")), before);
    EXPECT_TRUE(Reports().empty());
}

// A selection must point at an item of the current catalogue, or there would be no style values to
// apply. It falls back to the default of its category, while the list of bought items is left as
// it was.
TEST_F(StoreFixture, ASelectionThatLeftTheCatalogueBecomesTheDefault) {
    {
        const auto store = World.Make();
        store->ItemPurchased("grid_red");
        store->UpdateSelection(CategoryKey::GridColor, "grid_red");
    }
    auto json = nlohmann::json::parse(Testing::ShippedStoreJson());
    // Index 3 is the grid colour category and its second item is grid_red, the one chosen above;
    // both depend on the order in the shipped catalogue.
    auto& items = json["Categories"][3]["Items"];
    items.erase(items.begin() + 1);
    World.Resources->Resources[StoreRepository::ResourceId] = PackageOf("store_config", json.dump());
    const auto store = World.Make();
    EXPECT_EQ(*store->GetUserData()->Selection.Find(static_cast<std::int32_t>(CategoryKey::GridColor)),
              "grid_default");
    EXPECT_TRUE(store->GetUserData()->BoughtItems.ContainsKey("grid_red")) << "ownership stays";
}

// The switch is looked at again on each configuration update, not just at the start. Turning it on
// later loads the catalogue, and further updates must not register the resource a second time.
TEST_F(StoreFixture, WithTheStoreOffNothingIsReadUntilAnUpdateTurnsItOn) {
    World.Config->Values["store_enabled"] = 0;
    const auto store = World.Make();
    EXPECT_FALSE(store->IsStoreReady());
    EXPECT_EQ(World.Resources->Loads, 0);
    EXPECT_TRUE(World.Resources->Registered.empty());
    World.Config->Load();
    EXPECT_EQ(World.Resources->Loads, 0) << "still off";

    World.Config->Values["store_enabled"] = 1;
    // Load announces the new values; writing to the map alone would not wake the store.
    World.Config->Load();
    Testing::RunFrames([&] { return store->IsStoreReady(); }, 5);
    EXPECT_TRUE(store->IsStoreReady());
    World.Config->Load();
    EXPECT_EQ(World.Resources->Registered.size(), 1u) << "initialised once";
}

// Without a catalogue the given style comes back itself, so callers need no special case. With one
// it is wrapped in a decorator that answers the overridden colours and passes the rest on to the
// base.
TEST_F(StoreFixture, ThemedStyleWritesTheSelectionsIntoOneDecorator) {
    World.Config->Values["store_enabled"] = 0;
    const auto off = World.Make();
    const auto base = BaseStyle();
    EXPECT_EQ(off->CreateThemedStyle(base), base) << "none cached: the style itself";

    World.Config->Values["store_enabled"] = 1;
    const auto store = World.Make();
    const auto themed = store->CreateThemedStyle(base);
    EXPECT_NE(themed, base);
    EXPECT_EQ(themed->GetColor(BoardStyleColorKey::GridColor), BaseGrid)
        << "the default item keeps the base colour";

    int changes = 0;
    auto token = store->StyleChanged().Subscribe([&] { ++changes; });
    store->ItemPurchased("grid_red");
    store->UpdateSelection(CategoryKey::GridColor, "grid_red");
    // Buying and then selecting raises one change in all, so the board is not redrawn twice for
    // one purchase.
    EXPECT_EQ(changes, 1);
    // Passes in the style that is already wrapped. Wrapping it again would add a layer with each
    // change and lose sight of the real base, which the next check compares.
    const auto again = store->CreateThemedStyle(themed);
    EXPECT_EQ(again, themed) << "the same decorator, not a second one";
    EXPECT_EQ(std::dynamic_pointer_cast<GameUi::BoardStyleOverrideDecorator>(again)->Default(), base);
    EXPECT_EQ(again->GetColor(BoardStyleColorKey::GridColor), Engine::Color::FromBytes(0xE0, 0x52, 0x4F));
}

// Two won games turn the badge on, and opening the store turns it off for good. Both flags are
// read back through a new store, so they must have been saved and not just remembered.
TEST_F(StoreFixture, TheBadgeAsksForTheStoreAfterTwoWonGamesUntilItOpens) {
    const auto store = World.Make();
    EXPECT_EQ(store->GetBadgeState(), StoreBadgeState::Inactive);
    World.Profile->Set(&UserData::UserProfileData::TotalFinishedWinLevels, 2);
    EXPECT_EQ(store->GetBadgeState(), StoreBadgeState::Onboarding);
    store->SetHasOpenedStore();
    EXPECT_EQ(store->GetBadgeState(), StoreBadgeState::Inactive);
    EXPECT_TRUE(World.Make()->GetUserData()->HasOpenedStore) << "saved";

    EXPECT_FALSE(store->HasShowedPopoverOnGameScreen());
    store->SetHasShowedPopoverOnGameScreen();
    EXPECT_TRUE(World.Make()->HasShowedPopoverOnGameScreen());
}

// The title key joins the last word of the item's text key and that of the category:
// theme_store_grid_red with theme_store_grid gives red_grid. A key without underscores, such as
// teal, is taken whole, and fonts becomes font.
TEST_F(StoreFixture, TitleKeysScrollValuesAndTheOpenTab) {
    StoreConfig::Category fonts{CategoryKey::NumberFont, "theme_store_fonts", {}};
    StoreConfig::Item red{StoreConfig::ItemType::ColorOverride, "a", "theme_store_grid_red", std::nullopt,
                          30};
    EXPECT_EQ(StoreRepository::PopupTitleKey(fonts, red), "theme_store_popup_title_red_font");
    StoreConfig::Category plain{CategoryKey::GridColor, "grid", {}};
    StoreConfig::Item word{StoreConfig::ItemType::ColorOverride, "b", "teal", std::nullopt, 30};
    EXPECT_EQ(StoreRepository::PopupTitleKey(plain, word), "theme_store_popup_title_teal_grid");
    World.Texts->SetText("theme_store_popup_title_red_grid", "Buy the red grid?");
    const auto store = World.Make();
    StoreConfig::Category grid{CategoryKey::GridColor, "theme_store_grid", {}};
    EXPECT_EQ(store->GetPopupTitleLocale(grid, red), "Buy the red grid?");

    StoreRuntimeData runtime;
    EXPECT_EQ(runtime.GetNormalizedScrollValue(CategoryKey::GridColor), 1.0f) << "the top";
    // The position is kept as a whole percentage between 0 and 100. 0.125 makes 12.5 and is stored
    // as 12, 0.135 as 14; 7 is held at 100 and -2 at 0.
    const struct {
        float Value;
        std::int32_t Stored;
    } scrolls[] = {{0.5f, 50}, {0.125f, 12}, {0.135f, 14}, {7.0f, 100}, {-2.0f, 0}};
    for (const auto& c : scrolls) {
        runtime.SetNormalizedScrollValue(CategoryKey::GridColor, c.Value);
        EXPECT_EQ(runtime.ScrollValue[CategoryKey::GridColor], c.Stored) << c.Value;
    }

    store->RuntimeData().SelectedCategory = CategoryKey::GridColor;
    // The index is the category's place in the catalogue, worked out from the selected key: the
    // grid colour is the fourth, hence 3.
    EXPECT_EQ(store->SelectedCategoryIdx(), 3);
    EXPECT_EQ(store->SelectedCategory()->Locale, "theme_store_grid");
    store->RuntimeData().SelectedCategory = CategoryKey::NumberFont;
    EXPECT_EQ(store->SelectedCategoryIdx(), 0);
}

// A catalogue of one category holding `items` (JSON).
std::string OneCategory(const std::string& items) {
    // Pasted in unchanged, so it must be a whole JSON array; broken text would already fail in the
    // reader.
    return R"({"Categories": [{"Key": "GridColor", "Locale": "theme_store_grid", "Items": )" + items + "}]}";
}

// Each catalogue breaks one rule and must give exactly that rule's message, with no message for a
// valid one. The texts name the category and the item, so a wrong entry can be found in a long
// catalogue.
TEST(StoreConfigValidator, EveryRuleInOrder) {
    // A valid item by itself: price 0 makes it the default that each category needs. The cases put
    // it in twice to clash by ID, or in two categories to clash by key.
    const std::string good = R"({"ID": "a", "Locale": "theme_store_default", "Price": 0,
                                 "StyleValues": [{"Key": "GridColor", "Value": "#fff"}]})";
    // Some rows show what the reader lets through. The key 3 and the key GridColor are the same
    // category, so together they are not unique. Names of fields match in any case, such as PRICE,
    // and a colour may be a word such as teal. A missing Locale is no fault. Missing categories or
    // style values count the same as empty ones.
    const struct {
        std::string Json;
        std::optional<std::string> Message;
    } cases[] = {
        {R"({"Categories": []})", "Categories are empty"},
        {R"({})", "Categories are empty"},
        {R"({"Categories": [{"Key": 3, "Items": [)" + good + R"(]}, {"Key": "GridColor", "Items": [)" + good +
             "]}]}",
         "Categories contain non-unique keys"},
        {OneCategory("[]"), "Category GridColor items are empty"},
        {OneCategory(
             R"([{"ID": "a", "Locale": "x", "Price": 5, "StyleValues": [{"Key": "GridColor", "Value": "#fff"}]}])"),
         "Category GridColor has no default item"},
        {OneCategory("[" + good + "," + good + "]"), "Category GridColor items' ids are not unique"},
        {OneCategory(R"([{"ID": "", "Price": 0, "StyleValues": [{"Key": "GridColor", "Value": "#fff"}]}])"),
         "Category GridColor item has an empty ID"},
        {OneCategory(R"([{"ID": "a", "Price": 0}])"), "Item a style values are empty"},
        {OneCategory(R"([{"ID": "a", "Price": 0, "StyleValues": []}])"), "Item a style values are empty"},
        {R"({"Categories": [{"Key": "NumberColor", "Items": [{"ID": "item2", "Price": 0,
             "StyleValues": [{"Key": "Nope", "Value": "#fff"}]}]}]})",
         "[NumberColor.item2] BoardStyleColorKey parse failed (Nope)"},
        {R"({"Categories": [{"Key": "GridColor", "Items": [{"ID": "a", "Price": 0,
             "StyleValues": [{"Key": "GridColor", "Value": "#12"}]}]}]})",
         "[GridColor.a] Color parse failed (#12)"},
        {OneCategory(R"([{"id": "a", "PRICE": 0, "stylevalues": [{"key": "GridColor", "value": "teal"}]}])"),
         std::nullopt},
        {Testing::ShippedStoreJson(), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto config = StoreConfigReader::ReadJson(c.Json);
        // The reader has to accept each case; only then does the message below come from the
        // validator.
        ASSERT_TRUE(config) << c.Json << ": " << config.Error().message;
        EXPECT_EQ(StoreConfigValidator::ValidateConfig(&*config), c.Message) << c.Json;
    }
    EXPECT_EQ(StoreConfigValidator::ValidateConfig(nullptr), "Config is null");
}

// The cases fail at three different stages: the package lacks the resource, the reader meets a
// wrong type, or the validator finds a broken rule. Whichever it is, the catalogue in use must
// stay whole and keep its name.
TEST_F(StoreFixture, BadCataloguesAreReportedAndTheCachedOneStays) {
    const struct {
        std::vector<std::uint8_t> Package;
        std::string Message;
    } cases[] = {
        {PackageOf("other", "{}"), "File does not contain resource store_config"},
        {PackageOf("store_config", R"({"Categories": [{"Key": "GridColor", "Items": 5}]})"),
         "\"Items\" is not an array"},
        {PackageOf("store_config", R"({"Categories": [{"Key": "GridColor", "Items": [{"Price": "ten"}]}]})"),
         "\"Price\" is not a whole number"},
        {PackageOf("store_config", OneCategory("[]")), "Category GridColor items are empty"},
        {PackageOf("store_config", OneCategory(R"([{"ID": "a", "Price": 0,
             "StyleValues": [{"Key": "Nope", "Value": "#fff"}]}])")),
         "[GridColor.a] BoardStyleColorKey parse failed (Nope)"},
    };
    const auto store = World.Make();
    // A copy and not a reference, or the comparison in the loop would hold the store's catalogue
    // against itself.
    const StoreConfig::Config shipped = store->GetConfig();
    for (const auto& c : cases) {
        store->ApplyPackage(c.Package, "store/remote_v2.cvr", true);
        EXPECT_EQ(store->GetConfig(), shipped) << c.Message;
        EXPECT_EQ(store->ConfigName(), "store_config_builtin");
    }
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        // The reports carry the shipped path, although the packages were handed in as
        // store/remote_v2.cvr, and come in the order of the cases.
        expected.push_back("StoreRepository|store/store_config_builtin.cvr|" + c.Message);
    }
    EXPECT_EQ(Reports(), expected);

    // Nothing cached at all: a bad shipped package leaves the store not ready.
    Testing::StoreWorld fresh;
    fresh.Resources->Resources[StoreRepository::ResourceId] = PackageOf("store_config", "[1, 2]");
    EXPECT_FALSE(fresh.Make()->IsStoreReady());
}

// The remote name comes from the configuration and ends up in a path, so it must be a bare file
// name with its extension. Three values contain a folder and "x" has no extension. Each is
// reported once, and the store opens with the shipped catalogue.
TEST_F(StoreFixture, ARemoteNameThatIsNoFileNameIsRefusedOnce) {
    for (const std::string value : {"../x.cvr", "a/b.cvr", "/etc/p.cvr", "x"}) {
        // A new world for each value, so that the count of one report belongs to that value alone.
        Testing::StoreWorld world;
        world.Config->Values["store_config"] = value;
        const auto store = world.Make();
        EXPECT_TRUE(store->IsStoreReady()) << value;
        EXPECT_FALSE(store->RemoteConfigPath()) << value;
        EXPECT_FALSE(world.Resources->Registered.at(0).RemotePath) << value;
        const auto reports = world.Stacks.Errors->Reports();
        ASSERT_EQ(reports.size(), 1u) << value;
        EXPECT_EQ(reports[0].Source, "StoreRepository");
        EXPECT_EQ(reports[0].Reason, Platform::ExceptionReason::invalid_value);
        EXPECT_EQ(reports[0].Object, value);
    }
    // A short name is a name like any other.
    World.Config->Values["store_config"] = "a.cvr";
    // Makes the fake answer as if the remote file had been loaded. The catalogue's name is then
    // that path without folder and extension: store/a.cvr gives a.
    World.Resources->Names[StoreRepository::ResourceId] = "store/a.cvr";
    const auto store = World.Make();
    EXPECT_EQ(store->RemoteConfigPath(), "store/a.cvr");
    EXPECT_EQ(store->ConfigName(), "a");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(StoreFixture, ACorruptRecordIsReportedAndAFreshOneStarts) {
    World.Make();
    // Writes now whatever is still waiting, so that no later save replaces the damaged bytes.
    World.Stacks.BinaryBackup->ForceSave();
    const auto path = World.Stacks.Path("save/store_data.bin");
    Tests::WriteFileBytes(path, Testing::Bytes{0x01, 0x0E, 0xFF, 0x00, 0x07});
    const auto store = World.Make();
    // Four selections again, one for each category: the fresh record has been filled with the
    // defaults like a first install.
    EXPECT_EQ(store->GetUserData()->Selection.Count(), 4u);
    EXPECT_EQ(World.Stacks.Errors->Reports().size(), 1u);
    EXPECT_TRUE(std::ranges::count(World.Stacks.Files(), "save/store_data.bin.corrupt")) << "kept aside";
}

} // namespace
} // namespace Corvane::Tallyrun::Economy

namespace Corvane::Tallyrun::Economy {
namespace {

// The store's screen event counts the tab's items and those unbought that
// the coins pay for; a missing record has bought nothing.
TEST(StoreAnalytics, AvailableItemsAreUnboughtAndAffordable) {
    StoreConfig::Category category{StoreConfig::CategoryKey::GridColor, "theme_store_grid", {}};
    // Prices run from 10 for item0 to 100 for item9. 30 coins pay for item0, item1 and item2,
    // since a price equal to the coins counts as affordable.
    for (int i = 0; i < 10; ++i) {
        category.Items.push_back({StoreConfig::ItemType::ColorOverride, "item" + std::to_string(i), "x",
                                  std::nullopt, 10 * (i + 1)});
    }
    Fakes::FakeCoinsFacade coins;
    coins.Coins = 30;
    EXPECT_EQ(StoreAnalytics::AvailableItems(category, coins, nullptr), 3) << "no record: nothing bought";
    UI::Store::StoreUserData data;
    EXPECT_EQ(StoreAnalytics::AvailableItems(category, coins, &data), 3);
    data.BoughtItems["item1"] = true;
    // item9 costs 100 and was out of reach anyway, so owning it changes nothing; only item1 lowers
    // the count from 3 to 2.
    data.BoughtItems["item9"] = true;
    EXPECT_EQ(StoreAnalytics::AvailableItems(category, coins, &data), 2);
    coins.Coins = 0;
    EXPECT_EQ(StoreAnalytics::AvailableItems(category, coins, &data), 0);
}

} // namespace
} // namespace Corvane::Tallyrun::Economy
