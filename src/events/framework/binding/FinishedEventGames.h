#pragma once

#include "session/api/GameType.h"

#include <cstdint>
#include <filesystem>

namespace Corvane::Tallyrun::Events::Binding::FinishedEventGames {

// Deletes the saved games of a finished event: the regular files directly
// in "<persistent>/save/game/<type's data word>/" whose names begin with
// "<eventId>_" and end with ".bin". Links and folders are never followed or
// removed; a missing folder, a type without a data word and any file error
// are swallowed. Answers how many files went.
std::size_t Delete(const std::filesystem::path& persistentDirectory, Gameplay::GameType eventType,
                   std::uint32_t eventId);

} // namespace Corvane::Tallyrun::Events::Binding::FinishedEventGames
