#pragma once

#include "base/Event.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/core/DailyChallengeDataController.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// The game's read side of the month packs: an asset of the pack a date is
// played from. The whole pack's CRC-32 is checked before every read (packs
// are opened per read, never kept open); a pack that fails it is deleted,
// reported and announced once through FileInvalidated. Main thread.
class DailyChallengeResourcesProvider {
public:
    DailyChallengeResourcesProvider(DailyChallengeDataController& data, DailyChallengeCacheManager& cache);

    // The asset as UTF-8 text; empty when the pack lacks it; none when the
    // pack is missing or corrupt.
    std::optional<std::string> GetResourceString(const Core::DateTime& date, std::string_view assetName);
    // None also when the pack lacks the asset.
    std::optional<std::vector<std::uint8_t>> GetResourceBytes(const Core::DateTime& date,
                                                              std::string_view assetName);
    // The resource of that name hash in the package file; none when it
    // cannot be opened or lacks it. `crc` is not checked here.
    static std::optional<std::vector<std::uint8_t>>
    GetResourceBytes(const std::filesystem::path& filePathName, std::uint32_t assetHash, std::uint32_t crc);

    Base::Event<>& FileInvalidated() { return _fileInvalidated; }

private:
    // None for a missing or corrupt pack; else the asset's bytes, if any.
    std::optional<std::optional<std::vector<std::uint8_t>>> ReadChecked(const Core::DateTime& date,
                                                                        std::string_view assetName);

    DailyChallengeDataController& _data;
    DailyChallengeCacheManager& _cache;
    Base::Event<> _fileInvalidated;
};

} // namespace Corvane::Tallyrun::DailyChallenge
