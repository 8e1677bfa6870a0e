// The module's windows on the framework's windows manager: the promo's three
// forms and their play, the finish popups, the rewards popup, the screen's
// carousel from the banner and its way into a level, the rule that keeps a
// timed-out event closed, the win-screen and action-sheet colours, and the
// deep link.
#include "PostcardBannerHolder.h"
#include "PostcardUiFixture.h"
#include "engine/Graphic.h"
#include "engine/text/TextComponent.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/postcard/ui/PostcardBannerTemplate.h"
#include "events/postcard/ui/PostcardEventBanner.h"
#include "events/postcard/ui/PostcardFeatureDeeplink.h"
#include "events/postcard/ui/PostcardFeatureWinScreenWidgets.h"
#include "ui/windows/widgets/VaneBaseWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetTemplates.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// Each case is a full start of the module with another PromoPopupType. The form is read back from
// the top window rather than from the call's answer, and then the two are compared.
TEST_F(PostcardUi, ThePromoOpensInTheFormItsBundleNames) {
    struct Case {
        const char* Name;
        int Type;
        const char* Opened; // "plain", "plain with cross", "gradient" or "none"
    };
    // Types 0 and 7 end alike: a value that names no form opens nothing and answers false, rather
    // than falling back to the plain popup.
    const Case cases[] = {
        {"None", 0, "none"},
        {"Default", 1, "plain"},
        {"DefaultWithCloseButton", 2, "plain with cross"},
        {"WithGradient", 3, "gradient"},
        {"a byte outside the enumeration", 7, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The bundle has to be in place before Begin(), since the event takes its promo type from
        // the packages it starts with.
        UseBundle({{"PromoPopupType", c.Type}});
        Begin();
        // The same player each time: the promo is due again.
        Event()->MetaRecord()->ClearFlag(PostcardEventFlags::PromoPopupShown);
        const bool opened = ui.TryShowPopup({});
        Settle();
        std::string shown = "none";
        // Types 1 and 2 share one view controller, so its class alone can't tell them apart. The
        // close button's active state does: hidden for 1, shown for 2.
        if (auto* plain = Top<Core::CommonPromoPopupVc>()) {
            shown = plain->_buttonClose->gameObject()->activeSelf() ? "plain with cross" : "plain";
        } else if (Top<Core::CommonPromoPopupWithGradientVc>()) {
            shown = "gradient";
        }
        EXPECT_EQ(shown, c.Opened);
        // The answer has to match the screen in both directions: true with no popup would fail
        // here as surely as false with one.
        EXPECT_EQ(opened, shown != "none");
        // This also runs after the cases that opened nothing, so closing a promo that isn't there
        // has to be harmless.
        ui.ClosePromoPopup(8001);
        Settle();
        // Dropping the controller lets the next pass start from its own bundle. The player's
        // record outlives it, which is why the shown flag is cleared after each Begin().
        controller.reset();
    }
}

// A missing promo colour is reported but doesn't stop the popup. The win screen's colours follow
// the stricter rule: one missing key there and no data is given at all.
TEST_F(PostcardUi, AGradientPromoMissingAColourReportsItAndOpensTransparent) {
    UseBundle({{"PromoPopupType", 3}});
    UseThemes({{"um_ev_postcard_promopopup_gradient_top", "#FF0000"},
               {"um_ev_postcard_promopopup_gradient_bottom", "#00FF00"}});
    Begin();
    ASSERT_TRUE(ui.TryShowPopup({}));
    Settle();
    ASSERT_NE(Top<Core::CommonPromoPopupWithGradientVc>(), nullptr);
    // The whole list is compared, so exactly one report may be sent. It names the absent key by
    // its ending alone, and the two colours that are present don't appear in it.
    EXPECT_EQ(Sent("game_handled_exception", "message"),
              Lines{"promo popup. has no values for: button_shadow"});
    // The report points at the event's resources package, so a bad package can be found from the
    // report.
    EXPECT_EQ(Sent("game_handled_exception", "object"), Lines{"ev_8001_resources_12"});
}

TEST_F(PostcardUi, ThePromosPlayOpensTheScreenFromThePromo) {
    Hear({"click"});
    Begin();
    ASSERT_TRUE(ui.TryShowPopup([this] { ++closed; }));
    Settle();
    auto* promo = Top<Core::CommonPromoPopupVc>();
    ASSERT_NE(promo, nullptr);
    Press(promo->_buttonPlay.Get());
    // Checked before Settle(), so the click has to come from the press itself and not from the
    // screen that opens afterwards.
    EXPECT_EQ(Playing("click"), 1);
    Settle();
    EXPECT_TRUE(IsOpen<PostcardEventScreenVc>());
    // Sent() keeps the order of sending: the promo was opened from the start screen, then the
    // event screen names the promo as the place it came from.
    EXPECT_EQ(Sent("lo_screen", "placement"), (Lines{"g_startscreen", "g_promo_popup"}))
        << "the promo's, the screen's";
    EXPECT_EQ(Sent("lo_onboarding", "step"), (Lines{"1.3", "2"})) << "the promo's play, the screen's show";
}

// Both results use the same view controller class, so ScreenId() is what tells a win from a
// time-over.
TEST_F(PostcardUi, TheFinishPopupsAreTheWinAndTheTimeOver) {
    Begin();
    ASSERT_TRUE(ui.OpenFinishPopupLose(
        8001, "g_startscreen", {}, [this] { ++closed; }, false));
    Settle();
    auto* lose = Top<Core::CommonFinishPopupVc>();
    ASSERT_NE(lose, nullptr);
    EXPECT_EQ(lose->ScreenId(), "g_event_time_over");
    ui.CloseFinishPopup(8001);
    Settle();
    // The closing callback runs once, and only after the popup has been closed through the module.
    EXPECT_EQ(closed, 1);
    // The win opens after the first popup is gone. Otherwise Top() could still return the
    // time-over popup and the null check below would prove nothing.
    ASSERT_TRUE(ui.OpenFinishPopupWin(8001, "g_startscreen", {}, {}, false));
    Settle();
    ASSERT_NE(Top<Core::CommonFinishPopupVc>(), nullptr);
    EXPECT_EQ(Top<Core::CommonFinishPopupVc>()->ScreenId(), "g_event_win");
}

TEST_F(PostcardUi, TheBannersTapOpensTheScreenWhosePlayButtonStartsTheSelectedCell) {
    Hear({"click"});
    Begin();
    std::vector<std::string> started;
    // The callback holds a reference to the list. The list is declared first, so it is destroyed
    // after the subscription and the reference stays valid.
    auto subscription = controller->Levels().RequestLevelStart().Subscribe(
        [&started](const EventPlayRequest& request) { started.push_back(request.LevelId); });
    // A getter is passed instead of a pointer, so the banner looks up the controller when it needs
    // it.
    RegisterBanner([this] { return controller.get(); });
    Engine::GameObject* slot = Engine::GameObject::Create("Slot");
    slot->rectTransform()->SetSizeDelta({320, 100});
    RecordingHolder holder(slot->rectTransform());
    auto* banner =
        Engine::Instantiate(BannerTemplateName, slot->transform(), {})->GetComponent<PostcardEventBanner>();
    // The banner is tied to its holder and event first, then subscribed, then shown. The press
    // below relies on all three having been done.
    banner->Configure(holder, 8001);
    banner->Subscribe();
    banner->Show({});
    Press(banner->_button.Get());
    EXPECT_EQ(Playing("click"), 1) << "the tap's click";
    Settle();
    auto* screen = Top<PostcardEventScreenVc>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Sent("lo_screen", "placement"), Lines{"g_event_banner_active"});
    EXPECT_TRUE(Event()->MetaRecord()->HasFlag(PostcardEventFlags::ScreenShown));
    // Object names count from zero: Cell4 is the fifth cell of the first postcard. Pressing it
    // selects index 4, and the level started later is "p0_4".
    Engine::Transform* cell = screen->_strip->Find("Postcard0")->Find("Cells")->Find("Cell4")->Find("Level");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(screen->SelectedCell(), std::optional<std::size_t>(0)) << "the first cell not complete";
    Press(cell->gameObject()->GetComponent<Engine::Button>());
    EXPECT_EQ(screen->SelectedCell(), std::optional<std::size_t>(4));
    EXPECT_TRUE(started.empty()) << "a cell's press only selects it";
    // Play takes the selection at the moment of the press. Had it kept the one from opening,
    // "p0_0" would start instead of "p0_4".
    Press(screen->_play.Get());
    EXPECT_EQ(started, (std::vector<std::string>{"p0_4"}));
    Press(screen->_back.Get());
    Settle();
    EXPECT_FALSE(IsOpen<PostcardEventScreenVc>());
    // The banner hangs under the slot, so this destroys it while the holder and the controller it
    // was set up with still exist.
    Engine::Object::DestroyImmediate(slot);
}

// The screen's words come from the event's texts, each by its key; a text
// the package lacks keeps the screen's own word.
TEST_F(PostcardUi, TheScreensTitleAndButtonsReadTheEventsTexts) {
    UseTexts({{"um_postcard_title", "Cartes"},
              {"um_postcard_screen_back", "Retour"},
              {"um_postcard_play_now", "Jouer"},
              {"um_postcard_button_back", "Actuelle"}});
    Begin();
    ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    auto* screen = Top<PostcardEventScreenVc>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->_title->text(), "Cartes");
    EXPECT_EQ(screen->_back->GetComponentInChildren<Engine::TextComponent>(true), nullptr)
        << "the back button is the events' arrow: no word of the package's \"um_postcard_screen_back\"";
    EXPECT_EQ(screen->_infoLabel->text(), "?") << "the package has no \"um_postcard_screen_info\"";
    EXPECT_EQ(screen->_playLabel->text(), "Jouer") << "the playable postcard's selected cell";
    // Index 1 is the second postcard. The same button carries both words, so its label has to be
    // rewritten on every move: "Jouer" on postcard 0, "Actuelle" here.
    screen->MoveTo(1, false);
    EXPECT_EQ(screen->_playLabel->text(), "Actuelle") << "a postcard past the playable one leads back";
}

// A level preview the game hands the module is given the selected cell's
// level as the balance has it: its difficulty and its preview value.
TEST_F(PostcardUi, ThePreviewOfTheSelectedCellTakesItsLevelsValuesFromTheBalance) {
    PostcardEventBalanceData balance = TwoCards();
    // The values differ from one another, so a preview left over from the first cell would show 41
    // where 42 is expected.
    balance.Stages[0].Levels[0].Difficulty = 2;
    balance.Stages[0].Levels[0].Meta = 41;
    balance.Stages[0].Levels[1].Meta = 42;
    // The changed balance replaces the served one before Begin(), as the event reads its levels
    // from the package at the start.
    door.Resources["4:14"]["postcard_balance"] = BytesOf(balance);
    RecordingPreview preview;
    ui.SetLevelPreview(&preview);
    Begin();
    ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    auto* screen = Top<PostcardEventScreenVc>();
    ASSERT_NE(screen, nullptr);
    // No cell has been pressed yet: opening the screen already hands over the first cell's level.
    EXPECT_EQ(preview.Last.LevelId, balance.Stages[0].Levels[0].LevelId);
    EXPECT_EQ(preview.Last.Difficulty, 2U);
    EXPECT_EQ(preview.Last.Metadata, 41U);
    Press(screen->_strip->Find("Postcard0")
              ->Find("Cells")
              ->Find("Cell1")
              ->Find("Level")
              ->gameObject()
              ->GetComponent<Engine::Button>());
    EXPECT_EQ(preview.Last.LevelId, balance.Stages[0].Levels[1].LevelId);
    EXPECT_EQ(preview.Last.Metadata, 42U) << "the newly selected cell's";
    Press(screen->_back.Get());
    Settle();
    // The module was given the address of a local object. It has to be cleared here, before the
    // preview goes out of scope, because the fixture's ui lives longer than this body.
    ui.SetLevelPreview(nullptr);
}

// Settings that lack a part still open the screen, with white in place of the missing colours.
TEST_F(PostcardUi, ScreenSettingsWithoutDifficultiesOpenTheScreenInDefaultColoursReportedOnce) {
    Begin();
    // The second opening is what proves the report isn't repeated: both openings find the same
    // gap, yet the list below holds one message.
    for (int open = 0; open < 2; ++open) {
        ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
        Settle();
        auto* screen = Top<PostcardEventScreenVc>();
        ASSERT_NE(screen, nullptr);
        Engine::Transform* cell =
            screen->_strip->Find("Postcard0")->Find("Cells")->Find("Cell1")->Find("Level");
        EXPECT_EQ(cell->gameObject()->GetComponent<Engine::Graphic>()->color(), Engine::Color::white());
        Press(screen->_back.Get());
        Settle();
    }
    EXPECT_EQ(Sent("game_handled_exception", "message"),
              Lines{"event screen settings. has no values for: Difficulties"});
    EXPECT_EQ(Sent("game_handled_exception", "source"), Lines{"packages"});
}

TEST_F(PostcardUi, ATimeOutWhileTheScreenIsOpenHidesTheCountdownAndTheSelectedLevelStillStarts) {
    Begin();
    std::vector<std::string> started;
    auto subscription = controller->Levels().RequestLevelStart().Subscribe(
        [&started](const EventPlayRequest& request) { started.push_back(request.LevelId); });
    ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    auto* screen = Top<PostcardEventScreenVc>();
    ASSERT_NE(screen, nullptr);
    Engine::GameObject* countdown = screen->_timer->gameObject();
    ASSERT_TRUE(countdown->activeSelf());
    // Eight days take the clock past the event's end. The focus lost and regained then plays a
    // player returning to the game, and the state is read only after Settle().
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromDays(8));
    engine.SetFocus(false);
    engine.SetFocus(true);
    Settle();
    ASSERT_EQ(Event()->GeneralState(), PostcardGeneralState::Finished);
    EXPECT_EQ(Event()->MetaRecord()->FinishReasonEnum(), PostcardFinishReason::Timeout);
    EXPECT_TRUE(Event()->ProgressRules().IsLastChance()) << "its last chance";
    EXPECT_FALSE(countdown->activeSelf()) << "the countdown hides";
    Press(screen->_play.Get());
    // No cell was pressed, so this is the cell selected at opening. Finishing by time-out neither
    // clears that selection nor disables the button.
    EXPECT_EQ(started, (std::vector<std::string>{"p0_0"})) << "the selected level still starts";
}

// Unlike settings that merely lack their difficulties, settings that are absent altogether refuse
// the screen: the call answers false and no window is left behind.
TEST_F(PostcardUi, WithoutItsScreenSettingsTheScreenStaysClosed) {
    UseBundle({{"EventScreenSettingsPath", ""}});
    Begin();
    EXPECT_FALSE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    EXPECT_FALSE(IsOpen<PostcardEventScreenVc>());
}

TEST_F(PostcardUi, TheFirstVisitOpensTheTutorialOnceAndKeepsThatItWasShown) {
    pastTutorial = false;
    Begin();
    ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    // One visit sends two reports: the screen's, with the banner as its place, then that of the
    // tutorial opened over it, with the screen as its place.
    EXPECT_EQ(Sent("lo_screen", "placement"), (Lines{"g_event_banner_active", "ge_screen"}));
    EXPECT_NE(Top<Core::CommonTutorialPopupVc>(), nullptr);
    // The flag sits in the module's common data and not in this event's record, so it isn't tied
    // to event 8001.
    EXPECT_TRUE(controller->CommonData().HasFlag(PostcardCommonFlags::TutorialShown));
    // Back closes only the tutorial on top; the screen beneath it needs its own close before the
    // second visit.
    manager->Back();
    Settle();
    ui.CloseEventScreen(8001);
    Settle();
    ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    // A tutorial would lie over the screen and be the top window, so finding the screen on top
    // shows that none opened.
    EXPECT_NE(Top<PostcardEventScreenVc>(), nullptr) << "the second visit has no tutorial";
}

TEST_F(PostcardUi, TheScreenPresentsTheUnwatchedAwardAndATimedOutEventOpensOnlyForIt) {
    Begin();
    Event()->OnBannerShown();
    WinPostcard(0);
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromDays(8));
    engine.SetFocus(false);
    engine.SetFocus(true);
    Settle();
    ASSERT_EQ(Event()->GeneralState(), PostcardGeneralState::Finished);
    // A finished event is normally refused. The step left by the won postcard is the exception,
    // and the same call is refused below once that step has been watched.
    ASSERT_TRUE(ui.OpenEventScreen(8001, "g_event_reminder")) << "the award is unwatched";
    // This first Settle() brings the screen up, and the one further down lets its animation run on
    // to the rewards popup. One alone would not reach the popup.
    Settle();
    auto* screen = Top<PostcardEventScreenVc>();
    ASSERT_NE(screen, nullptr) << "the win animation and its pause come before the rewards";
    EXPECT_EQ(screen->ShownIndex(), 0) << "the finished postcard";
    EXPECT_FALSE(screen->IsBound());
    Settle();
    auto* popup = Top<Core::CommonRewardPopupVc>();
    ASSERT_NE(popup, nullptr) << "the screen shows the step's rewards";
    // The step is already cleared while the popup is still open, so it counts as watched when
    // presented and not when the popup is closed.
    EXPECT_FALSE(Event()->ProgressRules().ProgressHasUnwatchedStep());
    ui.CloseEventScreen(8001);
    Settle();
    EXPECT_FALSE(ui.OpenEventScreen(8001, "g_event_reminder")) << "nothing unwatched is left";
    EXPECT_FALSE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    // A link to an event that is over opens nothing, and its report names
    // no event.
    analytics->Clear();
    PostcardFeatureDeeplink links(ui);
    EXPECT_FALSE(links.TryOpenByDeeplink(Core::EventDeeplink("game://postcard?eventid=8001")));
    EXPECT_EQ(Sent("lo_deeplink", "uid"), Lines{"0"});
}

// A won cell that grants nothing still stores its step; the screen's show,
// with nothing to present, clears it and hands that to the store, so the
// next start finds no step either.
TEST_F(PostcardUi, AStoredStepWithNothingUnwatchedIsClearedAndSavedAtTheShow) {
    Begin();
    auto request = Event()->ProgressRules().GetPlayRequest(0, 0, 0);
    ASSERT_TRUE(request);
    request->EventType = 107;
    request->EventId = 8001;
    controller->Levels().EventLevelCompleted(*request, 30, {});
    Settle();
    // A second start reads the step back from the store, so what follows tests the saved data and
    // not what the first run held in memory.
    Begin();
    {
        // The block keeps this reference from being used after the later Begin(), which starts the
        // event anew.
        const PostcardEventProgressController& rules = Event()->ProgressRules();
        ASSERT_TRUE(rules.ProgressHasUnwatchedStep()) << "the step is stored";
        // All four kinds of unwatched content have to be absent, or the screen would have
        // something to present and would clear the step by the other path.
        ASSERT_FALSE(rules.IsUnwatchedAward() || rules.IsUnwatchedReward() || rules.IsUnwatchedAvatar() ||
                     rules.IsUnwatchedStageChange());
    }
    ASSERT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001));
    Settle();
    EXPECT_FALSE(Event()->ProgressRules().ProgressHasUnwatchedStep());
    EXPECT_EQ(Top<Core::CommonRewardPopupVc>(), nullptr) << "nothing to present";
    ui.CloseEventScreen(8001);
    Settle();
    Begin();
    EXPECT_FALSE(Event()->ProgressRules().ProgressHasUnwatchedStep()) << "the cleared step was saved";
}

TEST_F(PostcardUi, WinScreenAndActionSheetColoursNeedEveryKey) {
    UseBundle({{"UseCustomActionSheet", true}});
    // The win screen gets one of its seven keys and the action sheet all five of its own, so one
    // start shows both a refusal and a success.
    UseThemes({{"um_ev_postcard_winscreen_gradient_top", "#FF0000"},
               {"um_ev_postcard_action_sheet_text", "#FFFFFF"},
               {"um_ev_postcard_action_sheet_text_disabled", "#808080"},
               {"um_ev_postcard_action_sheet_background", "#000000"},
               {"um_ev_postcard_action_sheet_pressed", "#101010"},
               {"um_ev_postcard_action_sheet_separator", "#202020"}});
    Begin();
    EXPECT_FALSE(ui.GetWinScreenData(8001));
    // The six absent keys come in a single report, joined by commas, rather than as one report
    // each.
    EXPECT_EQ(
        Sent("game_handled_exception", "message"),
        Lines{"win screen. has no values for: gradient_center,gradient_bottom,overlay_top,overlay_bottom,"
              "shadow,button_fill"});
    const auto sheet = ui.GetActionSheetData(8001);
    ASSERT_TRUE(sheet);
    // 80 in hexadecimal is 128, so the channel becomes 128 / 255, about 0.502. The tolerance
    // allows for float rounding.
    EXPECT_NEAR(sheet->TextDisabled.r, 128.0F / 255.0F, 1e-3);
    EXPECT_FALSE(ui.GetWinScreenData(4242)) << "an unknown event";
}

TEST_F(PostcardUi, ALinkOpensTheScreenOfItsEvent) {
    Begin();
    PostcardFeatureDeeplink links(ui);
    struct Case {
        const char* Link;
        bool Opens;
        const char* Reported; // the report's event id, "-" when nothing is sent
    };
    // A well-formed id of no known event is refused and reported as 0. An id that can't be read,
    // as "abc" or 4294967296, which is one more than 32 unsigned bits hold, acts like a missing id
    // and opens the current event. Another link name, "postcards", isn't the module's: it is
    // refused without a report.
    const Case cases[] = {
        {"game://postcard?eventid=8001", true, "8001"},
        {"game://postcard?eventid=4242", false, "0"},
        {"game://postcard", true, "8001"},
        {"game://postcard?eventid=abc", true, "8001"},
        {"game://postcard?eventid=4294967296", true, "8001"},
        {"game://postcards?eventid=8001", false, "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Link);
        // Reports add up across the loop, and each comparison is with a whole list, so the earlier
        // links' reports have to go first.
        analytics->Clear();
        EXPECT_EQ(links.TryOpenByDeeplink(Core::EventDeeplink(c.Link)), c.Opens);
        const Lines sent = Sent("lo_deeplink", "uid");
        EXPECT_EQ(sent, std::string(c.Reported) == "-" ? Lines{} : Lines{c.Reported});
        if (c.Opens) {
            Settle();
            EXPECT_TRUE(IsOpen<PostcardEventScreenVc>());
            EXPECT_EQ(Sent("lo_screen", "placement"), Lines{"g_event_reminder"});
            // A screen left open would make the next link's check pass without that link opening
            // anything.
            ui.CloseEventScreen(8001);
            Settle();
        }
    }
}

TEST_F(PostcardUi, ThePromoCardTakesTheSetupOfItsLevelModeAndItsButtonOpensTheScreen) {
    namespace Widgets = VaneUI::Widgets;
    Engine::TemplateRegistry::Register("postcard_test_card", [](Engine::Transform* parent) {
        return Widgets::WidgetTemplates::StandardCard(parent)->gameObject();
    });
    Engine::TemplateRegistry::Register("postcard_test_promo", [](Engine::Transform* parent) {
        return Widgets::WidgetTemplates::PromoContent(parent)->gameObject();
    });
    // The cards are built from templates looked up by name, so both names are registered and set
    // before the module starts.
    settingsUi->BaseWidgetTemplate = "postcard_test_card";
    settingsUi->PromoWidgetContentTemplate = "postcard_test_promo";
    Hear({"click"});
    Begin();
    PostcardFeatureWinScreenWidgets widgets(ui);
    const auto setup = [](std::int32_t mode, Widgets::WidgetProviderMode provider) {
        Widgets::VaneWidgetSetup made;
        made.SetupMode = mode;
        made.ProviderMode = provider;
        return made;
    };
    struct Case {
        const char* Name;
        Core::WidgetSetupList Setups;
        std::size_t Cards;
    };
    // A card needs both a forced promo and a mode that fits the event. The same ForcePromo setup
    // gives one card with mode 0 and none with mode 2.
    const Case cases[] = {
        {"no setups", {}, 0},
        {"a promo setup of mode 0 for an event that is not universal",
         {setup(0, Widgets::WidgetProviderMode::ForcePromo)},
         1},
        {"mode 2 is a universal event's", {setup(2, Widgets::WidgetProviderMode::ForcePromo)}, 0},
        {"only a promo gives a card", {setup(0, Widgets::WidgetProviderMode::ForceProgress)}, 0},
    };
    for (const Case& c : cases) {
        // Each call has to replace the earlier setups. If they added up, the mode 0 promo of the
        // second case would still give a card in the last two.
        widgets.SetupWidgetLogic(c.Setups);
        const auto cards = widgets.GetWidgetsList(1);
        // Having no cards is an empty list, never a null one.
        ASSERT_TRUE(cards) << c.Name;
        EXPECT_EQ(cards->size(), c.Cards) << c.Name;
    }
    // The last setups above give no card, yet the pair is still made: asking for one event's promo
    // directly doesn't go through the setups.
    const auto pair = widgets.GetPromoWidgetDataPair(*Event());
    ASSERT_TRUE(pair);
    const auto data = std::dynamic_pointer_cast<Widgets::VaneBaseWidgetData>(pair->Data);
    ASSERT_TRUE(data);
    const auto content =
        std::dynamic_pointer_cast<Widgets::VanePromoWidgetContentData>(data->ContentData.Data);
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetContentHeight(), 66);
    ASSERT_TRUE(data->ButtonData);

    data->ButtonData->Click(*data);
    EXPECT_EQ(Playing("click"), 1) << "the tap's click";
    Settle();
    EXPECT_TRUE(IsOpen<PostcardEventScreenVc>());
    EXPECT_EQ(Sent("lo_widget_action", "action"), Lines{"open"});
    // The first step tells the ways in apart: the card sends "1.2" where the promo popup's play
    // sends "1.3". Both then share the screen's own step 2.
    EXPECT_EQ(Sent("lo_onboarding", "step"), (Lines{"1.2", "2"}));
    EXPECT_EQ(Sent("lo_screen", "placement"), Lines{"g_event_winscreen"});
    // Opened from the win screen, back leads there again.
    Press(Top<PostcardEventScreenVc>()->_back.Get());
    Settle();
    EXPECT_FALSE(IsOpen<PostcardEventScreenVc>());
    EXPECT_EQ(adapter.WinScreens, 1);
    EXPECT_EQ(adapter.StartScreens, 0);

    // The flag is set after the card was built, so the refusal below shows that the button checks
    // the event at each click and not once when its data is made.
    Event()->MetaRecord()->SetFlag(PostcardEventFlags::FinishPopupShown);
    data->ButtonData->Click(*data);
    EXPECT_EQ(adapter.StartScreens, 1) << "a screen the win screen may not try opens the start screen";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
