#pragma once

#include "session/api/GameType.h"

#include <string>

namespace Corvane::Tallyrun::Data {

// "save/game/" + the game type's data string + "/" + id + suffix; empty
// (no key: nothing is read, written or deleted) for an empty id. A type
// without a data string throws ArgumentOutOfRangeException("gameType").
std::string GameRecordKey(Gameplay::GameType gameType, const std::string& id, const char* suffix);
std::string GameRecordKey(const std::string& mode, const std::string& id, const char* suffix);

} // namespace Corvane::Tallyrun::Data
