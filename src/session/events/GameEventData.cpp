/*
 * Gives the game result's event data a hash and a printable form.
 */
#include "session/events/GameEventData.h"

#include <functional>
#include <typeinfo>

namespace Corvane::Tallyrun::Gameplay {

std::size_t GameFinishedData::Hash() const {
    // Valid within one run only: hash_code may differ between runs, so don't store the result.
    const std::size_t type = typeid(GameFinishedData).hash_code();
    return type ^ (std::hash<bool>{}(IsWin) + 0x9e3779b97f4a7c15ULL + (type << 6) + (type >> 2));
}

std::string GameFinishedData::ToString() const {
    return std::string("GameFinishedData { IsWin = ") + (IsWin ? "True" : "False") + " }";
}

} // namespace Corvane::Tallyrun::Gameplay
