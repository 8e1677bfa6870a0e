// The module root: its start-up and service map, the date check on the
// frame clock, the level reports, the pack state and the cache reset.
#include "DailyChallengeTestSupport.h"
#include "NetworkTestSupport.h"
#include "OfflineAwards.h"
#include "RecordingSender.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "base/Exceptions.h"
#include "core/json/LibraryJsonProvider.h"
#include "daily_challenge/backend/DailyChallengeResourceManager.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DailyChallengeNotificationController.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/core/root/DailyChallengeAwardsManager.h"
#include "daily_challenge/core/root/DailyChallengeContext.h"
#include "daily_challenge/core/root/DailyChallengeController.h"
#include "daily_challenge/core/root/DailyChallengeCupsProvider.h"
#include "daily_challenge/core/root/DailyChallengeSoundController.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/RoutineManager.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeLocalizationController.h"
#include "l10n/TextFontsController.h"
#include "l10n/sound/PlaybackController.h"
#include "session/api/l10n/NoLocalization.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;

// Answers every style with no font. The test that uses it compares only the bound pointer with the
// one handed in, so no real font is needed.
class NoFonts final : public Localization::TextFontsControllerBase {
public:
    std::optional<Localization::TextFont> GetFont(Localization::ProjectFontStyle) const override {
        return std::nullopt;
    }
};

// Drops each request without calling its OnPreview callback. That is enough here, since the tests
// check only whether the provider is bound. Code that waits for a preview would wait forever on
// this stub.
class NoPreviews final : public IDailyChallengeLevelPreviewProvider {
public:
    void GetCalendarDayLevelPreview(const Core::DateTime&, OnPreview) override {}
    void GetWinScreenLevelPreview(const Core::DateTime&, OnPreview) override {}
    void UnloadSprite(const Core::DateTime&, const std::shared_ptr<Engine::Sprite>&) override {}
};

// Makes the parent folders first, because an ofstream creates a file but not the folders above it.
// An existing file is overwritten. The stream is a temporary, so it is flushed and closed before
// the function returns, and the caller can look at the file at once.
void WriteFile(const fs::path& path, std::string_view text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Holds one controller that is built but not started, together with the services it will be given.
// Each test decides when, and whether, to call Start. The order of the members matters: they are
// built from top to bottom and destroyed in reverse, so the host outlives the rest and the
// controller goes first.
class RootTest : public testing::Test {
protected:
    // Noon on the seventh of a 31-day month is "today" for these tests. The counts further down
    // rest on it: seven days to finish before today's month has nothing left to play, and 31 for
    // the whole month.
    RootTest() : _fixture(Date(2024, 3, 7, 12)) {}
    // The body runs before any member is destroyed, so the host can still list its objects here.
    // The fixture's reference to the controller is dropped first, and then the root objects the
    // host has kept are destroyed, so none is left over from this test.
    ~RootTest() override {
        _root.reset();
        for (Engine::GameObject* go : _host.GetKeptRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
    }

    // Builds a complete set of services with the optional fields left at their defaults, so a test
    // changes only what it is about. Sender, adapter, sounds and awards manager are the fixture's
    // own and are shared by every call, while the localization, JSON, app, group, network and
    // device objects are new each time. A test that replaces a shared member, such as the sounds,
    // must do so before calling this.
    DailyChallengeInitializationData Data() {
        DailyChallengeInitializationData data;
        data.Settings = _fixture._settings;
        data.SoundSettings = _sounds;
        data.AppStateSender = _sender;
        data.LocalizationController = std::make_shared<Localization::NoLocalization>();
        data.JsonProvider = std::make_shared<Json::LibraryJsonProvider>();
        data.NotificationAdapter = _adapter;
        data.VaneAppController = std::make_shared<IdentifiedApp>();
        data.VaneAbController = std::make_shared<TwoGroups>();
        data.AwardsManager = _awards.Manager;
        data.Network = MakeQueue();
        data.Device = std::make_shared<FixedDevice>();
        data.AppVersion = "2.4.0";
        data.ModuleFolder = _fixture.ModuleFolder();
        data.PacksFolder = Packs();
        return data;
    }
    // The controller receives its own shared pointer along with the data, and the start-up test
    // then finds that same object through the context. The returned reference is good only until a
    // test puts another controller in _root.
    DailyChallengeController& Start(DailyChallengeInitializationData data) {
        _root->Initialize(std::move(data), _root);
        return *_root;
    }
    DailyChallengeController& Start() { return Start(Data()); }
    // Lies beside the awards folder under the fixture's folder, so tests can plant pack files
    // where the started module is told to look.
    fs::path Packs() const { return _fixture._folder.Dir / "packs"; }
    // The fixture's analytics member gives its recorder out through operator->, so the pointer is
    // taken from there and turned into a plain reference.
    Fakes::RecordingAnalytics& Analytics() { return *_fixture._analytics.operator->(); }

    // Declared first so that it exists before the fixture and the controller are built and is
    // still there when they are torn down.
    Engine::Gamehost _host;
    DailyChallengeFixture _fixture;
    // Its initializer reads the fixture's folder, so it has to stay below _fixture.
    OfflineAwards _awards{_fixture._folder.Dir / "awards"};
    // Empty, but not null: start-up refuses a missing SoundSettings, while a set without sounds
    // will do for tests that play nothing.
    std::shared_ptr<const Sound::ISoundEngineSettings> _sounds =
        std::make_shared<Sound::SoundEngineSettingsDynamic>(std::vector<Sound::SoundModel>{},
                                                            std::vector<Sound::MusicPlaylist>{}, 127);
    std::shared_ptr<RecordingSender> _sender = std::make_shared<RecordingSender>();
    std::shared_ptr<DailyChallengeNotificationAdapter> _adapter =
        std::make_shared<DailyChallengeNotificationAdapter>();
    // Not initialised yet. The tests of the pre-start answers and of the missing services use it
    // in this state.
    std::shared_ptr<DailyChallengeController> _root = std::make_shared<DailyChallengeController>();
};

TEST_F(RootTest, StartUpWritesTheFilesBindsTheServicesAndRefusesASecondStart) {
    bool called = false;
    DailyChallengeInitializationData data = Data();
    // Writes to a local that is checked right after Start returns, so the callback has to run
    // inside Initialize and not on a later frame.
    data.InitializedCallback = [&] { called = true; };
    DailyChallengeController& root = Start(std::move(data));

    EXPECT_TRUE(root.IsInitialized());
    EXPECT_TRUE(called);
    // Start-up itself writes the progress file; no day has been reported at this point.
    EXPECT_TRUE(fs::exists(_fixture.File("ModuleData")));
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeController>().get(), &root);
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeDataController>().get(),
              root.DataController());
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeCalendarDataController>().get(),
              root.Calendar());
    EXPECT_EQ(DailyChallengeContext::GetInstance<ITallyrunDailyChallengeAppStateSender>(), _sender);
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeNotificationAdapter>(), _adapter);
    EXPECT_NE(DailyChallengeContext::GetInstance<DailyChallengeNotificationController>(), nullptr);
    EXPECT_NE(DailyChallengeContext::GetInstance<const DailyChallengeSettings>(), nullptr);
    // Asking for a type that nobody bound gives null and does not throw.
    EXPECT_EQ(DailyChallengeContext::GetInstance<int>(), nullptr) << "an unbound type";
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeCupsProvider>().get(), root.CupsProvider());
    EXPECT_NE(root.CupsProvider(), nullptr);
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeResourceManager>().get(),
              root.ResourceManager());
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeCacheManager>().get(), root.CacheManager());
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeSoundController>().get(),
              root.SoundController());
    // The provider was created inside Data() and moved into the controller, so the controller's
    // own copy of the data is the only place left to compare with.
    EXPECT_EQ(DailyChallengeContext::GetInstance<Json::IJsonProvider>(),
              root.InitializationData().JsonProvider);
    EXPECT_EQ(DailyChallengeContext::GetInstance<Platform::IVaneAppController>(),
              root.InitializationData().VaneAppController);
    EXPECT_EQ(DailyChallengeContext::GetInstance<Localization::ILocalizationController>(),
              root.InitializationData().LocalizationController);
    EXPECT_EQ(DailyChallengeContext::GetInstance<Localization::TextFontsControllerBase>(), nullptr)
        << "no fonts given, none bound";
    EXPECT_EQ(DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>(), nullptr)
        << "no previews given, none bound";

    // The data is complete and fresh, so the refusal can come only from the controller having been
    // started already. The failed second call must leave the first start in place.
    EXPECT_THROW(root.Initialize(Data(), _root), Base::InvalidOperationException);
    EXPECT_TRUE(root.IsInitialized());
}

TEST_F(RootTest, TheOptionalFontsAndPreviewsAreBoundWhenGiven) {
    DailyChallengeInitializationData data = Data();
    data.FontsController = std::make_shared<NoFonts>();
    data.LevelPreviewProvider = std::make_shared<NoPreviews>();
    // Copies are taken before the move, because the data object no longer holds these pointers
    // once Start has taken it.
    const auto fonts = data.FontsController;
    const auto previews = data.LevelPreviewProvider;
    Start(std::move(data));
    EXPECT_EQ(DailyChallengeContext::GetInstance<Localization::TextFontsControllerBase>(), fonts);
    EXPECT_EQ(DailyChallengeContext::GetInstance<IDailyChallengeLevelPreviewProvider>(), previews);
}

// Works on the context alone, without starting the module. The int type serves as a stand-alone
// key, and the test unbinds it at the end because the start-up test expects int to be unbound.
TEST_F(RootTest, ContextBindsATypeOnceAndForgetsItOnUnbind) {
    DailyChallengeContext::Bind<int>(std::make_shared<int>(4));
    // The second bind must throw and also leave the first value alone, so the lookup still gives 4
    // and not 5.
    EXPECT_THROW(DailyChallengeContext::Bind<int>(std::make_shared<int>(5)), Base::InvalidOperationException);
    EXPECT_EQ(*DailyChallengeContext::GetInstance<int>(), 4);
    DailyChallengeContext::Unbind<int>();
    EXPECT_EQ(DailyChallengeContext::GetInstance<int>(), nullptr);
    // Unbinding a type that is no longer bound must do nothing; an exception here would fail the
    // test.
    DailyChallengeContext::Unbind<int>();
}

TEST_F(RootTest, AMissingServiceFailsNamingIt) {
    using Clear = void (*)(DailyChallengeInitializationData&);
    // Each row pairs the parameter name the exception must carry with a function that empties that
    // one field. The lambdas capture nothing, so they convert to plain function pointers. A newly
    // required service needs its own row here.
    const std::vector<std::pair<std::string, Clear>> cases = {
        {"SoundSettings", [](DailyChallengeInitializationData& d) { d.SoundSettings.reset(); }},
        {"AppStateSender", [](DailyChallengeInitializationData& d) { d.AppStateSender.reset(); }},
        {"LocalizationController",
         [](DailyChallengeInitializationData& d) { d.LocalizationController.reset(); }},
        {"NotificationAdapter", [](DailyChallengeInitializationData& d) { d.NotificationAdapter.reset(); }},
        {"VaneAppController", [](DailyChallengeInitializationData& d) { d.VaneAppController.reset(); }},
        {"VaneAbController", [](DailyChallengeInitializationData& d) { d.VaneAbController.reset(); }},
        {"AwardsManager", [](DailyChallengeInitializationData& d) { d.AwardsManager.reset(); }},
        {"Network", [](DailyChallengeInitializationData& d) { d.Network.reset(); }},
        {"Device", [](DailyChallengeInitializationData& d) { d.Device.reset(); }},
        {"JsonProvider", [](DailyChallengeInitializationData& d) { d.JsonProvider.reset(); }},
    };
    // Every round starts from a complete set and removes one service, so the name in the exception
    // can only be the one removed.
    for (const auto& [name, clear] : cases) {
        DailyChallengeInitializationData data = Data();
        clear(data);
        try {
            // The same controller is used for all rounds. This works because a refused start
            // leaves it unstarted; otherwise the next round would meet the "already started"
            // exception, which the catch below does not handle.
            _root->Initialize(std::move(data), _root);
            ADD_FAILURE() << name << " was not asked for";
        } catch (const Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), name);
            EXPECT_NE(e.Message().find(name), std::string::npos) << e.Message();
        }
        EXPECT_FALSE(_root->IsInitialized()) << name;
    }
    // Checked after all the rounds: each refusal has to come before start-up writes anything to
    // disk.
    EXPECT_FALSE(fs::exists(_fixture.File("ModuleData"))) << "nothing was started";
}

// No Start here. The queries must give zero, false or an empty list instead of reaching for data
// that does not exist yet.
TEST_F(RootTest, BeforeStartUpTheQueriesAnswerTheirDefaults) {
    DailyChallengeController& root = *_root;
    EXPECT_EQ(root.GetProgressForDay(Date(2024, 3, 7)), 0.0f);
    EXPECT_FALSE(root.IsAvailableDaysInCurrentMonth());
    EXPECT_EQ(root.GetCompletedDaysForMonth(Date(2024, 3, 1)), 0);
    EXPECT_TRUE(root.GetCompletedMonthsDates().empty());
    EXPECT_TRUE(root.GetAllAvailableMonthsDates().empty());
    EXPECT_EQ(root.GetAvailableDays(), 0);
    // Both calls would act on a started module. Before that they have to return quietly, without
    // sending a level start.
    root.RestartLevelFromLoseScreen();
    root.ForceUpdateContentForMonth(Date(2024, 3, 1));
    EXPECT_TRUE(_sender->Starts.empty());
}

// The windows pin the screen's orientation while they animate: only once
// started, and only where the game lets the module turn the screen.
TEST_F(RootTest, AutorotationIsPinnedAndFreedOnlyOnceStartedAndWhereTheGameAllowsIt) {
    // Pins, reads the requested orientation, frees, and reads it again, so the pair shows the
    // effect of both calls. The controller is looked up through the fixture at each call, so the
    // lambda follows _root when it is replaced further down.
    const auto requested = [&] {
        _root->DisableAutorotation();
        const Engine::ScreenOrientation pinned = _host.requestedOrientation();
        _root->EnableAutorotation();
        return std::pair(pinned, _host.requestedOrientation());
    };
    using Engine::ScreenOrientation;
    // Sets a known request beforehand. If neither call does anything, the pair comes back as
    // LandscapeLeft twice.
    _host.SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(requested(), std::pair(ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft))
        << "not started: nothing changes";
    DailyChallengeInitializationData data = Data();
    data.EnabledAutorotation = true;
    Start(std::move(data));
    // Read after start-up, as this is the value that pinning should request. Freeing then asks for
    // AutoRotation.
    const ScreenOrientation current = _host.screen().orientation();
    EXPECT_EQ(requested(), std::pair(current, ScreenOrientation::AutoRotation));

    // A started controller refuses a second Initialize, so the last case needs a new one. The
    // context must be emptied too, because it refuses to bind a type that is already bound.
    _root = std::make_shared<DailyChallengeController>();
    DailyChallengeContext::Clear();
    Start();
    // The case before left AutoRotation as the request, so the known value is set again before
    // checking that nothing changes it.
    _host.SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(requested(), std::pair(ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft))
        << "a phone's screen stays as the game set it";
}

// Moves the clock by hand and calls Update as a frame would, counting how often the event is
// raised.
TEST_F(RootTest, TheDateCheckRaisesOncePerChangedDay) {
    DailyChallengeController& root = Start();
    int raised = 0;
    const Base::Subscription s = root.OnDateChanged().Subscribe([&] { ++raised; });

    SetNow(Date(2024, 3, 7, 23, 59, 59));
    root.Update();
    EXPECT_EQ(raised, 0) << "the same day";
    // Two seconds later the date is a new one. The first Update raises the event and remembers the
    // day, so the second finds no change and the count stays at 1.
    SetNow(Date(2024, 3, 8, 0, 0, 1));
    root.Update();
    root.Update();
    EXPECT_EQ(raised, 1) << "midnight, once";
    // From the 8th back to the 6th. The event must follow any different date, not just a later
    // one, so the count goes to 2 and the repeated Update adds nothing.
    SetNow(Date(2024, 3, 6, 10));
    root.Update();
    root.Update();
    EXPECT_EQ(raised, 2) << "a clock set back two days, once";
}

TEST_F(RootTest, LevelReportsStoreTheDayAndReachTheSender) {
    DailyChallengeController& root = Start();

    // The reports enter through the sender, as they would from the game, and the results are read
    // from the controller and the recorded analytics.
    _sender->OnLevelStarted(Date(2024, 3, 7), 0.0f, PlayClickSource::banner);
    ASSERT_EQ(Analytics().EventsNamed("dc_calendar_play").size(), 1u);
    // Month and day are written without leading zeros: 7 March 2024 gives 2024.3.7.
    EXPECT_EQ(Analytics().EventsNamed("dc_calendar_play")[0].Param("level_id"), "dc_2024.3.7");

    _sender->OnLevelProgressChanged(Date(2024, 3, 7), 0.4f);
    EXPECT_FLOAT_EQ(root.GetProgressForDay(Date(2024, 3, 7)), 0.4f);
    // Reports more progress than is stored, 0.9 against 0.4, so a failure that did write its value
    // would show up.
    _sender->OnLevelFailed(Date(2024, 3, 7), 0.9f);
    EXPECT_FLOAT_EQ(root.GetProgressForDay(Date(2024, 3, 7)), 0.4f) << "a lost level stores nothing";
    _sender->OnLevelCompleted(Date(2024, 3, 7), 1.0f);
    EXPECT_EQ(root.GetProgressForDay(Date(2024, 3, 7)), 1.0f);
    EXPECT_EQ(root.GetCompletedDaysForMonth(Date(2024, 3, 1)), 1);
    // Start, progress, failure and completion have been reported so far, yet the sender got only
    // two month updates. The last one carries the count of 1 completed day.
    ASSERT_EQ(_sender->MonthProgress.size(), 2u);
    EXPECT_EQ(_sender->MonthProgress.back(), std::make_pair(Date(2024, 3, 7), 1))
        << "the day's date, not the 1st";
    EXPECT_TRUE(root.IsAvailableDaysInCurrentMonth());

    // Day 7 is already done, so days 1 to 6 complete everything up to today. That is 7 of 31 days,
    // which leaves nothing to play but does not finish the month.
    for (int day = 1; day <= 6; ++day) {
        _sender->OnLevelCompleted(Date(2024, 3, day), 1.0f);
    }
    EXPECT_FALSE(root.IsAvailableDaysInCurrentMonth()) << "every day up to today is done";
    EXPECT_TRUE(_sender->CompletedMonths.empty()) << "the month is not over";
    // The clock moves to the last day before the rest is reported, so none of the days 8 to 31
    // lies in the future. With these 24 the count is 7 + 24 = 31, and the month is announced as
    // completed once.
    SetNow(Date(2024, 3, 31, 12));
    for (int day = 8; day <= 31; ++day) {
        _sender->OnLevelCompleted(Date(2024, 3, day), 1.0f);
    }
    EXPECT_EQ(_sender->CompletedMonths.size(), 1u);
    EXPECT_EQ(_sender->MonthProgress.back().second, 31);

    // The restart takes its day from this field. The start it sends carries that day's stored
    // progress, here 1.0.
    root.LastRequestedLevelDate = Date(2024, 3, 7);
    root.RestartLevelFromLoseScreen();
    ASSERT_EQ(_sender->Starts.size(), 1u);
    EXPECT_EQ(_sender->Starts[0].Source, PlayClickSource::lose_screen);
    EXPECT_EQ(_sender->Starts[0].Progress, 1.0f);
}

// Has two halves. The first checks the shipped settings file and its clips on disk; the second
// plays sounds from a small set built here, through the started module.
TEST_F(RootTest, TheShippedSoundSetPlaysTheModulesSoundsOnceRegistered) {
    const fs::path assets = fs::path(TALLYRUN_SOURCE_DIR) / "assets";
    std::ifstream file(assets / "settings" / "sounds" / "daily_challenge_sounds.json");
    const nlohmann::json shipped = nlohmann::json::parse(file);
    // Each id must be in the shipped list, and the first clip it names must exist as a file under
    // assets. Renaming an id or moving a clip without the other breaks this loop.
    for (const std::string id :
         {"StarFlyAnimation", "CalendarMonthAnimation", "CupScreenAnimation", "DailyChallengeClick"}) {
        const auto& sounds = shipped.at("Sounds");
        const auto found = std::find_if(sounds.begin(), sounds.end(),
                                        [&](const nlohmann::json& s) { return s.at("Id") == id; });
        // Has to be a fatal assertion, because the next check dereferences the iterator.
        ASSERT_NE(found, sounds.end()) << id;
        EXPECT_TRUE(fs::is_regular_file(assets / found->at("Clips").at(0).at("File").get<std::string>()))
            << id << " plays a shipped sound";
    }

    // Replaced before Data() is called, since Data() copies the pointer as it is at that moment.
    _sounds = std::make_shared<Sound::SoundEngineSettingsDynamic>(
        std::vector<Sound::SoundModel>{
            {"StarFlyAnimation",
             0,
             {Sound::AudioClipModel{Engine::AudioClip::Create("star", 48000, 1, 48000)}}},
            {"Click", 0, {Sound::AudioClipModel{Engine::AudioClip::Create("click", 48000, 1, 48000)}}}},
        std::vector<Sound::MusicPlaylist>{}, 127);
    DailyChallengeInitializationData data = Data();
    // The click sound is looked up by the id in the settings, not by a fixed name, so the set
    // above can call it just "Click".
    data.Settings.ClickSoundId = "Click";
    DailyChallengeController& root = Start(std::move(data));
    // The sounds are registered by this call, so it comes before the first one is played.
    root.SoundController()->Initialize();
    root.SoundController()->PlaySound(DailyChallengeSoundType::StarFlyAnimation);
    root.SoundController()->PlayClick();
    EXPECT_EQ(Sound::PlaybackController::GetPlayingSounds("StarFlyAnimation"), 1);
    EXPECT_EQ(Sound::PlaybackController::GetPlayingSounds("Click"), 1);
    EXPECT_EQ(DailyChallengeContext::GetInstance<DailyChallengeSoundController>().get(),
              root.SoundController());
}

TEST_F(RootTest, TheNotificationAdapterIsAnsweredWithinTheRequest) {
    Start();
    // Starts at 0 and is read straight after the request. An answer that came later, or not at
    // all, would leave it at 0.
    std::size_t answered = 0;
    _adapter->RequestNotifications(
        [&](const std::vector<NotificationData>& items) { answered = items.size(); });
    EXPECT_EQ(answered, 7u);
}

TEST_F(RootTest, PackStateIsLocalForCustomBoardsAndAnErrorWithoutContent) {
    DailyChallengeInitializationData custom = Data();
    // With custom boards the state is local at once; no content has been stored or loaded in this
    // test.
    custom.Settings.UseCustomCvr = true;
    EXPECT_EQ(Start(std::move(custom)).GetPackLoadingState(), LoadingState::local);

    // A second controller that was not started, so the answer cannot come from the one above.
    const DailyChallengeController plain;
    EXPECT_EQ(plain.GetPackLoadingState(), LoadingState::error) << "before start-up";
}

// The reset is static and works on the two folders alone, so the controller is not started. It
// runs twice: first without a cache record, then with one that names the pack.
TEST_F(RootTest, ClearingTheCacheKeepsTheDayProgress) {
    const fs::path folder = _fixture.ModuleFolder();
    WriteFile(folder / "ModuleData", "progress");
    WriteFile(folder / "ResourcesManagerData", "reply");
    WriteFile(Packs() / "17", "pack");

    // There is no CacheManagerData file yet. The stored reply goes, but the pack stays, as packs
    // are found through the record and not by listing the folder. The absent record must not be
    // reported as an error.
    DailyChallengeController::ClearCacheManagerData(folder, Packs());
    EXPECT_TRUE(fs::exists(folder / "ModuleData"));
    EXPECT_FALSE(fs::exists(folder / "ResourcesManagerData"));
    EXPECT_TRUE(fs::exists(Packs() / "17")) << "no cache record names it";
    EXPECT_TRUE(Analytics().EventsNamed("dc_error").empty()) << "silently";

    DailyChallengeCacheManagerDataModel record;
    // The pack's file name is its id as text, so an entry for 17 points at the file "17" written
    // above.
    record.CachedFiles[17] = DailyChallengeBackendFileModel{};
    record.CachedFiles[17].FileId = 17;
    // Written with the module's own serializer, so that the reset can read the record back.
    const auto bytes = DailyChallengeSerializer().TrySerialize(record);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(_fixture._provider.SetDataToFile(*bytes, "CacheManagerData"));
    // This time the record names pack 17, so the pack is deleted and the record with it. The day
    // progress in ModuleData survives both runs.
    DailyChallengeController::ClearCacheManagerData(folder, Packs());
    EXPECT_FALSE(fs::exists(folder / "CacheManagerData"));
    EXPECT_FALSE(fs::exists(Packs() / "17"));
    EXPECT_TRUE(fs::exists(folder / "ModuleData"));
}

TEST_F(RootTest, AFailedDeleteIsReportedAndTheFileStays) {
    // A folder with a file inside stands in for a file that cannot be deleted, as a plain remove
    // refuses a folder that is not empty. This forces the failure without touching access rights.
    const fs::path busy = _fixture._folder.Dir / "busy";
    WriteFile(busy / "inside", "x");

    DailyChallengeController::TryToRemoveFile(busy);
    EXPECT_TRUE(fs::exists(busy));
    const auto errors = Analytics().EventsNamed("dc_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Param("type"), "os");
    // Only the leading code is compared, because the text after it may differ between systems. An
    // absent message becomes an empty string, which fails the comparison without throwing.
    EXPECT_EQ(errors[0].Param("message").value_or("").substr(0, 2), "4:");

    DailyChallengeController::TryToRemoveFile(_fixture._folder.Dir / "missing");
    EXPECT_EQ(Analytics().EventsNamed("dc_error").size(), 1u) << "a missing file is no failure";
}

// The cups: a month with content claims its cup at its first stored day and
// wins it at its last; content arriving later pushes every cached month.
class CupsTest : public RootTest {
protected:
    // Content is filed under the timestamp of the first day of its month, so any day has to be
    // reduced to the 1st before the lookup.
    static std::uint32_t Key(int year, int month) {
        return DateTimeExtensions::ToUnixTimestamp(Date(year, month, 1));
    }
    // Puts a month straight into the cache of a started controller, with the map key equal to the
    // content's own Date. It raises no event, so a test that needs the cups to notice must report
    // a day, push the cache or invoke ContentUpdated itself. File ids are 100 plus the month, for
    // example 103 for March.
    void Content(DailyChallengeController& root, int year, int month, std::uint32_t awardId) {
        DailyChallengeBackendContentModel content;
        content.Date = Key(year, month);
        content.FileId = 100 + static_cast<std::uint32_t>(month);
        content.AwardId = awardId;
        root.DataController()->CacheManagerData().CachedContent[content.Date] = content;
    }
    // Current value first, required value second, so 1 of 31 days reads as (1, 31).
    static std::pair<std::int32_t, std::int32_t> Values(const Awards::DataModels::AwardChallengeModel& cup) {
        return {cup.CurrentValue, cup.RequiredValue};
    }
};

TEST_F(CupsTest, AMonthWithContentClaimsItsCupLockedAndWinsItWithItsLastDay) {
    DailyChallengeController& root = Start();
    Content(root, 2024, 3, 1234);

    // A day at 0.4 is stored but not completed. The cup is therefore claimed with 0 of 31 and
    // stays locked.
    _sender->OnLevelProgressChanged(Date(2024, 3, 7), 0.4f);
    auto cup = _awards.Cup(1234);
    ASSERT_NE(cup, nullptr) << "claimed at the first stored value";
    EXPECT_EQ(Values(*cup), std::make_pair(0, 31));
    EXPECT_FALSE(cup->IsDone());

    _sender->OnLevelCompleted(Date(2024, 3, 7), 1.0f);
    EXPECT_EQ(Values(*_awards.Cup(1234)), std::make_pair(1, 31)) << "the same cup, only its values move";
    EXPECT_EQ(_awards.Manager->DataManager().Data().ChallengeModels.size(), 1u);

    SetNow(Date(2024, 3, 31, 12));
    // Day 7 is reported a second time here. It must not count twice, so the total ends at 31 and
    // not 32.
    for (int day = 1; day <= 31; ++day) {
        _sender->OnLevelCompleted(Date(2024, 3, day), 1.0f);
    }
    EXPECT_EQ(Values(*_awards.Cup(1234)), std::make_pair(31, 31));
    EXPECT_TRUE(_awards.Cup(1234)->IsDone()) << "the awards module accepted it";
    // One entry only, and it carries the date of the day that finished the month, not the 1st.
    EXPECT_EQ(_sender->CompletedMonths, std::vector<Core::DateTime>{Date(2024, 3, 31)});
}

TEST_F(CupsTest, MonthsWithoutContentOrWithCupZeroClaimNothingUntilAPushNamesTheirCup) {
    DailyChallengeController& root = Start();
    // February has content, but its cup id is 0, which stands for no cup. March has no content at
    // all, so the two reports below cover both reasons for claiming nothing.
    Content(root, 2024, 2, 0);
    _sender->OnLevelCompleted(Date(2024, 3, 2), 1.0f);
    _sender->OnLevelCompleted(Date(2024, 2, 5), 1.0f);
    EXPECT_TRUE(_awards.Manager->DataManager().Data().ChallengeModels.empty())
        << "no content for March, cup 0 for February";

    Content(root, 2024, 3, 77);
    // The content came after the day was stored, so no report would claim the cup now. The push
    // goes through the cached months and catches up: March gets cup 77 with its one finished day,
    // and February is passed over again.
    root.Cups()->AddAwardsToAwardModule(&root.DataController()->CacheManagerData().CachedContent);
    ASSERT_NE(_awards.Cup(77), nullptr) << "the push claims March with its count";
    EXPECT_EQ(Values(*_awards.Cup(77)), std::make_pair(1, 31));
    EXPECT_EQ(_awards.Cup(0), nullptr) << "cup 0 is never claimed";
    EXPECT_EQ(_awards.Manager->DataManager().Data().ChallengeModels.size(), 1u);

    // A null map is accepted and changes nothing.
    root.Cups()->AddAwardsToAwardModule(nullptr);
    EXPECT_EQ(_awards.Manager->DataManager().Data().ChallengeModels.size(), 1u);
}

TEST_F(CupsTest, PicturesWaitForTheAwardsModuleThenForTheCurrentMonthsContent) {
    DailyChallengeController& root = Start();
    // Left uninitialised on purpose, to put the provider into its first waiting state. It is
    // declared before the provider that refers to it, so it is destroyed after it.
    Awards::AwardsManager starting;
    DailyChallengeCupsProvider early(*root.DataController(), *root.ResourceManager(), starting);
    EXPECT_TRUE(early.IsWaitingForAwards()) << "the awards module is not initialised yet";
    // The two waits follow one another: the provider does not wait for content while it is still
    // waiting for the awards module.
    EXPECT_FALSE(early.IsWaitingForContent());

    DailyChallengeCupsProvider& cups = *root.CupsProvider();
    // Both conditions must hold for the checks below to mean anything, hence the fatal assertion.
    ASSERT_TRUE(_awards.Manager->IsInitialized() && _awards.Manager->DataActualized());
    EXPECT_FALSE(cups.IsWaitingForAwards());
    EXPECT_TRUE(cups.IsWaitingForContent()) << "no content for March yet";
    Content(root, 2024, 3, 1234);
    // Storing the content alone tells nobody. Invoking the event by hand makes the provider look
    // again, find March and stop waiting.
    root.ResourceManager()->ContentUpdated().Invoke();
    EXPECT_FALSE(cups.IsWaitingForContent()) << "March's pictures were asked for";
}

// With a content server set; the port answers nothing.
TEST_F(CupsTest, APictureFailsKnownOnlyWhenTheMonthNamesACup) {
    DailyChallengeInitializationData data = Data();
    // A set endpoint is what makes a month without content worth reporting. The test after this
    // one leaves it empty and expects no report.
    data.Endpoint = "http://127.0.0.1:9/";
    DailyChallengeController& root = Start(std::move(data));
    Content(root, 2024, 2, 0);
    Content(root, 2024, 4, 55);
    std::vector<bool> failures;
    bool loaded = false;
    // Collects the flag of each failure in order. The callbacks write to locals that are compared
    // straight after the calls, so the failures have to arrive within LoadCupSprite.
    const auto load = [&](const Core::DateTime& month) {
        root.CupsProvider()->LoadCupSprite(
            month, [&](const std::shared_ptr<Engine::Sprite>&, const Core::DateTime&) { loaded = true; },
            [&](bool known) { failures.push_back(known); }, Awards::AwardResourceType::Thumbnail);
    };

    // March has no content: the callback gets false and one error of type "cup" is recorded.
    load(Date(2024, 3, 1));
    const auto errors = Analytics().EventsNamed("dc_error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Param("message"), "9:3");
    EXPECT_EQ(errors[0].Param("type"), "cup");
    // February names cup 0 and fails with false. April names cup 55, which is a real id, so its
    // failure comes with true even though no picture can be found. Neither adds an error.
    load(Date(2024, 2, 1));
    load(Date(2024, 4, 1));
    EXPECT_EQ(failures, (std::vector<bool>{false, false, true}))
        << "no content, cup 0, a cup the catalogue lacks";
    EXPECT_FALSE(loaded);
    EXPECT_EQ(Analytics().EventsNamed("dc_error").size(), 1u) << "only a month without content is reported";
}

TEST_F(CupsTest, WithoutAContentServerAMonthWithoutContentFailsUnreported) {
    DailyChallengeController& root = Start();
    std::vector<bool> failures;
    root.CupsProvider()->LoadCupSprite(
        Date(2024, 3, 1), [](const std::shared_ptr<Engine::Sprite>&, const Core::DateTime&) {},
        [&](bool known) { failures.push_back(known); }, Awards::AwardResourceType::Thumbnail);
    // The caller is still told of the failure, with the same flag as when a server is set; only
    // the report is left out.
    EXPECT_EQ(failures, std::vector<bool>{false});
    EXPECT_TRUE(Analytics().EventsNamed("dc_error").empty()) << "no server is no error";
}

TEST_F(CupsTest, AClaimIsLockedUntilTheMonthIsCompleteAndNoneWithoutAMonth) {
    DailyChallengeBackendContentModel content;
    content.AwardId = 9;
    // Without month data there is nothing to base a claim on, so the result is empty.
    EXPECT_FALSE(DailyChallengeAwardsManager::GetClaimAwardModel(nullptr, content));
    DailyChallengeMonthDataModel month;
    const auto open = DailyChallengeAwardsManager::GetClaimAwardModel(&month, content);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->AwardId(), 9u);
    EXPECT_EQ(open->AwardType(), Awards::AwardType::Challenge);
    EXPECT_FALSE(open->IsSyncRequired());
    // Only this flag changes between the two claims, and no day is stored in the month. The lock
    // therefore follows the flag and is not worked out from the days.
    month.IsCompletedMonth = true;
    EXPECT_TRUE(DailyChallengeAwardsManager::GetClaimAwardModel(&month, content)->IsSyncRequired());
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
