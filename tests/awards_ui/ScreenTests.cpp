// The awards screen's content over a real awards manager holding a cup and
// a trophy (both tabs), the pager and the island viewer, the game's
// adapters: what the player's taps and swipes do.
#include "ListsFixture.h"

#include <cmath>

#include "awards/ChallengeAwardValueModel.h"
#include "awards/ClaimAwardModel.h"
#include "awards/catalog/AwardsMetaManager.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "awards/records/AwardsCatalogResponseModel.h"
#include "awards/ui/binding/AwardsAdapters.h"
#include "awards/ui/screen/AwardsScreenTemplates.h"
#include "awards/ui/screen/AwardsScreenVc.h"
#include "awards/ui/screen/AwardsWindowContent.h"
#include "awards/ui/screen/AwardsWindowContentInnerTablet.h"
#include "awards/ui/tabs/ManagerListServices.h"
#include "awards/ui/toast/AwardsToastController.h"
#include "awards/ui/viewers/AwardsDragListener.h"
#include "awards/ui/viewers/AwardsTabsViewer.h"
#include "awards/ui/viewers/AwardsTabsViewerInnerTablet.h"
#include "awards/ui/viewers/PagesViewer.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/CanvasGroup.h"
#include "engine/ScrollRect.h"
#include "engine/image/Image.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeVaneAppController.h"
#include "l10n/api/IPlaybackController.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "support/TempFiles.h"
#include "ui/elements/SegmentedControlsV2.h"

namespace Corvane::Awards::UI::Testing {
namespace {

namespace Models = AwardsSystem::RequestsModels;

class NoContent final : public IAwardsContentProvider {
public:
    void RequestContent(CVCS::ContentRequest) override {}
    void InvalidateContent(const std::string&) override {}
};

Models::AwardsCatalogResponseAwardModel Entry(std::uint32_t id, const char* type) {
    Models::AwardsCatalogResponseAwardModel entry;
    entry.res = "awards/a";
    entry.crc = {7};
    entry.meta.award_id = id;
    entry.meta.type = type;
    return entry;
}

// The screen's tree over a manager with an unwatched cup (Challenges) and
// an unwatched trophy (Events); `options` chooses the tabs.
struct Screen : ListsFixture {
    explicit Screen(ActiveOptions options = ActiveOptions::Challenges | ActiveOptions::Events,
                    AwardsManagerSettings settings = {}) {
        Utils::ApplicationUtils::SetPersistentDirectory((Folder.Path() / "persistent").string());
        Net::CNetworkOptions net;
        net.HasInternet = [] { return true; };
        Network = std::make_unique<Net::CNetwork>(7, net);
        Manager.Init({Provider, Json, App, *Network, *Texts.Services.Controller, {}, Ab, AwardsServiceLinks{}, Content},
                     settings);
        Manager.SetOptions(options);
        Models::AwardsCatalogResponseModel catalog;
        catalog.cdn = {"http://cdn.invalid"};
        catalog.content = {Entry(1, "dc"), Entry(2, "liveops")};
        Manager.MetaManager().ApplyAwardsCatalog(catalog);
        Manager.ClaimAward({1, AwardType::Challenge, false, 100, false, std::nullopt});
        Manager.ClaimAward({2, AwardType::Event, false, 100, false, std::nullopt});
        // A cup counts once its month is complete, as new when it was not.
        Manager.SetChallengeAwardValues({1, 29, 30});
        Manager.SetChallengeAwardValues({1, 30, 30});
        AwardsListHooks hooks;
        hooks.PlayClick = [this] { ++Clicks; };
        AwardsScreenServices services;
        services.Manager = &Manager;
        services.Lists = std::make_shared<ManagerListServices>(Manager, std::move(hooks));
        services.IsRightToLeft = [this] { return RightToLeft; };
        Root = AwardsScreenTemplates::BuildScreen(Area->transform(), services);
        Lists = services.Lists;
        Harness.Step();
        Body = Root->GetComponent<AwardsScreenVc>()->Content();
        Body->OnInit(AwardsWindowContentData{&Manager, [this] { ++Backs; }, nullptr});
        Changed = Body->TabChanged().Subscribe([this] { ++TabChanges; });
    }
    ~Screen() { Engine::Object::DestroyImmediate(Root); }

    void Open() {
        Body->ShowLogic();
        Body->OnSubscribe();
        Harness.Step();
    }
    AwardsTabsViewer& Viewer() const { return static_cast<AwardsTabsViewer&>(*Body->_viewer.Get()); }
    PagesViewer& Pager() const { return *Viewer()._pagesViewer.Get(); }

    Tests::TempDirectory Folder;
    Fakes::FakeFolderDataProvider Provider{Folder.Path() / "prefs"};
    Json::LibraryJsonProvider Json;
    Fakes::FakeVaneAppController App;
    Platform::NoAbTests Ab;
    NoContent Content;
    std::unique_ptr<Net::CNetwork> Network;
    AwardsManager Manager;
    std::shared_ptr<IAwardsListServices> Lists;
    Engine::GameObject* Root = nullptr;
    AwardsWindowContent* Body = nullptr;
    Base::Subscription Changed;
    bool RightToLeft = false;
    int Clicks = 0;
    int Backs = 0;
    int TabChanges = 0;
};

TEST(AwardsScreen, OpeningMarksTheCurrentTabWatchedAndTheOtherKeepsItsBadgeUntilSelected) {
    Screen f;
    ASSERT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 1);
    f.Open();
    EXPECT_EQ(f.Body->Tabs(), (std::vector{AwardsTabType::Challenges, AwardsTabType::Events}));
    EXPECT_TRUE(f.Body->_segmentedControlsGO->activeSelf());
    EXPECT_EQ(f.Body->_viewerRT->offsetMax(), (Engine::Vector2{0, -44}));
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 0) << "marked while opening";
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Events), 1);
    const auto* items = f.Body->_segmentedControls->Items();
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->Active().size(), 2u);

    // The selected segment again: a click and nothing else.
    f.Body->OnTabClick(0);
    EXPECT_EQ(f.Clicks, 1);
    EXPECT_EQ(f.TabChanges, 0);
    EXPECT_EQ(f.Body->CurrentIndex(), 0);

    f.Body->OnTabClick(1);
    EXPECT_EQ(f.Clicks, 2);
    EXPECT_EQ(f.TabChanges, 1);
    EXPECT_EQ(f.Body->CurrentIndex(), 1);
    EXPECT_EQ(f.Pager().CurrentIndex(), 1) << "the pager moved with it";
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_TRUE(f.Viewer().Tabs()[1]->IsShowed());
}

TEST(AwardsScreen, WithNoTabTheContentShowsEmptyAndMarksNothing) {
    Screen f(ActiveOptions::None);
    f.Open();
    EXPECT_TRUE(f.Body->Tabs().empty());
    EXPECT_FALSE(f.Body->_segmentedControlsGO->activeSelf());
    EXPECT_TRUE(f.Viewer().Tabs().empty());
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 1);
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Events), 1);
    f.Body->OnTabClick(0);
    EXPECT_EQ(f.TabChanges, 0);
    f.Body->HideLogic();
    f.Body->OnUnsubscribe();
}

TEST(AwardsScreen, ASwipeOfTheListsOwnDirectionChangesThePageAndIsMirroredRightToLeft) {
    struct Case {
        const char* name;
        bool rightToLeft;
        Engine::Vector2 moved; // pointer from its press
        int page;
    };
    const Case cases[] = {
        {"left to the next page", false, {-40, 2}, 1},
        {"under 5 px", false, {-4, 0}, 0},
        {"started vertically", false, {-3, 40}, 0},
        {"right to left: right to the next", true, {40, 0}, 1},
        {"right to left: left stays at the first", true, {-40, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen f;
        f.RightToLeft = c.rightToLeft;
        f.Open();
        AwardsDragListener& listener = *f.Viewer()._dragListener.Get();
        Engine::PointerEventData e;
        e.pressPosition = {200, 300};
        e.position = e.pressPosition + c.moved;
        listener.OnBeginDrag(e);
        listener.OnEndDrag(e);
        EXPECT_EQ(f.Pager().CurrentIndex(), c.page);
        EXPECT_EQ(f.Body->CurrentIndex(), c.page);
        EXPECT_EQ(f.TabChanges, c.page);
        EXPECT_EQ(f.Clicks, c.page) << "a click only when the page changed";
        f.Harness.Step(30);
        EXPECT_EQ(f.Pager()._contentRoot->anchoredPosition().x, -c.page * f.Viewer()._rootRt->rect().width);
    }
}

TEST(AwardsScreen, PastTheLastPageOnlyAnInterruptedMoveSnapsBack) {
    Screen f;
    f.Open();
    AwardsDragListener& listener = *f.Viewer()._dragListener.Get();
    const auto swipe = [&listener](float dx) {
        Engine::PointerEventData e;
        e.pressPosition = {200, 300};
        e.position = {200 + dx, 300};
        listener.OnBeginDrag(e);
        listener.OnEndDrag(e);
    };
    swipe(-40);
    f.Harness.Step(30);
    ASSERT_FALSE(f.Pager().IsMoving());
    swipe(-40);
    EXPECT_FALSE(f.Pager().IsMoving()) << "after a finished move nothing animates";
    EXPECT_EQ(f.Pager().CurrentIndex(), 1);

    swipe(40);
    f.Harness.Step(3);
    ASSERT_TRUE(f.Pager().IsMoving());
    swipe(40);
    EXPECT_TRUE(f.Pager().IsMoving()) << "an interrupted move snaps back to the current page";
    EXPECT_EQ(f.Pager().CurrentIndex(), 0);
}

TEST(AwardsScreen, SwipesOffLeaveOnlyTheSelector) {
    AwardsManagerSettings off;
    off.EnabledSwipes = false;
    Screen f(ActiveOptions::Challenges | ActiveOptions::Events, off);
    f.Open();
    EXPECT_FALSE(f.Viewer()._scrollRect->enabled());
    EXPECT_FALSE(f.Viewer().UseSwipes());
    Engine::PointerEventData e;
    e.pressPosition = {200, 300};
    e.position = {150, 300};
    f.Viewer()._dragListener->OnBeginDrag(e);
    f.Viewer()._dragListener->OnEndDrag(e);
    EXPECT_EQ(f.Body->CurrentIndex(), 0) << "nothing listens to the pager";
    f.Body->OnTabClick(1);
    EXPECT_EQ(f.Body->CurrentIndex(), 1);
}

TEST(AwardsScreen, TheIslandCrossFadesInAThirdOfASecondAndASecondSelectCompletesTheFirst) {
    Screen f;
    Engine::GameObject* pageObject = AwardsScreenTemplates::BuildMePage(f.Area->transform(), {&f.Manager, f.Lists, {}});
    auto* page = pageObject->GetComponent<AwardsWindowContentInnerTablet>();
    page->OnInit(std::any());
    f.Harness.Step();
    page->ShowLogic();
    page->OnSubscribe();
    f.Harness.Step();
    EXPECT_EQ(page->_innerContentRt->sizeDelta().x, -32) << "narrowed in portrait";
    EXPECT_EQ(page->_innerContentBgRt->sizeDelta().x, -32);
    auto& island = static_cast<AwardsTabsViewerInnerTablet&>(*page->_viewer.Get());
    ASSERT_EQ(island.Tabs().size(), 2u);
    Engine::CanvasGroup* cups = island.Tabs()[0]->gameObject()->GetComponent<Engine::CanvasGroup>();
    Engine::CanvasGroup* trophies = island.Tabs()[1]->gameObject()->GetComponent<Engine::CanvasGroup>();
    EXPECT_EQ(cups->alpha(), 1);
    EXPECT_EQ(trophies->alpha(), 0);
    EXPECT_FLOAT_EQ(island._background->rectTransform()->sizeDelta().y, island.IslandHeight(*island.Tabs()[0]));

    page->OnTabClick(1);
    f.Harness.Step(6); // 0.1 s: the old list fades, the new one waits
    EXPECT_LT(cups->alpha(), 1);
    EXPECT_EQ(trophies->alpha(), 0);
    f.Harness.Step(6); // 0.2 s
    EXPECT_GT(trophies->alpha(), 0);
    EXPECT_TRUE(island.IsSwitching());
    page->OnTabClick(0); // mid-way: the first switch ends at once
    EXPECT_EQ(trophies->alpha(), 1) << "the first switch completed";
    f.Harness.Step(20);
    EXPECT_FALSE(island.IsSwitching());
    EXPECT_EQ(cups->alpha(), 1);
    EXPECT_EQ(trophies->alpha(), 0);
    EXPECT_FLOAT_EQ(island._background->rectTransform()->sizeDelta().y, island.IslandHeight(*island.Tabs()[0]));
    page->HideLogic();
    page->OnUnsubscribe();
    Engine::Object::DestroyImmediate(pageObject);
}

TEST(AwardsScreen, ThePictureFailureOfANeighbourBringsTheToastOnlyDuringASwipeAndItLeavesWithTheScreen) {
    Screen f;
    f.Open();
    AwardsToastController& toast = *f.Body->Toast();
    f.Lists->AwardLoadFail().Invoke(AwardType::Event, 2);
    EXPECT_FALSE(toast.IsShown()) << "only the Challenges tab is visible";
    Engine::PointerEventData e;
    e.pressPosition = {200, 300};
    e.position = {180, 300};
    f.Viewer()._dragListener->OnBeginDrag(e); // the Events page comes into view
    f.Lists->AwardLoadFail().Invoke(AwardType::Event, 2);
    EXPECT_TRUE(toast.IsShown());
    EXPECT_TRUE(toast.IsTimerRunning());
    f.Body->BeforeHideWithTransition();
    EXPECT_FALSE(toast.IsShown()) << "it slides away with the closing screen";
    EXPECT_FALSE(toast.IsTimerRunning());
}

class RecordingSounds final : public Tallyrun::Sound::IPlaybackController {
public:
    void PlaySound(std::string_view id, float delay) override { Played.emplace_back(std::string(id), delay); }
    std::vector<std::pair<std::string, float>> Played;
};

TEST(AwardsAdapters, EveryClickPlaysTheButtonSoundOnceAndNoCalendarOpens) {
    auto sounds = std::make_shared<RecordingSounds>();
    AwardsAdapterSounds adapter(sounds);
    adapter.SoundRequest(AwardsSoundPlacements::click);
    adapter.SoundRequest(AwardsSoundPlacements::click);
    EXPECT_EQ(sounds->Played, (std::vector<std::pair<std::string, float>>{{"UIMainButtonsPressed", 0.0f},
                                                                          {"UIMainButtonsPressed", 0.0f}}));
    AwardsAdapterSounds silent(nullptr);
    silent.SoundRequest(AwardsSoundPlacements::click);
    EXPECT_FALSE(AwardsAdapterChallenges{}.OpenCalendar(2024, 2));
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
