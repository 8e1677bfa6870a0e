// Each tab's list built from the awards and shown through the pooled list:
// its sections, the empty and retry rows and what the retry row's button
// does, pressed as a player would.
#include "ListsFixture.h"
#include "TabShape.h"
#include "awards/ui/rows/MessageRowViews.h"
#include "awards/ui/scroller/VaneScrollV2.h"

namespace Corvane::Awards::UI::Testing {
namespace {

// Hides the shared Shape for this file and turns header texts on, so that the years can be
// checked. The call is qualified with the namespace and passes a second argument, so it reaches
// the shared function and not itself.
std::string Shape(const std::vector<TabItem>& items) {
    return Testing::Shape(items, true);
}

// Seven cups of 2025 make rows of 3, 3 and 1, while the two cups without a usable year leave no
// trace in the shape. The trophies are keyed by year, and 2026 comes before 2024 in the list.
TEST(TabList, CupsAndTrophiesMakeSectionsByYearWithEachTabsSpaces) {
    ListsFixture f;
    for (int month = 1; month <= 7; ++month) {
        f.AddCup(ListsFixture::Cup(static_cast<std::uint32_t>(month), month, 31), std::to_string(month),
                 "2025");
    }
    // Left out: no meta, a year that is not a number; "13" is kept as a month.
    f.Services.Cups.push_back(ListsFixture::Cup(100, 1, 31));
    f.AddCup(ListsFixture::Cup(101, 1, 31), "2", "x");
    f.Services.Trophies[2024] = {ListsFixture::Trophy(1), ListsFixture::Trophy(2)};
    f.Services.Trophies[2026] = {ListsFixture::Trophy(3)};

    TabListLayout layout;
    EXPECT_EQ(Shape(BuildTabItems(AwardsTab::Challenges, f.Services, layout).Items),
              "16 H2025 16 [3] 30 [3] 30 [1] 24");
    EXPECT_EQ(Shape(BuildTabItems(AwardsTab::Events, f.Services, layout).Items),
              "16 H2026 16 [1] 24 H2024 16 [2] 24");
    layout.InnerMode = true;
    // In inner mode the closing 24 gives way to 8 and a space for the safe area, where 34.7 is cut
    // to the whole number 34. The device is still no tablet, so rows stay at three.
    layout.BottomSafeArea = 34.7f;
    EXPECT_EQ(Shape(BuildTabItems(AwardsTab::Challenges, f.Services, layout).Items),
              "16 H2025 16 [3] 30 [3] 30 [1] 8 34");

    // Takes off cup 101, cup 100 and the cup of month 7, in that order, which leaves the six cups
    // of months 1 to 6.
    f.Services.Cups.pop_back();
    f.Services.Cups.pop_back();
    f.Services.Cups.pop_back();
    EXPECT_EQ(Shape(BuildTabItems(AwardsTab::Challenges, f.Services, {}).Items), "16 H2025 16 [3] 30 [3] 24")
        << "six cups: no space after the second row";

    // A tablet in landscape: four a row in inner mode, three on the screen.
    EXPECT_EQ(BuildTabItems(AwardsTab::Events, f.Services, {true, true, true, {}, 0}).CountInRow, 4);
    EXPECT_EQ(BuildTabItems(AwardsTab::Events, f.Services, {false, true, true, {}, 0}).CountInRow, 3);
    // Headers sit 20 in on a tablet's screen, 16 elsewhere.
    EXPECT_EQ(HeaderMargin({false, true, true, {}, 0}), 20);
    EXPECT_EQ(HeaderMargin({true, true, false, {}, 0}), 16);
    EXPECT_EQ(HeaderMargin({false, false, false, {}, 0}), 16);
}

// A month only has to be a number to make a cup's cell; 13 passes and fails to find a name later,
// when the title is looked up.
TEST(TabList, ACupWithAMonthThatNoTextNamesShowsAnEmptyTitle) {
    ListsFixture f;
    f.AddCup(ListsFixture::Cup(1, 3, 31), "13", "2025");
    AwardsTabView* tab = f.Tab(AwardsTab::Challenges);
    tab->OnShow();
    f.Tick();
    ASSERT_EQ(Shape(tab->Items()), "16 H2025 16 [1] 24");
    // Item 3 is the cups' row: the space, the header and the space after it take 0 to 2.
    const AScrollerRowItem* row = tab->Scroller()->LiveRow(3);
    ASSERT_NE(row, nullptr);
    const auto* title = row->transform()
                            ->Find("Cells")
                            ->GetChild(0)
                            ->Find("Texts")
                            ->Find("Title")
                            ->GetComponent<Engine::TextComponent>();
    // Compared with what the texts give for the same key, so the cell must show that answer
    // unchanged.
    EXPECT_EQ(title->text(), f.Texts.Services.Controller->GetValueByKey("month_full_13"));
}

TEST(TabList, WithoutAwardsTheEventsTabShowsTheEmptyRowAndWithoutTheCatalogBothShowTheRetryRow) {
    ListsFixture f;
    AwardsTabView* events = f.Tab(AwardsTab::Events);
    events->OnShow();
    EXPECT_EQ(Shape(events->Items()), "Empty");
    EXPECT_FALSE(events->Scroller()->enabled()) << "a message row does not scroll";

    // The same tab is set up again after the catalog goes away, so this also checks that a second
    // SetupScroller replaces the empty row. The network is off to keep the retry row from sending
    // a request.
    f.Services.CatalogDownloaded = false;
    f.Services.NetworkReachable = false;
    events->SetupScroller();
    EXPECT_EQ(Shape(events->Items()), "Retry");
    AwardsTabView* cups = f.Tab(AwardsTab::Challenges);
    // With this cup the tab does have an award, so the retry row can come from nothing but the
    // absent catalog.
    f.AddCup(ListsFixture::Cup(1, 3, 31), "3", "2025");
    cups->OnShow();
    EXPECT_EQ(Shape(cups->Items()), "Retry") << "cups need the catalog too";
    EXPECT_EQ(f.Services.CatalogRequests, 0) << "offline: no request";
}

TEST(RetryRow, AtAFixedSizeTheBlockIs295WideInA400RowAnd268InA300Row) {
    // The block is neither a fixed share of the row nor a fixed margin: 295 of 400 leaves 105
    // over, 268 of 300 leaves 32.
    for (const auto& [width, block] : {std::pair{400, 295.0f}, std::pair{300, 268.0f}}) {
        ListsFixture f(width);
        f.Services.CatalogDownloaded = false;
        f.Services.NetworkReachable = false;
        AwardsTabView* tab = f.Tab(AwardsTab::Events);
        tab->OnShow();
        const auto* row = dynamic_cast<const RetryRowView*>(tab->Scroller()->LiveRow(0));
        ASSERT_NE(row, nullptr);
        EXPECT_FLOAT_EQ(row->Place().Width, block) << width;
        EXPECT_FLOAT_EQ(row->Place().RowHeight, f.Area->rect().height) << "as tall as the list";
    }
}

// The Events tab with no catalog and a server that fails after 10 frames. The tab is created but
// not shown, so a test can still change the network before it calls OnShow.
struct RetryTab : ListsFixture {
    RetryTab() {
        Services.CatalogDownloaded = false;
        Services.ServerDown = true;
        Services.CatalogFrames = 10;
        Events = Tab(AwardsTab::Events);
    }
    // Looked up on each call, because a rebuild may put another view in place. Null when the first
    // row is of another kind, so Title needs a retry row on show.
    const RetryRowView* Row() const {
        return dynamic_cast<const RetryRowView*>(Events->Scroller()->LiveRow(0));
    }
    bool Press() {
        // The path runs through the Events tab and the retry row's pooled clone, so a press fails
        // once another row is shown or one of these objects is renamed.
        return Harness.Press(
            "Canvas/Area/Events/List/Content/awards_retry_row(Clone)/Content/Block/RetryButton");
    }
    const std::string& Title() const {
        return Row()
            ->transform()
            ->Find("Content")
            ->Find("Block")
            ->Find("Title")
            ->GetComponent<Engine::TextComponent>()
            ->text();
    }
    AwardsTabView* Events = nullptr;
};

// Showing the row offline sends no request, but a tap does, and it counts one click and one retry
// action. The tab is then built again and, with the network still off, comes back in the same
// state.
TEST(RetryRow, OfflineItShowsTheNoNetworkTextsAndATapAsksAgainAndRebuildsTheTab) {
    RetryTab f;
    f.Services.NetworkReachable = false;
    f.Events->OnShow();
    ASSERT_NE(f.Row(), nullptr);
    EXPECT_EQ(f.Row()->State(), RetryRowState::Offline);
    EXPECT_EQ(f.Title(), "You're offline");
    EXPECT_EQ(f.Services.CatalogRequests, 0);

    ASSERT_TRUE(f.Press());
    EXPECT_EQ(f.Services.CatalogRequests, 1);
    EXPECT_EQ(f.Services.Clicks, 1);
    EXPECT_EQ(f.Services.Actions, std::vector<Analytics::AwardsActions>{Analytics::AwardsActions::retry});
    EXPECT_EQ(f.Row()->State(), RetryRowState::Offline) << "rebuilt, still offline";
    EXPECT_EQ(f.Title(), "You're offline");
}

// The row's state depends on when it was built. At first no request runs, so it takes the error
// texts and then sends request 1; after the second tap it is built while request 2 runs and shows
// Loading.
TEST(RetryRow, OnlineItAsksAtOnceKeepsTheErrorTextsAndIgnoresTapsWhileTheRequestRuns) {
    RetryTab f;
    f.Events->OnShow();
    EXPECT_EQ(f.Services.CatalogRequests, 1) << "set up online with no request running";
    EXPECT_EQ(f.Row()->State(), RetryRowState::Error);
    EXPECT_EQ(f.Title(), "Weak connection");

    // The press itself succeeds, since the button is there; the row is what ignores it.
    ASSERT_TRUE(f.Press());
    EXPECT_EQ(f.Services.Clicks, 0) << "a request runs: not even the click";
    EXPECT_EQ(f.Services.CatalogRequests, 1);

    // Ten frames are the CatalogFrames set in RetryTab, so request 1 ends here and taps count
    // again.
    f.Tick(10);
    EXPECT_EQ(f.Row()->State(), RetryRowState::Error) << "the request failed";
    ASSERT_TRUE(f.Press());
    EXPECT_EQ(f.Services.CatalogRequests, 2);
    EXPECT_EQ(f.Row()->State(), RetryRowState::Loading) << "rebuilt while the new request runs";

    // The server answers: the tab rebuilds, and without trophies shows the
    // empty row.
    f.Services.ServerDown = false;
    f.Tick(10);
    EXPECT_TRUE(f.Services.CatalogDownloaded);
    EXPECT_NE(dynamic_cast<const EmptyRowView*>(f.Events->Scroller()->LiveRow(0)), nullptr);
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
