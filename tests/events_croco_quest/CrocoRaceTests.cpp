// The croco quest module over the framework's timers and bridges: an event
// of "race3" from its launch to its finish, lost games and the retry,
// counted games, the state machine on the clock, and the controller.
#include "RaceFixtures.h"
#include "events/croco_quest/module/SubControllerCommonData.h"

#include <any>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;
using Flag = CrocoQuestEventFlags;
using State = CrocoQuestGeneralState;
using Reason = CrocoQuestFinishReason;

std::uint32_t Alive(const CrocoQuestEvent& event) {
    return event.Standing()->PlayersAliveCount;
}

// Joins the letters in the container's own order, so two attempts can be compared as plain
// strings. With ten players alive the string has ten letters.
std::string Letters(const CrocoQuestEvent& event) {
    std::string letters;
    for (const auto& [key, letter] : event.Standing()->EnemiesAlive) {
        letters += letter;
    }
    return letters;
}

// The module's files as the next start reads them.
struct Reopened {
    // The file provider has to be ready before the data reads through it. Reading happens here,
    // once, so a test must create this after the change it wants to see.
    Reopened() {
        files.Initialize("com.corvane.events.crocoquest");
        data.Initialize(files);
    }
    Core::CommonEventBinaryFilesProvider files;
    SubControllerCommonData data;
};

TEST_F(CrocoRace, TheRaceRunsFromItsLaunchToTheWinningFinish) {
    // 1 turns the module on. The controller's test shows that 0 and 2 turn it off, and that it
    // also runs with no value set.
    config.Values["events_croco_quest_enabled"] = 1;
    Start();
    const auto event = Event();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(Sent("lo_start", "levels_type"), Strings{"any"});
    EXPECT_EQ(Sent("lo_state", "state").back(), "active");
    EXPECT_EQ(std::ranges::count(windows.Log, "show banner 7001"), 1);
    event->TryLaunch();
    EXPECT_EQ(Sent("lo_start", "id").size(), 1u) << "a second launch does nothing";
    EXPECT_EQ(std::ranges::count(windows.Log, "show banner 7001"), 1);

    // Without this the event would be terminated at its finish and its record moved to the
    // archive, and the checks of the saved finish below would find nothing.
    event->OnBannerShown();
    // The first entry is the standing before any game, so the list reads as the whole race: 10 at
    // the start, then 8, 7 and 6 after the three wins.
    std::vector<std::uint32_t> alive{Alive(*event)};
    for (int round = 0; round < 3; ++round) {
        Win();
        alive.push_back(Alive(*event));
    }
    EXPECT_EQ(alive, (std::vector<std::uint32_t>{10, 8, 7, 6}));
    EXPECT_EQ(game->Claims, (Strings{"award 900 sync", "Coins 17"}));
    // 100 / 6 is 16.67, and 17 is paid, so the share is not cut down to 16.
    EXPECT_EQ(game->Coins, 17u) << "100 among 6";
    EXPECT_EQ(Sent("lo_reward_claim", "message"), Strings{"award:900,Coins:17"});
    EXPECT_EQ(Sent("lo_finish", "reason"), Strings{"win"});

    // Reads the files while the running controller still exists, which shows that the finish was
    // saved when it happened and not when the controller was closed.
    const Reopened saved;
    const auto meta = saved.data.TryGetMetaData(*Race3Config());
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GeneralStateEnum(), State::Finished);
    EXPECT_EQ(meta->FinishReasonEnum(), Reason::Complete);
    // Compares the whole flag word, so one flag too many or too few anywhere between launch and
    // finish fails here.
    EXPECT_EQ(meta->Flags, 3117u);
    Core::CommonEventBinaryFilesProvider files;
    files.Initialize("com.corvane.events.crocoquest");
    // The progress is kept apart from the common data, under the event's own id, and so needs its
    // own reader.
    const CrocoQuestEventDataProvider progress(7001, files);
    EXPECT_EQ(progress.Data.ProgressActual->LevelsFinished, 3u);
    EXPECT_EQ(progress.Data.GameplayData->AttemptNumber, 1u);
}

// A host that asks for the welcome popup's migration before the start gets
// the module's shown flag set and saved; a later start keeps it; without the
// ask it stays unset.
TEST_F(CrocoRace, TheWelcomePopupsMigrationMarksItShownAtTheNextStart) {
    for (const bool migrate : {false, true}) {
        SCOPED_TRACE(migrate);
        // Both the running controller and its files go, so that the flag checked below can only
        // have been set in this round.
        controller.reset();
        std::filesystem::remove_all(ModuleFile(""));
        migrateWelcome = migrate;
        Start();
        EXPECT_EQ(controller->CommonData().HasFlag(CrocoQuestCommonFlags::WelcomePopupShown), migrate);
        // The ask is withdrawn before the second start, so a flag that is still set must have come
        // from the file.
        migrateWelcome = false;
        Start();
        EXPECT_EQ(controller->CommonData().HasFlag(CrocoQuestCommonFlags::WelcomePopupShown), migrate)
            << "read back from the saved file";
    }
}

// OnBannerShown is left out on purpose: it is the one difference from the test above, where the
// finished event stays.
TEST_F(CrocoRace, AFinishNeverSeenArchivesTheEventAtOnce) {
    Start();
    for (int round = 0; round < 3; ++round) {
        Win();
    }
    EXPECT_EQ(Sent("lo_finish", "reason"), Strings{"win"});
    EXPECT_EQ(Event(), nullptr) << "terminated: the banner was never shown";
    // Lets a frame pass, so that work put off to the next frame is done before the files are
    // opened.
    engine.StepFrames(1, 1.0e-3f);
    const Reopened saved;
    ASSERT_EQ(saved.data.FinishData().Data.FinishedEvents.size(), 1u);
    EXPECT_EQ(saved.data.FinishData().Data.FinishedEvents[0]->EventId, 7001u);
    // The record has moved, not been copied: it is in the finished list and no longer among the
    // current events.
    EXPECT_EQ(saved.data.TryGetMetaData(*Race3Config()), nullptr);
}

TEST_F(CrocoRace, ALostGamePausesTheRaceUntilTheRetryStartsANewAttempt) {
    Start();
    const auto event = Event();
    event->OnBannerShown();
    Win();
    Lose();
    EXPECT_EQ(Sent("lo_progress", "state"), (Strings{"win", "lose"}));
    EXPECT_TRUE(event->IsEventPaused());
    // An id that the controller does not know answers (false, false), as the controller's test
    // shows, so a paused event can be told from a missing one.
    EXPECT_EQ(controller->TryGetEventPausedState(7001), std::pair(true, true));
    const std::uint32_t pausedAlive = Alive(*event);
    Win();
    EXPECT_EQ(Alive(*event), pausedAlive) << "a win while paused is ignored";
    EXPECT_EQ(Sent("lo_progress", "state").size(), 2u);

    const std::string lettersBefore = Letters(*event);
    // Makes the fake random source pick differently from now on. It has to be set before the clock
    // runs, because the new attempt draws its letters during that run.
    random.Index = 5;
    // Nobody asks for the restart; the passing of time alone brings it about.
    Run(60);
    EXPECT_EQ(Sent("lo_restart", "attempt_num"), Strings{"2"});
    EXPECT_FALSE(event->IsEventPaused());
    // A new attempt starts from nothing: the win before the loss is dropped, with all 10 players
    // back and 0 levels finished.
    EXPECT_EQ(Alive(*event), 10u);
    EXPECT_EQ(event->Progress().LevelsFinished(), 0u);
    EXPECT_EQ(Letters(*event).size(), 10u);
    EXPECT_NE(Letters(*event), lettersBefore) << "new letters";
}

TEST_F(CrocoRace, WithoutARetryDelayTheRaceRestartsAtOnce) {
    CrocoQuestEventBalanceData balance = Race3Balance();
    // With no delay the loss goes straight to the new attempt. No time is run after Lose, so a
    // race that paused even briefly would fail the checks below.
    balance.Meta->NextTryDelay = 0;
    SetBalance(balance);
    Start();
    const auto event = Event();
    Lose();
    EXPECT_EQ(Sent("lo_restart", "attempt_num"), Strings{"2"});
    EXPECT_FALSE(event->IsEventPaused());
    EXPECT_EQ(Alive(*event), 10u);
    Win();
    EXPECT_EQ(Alive(*event), 8u) << "the new attempt counts games at once";
}

TEST_F(CrocoRace, ARetryThatEndedWhileTheGameWasClosedResetsAtTheNextStart) {
    Start();
    Lose();
    ASSERT_TRUE(Event()->IsEventPaused());
    controller.reset();
    // The clock moves while there is no controller, so no timer can notice the end of the delay;
    // Start has to find it from the saved times.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(120));
    Start();
    EXPECT_FALSE(Event()->IsEventPaused());
    EXPECT_EQ(Event()->AttemptNumber(), 2u);
    // All ten players are back, so the start did the full reset and did not merely lift the pause.
    EXPECT_EQ(Alive(*Event()), 10u);
}

TEST_F(CrocoRace, TheWidgetStaysActiveUntilTheLastResultIsShown) {
    Start();
    Event()->OnBannerShown();
    for (int round = 0; round < 3; ++round) {
        Win();
    }
    const auto& progress = Event()->Progress();
    ASSERT_TRUE(progress.IsComplete());
    EXPECT_EQ(progress.GetWidgetState(), 0u) << "Active, not Completed";
    // Stands in for the widget having played its last result. The race was complete before this
    // call, and only this call moves the state from 0 to 2.
    Event()->Progress().SetProgressShownOnWidget();
    EXPECT_EQ(progress.GetWidgetState(), 2u);
}

// A game of one mode against two events, one racing any games and one its
// own sequence: how far each got.
TEST_F(CrocoRace, CountedGamesAdvanceEveryActiveEventWithoutASequence) {
    struct Case {
        const char* Name;
        // No list and an empty list are separate inputs with the same meaning: neither holds back
        // any mode.
        std::optional<std::vector<std::int32_t>> Modes;
        std::int32_t Mode;
        std::uint32_t Finished;
    };
    const std::vector<Case> cases = {
        {"mode 0 does not count", std::vector<std::int32_t>{106}, 0, 0},
        {"mode 106 counts", std::vector<std::int32_t>{106}, 106, 1},
        {"an empty list counts every mode", std::vector<std::int32_t>{}, 0, 1},
        {"no list counts every mode", std::nullopt, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Set before Start, so that the new controller is made with this case's modes.
        countedModes = c.Modes;
        Start({Race3Config(7001), Race3Config(7002)});
        Win(c.Mode);
        EXPECT_EQ(Event(7001)->Progress().LevelsFinished(), c.Finished);
        EXPECT_EQ(Event(7002)->Progress().LevelsFinished(), c.Finished);
        // The next case uses the same two ids, so the controller and the saved progress must both
        // go, or its counts would start from this case's.
        controller.reset();
        std::filesystem::remove_all(dir / "data");
    }
}

// Event 7001 started on a balance with the sequence "a1", "a2", "a3".
class CrocoSequenceRace : public CrocoRace {
protected:
    // Both the balance's flag and the levels must be in place before Start, because the event
    // picks them up when it launches.
    void StartWithSequence() {
        CrocoQuestEventBalanceData balance = Race3Balance();
        balance.Meta->UseSequence = true;
        SetBalance(balance);
        CrocoQuestEventSequenceData sequence;
        for (const char* id : {"a1", "a2", "a3"}) {
            sequence.Levels.push_back(
                std::make_shared<CrocoQuestEventSequenceLevel>(CrocoQuestEventSequenceLevel{id, 4}));
        }
        door.Resources["4:14"]["crocoquest_sequence"] = *CrocoQuestBalanceSerializer().TrySerialize(sequence);
        Start();
    }
};

// The game reports a result with the boosters it used; both a won and a lost
// sequence level pass them on (the shorter lose form has none).
TEST_F(CrocoSequenceRace, SequenceResultsReportTheBoostersTheGameUsed) {
    StartWithSequence();
    // A sequence result names its event by type and id and goes straight to the levels interface;
    // Win and Lose would not reach it.
    EventPlayRequest played;
    played.EventType = 106;
    played.EventId = 7001;
    Core::IEventTypeProviderLevels& levels = controller->Levels();
    levels.EventLevelCompleted(played, 30, {{"hint", "1"}}, std::any{});
    levels.EventLevelLose(played, 40, {{"hammer", "2"}, {"hint", "3"}}, std::any{});
    const auto finished = Sent("lo_level_finish", "boosters");
    const auto lost = Sent("lo_level_lose", "boosters");
    ASSERT_EQ(finished.size(), 1u);
    ASSERT_EQ(lost.size(), 1u);
    // Looks for the booster's name only, so the test does not depend on how the list is written
    // out.
    EXPECT_NE(finished[0].find("hint"), std::string::npos) << finished[0];
    EXPECT_NE(lost[0].find("hammer"), std::string::npos) << lost[0];
    EXPECT_NE(lost[0].find("hint"), std::string::npos) << lost[0];
    EXPECT_EQ(Sent("lo_progress", "state"), (std::vector<std::string>{"win", "lose"})) << "both counted";
    levels.EventLevelLose(played, 40, std::any{});
    EXPECT_EQ(Sent("lo_level_lose", "boosters").back(), "") << "the shorter form";
}

TEST_F(CrocoSequenceRace, ThePlayRequestNamesTheNextSequenceLevelOrNone) {
    StartWithSequence();
    const auto event = Event();
    ASSERT_TRUE(event->UsesSequence());
    std::vector<EventPlayRequest> requests;
    // The handler writes into requests, which is declared first and so outlives the subscription.
    // The subscription is kept in a variable to go on listening until the test ends.
    const Base::Subscription listening = controller->Levels().RequestLevelStart().Subscribe(
        [&](const EventPlayRequest& r) { requests.push_back(r); });

    // Win reports a game of no particular event, the kind that advances an any-game race.
    Win();
    EXPECT_EQ(event->Progress().LevelsFinished(), 0u) << "a sequence event ignores the fan-out";
    EventPlayRequest played;
    played.EventType = 106;
    played.EventId = 7001;
    // Two levels are won, so the next one is the third: index 2 in the list, named "a3", with a
    // LevelNum counted from 1.
    for (int level = 0; level < 2; ++level) {
        controller->Levels().EventLevelCompleted(played, 30, {});
    }
    event->RequestStartLevel();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].LevelId, "a3");
    EXPECT_EQ(requests[0].LevelNum, 3u);
    EXPECT_EQ(requests[0].LevelMode, EventLevelMode::Self);
    EXPECT_EQ(requests[0].EventAnalyticsId, "croco_7001");

    // Every level won but the race not finished yet (as after a restart):
    // nothing to name.
    event->OnBannerShown();
    controller->Levels().EventLevelCompleted(played, 30, {});
    ASSERT_EQ(event->GeneralState(), State::Finished);
    event->RequestStartLevel();
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(windows.Log.back(), "start screen") << "a finished event opens the start screen instead";

    // An id that was never started: the result must be ignored without harm, and a request for its
    // level bytes must give no value.
    played.EventId = 9999;
    controller->Levels().EventLevelCompleted(played, 30, {});
    EXPECT_EQ(controller->Levels().GetBytesFromLevelPack(9999, 1), std::nullopt);
    // The levels come from the package of type 4. With it gone the event still exists, so this
    // differs from the unknown id above, yet the answer is the same.
    std::erase_if(event->MetaData().PackagesData->Current, [](const auto& p) { return p.PackageType == 4; });
    EXPECT_EQ(controller->Levels().GetBytesFromLevelPack(7001, 1), std::nullopt)
        << "no levels package, no bytes";
}

TEST_F(CrocoRace, AWinAfterTheTimeOutCountsOnceAndUpgradesTheFinishOnlyInItsRun) {
    Start();
    Event()->OnBannerShown();
    Win();
    Win();
    // The race lasts seven days, 604,800 seconds; one more second puts the clock past its finish
    // with two of the three levels won.
    Run(7 * 86'400 + 1);
    ASSERT_EQ(Event()->MetaData().FinishReasonEnum(), Reason::Timeout);
    EXPECT_EQ(Sent("lo_finish", "reason"), Strings{"time"});
    Lose();
    EXPECT_EQ(Event()->Progress().LevelsFinished(), 2u) << "a loss after the time-out changes nothing";
    // The one win still accepted after the time-out. It completes the third level, uses up the
    // last change and turns the reason from Timeout to Complete, which sends a second finish
    // report.
    Win();
    EXPECT_TRUE(Event()->MetaData().HasFlag(Flag::LastChangeUsed));
    EXPECT_EQ(Event()->MetaData().FinishReasonEnum(), Reason::Complete) << "upgraded once, in this run";
    EXPECT_EQ(Sent("lo_finish", "reason"), (Strings{"time", "win"}));
    Win();
    EXPECT_EQ(Sent("lo_finish", "reason").size(), 2u) << "a second win changes nothing";
}

TEST_F(CrocoRace, AfterARestartAWinPastTheTimeOutIsPaidButStaysTimeout) {
    Start();
    Event()->OnBannerShown();
    Win();
    Win();
    Run(7 * 86'400 + 1);
    // Starts again from the saved files, with the time-out already recorded. The same win as in
    // the test above now leaves the reason alone.
    Start();
    ASSERT_NE(Event(), nullptr);
    Win();
    EXPECT_EQ(Event()->MetaData().FinishReasonEnum(), Reason::Timeout)
        << "kept: no completion watch after a restart";
    // The payment does not depend on the reason: the third win leaves 6 players, and 100 / 6 is
    // again paid as 17.
    EXPECT_EQ(game->Coins, 17u) << "100 among the 6 left is still paid";
}

// A start of the game after the event's finish passed while it was closed.
TEST_F(CrocoRace, AFinishPassedWhileClosedIsFoundAtTheNextStart) {
    struct Case {
        const char* Name;
        bool BannerSeen;
        std::int64_t Closed; // seconds past the start
        bool Held;           // the instance is still there
        Strings Finish;
    };
    // The finish lies 604,800 seconds after the start. The first two cases come back 10 seconds
    // past it and differ only in the banner; the third comes back two days later, when even an
    // event that was seen is no longer kept.
    const std::vector<Case> cases = {
        {"seen, packages downloaded", true, 7 * 86'400 + 10, true, {"time"}},
        {"never seen", false, 7 * 86'400 + 10, false, {"time"}},
        {"two days past the finish", true, 9 * 86'400 + 10, false, {"time"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The case before has moved the clock by days, so each one is put back to the same moment.
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2026, 5, 6, 7, 8, 9, Corvane::Core::DateTimeKind::Utc));
        Start();
        if (c.BannerSeen) {
            Event()->OnBannerShown();
        }
        controller.reset();
        // Only what the second start does is of interest, so the launch's reports and window calls
        // are dropped.
        analytics->Clear();
        windows.Log.clear();
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(static_cast<double>(c.Closed)));
        Start();
        EXPECT_EQ(Event() != nullptr, c.Held);
        // The finish is reported in all three cases, also when the event is gone right after the
        // start.
        EXPECT_EQ(Sent("lo_finish", "reason"), c.Finish);
        if (c.Held) {
            EXPECT_EQ(Event()->MetaData().FinishReasonEnum(), Reason::Timeout);
            EXPECT_EQ(Sent("lo_state", "state").back(), "time_out");
            EXPECT_EQ(std::ranges::count(windows.Log, "popup 7001"), 1)
                << "the losing finish popup is asked for";
        } else {
            EXPECT_EQ(std::ranges::count(windows.Log, "popup 7001"), 0);
        }
        controller.reset();
        std::filesystem::remove_all(dir / "data");
    }
}

TEST_F(CrocoRace, TheTerminationStepsRunOnceWhateverCallsThem) {
    Start();
    // Kept in a variable, because the controller drops the event on termination and the later
    // calls still need it.
    const auto event = Event();
    event->OnBannerShown();
    // Opens the finish popup's way to termination, then the banner is hidden twice with another
    // showing in between. Whichever call ends the event, each closing step may appear in the log
    // only once.
    event->States().OnFinishPopupOpenFromStartScreen();
    event->OnBannerHide();
    event->OnBannerShown();
    event->OnBannerHide();
    EXPECT_EQ(std::ranges::count(windows.Log, "hide banner 7001"), 1);
    EXPECT_EQ(std::ranges::count(windows.Log, "remove widget 7001"), 1);
    EXPECT_EQ(std::ranges::count(windows.Log, "close finish popup 7001"), 1);
    EXPECT_EQ(Event(), nullptr);
}

TEST_F(CrocoRace, ALaunchWithARegistrationMissingOnlyWaits) {
    // Must be removed before Start, since the launch looks for it then. One missing piece is
    // enough to keep the event in "wait", with no start reported and no window opened.
    bundles.Assets.erase("CrocoQuestLocalizationFiles_Full.asset");
    Start();
    EXPECT_EQ(Sent("lo_state", "state").back(), "wait");
    EXPECT_TRUE(Sent("lo_start", "id").empty());
    EXPECT_FALSE(Event()->IsCanShowFullUi());
    EXPECT_TRUE(controller->ProviderEventsStates().GetEventsInfos().empty()) << "no info before the launch";
    EXPECT_TRUE(windows.Log.empty());
    EXPECT_EQ(door.Calls, (Strings{"remove 3:13", "next session 3:13"})) << "the texts are asked for again";
}

TEST_F(CrocoRace, TheControllerAnswersForItsEventsAndSessions) {
    for (const int value : {0, 2}) {
        SCOPED_TRACE(value);
        config.Values["events_croco_quest_enabled"] = value;
        Start();
        EXPECT_FALSE(controller->IsEnabled());
        EXPECT_TRUE(controller->GetCachedEvents().empty());
        // Has to be checked before the module is first enabled below, because that start creates
        // the file.
        EXPECT_FALSE(std::filesystem::exists(ModuleFile("common_data"))) << "no file is opened";
    }
    config.Values.erase("events_croco_quest_enabled");
    Start({});
    EXPECT_TRUE(controller->GetCachedEvents().empty());
    EXPECT_EQ(controller->TryGetEventPausedState(4242), std::pair(false, false));
    EXPECT_EQ(controller->GetFeature<Core::IEventTypeFeaturePreWinScreenAnimation>(), nullptr);

    Start({Race3Config(7001), Race3Config(7002)});
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{7001, 7002}));
    const auto infos = controller->ProviderEventsStates().GetEventsInfos();
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0].LevelsMode, EventLevelMode::Any);
    // Only 7001 has its banner shown, so after three wins it stays as a finished event while 7002
    // is terminated. Neither gives an info, and the list is empty.
    Event(7001)->OnBannerShown();
    for (int round = 0; round < 3; ++round) {
        Win();
    }
    ASSERT_EQ(Event(7001)->GeneralState(), State::Finished);
    EXPECT_EQ(controller->ProviderEventsStates().GetEventsInfos().size(), 0u)
        << "finished events give no info";

    for (const auto state : {Platform::VaneSessionState::merged, Platform::VaneSessionState::may_stop,
                             Platform::VaneSessionState::stopped, Platform::VaneSessionState::started}) {
        // The banner gets the focus again in each round, and the count is taken after that, so a
        // report sent by the focus itself is not mistaken for one sent by the session change.
        Event(7001)->BannerAnalytics().OnFocusChanged(true);
        const std::size_t before = analytics->EventsNamed("lo_show_banner").size();
        controller->OnSessionStateChanged(state);
        const std::size_t resent = analytics->EventsNamed("lo_show_banner").size() - before;
        // Only a newly started session reports the banner on show again; the other three states
        // add nothing.
        EXPECT_EQ(resent, state == Platform::VaneSessionState::started ? 1u : 0u) << static_cast<int>(state);
    }
}

// Eight calls give five reports. The early play click is out of turn and sends nothing, and
// neither do the second banner click and the second visit to slide 0; the last play click is in
// turn and sends "4".
TEST_F(CrocoRace, OnboardingStepsMoveForwardOnly) {
    Start();
    auto& onboarding = Event()->Onboarding();
    onboarding.ClickPlay();
    onboarding.BannerClick();
    onboarding.BannerClick();
    onboarding.OpenEventScreen();
    onboarding.OpenTutorial();
    onboarding.ChangeTutorialSlide(0);
    onboarding.ChangeTutorialSlide(0);
    onboarding.ClickPlay();
    EXPECT_EQ(Sent("lo_onboarding", "step"), (Strings{"1a", "2", "3", "3.1", "4"}));
}

TEST_F(CrocoRace, BadInputIsReadSafely) {
    Start();
    // 7 is not a known state. It is written to the file as it is, so that the next start has to
    // deal with it while reading.
    Event()->MetaData().GeneralState = 7;
    controller->CommonData().SaveCommon();
    controller.reset();
    Start();
    EXPECT_EQ(Event()->GeneralState(), State::Active) << "read as Idle, saved, and launched again";
    EXPECT_EQ(Reopened().data.TryGetMetaData(*Race3Config())->GeneralState, 1u);

    const std::uint32_t duration = Event()->MetaData().Duration;
    auto longer = std::make_shared<Core::Records::MasterConfigEvent>(*Race3Config());
    Event()->UpdateConfig(*Race3Config());
    EXPECT_EQ(Event()->MetaData().Duration, duration) << "an equal config changes nothing";

    // The count is compared before and after, because the event's own progress reports must not
    // change when a loss arrives for an id that is not there.
    const std::size_t before = Sent("lo_progress", "id").size();
    EventPlayRequest unknown;
    unknown.EventType = 106;
    unknown.EventId = 31337;
    controller->Levels().EventLevelLose(unknown, 10);
    EXPECT_EQ(Sent("lo_progress", "id").size(), before);
}

TEST_F(CrocoRace, ABalanceWithoutBotsNeverLaunches) {
    CrocoQuestEventBalanceData balance = Race3Balance();
    // Set before Start, so the balance is refused as the event tries to launch. The event gets no
    // start report, and the one validation error names the resource and the reason.
    balance.Meta->BotsCount = 0;
    SetBalance(balance);
    Start();
    EXPECT_TRUE(Sent("lo_start", "id").empty());
    EXPECT_EQ(Sent("lo_validation_error", "message"),
              Strings{"path: crocoquest_balance. error: meta-bots-count-is-zero"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
