/*
 * Turns awards into the flat list of items a tab scrolls through. ChallengeSections reduces the
 * cups to one per month and groups them by year, and AddSection then appends each group as spaces,
 * a header and rows. ChooseTabContent decides whether a tab has awards to show at all, and
 * CountInRow gives the row width that AddSection cuts by. The functions keep no state between
 * calls; AddSection reads the list it appends to, so sections must be added in display order.
 */
#include "awards/ui/tabs/AwardsTabItems.h"

#include "awards/records/AwardChallengeModel.h"
#include "awards/records/AwardState.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace Corvane::Awards::UI {

void AddSection(std::vector<TabItem>& items, const std::optional<std::string>& name,
                const std::vector<AwardPtr>& awards, int countInRow, const TabSpacing& spacing) {
    if (awards.empty()) {
        return;
    }
    // The leading space depends on whether anything is in the list yet, not on a section number,
    // so an earlier call that added nothing for empty awards still leaves the first-section space
    // to the next one.
    items.emplace_back(items.empty() ? spacing.BeforeFirstSection : spacing.FinishSectionBeforeNew);
    if (name) {
        items.emplace_back(HeaderItem{*name});
        items.emplace_back(spacing.AfterHeader);
    }
    // The step is at least 1, because a count of zero would keep the loop below from advancing.
    const std::size_t perRow = static_cast<std::size_t>(std::max(1, countInRow));
    for (std::size_t at = 0; at < awards.size(); at += perRow) {
        // The last row takes what is left: 7 awards at 3 a row give the ranges 0-3, 3-6 and 6-7,
        // with a space after the first two only.
        const std::size_t end = std::min(awards.size(), at + perRow);
        items.emplace_back(AwardsRowData{{awards.begin() + static_cast<std::ptrdiff_t>(at),
                                          awards.begin() + static_cast<std::ptrdiff_t>(end)},
                                         countInRow});
        if (end < awards.size() && spacing.BetweenRows) {
            items.emplace_back(*spacing.BetweenRows);
        }
    }
}

namespace {

std::optional<int> WholeNumber(const std::string* text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, value);
    // The whole text must be consumed: "12a" stops early and gives nothing, as do a leading space
    // and a number too large for int. A leading minus is accepted.
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

struct MonthEntry {
    int Year = 0;
    int Month = 0;
    std::shared_ptr<DataModels::AwardChallengeModel> Cup;
};

} // namespace

std::vector<CupsOfYear> ChallengeSections(const std::vector<AwardPtr>& cups, const UiParamLookup& params) {
    std::vector<MonthEntry> entries;
    std::map<std::string, std::size_t> byKey;
    for (const AwardPtr& award : cups) {
        auto cup = std::dynamic_pointer_cast<DataModels::AwardChallengeModel>(award);
        if (!cup) {
            continue;
        }
        const std::string* monthText = params(cup->AwardId(), "dc_month");
        const std::string* yearText = params(cup->AwardId(), "dc_year");
        const std::optional<int> month = WholeNumber(monthText);
        const std::optional<int> year = WholeNumber(yearText);
        if (!month || !year) {
            continue;
        }
        // Both pointers are known to be set here, since WholeNumber gives no value for null.
        const std::string key = *monthText + *yearText;
        // The map holds indexes into entries, and size() is the index the new entry is about to
        // get. For a key already present, emplace changes nothing and returns the existing index.
        const auto [found, added] = byKey.emplace(key, entries.size());
        if (added) {
            entries.push_back({*year, *month, cup});
            continue;
        }
        MonthEntry& entry = entries[found->second];
        // The comparison is strict, so on equal progress a cup that is not Accepted leaves the
        // earlier one in place.
        if (cup->State() == AwardState::Accepted || cup->CurrentValue > entry.Cup->CurrentValue) {
            entry = {*year, *month, cup};
        }
    }
    // Stable, so that entries with equal numbers but different key texts, such as "3" and "03",
    // keep the order in which they were met.
    std::stable_sort(entries.begin(), entries.end(), [](const MonthEntry& a, const MonthEntry& b) {
        return a.Year != b.Year ? a.Year > b.Year : a.Month > b.Month;
    });
    std::vector<CupsOfYear> sections;
    for (const MonthEntry& entry : entries) {
        // Sorting has put equal years next to each other, so comparing with the last section is
        // enough to know whether a new one must start.
        if (sections.empty() || sections.back().Year != entry.Year) {
            sections.push_back({entry.Year, {}});
        }
        sections.back().Cups.push_back(entry.Cup);
    }
    return sections;
}

// A default TabChoice is the retry row with scrolling off. Collected cups without the catalog
// therefore give Retry on Challenges, while collected trophies give Awards on Events regardless of
// the catalog.
TabChoice ChooseTabContent(AwardsTab tab, bool hasCollected, bool catalogDownloaded) {
    if (tab == AwardsTab::Challenges) {
        return hasCollected && catalogDownloaded ? TabChoice{TabContent::Awards, true} : TabChoice{};
    }
    if (hasCollected) {
        return {TabContent::Awards, true};
    }
    return catalogDownloaded ? TabChoice{TabContent::Empty, false} : TabChoice{};
}

int CountInRow(const CountsInRow& counts, bool innerMode, bool isTablet, bool isLandscape) {
    // Orientation is ignored on a phone, which gets the portrait counts even when held sideways.
    const bool landscape = isTablet && isLandscape;
    if (innerMode) {
        return landscape ? counts.InnerLandscape : counts.InnerPortrait;
    }
    return landscape ? counts.Landscape : counts.Portrait;
}

} // namespace Corvane::Awards::UI
