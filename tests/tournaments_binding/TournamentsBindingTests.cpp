// The game's binding of the tournaments module: the popup gate, Play on a
// tournament screen, the avatars of leaderboard rows and the old entries'
// store.

#include "base/Exceptions.h"
#include "core/json/JsonForm.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/FakeVaneAppController.h"
#include "platform/api/NoAbTests.h"
#include "records/RecordsTestSupport.h"
#include "records/user/UserProfileManager.h"
#include "session/api/avatars/IAvatarsController.h"
#include "storage/store/LocalStorage.h"
#include "tournaments/binding/PlayerAvatarController.h"
#include "tournaments/binding/TournamentsAppStateSender.h"
#include "tournaments/binding/TournamentsSimpleJsonProvider.h"
#include "tournaments/binding/TournamentsUiAdapter.h"
#include "tournaments/binding/TournamentsWrapper.h"
#include "tournaments/core/TournamentsController.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Drives the tournaments module's game-side adapters against fakes and files in a temporary
// folder. The fixture hands them a services bundle whose callbacks read and write fixture fields,
// so a test sets a flag such as onMainMenu or interstitialShows, calls an adapter and then checks
// what was prepared or loaded. SetUp has to run before Services, because the bundle carries the
// address of the store made there. The avatar test needs no fixture: a recorder logs each request
// as a line of text, and the controller is judged by that log.
class BindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set through a static call, so the value outlives one fixture. Each test points it at its
        // own temporary folder before anything is opened there.
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((stacks.Dir.Path() / "persistent").string());
        LocalDataStorage::LocalStorageEnvironment environment;
        environment.PersistentDataPath = (stacks.Dir.Path() / "persistent").string();
        store = std::make_unique<LocalDataStorage::LocalStorage>(
            LocalDataStorage::LocalStorageConfig::Create(1), std::move(environment));
        // Switched off: the binding works the same, the module stays inert.
        remote->Values["tournaments_enabled"] = 0;
    }

    // Makes a new bundle on each call, over the same fixture objects. The callbacks capture this
    // and several services go in as plain addresses, so whatever uses the bundle must be gone
    // before the fixture is.
    TournamentsBindingServices Services() {
        TournamentsBindingServices services;
        services.UserProfile = profile;
        services.GameProfile = gameProfile;
        services.LevelStart.PrepareGame = [this](Gameplay::GameType type) { prepared.push_back(type); };
        services.LevelStart.LoadGameScene = [this](GameStartPlacement placement) {
            loaded.push_back(placement);
        };
        // On false the callback is dropped uncalled, and the caller has to load the scene itself.
        // On true it is kept in closeInterstitial, and the test calls it when the interstitial is
        // to count as closed.
        services.LevelStart.ShowGameStartInterstitial = [this](std::function<void()> onClosed) {
            if (!interstitialShows) {
                return false;
            }
            closeInterstitial = std::move(onClosed);
            return true;
        };
        services.LevelStart.PlayTimesInCurrentSession = [] { return 0; };
        // Reads the flag at each call, so a test may change onMainMenu after the wrapper has
        // started.
        services.MainMenuMayShowPopup = [this] { return onMainMenu; };
        services.TextStore = stacks.Text;
        services.LocalStorage = store.get();
        services.Ab = &ab;
        services.App = &app;
        services.Config = remote.get();
        // Never reached by an inert module: distinct non-null addresses.
        services.Resources = reinterpret_cast<Net::IResourcesProvider*>(&placeholder);
        services.Awards = reinterpret_cast<Awards::AwardsManager*>(&placeholder);
        services.SupportDesk = reinterpret_cast<Platform::VaneZendesk*>(&placeholder);
        // An empty owner with a separate pointer: get() is non-null, yet nothing is owned, so no
        // deleter ever runs on the placeholder byte.
        services.Requests = std::shared_ptr<Net::IWebRequestProvider>(
            std::shared_ptr<void>(), reinterpret_cast<Net::IWebRequestProvider*>(&placeholder));
        return services;
    }

    // The wrapper refers to fixture objects, so tests keep it in a local variable that ends before
    // the fixture does.
    std::unique_ptr<TournamentsWrapper> Started() {
        auto wrapper = std::make_unique<TournamentsWrapper>(Services(), TournamentsSettings());
        wrapper->Initialize();
        return wrapper;
    }

    // Declared first because the profiles and the game folder below are built from it. Members are
    // destroyed in reverse order, so the folder also outlasts them.
    Tallyrun::Testing::SaveStacks stacks;
    std::shared_ptr<Fakes::FakeConfigController> remote = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Economy::ExtendedParamsProvider> params =
        std::make_shared<Economy::ExtendedParamsProvider>(remote, remote, nullptr);
    std::shared_ptr<Data::UserProfileManager> profile = std::make_shared<Data::UserProfileManager>(
        stacks.BinaryBackup, stacks.Binary, params, remote, nullptr);
    std::shared_ptr<Fakes::FakeGameProfileManager> gameProfile =
        std::make_shared<Fakes::FakeGameProfileManager>(
            std::make_shared<Fakes::FakeRecordFolder>(stacks.Dir.Path() / "games"));
    // Null until SetUp fills it; Services passes on the plain pointer.
    std::unique_ptr<LocalDataStorage::LocalStorage> store;
    Platform::NoAbTests ab;
    Fakes::FakeVaneAppController app;
    bool onMainMenu = false;
    bool interstitialShows = false;
    // Empty until an interstitial has been shown.
    std::function<void()> closeInterstitial;
    std::vector<Gameplay::GameType> prepared;
    std::vector<GameStartPlacement> loaded;
    // Only its address is used. The widest alignment makes that address suitable for a pointer to
    // any ordinary type.
    alignas(std::max_align_t) unsigned char placeholder[1] = {};
};

// Initialized and enabled are separate states: with the remote value at 0 the wrapper still starts
// and hands out its controller, while the score group reads -1.
TEST_F(BindingTest, AModuleSwitchedOffStillStartsAndForwardsFinishedGames) {
    auto wrapper = Started();
    EXPECT_TRUE(wrapper->IsInitialized());
    EXPECT_FALSE(wrapper->Root().IsEnabled());
    EXPECT_EQ(wrapper->Controller(), &wrapper->Root());
    EXPECT_EQ(wrapper->AppStateSender().ScoreGroup(), -1);
    std::vector<std::int32_t> scores;
    auto heard =
        wrapper->AppStateSender().OnLevelCompleted().Subscribe([&](std::int32_t s) { scores.push_back(s); });
    wrapper->OnLevelCompleted(120);
    // Comparing the whole list also catches a score that is forwarded twice.
    EXPECT_EQ(scores, std::vector<std::int32_t>{120});
}

// A request made during a game stays pending, while one made on the main menu leaves nothing
// waiting, even with the module switched off.
TEST_F(BindingTest, ThePopupWaitsForTheMainMenu) {
    const struct {
        const char* Name;
        bool OnMainMenu;
        bool Pending;
    } cases[] = {{"during a game", false, true}, {"on the main menu", true, false}};
    for (const auto& c : cases) {
        // A new wrapper for each row, so a request left pending by one row can't reach the next.
        auto wrapper = Started();
        onMainMenu = c.OnMainMenu;
        wrapper->UiAdapter().RequestShowPopUp();
        EXPECT_EQ(wrapper->HasPendingPopup(), c.Pending) << c.Name;
        // Off the main menu nothing is asked of the module.
        onMainMenu = false;
        // A refused attempt must not use up the request: the pending state afterwards is the same
        // as before.
        EXPECT_FALSE(wrapper->TryShowPendingPopup()) << c.Name;
        EXPECT_EQ(wrapper->HasPendingPopup(), c.Pending) << c.Name;
        // The module took the popup: the request is over.
        wrapper->UiAdapter().CancelRequestShowPopup();
        EXPECT_FALSE(wrapper->HasPendingPopup()) << c.Name;
    }
}

// Each Play adds one to LevelAttempt, but the count of started levels rises only for a game
// without pairs. With 3 pairs the attempt goes up by 1 and the started levels by 0.
TEST_F(BindingTest, PlayStartsTheDefaultGameFromTheTournamentsScreen) {
    const struct {
        const char* Name;
        std::int32_t Pairs;
        bool Interstitial;
        std::int32_t StartedLevels;
    } cases[] = {{"a fresh game, no interstitial", 0, false, 1},
                 {"a game with pairs", 3, false, 0},
                 {"after an interstitial", 0, true, 1}};
    for (const auto& c : cases) {
        // The fixture's lists and the profile's counters carry over from row to row. The lists are
        // cleared here, and the counters are compared with the values read just before Play.
        prepared.clear();
        loaded.clear();
        interstitialShows = c.Interstitial;
        gameProfile->Change([&](Data::GameProfileData& data) { data.TotalCountPairs = c.Pairs; });
        const auto attempts = profile->Profile().LevelAttempt;
        const auto started = profile->TotalStartedLevels();
        const TournamentsBindingServices services = Services();
        TournamentsAppStateSender sender(services);
        sender.PlayLevelRequested(0, 0, 10, 10);
        EXPECT_EQ(prepared, std::vector<Gameplay::GameType>{Gameplay::GameType::Default}) << c.Name;
        EXPECT_EQ(profile->Profile().LevelAttempt, attempts + 1) << c.Name;
        EXPECT_EQ(profile->TotalStartedLevels(), started + c.StartedLevels) << c.Name;
        // With an interstitial the game is prepared and counted at once, but the scene waits for
        // the close callback. The check after this block is the same for both paths: exactly one
        // load, from the tournaments screen.
        if (c.Interstitial) {
            EXPECT_TRUE(loaded.empty()) << c.Name;
            // An assertion that stops the test, since calling an empty std::function would throw.
            ASSERT_TRUE(closeInterstitial) << c.Name;
            closeInterstitial();
        }
        EXPECT_EQ(loaded, std::vector<GameStartPlacement>{GameStartPlacement::tournamentsScreen}) << c.Name;
    }
}

// Records what the module asks of the avatars module.
class RecordingAvatars final : public Tallyrun::Avatars::IAvatarsController {
public:
    using AvatarType = Tallyrun::Avatars::AvatarType;
    bool IsEnabled() const override { return Enabled; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
    bool IsSpecialEnabled() const override { return false; }
    // Logs the number of ids, not the ids themselves: two ids of type 3 give "cache 2 3".
    void CacheAvatars(const std::vector<std::uint32_t>& ids, AvatarType type) override {
        Asked.push_back("cache " + std::to_string(ids.size()) + " " + std::to_string(static_cast<int>(type)));
    }
    void ClaimSpecialAvatar(std::uint32_t id, const std::string& source) override {
        Asked.push_back("claim " + std::to_string(id) + " " + source);
    }
    // Calls back before it returns, with success and no sprite, so a test can check the answer on
    // the line after the request.
    void GetAvatar(std::uint32_t id, AvatarType type,
                   Tallyrun::Avatars::AvatarsSpriteRequestCallback callback) override {
        Asked.push_back("get " + std::to_string(id) + " " + std::to_string(static_cast<int>(type)));
        callback(true, nullptr);
    }
    void ReleaseAvatar(const Tallyrun::Avatars::AvatarSpritePtr&) override { Asked.push_back("release"); }
    bool SetUserAvatar(std::uint32_t id, AvatarType type) override {
        Asked.push_back("set " + std::to_string(id) + " " + std::to_string(static_cast<int>(type)));
        return true;
    }
    bool TryOpenRewardScreen(const std::string&, bool) override { return false; }

    bool Enabled = true;
    std::vector<std::string> Asked;
};

// Id 0 means no avatar and is answered with false before anything is asked, even on the player's
// own row. With id 9 another player's row asks for "get 9 3", while the player's row ignores the
// number and asks for the current avatar.
TEST(PlayerAvatars, RowsAskForGeneralAvatarsAndThePlayersOwnRowForTheCurrentOne) {
    auto avatars = std::make_shared<RecordingAvatars>();
    // Stands in for the source of the player's current avatar. It writes to the recorder's log, so
    // one comparison shows which of the two sources was asked.
    PlayerAvatarController controller(avatars, [&](Corvane::Avatars::AvatarsSpriteRequestCallback callback) {
        avatars->Asked.push_back("current");
        callback(true, nullptr);
    });
    const struct {
        const char* Name;
        bool IsPlayer;
        std::uint32_t Id;
        std::optional<std::string> Asked;
        bool Success;
    } cases[] = {
        {"another row", false, 9, "get 9 3", true},
        {"the player's row with another id", true, 9, "current", true},
        {"the player's row without an avatar", true, 0, std::nullopt, false},
        {"a row without an avatar", false, 0, std::nullopt, false},
    };
    for (const auto& c : cases) {
        avatars->Asked.clear();
        // Starts without a value, so a callback that is not called fails the comparison with true
        // and with false alike.
        std::optional<bool> answer;
        controller.LoadAvatar("someone", c.IsPlayer, c.Id, [&](bool success, auto) { answer = success; });
        EXPECT_EQ(answer, c.Success) << c.Name;
        EXPECT_EQ(avatars->Asked, c.Asked ? std::vector<std::string>{*c.Asked} : std::vector<std::string>{})
            << c.Name;
    }
    avatars->Asked.clear();
    std::optional<bool> prize;
    // The overload without a name or player flag treats id 0 the same way: false, and no line in
    // the log.
    controller.LoadAvatar(0, [&](bool success, auto) { prize = success; });
    EXPECT_EQ(prize, false);
    controller.LoadAvatar(4, [](bool, auto) {});
    controller.CacheAvatars({1, 2});
    controller.ClaimAvatar(4, "Tournaments");
    controller.SetAvatar(4);
    // The last number is the avatar type as an integer: loading and caching use 3, setting the
    // player's avatar uses 2. The request for id 0 left no entry.
    EXPECT_EQ(avatars->Asked,
              (std::vector<std::string>{"get 4 3", "cache 2 3", "claim 4 Tournaments", "set 4 2"}));
    // True although the recorder answers false to IsSpecialEnabled: the controller's answer does
    // not follow that one.
    EXPECT_TRUE(controller.AreSpecialAvatarsEnabled());
    avatars->Enabled = false;
    EXPECT_FALSE(controller.AreAvatarsEnabled());
    EXPECT_EQ(controller.GetUserStage("someone", true), 0);
    // Caught by hand rather than with EXPECT_THROW, because the parameter name inside the
    // exception is checked too.
    try {
        PlayerAvatarController none(nullptr, [](auto) {});
        FAIL() << "no avatars module accepted";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "AvatarsController");
    }
}

TEST_F(BindingTest, DeletingAllOldEntriesLeavesTheGamesOtherFiles) {
    TournamentsSimpleJsonProvider old(stacks.Text);
    old.SetValue<std::string>("TournamentsUserToken", "token");
    old.SetValue<bool>("TournamentsBannerShown", true);
    old.SetValue<std::string>("TournamentsAppVersion", "1.9.0");
    // Written straight to the store that the provider works on, so this entry lies beside the
    // module's own and would be lost if DeleteAll cleared the whole store.
    stacks.Text->SetValue<std::int32_t>("coins", 5);
    // Shows that the entry was really there, so its absence after DeleteAll means something.
    EXPECT_EQ(old.GetValue<std::string>("TournamentsUserToken", ""), "token");
    old.DeleteAll();
    EXPECT_FALSE(old.HasKey("TournamentsUserToken"));
    EXPECT_FALSE(old.HasKey("TournamentsBannerShown"));
    EXPECT_FALSE(old.HasKey("TournamentsAppVersion"));
    EXPECT_EQ(stacks.Text->GetValue<std::int32_t>("coins", 0), 5);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
