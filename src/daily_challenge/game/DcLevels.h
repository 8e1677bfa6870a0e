#pragma once

#include "core/runtime/DateTime.h"
#include "session/api/daily_challenge/DcGameData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Platform {
class IGameErrorsAndExceptionsAnalyticsSender;
}

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeDataController;
class DailyChallengeResourcesProvider;

// A month's level list, the JSON asset "YYYY-MM" of the month's pack.
struct DcLevelsData {
    std::vector<DcLevelData> Levels;
};

// A calendar day as the game plays it: its level from the month's pack and
// its game data. Bad packs are reported to the game's error sender as
// daily-challenge content errors.
namespace DcLevels {

inline constexpr std::int32_t DefaultScoreTarget = 550;

std::string AssetName(const Core::DateTime& date);     // "2024-03"
std::string LevelKey(const Core::DateTime& date);      // "03.07"
std::string SaveKey(const Core::DateTime& date);       // "dc_2024.3.7"
std::string BoardPackName(const Core::DateTime& date); // "dc_2024_03.cvr"

// None when the text is no JSON object or has no "Levels" array; member
// names match whatever their letter case.
std::optional<DcLevelsData> Parse(std::string_view text);

// The first level with the day's id; a missing day, or a day without a
// positive score while "dclo_type" is off, is reported and gets the
// default target. Never none.
DcLevelData GetLevelData(const DcLevelsData& levels, const Core::DateTime& date, bool dcloTypeNew,
                         Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

struct Sources {
    DailyChallengeResourcesProvider& Resources;
    DailyChallengeDataController& Data;
    Platform::IGameErrorsAndExceptionsAnalyticsSender& Errors;
    bool DcloTypeNew = false;
};

// None (reported) when the month's pack or its list is missing or unreadable.
// A repeated month's pack holds the list under its own month's name, which
// is asked when the day's month gives none.
std::shared_ptr<DcGameData> GetGameData(const Sources& sources, const Core::DateTime& date, float progress,
                                        PlayClickSource source,
                                        std::shared_ptr<const Gameplay::IBoardData> board);

} // namespace DcLevels

} // namespace Corvane::Tallyrun::DailyChallenge
