// The postcard module built into the game: the program starts with it first
// in its event-module table and runs an event that tallyrun-events installed
// as if downloaded; its banner stands in the menu's banner strip. A data
// folder holding an earlier version's live-ops postcard progress has it
// taken over once.
#include "PlayerProgramFixture.h"
#include "app_run/ProgramTrees.h"
#include "app_run/SavedProfiles.h"
#include "core/json/JsonForm.h"
#include "records/save/DataProvider.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/JsonProviderTallyrun.h"
#include "storage/legacy/LiveOpsController.h"
#include "support/Program.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

const std::string Banner = "WindowsCanvas/MainMenuView(Clone)/Content/Banners/BannerStrip/Viewport/Content/"
                           "EventBannerHolder/PostcardBanner";
const std::string Promo = "WindowsCanvas/CommonPromoPopup(Clone)/Body/";
const std::string Screen = "WindowsCanvas/PostcardEventScreen(Clone)";
const std::string Cells = Screen + "/Cards/Strip/Postcard0/Cells/Cell";
const std::string Rewards = "WindowsCanvas/CommonRewardPopup(Clone)/Body/";
const std::string Tutorial = "WindowsCanvas/CommonTutorialPopup(Clone)/Body/";
const std::string Win =
    "WindowsCanvas/GameWindowView(Clone)/RuntimeDebugMenuContainer/RuntimeDebugMenu/WinButton";
// After an event's won game its one button goes back to the menu.
const std::string WinScreenMain = "WindowsCanvas/WinScreen(Clone)/Buttons/OpaqueButton";

std::string Press(const std::string& path, int frames) {
    return "press " + path + "\nstep " + std::to_string(frames) + "\n";
}

// Whether an object under `prefix` shows `text`.
bool Shows(const nlohmann::json& tree, const std::string& prefix, const std::string& text) {
    return std::ranges::any_of(tree, [&](const nlohmann::json& entry) {
        return entry.value("path", "").starts_with(prefix) && entry.value("text", "") == text;
    });
}

// An earlier version's live-ops postcard event 5 at its first stage with one
// of two levels won, in the game's key-value store as that version left it.
void SaveLegacyPostcardMap(const std::filesystem::path& persistentFolder) {
    using namespace Corvane::LiveOps;
    auto provider = std::make_shared<DataSave::DataProvider<std::string>>(
        std::make_shared<DataSave::JsonProviderTallyrun>(),
        std::make_shared<DataSave::FileDiskOperationsString>(persistentFolder, nullptr));
    LiveOpsCommonProgress common;
    common.CurrentEventId = 5;
    common.FinishedEvents = {{3, 20231105143000, LiveOpsEventState::Won}};
    nlohmann::json document;
    to_json(document, common);
    provider->SetValue<nlohmann::json>(LiveOpsSubControllerCommonProgress::_CommonProgressKey, document);
    LiveOpsEventProgress progress;
    progress.EventId = "5";
    progress.State = LiveOpsEventState::Started;
    progress.StartTimeLong = 20240301120000;
    progress.FinishTimeLong = 20240308120000;
    progress.CustomValues.push_back({LiveOpsEventProgress::SegmentChosen, "1"});
    progress.Segment = 1;
    LiveOpsPostcardLevelsProgress levels;
    levels.Levels = std::vector<LiveOpsLevel>{{0, 1, 1, LiveOpsLevelState::Complete, 1.0F, "p1", ""},
                                              {0, 2, 2, LiveOpsLevelState::Unlocked, 0.0F, "p2", ""}};
    LiveOpsProgressCollection collection(provider);
    collection.SetProgress(5, progress);
    collection.SetProgress(5, levels);
    provider->ForceSave();
}

class PostcardProgram : public PlayerProgram {
protected:
    PostcardProgram() {
        SaveProfileAfterTheTutorial(data / "persistent");
        std::filesystem::create_directories(data / "native");
    }
    // Event 8001 with its four packages, as if it had been downloaded.
    void Install() const {
        const auto installed = Corvane::Tests::RunProgram(
            TALLYRUN_EVENTS_TOOL,
            {"install", TALLYRUN_TEST_DATA "/events/postcard/two_cards", "--data-dir", data.string()});
        ASSERT_EQ(installed.ExitCode, 0) << installed.Err;
    }
    // The "state" of the module's reports of `name`, in order.
    std::vector<std::string> Postcard(const std::string& name, const std::string& param) const {
        std::vector<std::string> sent;
        for (const auto& entry : Events(Log(), name)) {
            const auto& params = entry.value("params", nlohmann::json::object());
            if (params.value("lo_type", "") == "postcard") {
                sent.push_back(params.value(param, ""));
            }
        }
        return sent;
    }
    // The store keeps a file as rotating copies "<name>_backNN".
    static bool HasCopies(const std::filesystem::path& folder, const std::string& name) {
        if (!std::filesystem::is_directory(folder)) {
            return false;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with(name + "_back")) {
                return true;
            }
        }
        return false;
    }
    std::filesystem::path ModuleFolder() const {
        return data / "persistent" / "save" / "ops" / "com.corvane.events.postcard";
    }
};

TEST_F(PostcardProgram, AnInstalledEventIsTakenUpFirstAndStarts) {
    Install();
    const auto outcome = Play("step 60\n");
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const std::string said = outcome.Out + outcome.Err;
    EXPECT_NE(said.find("events: 6 event types"), std::string::npos) << said;
    EXPECT_EQ(said.find("skipped live-ops"), std::string::npos)
        << "the live-ops step is not skipped any more";
    const auto types = Events(Log(), "lo_availability");
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front().value("params", nlohmann::json::object()).value("lo_type", ""), "postcard")
        << "the first type";
    const auto states = Postcard("lo_state", "state");
    ASSERT_FALSE(states.empty()) << said;
    EXPECT_EQ(states.front(), "new");
    EXPECT_NE(std::ranges::find(states, "wait"), states.end()) << "before its packages are registered";
    EXPECT_NE(std::ranges::find(states, "active"), states.end()) << said;
    EXPECT_EQ(Postcard("lo_start", "lo_type"), std::vector<std::string>{"postcard"}) << said;
    EXPECT_TRUE(HasCopies(ModuleFolder(), "common_data"));
    EXPECT_TRUE(HasCopies(ModuleFolder() / "progresses", "8001")) << "the event's progress file";

    // The next run knows the event: it is not new again, nor started.
    Play("step 30\n");
    const auto later = Postcard("lo_state", "state");
    EXPECT_EQ(std::ranges::count(later, "new"), 1) << "one new event over two runs";
    EXPECT_EQ(Postcard("lo_start", "lo_type").size(), 1u);
}

// The started event's banner stands in the menu with its countdown and a
// play button that takes presses while the event runs, once the promo that
// greets the first start is closed; a press is the player's first touch of
// the event, is reported, and opens the event's screen.
TEST_F(PostcardProgram, TheEventsBannerStandsInTheMenuAndItsPlayButtonTakesAPress) {
    Install();
    const auto outcome = Play("step 60\n" + Tree("menu.json") + Press(Promo + "Buttons/Ok", 60) + "press " +
                              Banner + "/Play\nstep 90\n" + Tree("pressed.json"));
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json menu = Read("menu.json");
    const nlohmann::json* banner = Find(menu, Banner);
    ASSERT_NE(banner, nullptr) << outcome.Out;
    const nlohmann::json* play = Find(menu, Banner + "/Play");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->value("interactable", false)) << "the event runs";
    struct Shown {
        const char* Part;
        const char* Text;
        const char* Why;
    };
    const Shown parts[] = {
        {"/Title", "Postcards", "the banner package's texts"},
        {"/Timer/Text", "6d 23h", "the countdown to the event's finish"},
        {"/Play/Label", "Play", "the banner package's texts"},
    };
    for (const Shown& part : parts) {
        const nlohmann::json* shown = Find(menu, Banner + part.Part);
        ASSERT_NE(shown, nullptr) << part.Part;
        EXPECT_EQ(shown->value("text", ""), part.Text) << part.Why;
    }
    EXPECT_EQ(Postcard("lo_banner_click", "state"), std::vector<std::string>{"ready"});
    EXPECT_EQ(Postcard("lo_onboarding", "step"), (std::vector<std::string>{"1.1", "2", "3", "3.1"}))
        << "the first touch, the screen, the first visit's tutorial";
    EXPECT_NE(Find(Read("pressed.json"), Screen), nullptr) << "the banner opened the event's screen";
    EXPECT_NE(Find(Read("pressed.json"), Tutorial + "Next"), nullptr) << "and its tutorial over it";
    EXPECT_EQ(Postcard("lo_screen", "placement"),
              (std::vector<std::string>{"g_startscreen", "g_event_banner_active", "ge_screen"}))
        << "the promo's, the screen's, the tutorial's";
}

// The promo's play opens the event's screen; each of the first postcard's
// nine cells is played and won from the developer menu, each win returning
// to the screen, and the ninth's rewards popup shows the award and the
// coins before it closes.
TEST_F(PostcardProgram, ThePromosPlayOpensTheScreenWhoseCellsArePlayedToThePostcardsRewards) {
    Install();
    std::ofstream(data / "native" / "remote_config.json") << R"({"runtime_debug_menu": 1})";
    std::string script = "step 60\n" + Tree("menu.json") + Press(Promo + "Buttons/Play", 60) +
                         Tree("screen.json") + Press(Tutorial + "Next", 60) + Press(Tutorial + "Next", 60);
    // Each press waits for the next button to take a tap, so the games and
    // the screens' animations run no longer than they take.
    for (int cell = 0; cell < 9; ++cell) {
        const std::string next = cell == 0  ? Screen + "/PlayButton"
                                 : cell < 8 ? Cells + std::to_string(cell + 1) + "/Level"
                                            : Rewards + "Next"; // after the finished postcard's win animation
        script += Press(Cells + std::to_string(cell) + "/Level", 10) +
                  PressThenWait(Screen + "/PlayButton", Win) + PressThenWait(Win, WinScreenMain) +
                  PressThenWait(WinScreenMain, next);
        if (cell == 0) {
            // A drag across the cards shows the next postcard; the play
            // button then leads back to the playable one.
            script += "step 120\n" + Tree("returned.json") + "drag 300 307 80 307 10\nstep 60\n" +
                      Tree("dragged.json") + Press(Screen + "/PlayButton", 60) + Tree("led_back.json");
        }
    }
    script += Tree("rewards.json") + Press(Rewards + "Next", 60) + Tree("coins.json") +
              Press(Rewards + "Next", 60) + Tree("closed.json") + Press(Screen + "/BackButton", 60) +
              Tree("left.json");
    const auto outcome = Play(script);
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    const nlohmann::json menu = Read("menu.json");
    const nlohmann::json* title = Find(menu, Promo + "Title");
    ASSERT_NE(title, nullptr) << "the promo greets the first start\n" << outcome.Out;
    EXPECT_EQ(title->value("text", ""), "Postcards");
    const nlohmann::json screen = Read("screen.json");
    ASSERT_NE(Find(screen, Screen + "/Header"), nullptr) << "the promo's play opened the screen";
    EXPECT_EQ(Find(screen, Screen + "/Header")->value("text", ""), "Postcards");
    EXPECT_NE(Find(screen, Cells + "8/Level"), nullptr) << "the first postcard's nine cells";
    EXPECT_NE(Find(Read("returned.json"), Cells + "0/Complete"), nullptr) << "the won cell on return";
    const auto stripX = [this](const char* file) {
        const nlohmann::json tree = Read(file);
        const nlohmann::json* strip = Find(tree, Screen + "/Cards/Strip");
        return strip ? strip->at("rect").at("x").get<double>() : 0.0;
    };
    const double cardsWidth = Find(screen, Screen + "/Cards")->at("rect").at("width").get<double>();
    EXPECT_NEAR(stripX("dragged.json") - stripX("returned.json"), -cardsWidth, 1) << "one postcard on";
    EXPECT_NE(Find(Read("dragged.json"), Screen + "/Cards/Strip/Postcard1/Locked"), nullptr);
    EXPECT_NEAR(stripX("led_back.json"), stripX("returned.json"), 1) << "the play button led back";
    EXPECT_EQ(Postcard("lo_level_start", "lo_type").size(), 9U) << "each cell's play started a game";
    const nlohmann::json rewards = Read("rewards.json");
    ASSERT_NE(Find(rewards, "WindowsCanvas/CommonRewardPopup(Clone)"), nullptr)
        << "the ninth win's rewards popup over the screen\n"
        << rewards.dump(1);
    EXPECT_EQ(Find(rewards, Rewards + "Title")->value("text", ""), "Postcard complete!");
    EXPECT_TRUE(Shows(Read("coins.json"), Rewards, "+50")) << "the coins page after the award's";
    EXPECT_EQ(Find(Read("closed.json"), "WindowsCanvas/CommonRewardPopup(Clone)"), nullptr)
        << "its pages passed";
    EXPECT_NE(Find(Read("closed.json"), Screen + "/Cards/Strip/Postcard1/Playing"), nullptr)
        << "the next postcard plays";
    EXPECT_NEAR(stripX("closed.json") - stripX("returned.json"), -cardsWidth, 1) << "slid on to it";
    EXPECT_EQ(Find(Read("left.json"), Screen), nullptr) << "back left the screen";
}

TEST_F(PostcardProgram, TheLaunchLinkOfTheInstalledEventOpensItsScreen) {
    Install();
    const std::filesystem::path script = dir.Path() / "link.txt";
    std::ofstream(script) << "step 60\n" + Tree("linked.json");
    const auto outcome = Corvane::Tests::RunProgram(program, {"--headless", "--frames", "1", "--data-dir",
                                                              data.string(), "--script", script.string(),
                                                              "--deeplink", "game://postcard?eventid=8001"});
    ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
    EXPECT_NE(Find(Read("linked.json"), Screen), nullptr) << outcome.Out;
    EXPECT_EQ(Postcard("lo_deeplink", "url"), std::vector<std::string>{"game://postcard?eventid=8001"});
}

// With notifications on, going to the background plans the running
// event's reminders with its package's texts. A week-long event started at
// this run gets the second day's and the five and three days left ones
// whatever the hour; the start day's depends on it and the last day's needs
// a completed level.
TEST_F(PostcardProgram, TheBackgroundPlansTheEventsRemindersWithItsTexts) {
    Install();
    std::ofstream(data / "native" / "host.json") << R"({"notifications": true})";
    Run("step 60\nnative CLApplicationStateChanged {\"state\":\"background\"}\nstep 2\n"
        "native CLApplicationStateChanged {\"state\":\"foreground\"}\nstep 2\n");
    const nlohmann::json saved = ReadJson(data / "native" / "notifications.json");
    ASSERT_TRUE(saved.is_object());
    std::vector<std::string> bodies;
    for (const nlohmann::json& reminder : saved.value("notifications", nlohmann::json::array())) {
        if (reminder.value("title", "") == "Postcards") {
            bodies.push_back(reminder.value("body", ""));
        }
    }
    for (const char* body : {"Your postcards are waiting.", "Five days left to finish your postcards.",
                             "Three days left to finish your postcards."}) {
        EXPECT_NE(std::ranges::find(bodies, body), bodies.end()) << body << "\n" << saved.dump();
    }
    EXPECT_EQ(std::ranges::find(bodies, "Last day for your postcards!"), bodies.end())
        << "no level was completed";
    EXPECT_LE(bodies.size(), 4U) << "the start day's at most besides";
}

// An earlier version's postcard progress is taken over in the first run
// only: the player's profile then records it.
TEST_F(PostcardProgram, ALegacyPostcardMapIsMigratedInTheFirstRunOnly) {
    SaveLegacyPostcardMap(data / "persistent");
    const auto first = Play("step 30\n");
    ASSERT_EQ(first.ExitCode, 0) << first.Err;
    const auto migrated = Events(Log(), "lo_migrated");
    ASSERT_FALSE(migrated.empty()) << first.Out + first.Err;
    const auto profile = ReadUserProfile(data / "persistent");
    ASSERT_TRUE(profile.has_value());
    EXPECT_TRUE(profile->IsLiveOpsMigrated);
    EXPECT_TRUE(HasCopies(ModuleFolder() / "progresses", "5")) << "the legacy event's progress file";

    Play("step 30\n");
    EXPECT_EQ(Events(Log(), "lo_migrated").size(), migrated.size()) << "nothing migrates again";
}

TEST_F(PostcardProgram, TheRemoteSwitchKeepsTheModuleFromItsFiles) {
    Install();
    for (const char* value : {"0", "2"}) {
        SCOPED_TRACE(value);
        std::filesystem::remove_all(ModuleFolder());
        std::ofstream(data / "native" / "remote_config.json")
            << std::string(R"({"events_postcard_enabled": )") + value + "}";
        const auto outcome = Play("step 60\n");
        ASSERT_EQ(outcome.ExitCode, 0) << outcome.Err;
        EXPECT_FALSE(std::filesystem::exists(ModuleFolder())) << "a disabled module opens no file";
        EXPECT_TRUE(Postcard("lo_state", "state").empty());
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
