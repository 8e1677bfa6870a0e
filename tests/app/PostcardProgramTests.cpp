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
            TALLYRUN_EVENTS_TOOL, {"install", TALLYRUN_TEST_DATA "/events/postcard/two_cards", "--data-dir", data.string()});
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
    EXPECT_EQ(said.find("skipped live-ops"), std::string::npos) << "the live-ops step is not skipped any more";
    const auto types = Events(Log(), "lo_availability");
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.front().value("params", nlohmann::json::object()).value("lo_type", ""), "postcard") << "the first type";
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
// play button that takes presses while the event runs; a press is the
// player's first touch of the event and is reported.
TEST_F(PostcardProgram, TheEventsBannerStandsInTheMenuAndItsPlayButtonTakesAPress) {
    Install();
    const auto outcome =
        Play("step 60\n" + Tree("menu.json") + "press " + Banner + "/Play\nstep 30\n" + Tree("pressed.json"));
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
    EXPECT_EQ(Postcard("lo_onboarding", "step"), std::vector<std::string>{"1.1"}) << "the first touch";
    EXPECT_NE(Find(Read("pressed.json"), Banner), nullptr) << "no screen yet: the menu stays";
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
