// The game events as the records of a running game fill them, and the
// milestones that follow a finished game.
#include "board/model/BoardModel.h"
#include "board/model/MatchKind.h"
#include "board/model/MatchType.h"
#include "core/json/JsonForm.h"
#include "economy/api/BoosterType.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingGameErrors.h"
#include "platform/api/AnalyticsConstants.h"
#include "platform/game_analytics/GameAnalyticsSender.h"
#include "platform/game_analytics/OnboardingAnalyticsWrapper.h"
#include "platform_game_analytics/SenderServices.h"
#include "session/headless/HeadlessGame.h"
#include "support/TempFiles.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Platform {
namespace {

using Tallyrun::Gameplay::GameType;
using Tallyrun::Gameplay::Headless::HeadlessGame;
// The sender takes booster types as plain integers, so the enum value is converted once here.
constexpr auto HintType = static_cast<std::int32_t>(Tallyrun::Boosters::BoosterType::Hint);

// Puts the sender on top of a headless game kept in a temporary directory, with analytics and
// error reports recorded for the checks. The order of the fields matters: the game is built from
// the directory's path, and being declared after the directory and both recorders it is destroyed
// before them.
class GameAnalytics : public ::testing::Test {
protected:
    // A prepared default game, and the sender over its records with the
    // saved counters given.
    std::shared_ptr<GameAnalyticsSender>
    MakeSender(Tallyrun::Analytics::UserAnalyticsData saved = {},
               const std::function<void(GameAnalyticsSender::Services&)>& adjust = {}) {
        // A test may ask for several senders over the same game, as the milestones test does in
        // its loop, and the flag prepares the game only the first time. A fixture that starts the
        // game itself sets the flag to skip this.
        if (!_prepared) {
            game.PrepareDefaultGame("00000000323");
            _prepared = true;
        }
        // The counters go into the records before the sender is made, so that it starts from them.
        // Each call overwrites what an earlier sender left there.
        game.RecordsProvider()->SetValue(GameAnalyticsSender::SaveKey, saved);
        GameAnalyticsSender::Services services = Testing::ServicesOver(game);
        // The last chance to swap a service, such as the clock or the metrics, before they are
        // moved into the sender.
        if (adjust) {
            adjust(services);
        }
        return std::make_shared<GameAnalyticsSender>(std::move(services));
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : (*analytics).Events()) {
            names.push_back(event.EventId);
        }
        return names;
    }

    Tests::TempDirectory dir;
    Fakes::ScopedRecordingGameErrors errors;
    Fakes::ScopedRecordingAnalytics analytics;
    HeadlessGame game{dir.Path()};
    bool _prepared = false;
};

TEST_F(GameAnalytics, AnEndedDefaultGameSendsItsStageThenGameFinishWithTheirValues) {
    auto sender = MakeSender();
    auto& profile = *game.Services().GameProfileManager;
    profile.Set(&Tallyrun::Data::GameProfileData::Clears, 2);
    profile.Set(&Tallyrun::Data::GameProfileData::UserScore, 340);
    (*analytics).Clear();
    // The false comes out as the finish type "auto" and the 7 as numbers_left.
    sender->SendStageFinish(0, false, 7);
    sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
    const auto events = (*analytics).Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0].EventId, "g_stage_finish");
    EXPECT_EQ(events[0].Param("finish_type"), "auto");
    EXPECT_EQ(events[0].Param("numbers_left"), "7");
    EXPECT_EQ(events[0].Param("game_mode"), "default");
    EXPECT_EQ(events[0].Param("stage"), "3");
    // The profile holds 2 clears, yet the stage event says 0; the profile's number appears in the
    // game finish below.
    EXPECT_EQ(events[0].Param("clear_count"), "0");
    EXPECT_EQ(events[1].EventId, "g_game_finish");
    EXPECT_EQ(events[1].Param("status"), "level_completed");
    EXPECT_EQ(events[1].Param("finish_type"), "auto");
    EXPECT_EQ(events[1].Param("clear_count"), "2");
    EXPECT_EQ(events[1].Param("score"), "340");
    EXPECT_EQ(events[1].Param("game_mode"), "default");
    EXPECT_EQ(events[1].Param("different_pairs_count"), "0") << "the match counters close the event";
    // The finished game is counted before its milestones are chosen: 0 becomes 1, which is why
    // "solved1" follows the finish event.
    EXPECT_EQ(sender->Counters().CompletedLevelsCount, 1);
    EXPECT_EQ(Names(), (std::vector<std::string>{"g_stage_finish", "g_game_finish", "solved1"}));
    // No event builder is left open once both events are out.
    EXPECT_EQ((*analytics).OpenBuilders(), 0u);
}

TEST_F(GameAnalytics, MilestonesFollowTheCompletedGames) {
    struct Case {
        std::int32_t Before;
        std::vector<std::string> Milestones;
    };
    // The game being finished is number Before + 1. Game 5 divides by 5 and has a solved event
    // too. Game 1050 divides by 5, 10, 30, 50 and 75 but not by 100, and has no solved event. Game
    // 200 divides by 5, 10, 50 and 100, and game 4 by none of them.
    const std::vector<Case> cases{
        {3, {}},
        {4, {"every5game", "solved5"}},
        {99, {"every5game", "every10game", "every50game", "every100game", "solved100"}},
        {1049, {"every5game", "every10game", "every30game", "every50game", "every75game"}},
        {199, {"every5game", "every10game", "every50game", "every100game", "solved200"}},
    };
    for (const Case& c : cases) {
        Tallyrun::Analytics::UserAnalyticsData saved;
        saved.CompletedLevelsCount = c.Before;
        // A new sender for each case, since the counter saved here replaces the one raised by the
        // case before.
        auto sender = MakeSender(saved);
        (*analytics).Clear();
        sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
        auto names = Names();
        // The first name is the finish event itself, and the rest are the milestones. This relies
        // on the finish having been sent, as erasing from an empty vector is undefined.
        names.erase(names.begin());
        EXPECT_EQ(names, c.Milestones) << c.Before + 1;
    }
}

TEST_F(GameAnalytics, ALostEventGameHasNoMilestonesAndTheMeanClearTimeRoundsUp) {
    Tallyrun::Analytics::UserAnalyticsData saved;
    // With 4 games before it, a default game would now send "every5game" and "solved5". That the
    // finish is the only event shows that this game type gets no milestones.
    saved.CompletedLevelsCount = 4;
    saved.AllGameClearTimes = 61;
    auto sender = MakeSender(saved);
    game.Services().GameProfileManager->Set(&Tallyrun::Data::GameProfileData::Clears, 3);
    (*analytics).Clear();
    sender->SendGameFinish(GameFinishStatus::level_completed, static_cast<std::int32_t>(GameType::CrocoQuest),
                           false);
    const auto events = (*analytics).Events();
    ASSERT_EQ(events.size(), 1u);
    // 61 seconds over 3 clears is 20.33, sent as 21.
    EXPECT_EQ(events[0].Param("clear_1s"), "21");
    EXPECT_EQ(events[0].Param("game_mode"), "croco_quest");
    // The sum covers a single game, so finishing sets it back to zero for the next one.
    EXPECT_EQ(sender->Counters().AllGameClearTimes, 0);
}

TEST_F(GameAnalytics, AGameTypeWithoutANameIsReportedAndTheFinishStillCounts) {
    auto sender = MakeSender();
    (*analytics).Clear();
    sender->SendStageFinish(static_cast<std::int32_t>(GameType::LiveOps), false, 0);
    sender->SendGameFinish(GameFinishStatus::level_completed, static_cast<std::int32_t>(GameType::LiveOps),
                           true);
    EXPECT_EQ(Names(), std::vector<std::string>{"solved1"})
        << "no stage or game finish, yet the won game's milestone";
    EXPECT_EQ(sender->Counters().CompletedLevelsCount, 1);
    const auto reports = errors->Reports();
    // One report for each of the two finish calls. An event dropped this way must not leave its
    // builder open either, as the last check confirms.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].Source, "GameModeToAnalytics");
    EXPECT_EQ(reports[1].Reason, ExceptionReason::invalid_value);
    EXPECT_EQ(reports[1].Object, "2");
    EXPECT_EQ((*analytics).OpenBuilders(), 0u);
}

TEST_F(GameAnalytics, TheMeanClearTimeOfAGameRoundsUpAndAGameWithoutClearsHasNone) {
    auto sender = MakeSender();
    auto& profile = *game.Services().GameProfileManager;
    auto& times = *game.Services().GameTimeManager;
    sender->SendGameStart("mainScreen");
    for (const std::int32_t seconds : {10, 20, 31}) {
        // The time has to be set before the clear is sent, because the clear adds it to the game's
        // sum: 10 + 20 + 31 = 61.
        times.SetLevelTimeClear(seconds);
        sender->SendGameClear();
        // The test raises the count itself: the mean divides by the profile's Clears, and sending
        // a clear does not change that number. Were it raised in both places, 61 would be divided
        // by 6 and give 11.
        profile.Set(&Tallyrun::Data::GameProfileData::Clears, profile.Data().Clears + 1);
    }
    sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
    // With no clears there is nothing to divide by, and the event carries 0.
    profile.Set(&Tallyrun::Data::GameProfileData::Clears, 0);
    sender->SendGameFinish(GameFinishStatus::level_completed, 0, false);
    const auto finishes = (*analytics).EventsNamed("g_game_finish");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0].Param("clear_1s"), "21") << "61 / 3 rounded up";
    EXPECT_EQ(finishes[1].Param("clear_1s"), "0");
}

TEST_F(GameAnalytics, BoostersAreReportedByTheirAnalyticsNamesAndAddIsNotSent) {
    using Tallyrun::Boosters::BoosterType;
    struct Case {
        BoosterType Type;
        const char* Name;
    };
    const std::vector<Case> cases{{BoosterType::Hint, "hint"},
                                  {BoosterType::Hammer, "hammer_booster"},
                                  {BoosterType::Shuffle, "shuffle_booster"},
                                  {BoosterType::Collapse, "collapse_booster"},
                                  {BoosterType::Preview, "preview_booster"}};
    auto sender = MakeSender();
    for (const Case& c : cases) {
        (*analytics).Clear();
        const auto type = static_cast<std::int32_t>(c.Type);
        // The three calls take the booster as an integer and must translate it to the same name,
        // so each event of the round is checked for it.
        sender->SendHintAdd(type, 1, 1, "ad");
        sender->SendHintUse(type, 1, 2, std::nullopt);
        sender->SendHintTap(type, 1, true);
        const auto events = (*analytics).Events();
        ASSERT_EQ(events.size(), 3u) << c.Name;
        for (const auto& event : events) {
            EXPECT_EQ(event.Param("type"), c.Name) << event.EventId;
        }
    }
    (*analytics).Clear();
    // Read after the loop because the boosters sent there may have counted actions; only a change
    // from this value on would matter.
    const std::int32_t actions = game.Services().GameProfileManager->Data().ActionsCount;
    const auto add = static_cast<std::int32_t>(BoosterType::Add);
    sender->SendHintAdd(add, 1, 1, "ad");
    sender->SendHintUse(add, 1, 2, std::nullopt);
    sender->SendHintTap(add, 1, true);
    EXPECT_TRUE((*analytics).Events().empty());
    EXPECT_EQ((*analytics).OpenBuilders(), 0u);
    EXPECT_EQ(game.Services().GameProfileManager->Data().ActionsCount, actions) << "no action counted";
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 3u) << "one report per call";
    EXPECT_EQ(reports[0].Source, "BoosterToAnalytics");
    EXPECT_EQ(reports[0].Object, "2");
}

// Counts every level counter raised, in order.
struct RecordingMetrics final : IVaneMetrics {
    std::vector<std::string> Raised;
    Core::CInitializedEvent _initialized;
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    void RegisterMetrics(std::span<const Metric>) override {}
    void UnregisterMetric(const std::string&) override {}
    void ResetMetrics() override {}

protected:
    // Key and increment are kept as one text, so raising "p_lev_start" by "1" reads
    // "p_lev_start+1".
    void IncrementMetricText(const std::string& key, const std::string& increment) override {
        Raised.push_back(key + "+" + increment);
    }
    void SetMetricText(const std::string&, const std::string&) override {}
};

TEST_F(GameAnalytics, AGameStartAndFinishRaiseTheLevelCounters) {
    auto metrics = std::make_shared<RecordingMetrics>();
    auto sender = MakeSender({}, [&](GameAnalyticsSender::Services& s) { s.Metrics = metrics; });
    sender->SendGameStart("mainScreen");
    // One start raises three counters, the one without a suffix last. The vectors are compared in
    // order, so a change of order fails as well.
    EXPECT_EQ(metrics->Raised,
              (std::vector<std::string>{"p_lev_start_s+1", "p_lev_start_ns+1", "p_lev_start+1"}));
    // Emptied so that the finish is compared on its own.
    metrics->Raised.clear();
    sender->SendGameFinish(GameFinishStatus::level_completed, 0, true);
    EXPECT_EQ(metrics->Raised,
              (std::vector<std::string>{"p_lev_finish_s+1", "p_lev_finish_ns+1", "p_lev_finish+1"}));
}

TEST_F(GameAnalytics, VisibleTellsWhetherTheButtonWasAnimatedInTheLastFiveSeconds) {
    // The sender's clock reads this variable through a reference, so the test moves time just by
    // changing it.
    float now = 100;
    auto sender =
        MakeSender({}, [&](GameAnalyticsSender::Services& s) { s.EngineTime = [&now] { return now; }; });
    // The same events are sent more than once in this test, so the newest of each name is the one
    // read. If none was sent the result is empty and the comparison fails.
    const auto visible = [&](std::string_view name) {
        const auto events = (*analytics).EventsNamed(std::string(name));
        return events.empty() ? std::nullopt : events.back().Param("visible");
    };
    sender->OnHintAnimation();
    now += 7;
    sender->OnAddButtonAnimation();
    now += 3; // 3 s after the add animation, 10 s after the hint's
    sender->SendHintUse(HintType, 2, 4, std::nullopt);
    sender->SendHintTap(HintType, 2, true);
    EXPECT_EQ(visible("g_hint_use"), "true") << "the hint's use reads the add button";
    EXPECT_EQ(visible("g_hint_tap"), "false");
    // The same again with the roles changed: the add button is animated at 110 s and the hint at
    // 117 s. At 120 s they are 10 s and 3 s old, so both answers turn round.
    sender->OnAddButtonAnimation();
    now += 7;
    sender->OnHintAnimation();
    now += 3;
    sender->SendHintUse(HintType, 2, 4, std::nullopt);
    sender->SendHintTap(HintType, 2, true);
    EXPECT_EQ(visible("g_hint_use"), "false");
    EXPECT_EQ(visible("g_hint_tap"), "true");
    sender->OnAddButtonAnimation();
    sender->SendGameAdd(1);
    EXPECT_EQ(visible("g_game_add"), "true");
    sender->SendGameAdd(1);
    EXPECT_EQ(visible("g_game_add"), "false") << "an add forgets the animation";
}

TEST_F(GameAnalytics, GameMessagesCountTheirViewsAcrossGames) {
    auto sender = MakeSender();
    sender->SendMessageExtraChallengeShown("extra_challenge", 0, 0.45f, 0);
    sender->SendDigitRemovedGameMessage(3, 7);
    // The first sender's counters are saved for the second one, the way a following game would
    // find them in its records.
    auto again = MakeSender(sender->Counters());
    again->SendEmojiWithoutAdsShownGameMessage();
    again->SendMessageAction("extra_challenge", 0, "accept", -1, 0);
    const auto messages = (*analytics).EventsNamed("g_game_message");
    ASSERT_EQ(messages.size(), 3u);
    // The views are counted over different kinds of message together: the extra challenge is 1,
    // the removed digit 2 and the emoji 3.
    EXPECT_EQ(messages[0].Param("views"), "1");
    // The 0.45 passed in goes out multiplied by 100, with two decimals.
    EXPECT_EQ(messages[0].Param("value"), "45.00");
    EXPECT_EQ(messages[1].Param("value"), "3,7");
    EXPECT_EQ(messages[2].Param("views"), "3") << "the count goes on in the next game";
    const auto actions = (*analytics).EventsNamed("g_game_message_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Param("views"), "3") << "an action repeats the last count";
    EXPECT_EQ(actions[0].Param("value"), std::nullopt);
}

TEST_F(GameAnalytics, SettingsSwitchesCountTheirChangesButPetsDoNot) {
    Tallyrun::Analytics::UserAnalyticsData saved;
    saved.SettingsSoundChangesCount = 2;
    saved.CompletedLevelsCount = 6;
    auto sender = MakeSender(saved);
    (*analytics).Clear();
    sender->SendSettingsOptionChanged(SettingsOption::sound, false);
    sender->SendSettingsOptionChanged(SettingsOption::pets, true);
    sender->SendSettingsOptionChanged(static_cast<SettingsOption>(9), true);
    const auto events = (*analytics).Events();
    // Sound gives two events, the changed setting and a screen action. Pets gives one, and the
    // value 9 matches no option and gives none.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].EventId, "opt_setting_changed");
    EXPECT_EQ(events[0].ParamKeys(),
              (std::vector<std::string>{"setting", "state", "change_count", "level_count"}));
    EXPECT_EQ(events[0].Param("setting"), "sound");
    EXPECT_EQ(events[0].Param("state"), "off");
    // The saved 2 is raised before the event is filled, so the event and the counter checked below
    // both say 3.
    EXPECT_EQ(events[0].Param("change_count"), "3");
    EXPECT_EQ(events[0].Param("level_count"), "6");
    EXPECT_EQ(events[1].EventId, "g_screen_action");
    EXPECT_EQ(events[1].Param("action"), "sound_off");
    EXPECT_EQ(events[1].Param("placement"), "settings screen");
    // Without a change counter for pets, the event leaves out both counts instead of sending them
    // as zero.
    EXPECT_EQ(events[2].ParamKeys(), (std::vector<std::string>{"setting", "state"}));
    EXPECT_EQ(sender->Counters().SettingsSoundChangesCount, 3);
    EXPECT_EQ(sender->Counters().SettingsAutolockChangesCount, 0) << "pets count in no other switch";
    EXPECT_EQ(sender->Counters().SettingsVibrationChangesCount, 0);
    EXPECT_EQ(errors->Reports().size(), 1u) << "an option outside the four is reported, not sent";
}

TEST_F(GameAnalytics, ScoreMilestonesAndTheirNames) {
    EXPECT_EQ(AnalyticsConstants::EventEveryXGame(5), "every5game");
    EXPECT_EQ(AnalyticsConstants::EventSolvedX(1000), "solved1000");
    auto sender = MakeSender();
    (*analytics).Clear();
    // Only the score's own milestone comes out, with the number as part of the event name.
    sender->SendScore(50000);
    EXPECT_EQ(Names(), (std::vector<std::string>{"score50000"}));
}

// Runs a started game until it is idle, so that the board has real cells whose ids the wrapper can
// look up. Taps go into the wrapper, which reports through the sender and counts misclicks in the
// game's profile.
class Onboarding : public GameAnalytics {
protected:
    void SetUp() override {
        game.StartDefaultGame("00000000323");
        game.RunUntilIdle();
        // Must be set before the sender is made, or MakeSender would prepare a game over the one
        // just started.
        _prepared = true;
        sender = MakeSender();
        const auto& s = game.Services();
        wrapper =
            std::make_shared<OnboardingAnalyticsWrapper>(s.GameProfileManager, s.GameModelManager, sender);
        // A fatal failure in the set-up skips the test body, so no test goes on without a board or
        // with an unset cell.
        ASSERT_TRUE(s.GameModelManager->Model());
        cell = s.GameModelManager->Model()->Cells().front();
        (*analytics).Clear();
    }
    std::int32_t Misclicks() { return game.Services().GameProfileManager->Data().Misclicks; }

    std::shared_ptr<GameAnalyticsSender> sender;
    std::shared_ptr<OnboardingAnalyticsWrapper> wrapper;
    Tallyrun::Gameplay::BoardCellPtr cell;
};

TEST_F(Onboarding, ANonMatchingSecondTapFailsThePairAndSelectsTheCellAnew) {
    const std::int32_t before = Misclicks();
    wrapper->OnNonMatchedClick(cell->Id(), 0, 2);
    const auto events = (*analytics).EventsNamed("g_number_selection");
    // One tap gives two events: the second click that failed the pair, then the same cell as the
    // first click of a new one.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("action"), "second_click");
    EXPECT_EQ(events[0].Param("result"), "fail_pair");
    EXPECT_EQ(events[0].Param("number"), std::to_string(cell->Number()));
    // The call passes row 0 and column 2, counted from zero, while the event counts from one:
    // column 3, row 1.
    EXPECT_EQ(events[0].Param("column"), "3");
    EXPECT_EQ(events[0].Param("row"), "1");
    EXPECT_EQ(events[1].Param("action"), "first_click");
    EXPECT_EQ(events[1].Param("result"), std::nullopt);
    // The starting step is not fixed by this test, so it is read from the first event and only the
    // increase by one is checked.
    const int step = std::stoi(*events[0].Param("step_num"));
    EXPECT_EQ(events[1].Param("step_num"), std::to_string(step + 1));
    // A single non-matching tap adds two misclicks.
    EXPECT_EQ(Misclicks(), before + 2);
}

TEST_F(Onboarding, ASecondCellReachedByADragIsReportedAsADrag) {
    bool dragging = true;
    // The drag state is handed over as a function and read for each event, so one sender can
    // report a drag first and a click later.
    sender = MakeSender(
        {}, [&](GameAnalyticsSender::Services& s) { s.IsDragging = [&dragging] { return dragging; }; });
    const auto& s = game.Services();
    // The wrapper from the set-up still holds the old sender, so it has to be built again for the
    // new one to be used.
    wrapper = std::make_shared<OnboardingAnalyticsWrapper>(s.GameProfileManager, s.GameModelManager, sender);
    const std::int32_t before = Misclicks();
    wrapper->OnNonMatchedDrag(cell->Id(), 0, 0);
    // The drag ends here, which makes the next failed match a "second_click".
    dragging = false;
    wrapper->OnFailedMatch(cell->Id(), 0, 0);
    const auto events = (*analytics).EventsNamed("g_number_selection");
    ASSERT_EQ(events.size(), 2u) << "a drag selects nothing anew";
    EXPECT_EQ(events[0].Param("action"), "drag_to_second_number");
    EXPECT_EQ(events[0].Param("result"), "fail_pair");
    EXPECT_EQ(events[1].Param("action"), "second_click");
    // The dragged miss and the failed match add three between them.
    EXPECT_EQ(Misclicks(), before + 3);
}

TEST_F(Onboarding, AfterTheFifthGameTapsSendNothingButMisclicksStillCount) {
    // Six started levels is the first count beyond the fifth game, where the selection events
    // stop.
    game.Services().UserProfileManager->SetTotalStartedLevels(6);
    const std::int32_t before = Misclicks();
    wrapper->OnNonMatchedClick(cell->Id(), 0, 0);
    wrapper->OnFirstCellClicked(cell->Id(), 0, 0);
    EXPECT_TRUE((*analytics).Events().empty());
    // The non-matching click accounts for both misclicks, as in the test above; a first click adds
    // none.
    EXPECT_EQ(Misclicks(), before + 2);
}

TEST_F(Onboarding, AMatchNamesItsTypeAndPairAndACellNotOnTheBoardSendsNothing) {
    // A match by sum is sent as the pair type "ten". Row 1 and column 4, counted from zero, come
    // out as 2 and 5.
    wrapper->OnMatch(static_cast<std::int32_t>(Tallyrun::Gameplay::MatchType::Horizontal),
                     static_cast<std::int32_t>(Tallyrun::Gameplay::MatchKind::Sum), 7, 1, 4);
    // No number is given here, and the event then carries -1 in its place.
    wrapper->OnMatch(static_cast<std::int32_t>(Tallyrun::Gameplay::MatchType::Vertical),
                     static_cast<std::int32_t>(Tallyrun::Gameplay::MatchKind::Equal), std::nullopt, 0, 0);
    // A match of kind None sends nothing, and neither does the tap on an unknown cell id after it,
    // so four calls leave two events.
    wrapper->OnMatch(0, static_cast<std::int32_t>(Tallyrun::Gameplay::MatchKind::None), 1, 0, 0);
    wrapper->OnFirstCellClicked(999999, 0, 0);
    const auto events = (*analytics).EventsNamed("g_number_selection");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Param("result"), "success");
    EXPECT_EQ(events[0].Param("type"), "horizontal");
    EXPECT_EQ(events[0].Param("pair_type"), "ten");
    EXPECT_EQ(events[0].Param("number"), "7");
    EXPECT_EQ(events[0].Param("column"), "5");
    EXPECT_EQ(events[0].Param("row"), "2");
    EXPECT_EQ(events[1].Param("pair_type"), "equal");
    EXPECT_EQ(events[1].Param("number"), "-1");
}

} // namespace
} // namespace Corvane::Platform
