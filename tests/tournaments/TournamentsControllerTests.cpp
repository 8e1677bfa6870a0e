// The module's root: its remote switch, its start-up and what an inert
// module answers; the start-up record's checks; the settings and helpers.

#include "TournamentsFixture.h"
#include "awards/AwardsManagerData.h"
#include "awards/ClaimAwardModel.h"
#include "base/Exceptions.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsController.h"
#include "tournaments/core/TournamentsHelper.h"
#include "tournaments/core/TournamentsThemeKeys.h"
#include "tournaments/data/TournamentsDataWrappers.h"
#include "tournaments/data/TournamentsResponseTournamentData.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using ControllerTest = TournamentsTest;

// The remote value, where present, overrules the settings flag in both directions, and 1 is the
// only value here that enables. So 2 with the flag on leaves the module off.
TEST_F(ControllerTest, TheRemoteSwitchDecides) {
    const struct {
        const char* Name;
        // nullopt leaves the key out of the config altogether, which is the one case where the
        // flag decides.
        std::optional<int> Remote;
        bool Flag;
        bool Enabled;
    } cases[] = {{"absent, flag on", std::nullopt, true, true},
                 {"absent, flag off", std::nullopt, false, false},
                 {"1, flag off", 1, false, true},
                 {"0, flag on", 0, true, false},
                 {"2, flag on", 2, true, false}};
    for (const auto& c : cases) {
        // Starts from an empty config so that the key of the previous case can't leak into an
        // "absent" one.
        _config->Values = nlohmann::json::object();
        if (c.Remote) {
            _config->Values["tournaments_enabled"] = *c.Remote;
        }
        TournamentsSettings settings;
        settings.IsTournamentsEnabled = c.Flag;
        // A new root for each case, since one that has started ignores a further Initialize.
        TournamentsController root;
        root.Initialize(Data(), settings);
        EXPECT_EQ(root.IsEnabled(), c.Enabled) << c.Name;
        EXPECT_EQ(root.Data() != nullptr, c.Enabled) << c.Name;
    }
}

// Initialize runs twice on the same root, and the second call must not start the module again.
TEST_F(ControllerTest, StartsOnceAndStampsTheVersion) {
    auto old = _paths->Wrapper<CommonPersistentDataWrapper>();
    // An older version is stored first, so the test shows that a start overwrites an existing
    // stamp and doesn't merely fill an empty one.
    old->Data()->ModuleVersion = "2.0.0";
    ASSERT_TRUE(old->Write().IsSuccess());

    int built = 0;
    // The callback given to the constructor runs once per start, so the counter tells starts apart
    // from mere calls of Initialize.
    TournamentsController root([&](TournamentsController&) { ++built; });
    root.Initialize(Data(), {});
    root.Initialize(Data(), {});
    EXPECT_EQ(built, 1);
    // Checked in storage here and in the root's own wrapper below, as one could be updated without
    // the other.
    EXPECT_EQ(Stored<CommonPersistentDataWrapper>().ModuleVersion, "2.4.0");
    ASSERT_NE(root.PersistentData(), nullptr);
    EXPECT_EQ(root.PersistentData()->Data()->ModuleVersion, "2.4.0");
}

// With the switch at 0 the public calls must still be callable and give their empty answers:
// nullopt, false or a null pointer.
TEST_F(ControllerTest, AnInertModuleAnswersNothing) {
    _config->Values["tournaments_enabled"] = 0;
    TournamentsController root;
    root.Initialize(Data(), {});
    EXPECT_FALSE(root.IsEnabled());
    EXPECT_EQ(root.CurrentTournament(), std::nullopt);
    EXPECT_FALSE(root.TryShowPendingPopUp([] {}));
    EXPECT_FALSE(root.OpenTournamentsScreenFromDeeplink("tallyrun://tournaments"));
    EXPECT_FALSE(root.IsCurrentTournamentActive());
    // Has no result to check; it only has to get through on a module that never started.
    root.IsBannerActive(true);
    EXPECT_EQ(root.Paths(), nullptr);
    // The switch is asked again at the next Initialize.
    _config->Values["tournaments_enabled"] = 1;
    root.Initialize(Data(), {});
    EXPECT_TRUE(root.IsEnabled());
}

// Unlike a module that was switched off, one whose start threw is not tried again: the second
// Initialize leaves the count at 1 and adds no second report.
TEST_F(ControllerTest, AFailedStartLeavesAnInertModuleAndOneReport) {
    int attempts = 0;
    TournamentsController root([&](TournamentsController&) {
        // Counted before the throw, so a failed attempt is counted as well.
        ++attempts;
        throw std::runtime_error("sub-controller failed");
    });
    root.Initialize(Data(), {});
    root.Initialize(Data(), {});
    EXPECT_EQ(attempts, 1);
    EXPECT_FALSE(root.IsEnabled());
    EXPECT_EQ(root.Data(), nullptr);
    EXPECT_EQ(root.PersistentData(), nullptr);
    const auto reports = _analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("module"), "Tournaments");
    EXPECT_EQ(reports[0].Param("version"), "2.4.0");
    // The text of the exception travels into the report, which is how the cause of a failed start
    // can be told.
    EXPECT_EQ(reports[0].Param("message"), "sub-controller failed");
}

// The events are raised directly on a root that was never initialized, so subscribing doesn't
// depend on a start.
TEST_F(ControllerTest, TheEventsReachTheirSubscribers) {
    TournamentsController root;
    std::vector<std::string> seen;
    const auto updated = root.TournamentUpdated.Subscribe([&] { seen.push_back("updated"); });
    const auto finished = root.OnTournamentFinished.Subscribe(
        [&](const std::string& id, std::int32_t rank) { seen.push_back(id + " " + std::to_string(rank)); });
    root.TournamentUpdated.Invoke();
    root.OnTournamentFinished.Invoke("t-1", 3);
    EXPECT_EQ(seen, (std::vector<std::string>{"updated", "t-1 3"}));
}

// Each required service missing in turn, in the order they are tested.
TEST_F(ControllerTest, TheStartUpRecordNamesTheFirstMissingService) {
    // This is the order of the checks, not of the constructor's arguments: abController is tested
    // third but passed after requestsProvider. A new required service needs a name at the right
    // place here and an `at` call below.
    const std::vector<std::string> order = {"appStateSender",   "uiAdapter",         "abController",
                                            "soundsAdapter",    "dataProvider",      "localStorage",
                                            "requestsProvider", "resourcesProvider", "awardsManager",
                                            "appController",    "configController",  "zendesk"};
    for (std::size_t missing = 0; missing < order.size(); ++missing) {
        // Everything from `missing` on is null: the first of them is named.
        const auto at = [&](const std::string& name, auto* service) {
            // With `missing` at 2, appStateSender and uiAdapter are given and everything from
            // abController on is null. The exception must then name abController, although
            // soundsAdapter and the rest are null too.
            const auto position = std::find(order.begin(), order.end(), name) - order.begin();
            // The conditional gives the type of `service` in both branches, so a null still
            // matches the constructor's parameter.
            return static_cast<std::size_t>(position) >= missing ? nullptr : service;
        };
        try {
            TournamentsInitializationData data(
                at("appStateSender", Unreached<ITournamentsAppStateSender>()),
                at("uiAdapter", Unreached<ITournamentsUiAdapter>()),
                at("soundsAdapter", Unreached<ITournamentsSoundsAdapter>()),
                at("dataProvider", Unreached<DataManagement::IDataProvider>()),
                at("localStorage", _store.get()),
                at("requestsProvider", Unreached<Net::IWebRequestProvider>()), false,
                at("abController", Unreached<Platform::IVaneAbController>()),
                at("resourcesProvider", Unreached<Net::IResourcesProvider>()),
                at("awardsManager", Unreached<Awards::AwardsManager>()),
                at("appController", Unreached<Platform::IVaneAppController>()),
                at("configController", _config.get()), at("zendesk", Unreached<Platform::VaneZendesk>()),
                nullptr, {}, false, "");
            // Reached only if the constructor accepted the nulls; otherwise control has already
            // gone to the handler.
            ADD_FAILURE() << "nothing refused with " << order[missing] << " missing";
        } catch (const Base::ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), order[missing]);
        }
    }
    // The counterpart to the loop: a complete record is accepted, so the refusals above come from
    // the nulls.
    EXPECT_NO_THROW(Data());
}

// Matching is exact, including case: "gold" is a trophy while "Gold" and the empty text give None.
// The validity helpers agree with the parsers, being true just where the parsed value isn't None.
TEST(TournamentsHelper, ParsesExactly) {
    using namespace TournamentsHelper;
    const struct {
        const char* Text;
        TrophyType Trophy;
        LeaderboardType Board;
    } texts[] = {{"gold", TrophyType::Gold, LeaderboardType::None},
                 {"silver", TrophyType::Silver, LeaderboardType::None},
                 {"bronze", TrophyType::Bronze, LeaderboardType::None},
                 {"copper", TrophyType::Copper, LeaderboardType::None},
                 {"Gold", TrophyType::None, LeaderboardType::None},
                 {"max_score", TrophyType::None, LeaderboardType::max_score},
                 {"total_score", TrophyType::None, LeaderboardType::total_score},
                 {"Total_score", TrophyType::None, LeaderboardType::None},
                 {"", TrophyType::None, LeaderboardType::None}};
    // Every text goes through both parsers, which also shows that a trophy's name is not taken for
    // a board and the other way round.
    for (const auto& c : texts) {
        EXPECT_EQ(ParseTrophyType(c.Text), c.Trophy) << c.Text;
        EXPECT_EQ(IsTrophyTypeValid(c.Text), c.Trophy != TrophyType::None) << c.Text;
        EXPECT_EQ(ParseLeaderboardType(c.Text), c.Board) << c.Text;
        EXPECT_EQ(IsLeaderboardTypeValid(c.Text), c.Board != LeaderboardType::None) << c.Text;
    }
    // Covers 1 to 3 and the values just outside, 0 and 4, plus a negative one; those outside give
    // None.
    const struct {
        std::int32_t Value;
        TournamentsAvatarGiveType Type;
    } giveTypes[] = {{-1, TournamentsAvatarGiveType::None},      {0, TournamentsAvatarGiveType::None},
                     {1, TournamentsAvatarGiveType::FirstPlace}, {2, TournamentsAvatarGiveType::PrizePlace},
                     {3, TournamentsAvatarGiveType::MinScore},   {4, TournamentsAvatarGiveType::None}};
    for (const auto& c : giveTypes) {
        EXPECT_EQ(ParseAvatarGiveType(c.Value), c.Type) << c.Value;
        EXPECT_EQ(IsAvatarGiveTypeValid(c.Value), c.Type != TournamentsAvatarGiveType::None) << c.Value;
    }
}

TEST(TournamentsHelper, MakesTheAwardsRecordsOfAWonTrophy) {
    // Makes the expected stamp independent of the machine's zone. At +3 hours the local date is
    // already the next day, so a stamp made from UTC would differ in its day as well as its hour.
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(3));
    Core::CTime::SetUtcNow(Core::DateTime::FromTicks(
        Core::DateTime::UnixEpochTicks + std::int64_t{1'700'000'000} * Core::TimeSpan::TicksPerSecond,
        Core::DateTimeKind::Utc));
    // 2023-11-14 22:13:20 UTC, an hour past midnight at UTC+3.
    const TournamentsResponseTournamentAchievementData won{"trophy-9", 77,    "max_score",
                                                           "gold",     false, 1'700'000'000};
    const auto award = TournamentsHelper::CreateAward(won, 501);
    EXPECT_EQ(award.id, "trophy-9");
    // The award id is the argument, 501, and not the 77 held by the achievement.
    EXPECT_EQ(award.award_id, 501u);
    // The local time written as one number, year first: 2023-11-15 01:13:20 becomes
    // 20231115011320.
    EXPECT_EQ(award.received_timestamp, 20231115011320);
    EXPECT_EQ(award.award_type, Awards::AwardType::Event);
    EXPECT_EQ(award.state, Awards::AwardState::Accepted);
    EXPECT_FALSE(award.IsPostcard);
    EXPECT_EQ(award.EventState, Awards::AwardEventState::Collected);
    EXPECT_EQ(award.EventType, Awards::AwardEventType::Tournaments);
    // Both overloads must describe the same claim, whether or not the achievement is passed along.
    for (const auto& claim :
         {TournamentsHelper::GetClaimAwardModel(501), TournamentsHelper::GetClaimAwardModel(won, 501)}) {
        EXPECT_EQ(claim.AwardId(), 501u);
        EXPECT_EQ(claim.AwardType(), Awards::AwardType::Event);
        EXPECT_TRUE(claim.IsSyncRequired());
        EXPECT_FALSE(claim.IsWatched());
        EXPECT_FALSE(claim.AdditionalParams());
        // The expected time is read from a model built here under the same fixed clock; its award
        // id of 1 plays no part in the comparison.
        EXPECT_EQ(claim.ReceivedTime(),
                  Awards::ClaimAwardModel(1, Awards::AwardType::Event, true, std::nullopt).ReceivedTime());
    }
    // There is no fixture to restore the zone, so the test does it itself. The checks above are
    // EXPECTs, which don't return early, so a failed one still leads here.
    Core::LocalTimeZone::SetFixedOffset(std::nullopt);
}

// Ties the settings file in the assets to the defaults in the code: changing a default in one
// place alone fails the first check.
TEST(TournamentsSettingsFile, HoldsTheDefaults) {
    Fakes::ScopedRecordingAnalytics analytics;
    EXPECT_EQ(TournamentsSettings::Read(TALLYRUN_ASSETS), TournamentsSettings{});
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
    // 0 and the empty text count as given values and replace the defaults. A text where a boolean
    // belongs is passed over, so IsTournamentsEnabled stays true.
    const auto changed = TournamentsSettings::FromJsonText(
        R"({"popUpSortingOrder": 0, "bannerDescKey": "", "tutorialDescKey": ["a"], "isTournamentsEnabled": "no"})");
    EXPECT_EQ(changed.PopUpSortingOrder, 0);
    EXPECT_EQ(changed.BannerDescKey, "");
    EXPECT_EQ(changed.TutorialDescKey, std::vector<std::string>{"a"});
    EXPECT_TRUE(changed.IsTournamentsEnabled);
    // Valid JSON that isn't an object yields the defaults for all fields.
    EXPECT_EQ(TournamentsSettings::FromJsonText("[1]"), TournamentsSettings{});
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// Every theme gives the module a colour for each of its keys, in key order,
// and the popup background sprite.
TEST(TournamentsTheme, EveryThemeHasTheModulesColours) {
    std::vector<std::string> expected;
    for (const auto& entry : EnumNames(TournamentsThemeColorsKey{})) {
        expected.emplace_back(entry.Name);
    }
    // Pins the number of keys, so adding one means changing this count and both theme files. It
    // also keeps an empty enum list from passing unnoticed.
    ASSERT_EQ(expected.size(), 44u);
    for (const char* theme : {"light", "dark"}) {
        std::ifstream file(std::string(TALLYRUN_ASSETS) + "/settings/themes/" + theme + ".json");
        // ordered_json keeps the keys as the file has them. The plain json type sorts them by
        // name, and the order check below would then compare the wrong thing.
        const auto json = nlohmann::ordered_json::parse(file);
        const auto setting = std::ranges::find_if(
            json["Settings"], [](const auto& s) { return s["Setting"] == TournamentsThemeSettingName; });
        // Must stop the test if the setting is absent, because the iterator is dereferenced right
        // after.
        ASSERT_NE(setting, json["Settings"].end()) << theme;
        std::vector<std::string> keys;
        for (const auto& [key, colour] : (*setting)["Colors"].items()) {
            keys.push_back(key);
            // Checks the type before reading the text, since get would throw on a value that isn't
            // a string. Only the leading "#" is tested, not the digits after it.
            EXPECT_TRUE(colour.is_string() && colour.get<std::string>().starts_with("#"))
                << theme << " " << key;
        }
        // Comparing whole lists catches a missing, an extra and a misplaced key alike.
        EXPECT_EQ(keys, expected) << theme;
        EXPECT_TRUE((*setting)["Sprites"].contains("tn_popup_bg")) << theme;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
