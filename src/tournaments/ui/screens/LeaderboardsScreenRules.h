#pragma once

#include "tournaments/core/TournamentsEnums.h"
#include "tournaments/event/AchievementInfo.h"
#include "tournaments/stats/TournamentsAnalytics.h"
#include "tournaments/ui/leaderboard/PlayerEntryConfig.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Engine {
class Sprite;
}
namespace Corvane::Tallyrun::Tournaments::Events {
class LeaderboardUserData;
class TournamentEvent;
} // namespace Corvane::Tallyrun::Tournaments::Events

namespace Corvane::Tallyrun::Tournaments {

// One opening of a board: ranks are 0-based rows of the board, -1 for none;
// scores -1 when absent.
struct LeaderboardsOpenData {
    std::int32_t OldRank = -1;
    std::int32_t OldScore = -1;
    std::int32_t NewRank = -1;
    std::int32_t NewScore = -1;
    std::int32_t Diff = 0;

    LeaderboardsOpenData(std::int32_t oldRank, std::int32_t newRank);
    // What the player last saw of board `index` against where the player is now.
    LeaderboardsOpenData(Events::TournamentEvent& tournament, std::int32_t index);
};

// A trophy's look on the board's rows.
struct RankInfo {
    TrophyType type = TrophyType::None;
    std::shared_ptr<Engine::Sprite> sprite;
    std::uint32_t color = 0xFFFFFFFF;
};

// Where the board area, the tabs and the bottom button sit; layout units.
struct LeaderboardsLayoutConfiguratorConfig {
    std::int32_t controlsTopOffset = 12;
    std::int32_t leaderboardsControlsOffset = 16;
    std::int32_t leaderboardsControlsOffsetTab = 12;
    std::int32_t leaderboardsTopOffset = 4;
    std::int32_t leaderboardsTopOffsetTab = 24;
    std::int32_t leaderboardsTopOffsetTabLandscape = 16;
    std::int32_t buttonWidth = 295;
    std::int32_t buttonWidthTab = 343;
    std::int32_t spaceHeight = 16;
};

struct LeaderboardsDevice {
    bool IsTablet = false;
    bool IsLandscape = false;
};

// The leaderboards screen's decisions that need no engine.
namespace LeaderboardsScreenRules {

// Entry k is the look of place k: each trophy in turn takes the places up to
// its MaxPlace with the first look of its type; a trophy without a look
// takes none and leaves the next one starting where the last matched ended.
std::vector<UI::RankData> CreateRanksData(const std::vector<Events::TrophyInfo>& trophies,
                                          const std::vector<RankInfo>& looks);

// The board area's gap below the tabs (with them) or below the top.
std::int32_t GetLeaderboardTopOffset(const LeaderboardsLayoutConfiguratorConfig& config, bool hasSegments,
                                     LeaderboardsDevice device);
std::int32_t ButtonWidth(const LeaderboardsLayoutConfiguratorConfig& config, LeaderboardsDevice device);
// The board area's top edge offset (negative: down from the top).
float BoardTopEdge(const LeaderboardsLayoutConfiguratorConfig& config, bool hasSegments, float tabsHeight,
                   LeaderboardsDevice device);
// The board area's bottom edge offset over a bottom button.
float BoardBottomEdge(const LeaderboardsLayoutConfiguratorConfig& config, float buttonHeight, float buttonY);

// The analytics screen kind: one board, or the tab of two.
TournamentsAnalytics::PopupType ScreenKind(std::size_t boards, int tab);

// "!" on a closed tab whose board changed or offers an unseen promotion.
bool TabNeedsBadge(int tab, int openTab, bool progressDiffers, bool canShowPromotion);

// Moves the row at index `from` of a shown board to `to`; nothing (false)
// when either is outside the rows or they are the same.
bool MoveRow(std::vector<Events::LeaderboardUserData>& rows, int from, int to);
// The places shown while the player's row moves from `oldRank` to `newRank`
// of rows still in the old order: it shows `newRank`, each row it passes one
// place nearer its old one.
void ApplyNewPosForModifiedEntries(std::vector<Events::LeaderboardUserData>& rows, int oldRank, int newRank);

} // namespace LeaderboardsScreenRules

} // namespace Corvane::Tallyrun::Tournaments
