/*
 * Checks how an opener decides between the event's screen, a loading screen and an alert, and what
 * ends the wait on the loading screen. ScriptedOpener answers the base class's questions from
 * flags and exposes the failure events, while ReadyEvent supplies the readiness signal. The
 * fixture's Open passes in callbacks that append a line to shown and keep the closures they were
 * given, so a test can later press a button or close the loading screen. A typical test opens,
 * raises one event, then compares shown and the waiting state.
 */
#include "events/framework/common/CommonEventScreenOpenerBase.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Analytics::EventsAlertPopupType;

// An event whose full UI can be held back: everything else answers yes from the start, and Ready
// alone decides whether the opener may show the screen or has to wait.
class ReadyEvent final : public ICommonEventInstance {
public:
    std::uint32_t EventId() const override { return 7; }
    bool IsLevelsValid() const override { return true; }
    bool IsCanShowBanner() const override { return true; }
    bool IsCanShowFullUi() const override { return Ready; }
    CanShowFullUiEvent& CanShowFullUi() override { return _canShowFullUi; }
    void Initialize() override {}
    void UpdateConfig(const Records::MasterConfigEvent&) override {}
    void BecomeReady() {
        // The flag is set before the listeners are told, so one that asks IsCanShowFullUi from
        // inside its callback already sees true.
        Ready = true;
        _canShowFullUi.Invoke();
    }
    bool Ready = false;

private:
    CanShowFullUiEvent _canShowFullUi;
};

// Every answer is a flag the test sets; the packages controller's failures
// are three events the test raises.
class ScriptedOpener final : public CommonEventScreenOpenerBase<ReadyEvent> {
public:
    explicit ScriptedOpener(std::shared_ptr<ReadyEvent> ev)
        : CommonEventScreenOpenerBase(104, std::move(ev)) {}

    bool CanTry = true;
    bool ValidationError = false;
    CommonEventDownloadInfo Info;
    bool Reachable = true;
    int Restarts = 0;
    Base::Event<PackageCallbackReason> DownloadFail;
    Base::Event<> ValidationFail;
    Base::Event<> CombinationFail;

protected:
    bool IsCanTryOpenEventScreen() override { return CanTry; }
    bool IsHasValidationError() override { return ValidationError; }
    bool IsHasCrossValidationError() override { return false; }
    CommonEventDownloadInfo GetDownloadInfo() override { return Info; }
    // Counted rather than acted on, so a test can tell a restarted download from one that is
    // merely still running.
    void ResetFailsAndRestartDownload() override { ++Restarts; }
    std::vector<Base::Subscription> SubscribeToFails(FailCallbacks downloadFail,
                                                     std::function<void()> validationFail,
                                                     std::function<void()> combinationFail) override {
        // The caller owns the returned tokens. The three callbacks stay connected to the events
        // above through them, which is what lets a finished wait stop listening.
        std::vector<Base::Subscription> subscriptions;
        subscriptions.push_back(DownloadFail.Subscribe(std::move(downloadFail)));
        subscriptions.push_back(ValidationFail.Subscribe(std::move(validationFail)));
        subscriptions.push_back(CombinationFail.Subscribe(std::move(combinationFail)));
        return subscriptions;
    }
    bool IsNetworkReachable() override { return Reachable; }
};

const char* NameOf(EventsAlertPopupType type) {
    switch (type) {
    case EventsAlertPopupType::SomethingWrong:
        return "SomethingWrong";
    case EventsAlertPopupType::NoInternet:
        return "NoInternet";
    case EventsAlertPopupType::NoDiskSpace:
        return "NoDiskSpace";
    }
    // Reached only by a value outside the three enumerators. It stands after the switch instead of
    // in a default label, so compilers that check switches can still point out a newly added
    // enumerator.
    return "?";
}

// Member order matters here: ev is declared before opener because opener is constructed from it.
class CommonEventScreenOpener : public testing::Test {
protected:
    bool Open() { return Open(opener); }
    // Takes the opener as a parameter so that tests with their own opener share the same recording
    // callbacks. These capture the fixture and not the opener, so they stay usable after the
    // opener is destroyed.
    bool Open(ScriptedOpener& target) {
        return target.TryOpen(
            [this](ReadyEvent&, const std::string& placement) {
                shown.push_back("screen " + placement);
                return true;
            },
            [this](ReadyEvent&, std::function<void()> onClosed) {
                // The line is written before the answer is given, so "loading" appears in shown
                // even when loadingOpens is false and the screen counts as not opened.
                shown.push_back("loading");
                closeLoading = std::move(onClosed);
                return loadingOpens;
            },
            [this](ReadyEvent&, EventsAlertPopupType type, std::function<void()> first,
                   std::function<void()> second, const std::string& placement, bool useBack) {
                // An alert shown straight from TryOpen uses back navigation and carries no
                // closures; one that interrupts a wait carries button closures instead. The
                // recorded line has " back" only in the first case.
                EXPECT_EQ(static_cast<bool>(first), !useBack) << "back navigation or buttons, never both";
                shown.push_back(std::string("alert ") + NameOf(type) + (useBack ? " back" : "") + " " +
                                placement);
                firstButton = std::move(first);
                secondButton = std::move(second);
                return alertOpens;
            },
            [this] { shown.push_back("start"); }, "banner");
    }

    std::shared_ptr<ReadyEvent> ev = std::make_shared<ReadyEvent>();
    ScriptedOpener opener{ev};
    std::vector<std::string> shown;
    std::function<void()> closeLoading;
    std::function<void()> firstButton;
    std::function<void()> secondButton;
    bool loadingOpens = true;
    bool alertOpens = true;
};

TEST_F(CommonEventScreenOpener, TryOpenFollowsTheFlags) {
    struct Row {
        const char* name;
        bool canTry;
        bool ready;
        bool validationError;
        CommonEventDownloadInfo info;
        bool reachable;
        bool opened;
        std::vector<std::string> shown;
        int restarts;
    };
    const CommonEventDownloadInfo running{};
    const CommonEventDownloadInfo finished{.AllRequestsFinished = true};
    // The rows also fix which condition wins. With OfflineError and SpaceError both set the alert
    // is NoDiskSpace, so space outranks offline. Reachability counts only once all requests are
    // finished: the running row without a failure is unreachable and still gets the loading
    // screen, and no restart.
    const std::vector<Row> rows = {
        {"ready", true, true, false, running, true, true, {"screen banner"}, 0},
        {"refused", false, true, false, running, true, false, {}, 0},
        {"validation error while downloading",
         true,
         false,
         true,
         running,
         true,
         true,
         {"alert SomethingWrong back banner"},
         0},
        {"all finished, online", true, false, false, finished, true, true, {"loading"}, 1},
        {"all finished, offline",
         true,
         false,
         false,
         finished,
         false,
         true,
         {"alert NoInternet back banner"},
         0},
        {"running, no failure", true, false, false, running, false, true, {"loading"}, 0},
        {"running after an offline failure",
         true,
         false,
         false,
         {.OfflineError = true},
         true,
         true,
         {"alert NoInternet back banner"},
         0},
        {"running after a space failure",
         true,
         false,
         false,
         {.OfflineError = true, .SpaceError = true},
         true,
         true,
         {"alert NoDiskSpace back banner"},
         0},
        {"running after another failure",
         true,
         false,
         false,
         {.OtherError = true},
         true,
         true,
         {"alert SomethingWrong back banner"},
         0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto event = std::make_shared<ReadyEvent>();
        event->Ready = row.ready;
        ScriptedOpener scripted(event);
        scripted.CanTry = row.canTry;
        scripted.ValidationError = row.validationError;
        scripted.Info = row.info;
        scripted.Reachable = row.reachable;
        // The list belongs to the fixture and is shared by the rows, so it has to be emptied
        // before each one.
        shown.clear();
        const bool opened = Open(scripted);
        EXPECT_EQ(opened, row.opened);
        EXPECT_EQ(shown, row.shown);
        EXPECT_EQ(scripted.Restarts, row.restarts);
        // Waiting is expected exactly where the loading screen is the one thing shown; a screen or
        // an alert leaves the opener idle.
        EXPECT_EQ(scripted.IsWaitOnLoadingScreen(), row.shown == std::vector<std::string>{"loading"});
    }
}

TEST_F(CommonEventScreenOpener, WaitingEndsWithTheScreenOnceTheEventIsReady) {
    ASSERT_TRUE(Open());
    ev->BecomeReady();
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "screen banner"}));
    EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
    // Raised after the wait is over. Had the opener kept its subscriptions, an alert would be
    // added as a third line.
    opener.DownloadFail.Invoke(PackageCallbackReason::NoSpace);
    EXPECT_EQ(shown.size(), 2u) << "no longer listening";
}

TEST_F(CommonEventScreenOpener, ANoSpaceFailureWhileWaitingAlertsWithButtonsToTheStartScreen) {
    ASSERT_TRUE(Open());
    opener.DownloadFail.Invoke(PackageCallbackReason::NoSpace);
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "alert NoDiskSpace banner"}));
    EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
    ASSERT_TRUE(firstButton && secondButton);
    // Both buttons lead to the same place, so pressing one after the other has to add "start"
    // twice.
    firstButton();
    secondButton();
    EXPECT_EQ(shown.back(), "start");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "start"), 2);
}

TEST_F(CommonEventScreenOpener, TerminationOrAnAlertThatCannotOpenLeadsToTheStartScreen) {
    ASSERT_TRUE(Open());
    opener.OnTerminated();
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "start"}));
    opener.OnTerminated();
    EXPECT_EQ(shown.size(), 2u) << "not waiting any more";

    shown.clear();
    alertOpens = false;
    ASSERT_TRUE(Open());
    opener.ValidationFail.Invoke();
    // The alert's line is recorded although it answers that it did not open; the start screen then
    // follows at once, without a button press.
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "alert SomethingWrong banner", "start"}));

    shown.clear();
    ASSERT_TRUE(Open());
    // Runs the closure handed over by the latest Open, as if the player had closed the loading
    // screen. It ends the wait without leading to the start screen.
    closeLoading();
    EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
    ev->BecomeReady();
    EXPECT_EQ(shown, (std::vector<std::string>{"loading"})) << "the player left: nothing more";
}

// A module drops the opener of a terminated event once it no longer waits,
// and replaces it when a new instance comes under the same id; the alert or
// loading screen it showed may still be on screen then.
TEST_F(CommonEventScreenOpener, WhatItShowedOutlivesTheOpener) {
    auto held = std::make_unique<ScriptedOpener>(ev);
    ASSERT_TRUE(Open(*held));
    held->DownloadFail.Invoke(PackageCallbackReason::NoInternet);
    // Destroys the opener while the test still holds the button closures, so they must not depend
    // on the opener being alive.
    held.reset();
    ASSERT_TRUE(firstButton && secondButton);
    firstButton();
    secondButton();
    EXPECT_EQ(shown, (std::vector<std::string>{"loading", "alert NoInternet banner", "start", "start"}))
        << "the alert's buttons still lead to the start screen";

    shown.clear();
    held = std::make_unique<ScriptedOpener>(ev);
    ASSERT_TRUE(Open(*held));
    // This time the opener goes while it is still waiting. Closing the loading screen and the
    // event becoming ready both come too late and must do nothing.
    held.reset();
    closeLoading();
    ev->BecomeReady();
    EXPECT_EQ(shown, (std::vector<std::string>{"loading"})) << "a gone opener does nothing more";
}

TEST_F(CommonEventScreenOpener, ALoadingScreenThatCannotOpenAnswersFalse) {
    loadingOpens = false;
    EXPECT_FALSE(Open());
    EXPECT_FALSE(opener.IsWaitOnLoadingScreen());
    // A refused loading screen must leave no failure listener behind, so this adds no alert.
    opener.DownloadFail.Invoke(PackageCallbackReason::Error);
    EXPECT_EQ(shown, (std::vector<std::string>{"loading"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
