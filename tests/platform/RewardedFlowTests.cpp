/*
 * Drives rewarded requests through the real manager and adverts module, from the request to the
 * reports the caller gets and the analytics events sent. The fixture scripts the device's answers,
 * State plays the device's advert events, and Recorder turns the callbacks into short texts that
 * can be compared in order. Popups go to a recording adapter, so no window is needed. Callbacks
 * may wait in the main-thread queue, which is why the helpers drain it before a test looks at the
 * results. The last tests read the settings alone, without a host.
 */
#include "PlatformTestSupport.h"
#include "base/Exceptions.h"
#include "fakes/FakeConfigController.h"
#include "fakes/RewardedReports.h"
#include "platform/ads/AdsManager.h"
#include "platform/rewarded/RewardedManager.h"
#include "platform/rewarded/RewardedManagerContext.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Platform::Testing {
namespace {

// The window side as the manager sees it: counts the popups it is asked to open.
class RecordingUiAdapter final : public IRewardedUiAdapter {
public:
    std::vector<OpenReason> Opened;
    // Not owned. OpenPopup reads through it, so it has to be set before a request can open a
    // popup; the fixture does so as soon as both objects exist.
    RewardedManager* Manager = nullptr;

    // The reason is copied at the moment of opening, because the manager's field can change with a
    // later request.
    void OpenPopup(const RewardedPopupVcSettings&) override { Opened.push_back(Manager->Reason); }
    void PopupClose() override {}
    void PopupBack() override {}
    void PopupCrossClick() override {}
    std::optional<RewardedMaskTarget> GetMaskTarget() override { return std::nullopt; }
};

// The placement differs from the key on purpose: key "k" gives placement "p_k", so a test can tell
// which of the two was sent.
RewardedItem Item(const char* key, int freeAfter = -1, int count = 1) {
    RewardedItem item;
    item.Key = key;
    item.Placement = std::string("p_") + key;
    item.FreeAfter = freeAfter;
    item.CountRewards = count;
    return item;
}

// The real adverts module on the scripted host, its SDK ready and rewarded
// adverts on; the manager over it with a recording window side. Reports
// read "ShownAd", "CompletedAd 3 free-key" and so on.
class RewardedFlow : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // Both answers read the fixture's fields at the time of the call, so a test can change
        // ready or fill between requests without scripting the host again.
        Host().Answer("AdsPlugin", "IsRewardedCached",
                      [this](std::span<const NativeArg>) { return NativeValue(ready); });
        Host().Answer("AdsPlugin", "ShowRewarded",
                      [this](std::span<const NativeArg>) { return NativeValue(fill); });
        ads = AdsManager::Create();
        ads->Initialize();
        // The module must be initialised before this event arrives, and the drain runs what the
        // event left for the main thread before rewarded adverts are switched on.
        Host().EmitAndWait("CASdkInitialized", "");
        DrainAll();
        ads->SetIsRewardedEnable(true);
        manager = std::make_shared<RewardedManager>();
        adapter = std::make_shared<RecordingUiAdapter>();
        adapter->Manager = manager.get();
    }
    void Init(std::vector<RewardedItem> items) {
        // The adverts module and the config are handed over as plain pointers and stay owned by
        // the fixture, while the adapter is shared.
        manager->Init(RewardedManagerSetup{ads.get(), &config, adapter},
                      RewardedManagerSettings(7, std::move(items)));
    }
    RewardCallback Recorder() {
        return [this](RewardedState state, std::int32_t count,
                      const std::shared_ptr<Core::IFallbackData>& fallback,
                      const std::optional<RewardedAdditionalData>& data) {
            const std::string line = Fakes::RewardedReport(state, count, data);
            // Reports without fallback data leave the last one in place, so a test can look at it
            // after the whole request has ended.
            if (fallback) {
                lastFallback = fallback;
            }
            reports.push_back(line);
        };
    }
    void State(const char* state) {
        // For "shown" the event text is {"state":"shown"}. The drain lets the manager's callbacks
        // run before the caller compares reports.
        Host().EmitAndWait("CARewardedStateChanged", std::string(R"({"state":")") + state + R"("})");
        DrainAll();
    }
    // Once a test has started the game again, events go to the later run's recorder and the first
    // one gets no more. The double dereference goes through the optional and then through the
    // scoped recorder.
    Fakes::RecordingAnalytics& Analytics() const { return _laterAnalytics ? **_laterAnalytics : *_analytics; }
    std::vector<Fakes::RecordedEvent> Statuses() const {
        return Analytics().EventsNamed("rewarded_popup_status");
    }

    bool ready = true;
    bool fill = true;
    std::shared_ptr<AdsManager> ads;
    Fakes::FakeConfigController config;
    // Declared after ads and config, so it is destroyed before the objects whose plain pointers it
    // was given.
    std::shared_ptr<RewardedManager> manager;
    std::shared_ptr<RecordingUiAdapter> adapter;
    std::vector<std::string> reports;
    std::shared_ptr<Core::IFallbackData> lastFallback;
};

// One row per path of a request without popup: what the device does after
// the request, and the reports and the one status event that follow.
struct PathCase {
    const char* name;
    RewardedItem item;
    bool free;
    bool fill;
    std::vector<const char*> states;
    std::vector<std::string> reports;
    // Null means that no status event is expected at all, and statusState is then not looked at.
    const char* statusType;
    const char* statusState;
    std::size_t popups;
};

TEST_F(RewardedFlow, EachPathWithoutPopupReportsInOrderAndSendsOneStatus) {
    // The status state follows the grant and not the advert: it is "1" for a watched advert, a
    // free key and a FreeAfter grant, and "0" when the advert closes before "completed". The first
    // row has a count of 2 to show that the item's count reaches the report.
    const PathCase cases[] = {
        {"watched to the end",
         Item("k", -1, 2),
         false,
         true,
         {"shown", "completed", "closed"},
         {"ShownAd", "CompletedAd 2", "ClosedAd", "FinallyDone"},
         "no_popup",
         "1",
         0},
        {"closed early",
         Item("k"),
         false,
         true,
         {"shown", "closed"},
         {"ShownAd", "ClosedAd", "FinallyDone"},
         "no_popup",
         "0",
         0},
        {"a free key: no advert",
         Item("k"),
         true,
         true,
         {},
         {"CompletedAd 1 free-key", "ClosedAd", "FinallyDone"},
         "no_popup",
         "1",
         0},
        {"no advert, FreeAfter 1: granted without ClosedAd",
         Item("k", 1),
         false,
         false,
         {},
         {"CompletedAd 1 free-after", "FinallyDone"},
         "no_popup",
         "1",
         0},
        {"no advert, FreeAfter -1: the no-advert popup, nothing yet",
         Item("k", -1),
         false,
         false,
         {},
         {},
         nullptr,
         nullptr,
         1},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row in a start of its own: a new runtime, registry and recorder.
        manager.reset();
        adapter.reset();
        // Released after the manager, which holds a plain pointer to it, and before SetUp replaces
        // the runtime it was made in.
        ads.reset();
        reports.clear();
        // The framework has already called SetUp once, so this is a later start even for the first
        // row, and Statuses then reads a recorder that holds this row's events alone.
        SetUp();
        Init({c.item});
        // SetUp does not reset this field, so each row sets it; otherwise the value of the row
        // before would stay in force.
        fill = c.fill;
        manager->SetFreeStatus("k", c.free);
        manager->GetReward("k", Recorder());
        // The free and no-advert rows have no device events, so this is the one drain that can
        // deliver their reports.
        DrainAll();
        for (const char* state : c.states)
            State(state);
        EXPECT_EQ(reports, c.reports);
        EXPECT_EQ(adapter->Opened.size(), c.popups);
        const auto statuses = Statuses();
        if (!c.statusType) {
            EXPECT_TRUE(statuses.empty());
            // A row without a status has nothing further to compare, and statuses[0] below would
            // read past the end of an empty list.
            continue;
        }
        ASSERT_EQ(statuses.size(), 1u);
        EXPECT_EQ(statuses[0].ParamKeys(),
                  (std::vector<std::string>{"placement", "type", "state", "attempt"}));
        EXPECT_EQ(statuses[0].Param("placement"), "p_k");
        EXPECT_EQ(statuses[0].Param("type"), c.statusType);
        EXPECT_EQ(statuses[0].Param("state"), c.statusState);
        EXPECT_EQ(statuses[0].Param("attempt"), "1");
    }
}

TEST_F(RewardedFlow, AMissingKeyIsAnErrorWithTheMessageRecordAndNothingElse) {
    Init({Item("k")});
    manager->GetReward("nope", Recorder());
    EXPECT_EQ(reports, std::vector<std::string>{"Error"});
    ASSERT_NE(lastFallback, nullptr);
    EXPECT_EQ(lastFallback->Code(), 10004);
    // The cast to a reference throws std::bad_cast if the data is of another type, which fails the
    // test instead of reading a wrong object.
    EXPECT_EQ(dynamic_cast<Core::MessageFallbackData&>(*lastFallback).Message,
              "[Rewarded] reward key \"nope\" not exist in settings");
    EXPECT_TRUE(_analytics->Events().empty());
    EXPECT_TRUE(adapter->Opened.empty());
    EXPECT_TRUE(Host().CallsOf("ShowRewarded").empty());
}

TEST_F(RewardedFlow, CountsKeysAndTheFirstOfTwoItems) {
    // It shares the key "k" but has count 9, so a lookup that took the last match would report
    // "CompletedAd 9" instead of 4. The item "K" with count 7 would do the same for a lookup that
    // ignored case.
    RewardedItem second = Item("k", -1, 9);
    second.Placement = "second";
    Init({Item("k", -1, 4), second, Item("K", -1, 7)});
    // Each call plays a request through to "closed", so the next one does not start while an
    // advert is still open. As "shown" is not played, the first report is the grant.
    const auto granted = [this](int count) {
        reports.clear();
        manager->GetReward("k", count, Recorder());
        State("completed");
        State("closed");
        return reports.size() > 0 ? reports[0] : std::string();
    };
    EXPECT_EQ(granted(0), "CompletedAd 4") << "a count of 0 takes the item's";
    EXPECT_EQ(granted(-3), "CompletedAd 4");
    EXPECT_EQ(granted(6), "CompletedAd 6") << "one above the item's passes through";
    const auto shows = Host().CallsOf("ShowRewarded");
    ASSERT_FALSE(shows.empty());
    EXPECT_EQ(shows.back().TextArg(0), std::optional<std::string>("p_k")) << "the first item of the key wins";
}

TEST_F(RewardedFlow, FreeStatusKeepsOneEntryAndReachesOnlyLaterRequests) {
    Init({Item("k")});
    manager->SetFreeStatus("k", true);
    // The repeat must not add a second entry, since the single removal below has to be enough.
    // Switching off "other", which was not added before, must leave the entry for "k" alone.
    manager->SetFreeStatus("k", true);
    manager->SetFreeStatus("other", false);
    manager->SetFreeStatus("k", false);
    manager->GetReward("k", Recorder());
    EXPECT_TRUE(manager->IsRewardedReady());
    EXPECT_FALSE(manager->IsFree) << "one removal took the one entry";
    // Closing without "completed" gives no grant. Had the key still been free, the reports would
    // begin with "CompletedAd 1 free-key".
    State("closed");
    EXPECT_EQ(reports, (std::vector<std::string>{"ClosedAd", "FinallyDone"}));
}

TEST_F(RewardedFlow, APopupOpenEventSendsIsReadyAsAnInteger) {
    RewardedItem offer = Item("k");
    // With this set, the request opens the popup even while an advert is ready, as the two
    // recorded openings show.
    offer.ShowPopup = true;
    offer.IsGraphicPopup = true;
    Init({offer});
    for (const bool isReady : {true, false}) {
        // The second request is made while the first is still undecided, and it opens a popup too.
        ready = isReady;
        manager->GetReward("k", Recorder());
        manager->SendAnalyticsPopupOpen();
    }
    const auto opens = _analytics->EventsNamed("rewarded_popup_open");
    ASSERT_EQ(opens.size(), 2u);
    EXPECT_EQ(opens[0].ParamKeys(), (std::vector<std::string>{"reason", "placement", "is_ready", "type"}));
    EXPECT_EQ(opens[0].Param("is_ready"), "1");
    EXPECT_EQ(opens[0].Param("reason"), "success");
    EXPECT_EQ(opens[0].Param("type"), "icon_based");
    EXPECT_EQ(opens[1].Param("is_ready"), "0");
    EXPECT_EQ(opens[1].Param("reason"), "no_ads");
    // The popup opens with show_popup both times, although the events sent afterwards say
    // "success" and "no_ads" according to whether an advert is ready.
    EXPECT_EQ(adapter->Opened, (std::vector<OpenReason>{OpenReason::show_popup, OpenReason::show_popup}));
}

TEST_F(RewardedFlow, AfterAnAbortNoReportReachesTheCallerAndASecondInitFails) {
    Init({Item("k")});
    int aborted = 0;
    auto subscription = manager->OnAborted().Subscribe([&] { ++aborted; });
    manager->GetReward("k", Recorder());
    State("shown");
    // The device does not know of the abort and goes on sending events. They must add nothing to
    // the reports, not even FinallyDone.
    manager->Abort();
    State("completed");
    State("closed");
    EXPECT_EQ(reports, std::vector<std::string>{"ShownAd"});
    EXPECT_EQ(aborted, 1);
    // An abort does not take the manager out of the context, which is why the second manager's
    // Init is refused below.
    EXPECT_EQ(RewardedManagerContext::GetInstance<RewardedManager>(), manager);
    auto second = std::make_shared<RewardedManager>();
    EXPECT_THROW(second->Init(RewardedManagerSetup{ads.get(), &config, adapter}, {}),
                 Base::ArgumentException);
    EXPECT_EQ(RewardedManagerContext::GetInstance<RewardedManager>(), manager) << "the first entry stays";
}

TEST(RewardedSettings, BadItemsAreReportedAndSkipped) {
    // Of the five entries one is kept. The others fall out for a missing key, an unknown field, a
    // FreeAfter that is not a number, and an entry that is not an object. One bad entry must not
    // cost the rest of the file.
    const auto settings = RewardedManagerSettings::FromJson(R"({
        "WaitSeconds": 5,
        "RewardedItems": [
            {"Placement": "no key"},
            {"Key": "a", "Colour": "red"},
            {"Key": "b", "FreeAfter": "x"},
            {"Key": "c", "Placement": "pc", "FreeAfter": 2, "ShowPopup": true},
            "not an item"
        ]})",
                                                            "test");
    EXPECT_EQ(settings.WaitSeconds(), 5);
    ASSERT_EQ(settings.RewardedItems().size(), 1u);
    EXPECT_EQ(settings.RewardedItems()[0].Key, "c");
    EXPECT_EQ(settings.RewardedItems()[0].FreeAfter, 2);
    EXPECT_TRUE(settings.RewardedItems()[0].ShowPopup);
    EXPECT_TRUE(settings.RewardedItems()[0].ShowGraphicBackground) << "an absent field keeps its default";
    EXPECT_EQ(settings.GetItemByKey("C"), nullptr) << "keys are exact";
    // Text that does not parse, a root that is not an object and an empty text all end in the
    // default settings: no items and a wait of 7, not an exception.
    for (const char* broken : {"not json", "[]", ""}) {
        const auto none = RewardedManagerSettings::FromJson(broken, "test");
        EXPECT_TRUE(none.RewardedItems().empty()) << broken;
        EXPECT_EQ(none.WaitSeconds(), 7);
    }
}

TEST(RewardedSettings, TheShippedFileHasEveryKeyTheGameAsksFor) {
    const auto settings = RewardedManagerSettings::Load(std::filesystem::path(TALLYRUN_ASSETS) / "settings" /
                                                        "rewarded_settings.json");
    EXPECT_EQ(settings.WaitSeconds(), 7);
    for (const char* key : {"game_booster", "game_hammer", "choose_bonus", "collect_coins", "new_add_plus",
                            "no_moves_left", "currency_double_reward"}) {
        const RewardedItem* item = settings.GetItemByKey(key);
        ASSERT_NE(item, nullptr) << key;
        // The adverts call and the status event carry the placement and not the key, so a slip in
        // the file's placement would pass the key lookup unnoticed.
        EXPECT_EQ(item->Placement, key);
        EXPECT_EQ(item->CountRewards, 1);
        EXPECT_FALSE(item->ShowPopup);
        EXPECT_EQ(item->FreeAfter, -1);
    }
}

} // namespace
} // namespace Corvane::Platform::Testing
