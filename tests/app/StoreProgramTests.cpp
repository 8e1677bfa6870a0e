// The theme store in the game, run headless as a script runs it: opened from
// the game window's store button and from the player's screen, an item
// bought with coins is owned, applied and recolours the board, and the
// choice is still there at the next start.

#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "core/json/JsonForm.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/serialization/StoreUserData.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::Events;
using Corvane::Tallyrun::Testing::Find;
using Corvane::Tallyrun::Testing::ReadJson;
using Corvane::Tests::RunProgram;

const std::string Start =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 90\n";
const std::string OpenStore = "press WindowsCanvas/GameWindowView(Clone)/NavigationBar/Store\nstep 40\n";
const std::string Store = "WindowsCanvas/StoreWindow(Clone)/StoreContent/";
const std::string MeStore = "WindowsCanvas/MeWindow(Clone)/Page/Inner/MeStorePage(Clone)/StoreContent/";
const std::string OpenMeStore =
    "press WindowsCanvas/MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[2]\nstep 60\n"
    "press WindowsCanvas/MeWindow(Clone)/Controls/Viewport/Content/DefaultButton(Clone)[1]\nstep 60\n";
const std::string Popup = "WindowsCanvas/StorePurchasePopup(Clone)/Card/";
const std::string Buy = "press " + Popup + "Buy\nstep 60\n";

std::string Tab(const std::string& root, const std::string& name) {
    return "press " + root + "Tabs/Content/Tab_theme_store_" + name + "\nstep 30\n";
}
std::string Card(const std::string& root, int index) {
    return "press " + root + "Viewport/List/StoreItem[" + std::to_string(index) + "]\nstep 40\n";
}
std::string Tree(const fs::path& file) {
    return "tree " + file.string() + "\n";
}

// Two rows of fixed digits, so that pictures of the board repeat.
std::string FixedBoard() {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    const std::uint8_t digits[] = {3, 9, 2, 4, 8, 5, 8, 5, 7, 1, 5, 7, 1, 3, 7, 9, 6, 2};
    for (std::uint32_t i = 0; i < std::size(digits); ++i) {
        cells.push_back(std::make_shared<BoardCellData>(i, digits[i], false, 0));
    }
    const BoardData data(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, 5);
}

// A player after the tutorial with `coins` to spend; the first game of the
// session plays the fixed board.
fs::path MakeDataFolder(const fs::path& data, int coins) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    std::ofstream(data / "native" / "remote_config.json") << nlohmann::json{
        {"coins_enabled", 1},
        {"coins_start_count", coins},
        {"store_enabled", 1},
        {"first_session_enabled", 1},
        {"first_session_field", FixedBoard()}}.dump();
    return data;
}

Corvane::Tests::ProgramOutcome RunGame(const fs::path& data, const fs::path& script, const std::string& text,
                                       const std::vector<std::string>& more = {}) {
    std::ofstream(script) << text;
    std::vector<std::string> args{"--headless", "--frames",     "2", "--data-dir", data.string(),
                                  "--script",   script.string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(TALLYRUN_PROGRAM, args);
}

// Saves the store's record as a run that bought and applied `selection`
// (category key to item id) would have left it.
void SaveStoreChoice(const fs::path& persistent,
                     const std::vector<std::pair<std::int32_t, std::string>>& selection) {
    using namespace Corvane::Tallyrun;
    using Record = UI::Store::StoreUserData;
    auto disk = std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(persistent, nullptr));
    DataSave::DataProvider<DataSave::Bytes> provider(std::make_shared<DataSave::BinarySerializerTallyrun>(),
                                                     disk);
    Record record;
    for (const auto& [key, id] : selection) {
        record.Selection[key] = id;
        record.BoughtItems[id] = true;
    }
    provider.SetValue<DataSave::Bytes>(
        UI::Store::StoreUserDataKey,
        Corvane::Serialization::GeneratedContainer<Record>::SerializeContainer(record));
    provider.ForceSave();
}

std::string Text(const nlohmann::json& tree, const std::string& path) {
    const auto* entry = Find(tree, path);
    return entry ? entry->value("text", "") : "<none>";
}

// The store from the game window's button, on a phone and on a tablet in
// landscape: its tabs, its cards and the coins.
TEST(StoreProgram, TheGameWindowsStoreButtonOpensTheStoreOnAPhoneAndATablet) {
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        const char* Golden;
    } cases[] = {
        {"phone", {}, "tallyrun_store_phone.png"},
        {"tablet", {"--width", "1024", "--height", "768"}, "tallyrun_store_tablet.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = MakeDataFolder(dir.Path() / "d", 100);
        const fs::path shot = dir.Path() / "store.png";
        const auto outcome = RunGame(
            data, dir.Path() / "s.txt",
            Start + OpenStore + Tree(dir.Path() / "t.json") + "screenshot " + shot.string() + "\n", c.Args);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto tree = ReadJson(dir.Path() / "t.json");
        ASSERT_TRUE(tree.is_array()) << outcome.Out << outcome.Err;
        EXPECT_EQ(Text(tree, Store + "TopBar/CoinsCounter/Count"), "100");
        for (const char* tab : {"numbers", "selection", "field", "grid"}) {
            EXPECT_NE(Find(tree, Store + "Tabs/Content/Tab_theme_store_" + tab), nullptr) << tab;
        }
        EXPECT_EQ(Text(tree, Store + "Viewport/List/StoreItem[0]/Title"), "Default");
        EXPECT_NE(Find(tree, Store + "Viewport/List/StoreItem[0]/CheckMark"), nullptr)
            << "the default is applied";
        EXPECT_NE(Find(tree, Store + "Viewport/List/StoreItem[0]/CheckMark/Icon"), nullptr)
            << "the applied mark is the drawn badge";
        EXPECT_EQ(Find(tree, Store + "Viewport/List/StoreItem[0]/CheckMark/Mark"), nullptr)
            << "not a typed word";
        EXPECT_EQ(Text(tree, Store + "Viewport/List/StoreItem[1]/Price/PriceText"), "30");
        Corvane::Testing::ExpectPngMatchesGolden(shot.string(), c.Golden, 8, 200);
    }
}

// Buying an item: coins 100 to 70, the item owned and applied, the other
// cards' prices still shown, the events in the log; back in the game the
// board has the bought colour, and it has it again at the next start.
TEST(StoreProgram, ABoughtColourIsAppliedRecoloursTheBoardAndStaysAfterARestart) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", 100);
    const fs::path board = dir.Path() / "board.png";
    const auto outcome =
        RunGame(data, dir.Path() / "buy.txt",
                Start + OpenStore + Tab(Store, "field") + Card(Store, 1) + Tree(dir.Path() / "popup.json") +
                    Buy + Tree(dir.Path() / "bought.json") + "press " + Store +
                    "TopBar/Back\nstep 60\nscreenshot " + board.string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto popup = ReadJson(dir.Path() / "popup.json");
    EXPECT_EQ(Text(popup, Popup + "Title"), "Buy the sand field?");
    EXPECT_EQ(Text(popup, Popup + "Price/PriceText"), "30");
    const auto bought = ReadJson(dir.Path() / "bought.json");
    EXPECT_EQ(Find(bought, Popup + "Buy"), nullptr) << "the popup closed";
    EXPECT_EQ(Text(bought, Store + "TopBar/CoinsCounter/Count"), "70");
    EXPECT_NE(Find(bought, Store + "Viewport/List/StoreItem[1]/CheckMark"), nullptr) << "owned and applied";
    EXPECT_EQ(Find(bought, Store + "Viewport/List/StoreItem[1]/Price/PriceText"), nullptr);
    EXPECT_EQ(Find(bought, Store + "Viewport/List/StoreItem[0]/CheckMark"), nullptr);
    EXPECT_EQ(Text(bought, Store + "Viewport/List/StoreItem[2]/Price/PriceText"), "60");

    const auto actions = Events(data / "native" / "analytics.log", "g_screen_action");
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back()["params"].value("action", ""), "purchase");
    EXPECT_EQ(actions.back()["params"].value("placement", ""), "coin_shop_popup");
    EXPECT_EQ(actions.back()["params"].value("item_name", ""), "field_sand");
    std::vector<std::string> screens;
    for (const auto& event : Events(data / "native" / "analytics.log", "g_screen")) {
        screens.push_back(event["params"].value("screen", ""));
    }
    EXPECT_NE(std::ranges::find(screens, "coin_shop"), screens.end());
    EXPECT_NE(std::ranges::find(screens, "coin_shop_popup"), screens.end());
    Corvane::Testing::ExpectPngMatchesGolden(board.string(), "tallyrun_store_bought_field.png", 8, 200);

    // The next start keeps the coins and the choice (the board of a game
    // started after a saved choice: ADarkChoiceSavedBeforeAStartIsOnTheFirstFrame).
    const auto next = RunGame(data, dir.Path() / "again.txt",
                              Start + OpenStore + Tab(Store, "field") + Tree(dir.Path() / "again.json"));
    ASSERT_EQ(next.ExitCode, 0) << next.Err;
    const auto reopened = ReadJson(dir.Path() / "again.json");
    EXPECT_EQ(Text(reopened, Store + "TopBar/CoinsCounter/Count"), "70");
    EXPECT_NE(Find(reopened, Store + "Viewport/List/StoreItem[1]/CheckMark"), nullptr);
}

// A bought grid colour draws the lines between the cells and across the
// empty rows below them in that colour.
TEST(StoreProgram, ABoughtGridColourDrawsTheBoardsGrid) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", 100);
    const fs::path board = dir.Path() / "board.png";
    const auto outcome = RunGame(data, dir.Path() / "grid.txt",
                                 Start + OpenStore + Tab(Store, "grid") + Card(Store, 1) + Buy + "press " +
                                     Store + "TopBar/Back\nstep 60\nscreenshot " + board.string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    Corvane::Testing::ExpectPngMatchesGolden(board.string(), "tallyrun_store_bought_grid.png", 8, 200);
}

// Too few coins: only the popover, no popup; cancel and the back key
// change nothing; a click on the applied card only moves the highlight.
TEST(StoreProgram, TooFewCoinsCancelAndBackChangeNothing) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", 50);
    const auto outcome = RunGame(
        data, dir.Path() / "s.txt",
        Start + OpenStore + Card(Store, 3) + Tree(dir.Path() / "poor.json") + "step 5\n" +
            // The first tap hides the popover, the second is on the applied card.
            Card(Store, 0) + Card(Store, 0) + Card(Store, 1) + "press " + Popup + "Cancel\nstep 60\n" +
            Card(Store, 1) + "key escape\nstep 60\n" + Tree(dir.Path() / "after.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto poor = ReadJson(dir.Path() / "poor.json");
    EXPECT_NE(Find(poor, Store + "NotEnoughCoinsPopover/Note"), nullptr) << "the popover shows";
    EXPECT_EQ(Find(poor, Popup + "Buy"), nullptr) << "no popup";
    const auto after = ReadJson(dir.Path() / "after.json");
    EXPECT_EQ(Find(after, Popup + "Buy"), nullptr);
    EXPECT_EQ(Text(after, Store + "TopBar/CoinsCounter/Count"), "50");
    EXPECT_NE(Find(after, Store + "Viewport/List/StoreItem[0]/CheckMark"), nullptr)
        << "the default stays applied";
    EXPECT_EQ(Text(after, Store + "Viewport/List/StoreItem[1]/Price/PriceText"), "30") << "not bought";
    EXPECT_NE(Find(after, Store + "Viewport/List/StoreItem[1]/Selected"), nullptr)
        << "only the highlight moved";
    std::vector<std::string> actions;
    for (const auto& event : Events(data / "native" / "analytics.log", "g_screen_action")) {
        actions.push_back(event["params"].value("action", ""));
    }
    EXPECT_EQ(actions, (std::vector<std::string>{"cancel", "cancel"}));
}

// The same purchase on the store's page of the player's screen, whose
// window is never subscribed again after the popup: the purchase is made
// all the same.
TEST(StoreProgram, APurchaseOnThePlayersScreenIsMade) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", 100);
    const auto outcome =
        RunGame(data, dir.Path() / "s.txt",
                OpenMeStore + Tab(MeStore, "grid") + Card(MeStore, 1) + Buy + Tree(dir.Path() / "me.json") +
                    "screenshot " + (dir.Path() / "me.png").string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto tree = ReadJson(dir.Path() / "me.json");
    EXPECT_EQ(Text(tree, MeStore + "TopBar/CoinsCounter/Count"), "70");
    EXPECT_NE(Find(tree, MeStore + "Viewport/List/StoreItem[1]/CheckMark/Icon"), nullptr)
        << "applied, with the drawn badge";
    Corvane::Testing::ExpectPngMatchesGolden((dir.Path() / "me.png").string(), "tallyrun_store_me_page.png",
                                             8, 200);
}

// A dark look saved in the store before the game starts (the night field
// and the light numbers) is on the board from the game's first frame; the
// store then shows it applied.
TEST(StoreProgram, ADarkChoiceSavedBeforeAStartIsOnTheFirstFrame) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", 100);
    SaveStoreChoice(data / "persistent", {{0, "numbers_light"}, {2, "field_night"}});
    const fs::path first = dir.Path() / "first.png";
    const auto outcome = RunGame(
        data, dir.Path() / "first.txt",
        "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 2\nscreenshot " +
            first.string() + "\n" + "step 60\n" + OpenStore + Tree(dir.Path() / "store.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    Corvane::Testing::ExpectPngMatchesGolden(first.string(), "tallyrun_store_dark_first_frame.png", 8, 200);
    const auto store = ReadJson(dir.Path() / "store.json");
    EXPECT_NE(Find(store, Store + "Viewport/List/StoreItem[3]/CheckMark"), nullptr)
        << "the light numbers are applied";
}

} // namespace
