/*
 * Drives RateUsController with recording fakes for the windows, the native dialog, remote
 * configuration and analytics, while the saved record lives in a real store on disk. A test builds
 * a prompt with MakePrompt, registers wins through its Controller(), asks for a dialog and
 * compares what was shown with what was reported. Wins come before the question, because a planned
 * prompt is due only once a threshold is reached. Shown() empties the shared call list, so a check
 * covers only what happened since the previous one.
 */
#include "RateUsTestSupport.h"

namespace Corvane::Platform::Testing {
namespace {

using RateUsAnalytics::Placement;
using Strings = std::vector<std::string>;

class RateUsPromptTest : public RateUsTest {
protected:
    // The prompt is built on the current _store, so a second call in one test acts as a restart
    // that finds what the first prompt saved. With initialize false it is handed out before
    // Initialize has run.
    std::unique_ptr<RateUsController> MakePrompt(RateUsMode mode, bool initialize = true) {
        RateUsConfig config = Config();
        config.Mode = mode;
        RateUsController::Services services;
        services.UiAdapter = _ui;
        services.DataProvider = _keys;
        services.Config = _config;
        services.NativeProvider = _native;
        auto prompt = std::make_unique<RateUsController>(config, services, *_store);
        if (initialize) {
            prompt->Initialize();
        }
        return prompt;
    }
    Fakes::RecordedEvent Last(std::string_view name) const {
        const auto events = (*_analytics).EventsNamed(name);
        // With no such event a default one is returned, since back() on an empty vector is
        // undefined.
        return events.empty() ? Fakes::RecordedEvent{} : events.back();
    }
    // What was shown since the last call: the windows and native calls.
    Strings Shown() { return std::exchange(*_native->Calls, {}); }

    // Shares the call list with _native, so one list shows windows, store pages and native dialogs
    // in order. The base fixture's members are built first, so _native already exists here.
    std::shared_ptr<FakeRateUsUi> _ui = std::make_shared<FakeRateUsUi>(_native->Calls);
};

TEST_F(RateUsPromptTest, StarsFirstThenTheNativeDialog) {
    auto prompt = MakePrompt(RateUsMode::FilteredRateForFirstPlacement);
    Win(*prompt->Controller(), 2);
    EXPECT_TRUE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(prompt->Controller()->ActualImpressionIndex(), 1);
    EXPECT_EQ(Shown(), Strings{"stars"});
    const auto display = Last("rate_us_display");
    EXPECT_EQ(display.Params, (std::vector<std::pair<std::string, std::string>>{{"game_number_complete", "2"},
                                                                                {"type", "standart"},
                                                                                {"placement", "core"},
                                                                                {"module_ver", "1.9.0"},
                                                                                {"reason", "planned"}}));
    EXPECT_FALSE(display.WithConsentParams);
    EXPECT_EQ(_ui->Last->SortingOrder, 10);
    EXPECT_EQ(_ui->Last->Placement, Placement::core);
    // Three more wins make 5 in all, the second entry of Impressions. The placement changes too,
    // yet this still counts as the second prompt, so the mode moves on to the native dialog.
    Win(*prompt->Controller(), 3);
    EXPECT_TRUE(prompt->ShowRateDialog(Placement::dc));
    EXPECT_EQ(Shown(), Strings{"dialog 500"});
}

TEST_F(RateUsPromptTest, TheNativeDialogFirstThenStars) {
    auto prompt = MakePrompt(RateUsMode::FilteredRateFromSecondPlacement);
    Win(*prompt->Controller(), 2);
    EXPECT_TRUE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(Shown(), Strings{"dialog 500"});
    EXPECT_EQ(Last("rate_us_display").Param("type"), "filtred");
    Win(*prompt->Controller(), 3);
    EXPECT_TRUE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(Shown(), Strings{"stars"});
}

TEST_F(RateUsPromptTest, AForcedPromptSkipsTheThresholdsAndRegistersNothing) {
    auto prompt = MakePrompt(RateUsMode::FilteredRateForFirstPlacement);
    // No win is registered, so a planned prompt would be refused. The native dialog opens although
    // this mode starts planned prompts with the stars, and the index stays 0, so the planned
    // sequence does not advance.
    EXPECT_TRUE(prompt->ShowRateDialogForced(Placement::liveops));
    EXPECT_EQ(Shown(), Strings{"dialog 500"});
    EXPECT_EQ(prompt->Controller()->ActualImpressionIndex(), 0);
    EXPECT_EQ(Last("rate_us_display").Param("type"), "filtred");
    EXPECT_EQ(Last("rate_us_display").Param("reason"), "extended");
    prompt->Controller()->SetAsRated();
    (*_analytics).Clear();
    // A rating stops even the forced prompt, and silently: the events were cleared just before, so
    // not even a rate_us_failed came from this call.
    EXPECT_FALSE(prompt->ShowRateDialogForced(Placement::liveops));
    EXPECT_TRUE((*_analytics).Events().empty());
}

TEST_F(RateUsPromptTest, ARefusalReportsTheLastReasons) {
    _config->Values = {{"rate_us_days_after_crash", 3}, {"rate_us_days_after_anr", 3}};
    auto prompt = MakePrompt(RateUsMode::FilteredRate);
    // Two wins reach the first threshold, so the refusal comes from the ages set below: 10 and 20
    // seconds against limits of 3 days.
    Win(*prompt->Controller(), 2);
    _native->SecondsFromLastCrash = 10;
    _native->SecondsFromLastAnr = 20;
    EXPECT_FALSE(prompt->ShowRateDialog(Placement::core));
    const auto failed = Last("rate_us_failed");
    EXPECT_EQ(failed.ParamKeys(),
              (Strings{"game_number_complete", "reason", "type", "placement", "module_ver"}));
    EXPECT_EQ(failed.Param("reason"), "[crash,anr]");
    EXPECT_EQ(failed.Param("type"), "filtred");

    // Rated: the enable test refuses and the last check's reasons repeat.
    prompt->Controller()->SetAsRated();
    EXPECT_FALSE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(Last("rate_us_failed").Param("reason"), "[crash,anr]");
    EXPECT_TRUE(Shown().empty());
}

TEST_F(RateUsPromptTest, NotDueWithoutReasonsReportsNoInternet) {
    auto prompt = MakePrompt(RateUsMode::FilteredRate);
    // Zero wins are below the first threshold of 2. That adds no reason of its own, so the event
    // carries a fallback text, although the test sets no connection state.
    EXPECT_FALSE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(Last("rate_us_failed").Param("reason"), "[no_internet]");
    EXPECT_EQ(Last("rate_us_failed").Param("game_number_complete"), "0");
}

TEST_F(RateUsPromptTest, YesInTheSimpleWindowRatesForGood) {
    auto prompt = MakePrompt(RateUsMode::CustomRate);
    Win(*prompt->Controller(), 2);
    EXPECT_TRUE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(Shown(), Strings{"simple"});
    EXPECT_EQ(Last("rate_us_display").Param("type"), "custom");
    // Calls the handler kept in the window's settings, as a tap would. The store page must open
    // before the window closes.
    _ui->Last->OnYes(_ui->Last->Placement);
    EXPECT_EQ(Shown(), (Strings{"store", "close"}));
    EXPECT_TRUE(Stored().IsAlreadyRated);
    const auto action = Last("rate_us_action");
    EXPECT_EQ(action.ParamKeys(),
              (Strings{"game_number_complete", "type", "action", "placement", "module_ver"}));
    EXPECT_EQ(action.Param("type"), "custom");
    EXPECT_EQ(action.Param("action"), "yes");
    // Makes 32 wins, past both listed thresholds, so the refusals below are not a matter of too
    // few wins.
    Win(*prompt->Controller(), 30);
    EXPECT_FALSE(prompt->ShowRateDialog(Placement::core));
    EXPECT_FALSE(prompt->ShowRateDialogForced(Placement::core));
    EXPECT_FALSE(MakePrompt(RateUsMode::CustomRate)->ShowRateDialog(Placement::core))
        << "also after a restart";
}

TEST_F(RateUsPromptTest, NoInTheSimpleWindowSavesNothing) {
    auto prompt = MakePrompt(RateUsMode::CustomRate);
    Win(*prompt->Controller(), 2);
    prompt->ShowRateDialog(Placement::core);
    // Drops "simple" from the list, so that the next check sees only what the answer did.
    Shown();
    _ui->Last->OnNo(Placement::core);
    EXPECT_EQ(Shown(), Strings{"close"});
    EXPECT_EQ(Last("rate_us_action").Param("action"), "no");
    EXPECT_FALSE(Stored().IsAlreadyRated);
}

TEST_F(RateUsPromptTest, AModeOutsideTheListReportsButShowsNothing) {
    for (const int mode : {7, 99}) {
        // Each pass needs a fresh record: the impression counted for mode 7 would otherwise
        // remain, and the index for mode 99 would not be 1.
        std::filesystem::remove_all(_dir / "persistent");
        _store = MakeStore();
        _config->Values = {{"rate_us_custom_ui", mode}};
        auto prompt = MakePrompt(RateUsMode::FilteredRate);
        Win(*prompt->Controller(), 2);
        EXPECT_TRUE(prompt->ShowRateDialog(Placement::core)) << mode;
        EXPECT_TRUE(Shown().empty()) << mode;
        EXPECT_EQ(prompt->Controller()->ActualImpressionIndex(), 1) << "the impression stands";
        EXPECT_EQ(Last("rate_us_display").Param("type"), "standart");
    }
}

TEST_F(RateUsPromptTest, TheAdvertGatesQueryIsTheDecisionThePromptThenShows) {
    auto prompt = MakePrompt(RateUsMode::FilteredRate);
    Win(*prompt->Controller(), 2);
    EXPECT_TRUE(prompt->NeedShowRateUs());
    EXPECT_TRUE(Shown().empty()) << "asking shows nothing";
    EXPECT_TRUE(prompt->ShowRateDialog(Placement::core));
    EXPECT_EQ(Shown(), Strings{"stars"});
    EXPECT_FALSE(prompt->NeedShowRateUs()) << "the impression was counted";
}

TEST_F(RateUsPromptTest, BeforeInitializeNothingShowsOrIsSent) {
    auto prompt = MakePrompt(RateUsMode::FilteredRate, false);
    EXPECT_FALSE(prompt->NeedShowRateUs());
    EXPECT_FALSE(prompt->ShowRateDialog(Placement::core));
    // The forced prompt needs no wins, so its refusal here comes from the skipped Initialize.
    // Unlike an ordinary refusal, none of the three calls sends an event.
    EXPECT_FALSE(prompt->ShowRateDialogForced(Placement::core));
    EXPECT_TRUE((*_analytics).Events().empty());
}

} // namespace
} // namespace Corvane::Platform::Testing
