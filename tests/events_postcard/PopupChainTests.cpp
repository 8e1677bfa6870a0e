// What an event asks of the module's windows: the start screen's one popup
// (promos before finish popups), and the unwatched step's rewards, award and
// avatar popups in turn, each waiting for the one before to close.
#include "PostcardModuleFixture.h"
#include "engine/GameObject.h"
#include "events/framework/ui/popups/CommonRewardPages.h"
#include "events/postcard/ui/PostcardRewardSlides.h"
#include "events/postcard/ui/SubControllerUi.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// The module's windows: each opening is noted ("promo 8001 g_startscreen",
// "reward 8001 ge_screen award 901 Coins 50") and answers `Opens`; the
// actions of the last one are kept for the test to run.
class RecordingWindows final : public IPostcardWindows {
public:
    // The last flag is not written to the note, so these tests do not tell popups apart by it.
    bool OpenPromoPopup(std::uint32_t id, const std::string& where, Action onOpen, Action onClosed,
                        bool) override {
        return Note("promo", id, where, std::move(onOpen), std::move(onClosed));
    }
    bool OpenFinishPopupWin(std::uint32_t id, const std::string& where, Action onOpen, Action onClosed,
                            bool) override {
        return Note("win", id, where, std::move(onOpen), std::move(onClosed));
    }
    bool OpenFinishPopupLose(std::uint32_t id, const std::string& where, Action onOpen, Action onClosed,
                             bool) override {
        return Note("lose", id, where, std::move(onOpen), std::move(onClosed));
    }
    // The award, if there is one, and then each reward go into the text before Note adds the id
    // and the place, as in "reward award 901 Coins 50 8001 ge_screen".
    bool OpenRewardPopup(std::uint32_t id, const std::string& where, std::optional<std::uint32_t> awardId,
                         const std::vector<Core::EventsReward>& rewards, Action onOpen, Action onClosed, bool,
                         int) override {
        std::string what = "reward";
        if (awardId) {
            what += " award " + std::to_string(*awardId);
        }
        for (const auto& reward : rewards) {
            what += " " + std::string(Base::NameOf(reward.RewardType)) + " " + std::to_string(reward.Amount);
        }
        return Note(what, id, where, std::move(onOpen), std::move(onClosed));
    }
    // The open action is dropped and an empty one is kept in its place, so CloseLast runs just the
    // close action for an avatar popup.
    bool OpenRewardAvatarPopup(std::uint32_t id, const std::string& where, std::uint32_t avatarId, Action,
                               Action onClosed, bool) override {
        return Note("avatar " + std::to_string(avatarId), id, where, {}, std::move(onClosed));
    }
    void RequestShowPopups(std::uint32_t) override {}
    void ClosePromoPopup(std::uint32_t) override {}
    void CloseFinishPopup(std::uint32_t) override {}
    void CloseEventScreen(std::uint32_t) override {}
    bool TryOpenEventScreenFromBanner(std::uint32_t) override { return false; }
    void OpenStartScreen() override {}
    void RemoveWidget(std::uint32_t) override {}

    // Opens and closes the last popup, as a player would.
    void CloseLast() {
        // Each action is taken out of its member before it runs, so a second CloseLast does not
        // run it again.
        if (auto open = std::exchange(_onOpen, {})) {
            open();
        }
        // Emptying the member first matters most here: a close may open the next popup of the
        // chain, whose actions Note stores in the same two members. Clearing them after the call
        // would lose those.
        if (auto closed = std::exchange(_onClosed, {})) {
            closed();
        }
    }

    Lines Opened;
    // The answer to each request to open. False plays a window manager that refuses.
    bool Opens = true;

private:
    // Notes every request, refused ones too, so a test can see what was asked for. The actions are
    // kept just when the popup opens, and they replace those of the popup before.
    bool Note(const std::string& what, std::uint32_t id, const std::string& where, Action onOpen,
              Action onClosed) {
        Opened.push_back(what + " " + std::to_string(id) + " " + where);
        if (Opens) {
            _onOpen = std::move(onOpen);
            _onClosed = std::move(onClosed);
        }
        return Opens;
    }
    Action _onOpen;
    Action _onClosed;
};

// Runs the module with recorded windows and the real popup chooser, so a test can ask for popups,
// close them and read what was opened.
class PostcardPopupChain : public PostcardModule {
protected:
    PostcardPopupChain() {
        // Start runs this hook every time, so a restarted module gets the same windows and the
        // list of openings goes on across the restart.
        configure = [this](PostcardControllerInitializationData& data, Core::EventInitializationData&) {
            data.Windows = &windows;
            data.Ui = &ui;
        };
    }
    PostcardController& Begin(std::vector<std::shared_ptr<const Core::Records::MasterConfigEvent>> events = {
                                  TwoCardsConfig()}) {
        PostcardController& module = Start(std::move(events));
        // Start replaces the controller, so the chooser has to be bound again after each one or it
        // would still point at the old module.
        ui.Bind(module);
        return module;
    }

    RecordingWindows windows;
    SubControllerUi ui;
    int closed = 0;
};

// Makes another event from the two-card one, with its own id, analytics id and duration. Packages
// and awards stay those of 8001.
std::shared_ptr<const Core::Records::MasterConfigEvent> ConfigOf(std::uint32_t id, std::uint32_t seconds) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>(*TwoCardsConfig());
    // Copying the config copies just the pointer to its Meta, so the Meta is cloned before it is
    // written to and the source stays as it was.
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>(*config->Meta);
    config->Meta->EventId = id;
    config->Meta->AnalyticsId = "postcard_" + std::to_string(id);
    config->Meta->DurationSec = seconds;
    return config;
}

TEST_F(PostcardPopupChain, TheStartScreenShowsThePromoBeforeAnyFinishPopupAndEachOnce) {
    // 8002, whose banner was seen, times out an hour in; 8001 runs on.
    Begin({ConfigOf(8002, 3'600), TwoCardsConfig()});
    ASSERT_TRUE(controller->Processor().GetEvent(8002));
    controller->Processor().GetEvent(8002)->OnBannerShown();
    // The first session ends before the clock moves, so the time-out is found by the next start
    // and not by a running module. The storage belongs to the fixture and outlives the controller,
    // which lets the second start go on from the first.
    controller.reset();
    // Two hours is past the 3,600 s of 8002 but far within the seven days of 8001, so one event is
    // finished and the other still runs.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromHours(2));
    Begin({ConfigOf(8002, 3'600), TwoCardsConfig()});
    ASSERT_TRUE(controller->Processor().GetEvent(8002));
    ASSERT_EQ(controller->Processor().GetEvent(8002)->GeneralState(), PostcardGeneralState::Finished);

    ASSERT_TRUE(ui.TryShowPopup([this] { ++closed; }));
    EXPECT_EQ(windows.Opened, Lines{"promo 8001 g_startscreen"}) << "the finished event waits";
    windows.CloseLast();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Event()->MetaRecord()->HasFlag(PostcardEventFlags::PromoPopupShown));

    // The promo's flag is set now, so the same question passes over 8001 and reaches the finished
    // event.
    ASSERT_TRUE(ui.TryShowPopup([this] { ++closed; }));
    EXPECT_EQ(windows.Opened.back(), "lose 8002 g_startscreen") << "a time-out's finish popup";
    windows.CloseLast();
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(ui.TryShowPopup({})) << "both were shown";
}

TEST_F(PostcardPopupChain, AScreenAlreadySeenOrARefusedPopupShowsNothing) {
    Begin();
    windows.Opens = false;
    EXPECT_FALSE(ui.TryShowPopup([this] { ++closed; })) << "the window manager's answer";
    // A refused promo does not count as shown, so it can be offered again later.
    EXPECT_FALSE(Event()->MetaRecord()->HasFlag(PostcardEventFlags::PromoPopupShown));
    windows.Opens = true;
    // Once the event's screen has been seen there is no promo to offer. The list below still holds
    // just the refused attempt, which shows that the windows were not asked a second time.
    Event()->MetaRecord()->SetFlag(PostcardEventFlags::ScreenShown);
    EXPECT_FALSE(ui.TryShowPopup({}));
    EXPECT_EQ(windows.Opened, Lines{"promo 8001 g_startscreen"});
    EXPECT_EQ(closed, 0);
}

TEST_F(PostcardPopupChain, TheUnwatchedStepOpensTheRewardsAndTheirCloseEndsTheStep) {
    Begin();
    Event()->OnBannerShown();
    {
        SCOPED_TRACE("nothing unwatched: no popup and no close");
        // With nothing to show, the close action does not run either, so a caller cannot rely on
        // it to carry on.
        Event()->ShowRewardsPopup([this] { ++closed; });
        EXPECT_TRUE(windows.Opened.empty());
        EXPECT_EQ(closed, 0);
    }
    {
        SCOPED_TRACE("a refused popup ends the chain there");
        // Nine won cells reach the first threshold, which gives the award of Value 0, id 901,
        // together with Coins 50.
        WinPostcard(0);
        windows.Opens = false;
        Event()->ShowRewardsPopup([this] { ++closed; });
        EXPECT_EQ(windows.Opened, Lines{"reward award 901 Coins 50 8001 ge_screen"});
        // The refusal does not bring the step back: it is spent, and the next popup is about the
        // second postcard.
        EXPECT_FALSE(Event()->ProgressRules().ProgressHasUnwatchedStep())
            << "the step is marked watched first";
        EXPECT_EQ(closed, 0);
    }
    {
        SCOPED_TRACE("the second postcard's award and hints, then the close");
        windows.Opens = true;
        (void)Event()->ProgressRules().GetStageLevelProgressDatas(1);
        WinPostcard(1);
        Event()->ShowRewardsPopup([this] { ++closed; });
        EXPECT_EQ(windows.Opened.back(), "reward award 902 Hints 2 8001 ge_screen");
        // Neither the config nor the balance names an avatar, so the rewards popup is the last of
        // the chain and a single close ends it.
        windows.CloseLast();
        EXPECT_EQ(closed, 1);
    }
}

TEST_F(PostcardPopupChain, ARewardSlideWordsItsRewardByWhetherTheEventStillRuns) {
    Begin();
    auto* object = Engine::GameObject::Create("Slide");
    auto* slide = object->AddComponent<PostcardEventRewardSliderPageCounted>();
    slide->_localizationKey = "um_postcard_reward_coins";
    slide->_localizationKeyInProcess = "um_postcard_reward_coins_soon";
    // Asks the running module on each call. An id it does not know gives false, which selects the
    // wording for a finished event.
    slide->_isInProcess = [this](std::uint32_t eventId) {
        const auto ev = controller->Processor().GetEvent(eventId);
        return ev && !ev->ProgressRules().IsComplete();
    };
    struct Case {
        const char* Name;
        std::uint32_t EventId;
        const char* Key;
    };
    for (const Case& c : {Case{"a running event", 8001, "um_postcard_reward_coins_soon"},
                          Case{"an event gone counts as finished", 4242, "um_postcard_reward_coins"}}) {
        slide->SetEventId(c.EventId);
        EXPECT_EQ(slide->LocalizationKey(), c.Key) << c.Name;
    }
    WinPostcard(0);
    (void)Event()->ProgressRules().GetStageLevelProgressDatas(1);
    // No popup opens in this test, so the first postcard's step is marked watched by hand before
    // the second one is won.
    Event()->ProgressRules().ApplyWatchedStep();
    WinPostcard(1);
    // The loop above left the slide on 4242, which also gives the finished wording. The id is set
    // back so that the answer comes from the complete event and not from the absent one.
    slide->SetEventId(8001);
    EXPECT_EQ(slide->LocalizationKey(), "um_postcard_reward_coins") << "a complete event";
    Engine::Object::DestroyImmediate(object);
}

TEST(PostcardRewardPagesList, TheAwardLeadsTheRewardsPagesAndAPageShowsOnce) {
    Core::CommonRewardPages<std::string> pages;
    // Plain strings play the pages. The list holds pointers to them, so the names that come out
    // show which page was picked.
    const std::string solo = "AwardSolo", additional = "AwardWithRewards", coins = "Coins", hints = "Hints";
    pages.AwardPageSolo = &solo;
    pages.AwardPageAdditional = &additional;
    // Custom is left without a page on purpose. The cases below use it for a reward that cannot be
    // shown, which also decides between the two award pages.
    pages.Items = {{Core::EventsRewardType::Coins, &coins}, {Core::EventsRewardType::Hints, &hints}};
    using Reward = Core::EventsReward;
    const Reward coins50{Core::EventsRewardType::Coins, 50, {}};
    const Reward hints2{Core::EventsRewardType::Hints, 2, {}};
    const Reward custom{Core::EventsRewardType::Custom, 1, {}};
    struct Case {
        const char* Name;
        std::vector<Reward> Rewards;
        std::optional<std::uint32_t> Award;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"an award and two paged rewards", {coins50, hints2}, 901, {"AwardWithRewards", "Coins", "Hints"}},
        {"an award with rewards of no page", {custom}, 901, {"AwardSolo"}},
        {"rewards without an award", {hints2}, std::nullopt, {"Hints"}},
        {"nothing at all", {custom}, std::nullopt, {}},
        {"two rewards of one page show it once",
         {coins50, coins50, hints2},
         901,
         {"AwardWithRewards", "Coins", "Hints"}},
    };
    for (const Case& c : cases) {
        // The last argument words an amount, 50 as "+50". The checks below look at pages and
        // counts, not at that text.
        const auto built =
            pages.Build(c.Rewards, c.Award, [](std::uint32_t n) { return "+" + std::to_string(n); });
        std::vector<std::string> names;
        for (const std::string* page : built.Pages) {
            names.push_back(*page);
        }
        EXPECT_EQ(names, c.Expected) << c.Name;
        // Pages and objects go in pairs, the award's page included, so a reward dropped for want
        // of a page must leave no object behind.
        EXPECT_EQ(built.Objects.size(), built.Pages.size()) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
