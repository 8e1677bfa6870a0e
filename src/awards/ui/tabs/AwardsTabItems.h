#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Corvane::Awards::DataModels {
class AbstractAwardModel;
class AwardChallengeModel;
} // namespace Corvane::Awards::DataModels

namespace Corvane::Awards::UI {

using AwardPtr = std::shared_ptr<DataModels::AbstractAwardModel>;

// One row of awards side by side.
struct AwardsRowData {
    std::vector<AwardPtr> Awards;
    int CountInRow = 0;
};

// A year header's text.
struct HeaderItem {
    std::string Text;
};

// What a tab's list shows: its awards (scrolling on), or a single message
// row with scrolling off.
enum class TabContent { Awards, Empty, Retry };

// The empty or retry row, sized to its texts without a height.
struct MessageRowItem {
    TabContent Kind = TabContent::Retry;
    std::optional<float> Height;
};

// An element of a tab's list: a space of that many units, a header, a
// row of awards or a message row.
using TabItem = std::variant<int, HeaderItem, AwardsRowData, MessageRowItem>;

// The spaces a tab puts around its sections; no space between rows when
// BetweenRows is empty.
struct TabSpacing {
    int BeforeFirstSection = 16;
    int AfterHeader = 16;
    std::optional<int> BetweenRows;
    int FinishSectionBeforeNew = 24;
};
inline constexpr TabSpacing ChallengesSpacing{16, 16, 30, 16};
inline constexpr TabSpacing EventsSpacing{16, 16, 24, 24};
// The space after the last section: the Challenges tab in inner mode ends
// closer.
inline constexpr int ChallengesEndSpaceInner = 8;
inline constexpr int EndSpace = 24;

// Appends a section to `items`: the space before it, the header with the
// space after it (when `name` is given) and the awards cut into rows of
// `countInRow` in order, with BetweenRows after every row but the one that
// ends with the section's last award. Nothing for no awards.
void AddSection(std::vector<TabItem>& items, const std::optional<std::string>& name,
                const std::vector<AwardPtr>& awards, int countInRow, const TabSpacing& spacing);

// The "dc_month" / "dc_year" text of an award's catalog meta; null when the
// award has no catalog entry, no meta, or no such parameter.
using UiParamLookup = std::function<const std::string*(std::uint32_t awardId, const char* key)>;

struct CupsOfYear {
    int Year = 0;
    std::vector<AwardPtr> Cups;
};

// The Challenges tab's sections: one cup a month (an Accepted cup wins a
// month, else the one with more progress, else the first met), years newest
// first, each year's months newest first. Cups whose "dc_month" or
// "dc_year" is missing or not a whole number are left out; the month key is
// the two texts as they stand, so "3" and "03" are two months.
std::vector<CupsOfYear> ChallengeSections(const std::vector<AwardPtr>& cups, const UiParamLookup& params);

// Cells in a row: inner mode (the tabs inside another screen) or the
// screen's own, landscape only on a tablet.
enum class AwardsTab { Challenges, Events };

struct TabChoice {
    TabContent Content = TabContent::Retry;
    bool ScrollingEnabled = false;
};
// The Challenges tab shows its cups only with the catalog too, and never
// the empty row; the Events tab shows its trophies, else the empty row
// once the catalog is there; without either, the retry row.
TabChoice ChooseTabContent(AwardsTab tab, bool hasCollected, bool catalogDownloaded);

struct CountsInRow {
    int Portrait = 3;
    int Landscape = 3;
    int InnerPortrait = 3;
    int InnerLandscape = 4;
};
int CountInRow(const CountsInRow& counts, bool innerMode, bool isTablet, bool isLandscape);

} // namespace Corvane::Awards::UI
