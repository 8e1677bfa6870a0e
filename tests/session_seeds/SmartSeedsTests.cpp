/*
 * Checks the controller that hands out planned seeds for default games, together with its two
 * providers and its saved state. One provider walks through lists of seeds, one list per game; the
 * other picks a database by how often the player recently cleared the first field. A test sets the
 * remote parameters, calls Make, and then serves a configuration package through the fake resource
 * provider. Work is queued on the main-thread dispatcher, so it takes effect when the test drains
 * that queue. The saved state lives in the temporary directory and outlasts a controller.
 */
#include "SeedsTestSupport.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/FakeResourceProvider.h"
#include "fakes/FakeSeedsParams.h"
#include "fakes/FakeWebResourceProvider.h"
#include "fakes/RecordingGameErrors.h"
#include "records/save/DataProvider.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "session/events/GameEvents.h"
#include "session/seeds/GeneratorWrapper.h"
#include "session/seeds/SmartSeedsConfigJson.h"
#include "session/seeds/SmartSeedsController.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/TempFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

namespace SeedsTests {
namespace {

using namespace Corvane::Tallyrun::Gameplay::SmartSeeds;
using Corvane::Tallyrun::Gameplay::GameEvents;
using Corvane::Tallyrun::Gameplay::GameFinishedData;
namespace Dispatcher = Corvane::Core::GamehostMainThreadDispatcher;
namespace Fakes = Corvane::Fakes;
namespace DataSave = Corvane::Tallyrun::DataSave;
using Bytes = std::vector<std::uint8_t>;

// Serializes the configuration into a generated container and files it under the resource name,
// which is how the providers expect a download to look.
template <class T> Bytes ConfigPackage(const char* resource, const T& config) {
    return Package(resource, Corvane::Serialization::GeneratedContainer<T>::SerializeContainer(config));
}

Data::SeedsSequenceConfig Sequences(std::vector<std::vector<std::string>> lists) {
    Data::SeedsSequenceConfig config;
    for (auto& list : lists) {
        config.Sequences.emplace_back(list.begin(), list.end());
    }
    return config;
}

// The numbers are narrowed to bytes, so arguments must stay within 0 to 255 or they wrap. The
// three ids are the names GetPlayerDbId returns for the tiers.
Data::SeedsAutoBalanceConfig Balance(int window, int medium, int hard) {
    return {static_cast<std::uint8_t>(window),
            static_cast<std::uint8_t>(medium),
            static_cast<std::uint8_t>(hard),
            "light",
            "medium",
            "hard"};
}

constexpr const char* A = "0000000A323";
constexpr const char* B = "0000000B323";
constexpr const char* C = "0000000C323";

class SmartSeeds : public testing::Test {
protected:
    void SetUp() override { Params->SmartSeedsEnabled = true; }
    // The controller goes first, then the queue is emptied while the fakes that queued work may
    // use still exist.
    void TearDown() override {
        Controller.reset();
        Dispatcher::Drain();
    }
    // Builds a new provider over the same directory at each call. Two of them share nothing but
    // the files on disk, which is what the restart tests rely on.
    std::shared_ptr<Corvane::DataManagement::IDataProvider> Provider() {
        return std::make_shared<DataSave::DataProvider<Bytes>>(
            std::make_shared<DataSave::BinarySerializerTallyrun>(),
            std::make_shared<DataSave::FileDiskOperationsBinary>(Dir.Path(), nullptr));
    }
    // Params and Random must be set before this call: the provider kind is chosen during
    // construction, and the services take a copy of the Random pointer.
    SmartSeedsController& Make() {
        SmartSeedsController::Services services;
        services.ResourceProvider = Resources;
        services.SeedsParams = Params;
        services.DataProvider = Provider();
        services.AutoBalance = {StagesDb, Profile, Model, Events, Stages, Random};
        services.Errors = Errors.Shared();
        // The new controller is built before the assignment destroys the old one. A test that
        // imitates a restart therefore resets Controller first.
        Controller = std::make_unique<SmartSeedsController>(std::move(services));
        return *Controller;
    }
    // The name is stored before the update because the seed source is derived from it:
    // "smart_seeds/remote_seq.cvr" is later reported as "remote_seq".
    void Serve(const std::string& id, Bytes package, const std::string& name) {
        Resources->Names[id] = name;
        Resources->Update(id, std::move(package));
        // The auto-balance provider applies a configuration ten frames later.
        for (int frame = 0; frame < 12; ++frame) {
            // One drain stands for one frame, so twelve leave a margin of two over the delay.
            Dispatcher::Drain();
        }
    }
    void ServeSequences(const Data::SeedsSequenceConfig& config) {
        Serve("seeds_sequence", ConfigPackage("seeds_sequence", config), "smart_seeds/remote_seq.cvr");
    }
    void ServeBalance(const Data::SeedsAutoBalanceConfig& config) {
        Serve("seeds_auto_balance_config", ConfigPackage("seeds_auto_balance_config", config),
              "smart_seeds/remote_balance.cvr");
    }
    // Needs a controller made with SmartSeedsType 1. With the sequence provider in place the cast
    // throws std::bad_cast.
    AutoBalanceSeedsProvider& AutoBalance() {
        return dynamic_cast<AutoBalanceSeedsProvider&>(*Controller->Provider());
    }

    // Declared first because the initializers of Folder and StagesDb take paths from it, and
    // destroyed last so the directory outlives its users.
    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<Fakes::FakeResourceProvider> Resources = std::make_shared<Fakes::FakeResourceProvider>();
    std::shared_ptr<Fakes::FakeSeedsParams> Params = std::make_shared<Fakes::FakeSeedsParams>();
    std::shared_ptr<Fakes::FakeRecordFolder> Folder =
        std::make_shared<Fakes::FakeRecordFolder>(Dir.Path() / "games");
    std::shared_ptr<Fakes::FakeGameProfileManager> Profile =
        std::make_shared<Fakes::FakeGameProfileManager>(Folder);
    std::shared_ptr<Fakes::FakeGameModelManager> Model =
        std::make_shared<Fakes::FakeGameModelManager>(Folder);
    std::shared_ptr<Fakes::FakeStagesDataManager> Stages =
        std::make_shared<Fakes::FakeStagesDataManager>(Folder);
    std::shared_ptr<GameEvents> Events = std::make_shared<GameEvents>();
    std::shared_ptr<Corvane::Tallyrun::GameStagesDbManager> StagesDb =
        std::make_shared<Corvane::Tallyrun::GameStagesDbManager>(Dir.Path() / "resources",
                                                                 TALLYRUN_SHIPPED_FILES);
    // Null unless a test sets it before Make.
    std::shared_ptr<Corvane::Base::Random> Random;
    std::unique_ptr<SmartSeedsController> Controller;
    Fakes::ScopedRecordingGameErrors Errors;
};

TEST_F(SmartSeeds, EachNewGameTakesTheNextSequenceOneSeedPerField) {
    auto& controller = Make();
    ASSERT_NE(controller.Provider(), nullptr);
    ASSERT_EQ(Resources->Registered.size(), 1u);
    EXPECT_EQ(Resources->Registered[0].Id, "seeds_sequence");
    EXPECT_EQ(Resources->Registered[0].RemotePath, std::nullopt);
    EXPECT_EQ(Resources->Registered[0].ShippedPath, "smart_seeds/sequence_v1.cvr");
    // No configuration has arrived, so there is no seed. The call does not use up a list either:
    // the next new game still gets the first one.
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false), SeedInfo{});
    ServeSequences(Sequences({{A, B}, {C}}));
    // Game 1.
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false), (SeedInfo{A, "remote_seq", 1}));
    // Stage index 1 reads the second seed of the same list and is reported as stage 2. Only index
    // 0 starts a new game and moves to the next list.
    EXPECT_EQ(controller.GetSeed(GameType::Default, 1, false), (SeedInfo{B, "remote_seq", 2}));
    EXPECT_EQ(controller.GetSeed(GameType::Default, 2, false), SeedInfo{});
    // Another game type takes nothing and does not move on.
    EXPECT_EQ(controller.GetSeed(GameType::Daily, 0, true), SeedInfo{});
    // Game 2, then game 3.
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false), (SeedInfo{C, "remote_seq", 1}));
    EXPECT_EQ(controller.GetSeed(GameType::Default, 1, false), SeedInfo{});
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false), SeedInfo{});
    // The position starts at -1 and the three new games move it to 0, 1 and 2. Index 2 lies past
    // the two lists, which is why game 3 has no seed.
    EXPECT_EQ(controller.DataManager()->SequenceIdx(), 2);
}

TEST_F(SmartSeeds, TheSequencePositionSurvivesARestart) {
    Make();
    ServeSequences(Sequences({{A}, {B}}));
    EXPECT_EQ(Controller->GetSeed(GameType::Default, 0, false).Seed, A);
    // Destroys the first controller before the second reads the saved file. Position 0 was stored,
    // so the next new game takes list 1 and gets B.
    Controller.reset();
    auto& again = Make();
    ServeSequences(Sequences({{A}, {B}}));
    EXPECT_EQ(again.GetSeed(GameType::Default, 0, false).Seed, B);
}

TEST_F(SmartSeeds, ASequenceWithAnInvalidSeedIsAcceptedAndTheWalkGoesOnToTheDatabase) {
    Make();
    // The bad seed is reported once at loading, but the list stays in use. The controller will
    // answer "nope", and the wrapper's own check then sends the walk on to priority 100.
    ServeSequences(Sequences({{"nope"}}));
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: game_config, Mode: 1");
    EXPECT_EQ(reports[0].Object, "seeds_sequence");
    EXPECT_EQ(reports[0].Message, "File contains invalid seed: nope");

    auto params = std::make_shared<Fakes::FakeExtendedParams>();
    Corvane::Tallyrun::Generators::GeneratorWrapper wrapper(params);
    auto database = std::make_shared<FakeSeedSource>(SeedInfo{C, "db", 3});
    // The empty deleter lends the controller to the wrapper while the fixture remains its owner.
    // The local wrapper is gone before TearDown destroys the controller.
    wrapper.RegisterSeedSource(
        30, std::shared_ptr<Corvane::Tallyrun::Generators::ISeedSource>(Controller.get(), [](auto*) {}));
    wrapper.RegisterSeedSource(100, database);
    const auto [parameters, info] =
        wrapper.GetParameters(GameType::Default, Corvane::Tallyrun::GameSettings(), 0, 9, std::nullopt, {});
    EXPECT_EQ(info, (SeedInfo{C, "db", 3}));
    EXPECT_EQ(database->Calls.size(), 1u);
}

TEST_F(SmartSeeds, APackageWithoutTheResourceIsReportedAndKeepsTheSequences) {
    auto& controller = Make();
    ServeSequences(Sequences({{A}}));
    // The failed load must leave both the lists and their name alone: the source below is still
    // "remote_seq", not "bad".
    Serve("seeds_sequence", Package("other", std::string_view("x")), "smart_seeds/bad.cvr");
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, Corvane::Platform::ExceptionReason::no_data);
    EXPECT_EQ(reports[0].Message, "File does not contain resource");
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false).Source, "remote_seq");
}

TEST_F(SmartSeeds, TheProviderKindComesFromTheRemoteType) {
    // A disabled feature is not an error: there is no provider, no registration and no report, so
    // the single report counted further down belongs to the unknown type.
    Params->SmartSeedsEnabled = false;
    EXPECT_EQ(Make().Provider(), nullptr);
    EXPECT_TRUE(Resources->Registered.empty());

    Params->SmartSeedsEnabled = true;
    Params->SmartSeedsType = 2;
    EXPECT_EQ(Make().Provider(), nullptr);
    const auto reports = Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: api_params, Mode: 1");
    EXPECT_EQ(reports[0].Object, "SmartSeedsType");
    EXPECT_EQ(reports[0].Message, "Invalid value: 2");
    // A controller without a provider can still be asked and answers with an empty seed.
    EXPECT_EQ(Controller->GetSeed(GameType::Default, 0, true), SeedInfo{});

    Params->SmartSeedsType = 1;
    Params->SmartSeedsBalance = "hard_start";
    EXPECT_NE(dynamic_cast<AutoBalanceSeedsProvider*>(Make().Provider()), nullptr);
    EXPECT_EQ(Resources->Registered.back().Id, "seeds_auto_balance_config");
    EXPECT_EQ(Resources->Registered.back().RemotePath, "smart_seeds/hard_start.cvr");
    EXPECT_EQ(Resources->Registered.back().ShippedPath, "smart_seeds/auto_balance_v1.cvr");
    // The balance name is also kept in the saved data, apart from its use in the remote path.
    EXPECT_EQ(Controller->DataManager()->LastBalanceId(), "hard_start");
}

TEST_F(SmartSeeds, AnUnsafeBalanceNameIsRefused) {
    // The name becomes part of a path, and its ".." parts would lead out of the smart_seeds
    // folder. It is reported and gives no remote path.
    Params->SmartSeedsBalance = "../../x";
    Make();
    EXPECT_EQ(Resources->Registered.at(0).RemotePath, std::nullopt);
    ASSERT_EQ(Errors->Reports().size(), 1u);
    EXPECT_EQ(Errors->Reports()[0].Object, "smart_seeds_balance");
}

TEST_F(SmartSeeds, TheTierFollowsTheRecentFirstFieldClears) {
    Params->SmartSeedsType = 1;
    Make();
    // With a window of 5 and thresholds 1 and 3, up to one clear gives light, two or three give
    // medium, and four or five give hard. Until five games are recorded the answer is medium, even
    // after four clears in a row.
    ServeBalance(Balance(5, 1, 3));
    ASSERT_TRUE(AutoBalance().Config());
    struct Case {
        std::vector<bool> History;
        const char* Expected;
    };
    const Case cases[] = {
        {{}, "medium"},
        {{false, false, false, false}, "medium"},
        {{true, true, true, true}, "medium"},
        {{false, false, false, false, false}, "light"},
        {{true, false, false, false, false}, "light"},
        {{true, true, false, false, false}, "medium"},
        {{true, true, true, false, false}, "medium"},
        {{true, true, true, true, false}, "hard"},
        {{true, true, true, true, true}, "hard"},
        // Only the last five count.
        {{true, true, true, true, true, false, false, false, false, false}, "light"},
    };
    for (const auto& c : cases) {
        // The old controller goes before its save folder is deleted, so the new one starts with an
        // empty history and a row is not mixed with the one before.
        Controller.reset();
        std::filesystem::remove_all(Dir.Path() / "save");
        Make();
        ServeBalance(Balance(5, 1, 3));
        // The ten-entry row holds five clears followed by five losses. The later five give zero
        // clears and so light; counting all ten would give five and so hard.
        for (const bool entry : c.History) {
            Controller->DataManager()->AddFirstStageCompleteTrack(entry, 10);
        }
        EXPECT_EQ(AutoBalance().GetPlayerDbId(), c.Expected) << testing::PrintToString(c.History);
    }
}

// The thresholds must rise strictly: medium below hard, and hard below the window. Equal
// thresholds of 3 would leave no count for the medium tier, and a hard threshold of 5 in a window
// of 5 could not be exceeded.
TEST_F(SmartSeeds, ABrokenBalanceIsRefusedWithItsRuleAndThePreviousOneKept) {
    Params->SmartSeedsType = 1;
    Make();
    ServeBalance(Balance(5, 1, 3));
    struct Case {
        Data::SeedsAutoBalanceConfig Config;
        const char* Object;
        std::optional<std::string> Message;
    };
    auto noLight = Balance(5, 1, 3);
    noLight.LightDbId.clear();
    auto noHard = Balance(5, 1, 3);
    noHard.HardDbId.clear();
    const Case cases[] = {
        {Balance(5, 3, 3), "MediumThreshold", "Invalid Value (must not exceed HardThreshold)"},
        {Balance(5, 1, 5), "HardThreshold", "Invalid Value (must not exceed TierCalculationWindowSize)"},
        {noLight, "LightDbId", std::nullopt},
        {noHard, "HardDbId", std::nullopt},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so the check below proves that this configuration added
        // exactly one report.
        const auto before = Errors->Reports().size();
        ServeBalance(c.Config);
        const auto reports = Errors->Reports();
        ASSERT_EQ(reports.size(), before + 1) << c.Object;
        EXPECT_EQ(reports.back().Object, c.Object);
        EXPECT_EQ(reports.back().Message, c.Message);
        // The refused values must not replace the first configuration, not even in part.
        EXPECT_EQ(AutoBalance().Config(), Balance(5, 1, 3));
    }
}

TEST_F(SmartSeeds, AFinishedGameAddsToTheHistoryUnlessItsFieldWasTheFirstSessionOne) {
    Params->SmartSeedsType = 1;
    Make();
    auto& data = *Controller->DataManager();
    // The clear count is stored before the event because the handler reads it from the profile. A
    // count above zero is recorded as a win, whether it is 1 or 2.
    const auto finish = [this](int clears) {
        Profile->Change([clears](auto& record) { record.Clears = clears; });
        Events->InvokeGameFinished({}, GameFinishedData{true});
    };
    // Nothing is tracked before a configuration arrives.
    finish(1);
    EXPECT_EQ(data.FirstStageCompleteHistoryLength(), 0);
    ServeBalance(Balance(3, 0, 1));
    finish(1);
    finish(0);
    finish(2);
    EXPECT_EQ(data.FirstStageCompleteStats(), "[win, lose, win]");
    // The window holds three entries, oldest first. Adding a loss to win, lose, win pushes out the
    // first win.
    finish(0);
    EXPECT_EQ(data.FirstStageCompleteStats(), "[lose, win, lose]");
    EXPECT_EQ(data.GetFirstStageCompleteCount(2), 1);

    Corvane::Tallyrun::Data::StageProfileData firstSession;
    firstSession.Seed = A;
    firstSession.SeedSource = "First session";
    // Marks field 0 as coming from the first session. If the next loss were tracked, the history
    // would become [win, lose, lose].
    Stages->Set(0, firstSession);
    finish(0);
    EXPECT_EQ(data.FirstStageCompleteStats(), "[lose, win, lose]");
}

TEST_F(SmartSeeds, TheSavedStateRoundTrips) {
    {
        // The block ends the first manager's life before the second is created, so the values
        // below can come only from the file.
        SmartSeedsDataManager data(Provider());
        // Starting at -1 lets the first new game step to list 0.
        EXPECT_EQ(data.SequenceIdx(), -1);
        EXPECT_EQ(data.LastBalanceId(), "");
        data.SetSequenceIdx(4);
        data.SetLastBalanceId("b1");
        data.AddFirstStageCompleteTrack(true, 5);
        data.AddFirstStageCompleteTrack(false, 5);
    }
    EXPECT_TRUE(std::filesystem::exists(Dir.Path() / "save" / "smart_seeds.bin"));
    SmartSeedsDataManager again(Provider());
    EXPECT_EQ(again.SequenceIdx(), 4);
    EXPECT_EQ(again.LastBalanceId(), "b1");
    EXPECT_EQ(again.FirstStageCompleteStats(), "[win, lose]");
}

TEST_F(SmartSeeds, AnAutoBalancedSeedComesFromThePlayersDatabaseOrTheBuiltInOne) {
    // The built-in databases are installed as at start-up.
    auto web = std::make_shared<Fakes::FakeWebResourceProvider>();
    auto install = StagesDb->Initialize(web, std::make_shared<Fakes::FakeExtendedParams>(),
                                        std::make_shared<Fakes::FakeConfigController>());
    // Installation goes on in steps run by the dispatcher. The limit of 200 frames turns a stalled
    // install into a failed check instead of an endless loop.
    for (int frame = 0; frame < 200 && !install.IsCompleted(); ++frame) {
        Dispatcher::Drain();
    }
    ASSERT_TRUE(install.IsCompletedSuccessfully());
    Params->SmartSeedsType = 1;
    // Seeded so that a second generator with the same seed can replay its draws, and set before
    // Make so the controller receives it.
    Random = std::make_shared<Corvane::Base::Random>(7);
    auto& controller = Make();
    // Installed databases are not enough: without a balance configuration there is no seed. This
    // call must not draw a number either, or the replay below would be one step off.
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false), SeedInfo{});
    ServeBalance(Balance(5, 1, 3));
    const auto seed = controller.GetSeed(GameType::Default, 0, false);
    EXPECT_EQ(seed.Source, "Built-in");
    EXPECT_EQ(seed.Stage, 1);
    ASSERT_TRUE(seed.Seed);
    EXPECT_TRUE(Corvane::Tallyrun::Generators::GeneratorParameters::IsSeedValid(*seed.Seed));
    // Each pick is the stage's seed at one draw of the source, in turn.
    const auto stage = StagesDb->GetSeedsForStage(1, AutoBalance().GetPlayerDbId());
    ASSERT_TRUE(stage);
    // With a single seed every draw would give the same answer and the comparison would prove
    // nothing.
    ASSERT_GT(stage->Seeds.size(), 1u);
    Corvane::Base::Random draws(7);
    const auto count = static_cast<std::int32_t>(stage->Seeds.size());
    EXPECT_EQ(*seed.Seed, stage->Seeds[static_cast<std::size_t>(draws.Next(count))]);
    // The second request must match the second draw, so one seed costs exactly one number.
    EXPECT_EQ(controller.GetSeed(GameType::Default, 0, false).Seed,
              stage->Seeds[static_cast<std::size_t>(draws.Next(count))]);
    EXPECT_EQ(controller.GetSeed(GameType::Daily, 0, true), SeedInfo{});
}

TEST(SmartSeedsUrls, NamesBecomePathsAndBack) {
    EXPECT_EQ(SmartSeedsProviderBase::GetRemoteUrl(std::nullopt), std::nullopt);
    EXPECT_EQ(SmartSeedsProviderBase::GetRemoteUrl(""), std::nullopt);
    EXPECT_EQ(SmartSeedsProviderBase::GetRemoteUrl("b2"), "smart_seeds/b2.cvr");
    EXPECT_EQ(SmartSeedsProviderBase::GetResourceIdFromUrl("smart_seeds/b2.cvr"), "b2");
    // Too short to hold the folder prefix and the extension, so the text comes back unchanged.
    EXPECT_EQ(SmartSeedsProviderBase::GetResourceIdFromUrl("short.cvr"), "short.cvr");
}

TEST(SmartSeedsBuiltIn, TheShippedPackagesParse) {
    Fakes::ScopedRecordingGameErrors errors;
    const auto read = [](const char* name) {
        // A file that cannot be opened yields an empty array here, not an exception.
        std::ifstream in(std::string(TALLYRUN_BUILD_ASSETS) + "/smart_seeds/" + name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    };
    const auto sequences = SeedsSequenceProvider::TryToParseConfig(read("sequence_v1.cvr"), *errors.Shared());
    ASSERT_TRUE(sequences);
    EXPECT_FALSE(sequences->Sequences.empty());
    EXPECT_TRUE(AutoBalanceSeedsProvider::TryToParseConfig(read("auto_balance_v1.cvr"), *errors.Shared()));
    EXPECT_TRUE(errors->Reports().empty());
}

TEST(SmartSeedsJson, TheReadableFormsAreCheckedByField) {
    // An empty list is accepted as a sequence, while a number in place of a seed text is not.
    EXPECT_TRUE(ConfigJson::SequenceFromJson(R"({"Sequences": [["A"], []]})"));
    EXPECT_FALSE(ConfigJson::SequenceFromJson(R"({"Sequences": [[1]]})"));
    // Longer than a record's text: refused as input, not thrown by the writer.
    const auto tooLong =
        ConfigJson::SequenceFromJson("{\"Sequences\": [[\"" + std::string(65'536, 'A') + "\"]]}");
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(tooLong.Error().message, "a seed text is longer than 65535 bytes");
    // The longest text that is accepted, one byte below the refused one; 65535 is the largest
    // length 16 bits can hold.
    EXPECT_TRUE(ConfigJson::SequenceFromJson("{\"Sequences\": [[\"" + std::string(65'535, 'A') + "\"]]}"));
    // The window size is stored in a byte, which ends at 255, so 300 lies outside its range.
    EXPECT_FALSE(ConfigJson::AutoBalanceFromJson(R"({"TierCalculationWindowSize": 300})"));
    const auto balance = ConfigJson::AutoBalanceFromJson(
        R"({"TierCalculationWindowSize": 5, "MediumThreshold": 1, "HardThreshold": 3,
            "LightDbId": "light", "MediumDbId": "medium", "HardDbId": "hard"})");
    ASSERT_TRUE(balance);
    EXPECT_EQ(*balance, Balance(5, 1, 3));
}

} // namespace
} // namespace SeedsTests
