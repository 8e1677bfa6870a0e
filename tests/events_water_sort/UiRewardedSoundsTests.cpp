/*
 * Checks the water sort event's windows, popups, counters, rewarded adverts and sounds by driving
 * the module and comparing what it answers or records. Tests on the WaterSortUi fixture share its
 * events, controller, ui, windows and sound recorder, whose logs are lists of text lines, so both
 * content and order count. Work that ends later, such as a click sound or an advert, is held by a
 * recorder until the test finishes it, which lets a test look at the state in between. The other
 * tests build what they need themselves: plain layout and text functions, or objects that run
 * under an Engine::Gamehost.
 */
#include "UiFixtures.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "events/water_sort/rewarded/SubControllerRewarded.h"
#include "events/water_sort/ui/WaterSortCounterLayout.h"
#include "events/water_sort/ui/WaterSortRewardedAdButton.h"
#include "events/water_sort/ui/WaterSortStageFill.h"
#include "l10n/sound/PlaybackController.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Testing {
namespace {

using Platform::RewardedState;

TEST_F(WaterSortUi, OnlyAKnownEventThatMayShowItsFullUiHasATitleOrAScreen) {
    EXPECT_EQ(ui->GetEventTitle(7), "Water sort");
    EXPECT_EQ(ui->GetEventTitle(9), std::nullopt) << "unknown event id";
    EXPECT_EQ(ui->GetEventTitle(8), std::nullopt) << "no texts registered for event 8";
    // The title of event 7 was found a moment ago, so the empty answers below come from this flag
    // alone and not from missing texts.
    events[0]->FullUi = false;
    EXPECT_EQ(ui->GetEventTitle(7), std::nullopt);
    EXPECT_EQ(ui->GetActionSheetData(7), nullptr);
    EXPECT_EQ(ui->GetWinScreenData(7), std::nullopt);
    // Both forms of the call are tried, with and without the third argument. An unknown id must be
    // refused before any window is requested, hence the empty log.
    EXPECT_FALSE(ui->OpenEventScreen(9, "g_event_banner_active"));
    EXPECT_FALSE(ui->OpenEventScreen(9, "g_event_banner_active", true));
    EXPECT_TRUE(windows.Log.empty());
    // This reference is used only until SetUi; afterwards ProviderUi() is called afresh, because
    // the provider it returns then answers differently.
    Core::IEventTypeProviderUi& provider = controller->ProviderUi();
    EXPECT_EQ(provider.GetEventTitle(7), std::nullopt)
        << "the quiet answers until the module's door is handed in";
    controller->SetUi(std::make_shared<SubControllerUi>(*controller));
    events[0]->FullUi = true;
    EXPECT_EQ(controller->ProviderUi().GetEventTitle(7), "Water sort");
    // The controller's opener asks the door, which once asked it back for ever.
    events[0]->Meta.SetFlag(WaterSortEventFlags::ConditionsPassed);
    EXPECT_FALSE(controller->OpenEventScreen(*events[0], "g_event_banner_active"))
        << "no screen settings in its bundle";
    EXPECT_FALSE(controller->ProviderUi().OpenEventScreen(7, "g_deeplink"));
}

// The log of questions shows how far the walk went. With nothing pending both events are asked;
// once event 7 shows something, event 8 must not be asked at all.
TEST_F(WaterSortUi, PopupTurnsWalkTheEventsInListOrderAndStopAtTheFirstThatShows) {
    EXPECT_FALSE(ui->TryShowPopup({}));
    EXPECT_EQ(asked, (Lines{"start 7", "start 8"}));
    asked.clear();
    // Both events have a finish pending, so only list order can explain why 7 wins. It wins on the
    // win screen too, since the first popup did not clear its flag.
    events[0]->PendingFinish = true;
    events[1]->PendingFinish = true;
    EXPECT_TRUE(ui->TryShowPopup({}));
    EXPECT_TRUE(ui->TryShowPopupOnWinScreen({}));
    EXPECT_EQ(asked, (Lines{"start 7", "win 7"}));
    SubControllerProcessor& processor = controller->Processor();
    processor.Replace(std::vector<std::shared_ptr<IWaterSortEvent>>{});
    EXPECT_FALSE(ui->TryShowPopup({})) << "no events";
}

// The sound recorder holds the end of a click until FinishAll, so the moment between press and
// action can be checked. Button one does not wait for it; button two does.
TEST_F(WaterSortUi, AlertButtonOneRunsAtOnceButtonTwoWhenTheClickSoundEnds) {
    Lines ran;
    ASSERT_TRUE(ui->ShowAlertPopupInternal(
        *events[0], EventsAlertPopupType::SomethingWrong, [&] { ran.push_back("first"); },
        [&] { ran.push_back("second"); }, OpenPlacement::ge_screen, true));
    // One line captures the whole request: alert type, placement, the event's segment and the
    // sorting order. A change to any of them shows up here.
    EXPECT_EQ(windows.Log, (Lines{"alert 2 ge_screen ws_7 segment 3 sorting 1/40 back"}));
    windows.Button1();
    EXPECT_EQ(ran, (Lines{"first"}));
    windows.Button2();
    EXPECT_EQ(ran, (Lines{"first"})) << "the click is still playing";
    EXPECT_EQ(sounds->Log, (Lines{"play click", "play click"})) << "the click carries no event marker";
    sounds->FinishAll();
    EXPECT_EQ(ran, (Lines{"first", "second"}));

    // Empty actions are legal for both buttons, and pressing either must not call an empty
    // std::function.
    ASSERT_TRUE(ui->ShowAlertPopupInternal(*events[0], EventsAlertPopupType::NoInternet, {}, {},
                                           OpenPlacement::g_startscreen, false));
    windows.Button1();
    windows.Button2();
    sounds->FinishAll(); // buttons without actions only click

    // With the window recorder refusing, both open calls must pass the refusal on as false instead
    // of reporting success.
    windows.Accept = false;
    EXPECT_FALSE(ui->ShowAlertPopupInternal(*events[0], EventsAlertPopupType::NoInternet, {}, {},
                                            OpenPlacement::g_startscreen, false))
        << "the framework's answer";
    bool closed = false;
    EXPECT_FALSE(ui->OpenLoadingScreenInternal(*events[0], [&] { closed = true; }));
    windows.Accept = true;
    ASSERT_TRUE(ui->OpenLoadingScreenInternal(*events[0], [&] { closed = true; }));
    windows.Closed();
    EXPECT_TRUE(closed);
    EXPECT_EQ(sounds->Log.back(), "play click");
}

// Values are cut, never rounded: 1999 gives 1,9K and 999999 stays 999,9K instead of becoming 1M. A
// zero tenth is dropped with its separator, so 1099 is 1K. 4000000000 does not fit a signed 32-bit
// integer and comes out as 2147,4M, the text for the largest such value, 2147483647.
TEST(WaterSortCounterText, ShortensThousandsAndMillionsAndCutsTheTenth) {
    struct Case {
        std::uint32_t Value;
        bool WithPlus;
        const char* Text;
    };
    const WaterSortCounterTexts texts{"{0}{1}{2}", "K", "M", ","};
    for (const Case& c :
         {Case{0, false, "0"}, Case{999, false, "999"}, Case{1000, false, "1K"}, Case{1099, false, "1K"},
          Case{1500, false, "1,5K"}, Case{1999, true, "+1,9K"}, Case{999999, false, "999,9K"},
          Case{2000000, false, "2M"}, Case{2450000, true, "+2,4M"}, Case{5, true, "+5"},
          Case{4000000000u, false, "2147,4M"}}) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(FormatWaterSortCounter(c.Value, c.WithPlus, texts), c.Text);
    }
    // In the mask {0} is the sign, {1} the number and {2} the symbol, so this one gives "1.5", "
    // moves", "k", "+" in that order.
    EXPECT_EQ(FormatWaterSortCounter(1500, true, {"{1} moves{2}{0}", "k", "m", "."}), "1.5 movesk+")
        << "the mask places the sign, number and symbol";
}

TEST_F(WaterSortUi, CountersUseTheEventsTextsOrThePlainNumber) {
    EXPECT_EQ(ui->GetFormattedValue(7, 1500, true), "+1.5K");
    EXPECT_EQ(ui->GetFormattedValue(8, 1500, false), "1.5") << "no texts: the plain number, no symbol";
}

// The rewarded flow's requests, kept for the test to answer; the flow
// reports a count of its own (1), which the module ignores.
class ScriptedRewarded final : public Platform::IRewardedWrapper {
public:
    // Forwards with no sorting override, so a request made through the short form is recorded as
    // "0/0".
    void GetReward(std::string_view key, Callback callback) override {
        GetReward(key, std::move(callback), false, 0);
    }
    void GetReward(std::string_view key, Callback callback, bool overrideSorting, int sortingOrder) override {
        // Keys and Callbacks grow together, so one index names the same request in both.
        Keys.push_back(std::string(key) + " " + std::to_string(overrideSorting) + "/" +
                       std::to_string(sortingOrder));
        Callbacks.push_back(std::move(callback));
    }
    // Plays the states back in the given order on one stored request. The request must already
    // have been made, or at() throws.
    void Answer(std::size_t request, const std::vector<RewardedState>& states) {
        for (const auto state : states) {
            Callbacks.at(request)(state, 1, "", "");
        }
    }
    Lines Keys;
    std::vector<Callback> Callbacks;
};

// The count passed on must be 6, from the event's sequence, and not the 1 the flow reports. A
// completed advert triggers the ads-complete action at once, while the reward itself also waits
// for FinallyDone; neither state is enough alone.
TEST_F(WaterSortUi, RewardedMovesArriveOnlyAfterACompletedAdvertWithTheSequencesCount) {
    struct Case {
        const char* Name;
        std::vector<RewardedState> States;
        bool WithAdsComplete;
        Lines Heard;
    };
    const std::vector<Case> cases = {
        {"completed, then done",
         {RewardedState::ShownAd, RewardedState::CompletedAd, RewardedState::ClosedAd,
          RewardedState::FinallyDone},
         true,
         {"complete 6", "got 6"}},
        {"done without a completed advert",
         {RewardedState::ShownAd, RewardedState::ClosedAd, RewardedState::FinallyDone},
         true,
         {}},
        {"completed, no ads-complete action",
         {RewardedState::CompletedAd, RewardedState::FinallyDone},
         false,
         {"got 6"}},
        {"a key the settings lack", {RewardedState::Error}, true, {}},
        {"completed, never done", {RewardedState::CompletedAd}, true, {"complete 6"}},
    };
    ScriptedRewarded flow;
    SubControllerRewarded rewarded(&flow);
    events[0]->UseSequence(6);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.Name);
        Lines heard;
        // Stays empty when the case has no ads-complete action, so the module must cope with an
        // empty function here.
        std::function<void(std::uint32_t)> complete;
        if (c.WithAdsComplete) {
            complete = [&](std::uint32_t n) { heard.push_back("complete " + std::to_string(n)); };
        }
        // Even cases pass true and ask for the plain key, odd ones pass false and ask for the
        // "_no_popup" key; the two Keys checks after the loop rely on this.
        rewarded.GetReward(*events[0], i % 2 == 0, complete,
                           [&](std::uint32_t n) { heard.push_back("got " + std::to_string(n)); }, {true, 40});
        // Each case makes one request, so case i answers request i. It has to happen within this
        // pass, because the actions refer to the local heard.
        flow.Answer(i, c.States);
        EXPECT_EQ(heard, c.Heard);
    }
    EXPECT_EQ(flow.Keys.front(), "watersort_moves_rewarded 1/40");
    EXPECT_EQ(flow.Keys.at(1), "watersort_moves_rewarded_no_popup 1/40");
    EXPECT_EQ(events[0]->Data.Data.Currency, 0u) << "the module adds no moves itself";

    // Without a flow the module counts as disabled, and asking for a reward does nothing, even
    // with empty actions.
    SubControllerRewarded absent(nullptr);
    EXPECT_FALSE(absent.IsEnabled());
    absent.GetReward(*events[0], true, {}, {});
    EXPECT_EQ(flow.Callbacks.size(), cases.size());
}

// The marker is the event id appended to the sound name, as in WaterSortPour_7. The click gets
// none, so stopping an event's sounds does not name it.
TEST(WaterSortSounds, EventMarkersKeepTwoEventsApartAndStoppingOneLeavesTheOther) {
    const auto engine = std::make_shared<RecordingSounds>();
    SubControllerSounds sounds(engine);
    sounds.Initialize("click");
    sounds.PlaySound(7, Sounds::WaterSortPour, {});
    sounds.PlaySound(8, Sounds::WaterSortPour, {});
    sounds.PlaySound(8, "WaterSortCoin");
    sounds.SoundClick();
    EXPECT_EQ(engine->Log,
              (Lines{"play WaterSortPour_7", "play WaterSortPour_8", "play WaterSortCoin_8", "play click"}));
    engine->Log.clear();
    sounds.StopAllModuleSounds(7);
    // Stopping goes through the full list of module sounds, including ones event 7 never played.
    // Adding a sound to that list changes this count and possibly the first or last entry.
    ASSERT_EQ(engine->Log.size(), 12u) << "every member, the ruler too";
    EXPECT_EQ(engine->Log.front(), "stop WaterSortFlowerGrow_7");
    EXPECT_NE(std::ranges::find(engine->Log, "stop WaterSortRuler_7"), engine->Log.end());
    EXPECT_EQ(engine->Log.back(), "stop WaterSortCoin_7");
    EXPECT_TRUE(
        std::ranges::none_of(engine->Log, [](const std::string& line) { return line.ends_with("_8"); }));
}

// The fill shows finished stages: stage 3 of 5 on a 200 wide bar is 2/5, or 80. The result is kept
// between 3 and the width less 3, so stage 2 of 100 gives 3 instead of 2, and stage 101 of 100
// gives 197 instead of 200. The first stage, or a bar with no stages, has no fill.
TEST(WaterSortCard, TheStageFillKeepsItsRoundedEndsInsideTheBar) {
    struct Case {
        std::uint32_t Stage;
        std::uint32_t Stages;
        float Width;
        std::optional<float> Fill;
    };
    for (const Case& c : {Case{1, 5, 200, std::nullopt}, Case{2, 5, 200, 40.f}, Case{3, 5, 200, 80.f},
                          Case{5, 5, 200, 160.f}, Case{2, 2, 200, 100.f}, Case{2, 100, 200, 3.f},
                          Case{101, 100, 200, 197.f}, Case{3, 0, 200, std::nullopt}}) {
        SCOPED_TRACE(std::to_string(c.Stage) + " of " + std::to_string(c.Stages));
        EXPECT_EQ(WaterSortStageFillWidth(c.Stage, c.Stages, c.Width), c.Fill);
    }
}

TEST(WaterSortCounter, TheFrameFitsIconNumberAndTheBadgeWhenItShows) {
    const WaterSortCounterLayout layout;
    // Icon 30 and number 40 make 70, and the layout adds 15 around them. A badge of 20 adds 22,
    // its own width and 2 more.
    EXPECT_FLOAT_EQ(layout.FrameWidth(30, 40), 85);
    EXPECT_FLOAT_EQ(layout.FrameWidth(30, 40, 20.f), 107);
}

TEST(WaterSortRewardedButton, APressCountsATryAndTheButtonIsUsableAgainAfterUnlock) {
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::GameObject* root = Engine::GameObject::Create("Ad");
    auto* button = root->AddComponent<Engine::Button>();
    auto* ad = root->AddComponent<WaterSortRewardedAdButton>();
    // The button is linked by hand, since the test builds the object in code.
    ad->_button = button;
    Lines heard;
    ad->Subscribe([&] { heard.push_back("advert"); }, [&] { heard.push_back("try"); });
    // A real press and an automatic click must both report a try, once each.
    button->onClick().Invoke();
    ad->AutomaticClick();
    EXPECT_EQ(heard, (Lines{"try", "try"})) << "never an advert";
    ad->Lock();
    EXPECT_FALSE(button->IsInteractable());
    ad->UnlockAndSetActual();
    EXPECT_TRUE(button->IsInteractable());
    // After this a press reaches neither action, so the count stays at two.
    ad->Unsubscribe();
    button->onClick().Invoke();
    EXPECT_EQ(heard.size(), 2u);
}

// Over the game's sound engine: a click that plays ends with its clip; one
// that cannot play (no such sound, no clip, the copy limit reached) ends at
// once, so an alert's second button still acts.
TEST(WaterSortSounds, AClickThatDoesNotPlayEndsAtOnce) {
    Engine::Gamehost host;
    // 200 samples at 1000 a second last 0.2 seconds, long enough to still be playing while the
    // next three sounds are asked for.
    const auto clip = Engine::AudioClip::Create("click", 200, 1, 1000);
    // "click" allows one copy at a time, so a second click during the first is turned away;
    // "empty" is a known sound without a clip.
    Sound::PlaybackController::AddSettings(std::make_shared<Sound::SoundEngineSettingsDynamic>(
        std::vector<Sound::SoundModel>{{"click", 1, {Sound::AudioClipModel{clip}}}, {"empty", 0, {}}},
        std::vector<Sound::MusicPlaylist>{}, 127));
    const auto engine = WaterSortPlaybackSounds();
    Lines ended;
    const auto end = [&](std::string what) { return [&ended, what] { ended.push_back(what); }; };
    engine->PlaySound("click", end("played"));
    EXPECT_TRUE(ended.empty()) << "still playing";
    engine->PlaySound("click", end("over the copy limit"));
    engine->PlaySound("unknown", end("unknown"));
    engine->PlaySound("empty", end("no clip"));
    EXPECT_EQ(ended, (Lines{"over the copy limit", "unknown", "no clip"}));
    // Eight steps of 0.05 seconds move time on by 0.4, well past the end of the clip, so the first
    // click's callback has had time to arrive.
    for (int i = 0; i < 8; ++i) {
        host.Step(0.05f);
    }
    EXPECT_EQ(ended.back(), "played");
    EXPECT_EQ(ended.size(), 4u) << "each ends once";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Testing
