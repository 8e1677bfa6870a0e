/*
 * Plays the rewarded popup through its outcomes: waiting without an advert, free grants, an advert
 * closed early, no network, a special button, each way of closing, and an abort. Each test starts
 * the manager once, requests the key "k", and then alternates input or native events with
 * stretches of stepped time. The order of the report lines is the main check, backed by button
 * states, analytics and the count of native calls. Tests that loop over cases keep one manager and
 * one recorder for all rows, so each row has to close its popup and clear what it compares.
 */
#include "RewardedPopupFixture.h"
#include "engine/KeyCode.h"
#include "engine/image/Image.h"

#include <gtest/gtest.h>

namespace Corvane::Platform::Testing {
namespace {

using Strings = std::vector<std::string>;

TEST_F(RewardedPopupTest, TheNoAdvertFormCountsDownAskingEachSecondAndThenOffersAnotherTry) {
    Start({PopupItem(false)});
    Request();
    ASSERT_NE(Popup(), nullptr) << "no advert came: the no-advert popup";
    EXPECT_EQ(reports, Strings{"PopupShown"});
    EXPECT_EQ(Label(), "Loading video");
    // The wait began as the popup was built; the timer is read at every
    // half second between its steps, and at 0 the wait ends.
    const int asksAtStart = readyAsks;
    Strings timer{Timer()};
    for (int second = 1; second <= 6; ++second) {
        // Request has already used half a second, so the readings fall at 0.5, 1.5 and so on to
        // 6.5 s, giving "7" down to "1". The next step reaches 7.5 s, past the end of the wait.
        Seconds(1);
        timer.push_back(Timer());
    }
    EXPECT_EQ(timer, (Strings{"7", "6", "5", "4", "3", "2", "1"}));
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::loading_no_ad);
    Seconds(1);
    // Once a second from the first, and once more as the wait ends.
    EXPECT_EQ(readyAsks - asksAtStart, 8);
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::good) << "the wait ended at 7 s";
    EXPECT_EQ(Label(), "Try again");
    EXPECT_EQ(reports, Strings{"PopupShown"}) << "nothing granted without an advert";
}

// How many failed waits a FreeAfter allows before the grant, in each form.
struct FreeAfterCase {
    const char* name;
    bool offer;
    int freeAfter;
    int grantedAtWait; // 0: never within three
};

TEST_F(RewardedPopupTest, FreeAfterCountsFailedWaitsInEachForm) {
    const FreeAfterCase cases[] = {
        {"offer, 2: the second failed wait", true, 2, 2},
        {"no advert, 2: the first", false, 2, 1},
        {"offer, 0: the first", true, 0, 1},
        {"no advert, 0: the first", false, 0, 1},
        {"offer, -1: never", true, -1, 0},
        {"no advert, -1: never", false, -1, 0},
    };
    int row = 0;
    for (const FreeAfterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager is initialised on the first row only; later rows swap its settings, which
        // also shows that a new FreeAfter takes effect on a running manager.
        if (row++ == 0)
            Start({PopupItem(c.offer, c.freeAfter)});
        manager->SetSettings(RewardedManagerSettings(7, {PopupItem(c.offer, c.freeAfter)}));
        reports.clear();
        Request();
        ASSERT_NE(Popup(), nullptr);
        int granted = 0;
        for (int wait = 1; wait <= 3 && !granted; ++wait) {
            // An offer starts waiting when pressed, while the no-advert popup is already waiting
            // when it opens. That one needs a press only from the second wait on, to try again.
            if (c.offer || wait > 1)
                PressAdvert();
            // Covers the 7 s wait and leaves time for the popup to close after a grant.
            Seconds(7.5f);
            if (!reports.empty() && reports.back() == "FinallyDone")
                granted = wait;
        }
        EXPECT_EQ(granted, c.grantedAtWait);
        if (granted) {
            EXPECT_EQ(reports,
                      (Strings{"PopupShown", "CompletedAd 2 free-after", "ClosedPopup", "FinallyDone"}));
            // The recorder is not cleared between rows, so the newest status event is the one
            // belonging to this row.
            const auto statuses = analytics->EventsNamed("rewarded_popup_status");
            ASSERT_FALSE(statuses.empty());
            EXPECT_EQ(statuses.back().Param("state"), "1");
        } else {
            // Nothing was granted, so the popup is still open and must be closed before the next
            // row's request.
            PressCancel();
            Seconds(0.5f);
        }
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(RewardedPopupTest, AForcedNoAdvertPopupShowsALoadedAdvertOnceSubscribed) {
    // With this value the request calls ShowRewarded although `ready` is still false. `fill` is
    // false as well, so that first show fails and the no-advert popup follows.
    config.Values["immediate_cash_attempt"] = 1;
    Start({PopupItem(false)});
    // Request is not used here because its half second would pass before `ready` and `fill` could
    // be switched on.
    manager->GetReward("k", Recorder());
    Drain();
    ASSERT_EQ(shows, 1);
    ready = true;
    fill = true;
    Seconds(0.5f);
    EXPECT_EQ(shows, 2) << "shown without a press once the popup was subscribed";
}

TEST_F(RewardedPopupTest, AnAdvertClosedEarlyBringsTheOfferBackAndClosesTheNoAdvertPopup) {
    ready = true;
    fill = true;
    Start({PopupItem(true)});
    Request();
    PressAdvert();
    State("shown");
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::good_stub);
    // No "completed" came before this, so the advert counts as abandoned and nothing is granted.
    State("closed");
    ASSERT_NE(Popup(), nullptr) << "the offer stays for another try";
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::good);
    EXPECT_TRUE(Popup()->CancelButton()->_button.Get()->interactable());
    PressCancel();
    Seconds(0.5f);
    EXPECT_EQ(reports, (Strings{"PopupShown", "ShownAd", "ClosedAd", "ClosedPopup", "FinallyDone"}));

    reports.clear();
    manager->SetSettings(RewardedManagerSettings(7, {PopupItem(false)}));
    // The advert is ready but will not show, which makes the request fall through to the no-advert
    // popup.
    fill = false;
    Request();
    ASSERT_NE(Popup(), nullptr);
    ready = true;
    fill = true;
    Seconds(1.5f);
    // One show from the offer, one refused at the second request, and one from the waiting popup.
    ASSERT_EQ(shows, 3) << "the waiting no-advert popup showed the advert once it was ready";
    State("shown");
    State("closed");
    // No press is needed here: unlike the offer, this popup closes itself once its advert is
    // closed.
    Seconds(0.5f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(reports, (Strings{"PopupShown", "ShownAd", "ClosedAd", "ClosedPopup", "FinallyDone"}));
}

TEST_F(RewardedPopupTest, APressOfflineShowsNoWifiUntilTheNetworkComesBack) {
    Start({PopupItem(true)});
    Request();
    SetReachable(false);
    PressAdvert();
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::no_wifi);
    // The press is recorded as an action even though no advert could be asked for.
    const auto actions = analytics->EventsNamed("rewarded_popup_action");
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].Param("action"), "action");
    Seconds(2);
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::no_wifi) << "polled each second";
    SetReachable(true);
    Seconds(1);
    EXPECT_EQ(AdButton()->State(), RewardedButtonAdState::good);
}

TEST_F(RewardedPopupTest, AFreeKeyShowsNoAdvertIconAndGrantsOnAPress) {
    Start({PopupItem(true)});
    manager->SetFreeStatus("k", true);
    Request();
    EXPECT_FALSE(AdButton()->_adsObject.Get()->gameObject()->activeSelf());
    PressAdvert();
    Seconds(0.5f);
    EXPECT_EQ(reports,
              (Strings{"PopupShown", "CompletedAd 2 free-key", "ClosedAd", "ClosedPopup", "FinallyDone"}));
    // The grant never reaches the native plugin, although the reports still contain "ClosedAd".
    EXPECT_EQ(shows, 0);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(RewardedPopupTest, TheSpecialSampleShowsItsPriceAndGrantsItsCount) {
    RewardedItem item = PopupItem(true);
    item.SpecialButton = RewardedPopupTemplate::SpecialButtonSample;
    item.SpecialPrice = 5;
    item.SpecialCountReward = 3;
    Start({item});
    Request();
    auto* special = Popup()->gameObject()->GetComponentInChildren<RewardedSpecialButtonSample>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->_text.Get()->text(), "Price: 5 for 3");
    Press(special->_button.Get());
    Seconds(0.5f);
    // The count is SpecialCountReward, 3, and not the item's CountRewards of 2.
    EXPECT_EQ(reports, (Strings{"PopupShown", "CompletedAd 3", "ClosedAd", "ClosedPopup", "FinallyDone"}));
    const auto statuses = analytics->EventsNamed("rewarded_popup_status");
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].Param("state"), "2");
}

// Each way of closing: the reports at the hide and the cancel's event.
struct CloseCase {
    const char* name;
    int way; // 0 cancel, 1 background, 2 back key
    std::size_t actionEvents;
};

TEST_F(RewardedPopupTest, CancelBackgroundAndBackKeyCloseIt) {
    RewardedItem item = PopupItem(true);
    // Needed for the background row.
    item.CloseByBackgroundClick = true;
    Start({item});
    const CloseCase cases[] = {{"cancel", 0, 1}, {"background", 1, 0}, {"back key", 2, 0}};
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        // Cleared for each row so that exactly one status event can be expected per closing.
        analytics->Clear();
        Request();
        ASSERT_NE(Popup(), nullptr);
        if (c.way == 0)
            PressCancel();
        if (c.way == 1)
            Press(Popup()->_backgroundCloseButton.Get());
        if (c.way == 2)
            harness.PressKey(Engine::KeyCode::Escape);
        Seconds(0.5f);
        EXPECT_EQ(Popup(), nullptr);
        EXPECT_EQ(reports, (Strings{"PopupShown", "ClosedPopup", "FinallyDone"}));
        // Only the cancel button records an action; the other two ways leave just the status
        // event.
        EXPECT_EQ(Events("rewarded_popup_action"), c.actionEvents);
        EXPECT_EQ(Events("rewarded_popup_status"), 1u);
    }
}

TEST_F(RewardedPopupTest, CustomPartsThatResolveToNothingFallBackAndLateStatesAreIgnored) {
    RewardedItem item = PopupItem(true);
    item.IsCustomContent = true;
    // This name matches no template, and the advert button below names one of the wrong kind; in
    // both cases the standard part must appear instead.
    item.CustomContent = "no.such.template";
    item.IsCustomAdButton = true;
    item.CustomOkAdButton = RewardedPopupTemplate::CancelButton; // a template of another kind
    item.IsCustomCancelButton = true;
    item.CustomCancelButton = "";
    ready = true;
    fill = true;
    Start({item});
    Request();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_NE(dynamic_cast<RewardedPopupContentComposite*>(Popup()->Content()), nullptr);
    EXPECT_NE(AdButton(), nullptr);
    EXPECT_NE(Popup()->CancelButton(), nullptr);
    PressAdvert();
    State("shown");
    // Aborts while the advert is on screen. The popup goes away without "ClosedPopup" or
    // "FinallyDone", and the states sent afterwards must add nothing.
    manager->Abort();
    Seconds(0.5f);
    EXPECT_EQ(Popup(), nullptr) << "an abort closes the popup";
    State("completed");
    State("closed");
    EXPECT_EQ(reports, (Strings{"PopupShown", "ShownAd"})) << "nothing after the abort";
}

} // namespace
} // namespace Corvane::Platform::Testing
