// The tabs' list content: sections cut into rows with their spaces, one cup
// a month, and the cells in a row by device.
#include "TabShape.h"
#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardState.h"
#include "awards/ui/tabs/AwardsTabItems.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace Corvane::Awards::UI::Testing {
namespace {

using Awards::AwardState;
using DataModels::AwardChallengeModel;

std::shared_ptr<AwardChallengeModel> Cup(std::uint32_t id, AwardState state = AwardState::Locked,
                                         int current = 0) {
    auto cup = std::make_shared<AwardChallengeModel>();
    cup->SetAwardId(id);
    cup->SetState(state);
    cup->CurrentValue = current;
    cup->RequiredValue = 31;
    return cup;
}

std::vector<AwardPtr> Cups(int count) {
    std::vector<AwardPtr> cups;
    for (int i = 0; i < count; ++i) {
        cups.push_back(Cup(static_cast<std::uint32_t>(i + 1)));
    }
    return cups;
}

// In the first case seven cups at three a row make rows of 3, 3 and 1, with 16 before and after
// the header and 30 between rows. EventsSpacing puts 24, not 16, before a later header. The empty
// year shows that an empty section does not count as the first one: the header after it still gets
// 16.
TEST(TabItems, SectionsAreCutIntoRowsWithTheTabsSpaces) {
    struct Case {
        const char* Name;
        std::vector<int> Sections;
        TabSpacing Spacing;
        const char* Shape;
    };
    const Case cases[] = {
        {"seven cups, three a row", {7}, ChallengesSpacing, "16 H 16 [3] 30 [3] 30 [1] 24"},
        {"six cups: no space after the section's last row", {6}, ChallengesSpacing, "16 H 16 [3] 30 [3] 24"},
        {"two years of cups", {4, 2}, ChallengesSpacing, "16 H 16 [3] 30 [1] 16 H 16 [2] 24"},
        {"two years of trophies", {3, 5}, EventsSpacing, "16 H 16 [3] 24 H 16 [3] 24 [2] 24"},
        {"an empty year adds nothing", {0, 2}, EventsSpacing, "16 H 16 [2] 24"},
        {"no space between rows in the base", {4}, TabSpacing{}, "16 H 16 [3] [1] 24"},
    };
    for (const Case& c : cases) {
        std::vector<TabItem> items;
        for (int count : c.Sections) {
            AddSection(items, std::string("2026"), Cups(count), 3, c.Spacing);
        }
        // AddSection adds no end space, so the test closes the list itself; this is the last 24 in
        // each shape.
        items.emplace_back(EndSpace);
        EXPECT_EQ(Shape(items), c.Shape) << c.Name;
    }
}

TEST(TabItems, RowsKeepTheAwardsInOrderAndTheirCountInRow) {
    std::vector<TabItem> items;
    const std::vector<AwardPtr> cups = Cups(5);
    AddSection(items, std::nullopt, cups, 4, EventsSpacing);
    // An ASSERT, because the std::get calls below take items 1 and 3 as rows and would throw on
    // another kind.
    ASSERT_EQ(Shape(items), "16 [4] 24 [1]");
    const auto& first = std::get<AwardsRowData>(items[1]);
    EXPECT_EQ(first.CountInRow, 4);
    // Shared pointers compare by address, so the row must hold the very cups passed in, in the
    // same order.
    EXPECT_EQ(first.Awards, std::vector<AwardPtr>(cups.begin(), cups.begin() + 4));
    EXPECT_EQ(std::get<AwardsRowData>(items[3]).Awards.front(), cups[4]);
}

// Add and Sections share two stores: Params holds a cup's texts by id, All holds the cups in the
// order they were added. Ids must differ within a test, since adding one again would replace the
// first cup's texts.
class MonthEntries : public ::testing::Test {
protected:
    // Cup `id` in `month`/`year` (texts as the catalog holds them).
    std::shared_ptr<AwardChallengeModel> Add(std::uint32_t id, std::string month, std::string year,
                                             AwardState state = AwardState::Locked, int current = 0) {
        Params[id] = {{"dc_month", std::move(month)}, {"dc_year", std::move(year)}};
        auto cup = Cup(id, state, current);
        All.push_back(cup);
        return cup;
    }
    std::vector<CupsOfYear> Sections() const {
        // Gives null both for a cup without texts and for a missing key, otherwise a pointer into
        // Params, which stays valid because the map does not change while the sections are built.
        return ChallengeSections(All, [this](std::uint32_t id, const char* key) -> const std::string* {
            auto award = Params.find(id);
            if (award == Params.end()) {
                return nullptr;
            }
            auto value = award->second.find(key);
            return value == award->second.end() ? nullptr : &value->second;
        });
    }

    std::map<std::uint32_t, std::map<std::string, std::string>> Params;
    std::vector<AwardPtr> All;
};

// In month 5 the cup with progress 30 is chosen although cup 2, added before it, is Accepted with
// 3. In month 6 both cups have 7 and the earlier one stays; in month 7 progress 2 beats 1.
TEST_F(MonthEntries, OfTwoCupsOfAMonthAnAcceptedOneWinsElseMoreProgressElseTheFirst) {
    Add(1, "5", "2026", AwardState::Locked, 20);
    auto accepted = Add(2, "5", "2026", AwardState::Accepted, 3);
    Add(3, "5", "2026", AwardState::Locked, 30);
    auto first = Add(4, "6", "2026", AwardState::Locked, 7);
    Add(5, "6", "2026", AwardState::Locked, 7);
    auto more = Add(6, "7", "2026", AwardState::Locked, 2);
    Add(7, "7", "2026", AwardState::Locked, 1);
    const auto sections = Sections();
    ASSERT_EQ(sections.size(), 1u);
    // The third cup is compared with itself here, so this line checks the count and the first two,
    // months 7 and 6; the id below settles the third.
    EXPECT_EQ(sections[0].Cups, (std::vector<AwardPtr>{more, first, sections[0].Cups[2]}));
    EXPECT_NE(sections[0].Cups[2], accepted) << "a later cup with more progress replaces the Accepted one";
    EXPECT_EQ(sections[0].Cups[2]->AwardId(), 3u);
}

TEST_F(MonthEntries, YearsAndMonthsComeNewestFirstAndBadParametersAreLeftOut) {
    auto march = Add(1, "3", "2025");
    auto marchAgain = Add(2, "03", "2025");
    auto december = Add(3, "12", "2024");
    auto june = Add(4, "6", "2026");
    Add(5, "x", "2026");
    Add(6, "4", "x");
    Add(7, "4", "");
    // The lookup gives null for both of this cup's keys; cup 9 has a month and gets null just for
    // the year.
    All.push_back(Cup(8)); // no meta
    Params[9] = {{"dc_month", "2"}};
    All.push_back(Cup(9)); // no year
    const auto sections = Sections();
    // Nine cups go in and four come out, over three years: a month or year that is missing, empty
    // or not a number drops its cup without an error.
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sections[0].Year, 2026);
    EXPECT_EQ(sections[0].Cups, std::vector<AwardPtr>{june});
    EXPECT_EQ(sections[1].Year, 2025);
    EXPECT_EQ(sections[1].Cups, (std::vector<AwardPtr>{march, marchAgain}))
        << "\"3\" and \"03\" are two months";
    EXPECT_EQ(sections[2].Cups, std::vector<AwardPtr>{december});
}

// Four a row needs inner mode, a tablet and landscape together: the three cases after the first
// turn off one flag each and fall to 3.
TEST(TabItems, CellsInARowByDeviceAndMode) {
    const CountsInRow counts;
    struct Case {
        bool Inner, Tablet, Landscape;
        int Count;
    };
    const Case cases[] = {
        {true, true, true, 4},  {false, true, true, 3},   {true, false, true, 3},
        {true, true, false, 3}, {false, false, false, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountInRow(counts, c.Inner, c.Tablet, c.Landscape), c.Count)
            << c.Inner << c.Tablet << c.Landscape;
    }
}

} // namespace
} // namespace Corvane::Awards::UI::Testing

namespace Corvane::Awards::UI::Testing {
namespace {

// The table covers all eight combinations. Challenges needs both its awards and the catalog, and
// shows the retry row otherwise. Events shows awards it has even without the catalog; with none,
// the catalog decides between the empty row and the retry row. Scrolling is on just where awards
// are shown.
TEST(TabItems, EachTabShowsItsAwardsTheEmptyRowOrTheRetryRow) {
    struct Case {
        AwardsTab Tab;
        bool Collected, Catalog;
        TabContent Content;
        bool Scrolling;
    };
    const Case cases[] = {
        {AwardsTab::Challenges, true, true, TabContent::Awards, true},
        {AwardsTab::Challenges, true, false, TabContent::Retry, false},
        {AwardsTab::Challenges, false, true, TabContent::Retry, false},
        {AwardsTab::Challenges, false, false, TabContent::Retry, false},
        {AwardsTab::Events, true, true, TabContent::Awards, true},
        {AwardsTab::Events, true, false, TabContent::Awards, true},
        {AwardsTab::Events, false, true, TabContent::Empty, false},
        {AwardsTab::Events, false, false, TabContent::Retry, false},
    };
    for (const Case& c : cases) {
        const TabChoice choice = ChooseTabContent(c.Tab, c.Collected, c.Catalog);
        EXPECT_EQ(choice.Content, c.Content) << static_cast<int>(c.Tab) << c.Collected << c.Catalog;
        EXPECT_EQ(choice.ScrollingEnabled, c.Scrolling)
            << static_cast<int>(c.Tab) << c.Collected << c.Catalog;
    }
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
