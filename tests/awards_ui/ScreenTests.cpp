// The awards screen's content over a real awards manager holding a cup and
// a trophy (both tabs), its catalog and pictures on loopback services; the
// pager, the island viewer, the toast and the game's binding: what the
// player's taps and swipes do.
#include "ListsFixture.h"
#include "awards/ChallengeAwardValueModel.h"
#include "awards/ClaimAwardModel.h"
#include "awards/catalog/AwardsMetaManager.h"
#include "awards/images/AwardImages.h"
#include "awards/images/IAwardsContentProvider.h"
#include "awards/manager/AwardsManager.h"
#include "awards/records/AwardsCatalogResponseModel.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "awards/ui/binding/AwardsAdapters.h"
#include "awards/ui/binding/AwardsWrapper.h"
#include "awards/ui/rows/ChallengeCellView.h"
#include "awards/ui/rows/MessageRowViews.h"
#include "awards/ui/screen/AwardsScreenTemplates.h"
#include "awards/ui/screen/AwardsScreenVc.h"
#include "awards/ui/screen/AwardsWindowContent.h"
#include "awards/ui/screen/AwardsWindowContentInnerTablet.h"
#include "awards/ui/scroller/VaneScrollV2.h"
#include "awards/ui/tabs/ManagerListServices.h"
#include "awards/ui/toast/AwardsToastController.h"
#include "awards/ui/viewers/AwardsDragListener.h"
#include "awards/ui/viewers/AwardsTabsViewer.h"
#include "awards/ui/viewers/AwardsTabsViewerInnerTablet.h"
#include "awards/ui/viewers/PagesViewer.h"
#include "base/Base64.h"
#include "core/data/CrcCalculator.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/CanvasGroup.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "engine/Time.h"
#include "engine/core/RoutineManager.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/Image.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeWebServices.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/RecordingAnalytics.h"
#include "net/CNetwork.h"
#include "platform/api/NoAbTests.h"
#include "session/api/l10n/IPlaybackController.h"
#include "storage/packages/CvrPackageWriter.h"
#include "storage/packages/HashValue.h"
#include "support/GoldenImage.h"
#include "support/TempFiles.h"
#include "ui/elements/SegmentedControlsV2.h"
#include "ui/elements/SegmentedControlsV2Item.h"
#include "ui/elements/ToastController.h"
#include "ui/elements/VaneTransition.h"

#include <chrono>
#include <cmath>
#include <map>
#include <thread>

namespace Corvane::Awards::UI::Testing {
namespace {

namespace Models = AwardsSystem::RequestsModels;

// A picture package as the content host serves it: one pixel.
std::string OnePixelPackage() {
    CVR::CvrPackageWriter writer(false);
    // The resource is keyed by the hash of the same word that ends the picture paths below.
    writer.AddResource(
        CVR::HashValue::Hash("thumbnail"),
        Base::Base64::Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9a"
                             "wAAAABJRU5ErkJggg=="));
    const std::vector<std::uint8_t> bytes = writer.Build();
    // Built from a byte range, not from a C string, so zero bytes inside the package do not cut it
    // short.
    return {bytes.begin(), bytes.end()};
}

// `res` is the picture's path on the content host without its last part: "awards/cup" is requested
// as "/awards/cup/thumbnail". `crc` has to be that of the package served there.
Models::AwardsCatalogResponseAwardModel Entry(std::uint32_t id, const char* type, const char* res,
                                              std::uint32_t crc) {
    Models::AwardsCatalogResponseAwardModel entry;
    entry.res = res;
    entry.crc = {crc};
    entry.meta.award_id = id;
    entry.meta.type = type;
    return entry;
}

std::string Encoded(const Models::AwardsCatalogResponseModel& catalog) {
    const std::vector<std::uint8_t> bytes = AwardsSystem::Requests::Serialize(catalog);
    return {bytes.begin(), bytes.end()};
}

using Reply = Tests::FakeWebServices::Reply;
// The other reply fields keep their defaults; a test that needs a held reply sets the mode on the
// result itself.
Reply Answer(int status, std::string body = {}) {
    Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    return reply;
}

constexpr const char* CatalogPath = "/api/v1/awards";
// These must agree with the `res` values in the catalog that Screen builds, or the request counts
// would look at paths nobody asks for.
constexpr const char* CupPicture = "/awards/cup/thumbnail";
constexpr const char* TrophyPicture = "/awards/trophy/thumbnail";

// Tests fill this with designated initializers, which must follow the declaration order, so moving
// a field can stop a test from compiling. Fields left out keep the defaults here.
struct ScreenSetup {
    ActiveOptions Tabs = ActiveOptions::Challenges | ActiveOptions::Events;
    AwardsManagerSettings Settings = {};
    int Width = 360;
    int Height = 667;
    // The catalog is fetched before the screen opens; else the screen
    // opens without one and its retry row asks.
    bool FetchCatalog = true;
    // The catalog service's answers; none: the catalog above.
    std::vector<Reply> CatalogReplies = {};
    const char* Language = "en";
};

// The screen's tree over a manager with an unwatched cup (Challenges) and
// an unwatched trophy (Events), its catalog and pictures served on
// loopback by the content host and the catalog service.
struct Screen : ListsFixture {
    // The order matters: the routes are in place before the manager can ask for anything, the
    // catalog and the claims come before the tree is built, and the counters are hooked up last.
    // Nothing is shown yet; a test may still change routes, Online or RightToLeft before Open().
    explicit Screen(ScreenSetup setup = {}) : ListsFixture(setup.Width, setup.Height, setup.Language) {
        // A process-wide setting, pointed at this screen's own temporary folder before the manager
        // is initialised.
        Utils::ApplicationUtils::SetPersistentDirectory((Folder.Path() / "persistent").string());
        const std::string package = OnePixelPackage();
        // Taken over the very bytes the routes below serve. Both entries share it because both
        // pictures are the same package.
        const std::uint32_t crc =
            DataManagement::CrcCalculator::GetCrc(std::vector<std::uint8_t>(package.begin(), package.end()));
        Models::AwardsCatalogResponseModel catalog;
        catalog.cdn = {Server.Url("/")};
        catalog.content = {Entry(1, "dc", "awards/cup", crc), Entry(2, "liveops", "awards/trophy", crc)};
        // Only the cup, entry 0, gets a month and a year; the trophy carries neither.
        catalog.content[0].meta.uiParams.Add("dc_month", "3");
        catalog.content[0].meta.uiParams.Add("dc_year", "2026");
        Server.Route("POST", CatalogPath,
                     setup.CatalogReplies.empty() ? std::vector{Answer(200, Encoded(catalog))}
                                                  : setup.CatalogReplies);
        Server.Route(CupPicture, {Answer(200, package)});
        Server.Route(TrophyPicture, {Answer(200, package)});

        Net::CNetworkOptions net;
        // Read at each call, so a test can go offline after the constructor has fetched the
        // catalog.
        net.HasInternet = [this] { return Online; };
        // Five retries with no wait between them, so a failing request reaches its final failure
        // quickly.
        net.RetryBackoffSeconds = {0, 0, 0, 0, 0};
        net.DeadlineSeconds = 0;
        Network = std::make_shared<Net::CNetwork>(7, net);
        Content = std::make_unique<CvcsAwardsContentProvider>(App, Network);
        // What is passed here by reference is declared before Manager or in the base, so it
        // outlives the manager when the members are destroyed in reverse.
        Manager.Init({Provider,
                      Json,
                      *App,
                      *Network,
                      *Texts.Services.Controller,
                      {},
                      Ab,
                      AwardsServiceLinks::FromBases("", Server.Url("/")),
                      *Content,
                      *Corvane::Utils::RoutineManager::Instance()},
                     setup.Settings);
        Manager.SetOptions(setup.Tabs);
        if (setup.FetchCatalog) {
            Manager.UpdateAwardsCatalog();
            // The reply travels over a real socket, so frames run until it has been taken in. A
            // failure is recorded here, but the constructor carries on.
            EXPECT_TRUE(StepUntil([this] { return Manager.IsCatalogDownloaded(); }));
        }
        // Award ids 1 and 2 are those of the catalog entries above; each claim leaves one
        // unwatched award in its tab.
        Manager.ClaimAward({1, AwardType::Challenge, false, 100, false, std::nullopt});
        Manager.ClaimAward({2, AwardType::Event, false, 100, false, std::nullopt});
        // A cup counts once its month is complete, as new when it was not.
        Manager.SetChallengeAwardValues({1, 29, 30});
        Manager.SetChallengeAwardValues({1, 30, 30});
        // The hooks capture this Screen: clicks are counted, pictures come from NamedSprite, and
        // calendar requests go to the Calendar member, which has no opener unless a test sets one.
        AwardsListHooks hooks;
        hooks.PlayClick = [this] { ++Clicks; };
        hooks.LoadSprite = [this](const std::string& name, Engine::Vector4) { return NamedSprite(name); };
        hooks.OpenCalendar = [this](std::int32_t year, std::int32_t month) {
            return Calendar.OpenCalendar(year, month);
        };
        AwardsScreenServices services;
        services.Manager = &Manager;
        services.Lists = std::make_shared<ManagerListServices>(Manager, std::move(hooks));
        // Looks at the member when called, so setting RightToLeft after construction still has an
        // effect.
        services.IsRightToLeft = [this] { return RightToLeft; };
        Root = AwardsScreenTemplates::BuildScreen(Area->transform(), services);
        // Kept so that tests can raise AwardLoadFail on the same services object the screen
        // listens to.
        Lists = services.Lists;
        Harness.Step();
        Body = Root->GetComponent<AwardsScreenVc>()->Content();
        Body->OnInit(AwardsWindowContentData{&Manager, [this] { ++Backs; }, nullptr});
        // Subscribed after OnInit, so a change raised during initialisation would not be counted
        // and TabChanges starts at zero.
        Changed = Body->TabChanged().Subscribe([this] { ++TabChanges; });
    }
    // The tree goes first, while the manager and services it uses still exist; the base destructor
    // would come too late, since it runs after these members are gone. Settle then lets requests
    // in flight finish before the network and server are destroyed.
    ~Screen() {
        Engine::Object::DestroyImmediate(Root);
        Settle();
    }

    // Frames of 1/60 s until `done` holds, while real sockets work; false
    // when it never did within 20 s of wall time.
    bool StepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Harness.Step();
            std::this_thread::yield();
        }
        return true;
    }
    // Counts both running and queued requests. With nothing asked for yet it returns true at once,
    // so it must come after whatever starts the requests.
    bool Settle() {
        return StepUntil(
            [this] { return Network->RequestsInProcessNow() == 0 && Network->WaitingCount() == 0; });
    }
    // Shown, subscribed, and every picture asked for has come or failed.
    void Open() {
        // Showing comes before subscribing, and a frame passes before the wait so that requests
        // have begun. The last frame lets the views take in what arrived. It can be called again
        // after Close().
        Body->ShowLogic();
        Body->OnSubscribe();
        Harness.Step();
        EXPECT_TRUE(Settle());
        Harness.Step();
    }
    void Close() {
        Body->HideLogic();
        Body->OnUnsubscribe();
    }
    // An unchecked cast that holds for the tree BuildScreen makes; the Me page has a different
    // viewer and its own accessor.
    AwardsTabsViewer& Viewer() const { return static_cast<AwardsTabsViewer&>(*Body->_viewer.Get()); }
    PagesViewer& Pager() const { return *Viewer()._pagesViewer.Get(); }
    // A segment's badge as it reads; empty when it shows none.
    std::string Badge(int index) const {
        // An index beyond the active segments throws from at(), which fails the test. A missing
        // badge and an inactive one both read as empty.
        const auto& items = Body->_segmentedControls->Items()->Active();
        const UiElements::SegmentedControlsV2Badge* badge =
            items.at(static_cast<std::size_t>(index))->Badge();
        return badge && badge->gameObject()->activeSelf() ? badge->_text->text() : std::string();
    }
    // The pointer pressed at (200, 300) and let go `moved` from there.
    void Swipe(Engine::Vector2 moved) const {
        // One event serves both calls, so the listener sees the full displacement already at the
        // start: {-40, 2} gives a position of (160, 302) for begin and end. No frame runs in
        // between, which leaves a resulting animation still running for the caller to check.
        AwardsDragListener& listener = *Viewer()._dragListener.Get();
        Engine::PointerEventData e;
        e.pressPosition = {200, 300};
        e.position = e.pressPosition + moved;
        listener.OnBeginDrag(e);
        listener.OnEndDrag(e);
    }

    // Declaration order is also lifetime order: the server and folder come first and so go last,
    // after the network and manager that use them. Provider needs Folder to build its path.
    Tests::FakeWebServices Server;
    Tests::TempDirectory Folder;
    Fakes::ScopedRecordingAnalytics Analytics;
    Fakes::FakeFolderDataProvider Provider{Folder.Path() / "prefs"};
    Json::LibraryJsonProvider Json;
    std::shared_ptr<Fakes::FakeVaneAppController> App = std::make_shared<Fakes::FakeVaneAppController>();
    Platform::NoAbTests Ab;
    AwardsAdapterChallenges Calendar;
    bool Online = true;
    std::shared_ptr<Net::CNetwork> Network;
    std::unique_ptr<CvcsAwardsContentProvider> Content;
    AwardsManager Manager;
    std::shared_ptr<IAwardsListServices> Lists;
    Engine::GameObject* Root = nullptr;
    AwardsWindowContent* Body = nullptr;
    Base::Subscription Changed;
    bool RightToLeft = false;
    int Clicks = 0;
    int Backs = 0;
    int TabChanges = 0;
    // One stand-in picture per shipped name, so a test can tell them apart.
    std::map<std::string, std::shared_ptr<Engine::Sprite>> Sprites;
    std::shared_ptr<Engine::Sprite> NamedSprite(const std::string& name) {
        // The lookup inserts an empty entry for a new name, which is filled once. Later calls
        // return the same sprite, so tests can compare pointers to see which picture is shown.
        auto& sprite = Sprites[name];
        if (!sprite) {
            sprite = Engine::Sprite::Create(
                Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false), {0, 0, 4, 4});
        }
        return sprite;
    }
};

TEST(AwardsScreen, OpeningMarksTheCurrentTabWatchedAndTheOtherKeepsItsBadgeUntilSelected) {
    Screen f;
    ASSERT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 1);
    f.Open();
    EXPECT_EQ(f.Body->Tabs(), (std::vector{AwardsTabType::Challenges, AwardsTabType::Events}));
    EXPECT_TRUE(f.Body->_segmentedControlsGO->activeSelf());
    // The viewer's top edge is lowered by 44 to make room for the segment selector, which shows
    // because there are two tabs.
    EXPECT_EQ(f.Body->_viewerRT->offsetMax(), (Engine::Vector2{0, -44}));
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 0) << "marked while opening";
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Events), 1);
    ASSERT_EQ(f.Body->_segmentedControls->Items()->Active().size(), 2u);
    EXPECT_EQ(f.Badge(0), "") << "the current tab's badge is gone";
    EXPECT_EQ(f.Badge(1), "1");
    EXPECT_EQ(f.Server.RequestCount(CupPicture), 1u) << "the cup's picture came from the content host";
    EXPECT_EQ(f.Server.RequestCount(TrophyPicture), 0u) << "the Events list is not shown yet";

    // The selected segment again: a click and nothing else.
    f.Body->OnTabClick(0);
    EXPECT_EQ(f.Clicks, 1);
    EXPECT_EQ(f.TabChanges, 0);
    EXPECT_EQ(f.Body->CurrentIndex(), 0);
    EXPECT_EQ(f.Badge(1), "1");

    // Another segment brings one click and one change event, and the selector, pager and watched
    // state all follow without a frame being stepped.
    f.Body->OnTabClick(1);
    EXPECT_EQ(f.Clicks, 2);
    EXPECT_EQ(f.TabChanges, 1);
    EXPECT_EQ(f.Body->CurrentIndex(), 1);
    EXPECT_EQ(f.Pager().CurrentIndex(), 1) << "the pager moved with it";
    EXPECT_TRUE(f.Body->_segmentedControls->Items()->Active()[1]->IsSelected());
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Events), 0);
    EXPECT_EQ(f.Badge(0), "");
    EXPECT_EQ(f.Badge(1), "") << "refreshed once the tab was marked";
    EXPECT_TRUE(f.Viewer().Tabs()[1]->IsShowed());

    // The toast now waits for the Events tab's pictures only.
    AwardsToastController& toast = *f.Body->Toast();
    // Raised by hand, without a request, to test the filter alone: award 1 belongs to the tab just
    // left and is ignored, award 2 to the visible one.
    f.Lists->AwardLoadFail().Invoke(AwardType::Challenge, 1);
    EXPECT_FALSE(toast.IsShown());
    f.Lists->AwardLoadFail().Invoke(AwardType::Event, 2);
    EXPECT_TRUE(toast.IsShown());
    f.Close();
}

TEST(AwardsScreen, WithNoTabTheContentShowsEmptyAndMarksNothing) {
    // With no tab option set, both awards are still claimed in the manager, so the counts below
    // can show that opening marked neither.
    Screen f({.Tabs = ActiveOptions::None});
    f.Open();
    EXPECT_TRUE(f.Body->Tabs().empty());
    EXPECT_FALSE(f.Body->_segmentedControlsGO->activeSelf());
    EXPECT_TRUE(f.Viewer().Tabs().empty());
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Challenges), 1);
    EXPECT_EQ(f.Manager.GetUnwatchedCountByTab(AwardsTabType::Events), 1);
    // Index 0 does not exist here; the click must be ignored and raise no change event.
    f.Body->OnTabClick(0);
    EXPECT_EQ(f.TabChanges, 0);
    f.Close();
}

TEST(AwardsScreen, ASwipeOfTheListsOwnDirectionChangesThePageAndIsMirroredRightToLeft) {
    struct Case {
        const char* name;
        bool rightToLeft;
        Engine::Vector2 moved; // pointer from its press
        int page;
        bool returns; // animated back to the page it stays on
    };
    // The direction of the drag decides, after a minimum length: 40 px sideways turns the page, 4
    // px does not, and {-3, 40} is mostly vertical. The expected page, 0 or 1, also serves below
    // as the expected number of clicks and tab changes.
    const Case cases[] = {
        {"left to the next page", false, {-40, 2}, 1, false},
        {"under 5 px", false, {-4, 0}, 0, true},
        {"started vertically", false, {-3, 40}, 0, true},
        {"right to left: right to the next", true, {40, 0}, 1, false},
        {"right to left: left, before the first page", true, {-40, 0}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new screen for each case, so the counters start from zero and no page is left over
        // from the case before.
        Screen f;
        f.RightToLeft = c.rightToLeft;
        f.Open();
        f.Swipe(c.moved);
        EXPECT_EQ(f.Pager().CurrentIndex(), c.page);
        EXPECT_EQ(f.Body->CurrentIndex(), c.page);
        EXPECT_EQ(f.TabChanges, c.page);
        EXPECT_EQ(f.Clicks, c.page) << "a click only when the page changed";
        EXPECT_EQ(f.Badge(1), c.page == 1 ? "" : "1");
        if (c.returns) {
            EXPECT_TRUE(f.Pager().IsMoving()) << "animated back to its page";
        }
        // Half a second of frames, enough for either the page change or the return to finish.
        f.Harness.Step(30);
        EXPECT_FALSE(f.Pager().IsMoving());
        // Page 0 rests at x 0 and page 1 one viewer width to the left. The expected position is
        // the same in both reading directions.
        EXPECT_EQ(f.Pager()._contentRoot->anchoredPosition().x, -c.page * f.Viewer()._rootRt->rect().width);
        f.Close();
    }
}

TEST(AwardsScreen, PastTheLastPageOnlyAnInterruptedMoveSnapsBack) {
    Screen f;
    f.Open();
    f.Swipe({-40, 0});
    // The first move has to be finished, as the assertion confirms, or the next swipe would count
    // as interrupting it.
    f.Harness.Step(30);
    ASSERT_FALSE(f.Pager().IsMoving());
    f.Swipe({-40, 0});
    EXPECT_FALSE(f.Pager().IsMoving()) << "after a finished move nothing animates";
    EXPECT_EQ(f.Pager().CurrentIndex(), 1);
    EXPECT_EQ(f.TabChanges, 1);

    // Back towards the first page, and while that move runs a swipe
    // forwards: it interrupted the move, so it snaps back to the page.
    f.Swipe({40, 0});
    // Three frames are 0.05 s, short enough to leave the move running for the next swipe.
    f.Harness.Step(3);
    ASSERT_TRUE(f.Pager().IsMoving());
    // The same rightward drag again has no page to go to, since the index is already 0. It stays
    // there, and the content comes to rest at x 0.
    f.Swipe({40, 0});
    EXPECT_TRUE(f.Pager().IsMoving()) << "an interrupted move snaps back to the current page";
    EXPECT_EQ(f.Pager().CurrentIndex(), 0);
    f.Harness.Step(30);
    EXPECT_EQ(f.Pager()._contentRoot->anchoredPosition().x, 0);
    f.Close();
}

TEST(AwardsScreen, SwipesOffBySettingOrTemplateLeaveOnlyTheSelector) {
    // Swipes need both the module setting and the viewer's own flag. Each pass turns one off and
    // leaves the other on.
    for (const bool bySetting : {true, false}) {
        SCOPED_TRACE(bySetting ? "the module setting" : "the template flag");
        AwardsManagerSettings settings;
        settings.EnabledSwipes = !bySetting;
        Screen f({.Settings = settings});
        if (!bySetting) {
            // Set on the built viewer before it opens; by the time Open() returns the scroll rect
            // must already be disabled.
            f.Viewer()._isSwipesEnabled = false;
        }
        f.Open();
        EXPECT_FALSE(f.Viewer()._scrollRect->enabled());
        EXPECT_FALSE(f.Viewer().UseSwipes());
        f.Swipe({-50, 0});
        f.Harness.Step(30);
        EXPECT_EQ(f.Body->CurrentIndex(), 0) << "nothing listens to the pager";
        EXPECT_EQ(f.Pager().CurrentIndex(), 0);
        EXPECT_EQ(f.Clicks, 0);
        // The selector does not depend on swipes, so a tap still changes the tab.
        f.Body->OnTabClick(1);
        EXPECT_EQ(f.Body->CurrentIndex(), 1);
        EXPECT_EQ(f.TabChanges, 1);
        f.Close();
    }
}

// The Me screen's awards page over the screen's manager and services.
struct MePage {
    // Built under the same area and sharing the screen's manager and list services, while the
    // screen's own content stays unopened in these tests. The empty std::any means that the page
    // is initialised without data.
    explicit MePage(Screen& f) : F(f) {
        Object = AwardsScreenTemplates::BuildMePage(f.Area->transform(), {&f.Manager, f.Lists, {}});
        Page = Object->GetComponent<AwardsWindowContentInnerTablet>();
        Page->OnInit(std::any());
        f.Harness.Step();
    }
    // Hides, unsubscribes and destroys the page, so tests need no closing call. It must run before
    // the Screen goes, which holds when the page is declared after it.
    ~MePage() {
        Page->HideLogic();
        Page->OnUnsubscribe();
        Engine::Object::DestroyImmediate(Object);
    }
    // The same sequence as Screen::Open, with the screen's harness and network doing the waiting.
    void Open() {
        Page->ShowLogic();
        Page->OnSubscribe();
        F.Harness.Step();
        EXPECT_TRUE(F.Settle());
        F.Harness.Step();
    }
    AwardsTabsViewerInnerTablet& Island() const {
        return static_cast<AwardsTabsViewerInnerTablet&>(*Page->_viewer.Get());
    }
    // Each list has its own canvas group, whose alpha and input flag the cross-fade drives.
    Engine::CanvasGroup* Group(int tab) const {
        return Island()
            .Tabs()
            .at(static_cast<std::size_t>(tab))
            ->gameObject()
            ->GetComponent<Engine::CanvasGroup>();
    }
    float CardHeight() const { return Island()._background->rectTransform()->sizeDelta().y; }
    // Content height less the scrolled part and the 24 of bottom space,
    // plus the selector's 44.
    float ExpectedCard(int tab) const {
        // With a content height of 500 scrolled by 100, the card should be 500 - 100 - 24 + 44 =
        // 420 high.
        const VaneScrollV2* list = Island().Tabs().at(static_cast<std::size_t>(tab))->Scroller();
        return list->GetContentHeight() - list->ScrollOffset() - 24 + 44;
    }

    // Held by reference, so the Screen has to outlive this page.
    Screen& F;
    Engine::GameObject* Object = nullptr;
    AwardsWindowContentInnerTablet* Page = nullptr;
};

TEST(AwardsScreen, TheIslandsInnerAreaIsNarrowedByItsOrientationAndARotationRebuildsTwoFramesLater) {
    Screen f({.Width = 1024, .Height = 768});
    MePage me(f);
    me.Open();
    EXPECT_EQ(me.Page->_innerContentRt->sizeDelta().x, -112) << "narrowed in landscape";
    EXPECT_EQ(me.Page->_innerContentBgRt->sizeDelta().x, -112);
    AwardsTabsViewerInnerTablet& island = me.Island();
    ASSERT_EQ(island.Tabs().size(), 2u);
    EXPECT_TRUE(island.Tabs()[0]->Layout().IsLandscape);
    EXPECT_FLOAT_EQ(me.CardHeight(), me.ExpectedCard(0));

    // The window changes first and the page is told afterwards, so that it reads the new size. The
    // widths change within that call; the list layouts wait.
    f.Harness.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(768, 1024, 160));
    me.Page->OnOrientationChanged();
    EXPECT_EQ(me.Page->_innerContentRt->sizeDelta().x, -32) << "narrowed in portrait at once";
    EXPECT_EQ(me.Page->_innerContentBgRt->sizeDelta().x, -32);
    f.Harness.Step();
    EXPECT_TRUE(island.Tabs()[0]->Layout().IsLandscape) << "one frame later the list is as it was";
    f.Harness.Step();
    EXPECT_FALSE(island.Tabs()[0]->Layout().IsLandscape) << "two frames later the shown list is rebuilt";
    // The hidden list keeps its landscape layout, so a shown tab's layout says nothing about the
    // others.
    EXPECT_TRUE(island.Tabs()[1]->Layout().IsLandscape) << "a list not shown is left";
    EXPECT_FLOAT_EQ(me.CardHeight(), me.ExpectedCard(0));
}

// At 1/60 s a frame the switch lasts 18 frames: the old list fades out over the first 9, the new
// one fades in over the rest, and the card's height eases across the whole of it. Input moves to
// the new list at once, whatever the alphas are.
TEST(AwardsScreen, TheIslandCrossFadesInAThirdOfASecondAndASecondSelectCompletesTheFirst) {
    Screen f({.Width = 1024, .Height = 768});
    MePage me(f);
    me.Open();
    AwardsTabsViewerInnerTablet& island = me.Island();
    ASSERT_EQ(island.Tabs().size(), 2u);
    Engine::CanvasGroup* cups = me.Group(0);
    Engine::CanvasGroup* trophies = me.Group(1);
    EXPECT_EQ(cups->alpha(), 1);
    EXPECT_EQ(trophies->alpha(), 0);
    EXPECT_FALSE(trophies->interactable());
    // Kept as the start of the height animation; `to` below is its end, read after the new list
    // has had a frame to lay out its rows.
    const float from = me.CardHeight();
    EXPECT_FLOAT_EQ(from, me.ExpectedCard(0));

    me.Page->OnTabClick(1);
    ASSERT_TRUE(island.Tabs()[1]->IsShowed());
    f.Harness.Step(); // the new list's rows are laid out
    const float to = me.ExpectedCard(1);
    // Stops the test if the heights are equal, since the easing check below would then compare
    // zero with zero.
    ASSERT_NE(to, from) << "the lists differ in height";
    EXPECT_FALSE(cups->interactable()) << "the old list stops taking input at once";
    EXPECT_TRUE(trophies->interactable());
    // Six frames since the tap, a third of the switch.
    f.Harness.Step(5); // 0.1 s: the old list fades, the new one waits
    EXPECT_LT(cups->alpha(), 1);
    EXPECT_GT(cups->alpha(), 0);
    EXPECT_EQ(trophies->alpha(), 0);
    // In-out cubic: a third of the way in time is well under a third of the size.
    EXPECT_LT(std::abs(me.CardHeight() - from), std::abs(to - from) / 3);
    f.Harness.Step(3); // 0.15 s: the old list has gone
    // A tolerance is used because the fade ends right around this frame and its time is a sum of
    // float steps.
    EXPECT_NEAR(cups->alpha(), 0, 1e-3);
    f.Harness.Step(4); // 0.2 s
    EXPECT_GT(trophies->alpha(), 0);
    EXPECT_LT(trophies->alpha(), 1);
    EXPECT_TRUE(island.IsSwitching());

    me.Page->OnTabClick(0); // mid-way: the first switch ends at once
    EXPECT_EQ(trophies->interactable(), false);
    f.Harness.Step();
    EXPECT_LT(trophies->alpha(), 1) << "the first switch completed at 1 and the second fades it out";
    // With the frame above that makes 21, past the 18 the second switch needs, so the cups are
    // back at full alpha and the card at their height.
    f.Harness.Step(20);
    EXPECT_FALSE(island.IsSwitching());
    EXPECT_EQ(cups->alpha(), 1);
    EXPECT_EQ(trophies->alpha(), 0);
    EXPECT_FLOAT_EQ(me.CardHeight(), me.ExpectedCard(0));

    // The whole switch takes 0.3 s of real time.
    me.Page->OnTabClick(1);
    // 17 frames are about 0.283 s, just short of the end; two more make 19, about 0.317 s, just
    // past it. The pair fixes the duration from both sides.
    f.Harness.Step(17);
    EXPECT_TRUE(island.IsSwitching());
    f.Harness.Step(2);
    EXPECT_FALSE(island.IsSwitching());
    EXPECT_EQ(trophies->alpha(), 1);
    EXPECT_FLOAT_EQ(me.CardHeight(), me.ExpectedCard(1));
}

// The screen's toast over pictures that fail on the content host.
TEST(AwardsScreen, APictureFailureOfAVisibleTabBringsOneToastThatSaysWhatTheNetworkIs) {
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online ? "online" : "offline");
        Screen f;
        // Replaces the routes set by the constructor. That works because pictures are asked for
        // when a tab is shown, not when the screen is built.
        f.Server.Route(CupPicture, {Answer(404)});
        f.Server.Route(TrophyPicture, {Answer(404)});
        // Switched after construction, since the catalog had to be fetched while online.
        f.Online = online;
        f.Open();
        AwardsToastController& toast = *f.Body->Toast();
        ASSERT_TRUE(toast.IsShown()) << "the cup's picture failed";
        const auto* component = f.Body->_toastController.Get();
        EXPECT_TRUE(component->gameObject()->activeSelf());
        EXPECT_EQ(component->_title->text(), online ? "Weak connection" : "You're offline");
        // Compares sprite pointers: NamedSprite returns the object the screen was given for that
        // name, so a wrong icon shows up as a different pointer.
        EXPECT_EQ(component->_iconOffline->sprite(),
                  f.NamedSprite(online ? "toast/weak_network" : "toast/no_network").get());
        EXPECT_EQ(component->_iconClose->sprite(), f.NamedSprite("toast/close").get());
        const auto shows = f.Analytics->EventsNamed("awards_toast_show");
        // The test stops here unless there is exactly one event, because the lines below index
        // into it.
        ASSERT_EQ(shows.size(), 1u);
        ASSERT_FALSE(shows[0].Params.empty());
        EXPECT_EQ(shows[0].Params[0],
                  (std::pair<std::string, std::string>{"type", online ? "error" : "offline"}));
        // The Events tab's picture fails too: still one toast.
        f.Body->OnTabClick(1);
        EXPECT_TRUE(f.Settle());
        EXPECT_EQ(f.Analytics->EventsNamed("awards_toast_show").size(), 1u);
        f.Close();
    }
}

// In Arabic the windows manager mirrors the whole screen; the toast's texts,
// set in code, turn back so that they read right to left, from the right.
TEST(AwardsScreen, InArabicTheToastsTextsTurnBackInTheMirroredScreen) {
    Screen f({.Height = 200, .Language = "ar"});
    // Stands in for the windows manager, which is not part of this test, by mirroring the root by
    // hand.
    f.Root->transform()->SetLocalScale({-1, 1, 1});
    f.Server.Route(CupPicture, {Answer(404)});
    f.Online = false;
    f.Open();
    ASSERT_TRUE(f.Body->Toast()->IsShown());
    f.Harness.Step();
    const auto* component = f.Body->_toastController.Get();
    for (const Engine::TextComponent* text : {component->_title.Get(), component->_description.Get()}) {
        SCOPED_TRACE(text->gameObject()->name());
        EXPECT_FALSE(text->text().empty());
        // lossyScale multiplies the scales of all parents: the root's -1 has to be met by another
        // -1 further down to come out positive. A text that was not turned back would read -1 here
        // and appear mirrored.
        EXPECT_GT(text->transform()->lossyScale().x, 0) << "turned back inside the mirrored screen";
        EXPECT_EQ(text->alignment(), Engine::TextAlignmentOptions::TopRight) << "from the reading side";
    }
    f.Harness.Step(30);
    Corvane::Testing::ExpectMatchesGolden(f.Harness.target(), "awards_toast_ar.png", 8, 200);
    f.Close();
}

TEST(AwardsScreen, APictureThatFailedBeforeTheContentSubscribedBringsTheToastAtTheSubscription) {
    Screen f;
    f.Server.Route(CupPicture, {Answer(404)});
    // Open() is split up here so that the picture fails while nothing is subscribed. The failure
    // has to be remembered, since the event itself has already passed.
    f.Body->ShowLogic();
    ASSERT_TRUE(f.Settle());
    f.Harness.Step();
    ASSERT_EQ(f.Server.RequestCount(CupPicture), 1u);
    AwardsToastController& toast = *f.Body->Toast();
    EXPECT_FALSE(toast.IsShown()) << "not subscribed yet";
    // No frame runs before the next check, so the toast must come from within the subscription
    // call.
    f.Body->OnSubscribe();
    EXPECT_TRUE(toast.IsShown());
    EXPECT_EQ(f.Analytics->EventsNamed("awards_toast_show").size(), 1u);
    f.Close();
}

TEST(AwardsScreen, ThePictureFailureOfANeighbourBringsTheToastOnlyDuringASwipe) {
    Screen f;
    f.Server.Route(TrophyPicture, {Answer(404)});
    f.Open();
    AwardsToastController& toast = *f.Body->Toast();
    // The failure is raised by hand for a tab that is not visible; the zero request count below
    // confirms that the picture itself was never asked for.
    f.Lists->AwardLoadFail().Invoke(AwardType::Event, 2);
    EXPECT_FALSE(toast.IsShown()) << "only the Challenges tab is visible";
    EXPECT_EQ(f.Server.RequestCount(TrophyPicture), 0u);
    Engine::PointerEventData e;
    e.pressPosition = {200, 300};
    // A 20 px drag to the left, begun and not yet released, is enough to show the neighbouring
    // page and so start its picture request.
    e.position = {180, 300};
    f.Viewer()._dragListener->OnBeginDrag(e); // the Events page comes into view
    EXPECT_TRUE(f.Viewer().Tabs()[1]->IsShowed());
    // Waits for the real 404 to arrive while the drag is still open, which is the state under
    // test.
    ASSERT_TRUE(f.StepUntil([&toast] { return toast.IsShown(); })) << "its picture failed on the host";
    EXPECT_EQ(f.Server.RequestCount(TrophyPicture), 1u);
    f.Viewer()._dragListener->OnEndDrag(e);
    f.Close();
}

TEST(AwardsScreen, TheToastHidesAfterFiveRealSecondsOrATapAndLeavesWithTheClosingScreen) {
    Screen f;
    f.Server.Route(CupPicture, {Answer(404)});
    // Stops scaled time, so a toast timer that ran on it would never end. The scale is global and
    // is set back to 1 below.
    Engine::Time::SetTimeScale(0);
    f.Open();
    AwardsToastController& toast = *f.Body->Toast();
    ASSERT_TRUE(toast.IsShown());
    // 270 frames are 4.5 s; the 40 further on bring it to 310, about 5.17 s, past the five-second
    // limit.
    f.Harness.Step(60 * 5 - 30);
    EXPECT_TRUE(toast.IsShown()) << "the game's time stands still, the toast's does not";
    f.Harness.Step(40);
    EXPECT_FALSE(toast.IsShown());
    Engine::Time::SetTimeScale(1);
    f.Close();

    // The next showing: a tap on its close button hides it, with the click.
    f.Open();
    ASSERT_TRUE(toast.IsShown());
    const int clicks = f.Clicks;
    // Pressed by its path in the tree, so renaming an object along it breaks this line.
    ASSERT_TRUE(f.Harness.Press("Canvas/Area/AwardsScreen/Content/Toast/Close"));
    EXPECT_FALSE(toast.IsShown());
    EXPECT_FALSE(toast.IsTimerRunning());
    EXPECT_EQ(f.Clicks, clicks + 1);
    f.Close();

    // Again, and the screen closes while it shows: it slides away with the
    // screen and its timer never fires.
    f.Open();
    ASSERT_TRUE(toast.IsShown());
    // Shown state and timer end at once, while the object stays active for as long as it slides.
    f.Root->GetComponent<AwardsScreenVc>()->OnDone();
    EXPECT_FALSE(toast.IsShown());
    EXPECT_FALSE(toast.IsTimerRunning());
    const auto* component = f.Body->_toastController.Get();
    f.Harness.Step(2);
    EXPECT_TRUE(component->gameObject()->activeSelf()) << "sliding, not snapped away";
    // Six seconds exceed the toast's five, so a timer that had survived would have fired by now.
    f.Harness.Step(60 * 6);
    EXPECT_FALSE(component->gameObject()->activeSelf());
    // One event for each of the three showings; hiding adds none.
    EXPECT_EQ(f.Analytics->EventsNamed("awards_toast_show").size(), 3u);
    f.Close();
}

TEST(AwardsScreen, AGarbledCatalogReplyLeavesTheRetryRowInErrorAndBringsNoToast) {
    // The reply has status 200, so the request itself succeeds and the failure comes from reading
    // its body. With the fetch left out, the row's own request is the first one the service sees.
    Screen f({.Tabs = ActiveOptions::Events,
              .FetchCatalog = false,
              .CatalogReplies = {Answer(200, "\x07garbage, not a catalog")}});
    f.Open();
    EXPECT_EQ(f.Server.RequestCount(CatalogPath), 1u) << "the row asked as it showed";
    EXPECT_FALSE(f.Manager.IsCatalogDownloaded());
    // Events is the only tab, hence index 0. The cast gives null if the first row is of another
    // kind, which the assertion catches before the state is read.
    const auto* row = dynamic_cast<const RetryRowView*>(f.Viewer().Tabs().at(0)->Scroller()->LiveRow(0));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->State(), RetryRowState::Error);
    EXPECT_FALSE(f.Body->Toast()->IsShown()) << "only picture failures bring the toast";
    EXPECT_TRUE(f.Analytics->EventsNamed("awards_toast_show").empty());
    f.Close();
}

TEST(AwardsScreen, APictureAnsweredAfterTheScreenClosedIsReleased) {
    Screen f;
    Reply held = Answer(200, OnePixelPackage());
    held.mode = Tests::FakeWebServices::Mode::Silent;
    f.Server.Route(CupPicture, {held});
    // Open() is not used, because it waits for the network to fall quiet and this reply is held
    // back. The request only has to reach the server before the screen closes.
    f.Body->ShowLogic();
    f.Body->OnSubscribe();
    ASSERT_TRUE(f.StepUntil([&f] { return f.Server.RequestCount(CupPicture) == 1; }));
    f.Close();
    // Routed anew before the release, so a request made from here on gets an ordinary answer.
    f.Server.Route(CupPicture, {Answer(200, OnePixelPackage())});
    f.Server.Release();
    ASSERT_TRUE(f.Settle());
    f.Harness.Step();

    std::shared_ptr<Engine::Sprite> sprite;
    // The test takes the sprite itself to be able to ask for its use count. One use is its own, so
    // a second would mean that the closed screen still holds the picture.
    f.Manager.Images().ProvideSprite(
        1, AwardResourceType::Thumbnail, [&sprite](const auto& s) { sprite = s; },
        [] { ADD_FAILURE() << "the picture is there"; });
    ASSERT_TRUE(f.StepUntil([&sprite] { return sprite != nullptr; }));
    EXPECT_EQ(f.Manager.Images().UseCount(sprite), 1) << "nobody else holds the late picture";
    // Gives back the test's own use.
    f.Manager.Images().ReleaseSprite(sprite);
}

TEST(AwardsScreen, WithNoCalendarACupTapSendsNothingAndPlaysNothing) {
    Screen f;
    f.Open();
    // One claimed cup makes one cell; the fetched picture must be set before the tap means
    // anything.
    const auto cells = f.Root->GetComponentsInChildren<ChallengeCellView>();
    ASSERT_EQ(cells.size(), 1u);
    ASSERT_TRUE(f.StepUntil([&cells] { return cells[0]->IsSpriteSet(); }))
        << "a cup with its picture answers taps";
    // The press has to find its target, or the zero clicks below would prove nothing.
    ASSERT_TRUE(f.Harness.Press(
        "Canvas/Area/AwardsScreen/Content/Viewer/Pages/Challenges/List/Content/awards_cup_row(Clone)/Cells/"
        "awards_cup_cell(Clone)"));
    EXPECT_EQ(f.Clicks, 0);
    EXPECT_TRUE(f.Analytics->EventsNamed("g_awards_action").empty());
    f.Close();
}

// Keeps each sound id with its delay, in order, so that a test can check both what was played and
// how often.
class RecordingSounds final : public Tallyrun::Sound::IPlaybackController {
public:
    void PlaySound(std::string_view id, float delay) override { Played.emplace_back(std::string(id), delay); }
    std::vector<std::pair<std::string, float>> Played;
};

TEST(AwardsAdapters, EveryClickPlaysTheButtonSoundOnceAndNoCalendarOpens) {
    auto sounds = std::make_shared<RecordingSounds>();
    AwardsAdapterSounds adapter(sounds);
    adapter.SoundRequest(AwardsSoundPlacements::click);
    EXPECT_EQ(sounds->Played, (std::vector<std::pair<std::string, float>>{{"UIMainButtonsPressed", 0.0f}}));
    adapter.SoundRequest(AwardsSoundPlacements::click);
    EXPECT_EQ(sounds->Played.size(), 2u) << "once per request";
    // With no playback controller a request does nothing and must not crash.
    AwardsAdapterSounds silent(nullptr);
    silent.SoundRequest(AwardsSoundPlacements::click);
    EXPECT_FALSE(AwardsAdapterChallenges{}.OpenCalendar(2024, 2)) << "no calendar set";
    AwardsAdapterChallenges challenges;
    std::vector<std::pair<std::int32_t, std::int32_t>> asked;
    // The opener's return value is passed through as it is. Month 13 is refused by this lambda and
    // not by the adapter, which is why it still appears in `asked`.
    challenges.SetOpenCalendar([&asked](std::int32_t year, std::int32_t month) {
        asked.emplace_back(year, month);
        return month != 13;
    });
    EXPECT_TRUE(challenges.OpenCalendar(2024, 2));
    EXPECT_FALSE(challenges.OpenCalendar(2024, 13)) << "the calendar's answer";
    EXPECT_EQ(asked, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2024, 2}, {2024, 13}}));
}

// A windows manager that records what is opened, and how.
class OpeningWindows final : public Fakes::FakeWindowsManager {
public:
    struct Opening {
        Core::TypeKey Type;
        std::shared_ptr<VaneUI::IWindowTransition> Transition;
        bool Popup;
    };
    VaneUI::WindowControllerPtr Open(const Core::TypeKey& type,
                                     std::shared_ptr<VaneUI::IWindowTransition> transition,
                                     bool isPopup) override {
        Opened.push_back({type, std::move(transition), isPopup});
        // No controller is returned, so the wrapper also has to cope with null here.
        return nullptr;
    }
    std::vector<Opening> Opened;
};

TEST(AwardsWrapper, OnAPhoneTheScreenIsAFullWindowSlidingUpAndOnATabletAPopup) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        Engine::HeadlessHarness harness;
        // A process-wide detector, replaced on each pass before the screen is opened, since the
        // wrapper's choice depends on it.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(
            tablet ? Utils::TypeOfMobileDevice::Tablet : Utils::TypeOfMobileDevice::Phone));
        Engine::GameObject* object = Engine::GameObject::Create("Windows");
        auto* windows = object->AddComponent<OpeningWindows>();
        // The wrapper takes a function that yields the windows manager, not the manager itself;
        // the last case uses this to return null.
        AwardsWrapper wrapper([windows] { return windows; });
        wrapper.OpenAwards();
        ASSERT_EQ(windows->Opened.size(), 1u);
        const OpeningWindows::Opening& opened = windows->Opened[0];
        EXPECT_EQ(opened.Type.ShortName(), Core::TypeKey::Of<AwardsScreenVc>().ShortName());
        // Popup is what differs between the devices; the window type and the upward slide are the
        // same for both.
        EXPECT_EQ(opened.Popup, tablet);
        const auto* slide = dynamic_cast<const UiElements::VaneTransition*>(opened.Transition.get());
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->Type(), UiElements::VaneTransitionType::Forward);
        EXPECT_EQ(slide->Direction(), UiElements::VaneTransitionDirection::DownToUp);
        Engine::Object::DestroyImmediate(object);
    }
    AwardsWrapper{[] {
        return static_cast<VaneUI::IWindowsManager*>(nullptr);
    }}.OpenAwards(); // nothing, no crash
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
