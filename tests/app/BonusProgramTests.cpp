// The choose-bonus window in the game, run headless as a script runs it: a
// field clear opens it over the game window, a pick flies into the tag bar
// and is saved, and a run stopped in the second choice reopens there.

#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "board/records/BoardDataBinary.h"
#include "board/records/BoardDataConverter.h"
#include "core/json/JsonForm.h"
#include "engine/image/TextureLoader.h"
#include "records/game/GameModelManager.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "session/api/BonusRecords.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/GoldenImage.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::Testing::Events;
using Corvane::Tallyrun::Testing::Find;
using Corvane::Tallyrun::Testing::ReadJson;
using Corvane::Tests::RunProgram;

const std::string StartFromMenu =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/Start/StartButton\nstep 2\n";
const std::string ContinueFromMenu =
    "press WindowsCanvas/MainMenuView(Clone)/Content/Buttons/ContinueRestart/ContinueButton\nstep 2\n";

// "1 9" in the first row with five adds: one match clears the field and the
// game goes on.
std::string ClearableBoard() {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    cells.push_back(std::make_shared<BoardCellData>(0u, std::uint8_t{1}, false, 0));
    cells.push_back(std::make_shared<BoardCellData>(1u, std::uint8_t{9}, false, 0));
    const BoardData data(9, std::move(cells), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, 5);
}

fs::path MakeDataFolder(const fs::path& data, nlohmann::json config) {
    Corvane::Tallyrun::Testing::SaveProfileAfterTheTutorial(data / "persistent");
    fs::create_directories(data / "native");
    config["first_session_enabled"] = 1;
    config["first_session_field"] = ClearableBoard();
    config["choose_bonus_enabled"] = 1;
    std::ofstream(data / "native" / "remote_config.json") << config.dump();
    return data;
}

const std::string Window = "WindowsCanvas/ChooseBonusWindow(Clone)/";
const std::string PickFirstCard =
    "press " + Window + "BonusModificators/Card0/Content/Body/BodyButton\nstep 40\n";
const std::string Tag =
    "WindowsCanvas/GameWindowView(Clone)/NavigationBar/BonusModificatorTagContainer/Container/"
    "TagSlot0/Tag0";
const std::string Close = "press " + Window + "CloseButton\nstep 90\n";
// The reveal's 2.57 s and ReadyChoose's 0.3 s, with the board's start.
const std::string Reveal = "step 200\n";
// The game start's offer, taken and closed; the match that clears the
// field; its offer's first pick, and the run ends in the second choice.
const std::string StopInTheSecondChoice = StartFromMenu + Reveal + PickFirstCard + Close +
                                          "tap 22 517\nstep 2\ntap 63 517\nstep 420\n" + PickFirstCard;

// Rewrites the saved card states of the open offer that a run left.
void SetSavedCardStates(const fs::path& persistent, const Corvane::Serialization::Bytes& states) {
    using namespace Corvane::Tallyrun;
    using Record = Gameplay::ChooseBonus::BonusModificatorSaveData;
    auto disk = std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(persistent, nullptr));
    DataSave::DataProvider<DataSave::Bytes> provider(std::make_shared<DataSave::BinarySerializerTallyrun>(),
                                                     disk);
    const std::string key = "save/BonusModificatorData";
    auto read = Corvane::Serialization::GeneratedContainer<Record>::DeserializeContainerSafe(
        provider.GetValue<DataSave::Bytes>(key, {}));
    ASSERT_TRUE(read) << "the first run saved its open offer";
    Record record = std::move(read).Value();
    ASSERT_EQ(record.CurrentBonuses.size(), 3u);
    record.CurrentBonusesState = states;
    provider.SetValue<DataSave::Bytes>(
        key, Corvane::Serialization::GeneratedContainer<Record>::SerializeContainer(record));
}

// The digits of the open cells of the saved default game, in reading order.
std::string SavedOpenDigits(const fs::path& persistent) {
    using namespace Corvane::Tallyrun;
    auto disk = std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(
        std::make_shared<DataSave::FileDiskOperationsBinary>(persistent, nullptr));
    DataSave::DataProvider<DataSave::Bytes> provider(std::make_shared<DataSave::BinarySerializerTallyrun>(),
                                                     disk);
    const auto saved = provider.GetValue<Gameplay::Data::BoardDataBinary>(
        Data::GameModelManager::GetDataKey(Gameplay::GameType::Default, "default"), {});
    const auto board = Gameplay::Data::BoardDataConverter::Convert(saved);
    if (!board) {
        return "no saved board";
    }
    std::string digits;
    for (const auto& cell : board->Cells()) {
        if (!cell->IsClosed()) {
            digits += static_cast<char>('0' + cell->Number());
        }
    }
    return digits;
}

Corvane::Tests::ProgramOutcome RunGame(const fs::path& data, const fs::path& script, const std::string& text,
                                       const std::vector<std::string>& more = {},
                                       const std::string& seed = "7") {
    std::ofstream(script) << text;
    std::vector<std::string> args{"--headless", "--seed",      seed,       "--frames",     "2",
                                  "--data-dir", data.string(), "--script", script.string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(TALLYRUN_PROGRAM, args);
}

// The revealed window in a landscape tablet's window, and in Arabic (the
// device's language is the locale's, taken from the environment): the cards
// keep their layout and the texts read right to left.
TEST(BonusProgram, TheRevealedWindowOnATabletAndInArabic) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        const char* Lang;
        const char* Golden;
    };
    const Case cases[] = {
        {"tablet", {"--width", "1024", "--height", "768"}, nullptr, "tallyrun_bonus_reveal_tablet.png"},
        {"arabic", {}, "ar_EG.UTF-8", "tallyrun_bonus_reveal_ar.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = MakeDataFolder(dir.Path() / "d", {});
        const fs::path shot = dir.Path() / "reveal.png";
        const fs::path tree = dir.Path() / "reveal.json";
        const char* lang = std::getenv("LANG");
        const std::string previous = lang ? lang : "";
        if (c.Lang) {
            ::setenv("LANG", c.Lang, 1);
            ::unsetenv("LC_ALL");
            ::unsetenv("LC_MESSAGES");
        }
        const auto outcome =
            RunGame(data, dir.Path() / "s.txt",
                    StartFromMenu + Reveal + "screenshot " + shot.string() + "\ntree " + tree.string() + "\n",
                    c.Args);
        if (lang) {
            ::setenv("LANG", previous.c_str(), 1);
        } else {
            ::unsetenv("LANG");
        }
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto shown = ReadJson(tree);
        ASSERT_TRUE(shown.is_array()) << outcome.Out << outcome.Err;
        const auto* body = Find(shown, Window + "BonusModificators/Card0/Content/Body/BodyButton");
        ASSERT_NE(body, nullptr) << "the window opens over the game window";
        EXPECT_TRUE(body->value("interactable", false));
        Corvane::Testing::ExpectPngMatchesGolden(shot.string(), c.Golden, 8, 200);
    }
}

// The window over the game window at the start of a new default game: the
// reveal, a pick, the second choice, the close; the pick flies into the tag
// bar, is saved and is reported.
TEST(BonusProgram, APickIsSavedFliesIntoTheTagBarAndIsReported) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", {{"choose_bonus_show_common_tag_enabled", 1}});
    const fs::path shots = dir.Path();
    const auto outcome = RunGame(
        data, dir.Path() / "play.txt",
        StartFromMenu + Reveal + "screenshot " + (shots / "reveal.png").string() + "\ntree " +
            (shots / "reveal.json").string() + "\n" + PickFirstCard + "screenshot " +
            (shots / "second.png").string() + "\ntree " + (shots / "second.json").string() + "\n" + Close +
            "tree " + (shots / "after.json").string() + "\nscreenshot " + (shots / "after.png").string() +
            "\n" + "press " + Tag + "\nstep 30\ntree " + (shots / "tapped.json").string() + "\nscreenshot " +
            (shots / "tapped.png").string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;

    const auto reveal = ReadJson(shots / "reveal.json");
    const auto* body = Find(reveal, Window + "BonusModificators/Card0/Content/Body/BodyButton");
    ASSERT_NE(body, nullptr) << "the window opens over the game window";
    EXPECT_TRUE(body->value("interactable", false)) << "ReadyChoose after the reveal";
    EXPECT_NE(Find(reveal, "WindowsCanvas/GameWindowView(Clone)/NavigationBar"), nullptr);

    const auto second = ReadJson(shots / "second.json");
    const auto* close = Find(second, Window + "CloseButton");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->value("interactable", false)) << "the second choice offers the close button";
    EXPECT_EQ(
        Find(second, Window + "BonusModificators/Card0/Content/Body/BodyButton")->value("interactable", true),
        false);

    const auto after = ReadJson(shots / "after.json");
    EXPECT_EQ(Find(after, Window + "CloseButton"), nullptr) << "the popup closed";
    int shownTags = 0;
    for (const auto& entry : after) {
        const std::string path = entry.value("path", "");
        if (path.find("BonusModificatorTagContainer/Container/TagSlot") != std::string::npos &&
            path.ends_with("/Text") && !entry.value("text", "").empty()) {
            ++shownTags;
            EXPECT_EQ(entry.value("text", ""), "+60") << "the coins card's amount";
        }
    }
    EXPECT_EQ(shownTags, 1) << "the pick's tag in the game window's bar";
    // The tag's tap opens its tooltip, which tells what the bonus does.
    const std::string tooltip = Tag + "/Tooltip/Group/Position/Base/Text";
    ASSERT_NE(Find(after, tooltip), nullptr);
    EXPECT_EQ(Find(after, tooltip)->value("text", "?"), "");
    const auto tapped = ReadJson(shots / "tapped.json");
    ASSERT_NE(Find(tapped, tooltip), nullptr);
    EXPECT_EQ(Find(tapped, tooltip)->value("text", ""), "Free coins");
    // The whole box shows inside the window, over the header below the bar,
    // and clear of the back button.
    const auto* box = Find(tapped, Tag + "/Tooltip/Group/Position/Base");
    ASSERT_NE(box, nullptr);
    const auto& rect = (*box)["rect"];
    const float left = rect["x"], bottom = rect["y"], width = rect["width"], height = rect["height"];
    EXPECT_GE(left, 0);
    EXPECT_LE(left + width, 375);
    EXPECT_GE(bottom, 0);
    EXPECT_LE(bottom + height, 667);
    const auto& back = (*Find(tapped, "WindowsCanvas/GameWindowView(Clone)/NavigationBar/Back"))["rect"];
    EXPECT_GE((*Find(tapped, Tag))["rect"]["x"].get<float>(),
              back["x"].get<float>() + back["width"].get<float>());
    const auto picture = Corvane::Engine::TextureLoader::FromPngFile((shots / "tapped.png").string());
    ASSERT_TRUE(picture) << picture.Error().message;
    for (const float y : {bottom + 2, bottom + height - 2}) {
        // Its dark face in the padding, top and bottom (a texture's rows run upwards, as the rects do).
        const auto c = (*picture)->GetPixel(static_cast<int>(left) + 2, static_cast<int>(y));
        EXPECT_LT(c.r + c.g + c.b, 0.6f) << "the tooltip's face at y " << y;
    }
    EXPECT_TRUE(fs::exists(data / "persistent" / "save" / "BonusModificatorData"));

    const auto screens = Events(data / "native" / "analytics.log", "g_screen");
    const auto offer = std::find_if(screens.begin(), screens.end(), [](const auto& e) {
        return e["params"].value("screen", "") == "modifier";
    });
    ASSERT_NE(offer, screens.end());
    EXPECT_EQ((*offer)["params"].value("modifiers", ""), "Coins6x,Remove9,Remove6");
    const auto actions = Events(data / "native" / "analytics.log", "g_screen_action");
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back()["params"].value("action", ""), "choose");
    EXPECT_EQ(actions.back()["params"].value("placement", ""), "modifier");

    Corvane::Testing::ExpectPngMatchesGolden((shots / "reveal.png").string(), "tallyrun_bonus_reveal.png", 8,
                                             200);
    Corvane::Testing::ExpectPngMatchesGolden((shots / "second.png").string(),
                                             "tallyrun_bonus_second_choice.png", 8, 200);
}

// With "choose_bonus_animation_enabled" the coins card's 60 coins count up
// on the game window's counter once the window has hidden: sampled every
// five frames, the counter rises through several values to 60 and never
// falls back.
TEST(BonusProgram, ACoinsBonusCountsTheCounterUp) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data =
        MakeDataFolder(dir.Path() / "d", {{"coins_enabled", 1}, {"choose_bonus_animation_enabled", 1}});
    constexpr int Samples = 40;
    std::string script = StartFromMenu + Reveal + PickFirstCard + "press " + Window + "CloseButton\n";
    for (int i = 0; i < Samples; ++i) {
        script += "step 5\ntree " + (dir.Path() / ("c" + std::to_string(i) + ".json")).string() + "\n";
    }
    const auto outcome = RunGame(data, dir.Path() / "s.txt", script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string counter = "WindowsCanvas/GameWindowView(Clone)/NavigationBar/CoinsCounter/Count";
    std::vector<int> shown;
    for (int i = 0; i < Samples; ++i) {
        const auto tree = ReadJson(dir.Path() / ("c" + std::to_string(i) + ".json"));
        const auto* count = Find(tree, counter);
        ASSERT_NE(count, nullptr) << "sample " << i;
        shown.push_back(std::stoi(count->value("text", "-1")));
    }
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 60);
    EXPECT_TRUE(std::ranges::is_sorted(shown)) << testing::PrintToString(shown);
    std::vector<int> between;
    std::ranges::copy_if(shown, std::back_inserter(between), [](int v) { return v > 0 && v < 60; });
    between.erase(std::unique(between.begin(), between.end()), between.end());
    EXPECT_GE(between.size(), 3u) << "counted up over frames: " << testing::PrintToString(shown);
}

// The pick's effect, one kind a row: the seed fixes the offer, whose first
// card is taken and the window closed.
TEST(BonusProgram, APicksEffectAppliesToTheGame) {
    const std::string toolbar = "WindowsCanvas/GameWindowView(Clone)/Toolbar/";
    struct Case {
        const char* Kind;
        const char* Seed;
        // The shown text that changes, or empty for the saved board's open digits.
        std::string Path;
        const char* Before;
        const char* After;
    };
    const Case cases[] = {
        {"hints (Hint2)", "1", toolbar + "HintPosition/HintButton/Body/Count/Text", "3", "5"},
        {"adds (Plus2)", "12", toolbar + "AddPosition/AddButton/Body/Count/Text", "5", "7"},
        // Of the board's "1 9" the 9 closes and the 1 stays open.
        {"digits (Remove9)", "6", "", "", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = MakeDataFolder(dir.Path() / "d", {});
        const fs::path before = dir.Path() / "before.json";
        const fs::path after = dir.Path() / "after.json";
        const auto outcome = RunGame(data, dir.Path() / "s.txt",
                                     StartFromMenu + Reveal + "tree " + before.string() + "\n" +
                                         PickFirstCard + Close + "tree " + after.string() + "\n",
                                     {}, c.Seed);
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        if (c.Path.empty()) {
            EXPECT_EQ(SavedOpenDigits(data / "persistent"), c.After);
            continue;
        }
        const auto treeBefore = ReadJson(before);
        const auto treeAfter = ReadJson(after);
        const auto* shownBefore = Find(treeBefore, c.Path);
        const auto* shownAfter = Find(treeAfter, c.Path);
        ASSERT_NE(shownBefore, nullptr);
        ASSERT_NE(shownAfter, nullptr);
        EXPECT_EQ(shownBefore->value("text", ""), c.Before);
        EXPECT_EQ(shownAfter->value("text", ""), c.After);
    }
}

// At a field clear the window opens before the new field shows, or, with
// "choose_bonus_animation_enabled" 1, once the new field's add animation has
// played.
TEST(BonusProgram, WithTheAnimationOnTheWindowWaitsForTheNewFieldsAddAnimation) {
    const auto cellsShown = [](const nlohmann::json& tree) {
        return std::ranges::count_if(tree, [](const auto& e) {
            const std::string path = e.value("path", "");
            return path.find("/CellView(Clone)") != std::string::npos && path.ends_with("]");
        });
    };
    for (const int animated : {0, 1}) {
        SCOPED_TRACE(animated);
        const Corvane::Tests::TempDirectory dir;
        const fs::path data =
            MakeDataFolder(dir.Path() / "d", {{"choose_bonus_animation_enabled", animated}});
        const fs::path during = dir.Path() / "during.json";
        const fs::path later = dir.Path() / "later.json";
        // The game start's offer, taken and closed (with the animation the
        // coins card's coins count up meanwhile, the board locked); then the
        // match that clears the field. The last steps let the second window's cards finish coming in: a
        // run that quits mid-animation leaves their detached reveal waiting
        // at exit, which the leak checker reports.
        const auto outcome =
            RunGame(data, dir.Path() / "s.txt",
                    StartFromMenu + Reveal + PickFirstCard + Close +
                        "step 40\ntap 22 517\nstep 2\ntap 63 517\nstep 250\ntree " + during.string() +
                        "\nstep 60\ntree " + later.string() + "\nstep 240\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto duringTree = ReadJson(during);
        const auto laterTree = ReadJson(later);
        const std::string body = Window + "BonusModificators/Card0/Content/Body/BodyButton";
        if (animated) {
            EXPECT_EQ(Find(duringTree, body), nullptr) << "the window waits while the new field comes in";
            EXPECT_GT(cellsShown(duringTree), 2);
        } else {
            EXPECT_NE(Find(duringTree, body), nullptr) << "the window opens first";
            EXPECT_EQ(cellsShown(duringTree), 0) << "the new field waits for the window";
        }
        EXPECT_NE(Find(laterTree, body), nullptr);
    }
}

// A run stopped in the second choice opens it again with the saved looks,
// and the back key does nothing there.
TEST(BonusProgram, ARunStoppedInTheSecondChoiceReopensThere) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", {});
    const auto first = RunGame(data, dir.Path() / "one.txt", StopInTheSecondChoice);
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    const fs::path tree = dir.Path() / "again.json";
    const auto outcome = RunGame(
        data, dir.Path() / "two.txt",
        ContinueFromMenu + "step 60\nkey escape\nstep 10\ntree " + tree.string() + "\n" +
            // No advert service on this device: the advert fails, the choice stays.
            "press " + Window + "BonusModificators/Card1/Content/ChooseAreaRoot/ChooseArea/ChooseButton\n" +
            "step 30\ntree " + (dir.Path() / "failed.json").string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto again = ReadJson(tree);
    const auto* close = Find(again, Window + "CloseButton");
    ASSERT_NE(close, nullptr) << "the window is open again, and the back key left it open";
    EXPECT_TRUE(close->value("interactable", false));
    const auto* get =
        Find(again, Window + "BonusModificators/Card1/Content/ChooseAreaRoot/ChooseArea/ChooseButton");
    ASSERT_NE(get, nullptr) << "the other cards offer their rewarded button";
    const auto failed = ReadJson(dir.Path() / "failed.json");
    const auto* stillOpen = Find(failed, Window + "CloseButton");
    ASSERT_NE(stillOpen, nullptr) << "a failed advert leaves the second choice open";
    EXPECT_TRUE(stillOpen->value("interactable", false));
}

// A saved state that cannot be read is kept aside, and the game starts
// without bonuses.
TEST(BonusProgram, ADamagedBonusStateStartsTheGameWithAFreshOffer) {
    const Corvane::Tests::TempDirectory dir;
    const fs::path data = MakeDataFolder(dir.Path() / "d", {});
    fs::create_directories(data / "persistent" / "save");
    std::ofstream(data / "persistent" / "save" / "BonusModificatorData", std::ios::binary) << "\x09\x09\x09";
    const fs::path tree = dir.Path() / "t.json";
    const auto outcome =
        RunGame(data, dir.Path() / "s.txt", StartFromMenu + Reveal + "tree " + tree.string() + "\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const auto shown = ReadJson(tree);
    const auto* body = Find(shown, Window + "BonusModificators/Card0/Content/Body/BodyButton");
    ASSERT_NE(body, nullptr) << "a fresh offer";
    EXPECT_TRUE(body->value("interactable", false));
    std::ifstream aside(data / "persistent" / "save" / "BonusModificatorData.corrupt", std::ios::binary);
    ASSERT_TRUE(aside) << "the damaged state is kept aside";
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "\x09\x09\x09");
}

// Card states that no window wrote (one byte; three above the last state)
// drop the open offer: the next field clear's window reveals a fresh one.
TEST(BonusProgram, DamagedSavedCardStatesOpenAFreshOffer) {
    const Corvane::Serialization::Bytes cases[] = {{1}, {9, 9, 9}};
    for (const auto& states : cases) {
        SCOPED_TRACE(states.size());
        const Corvane::Tests::TempDirectory dir;
        const fs::path data = MakeDataFolder(dir.Path() / "d", {});
        const auto first = RunGame(data, dir.Path() / "one.txt", StopInTheSecondChoice);
        ASSERT_EQ(first.ExitCode, 0) << first.Err;
        SetSavedCardStates(data / "persistent", states);
        const fs::path tree = dir.Path() / "t.json";
        const auto outcome =
            RunGame(data, dir.Path() / "two.txt", ContinueFromMenu + Reveal + "tree " + tree.string() + "\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        const auto shown = ReadJson(tree);
        const auto* body = Find(shown, Window + "BonusModificators/Card0/Content/Body/BodyButton");
        ASSERT_NE(body, nullptr) << "the window opens";
        EXPECT_TRUE(body->value("interactable", false)) << "a fresh offer in its choice, not a second choice";
        const auto* close = Find(shown, Window + "CloseButton");
        EXPECT_TRUE(close == nullptr || !close->value("interactable", false));
    }
}

} // namespace
