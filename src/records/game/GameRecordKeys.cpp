/*
 * Builds the storage keys that the per-game record managers share.
 */
#include "records/game/GameRecordKeys.h"

namespace Corvane::Tallyrun::Data {

std::string GameRecordKey(Gameplay::GameType gameType, const std::string& id, const char* suffix) {
    return GameRecordKey(Gameplay::GameTypeExtensions::ToDataString(gameType), id, suffix);
}

std::string GameRecordKey(const std::string& mode, const std::string& id, const char* suffix) {
    // With mode "m", id "7" and suffix "_time.bin" the key is "save/game/m/7_time.bin".
    if (id.empty() || mode.empty()) {
        return {};
    }
    return "save/game/" + mode + "/" + id + suffix;
}

} // namespace Corvane::Tallyrun::Data
