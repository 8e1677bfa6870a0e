/*
 * Turns plain values, layout settings and board rows into what the leaderboards screen shows: rank
 * changes, row looks, edge offsets, the analytics kind, tab badges and row order. Nothing is kept
 * between calls, so a result depends on its arguments alone. MoveRow and
 * ApplyNewPosForModifiedEntries edit the vector passed in and leave it untouched when an index is
 * out of range. Ranks and row indexes are 0-based throughout.
 */
#include "tournaments/ui/screens/LeaderboardsScreenRules.h"

#include "tournaments/event/TournamentEvent.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace Corvane::Tallyrun::Tournaments {

// The scores keep their default of -1. Diff is a distance without direction: 7 to 3 and 3 to 7
// both give 4.
LeaderboardsOpenData::LeaderboardsOpenData(std::int32_t oldRank, std::int32_t newRank)
    : OldRank(oldRank), NewRank(newRank), Diff(std::abs(newRank - oldRank)) {}

LeaderboardsOpenData::LeaderboardsOpenData(Events::TournamentEvent& tournament, std::int32_t index) {
    const TournamentsEventProgressData& progress = tournament.Data.Progress();
    // The progress lists can be shorter than the list of boards, so an index past their end reads
    // as -1, "not seen yet".
    const auto seen = [index](const auto& list) {
        return index >= 0 && static_cast<std::size_t>(index) < list.size()
                   ? list[static_cast<std::size_t>(index)]
                   : -1;
    };
    OldRank = seen(progress.SeenPlayerRanks);
    OldScore = seen(progress.SeenPlayerScores);
    NewRank = tournament.GetPlayerRank(index);
    NewScore = tournament.GetPlayerScore(index);
    Diff = std::abs(NewRank - OldRank);
}

namespace LeaderboardsScreenRules {

std::vector<UI::RankData> CreateRanksData(const std::vector<Events::TrophyInfo>& trophies,
                                          const std::vector<RankInfo>& looks) {
    std::vector<UI::RankData> ranks;
    std::int32_t place = 0;
    for (const Events::TrophyInfo& trophy : trophies) {
        const auto look = std::ranges::find(looks, trophy.TrophyType, &RankInfo::type);
        if (look == looks.end()) {
            continue;
        }
        // MaxPlace works as an exclusive 0-based bound: trophies with 1, 3 and 10 fill entry 0,
        // entries 1 to 2 and entries 3 to 9. An entry's index equals its place as long as the
        // trophies come in ascending MaxPlace.
        for (; place < trophy.MaxPlace; ++place) {
            ranks.push_back({look->sprite, look->color, trophy.AwardResourceId, look->type});
        }
        place = trophy.MaxPlace;
    }
    return ranks;
}

std::int32_t GetLeaderboardTopOffset(const LeaderboardsLayoutConfiguratorConfig& config, bool hasSegments,
                                     LeaderboardsDevice device) {
    // With tabs the orientation plays no part; a tablet has one offset for both.
    if (hasSegments) {
        return device.IsTablet ? config.leaderboardsControlsOffsetTab : config.leaderboardsControlsOffset;
    }
    if (!device.IsTablet) {
        return config.leaderboardsTopOffset;
    }
    return device.IsLandscape ? config.leaderboardsTopOffsetTabLandscape : config.leaderboardsTopOffsetTab;
}

std::int32_t ButtonWidth(const LeaderboardsLayoutConfiguratorConfig& config, LeaderboardsDevice device) {
    return device.IsTablet ? config.buttonWidthTab : config.buttonWidth;
}

float BoardTopEdge(const LeaderboardsLayoutConfiguratorConfig& config, bool hasSegments, float tabsHeight,
                   LeaderboardsDevice device) {
    const auto offset = static_cast<float>(GetLeaderboardTopOffset(config, hasSegments, device));
    // With the default settings on a phone, tabs 40 high give -(40 + 12 + 16) = -68; without tabs
    // the edge is at -4.
    return hasSegments ? -(tabsHeight + static_cast<float>(config.controlsTopOffset) + offset) : -offset;
}

float BoardBottomEdge(const LeaderboardsLayoutConfiguratorConfig& config, float buttonHeight, float buttonY) {
    return buttonHeight + buttonY + static_cast<float>(config.spaceHeight);
}

TournamentsAnalytics::PopupType ScreenKind(std::size_t boards, int tab) {
    using TournamentsAnalytics::PopupType;
    // One board ignores the tab. Otherwise a tab of 0 or below, such as -1, counts as the sum tab.
    if (boards == 1) {
        return PopupType::tr_screen;
    }
    return tab > 0 ? PopupType::tr_screen_best_tab : PopupType::tr_screen_sum_tab;
}

bool TabNeedsBadge(int tab, int openTab, bool progressDiffers, bool canShowPromotion) {
    return tab != openTab && (progressDiffers || canShowPromotion);
}

bool MoveRow(std::vector<Events::LeaderboardUserData>& rows, int from, int to) {
    const int count = static_cast<int>(rows.size());
    if (from == to || from < 0 || to < 0 || from >= count || to >= count) {
        return false;
    }
    // The record is taken out before the erase shifts the rows, and `to` is its index in the
    // finished order: moving 0 to 2 in A B C D gives B C A D.
    auto record = rows[static_cast<std::size_t>(from)];
    rows.erase(rows.begin() + from);
    rows.insert(rows.begin() + to, std::move(record));
    return true;
}

void ApplyNewPosForModifiedEntries(std::vector<Events::LeaderboardUserData>& rows, int oldRank, int newRank) {
    const int count = static_cast<int>(rows.size());
    if (oldRank < 0 || newRank < 0 || oldRank >= count || newRank >= count) {
        return;
    }
    // Pos alone changes here; the rows stay where they are. Going from 4 to 1, row 4 shows 1 and
    // rows 1, 2, 3 show 2, 3, 4. Going from 1 to 3, row 1 shows 3 and rows 2, 3 show 1, 2. Equal
    // ranks run neither loop's body.
    rows[static_cast<std::size_t>(oldRank)].Pos = newRank;
    if (oldRank > newRank) {
        for (int i = newRank; i < oldRank; ++i) {
            rows[static_cast<std::size_t>(i)].Pos = i + 1;
        }
    } else {
        for (int i = oldRank + 1; i <= newRank; ++i) {
            rows[static_cast<std::size_t>(i)].Pos = i - 1;
        }
    }
}

} // namespace LeaderboardsScreenRules

} // namespace Corvane::Tallyrun::Tournaments
