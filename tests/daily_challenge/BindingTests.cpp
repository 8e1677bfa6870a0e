// The game's binding over a real module root: the app-state sender (what a
// start request of a day ends in: the game, the sheet, the popup or
// nothing; the level reports and the placements) and the wrapper's start
// (the content config, the migration, the cups).
#include "DailyChallengeTestSupport.h"
#include "MemoryStore.h"
#include "OfflineAwards.h"
#include "base/Exceptions.h"
#include "board/model/BoardModel.h"
#include "core/api/IGlobalParametersController.h"
#include "core/data/CrcCalculator.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/tasks/TaskCompletionSource.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeDataProvider.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/core/root/DailyChallengeAwardsManager.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/game/DailyChallengeAppStateSender.h"
#include "daily_challenge/game/DailyChallengeContentConfig.h"
#include "daily_challenge/game/DailyChallengeWrapper.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameErrors.h"
#include "l10n/sound/SoundModels.h"
#include "session/api/IGamePreparation.h"
#include "session/api/l10n/NoLocalization.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"

#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using Gameplay::GameType;
using Bytes = std::vector<std::uint8_t>;

// One level, for 7 March, is enough for both fixtures: each start request in these tests is for
// that day. The score of 1200 is read back later as the game's target, which shows that the value
// came from the pack.
const char* const MarchList = R"({"Levels": [{"id": "03.07", "score": 1200, "stages": [{"adds": 3}]}]})";

// What the game was asked to do, one line a call.
struct GameLog final : Gameplay::IGamePreparation, IGlobalParametersController {
    // One list for both interfaces, and the fixture's level-lose callback writes to it too, so the
    // tests can compare the order of calls across services. Methods that return nothing of
    // interest stay silent and add no line.
    std::vector<std::string> Calls;
    void PrepareGame(GameType, const std::shared_ptr<Gameplay::IGameData>&, bool) override {
        Calls.push_back("prepare");
    }
    void PrepareTutorial() override {}
    // Both questions are answered with no, so the sender does not find a game already under way.
    bool IsGameConsideredStarted() const override { return false; }
    bool IsGameExist() const override { return false; }
    // The flag is written into the line, so a deletion that keeps something cannot pass for a full
    // one.
    void DeleteData(bool keep) override { Calls.push_back(keep ? "delete keep" : "delete"); }
    void Initialize() override {}
    void SetGameId(GameType, std::string id) override { Calls.push_back("game id " + id); }
    void ResetGameId() override {}
};

// Boards that come when the test says.
struct LateBoards final : IBoardDataProvider<Core::DateTime> {
    // One open source for each request made while Late is set, in request order. The test
    // completes them by index to choose when each answer arrives.
    std::vector<Core::Tasks::TaskCompletionSource<std::shared_ptr<Gameplay::IBoardData>>> Waiting;
    bool Late = false;
    Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>> GetBoardData(const Core::DateTime&) override {
        // By default the answer is an already completed task with no board, so a start can run to
        // its end inside the request itself.
        if (!Late) {
            return Core::Tasks::Task<std::shared_ptr<Gameplay::IBoardData>>::FromResult(nullptr);
        }
        Waiting.emplace_back();
        return Waiting.back().GetTask();
    }
};

// One request to start a game, as it reached the game. The defaulted comparison lets a test check
// all four fields in one line.
struct Started {
    GameStartPlacement Placement;
    bool HasProgress;
    bool Restart;
    PlayClickSource Source;
    bool operator==(const Started&) const = default;
};

// Holds the fakes and builds the two bundles of services, but no sender. AppStateSender below
// makes its own sender, and Wrapper lets the code under test make it, so both run over the same
// set of fakes.
class Binding : public testing::Test {
protected:
    Binding() : _fixture(Date(2024, 3, 7, 12)) {}
    // The root goes first, then the objects it may have left among the host's kept ones. _host is
    // the first member and so is destroyed last, after everything that could still use the engine.
    ~Binding() override {
        _root.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    // Everything but the sender.
    DailyChallengeInitializationData Initialization() {
        // AppStateSender is left unset here. Whoever uses the data has to supply it before the
        // root is initialised.
        DailyChallengeInitializationData data;
        data.Settings = _fixture._settings;
        data.SoundSettings = std::make_shared<Sound::SoundEngineSettingsDynamic>(
            std::vector<Sound::SoundModel>{}, std::vector<Sound::MusicPlaylist>{}, 127);
        data.LocalizationController = std::make_shared<Localization::NoLocalization>();
        data.JsonProvider = std::make_shared<Json::LibraryJsonProvider>();
        data.NotificationAdapter = std::make_shared<DailyChallengeNotificationAdapter>();
        data.VaneAppController = std::make_shared<IdentifiedApp>();
        data.VaneAbController = std::make_shared<TwoGroups>();
        data.AwardsManager = _awards.Manager;
        data.Network = MakeQueue();
        data.Device = std::make_shared<FixedDevice>();
        data.ModuleFolder = _fixture.ModuleFolder();
        data.PacksFolder = _fixture._folder.Dir / "packs";
        return data;
    }
    // _game fills two places, as game manager and as global parameters. The callbacks capture the
    // fixture, so they must not be called after it is gone.
    DailyChallengeAppStateSenderServices Services() {
        DailyChallengeAppStateSenderServices s;
        s.GameManager = _game;
        s.GameModelManager = _models;
        s.GameProfileManager = _profile;
        s.GlobalParametersController = _game;
        s.BoardDataProvider = _boards;
        s.Errors = _errors.Shared();
        s.IsDcLoTypeNew = [] { return false; };
        s.SessionNumber = [] { return 5; };
        s.StartGameWithInterstitial = [this](GameType, GameStartPlacement placement,
                                             std::shared_ptr<Gameplay::IGameData> data, bool hasProgress,
                                             bool restart) {
            // The cast is unchecked and relies on the sender passing a DcGameData. The play source
            // is read at this moment and stored by value, so the record does not change if the
            // data does later.
            _lastGame = std::static_pointer_cast<DcGameData>(data);
            _started.push_back({placement, hasProgress, restart, _lastGame->GetPlayClickSource()});
        };
        // Nothing is shown. The two choices are kept, and a test picks one by calling it.
        s.OpenActionSheet = [this](std::function<void()> restart, std::function<void()> resume) {
            _restart = std::move(restart);
            _resume = std::move(resume);
        };
        s.ShowSomethingWrongPopup = [this] { ++_popups; };
        // Written to the same log as the game's calls, so its place among "delete" and "prepare"
        // can be checked.
        s.AnyLevelLose = [this](bool extra) { _game->Calls.push_back(extra ? "lose extra" : "lose"); };
        return s;
    }
    // The month's pack in the cache, as a content update leaves it.
    void CachedMarch(const std::string& list = MarchList) {
        // Acts on whatever _root is at the time, so a test that swaps the root must do so first.
        // The pack is named by the hash of its month, "2024-03". Each call adds another entry to
        // the reply's lists and does not clear earlier ones.
        CVR::CvrPackageWriter writer(false);
        writer.AddResource(CVR::HashValue::Hash("2024-03"), Bytes(list.begin(), list.end()));
        const Bytes bytes = writer.Build();
        // The checksum is taken from the finished bytes, so it has to follow Build. The 31 and the
        // 100 appear again in the content model below, which ties the month to this file.
        const DailyChallengeBackendFileModel file{31, "/packs/31",
                                                  DataManagement::CrcCalculator::GetCrc(bytes), 100};
        // A fatal failure here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(_root->CacheManager()->SaveFile(bytes, file));
        const DailyChallengeBackendContentModel content{DateTimeExtensions::ToUnixTimestamp(Date(2024, 3, 1)),
                                                        31, 1, 100};
        _root->CacheManager()->AddContentToCached(content);
        auto& reply = _root->DataController()->BackendData().Response;
        // Without a server there may be no reply yet, so one is made before the month and its file
        // are listed in it.
        if (!reply) {
            reply = std::make_shared<DailyChallengeBackendResponseModel>();
        }
        reply->Content.push_back(content);
        reply->Files.push_back(file);
    }
    // An existing data file is all that marks a day as saved for the fakes. The name repeats the
    // level id, with month and day unpadded: "dc_2024.3.7".
    void SavedGame() const { _records->Touch(_records->PathOf(GameType::Daily, "dc_2024.3.7", "_data.bin")); }

    Engine::Gamehost _host;
    DailyChallengeFixture _fixture;
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    Fakes::ScopedRecordingGameErrors _errors;
    // Shared by the model and profile fakes below, so both see the same saves, and deleting the
    // folder clears them for both.
    std::shared_ptr<Fakes::FakeRecordFolder> _records =
        std::make_shared<Fakes::FakeRecordFolder>(_fixture._folder.Dir / "records");
    std::shared_ptr<GameLog> _game = std::make_shared<GameLog>();
    std::shared_ptr<Fakes::FakeGameModelManager> _models =
        std::make_shared<Fakes::FakeGameModelManager>(_records);
    std::shared_ptr<Fakes::FakeGameProfileManager> _profile =
        std::make_shared<Fakes::FakeGameProfileManager>(_records);
    std::shared_ptr<LateBoards> _boards = std::make_shared<LateBoards>();
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
    std::shared_ptr<DailyChallengeAppStateSender> _sender;
    std::vector<Started> _started;
    std::shared_ptr<DcGameData> _lastGame;
    std::function<void()> _restart;
    std::function<void()> _resume;
    int _popups = 0;
};

class AppStateSender : public Binding {
protected:
    // The sender is made before the root starts, because the root takes it from the initialisation
    // data, while the sender needs only the pointer to the root.
    AppStateSender() {
        DailyChallengeInitializationData data = Initialization();
        _sender = std::make_shared<DailyChallengeAppStateSender>(_root, Services());
        data.AppStateSender = _sender;
        _root->Initialize(std::move(data), _root);
    }
};

TEST(AppStateSenderPlacement, EachSourceStartsFromItsPlacement) {
    // Several sources share a placement: the sheet counts as the calendar, and a loss counts as
    // the win screen. The last row casts a number that matches none of the rows above, to check
    // that an unknown source falls back to the main screen.
    const std::vector<std::pair<PlayClickSource, GameStartPlacement>> table = {
        {PlayClickSource::action_sheet, GameStartPlacement::dcCalendar},
        {PlayClickSource::banner, GameStartPlacement::dcBanner},
        {PlayClickSource::calendar, GameStartPlacement::dcCalendar},
        {PlayClickSource::win_screen, GameStartPlacement::winScreen},
        {PlayClickSource::lose_screen, GameStartPlacement::winScreen},
        {static_cast<PlayClickSource>(9), GameStartPlacement::mainScreen},
    };
    for (const auto& [source, placement] : table) {
        EXPECT_EQ(DailyChallengeAppStateSender::PlacementOf(source), placement) << static_cast<int>(source);
    }
}

TEST_F(AppStateSender, AMissingServiceFailsNamingIt) {
    using Clear = void (*)(DailyChallengeAppStateSenderServices&);
    // The lambdas capture nothing, so they convert to plain function pointers. Each row removes
    // one service and gives the name the exception must carry, which is the sender's own name and
    // not always the bundle's: StartGameWithInterstitial is reported as "_startGameHelper".
    const std::vector<std::pair<std::string, Clear>> cases = {
        {"_gameManager", [](DailyChallengeAppStateSenderServices& s) { s.GameManager.reset(); }},
        {"_gameModelManager", [](DailyChallengeAppStateSenderServices& s) { s.GameModelManager.reset(); }},
        {"_gameProfileManager",
         [](DailyChallengeAppStateSenderServices& s) { s.GameProfileManager.reset(); }},
        {"_globalParametersController",
         [](DailyChallengeAppStateSenderServices& s) { s.GlobalParametersController.reset(); }},
        {"_boardDataProvider", [](DailyChallengeAppStateSenderServices& s) { s.BoardDataProvider.reset(); }},
        {"_startGameHelper",
         [](DailyChallengeAppStateSenderServices& s) { s.StartGameWithInterstitial = nullptr; }},
        {"_actionSheet", [](DailyChallengeAppStateSenderServices& s) { s.OpenActionSheet = nullptr; }},
        {"_vanePopup", [](DailyChallengeAppStateSenderServices& s) { s.ShowSomethingWrongPopup = nullptr; }},
    };
    for (const auto& [name, clear] : cases) {
        // A fresh, complete bundle for each row, so exactly one service is missing at a time.
        DailyChallengeAppStateSenderServices services = Services();
        clear(services);
        try {
            DailyChallengeAppStateSender sender(_root, std::move(services));
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << name << " was not asked for";
        } catch (const Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    }
}

// Runs the decision table of a start. The outcome depends on the day's progress, on whether a save
// exists, on whether the replay has been played and on where the request came from. The exact list
// of calls is compared, so an extra or reordered step fails as well.
TEST_F(AppStateSender, AStartDecidesByTheFirstMatchingRow) {
    enum class Ends { Game, Sheet };
    struct Case {
        const char* name;
        float progress;
        bool saved;
        bool played; // the prepared replay has pairs made
        PlayClickSource source;
        Ends ends;
        std::vector<std::string> calls;
        bool restart;
    };
    // A completed day with a save is prepared first to look at its replay: with pairs made the
    // player is asked, without any the game is prepared again and started. With no save the old
    // game is reset and the restart flag is set. Below completion, a save with progress opens the
    // sheet from the calendar but starts directly from the banner, and a save with progress 0
    // starts directly too.
    const std::vector<Case> cases = {
        {"a played replay of a completed day",
         1,
         true,
         true,
         PlayClickSource::calendar,
         Ends::Sheet,
         {"prepare"},
         false},
        {"an untouched replay of a completed day",
         1,
         true,
         false,
         PlayClickSource::calendar,
         Ends::Game,
         {"prepare", "prepare"},
         false},
        {"a completed day without a save",
         1,
         false,
         false,
         PlayClickSource::calendar,
         Ends::Game,
         {"prepare", "game id dc_2024.3.7", "delete", "prepare", "lose", "prepare"},
         true},
        {"a new day",
         0.4f,
         false,
         false,
         PlayClickSource::calendar,
         Ends::Game,
         {"game id dc_2024.3.7", "prepare"},
         false},
        {"a saved day without progress",
         0,
         true,
         false,
         PlayClickSource::calendar,
         Ends::Game,
         {"prepare"},
         false},
        {"a saved day from the banner",
         0.4f,
         true,
         false,
         PlayClickSource::banner,
         Ends::Game,
         {"prepare"},
         false},
        {"a saved day from the calendar",
         0.4f,
         true,
         false,
         PlayClickSource::calendar,
         Ends::Sheet,
         {},
         false},
    };
    CachedMarch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the save of the row before, so a row with saved set to false really has none.
        std::filesystem::remove_all(_fixture._folder.Dir / "records");
        if (c.saved) {
            SavedGame();
        }
        // Three pairs stand for a replay that was played, zero for an untouched one. The last row
        // has zero pairs and still opens the sheet, since pairs matter only for a completed day.
        _profile->Change([&](Data::GameProfileData& d) { d.TotalCountPairs = c.played ? 3 : 0; });
        _game->Calls.clear();
        _started.clear();
        // Cleared so that a resume left from an earlier row is not taken for a sheet opened by
        // this one.
        _resume = nullptr;
        _sender->RequestLevelStart(Date(2024, 3, 7), c.progress, c.source, false);
        EXPECT_EQ(_game->Calls, c.calls);
        EXPECT_EQ(_sender->LevelId(), "dc_2024.3.7");
        if (c.ends == Ends::Sheet) {
            EXPECT_TRUE(_started.empty());
            // Opening the sheet alone starts nothing. The source has already changed to
            // action_sheet by then, so the start that follows resume carries that source and not
            // the calendar.
            ASSERT_TRUE(_resume);
            EXPECT_EQ(_sender->GetPlayClickSource(), PlayClickSource::action_sheet);
            _resume();
            ASSERT_EQ(_started.size(), 1u);
            EXPECT_EQ(_started[0],
                      (Started{GameStartPlacement::dcCalendar, true, false, PlayClickSource::action_sheet}));
        } else {
            EXPECT_FALSE(_resume);
            ASSERT_EQ(_started.size(), 1u);
            EXPECT_EQ(_started[0].Restart, c.restart);
            // A save counts as progress even when the day's value is 0, as in the row of a saved
            // day without progress.
            EXPECT_EQ(_started[0].HasProgress, c.saved && !c.restart);
            EXPECT_EQ(_started[0].Placement, DailyChallengeAppStateSender::PlacementOf(c.source));
        }
    }
}

// Follows the restart row of the table above from the outside: listeners must hear exactly one
// change, to 0, and the game must start without progress and with the restart flag.
TEST_F(AppStateSender, ACompletedDayWithoutASaveReplaysFromItsStartReportingProgressZero) {
    CachedMarch();
    std::vector<float> progress;
    const Base::Subscription changed =
        _sender->LevelProgressChanged().Subscribe([&](const Core::DateTime& day, float value) {
            EXPECT_EQ(day, Date(2024, 3, 7));
            progress.push_back(value);
        });
    _sender->RequestLevelStart(Date(2024, 3, 7), 1, PlayClickSource::calendar, false);
    EXPECT_EQ(progress, std::vector<float>{0});
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_EQ(_started[0], (Started{GameStartPlacement::dcCalendar, false, true, PlayClickSource::calendar}));
}

// Both requests wait for their boards, and both boards then arrive, the older first. The first
// answer must be ignored because a newer request has replaced it; the two sources differ so that
// the placement tells which one started.
TEST_F(AppStateSender, OfTwoQuickRequestsOnlyTheSecondStarts) {
    CachedMarch();
    _boards->Late = true;
    _sender->RequestLevelStart(Date(2024, 3, 7), 0.4f, PlayClickSource::calendar, false);
    _sender->RequestLevelStart(Date(2024, 3, 7), 0.4f, PlayClickSource::banner, false);
    ASSERT_EQ(_boards->Waiting.size(), 2u);
    _boards->Waiting[0].SetResult(nullptr);
    _boards->Waiting[1].SetResult(nullptr);
    // One step of the host, so that whatever was waiting for the boards gets its turn before the
    // count is checked.
    _host.Step(0.01f);
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_EQ(_started[0].Placement, GameStartPlacement::dcBanner);
}

// A start must end in the popup however the month's list fails to load. The last list is valid
// JSON, but its key is in another case than in MarchList and holds a number, so parsing alone is
// not enough to accept it.
TEST_F(AppStateSender, AMonthWithoutItsListShowsTheSomethingWrongPopupAndStartsNothing) {
    for (const char* list : {"", "not json", R"({"levels": 3})"}) {
        SCOPED_TRACE(list);
        // Reset in each pass, so that 1 means this request showed the popup once. _started is
        // never cleared, because it must stay empty throughout.
        _popups = 0;
        if (*list != 0) {
            CachedMarch(list);
        }
        _sender->RequestLevelStart(Date(2024, 3, 7), 0, PlayClickSource::calendar, false);
        EXPECT_EQ(_popups, 1);
        EXPECT_TRUE(_started.empty());
    }
}

// The order counts: the failure carries the value reached, 0.5, and only then does the day go back
// to 0. Both listeners write to one list to make that order visible.
TEST_F(AppStateSender, ALossIsReportedAsTheFailureThenProgressZero) {
    std::vector<std::string> heard;
    const Base::Subscription failed = _sender->LevelFailed().Subscribe(
        [&](const Core::DateTime&, float p) { heard.push_back("failed " + std::to_string(p).substr(0, 3)); });
    const Base::Subscription changed =
        _sender->LevelProgressChanged().Subscribe([&](const Core::DateTime&, float p) {
            heard.push_back("progress " + std::to_string(p).substr(0, 3));
        });
    _sender->OnLevelFailed(Date(2024, 3, 7), 0.5f);
    EXPECT_EQ(heard, (std::vector<std::string>{"failed 0.5", "progress 0.0"}));
    EXPECT_EQ(_sender->UserLevel(), "");
    // The number comes from the SessionNumber callback in Services.
    EXPECT_EQ(_sender->SessionNumber(), 5);
}

// Here the wrapper makes its own root and sender. The fixture's _root is a different, unstarted
// one until a test replaces it.
class Wrapper : public Binding {
protected:
    // A complete setup for a start that succeeds, with no marker and no stored switches. A test
    // changes single fields before it passes the setup on.
    DailyChallengeWrapperSetup Made() {
        DailyChallengeWrapperSetup setup;
        setup.Binary = _store;
        setup.Text = _text;
        setup.Params = _params;
        // A callback and not a ready store, so a test can make the access itself throw.
        setup.Preferences = [this] { return _preferences; };
        setup.LogException = [this](const std::exception& e) { _logged.push_back(e.what()); };
        setup.Initialization = Initialization();
        setup.Sender = Services();
        return setup;
    }
    // The folder is made first because no root has run yet. The content "x" is deliberately
    // unreadable as module data, and the temporary stream closes at the end of the statement, so
    // the file is on disk when the wrapper starts.
    void WriteModuleFile(const char* name) const {
        std::filesystem::create_directories(_fixture.ModuleFolder());
        std::ofstream(_fixture.File(name)) << "x";
    }

    std::shared_ptr<MemoryStore> _store = std::make_shared<MemoryStore>();
    std::shared_ptr<Fakes::FakeFolderDataProvider> _text =
        std::make_shared<Fakes::FakeFolderDataProvider>(_fixture._folder.Dir / "text");
    std::shared_ptr<Fakes::FakeExtendedParams> _params = std::make_shared<Fakes::FakeExtendedParams>();
    std::shared_ptr<DataManagement::IDataProvider> _preferences =
        std::make_shared<Fakes::FakeFolderDataProvider>(_fixture._folder.Dir / "prefs");
    std::vector<std::string> _logged;
};

TEST_F(Wrapper, TheFirstStartWritesTheSwitchesAndTheMarkerAndStartsTheRootWithItsSender) {
    const DailyChallengeWrapper module(Made());
    EXPECT_EQ(_store->Values[DailyChallengeContentConfig::Key], (Bytes{1, 0, 0}));
    EXPECT_TRUE(_text->GetValue<bool>(DailyChallengeWrapper::MigrationKey, false));
    ASSERT_TRUE(module.Controller()->IsInitialized());
    // The same object on both sides: the root must report to the very sender the wrapper hands
    // out.
    EXPECT_EQ(module.Controller()->InitializationData().AppStateSender, module.AppStateSender());
    // ShowCups was left at its default, and the flag has to reach the shared awards manager. The
    // next test but one turns it off.
    EXPECT_TRUE(Awards::HasFlag(_awards.Manager->GetOptions(), Awards::ActiveOptions::Challenges));
}

// The whole road offline: a first start, a day started from the banner,
// played and won, then the rest of the month, its cup and its completion.
TEST_F(Wrapper, OfflineADayStartsPlaysAndCompletesItsMonthWithItsCup) {
    const DailyChallengeWrapper module(Made());
    EXPECT_EQ(_store->Values[DailyChallengeContentConfig::Key], (Bytes{1, 0, 0}));
    EXPECT_TRUE(_text->GetValue<bool>(DailyChallengeWrapper::MigrationKey, false));
    // From here the fixture's helpers work on the wrapper's root and sender. This has to come
    // before CachedMarch, which writes the pack through _root.
    _root = module.Controller();
    _sender = module.AppStateSender();
    CachedMarch();
    EXPECT_EQ(_root->GetPackLoadingState(), LoadingState::ready);
    int completedMonths = 0;
    const Base::Subscription completed = _root->DataController()->CompletedMonth().Subscribe(
        [&](const Core::DateTime&) { ++completedMonths; });

    _sender->RequestLevelStart(Date(2024, 3, 7), 0, PlayClickSource::banner, false);
    ASSERT_EQ(_started.size(), 1u);
    EXPECT_EQ(_started[0], (Started{GameStartPlacement::dcBanner, false, false, PlayClickSource::banner}));
    ASSERT_NE(_lastGame, nullptr);
    EXPECT_EQ(_lastGame->LevelId(), "dc_2024.3.7");
    EXPECT_EQ(_lastGame->LevelScoreTarget(), 1200) << "the pack's target";
    // The same two calls as for a new day in the decision table: the id is set before the game is
    // prepared.
    EXPECT_EQ(_game->Calls, (std::vector<std::string>{"game id dc_2024.3.7", "prepare"}));

    _sender->OnLevelProgressChanged(Date(2024, 3, 7), 0.4f);
    // A partly played day creates the cup but does not count towards it: 0 of the 31 days of March
    // at progress 0.4, then 1 of 31 after the win.
    auto cup = _awards.Cup(1);
    ASSERT_NE(cup, nullptr) << "claimed at the first stored value";
    EXPECT_FALSE(cup->IsDone());
    EXPECT_EQ(std::make_pair(cup->CurrentValue, cup->RequiredValue), std::make_pair(0, 31));
    _sender->OnLevelCompleted(Date(2024, 3, 7), 1.0f);
    EXPECT_EQ(std::make_pair(_awards.Cup(1)->CurrentValue, _awards.Cup(1)->RequiredValue),
              std::make_pair(1, 31));
    {
        // A second provider and controller over the same folder read what is on disk, so the win
        // is shown to be stored and not just held in the running root. The block ends their life
        // before the module writes again.
        DailyChallengeDataProvider files(_fixture.ModuleFolder());
        DailyChallengeDataController stored(_fixture._settings, files);
        stored.Initialize();
        EXPECT_EQ(stored.GetProgressForDay(Date(2024, 3, 7)), 1.0f) << "\"ModuleData\" holds the win";
    }

    // The clock moves to the last day of March so that none of the days completed below lies in
    // the future.
    SetNow(Date(2024, 3, 31, 12));
    for (int day = 1; day <= 31; ++day) {
        // The 7th was won above. The other 30 days bring the cup from 1 to 31.
        if (day != 7) {
            _sender->OnLevelCompleted(Date(2024, 3, day), 1.0f);
        }
    }
    EXPECT_TRUE(_awards.Cup(1)->IsDone()) << "the awards module accepted the cup";
    EXPECT_EQ(_awards.Cup(1)->CurrentValue, 31);
    EXPECT_EQ(completedMonths, 1) << "the month's completion reaches the sender once";
}

// The stored switches and the current parameter disagree, and the wrapper has to clear the content
// records before the root can read them. The days a player has completed are kept apart from those
// records and must survive.
TEST_F(Wrapper, AFlippedSwitchClearsTheContentCacheBeforeTheRootKeepingTheDays) {
    // The switches as an earlier start left them. With DcLoTypeNew now set, the third byte must
    // become 1, and that difference is what triggers the clearing.
    _store->Values[DailyChallengeContentConfig::Key] = Bytes{1, 0, 0};
    _params->DcLoTypeNew = true;
    for (const char* name : {"ModuleData", "ResourcesManagerData", "CacheManagerData"}) {
        WriteModuleFile(name);
    }
    DailyChallengeWrapperSetup setup = Made();
    setup.ShowCups = false;
    const DailyChallengeWrapper module(std::move(setup));
    EXPECT_EQ(_store->Values[DailyChallengeContentConfig::Key], (Bytes{1, 0, 1}));
    EXPECT_FALSE(Awards::HasFlag(_awards.Manager->GetOptions(), Awards::ActiveOptions::Challenges));
    EXPECT_TRUE(module.Controller()->IsInitialized());
    // An unreadable file the root reads is kept aside: the day file was
    // still there to read, the content records were gone before it.
    EXPECT_TRUE(std::filesystem::exists(_fixture.File("ModuleData.corrupt")));
    EXPECT_FALSE(std::filesystem::exists(_fixture.File("ResourcesManagerData.corrupt")));
}

// The migration is optional for the start: its exception is caught and passed to LogException, and
// the root is initialised regardless.
TEST_F(Wrapper, AFailedMigrationIsLoggedAndLeavesTheMarkerForTheNextStart) {
    DailyChallengeWrapperSetup setup = Made();
    setup.Preferences = []() -> std::shared_ptr<DataManagement::IDataProvider> {
        throw Base::InvalidOperationException("preferences unreadable");
    };
    const DailyChallengeWrapper module(std::move(setup));
    EXPECT_EQ(_logged, std::vector<std::string>{"preferences unreadable"});
    // Checks that the key is absent, not that it is false: a marker that was never written lets
    // the next start try the migration again.
    EXPECT_FALSE(_text->HasKey(DailyChallengeWrapper::MigrationKey));
    EXPECT_TRUE(module.Controller()->IsInitialized()) << "the module starts all the same";
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
