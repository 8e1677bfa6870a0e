// The adapters of the daily challenge, tournaments and events on fakes, their
// slot values and hashes, the slot animation, and the main menu's strip.
#include "StripFixture.h"
#include "daily_challenge/api/IDailyChallengeBanner.h"
#include "engine/CanvasGroup.h"
#include "engine/Time.h"
#include "events/framework/api/IClientEventsBannersController.h"
#include "menus/banners/BannerAnimationWithCallbacks.h"
#include "menus/banners/BannerPriorityProviderTimeBased.h"
#include "menus/banners/BannerSources.h"
#include "menus/banners/BannerTextHash.h"
#include "menus/banners/BannersController.h"
#include "menus/banners/TallyrunBannerController.h"
#include "menus/banners/adapters/EventBannerHolder.h"
#include "menus/banners/adapters/EventBannersAdapter.h"
#include "menus/banners/adapters/TournamentBannerAdapter.h"
#include "menus/banners/history/MemoryBannerHistory.h"
#include "session/api/tournaments/ITournamentsWrapper.h"
#include "tournaments/api/ITournamentsBanner.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::UI::Banners::Testing {
namespace {

using BannerScrolling::IBannerContainer;

// Fakes stand in for the daily challenge, tournaments and events modules, and the tests check what
// the banner adapters make of them. In the strip tests a test fills the sources, then starts the
// controller, which builds slots from them; the slots are then read back through the scroller or
// the event holders. Order priority sorts the slots in ascending order, and the hash is the key
// under which a banner is remembered as shown. The other tests check the hash arithmetic, the
// tournament adapter and the slot animation without a strip.
class FakeDcBanner final : public DailyChallenge::IDailyChallengeBanner {
public:
    void OnInitialize() override { Log.push_back("init"); }
    void Subscribe() override { Log.push_back("subscribe"); }
    void Unsubscribe() override { Log.push_back("unsubscribe"); }
    void Show() override { Log.push_back("show"); }
    void Hide() override { Log.push_back("hide"); }
    std::vector<std::string> Log;
};

class FakeTournamentsBanner final : public Tournaments::ITournamentsBanner {
public:
    void Initialize() override {}
    void SetIsBannerAllowed(bool) override {}
    void Show() override {}
    void Hide() override {}
    void Subscribe() override {}
    void Unsubscribe() override {}
    bool IsActiveAndEnabled() const override { return Active; }
    bool Active = true;
};

// Current starts empty, meaning no tournament, and can be changed after the adapter has started,
// so a test can let one appear late or be replaced.
class FakeTournaments final : public Tournaments::ITournamentsWrapper {
public:
    void OnLevelCompleted(std::int32_t) override {}
    bool TryShowPendingPopup() override { return false; }
    std::optional<Tournaments::TournamentEvent> CurrentTournament() const override { return Current; }
    std::optional<Tournaments::TournamentEvent> Current;
};

class FakeEventsArea final : public Tallyrun::Events::IClientEventsBannersController {
public:
    void Initialize(HolderProvider provider) override { Provider = std::move(provider); }
    Base::Event<std::int32_t, std::int32_t, std::uint32_t, Tallyrun::Events::IEventBannerHolder&>&
    OnBannerShown() override {
        return Shown;
    }
    void OnShow(bool) override {}
    void OnHide() override {}
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    // Makes an event's banner as the framework does, and reports it.
    Tallyrun::Events::IEventBannerHolder* ShowEvent(std::int32_t id, std::uint32_t startDate) {
        // Provider is empty until the controller initializes the area, so the strip must be
        // started with this area in its sources before an event is shown.
        Tallyrun::Events::IEventBannerHolder* holder = Provider(1, id, startDate);
        Report(id, startDate, *holder);
        return holder;
    }
    // Kept apart from ShowEvent so that a test can report an existing holder again without asking
    // the provider for a new one.
    void Report(std::int32_t id, std::uint32_t startDate, Tallyrun::Events::IEventBannerHolder& holder) {
        Shown(1, id, startDate, holder);
    }
    HolderProvider Provider;
    Base::Event<std::int32_t, std::int32_t, std::uint32_t, Tallyrun::Events::IEventBannerHolder&> Shown;
};

TEST(BannerHashes, TextHashAndPriorities) {
    // With no characters both halves keep their seed 5381. The sum wraps in unsigned 32-bit
    // arithmetic and becomes signed only at the end.
    EXPECT_EQ(TextHash(u""), static_cast<std::int32_t>(5381u + 5381u * 1566083941u));
    // "ab": h1 = 5381 * 33 ^ 'a', h2 = 5381 * 33 ^ 'b'.
    const std::uint32_t h1 = (5381u * 33u) ^ 0x61u;
    // Characters go to the two halves in turn, so 'b' enters h2 from the seed and not from h1:
    // 5381 * 33 = 177573, which gives h1 = 177604 and h2 = 177607.
    const std::uint32_t h2 = (5381u * 33u) ^ 0x62u;
    EXPECT_EQ(TextHash(u"ab"), static_cast<std::int32_t>(h1 + h2 * 1566083941u));
    // An odd length leaves the second half one step behind, here still at its seed.
    EXPECT_EQ(TextHash(u"a"), static_cast<std::int32_t>(h1 + 5381u * 1566083941u));
    // The explicit length of 5 carries the zero unit and "cd" into the view; a plain literal would
    // already end at the zero.
    EXPECT_EQ(TextHash(std::u16string_view(u"ab\0cd", 5)), TextHash(u"ab")) << "a zero unit ends the text";
    // Start date 2^32 + 5 folds to 4.
    EXPECT_EQ(TournamentHash("ab", (std::int64_t{1} << 32) + 5),
              static_cast<std::int32_t>(4u ^ (h1 + h2 * 1566083941u)));

    using namespace BannerPriorityProviderTimeBased;
    // The priority is the base value less the start date: 4294966295 - 1700000000 = 2594966295. A
    // start 86400 s later gives a value smaller by 86400, and smaller values sort first.
    EXPECT_EQ(GetPriority(1'700'000'000u), 2'594'966'295u);
    EXPECT_EQ(GetPriority(1'700'086'400u), 2'594'879'895u) << "the later start comes first";
    EXPECT_EQ(GetBaseValue(), 4294966295u);
}

// The main menu's strip over fake modules, on a phone.
class MainMenuStrip : public ::testing::Test {
protected:
    MainMenuStrip() : Harness(Engine::DeviceProfile::ForWindow(375, 667, 160)) {
        Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        Row = Engine::GameObject::Create("Banners", canvas->transform());
        Row->rectTransform()->SetSizeDelta({375, 0});
        // As the main menu's template makes the row: empty, no height.
        RowElement = Row->AddComponent<Engine::LayoutElement>();
        // Starting from zero means that any height seen later was set by the controller.
        RowElement->SetPreferredHeight(0);
        Controller = Row->AddComponent<BannersController>();
        Harness.Step();
    }
    // Needs a started strip with at least one source; without modules BannerController() is null.
    BannerScrolling::BannerScroller& Scroller() { return *Controller->BannerController()->Scroller(); }
    // Fill Sources before calling this, as Initialize takes them. The closing step lets a frame
    // pass before the test looks at the strip.
    void Start() {
        Controller->Initialize(Sources, History);
        Controller->Subscribe();
        Controller->OnShow();
        Harness.Step();
    }

    // Outlives the scene, as the framework's banner area outlives the menu.
    FakeEventsArea EventsArea;
    // Members are destroyed in reverse order, so standing after EventsArea makes the scene go
    // first. Swapping the two would end the area while the scene's banners still exist.
    Engine::HeadlessHarness Harness;
    Engine::GameObject* Row;
    Engine::LayoutElement* RowElement;
    BannersController* Controller;
    BannerSources Sources;
    MemoryBannerHistory History;
};

TEST_F(MainMenuStrip, WithoutModulesHoldsNoSlotAndTakesNoHeight) {
    Start();
    // Without any module no inner controller is made at all, which differs from a strip that
    // exists but holds no slots.
    EXPECT_EQ(Controller->BannerController(), nullptr);
    EXPECT_EQ(Row->transform()->childCount(), 0);
    EXPECT_FLOAT_EQ(RowElement->preferredHeight(), 0);
}

TEST_F(MainMenuStrip, DailyChallengeSlotIsFirstAndAnonymous) {
    FakeDcBanner dc;
    Sources.DailyChallenge = &dc;
    Start();
    ASSERT_EQ(Scroller().Count(), 1);
    const IBannerContainer& slot = *Scroller().Order()[0];
    // Zero is the smallest order priority, so nothing can sort before this slot, while its focus
    // priority is the largest 32-bit value. A hash of 0 marks a banner that history doesn't track.
    EXPECT_EQ(slot.OrderPriority(), 0u);
    EXPECT_EQ(slot.FocusPriority(), 4294967295u);
    EXPECT_EQ(slot.Hash(), 0);
    // Pins both the calls and their order: two initializations, and the banner subscribed after it
    // is shown, although the fixture subscribes the controller before showing it.
    EXPECT_EQ(dc.Log, (std::vector<std::string>{"init", "init", "show", "subscribe"}));
    EXPECT_FLOAT_EQ(RowElement->preferredHeight(), 112);
    Controller->OnHide();
    EXPECT_EQ(Scroller().Count(), 0);
}

TEST_F(MainMenuStrip, WithOnlyTheEventsTheRowTakesRoomAtTheFirstBannerShown) {
    FakeEventsArea& area = EventsArea;
    Sources.EventsArea = &area;
    Start();
    EXPECT_FLOAT_EQ(RowElement->preferredHeight(), 0) << "no event shows a banner yet";
    // Reading the count also proves that the strip already exists here; it is merely empty.
    EXPECT_EQ(Scroller().Count(), 0);
    area.ShowEvent(3, 100);
    EXPECT_FLOAT_EQ(RowElement->preferredHeight(), 112);
    EXPECT_EQ(Scroller().Count(), 1);
}

TEST_F(MainMenuStrip, EventsReportedTwiceAreInsertedOnce) {
    FakeEventsArea& area = EventsArea;
    Sources.EventsArea = &area;
    Start();
    Tallyrun::Events::IEventBannerHolder* holder = area.ShowEvent(3, 100);
    area.Report(3, 100, *holder);
    EXPECT_EQ(Scroller().Count(), 1);
    // An event's history key is its id xor its start date: 3 ^ 100 = 103.
    EXPECT_TRUE(History.WasShown(3 ^ 100));
}

TEST_F(MainMenuStrip, EventHoldersOfOneStartDateTakeIncreasingPriorities) {
    FakeEventsArea& area = EventsArea;
    Sources.EventsArea = &area;
    Start();
    const std::uint32_t d = 1'700'000'000u;
    std::vector<Tallyrun::Events::IEventBannerHolder*> holders;
    for (std::int32_t id : {1, 2, 3}) {
        holders.push_back(area.ShowEvent(id, d));
    }
    // Events with one start date would all get 2594966295. A running shift keeps them apart and in
    // order of arrival: 2594966295, 2594966296, 2594966297.
    const std::uint32_t base = BannerPriorityProviderTimeBased::GetPriority(d);
    for (std::uint32_t i = 0; i < 3; ++i) {
        // The holder given to the events framework is also the strip's slot; the reference cast
        // throws if it is not.
        const auto& slot = dynamic_cast<const IBannerContainer&>(*holders[i]);
        EXPECT_EQ(slot.OrderPriority(), base + i);
        EXPECT_EQ(slot.FocusPriority(), base + i);
    }
    holders[0]->DoDestroy();
    holders[1]->DoDestroy();
    EXPECT_EQ(Scroller().Count(), 1) << "a destroyed holder leaves the strip";
    // Two holders are gone, yet the shift still counts them, so the fourth can't collide with the
    // third, which is still in the strip.
    const auto& fourth = dynamic_cast<const IBannerContainer&>(*area.ShowEvent(4, d));
    EXPECT_EQ(fourth.OrderPriority(), base + 3) << "the shift is never reset";
    // 7 ^ 7 = 0, the same hash that an anonymous slot has.
    const auto& seven = dynamic_cast<const IBannerContainer&>(*area.ShowEvent(7, 7));
    EXPECT_EQ(seven.Hash(), 0) << "id 7 at date 7 counts as seen";
}

TEST_F(MainMenuStrip, TournamentSlotTakesItsHashAndPrioritiesOnceATournamentExists) {
    FakeTournamentsBanner banner;
    FakeTournaments tournaments;
    Sources.TournamentsBanner = &banner;
    Sources.Tournaments = &tournaments;
    Start();
    ASSERT_EQ(Scroller().Count(), 1);
    const IBannerContainer& slot = *Scroller().Order()[0];
    // The slot is there before any tournament is known, and until then it reports the base value
    // and a zero hash.
    EXPECT_EQ(slot.OrderPriority(), 4294966295u);
    EXPECT_EQ(slot.Hash(), 0);
    // The slot reads the tournament when asked, so the change shows with no further step. The
    // first tournament found fixes the values.
    tournaments.Current = Tournaments::TournamentEvent{"ab", 1'700'000'000};
    EXPECT_EQ(slot.OrderPriority(), 2'594'966'295u);
    EXPECT_EQ(slot.Hash(), TournamentHash("ab", 1'700'000'000));
    // Read afresh, this later start would give 2594879895. Keeping the old value leaves the slot's
    // sort key unchanged while it sits in the strip.
    tournaments.Current = Tournaments::TournamentEvent{"cd", 1'700'086'400};
    EXPECT_EQ(slot.OrderPriority(), 2'594'966'295u) << "kept for the scene's life";
    EXPECT_EQ(slot.Hash(), TournamentHash("ab", 1'700'000'000));
}

TEST(TournamentBannerAdapter, HiddenRightAfterAShowWhileInactiveReportsOnlyTheHide) {
    Engine::HeadlessHarness harness;
    FakeTournamentsBanner banner;
    banner.Active = false;
    FakeTournaments tournaments;
    Engine::GameObject* object = Engine::GameObject::Create("Tournament");
    auto* adapter = object->AddComponent<Tournament::TournamentBannerAdapter>();
    adapter->SetSlot(object->AddComponent<Engine::LayoutElement>(), object->rectTransform());
    adapter->Initialize(BannersDataTimeBased{}, banner, tournaments);
    int shown = 0;
    int hidden = 0;
    auto onShown = adapter->BannerShown().Subscribe([&](IBannerContainer&) { ++shown; });
    auto onHidden = adapter->BannerHidden().Subscribe([&](IBannerContainer&) { ++hidden; });
    // The banner is inactive, so the shown report has to wait, and three frames pass without it.
    adapter->Show();
    harness.Step(3);
    adapter->Hide();
    // Activating the banner after the hide would set off a show that was still waiting. The count
    // staying at zero proves that the hide dropped it.
    banner.Active = true;
    harness.Step(3);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
}

TEST(BannerAnimation, GrowsPastFullSizeWhileFadingInAndFadesOutOnUnscaledTime) {
    Engine::HeadlessHarness harness;
    Engine::GameObject* object = Engine::GameObject::Create("Slot");
    auto* group = object->AddComponent<Engine::CanvasGroup>();
    auto* slot = object->AddComponent<BannerScrolling::Testing::TestSlot>();
    BannerAnimationWithCallbacks animation(object, group, *slot);
    int shown = 0;
    int done = 0;
    auto onShown = animation.BannerShown().Subscribe([&](IBannerContainer&) { ++shown; });
    // The shown report comes at the start, but the callback runs only at the end. Until then the
    // group ignores raycasts, so a growing slot can't be pressed.
    animation.Show(true, [&] { ++done; });
    EXPECT_EQ(shown, 1) << "reported at once";
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha(), 0.15f);
    EXPECT_FALSE(group->blocksRaycasts());
    // 0.21 s at 100 frames a second: at the top of the growth.
    harness.Step(21, 0.01f);
    // The scale peaks at 1.05 here. The fade is 0.21 / 0.3 = 0.7 through, which out-quad turns
    // into 1 - 0.3 * 0.3 = 0.91, so alpha is about 0.15 + 0.85 * 0.91 = 0.92.
    EXPECT_NEAR(object->transform()->localScale().x, 1.05f, 0.005f);
    // The fade runs on the kit's default out-quad ease inside the linear sequence.
    EXPECT_NEAR(group->alpha(), 0.15f + 0.85f * (1 - 0.3f * 0.3f), 0.01f);
    // Reaches 0.31 s, one frame past the 0.3 s length, so the scale is back at 1 and presses are
    // accepted again.
    harness.Step(10, 0.01f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_EQ(done, 1);

    int hidden = 0;
    auto onHidden = animation.BannerHidden().Subscribe([&](IBannerContainer&) { ++hidden; });
    // With scaled time stopped, the fade can move only if it runs on unscaled time.
    Engine::Time::SetTimeScale(0);
    animation.Hide(true, [&] { ++done; });
    // 0.15 s is half of the fade. Hiding reports at its end, unlike showing, so nothing may be
    // counted yet.
    harness.Step(15, 0.01f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f) << "in-out halfway";
    EXPECT_EQ(hidden, 0);
    harness.Step(16, 0.01f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(done, 2);
    // The time scale is global and outlives this test; left at zero it would stop scaled time for
    // tests that run later in the same process.
    Engine::Time::SetTimeScale(1);
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Banners::Testing
