/*
 * Defines the enumerations for medals, boards, avatar gifts and sounds, with tables that pair
 * their values with text. The EnumNames overloads carry the member names, while TrophyWireNames
 * holds the lower-case medal words of the server. A new member needs its row in the matching
 * table, or its text cannot be found there.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

// The module's shared enumerations. The numbers matter: they order lists and
// key maps.
namespace Corvane::Tallyrun::Tournaments {

enum class TrophyType : std::int32_t { None = 0, Gold = 1, Silver = 2, Bronze = 3, Copper = 4 };

// Member names are the wire's board names.
enum class LeaderboardType : std::int32_t { None = 0, total_score = 1, max_score = 2 };

// IsAvatarGiveTypeValid() tests the range from FirstPlace to MinScore, so these values must stay
// contiguous with those two at the ends. A member added as 4 would be read as None until that test
// changes.
enum class TournamentsAvatarGiveType : std::int32_t {
    None = 0,
    FirstPlace = 1,
    PrizePlace = 2,
    MinScore = 3
};

enum class TournamnetsSoundPlacement : std::int32_t { click = 0 };

// The parameter has no name because only its type matters: it selects the overload.
constexpr auto EnumNames(TrophyType) {
    return std::to_array<Base::EnumName<TrophyType>>({{TrophyType::None, "None"},
                                                      {TrophyType::Gold, "Gold"},
                                                      {TrophyType::Silver, "Silver"},
                                                      {TrophyType::Bronze, "Bronze"},
                                                      {TrophyType::Copper, "Copper"}});
}

// These names are lower case like the wire's, so boards need no second table as medals do.
constexpr auto EnumNames(LeaderboardType) {
    return std::to_array<Base::EnumName<LeaderboardType>>({{LeaderboardType::None, "None"},
                                                           {LeaderboardType::total_score, "total_score"},
                                                           {LeaderboardType::max_score, "max_score"}});
}

constexpr auto EnumNames(TournamentsAvatarGiveType) {
    return std::to_array<Base::EnumName<TournamentsAvatarGiveType>>(
        {{TournamentsAvatarGiveType::None, "None"},
         {TournamentsAvatarGiveType::FirstPlace, "FirstPlace"},
         {TournamentsAvatarGiveType::PrizePlace, "PrizePlace"},
         {TournamentsAvatarGiveType::MinScore, "MinScore"}});
}

// The medal words of the wire.
inline constexpr auto TrophyWireNames =
    std::to_array<Base::EnumName<TrophyType>>({{TrophyType::Gold, "gold"},
                                               {TrophyType::Silver, "silver"},
                                               {TrophyType::Bronze, "bronze"},
                                               {TrophyType::Copper, "copper"}});

} // namespace Corvane::Tallyrun::Tournaments
